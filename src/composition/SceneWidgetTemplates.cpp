/*
 * Fills the interface template table: under each address goes a function that turns a scene object
 * into that widget. AddSceneWidgetTemplates is the entry point and only stores the functions; a
 * builder runs later, with the object to fill and the InterfaceServices of that moment. A builder
 * adds components to the object and its named children, then wires refs to them into the widget's
 * own behaviour. Required services are fetched through Given, which throws with the widget's
 * address when one is null. Widgets whose build function lives with their own module are
 * registered through small lambdas that unpack the services it needs.
 */
#include "composition/SceneWidgetTemplates.h"

#include "creatures/sound/AudioButtonBehaviour.h"
#include "economy/offers/spinner/SlotMachineItem.h"
#include "economy/store/shop/deals/DealButtonTemplates.h"
#include "economy/store/shop/deals/TimedDealButtonTemplates.h"
#include "platform/core/Exception.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/combatpower/CombatPowerWidget.h"
#include "ui/elements/scene/SceneElementBehaviours.h"
#include "ui/elements/scene/TargetPointBehaviour.h"
#include "ui/elements/widgets/ItemWidgets.h"
#include "ui/elements/widgets/LocalizedWidgets.h"
#include "ui/elements/widgets/RewardWidgets.h"
#include "ui/events/ArenaScreenTemplates.h"
#include "ui/events/ConvoyTaskWidget.h"
#include "ui/framework/popups/pools/ElementPools.h"
#include "ui/framework/styles/StyledButtonBehaviour.h"
#include "ui/framework/styles/StyledButtonTemplate.h"
#include "ui/guidance/quests/book/QuestBookTemplates.h"
#include "ui/guidance/radio/QuestRewardNotifications.h"
#include "ui/guidance/radio/RadioProgressBarPanel.h"
#include "ui/guidance/radio/RadioScreenTemplates.h"
#include "ui/hud/HudPanelTemplates.h"
#include "ui/hud/daily/DailyRewardTemplates.h"
#include "ui/hud/radar/RadarIconBehaviour.h"
#include "ui/hud/shared/FilterButtonBehaviour.h"
#include "ui/hud/shared/IconCountableViewBehaviour.h"
#include "ui/hud/shared/QuestListButton.h"
#include "ui/hud/shared/StorageButtonBehaviour.h"
#include "ui/hud/shared/TaskIcon.h"
#include "ui/hud/updates/UpdateGameVersionInfo.h"
#include "ui/hud/worldcanvas/tweens/TweenBehaviour.h"
#include "ui/inventory/cells/CellTemplates.h"
#include "ui/inventory/cells/CellWidgets.h"
#include "ui/inventory/cells/SmallLabels.h"
#include "ui/inventory/dropboxes/DropboxTemplates.h"
#include "ui/inventory/dropboxes/SelectDropboxCountTemplates.h"
#include "ui/inventory/window/InventoryWindowTemplates.h"
#include "ui/inventory/window/UnlockCellWidgets.h"
#include "ui/mutations/MutationButtonBehaviour.h"
#include "world/map/clouds/Clouds.h"
#include "world/structures/view/Backlights.h"

#include <string>

namespace Ecs::Scenes {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::Image;
using Platform::Ui::Label;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::Part;
using Platform::Ui::TemplateParts::RefTo;

// The reward item's selection ring turns this many degrees each frame it shows.
constexpr float RewardRingDegreesPerFrame = 1.5f;

// Turns an optional service pointer into a reference, or throws with the address of the template
// being built and the name of the service. With a null tweens pointer and an address "X", the
// message reads "[X] The interface's tweens was not given". The caller passes the address by hand,
// so it has to match the one the template is registered under, or the message points to the wrong
// widget.
template <typename T>
T& Given(T* service, std::string_view address, std::string_view what) {
    // The check runs when a template is built, not when it is registered, so an interface without
    // some service can still hold the whole table and use the templates that don't need it.
    if (service == nullptr)
        throw Platform::Exception("[" + std::string(address) + "] The interface's " + std::string(what) +
                                  " was not given");
    // The result is the service itself, not a copy. Builders that keep its address therefore
    // depend on the service outliving the widgets.
    return *service;
}

// The text sits on a child named "Label" rather than on the root, so the widget is handed that
// label explicitly.
void BuildColorizableText(SceneObject& object, const InterfaceServices&) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    object.AddBehaviour<Ecs::Duderos::ColorizableTextWidget>().SetLabel(Part<Label>(object, "Label"));
}

// Same layout as the colorizable text, a root rectangle and a "Label" child, but driven by a
// different widget type.
void BuildHelpMessage(SceneObject& object, const InterfaceServices&) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    object.AddBehaviour<Dudero::HelpMessageWidget>().SetLabel(Part<Label>(object, "Label"));
}

void BuildItemParameter(SceneObject& object, const InterfaceServices&) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    Label& parameter = Part<Label>(object, "Parameter");
    Label& value = Part<Label>(object, "Value");
    // Both arguments are labels, so swapping them would still compile and show the value where the
    // name belongs. The parameter's name comes first.
    object.AddBehaviour<Dudero::ItemParameterWidget>().SetParts(parameter, value);
}

void BuildRepairButton(SceneObject& object, const InterfaceServices&) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    // The button sits on the root, while the icon, the text and the selection picture are children
    // of it.
    Platform::Ui::Button& button = object.AddBehaviour<Platform::Ui::Button>();
    Image& icon = Part<Image>(object, "Icon");
    Label& text = Part<Label>(object, "Text");
    // The selection goes to the widget as a scene object and not as its image, unlike the icon and
    // the text, so the object has to be kept in a variable of its own after the image is added.
    SceneObject& select = Child(object, "SelectImage");
    select.AddBehaviour<Image>();
    auto& widget = object.AddBehaviour<Dudero::RepairButtonWidget>();
    widget.SetButton(button);
    widget.SetParts(icon, text, select);
}

void BuildRewardItem(SceneObject& object, const InterfaceServices& services) {
    // The frame loop is fetched before anything is added, so a missing loop throws while the
    // object is still untouched.
    Platform::Engine::FrameLoop& loop = Given(services.Loop, RewardItemWidgetAddress, "frame loop");
    object.AddBehaviour<Platform::Ui::RectTransform>();
    Image& item = Part<Image>(object, "Item");
    Label& count = Part<Label>(object, "Count");
    Image& checkMark = Part<Image>(object, "CheckMark");
    Image& outline = Part<Image>(object, "Outline");
    SceneObject& selection = Child(object, "Selection");
    selection.AddBehaviour<Image>();
    auto& widget = object.AddBehaviour<Dudero::RewardItemWidget>(loop);
    // Three of the four parts are images, so the compiler won't catch a wrong order: item, count,
    // check mark, outline.
    widget.SetParts(item, count, checkMark, outline);
    // The step is per frame, not per second, so the speed follows the frame rate. At 1.5 degrees a
    // full turn takes 240 frames, which is 4 seconds at 60 frames a second and 8 at 30.
    widget.SetSelection(selection, RewardRingDegreesPerFrame);
}

// The cost's count, and the one object shown while the ingredient is at hand.
void BuildBlueprintIngredientCost(SceneObject& object, const InterfaceServices&) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    Label& count = Part<Label>(object, "Count");
    SceneObject& enough = Child(object, "Enough");
    enough.AddBehaviour<Image>();
    auto& widget = object.AddBehaviour<Dudero::BlueprintIngredientCostWidget>();
    // The count and the "Enough" object are wired by separate calls, because the widget takes its
    // switched objects one at a time through AddElement.
    widget.SetCount(count);
    widget.AddElement(enough);
}

// The tab keeps the default white gradients: its selection shows by its size.
void BuildFilterButton(SceneObject& object, const InterfaceServices& services) {
    // The tweens are a constructor argument of the tab behaviour, so they must be known before it
    // is added, and fetching them first leaves the object unchanged if they are missing.
    Platform::Tween::TweenManager& tweens = Given(services.Tweens, FilterButtonAddress, "tweens");
    object.AddBehaviour<Platform::Ui::RectTransform>();
    Platform::Ui::Button& button = object.AddBehaviour<Platform::Ui::Button>();
    auto& tab = object.AddBehaviour<Ui::Hud::FilterButtonBehaviour>(tweens);
    tab.SetButton(button);
    tab.Background = RefTo(Part<Image>(object, "Background"));
    tab.Icon = RefTo(Part<Image>(object, "Icon"));
    tab.Label = RefTo(Part<Label>(object, "Label"));
    // The mark gets no image or label here, so the tab holds a ref to the object itself, where the
    // neighbouring fields hold refs to components.
    tab.NewMark = Child(object, "NewMark").GetRef();
    tab.QuestCount = RefTo(Part<Label>(object, "QuestCount"));
}

// A text with the localization component that writes its key's text into it.
Zelk::Localization::LocalizationBehaviour& LocalizedText(SceneObject& parent, std::string_view name,
                                                         Platform::Engine::Ref<Label>& label) {
    // Gives two results in one call: the label goes out through the ref parameter and the
    // localization component is returned. A view that keeps both can fill its two fields in a
    // single statement.
    Label& text = Part<Label>(parent, name);
    label = RefTo(text);
    // The component goes on the label's own object, not on the parent, so each localized text of a
    // widget has its own component and its own key.
    return text.Owner().AddBehaviour<Zelk::Localization::LocalizationBehaviour>();
}

// The marks, the frame, the caption and the additional-info row of one quest in the list.
// One aura icon of the HUD's aura row; it pulses on the scene's tweens.
void BuildAuraIcon(SceneObject& object, const InterfaceServices& services) {
    Ui::Hud::BuildAuraIconView(object, Given(services.Tweens, Ui::Hud::AuraIconViewAddress, "tweens"));
}

// Builds one quest row by filling the view's fields directly instead of through a SetParts call. A
// field added to the view therefore needs a matching line here, or its ref stays unset in each row
// made from this template.
void BuildQuestListButton(SceneObject& object, const InterfaceServices& services) {
    const Ui::Styles::StyleConfig& style = Given(services.Style, QuestListButtonAddress, "style table");
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<Ui::Hud::QuestListButtonBehaviour>();
    view.Button = RefTo(object.AddBehaviour<Platform::Ui::Button>());
    // The view keeps a pointer to the shared style table, not a copy, so the table must outlive
    // the rows.
    view._styleConfig = &style;
    view._background = RefTo(Part<Image>(object, "Background"));
    view._backgroundUnavailable = RefTo(Part<Image>(object, "BackgroundUnavailable"));
    view._border = RefTo(Part<Image>(object, "Border"));
    view._select = Child(object, "Select").GetRef();
    view.Icon = RefTo(Part<Image>(object, "Icon"));
    // This line sets two fields: LocalizedText writes the label into _captionLabel on the way and
    // returns the localization component for Caption. The two additional labels below work the
    // same way.
    view.Caption = RefTo(LocalizedText(object, "Caption", view._captionLabel));
    view._completeMark = Child(object, "CompleteMark").GetRef();
    view._trackMark = Child(object, "TrackMark").GetRef();
    view._noticeMark = Child(object, "NoticeMark").GetRef();
    view._unavailableMark = Child(object, "UnavailableMark").GetRef();
    // The additional icon and both additional labels are made under this group and not under the
    // row, so the group can be shown or hidden as one.
    SceneObject& additional = Child(object, "AddGroup");
    view._addGroup = additional.GetRef();
    view._addIcon = RefTo(Part<Image>(additional, "AddIcon"));
    view._label1Localization = RefTo(LocalizedText(additional, "AddLabel1", view._addLabel1));
    view._label2Localization = RefTo(LocalizedText(additional, "AddLabel2", view._addLabel2));
    // A new row starts without its additional info; the group has to be switched on by whoever
    // fills it.
    additional.SetActive(false);
}

// The radar's picture: the image, which takes no taps, and the rectangle its pivot turns on.
void BuildRadarIcon(SceneObject& object, const InterfaceServices&) {
    // The rectangle and the image are both kept in variables because the radar behaviour needs
    // refs to them, and all three components share the one object.
    auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& image = object.AddBehaviour<Image>();
    image.RaycastTarget(false); // the radar only shows: taps go through to the controls under it
    auto& icon = object.AddBehaviour<Ui::Hud::Radar::RadarIconBehaviour>();
    icon._rectTransform = RefTo(rect);
    icon._image = RefTo(image);
}

// The mailbox entry: the claim button painted from the style table ("ClaimButton", its "Border" and
// "Text"), the item's icon ("Item": "Image", "Count", "Label", "Background", "Checkmark", all hidden
// until the entry fills them), the "Caption" and the "Description".
void BuildStorageButton(SceneObject& object, const InterfaceServices& services) {
    const Ui::Styles::StyleConfig& style = Given(services.Style, StorageButtonAddress, "style table");
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& entry = object.AddBehaviour<Ui::Hud::StorageButtonBehaviour>();

    // The claim button is a complete styled button on a child object. Its button and background
    // image sit on that child itself, while the border and the text are children one level deeper.
    SceneObject& claim = Child(object, "ClaimButton");
    auto& button = claim.AddBehaviour<Ui::Styles::StyledButtonBehaviour>();
    button.Button = RefTo(claim.AddBehaviour<Platform::Ui::Button>());
    button._background = RefTo(claim.AddBehaviour<Image>());
    button._border = RefTo(Part<Image>(claim, "Border"));
    button._buttonText = RefTo(Part<Label>(claim, "Text"));
    // As with the quest row, only the table's address is stored, so the style table must live as
    // long as the entry.
    button._style = &style;

    // The parts are held as references first because each is used twice: once to wire the icon
    // view and once to switch its object off.
    SceneObject& item = Child(object, "Item");
    auto& icon = item.AddBehaviour<Ui::Hud::IconCountableViewBehaviour>();
    Image& picture = Part<Image>(item, "Image");
    Label& count = Part<Label>(item, "Count");
    Label& label = Part<Label>(item, "Label");
    Image& background = Part<Image>(item, "Background");
    Image& checkmark = Part<Image>(item, "Checkmark");
    icon.SetParts(RefTo(picture), RefTo(count), RefTo(label));
    icon.Background(RefTo(background));
    icon.Checkmark(RefTo(checkmark));
    // Only the five part objects are switched off. "Item" itself stays active with its view
    // component, so a part can be shown on its own once there is something to put in it, for
    // instance a picture without a count.
    for (SceneObject* part :
         {&picture.Owner(), &count.Owner(), &label.Owner(), &background.Owner(), &checkmark.Owner()})
        part->SetActive(false);

    // The first argument is the styled behaviour, not the plain button stored inside it. The two
    // plain labels come last, caption before description, and would swap without a compile error.
    entry.SetParts(RefTo(button), RefTo(icon), RefTo(Part<Label>(object, "Caption")),
                   RefTo(Part<Label>(object, "Description")));
}

// The drops live a second and a half; the system loops while the rain is handed out and stays
// stopped in the template and in the pool.
void BuildRain(SceneObject& object, const InterfaceServices&) {
    auto& effect = object.AddBehaviour<Platform::Render::ParticleSystem>();
    // Only the loop flag and the lifetime are set; the other settings keep the defaults of
    // ParticleSettings.
    Platform::Render::ParticleSettings settings;
    settings.Loop = true;
    settings.StartLifetime = 1.5f;
    effect.Configure(settings);
    object.AddBehaviour<Ecs::Duderos::RainBehaviour>().ParticleSystem(RefTo(effect));
}

// A quarter of a second to grow the point in or shrink it out, on real time.
constexpr float TargetPointTweenSeconds = 0.25f;

// Adds one tween to the object that scales the point from one named value to another. The names
// must be among those in _values, "Hidden" or "Shown". From "Hidden" to "Shown" the scale goes
// from 0 to 1 on all three axes in a quarter of a second, and the reverse pair shrinks it back.
Ecs::WorldCanvas::TweenBehaviour& TargetPointTween(SceneObject& object, Platform::Engine::FrameLoop& loop,
                                                   SceneObject& point, const char* from, const char* to) {
    auto& tween = object.AddBehaviour<Ecs::WorldCanvas::TweenBehaviour>(loop.Time(), &loop);
    tween.Duration(TargetPointTweenSeconds);
    // Both tweens carry the same two values, and only the curve's start and destination names
    // decide the direction.
    tween._values = {{"Hidden", Platform::Vector3(0.0f, 0.0f, 0.0f), 0.0f},
                     {"Shown", Platform::Vector3(1.0f, 1.0f, 1.0f), 0.0f}};
    // The reference points into the tween's own list of curves, so finish this curve before adding
    // another: a list that grows may move its elements.
    Ecs::WorldCanvas::TweenBehaviourCurve& scale = tween._curves.emplace_back();
    // The curve acts on the child point, not on the object that carries the tween, so the root's
    // own scale is left alone.
    scale._gameObject = point.GetRef();
    scale._target = Ecs::WorldCanvas::ETweenGetter::Scale;
    scale._valueStart = from;
    scale._valueDestination = to;
    return tween;
}

// Shared by the player's and the NPC's target points, which differ only in the behaviour type.
// That type must offer SetParts taking the point, the show tween and the hide tween.
template <typename TPoint>
void BuildTargetPoint(SceneObject& object, Platform::Engine::FrameLoop& loop) {
    SceneObject& point = object.CreateChild("Point");
    auto& show = TargetPointTween(object, loop, point, "Hidden", "Shown");
    auto& hide = TargetPointTween(object, loop, point, "Shown", "Hidden");
    // Show and hide are the same type on the same object, so their order here is the only thing
    // that tells them apart. Swapped, the point would shrink when it should appear.
    object.AddBehaviour<TPoint>().SetParts(point.GetRef(), RefTo(show), RefTo(hide));
}

// A flat disc on the ground that the highlight colours; it starts off, as the pool keeps it. Built
// without the tweens it shows each change at once.
void BuildBacklight(SceneObject& object, const InterfaceServices& services) {
    SceneObject& shape = Child(object, "Shape");
    auto& disc = shape.AddBehaviour<Platform::Render::Disc>();
    // The tweens are passed on as the raw pointer and not through Given, because null is a valid
    // choice for this widget.
    auto& backlight = object.AddBehaviour<Ecs::Views::Backlights::BacklightBehaviour>(services.Tweens);
    backlight._shape = RefTo(disc);
    // The colour runs from white to warm yellow while the opacity runs from 0.5 to 0.9. Halfway,
    // by a straight blend, that is red 1, green 0.925, blue 0.65 at opacity 0.7.
    backlight._gradient = Platform::Tween::Gradient(
        {{{1.0f, 1.0f, 1.0f, 1.0f}, 0.0f}, {{1.0f, 0.85f, 0.3f, 1.0f}, 1.0f}}, {{0.5f, 0.0f}, {0.9f, 1.0f}});
    object.SetActive(false);
}

// The renderer gets no sprite here. The cloud behaviour holds both the renderer and the three
// sprite names, so a new cloud picture is added to this list.
void BuildCloud(SceneObject& object, const InterfaceServices&) {
    auto& renderer = object.AddBehaviour<Platform::Render::SpriteRenderer>();
    auto& cloud = object.AddBehaviour<Map::Clouds::CloudBehaviour>();
    cloud._renderer = RefTo(renderer);
    cloud._sprites = {"Map/Cloud1", "Map/Cloud2", "Map/Cloud3"};
}

// Has the signature the template table expects, so an instance of it can be registered directly.
// The style table is handed on as a pointer without going through Given, so this function itself
// doesn't throw when there is none.
template <typename TButton>
void BuildButton(SceneObject& object, const InterfaceServices& services) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    Ui::Styles::BuildStyledButton<TButton>(object, services.Style);
}

// The plain button clicks as it is pressed; the pool's hook wires the sound.
void BuildSoundButton(SceneObject& object, const InterfaceServices& services) {
    BuildButton<Ui::Styles::UiButtonBehaviour>(object, services);
    object.AddBehaviour<Audio::AudioButtonBehaviour>(Audio::SoundId("SimpleBtn"));
}

// The spinner's and slot machines' cell: its glow turns on the tweens, its text takes the style's colours.
void BuildSlotMachineItem(SceneObject& object, const InterfaceServices& services) {
    // The view builder takes the style as a pointer, but going through Given first means it never
    // receives null from here. If both services are missing, either may be the one named, since
    // C++ doesn't fix the order in which arguments are evaluated.
    Ui::Offers::BuildSlotMachineItemView(object, Given(services.Tweens, Ui::Offers::SlotMachineItemAddress, "tweens"),
                                         &Given(services.Style, Ui::Offers::SlotMachineItemAddress, "style table"));
}

// Registers a deal button that needs nothing but the style table. The builder is a plain function
// pointer, so it can't carry state; a button that needs the loop or the tweens gets its own lambda
// instead.
void AddDealButtonTemplate(InterfaceTemplates& templates, std::string_view address,
                           void (*build)(SceneObject&, const Ui::Styles::StyleConfig&)) {
    // The lambda keeps the address as a view, not as a string. The characters behind it must live
    // as long as the template table, which holds for constants but not for a name put together at
    // run time.
    templates.emplace(address, [address, build](SceneObject& object, const InterfaceServices& services) {
        build(object, Given(services.Style, address, "style table"));
    });
}

} // namespace

// Registers the templates without building one, so no service is needed yet. For a new widget, add
// an entry under its own address and use that same address in its Given calls. A builder with the
// signature (SceneObject&, const InterfaceServices&) can be registered as it is; others need a
// lambda to adapt them.
void AddSceneWidgetTemplates(InterfaceTemplates& templates) {
    templates.emplace(ColorizableTextWidgetAddress, &BuildColorizableText);
    templates.emplace(HelpMessageWidgetAddress, &BuildHelpMessage);
    templates.emplace(Ui::UpdateGameVersionInfo::UpdateGameVersionItemAddress,
                      [](SceneObject& object, const InterfaceServices&) {
                          Ui::UpdateGameVersionInfo::BuildUpdateGameVersionItem(object);
                      });
    templates.emplace(ItemParameterWidgetAddress, &BuildItemParameter);
    templates.emplace(RepairButtonWidgetAddress, &BuildRepairButton);
    templates.emplace(RewardItemWidgetAddress, &BuildRewardItem);
    templates.emplace(DailyRewards::DailyRewardWidgetAddress,
                      [](SceneObject& object, const InterfaceServices& services) {
                          // The builder takes its services as references, so the lambda unpacks
                          // and checks both before the builder starts. With one missing, the
                          // widget's object is left untouched.
                          DailyRewards::BuildDailyRewardWidget(
                              object, Given(services.Loop, DailyRewards::DailyRewardWidgetAddress, "frame loop"),
                              Given(services.Style, DailyRewards::DailyRewardWidgetAddress, "style table"));
                      });
    templates.emplace(BlueprintIngredientCostWidgetAddress, &BuildBlueprintIngredientCost);
    templates.emplace(FilterButtonAddress, &BuildFilterButton);
    templates.emplace(Ui::Quests::QuestTypeButtonAddress, [](SceneObject& object, const InterfaceServices& services) {
        Ui::Quests::BuildQuestTypeButton(object, Given(services.Tweens, Ui::Quests::QuestTypeButtonAddress, "tweens"));
    });
    templates.emplace(UiButtonAddress, &BuildSoundButton);
    // Goes straight to BuildButton, so unlike the plain button above it gets no audio behaviour
    // from this code.
    templates.emplace(UiButtonLocalizedAddress, &BuildButton<Ui::Styles::UiButtonLocalizedBehaviour>);
    templates.emplace(QuestListButtonAddress, &BuildQuestListButton);
    templates.emplace(Ui::Hud::AuraIconViewAddress, &BuildAuraIcon);
    templates.emplace(Ui::Hud::TaskIconViewAddress,
                      [](SceneObject& object, const InterfaceServices&) { Ui::Hud::BuildTaskIconView(object); });
    templates.emplace(StorageButtonAddress, &BuildStorageButton);
    templates.emplace(Ui::Offers::SlotMachineItemAddress, &BuildSlotMachineItem);
    templates.emplace(Ui::Arena::ArenaRewardWidgetAddress,
                      [](SceneObject& object, const InterfaceServices&) { Ui::Arena::BuildArenaRewardWidget(object); });
    templates.emplace(Ui::Convoy::ConvoyTaskWidgetAddress,
                      [](SceneObject& object, const InterfaceServices&) { Ui::Convoy::BuildConvoyTaskWidget(object); });
    templates.emplace(
        Ui::CombatPowerPanel::CombatPowerWidgetAddress,
        [](SceneObject& object, const InterfaceServices&) { Ui::CombatPowerPanel::BuildCombatPowerWidget(object); });
    templates.emplace(Ui::Mutations::MutationButtonAddress, [](SceneObject& object, const InterfaceServices& services) {
        Ui::Mutations::BuildMutationButton(object,
                                           Given(services.Style, Ui::Mutations::MutationButtonAddress, "style table"));
    });
    templates.emplace(Ui::Radio::QuestRewardWidgetAddress,
                      [](SceneObject& object, const InterfaceServices&) { Ui::Radio::BuildQuestRewardWidget(object); });
    templates.emplace(Ui::Radio::RadioChestWidgetAddress, [](SceneObject& object, const InterfaceServices& services) {
        Ui::Radio::BuildRadioChestWidget(object,
                                         Given(services.Loop, Ui::Radio::RadioChestWidgetAddress, "frame loop"));
    });
    // The deal buttons' views, their ribbons coloured from the style table.
    AddDealButtonTemplate(templates, Ui::Store::ChestVipDealButtonAddress,
                          &Ui::Store::DealButtonTemplates::BuildChestVip);
    AddDealButtonTemplate(templates, Ui::Store::CoinsDealButtonAddress, &Ui::Store::DealButtonTemplates::BuildCoins);
    AddDealButtonTemplate(templates, Ui::Store::DropboxDealButtonAddress,
                          &Ui::Store::DealButtonTemplates::BuildDropbox);
    AddDealButtonTemplate(templates, Ui::Store::EmptyDealButtonAddress, &Ui::Store::DealButtonTemplates::BuildEmpty);
    AddDealButtonTemplate(templates, Ui::Store::ItemDealButtonAddress, &Ui::Store::DealButtonTemplates::BuildItem);
    AddDealButtonTemplate(templates, Ui::Store::MotorcycleDealButtonAddress,
                          &Ui::Store::DealButtonTemplates::BuildMotorcycle);
    AddDealButtonTemplate(templates, Ui::Store::Pack3DealButtonAddress, &Ui::Store::DealButtonTemplates::BuildPack3);
    AddDealButtonTemplate(templates, Ui::Store::Pack6DealButtonAddress, &Ui::Store::DealButtonTemplates::BuildPack6);
    AddDealButtonTemplate(templates, Ui::Store::PurchaseGiftButtonAddress,
                          &Ui::Store::DealButtonTemplates::BuildPurchaseGift);
    AddDealButtonTemplate(templates, Ui::Store::SubscriptionDealButtonAddress,
                          &Ui::Store::DealButtonTemplates::BuildSubscription);
    // The timed deal buttons' views: their timers run on the scene's frame loop and tweens.
    templates.emplace(Ui::Store::SpecialDealButtonAddress, [](SceneObject& object, const InterfaceServices& services) {
        // One local name feeds all three checks, so their messages can't name different templates.
        const std::string_view address = Ui::Store::SpecialDealButtonAddress;
        Ui::Store::BuildSpecialDealButtonView(object, Given(services.Tweens, address, "tweens"),
                                              Given(services.Loop, address, "frame loop"),
                                              Given(services.Style, address, "style table"));
    });
    templates.emplace(Ui::Store::PetSpecialDealButtonAddress,
                      [](SceneObject& object, const InterfaceServices& services) {
                          const std::string_view address = Ui::Store::PetSpecialDealButtonAddress;
                          // This view takes no frame loop, only the tweens and the style table, so
                          // it can be built where no loop is given.
                          Ui::Store::BuildPetSpecialDealButtonView(object, Given(services.Tweens, address, "tweens"),
                                                                   Given(services.Style, address, "style table"));
                      });
    // Needs only the style table, so it fits the shared helper even though it stands among the
    // timed buttons.
    AddDealButtonTemplate(templates, Ui::Store::BackpackDealButtonAddress, &Ui::Store::BuildBackpackDealButtonView);
    templates.emplace(Ui::Store::DailyDropDealButtonAddress,
                      [](SceneObject& object, const InterfaceServices& services) {
                          const std::string_view address = Ui::Store::DailyDropDealButtonAddress;
                          Ui::Store::BuildDailyDropDealButtonView(object, Given(services.Loop, address, "frame loop"),
                                                                  Given(services.Style, address, "style table"));
                      });
    templates.emplace(Ui::Store::FreeDealButtonAddress, [](SceneObject& object, const InterfaceServices& services) {
        const std::string_view address = Ui::Store::FreeDealButtonAddress;
        Ui::Store::BuildFreeDealButtonView(object, Given(services.Loop, address, "frame loop"),
                                           Given(services.Style, address, "style table"));
    });
    templates.emplace(RadarIconAddress, &BuildRadarIcon);
    templates.emplace(
        Ui::Dropboxes::SelectDropboxCountWidgetAddress,
        [](SceneObject& object, const InterfaceServices&) { Ui::Dropboxes::BuildSelectDropboxCountWidget(object); });
    templates.emplace(
        Ui::Dropboxes::DropboxRewardWidgetAddress, [](SceneObject& object, const InterfaceServices& services) {
            const std::string_view address = Ui::Dropboxes::DropboxRewardWidgetAddress;
            // Tween animations are a separate service from the tweens, and this template needs
            // both, so having one doesn't make up for the other.
            Ui::Dropboxes::BuildDropboxRewardWidget(object, Given(services.Tweens, address, "tweens"),
                                                    Given(services.TweenAnimations, address, "tween animations"));
        });
    templates.emplace(RainAddress, &BuildRain);
    // BuildTargetPoint takes the loop itself and knows no address, so the check is made here,
    // where a failure can name the player's template and not the NPC's.
    templates.emplace(PlayerTargetPointAddress, [](SceneObject& object, const InterfaceServices& services) {
        BuildTargetPoint<Ecs::Duderos::PlayerTargetPointBehaviour>(
            object, Given(services.Loop, PlayerTargetPointAddress, "frame loop"));
    });
    templates.emplace(NpcTargetPointAddress, [](SceneObject& object, const InterfaceServices& services) {
        BuildTargetPoint<Ecs::Duderos::NpcTargetPointBehaviour>(
            object, Given(services.Loop, NpcTargetPointAddress, "frame loop"));
    });
    // Registered without a check around it, since the builder reads the optional tweens from the
    // services on its own.
    templates.emplace(BacklightAddress, &BuildBacklight);
    templates.emplace(CloudAddress, &BuildCloud);
    templates.emplace(Ui::InventoryUi::CellDrawerViewAddress, [](SceneObject& object, const InterfaceServices&) {
        Ui::InventoryUi::BuildCellDrawerView(object);
    });
    templates.emplace(Ui::InventoryUi::CellDrawerWidgetAddress, [](SceneObject& object, const InterfaceServices&) {
        Ui::InventoryUi::BuildCellDrawerWidget(object);
    });
    templates.emplace(Ui::InventoryUi::ClothCellDrawerViewAddress, [](SceneObject& object, const InterfaceServices&) {
        Ui::InventoryUi::BuildClothCellDrawerView(object);
    });
    templates.emplace(Ui::InventoryUi::SmallLabelViewAddress,
                      [](SceneObject& object, const InterfaceServices& services) {
                          // The small label is the one cell template in this group that needs a
                          // service; the other cell builders work from the object alone.
                          Ui::InventoryUi::BuildSmallLabelView(
                              object, Given(services.Loop, Ui::InventoryUi::SmallLabelViewAddress, "frame loop"));
                      });
    templates.emplace(Ui::InventoryUi::CellSlotDrawerViewAddress, [](SceneObject& object, const InterfaceServices&) {
        Ui::InventoryUi::BuildCellSlotDrawerView(object);
    });
    // The three unlock cells share one builder and differ only in the widget type given to it, so
    // a change to that builder reaches all three sizes.
    templates.emplace(Ui::Organizers::UnlockCellAddress, [](SceneObject& object, const InterfaceServices&) {
        Ui::Organizers::BuildUnlockCell<Ui::Organizers::UnlockCellWidget>(object);
    });
    templates.emplace(Ui::Organizers::UnlockCellBigAddress, [](SceneObject& object, const InterfaceServices&) {
        Ui::Organizers::BuildUnlockCell<Ui::Organizers::UnlockCellBigWidget>(object);
    });
    templates.emplace(Ui::Organizers::UnlockCellSmallAddress, [](SceneObject& object, const InterfaceServices&) {
        Ui::Organizers::BuildUnlockCell<Ui::Organizers::UnlockCellSmallWidget>(object);
    });
}

} // namespace Ecs::Scenes
