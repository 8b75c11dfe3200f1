/*
 * Lays out in code the object trees of the block-built popup: one build function per widget
 * template, and the panel with its places. A widget's build function gives the object a rectangle,
 * adds the widget behaviour, creates the named child parts and stores references to them in the
 * widget. The Templates table binds these functions to class names and addresses, and
 * PopupWidgetTemplates hands it out. The panel goes another way: RegisterPopupPanel registers a
 * callback that runs BuildPopupPanelView, which fills the view's container list through
 * PanelPlaces. Style, clock and scheduler come from the caller by pointer and are checked where a
 * template needs them.
 */
#include "ui/framework/popups/PopupWidgetTemplates.h"

#include "platform/core/Exception.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/widgets/AdvertiseWidgets.h"
#include "ui/elements/widgets/IconWidgets.h"
#include "ui/elements/widgets/ItemWidgets.h"
#include "ui/elements/widgets/LocalizedWidgets.h"
#include "ui/elements/widgets/RecipeLevelStarBehaviour.h"
#include "ui/framework/popups/PopupPanel.h"
#include "ui/framework/popups/behaviours/PopupPositionBehaviours.h"
#include "ui/framework/popups/widgets/PopupButtonWidgets.h"
#include "ui/framework/popups/widgets/PopupWidgets.h"
#include "ui/framework/styles/StyledButtonBehaviour.h"
#include "ui/framework/styles/UiColoredBehaviour.h"

#include <array>
#include <string>
#include <vector>

namespace Ui::Popup {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::Image;
using Platform::Ui::Label;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::Part;
using Platform::Ui::TemplateParts::RefTo;
namespace PopupView = Ui::Popup::View;

// The icon widgets show one label and count per label size (Big, Medium, Small).
constexpr std::array<const char*, 3> LabelSizes{"Big", "Medium", "Small"};
// A star row's slots; a block lights at most this many.
constexpr int StarSlots = 5;
// The named caption's marks, one per index a block can pick.
constexpr int CaptionMarks = 3;

// Turns the optional style pointer into a reference or throws, with the widget's class name at the
// front of the message. The table is not copied, and StyledButton keeps its address, so it has to
// outlive the buttons built from it.
const Ui::Styles::StyleConfig& StyleOf(const PopupWidgetServices& services, std::string_view widget) {
    if (services.Style == nullptr)
        throw Platform::Exception("[" + std::string(widget) + "] The interface's style table was not given");
    return *services.Style;
}

// The template's own rectangle, which its place sizes and moves.
void Root(SceneObject& object) {
    // Adds a rectangle only where the object has none, so an object that already came with one
    // keeps it and its settings.
    if (object.GetBehaviour<Platform::Ui::RectTransform>() == nullptr)
        object.AddBehaviour<Platform::Ui::RectTransform>();
}

// A text that takes its place's style colour.
Label& ColoredText(SceneObject& parent, std::string_view name, const Ui::Styles::StyleConfig& style) {
    auto& label = Part<Label>(parent, name);
    // The colouring behaviour sits on the label's own object, which is why its target can be
    // fetched there as the general graphic type. The target is set before the style is handed
    // over; keep that order.
    auto& colored = label.Owner().AddBehaviour<Ui::Styles::UiColoredBehaviour>();
    colored.Target = label.Owner().GetBehaviourRef<Platform::Ui::AGraphic>();
    colored.Set(style);
    return label;
}

// A row of star slots, each slot holding its star.
Ui::Blueprints::RecipeLevelStarBehaviour& Stars(SceneObject& parent, std::string_view name) {
    // Builds the tree name/Slot0/Star to name/Slot4/Star. The images are collected in slot order,
    // so index 0 in the behaviour is the star of Slot0.
    SceneObject& row = Child(parent, name);
    auto& stars = row.AddBehaviour<Ui::Blueprints::RecipeLevelStarBehaviour>();
    std::vector<Platform::Engine::Ref<Image>> images;
    for (int i = 0; i < StarSlots; ++i)
        images.push_back(RefTo(Part<Image>(Child(row, "Slot" + std::to_string(i)), "Star")));
    stars.SetStars(std::move(images));
    return stars;
}

// The styled button every popup button widget paints: the engine button on the widget's object,
// its background, border and caption.
template <class TWidget>
TWidget& StyledButton(SceneObject& object, const PopupWidgetServices& services, std::string_view widget) {
    // The order matters here. The engine button is added first, so that it is already on the
    // object when the widget's OnValidate runs and when the styled button asks for a reference to
    // it. TWidget has to offer OnValidate and a _uiButton member that accepts the styled button.
    Root(object);
    object.AddBehaviour<Platform::Ui::Button>();
    auto& made = object.AddBehaviour<TWidget>();
    made.OnValidate();
    auto& styled = object.AddBehaviour<Ui::Styles::StyledButtonBehaviour>();
    styled.Button = object.GetBehaviourRef<Platform::Ui::Button>();
    styled._background = RefTo(Part<Image>(object, "Background"));
    styled._border = RefTo(Part<Image>(object, "Border"));
    styled._buttonText = RefTo(Part<Label>(object, "Caption"));
    // Kept as a plain pointer to the shared style table, so the button does not own it.
    styled._style = &StyleOf(services, widget);
    // Set last, once the styled button has all its parts. Code that reads _uiButton, such as
    // AdvertiseButtonWithIcon, may do so only after StyledButton has returned.
    made._uiButton = RefTo(styled);
    return made;
}

// The one template here whose label goes through ColoredText, so it needs the style table although
// it has no button.
void Text(SceneObject& object, const PopupWidgetServices& services) {
    Root(object);
    auto& widget = object.AddBehaviour<PopupView::TextPopupWidget>();
    widget._label = RefTo(ColoredText(object, "Text", StyleOf(services, "TextPopupWidget")));
}

// Besides the icon, the object gets one child per label size, each with its own "Label" and
// "Count".
void Icon(SceneObject& object, const PopupWidgetServices&) {
    Root(object);
    auto& widget = object.AddBehaviour<PopupView::IconPopupWidget>();
    widget._icon = RefTo(Part<Image>(object, "Icon"));
    for (const char* size : LabelSizes) {
        SceneObject& variant = Child(object, size);
        // Labels and counts grow together in the order of LabelSizes, so the same index in both
        // lists means the same size: 0 is Big, 1 is Medium, 2 is Small. Reordering LabelSizes
        // would shift both lists.
        widget._labels.push_back(RefTo(Part<Label>(variant, "Label")));
        widget._counts.push_back(RefTo(Part<Label>(variant, "Count")));
    }
}

// Makes the same child tree as Icon, but hands the parts over through the widget's methods instead
// of filling its members. AddLabel and AddCount are called in LabelSizes order, once per size.
void ColorizableIcon(SceneObject& object, const PopupWidgetServices&) {
    Root(object);
    auto& widget = object.AddBehaviour<Ecs::Duderos::IconPopupColorizableWidget>();
    widget.SetIcon(Part<Image>(object, "Icon"));
    for (const char* size : LabelSizes) {
        SceneObject& variant = Child(object, size);
        widget.AddLabel(Part<Label>(variant, "Label"));
        widget.AddCount(Part<Label>(variant, "Count"));
    }
}

// Both services are checked before the object is touched, so a refusal leaves it without any new
// part. The widget receives them by reference in its constructor, so they have to live as long as
// the widget does.
void Timer(SceneObject& object, const PopupWidgetServices& services) {
    if (services.Clock == nullptr || services.Scheduler == nullptr)
        throw Platform::Exception("[TimerPopupWidget] The interface's clock and scheduler were not given");
    Root(object);
    auto& widget = object.AddBehaviour<PopupView::TimerPopupWidget>(*services.Clock, *services.Scheduler);
    auto& description = Part<Label>(object, "Description");
    // The localized text behaviour is placed on the description label's own object and pointed at
    // that label. The widget is then given this behaviour for the description, but plain labels
    // for the countdown and the caption.
    auto& text = description.Owner().AddBehaviour<Ecs::Duderos::LocalizedWidget>();
    text.SetLabel(description);
    widget.SetParts(Part<Label>(object, "Countdown"), Part<Label>(object, "Caption"), text);
}

// Shared by the close button and the close background, which differ only in the widget class. The
// engine button has to be on the object before OnValidate is called. No image or caption part is
// created.
template <class TWidget>
void CloseControl(SceneObject& object, const PopupWidgetServices&) {
    Root(object);
    object.AddBehaviour<Platform::Ui::Button>();
    object.AddBehaviour<TWidget>().OnValidate();
}

// The item image and its count are direct children of the object, unlike the icon templates, where
// the counts sit under a child per size.
void CountItem(SceneObject& object, const PopupWidgetServices&) {
    Root(object);
    auto& widget = object.AddBehaviour<PopupView::CountItemPopupWidget>();
    widget._item = RefTo(Part<Image>(object, "Item"));
    widget._count = RefTo(Part<Label>(object, "Count"));
}

void IconBackground(SceneObject& object, const PopupWidgetServices&) {
    Root(object);
    object.AddBehaviour<PopupView::IconBackgroundPopupWidget>()._icon = RefTo(Part<Image>(object, "Icon"));
}

// The part is named "Image" here, although the widget member that refers to it is _icon, as in
// IconBackground. Code that looks the child up by name has to use "Image".
void ImageBackground(SceneObject& object, const PopupWidgetServices&) {
    Root(object);
    object.AddBehaviour<PopupView::ImageBackgroundPopupWidget>()._icon = RefTo(Part<Image>(object, "Image"));
}

// The border is kept as a reference to the child object itself, not to an image on it, so Child is
// used and no Image is added for it here.
void Item(SceneObject& object, const PopupWidgetServices&) {
    Root(object);
    auto& widget = object.AddBehaviour<PopupView::ItemPopupWidget>();
    widget._border = Child(object, "Border").GetRef();
    widget._item = RefTo(Part<Image>(object, "Item"));
    widget._count = RefTo(Part<Label>(object, "Count"));
}

// Has the same "Item" and "Count" parts as CountItem, but for another widget class, and without
// the border that Item has.
void LimitedItem(SceneObject& object, const PopupWidgetServices&) {
    Root(object);
    auto& widget = object.AddBehaviour<PopupView::LimitedItemPopupWidget>();
    widget._item = RefTo(Part<Image>(object, "Item"));
    widget._count = RefTo(Part<Label>(object, "Count"));
}

// The parts are an "Icon" image and a "Text" label; the label is a plain one, so no style table is
// needed.
void RadioCard(SceneObject& object, const PopupWidgetServices&) {
    Root(object);
    auto& widget = object.AddBehaviour<PopupView::RadioCardPopupWidget>();
    widget._icon = RefTo(Part<Image>(object, "Icon"));
    widget._text = RefTo(Part<Label>(object, "Text"));
}

// Two separate labels are made: "Label" and "Caption". The marks are gathered under a child of
// their own.
void NamedCaption(SceneObject& object, const PopupWidgetServices&) {
    Root(object);
    auto& widget = object.AddBehaviour<PopupView::NamedCaptionPopupWidget>();
    widget._item = RefTo(Part<Image>(object, "Item"));
    widget._label = RefTo(Part<Label>(object, "Label"));
    widget._caption = RefTo(Part<Label>(object, "Caption"));
    SceneObject& marks = Child(object, "Marks");
    // Creates Mark0, Mark1 and Mark2 in that order, so a picked index i refers to the child "Mark"
    // followed by i. The vector holds object references, since a mark needs no particular
    // behaviour here.
    for (int i = 0; i < CaptionMarks; ++i) widget._marks.push_back(Child(marks, "Mark" + std::to_string(i)).GetRef());
}

// The star behaviour lives on the child "Stars", not on the widget's object; the widget gets a
// reference to it.
void StarRow(SceneObject& object, const PopupWidgetServices&) {
    Root(object);
    object.AddBehaviour<Dudero::StarsPopupWidget>().SetStars(Stars(object, "Stars"));
}

// The "Before" and "After" children each carry their own icon and star row with the same part
// names, which do not clash because the parents differ. Both setters take the before part first;
// swapping the arguments would show the upgrade backwards.
void IconUpgrade(SceneObject& object, const PopupWidgetServices&) {
    Root(object);
    auto& widget = object.AddBehaviour<Ecs::Duderos::IconUpgradePopupWidget>();
    SceneObject& before = Child(object, "Before");
    SceneObject& after = Child(object, "After");
    widget.SetIcons(Part<Image>(before, "Icon"), Part<Image>(after, "Icon"));
    widget.SetStars(Stars(before, "Stars"), Stars(after, "Stars"));
}

// Needs nothing beyond the shared background, border and caption, so the returned widget is not
// used further.
void PlainButton(SceneObject& object, const PopupWidgetServices& services) {
    StyledButton<PopupView::ButtonPopupWidget>(object, services, "ButtonPopupWidget");
}

// Adds an icon and a count label to the styled button. It fits widget classes that have _icon and
// _countLabel members on top of what StyledButton asks for. The name is only used in the message
// when the style table is absent.
template <class TWidget>
void PricedButton(SceneObject& object, const PopupWidgetServices& services, std::string_view name) {
    auto& widget = StyledButton<TWidget>(object, services, name);
    widget._icon = RefTo(Part<Image>(object, "Icon"));
    widget._countLabel = RefTo(Part<Label>(object, "Count"));
}

void PriceButton(SceneObject& object, const PopupWidgetServices& services) {
    PricedButton<PopupView::PriceButtonPopupWidget>(object, services, "PriceButtonPopupWidget");
}

void BigPriceButton(SceneObject& object, const PopupWidgetServices& services) {
    PricedButton<PopupView::BigPriceButtonPopupWidget>(object, services, "BigPriceButtonPopupWidget");
}

void IconButton(SceneObject& object, const PopupWidgetServices& services) {
    PricedButton<PopupView::IconButtonPopupWidget>(object, services, "IconButtonPopupWidget");
}

// Built on StyledButton directly, since its extra parts are a second price label and a discount
// image rather than the icon and count of PricedButton.
void DiscountButton(SceneObject& object, const PopupWidgetServices& services) {
    auto& widget = StyledButton<PopupView::DiscountButtonPopupWidget>(object, services, "DiscountButtonPopupWidget");
    widget._fakePrice = RefTo(Part<Label>(object, "FakePrice"));
    widget._discountIcon = RefTo(Part<Image>(object, "Discount"));
}

void AdvertiseButtonWithIcon(SceneObject& object, const PopupWidgetServices& services) {
    auto& widget =
        StyledButton<Ecs::Duderos::AdvertiseButtonWithIconWidget>(object, services, "AdvertiseButtonWithIconWidget");
    // The caption is the styled button's own text.
    widget._text = widget._uiButton->_buttonText;
    // The icon and count are built as in PricedButton; only the extra text reference sets this
    // template apart.
    widget._icon = RefTo(Part<Image>(object, "Icon"));
    widget._countLabel = RefTo(Part<Label>(object, "Count"));
}

// Each row joins a class name, an address and the function that builds the template. The last part
// of the address repeats the class name by hand, so both have to change together. The row order
// follows the fields of the interface asset, so a new row belongs at the matching position, not
// simply at the end.
constexpr PopupWidgetTemplate Templates[] = {
    {"TextPopupWidget", "Ui/Popup/TextPopupWidget", &Text},
    {"IconPopupWidget", "Ui/Popup/IconPopupWidget", &Icon},
    {"IconPopupColorizableWidget", "Ui/Popup/IconPopupColorizableWidget", &ColorizableIcon},
    {"TimerPopupWidget", "Ui/Popup/TimerPopupWidget", &Timer},
    {"CloseButtonPopupWidget", "Ui/Popup/CloseButtonPopupWidget", &CloseControl<PopupView::CloseButtonPopupWidget>},
    {"CloseBackgroundPopupWidget", "Ui/Popup/CloseBackgroundPopupWidget",
     &CloseControl<PopupView::CloseBackgroundPopupWidget>},
    {"CountItemPopupWidget", "Ui/Popup/CountItemPopupWidget", &CountItem},
    {"IconBackgroundPopupWidget", "Ui/Popup/IconBackgroundPopupWidget", &IconBackground},
    {"ImageBackgroundPopupWidget", "Ui/Popup/ImageBackgroundPopupWidget", &ImageBackground},
    {"ItemPopupWidget", "Ui/Popup/ItemPopupWidget", &Item},
    {"LimitedItemPopupWidget", "Ui/Popup/LimitedItemPopupWidget", &LimitedItem},
    {"RadioCardPopupWidget", "Ui/Popup/RadioCardPopupWidget", &RadioCard},
    {"NamedCaptionPopupWidget", "Ui/Popup/NamedCaptionPopupWidget", &NamedCaption},
    {"StarsPopupWidget", "Ui/Popup/StarsPopupWidget", &StarRow},
    {"IconUpgradePopupWidget", "Ui/Popup/IconUpgradePopupWidget", &IconUpgrade},
    {"ButtonPopupWidget", "Ui/Popup/ButtonPopupWidget", &PlainButton},
    {"PriceButtonPopupWidget", "Ui/Popup/PriceButtonPopupWidget", &PriceButton},
    {"IconButtonPopupWidget", "Ui/Popup/IconButtonPopupWidget", &IconButton},
    {"DiscountButtonPopupWidget", "Ui/Popup/DiscountButtonPopupWidget", &DiscountButton},
    {"BigPriceButtonPopupWidget", "Ui/Popup/BigPriceButtonPopupWidget", &BigPriceButton},
    {"AdvertiseButtonWithIconWidget", "Ui/Popup/AdvertiseButtonWithIconWidget", &AdvertiseButtonWithIcon},
};

// The panel's places ----------------------------------------------------------------------------------

template <class TPlace>
TPlace& Place(SceneObject& body, PopupContainers& containers, const std::string& name, EPopupBlock type) {
    // Creates the named child with its place behaviour and lists it under the common base type.
    // The list holds a reference, so a caller can still set Position or Container on the returned
    // place after it has been listed.
    auto& place = Part<TPlace>(body, name);
    place.Type = type;
    containers.push_back(RefTo<APopupPositionBehaviour>(place));
    return place;
}

// One place per position of the block class, named after the kind and the position's number.
template <class TPlace, class TPosition>
void Places(SceneObject& body, PopupContainers& containers, const char* name, EPopupBlock type, int positions) {
    // With name "Text" and 9 positions this makes Text0 to Text8, holding the enum values 0 to 8.
    // The cast is unchecked, so the count passed in has to match the values the position enum
    // really has.
    for (int i = 0; i < positions; ++i) {
        Place<TPlace>(body, containers, std::string(name) + std::to_string(i), type).Position =
            static_cast<TPosition>(i);
    }
}

// The square icon places keep the icon's own square in an inner container.
template <class TPlace, class TPosition>
void IconPlaces(SceneObject& body, PopupContainers& containers, const char* name, EPopupBlock type, int positions) {
    // Works as Places does, with one more child per place: Icon0 gets the child Icon0/Inner, and
    // that inner object becomes the Container.
    for (int i = 0; i < positions; ++i) {
        auto& place = Place<TPlace>(body, containers, std::string(name) + std::to_string(i), type);
        place.Position = static_cast<TPosition>(i);
        place.Container = Child(place.Owner(), "Inner").GetRef();
    }
}

// Fills the list in the order written here, which is the order in which places are asked for a
// block. The calls add up to 40 places: 34 up to and including "Background", five button rows and
// the row with the big last button. A new block kind needs a place here to be shown on this panel.
void PanelPlaces(SceneObject& body, PopupContainers& containers) {
    namespace B = Behaviours;
    Places<B::PopupTextPositionBehaviour, ETextBlockPosition>(body, containers, "Text", EPopupBlock::Text, 9);
    // ToText puts the countdown into a text widget, which no place of this panel carries.
    Places<B::PopupTimerPositionBehaviour, ETimerBlockPosition>(body, containers, "Timer", EPopupBlock::Timer, 2);
    IconPlaces<B::PopupIconPositionBehaviour, EIconBlockPosition>(body, containers, "Icon", EPopupBlock::Icon, 4);
    // Uses the same four EIconBlockPosition values as the square icons above, but these places get
    // no inner container, so neither IconPlaces nor its "Inner" child is involved.
    for (int i = 0; i < 4; ++i) {
        Place<B::PopupIconNonSquarePositionBehaviour>(body, containers, "ColorizableIcon" + std::to_string(i),
                                                      EPopupBlock::ColorizableIcon)
            .Position = static_cast<EIconBlockPosition>(i);
    }
    IconPlaces<B::PopupIconBackgroundPositionBehaviour, EIconBackgroundBlockPosition>(
        body, containers, "IconBackground", EPopupBlock::IconBackground, 2);
    // A single position still goes through the numbered helper, so the child is called
    // "IconPhoto0", not "IconPhoto". The same holds for the other helper calls with a count of 1.
    IconPlaces<B::PopupIconPhotoPositionBehaviour, EIconPhotoBlockPosition>(body, containers, "IconPhoto",
                                                                            EPopupBlock::IconPhoto, 1);
    Places<B::PopupImageBackgroundPositionBehaviour, EImageBackgroundBlockPosition>(body, containers, "ImageBackground",
                                                                                    EPopupBlock::ImageBackground, 1);
    Places<B::PopupItemPositionBehaviour, EItemBlockPosition>(body, containers, "Item", EPopupBlock::Item, 3);
    Places<B::CountPopupItemPositionBehaviour, ECountItemBlockPosition>(body, containers, "CountItem",
                                                                        EPopupBlock::CountItem, 1);
    Places<B::PopupLimitedItemPositionBehaviour, ELimitedItemBlockPosition>(body, containers, "LimitedItem",
                                                                            EPopupBlock::LimitedItem, 1);
    Places<B::PopupNamedCaptionPositionBehaviour, ENamedCaptionBlockPosition>(body, containers, "NamedCaption",
                                                                              EPopupBlock::NamedCaption, 1);
    Places<B::RadioCardIconPositionBehaviour, ERadioCardBlockPosition>(body, containers, "RadioCard",
                                                                       EPopupBlock::RadioCard, 1);
    Places<B::StarsIconPositionBehaviour, EStarsBlockPosition>(body, containers, "Stars", EPopupBlock::Stars, 1);
    Places<B::PopupIconUpgradePositionBehaviour, EIconUpgradeBlockPosition>(body, containers, "IconUpgrade",
                                                                            EPopupBlock::IconUpgrade, 1);
    // The close button and the background have one place each, chosen by kind alone: no Position
    // is set, and the names carry no number.
    Place<B::PopupCloseButtonPositionBehaviour>(body, containers, "CloseButton", EPopupBlock::CloseButton);
    Place<B::PopupBackgroundPositionBehaviour>(body, containers, "Background", EPopupBlock::Background);
    // One row per button kind, each sizing its own buttons; the wide-last row its own.
    for (const auto& [name, type] :
         {std::pair{"Buttons", EPopupBlock::Button}, std::pair{"PriceButtons", EPopupBlock::PriceButton},
          std::pair{"IconButtons", EPopupBlock::IconButton}, std::pair{"DiscountButtons", EPopupBlock::DiscountButton},
          std::pair{"AdvertiseButtons", EPopupBlock::AdvertiseButtonWithIcon}}) {
        // The rows share one behaviour class and differ in name and Type, so the Type is what
        // tells them apart when a block looks for its row.
        Place<B::PopupButtonPositionBehaviour>(body, containers, name, type);
    }
    Place<B::PopupBigLastButtonPositionBehaviour>(body, containers, "BigLastButtons", EPopupBlock::LastBigButton);
}

} // namespace

// The table has static storage, so the span stays valid for the whole run and callers need not
// copy it.
std::span<const PopupWidgetTemplate> PopupWidgetTemplates() { return Templates; }

// Splits the panel over two objects. The root carries the view and the canvas group, while the
// child "Body" is the view's Transform and the parent of all places. Moving or scaling the Body
// therefore leaves the root where it is.
void BuildPopupPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                         Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop) {
    Root(object);
    auto& view = object.AddBehaviour<View::PopupPanelView>(tweens, scheduler, loop);
    view.Group = RefTo(object.AddBehaviour<Platform::Ui::CanvasGroup>());
    SceneObject& body = Child(object, "Body");
    view.Transform = body.GetRef();
    // Writes straight into the view's own list, so the places are known to the view as soon as
    // this returns.
    PanelPlaces(body, view.Containers);
}

// Builds nothing itself; the panel is laid out when the registered callback runs. The callback
// holds the tween manager, scheduler and frame loop by reference, so all three have to outlive the
// registration and every panel built from it.
void RegisterPopupPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                        Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop) {
    assets.RegisterTemplate(std::string(PopupPanelViewAddress), [&tweens, &scheduler, &loop](SceneObject& object) {
        BuildPopupPanelView(object, tweens, scheduler, loop);
    });
}

} // namespace Ui::Popup
