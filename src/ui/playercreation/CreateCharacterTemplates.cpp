// The character creation panel's view: every element the screen writes or taps, each on its own
// object, and the drag area over the figure.

#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/controls/DragBehaviour.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/IconWidgets.h"
#include "ui/elements/widgets/LocalizedWidgets.h"
#include "ui/elements/widgets/TextWidgets.h"
#include "ui/elements/widgets/VisibilityWidgets.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/playercreation/CreateCharacterPanel.h"
#include "ui/playercreation/PlayerCreationWidgets.h"

#include <string>

namespace Ui::PlayerCreation {

namespace CreateCharacterTemplateParts {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::ChildRect;
using Platform::Ui::TemplateParts::RefTo;

// The Image is added with the child, so callers that need the graphic fetch it with GetBehaviour
// instead of adding a second one. Row does this for the mark and the swatch paint, and the sign-in
// icon does it for its picture.
SceneObject& Child(SceneObject& parent, const std::string& name) {
    SceneObject& object = ChildRect(parent, name).Owner();
    object.AddBehaviour<Platform::Ui::Image>();
    return object;
}

// The object must already have its graphic, because Target is looked up there and then. Objects
// made by Child meet this; ones made by ChildRect alone do not.
Ui::Styles::UiColoredBehaviour& Colored(SceneObject& object, const Styles::StyleConfig* style) {
    auto& colored = object.AddBehaviour<Ui::Styles::UiColoredBehaviour>();
    colored.Target = object.GetBehaviourRef<Platform::Ui::AGraphic>();
    // Without a style the swatches and buttons keep their authored colours.
    if (style != nullptr) colored.Set(*style);
    return colored;
}

// Puts the widget, its Image and the platform Button on one object, so a caller can reach all
// three through the returned widget's Owner.
template <typename TButton>
TButton& Button(SceneObject& parent, const std::string& name) {
    SceneObject& object = Child(parent, name);
    auto& button = object.AddBehaviour<TButton>();
    button.SetButton(object.AddBehaviour<Platform::Ui::Button>());
    return button;
}

// The highlight is a separate child that the widget switches on and off as a whole object, while
// the style colours the button's own Image.
GenderButtonBehaviour& Gender(SceneObject& parent, const std::string& name, const Styles::StyleConfig* style) {
    auto& button = Button<GenderButtonBehaviour>(parent, name);
    SceneObject& highlight = Child(button.Owner(), "Highlight");
    button.SetParts(highlight, Colored(button.Owner(), style));
    return button;
}

// The container and the label come from ChildRect, so neither gets an Image; only the two buttons
// inside are drawn with one.
SelectorBehaviour& Selector(SceneObject& parent, const std::string& name) {
    SceneObject& object = ChildRect(parent, name).Owner();
    auto& selector = object.AddBehaviour<SelectorBehaviour>();
    SceneObject& labelObject = ChildRect(object, "Index").Owner();
    auto& label = labelObject.AddBehaviour<Dudero::TextWidget>();
    label.SetLabel(labelObject.AddBehaviour<Platform::Ui::Label>());
    selector.SetParts(label, Button<Dudero::ButtonWidget>(object, "Increment"),
                      Button<Dudero::ButtonWidget>(object, "Decrement"));
    return selector;
}

// Swatch objects are named from 1, but their position counts from 0 in the order of the AddButton
// calls: the object named 1 becomes position 0. Changing the loop order would change which colour
// each swatch stands for.
ColorButtonsBehaviour& Row(SceneObject& parent, const std::string& name, const Styles::StyleConfig* style) {
    SceneObject& object = ChildRect(parent, name).Owner();
    auto& row = object.AddBehaviour<ColorButtonsBehaviour>();
    for (int number = 1; number <= CreateCharacterPanel::Swatches; ++number) {
        auto& swatch = Button<ColorButtonBehaviour>(object, std::to_string(number));
        SceneObject& frame = Child(swatch.Owner(), "Frame");
        Ui::Styles::UiColoredBehaviour& selected = Colored(frame, style);
        // Colored may already have applied the style with the type it found, so the style is
        // applied again once the type is the unselected border. Without a style only the type is
        // recorded.
        selected.Type = Styles::ETextType::GrayBorder949494;
        if (selected.Style() != nullptr) selected.Set();
        Platform::Ui::Image& markImage = *Child(swatch.Owner(), "Mark").GetBehaviour<Platform::Ui::Image>();
        // The mark starts switched off and is turned on by the swatch's selection handler.
        markImage.Enabled(false);
        // Three different graphics are handed over: the frame shows the selection, the mark
        // confirms it, and the swatch's own Image takes the offered colour.
        swatch.SetParts(selected, markImage, *swatch.Owner().GetBehaviour<Platform::Ui::Image>());
        row.AddButton(swatch);
    }
    return row;
}

template <typename TWidget>
TWidget& Widget(SceneObject& parent, const std::string& name) {
    return Child(parent, name).AddBehaviour<TWidget>();
}

CreateCharacterPanelView& BuildCreateCharacterPanelView(Platform::Engine::SceneObject& object,
                                                        Platform::Tween::TweenManager& tweens,
                                                        Platform::Tasks::MainThreadScheduler& scheduler,
                                                        Platform::Engine::FrameLoop& loop,
                                                        const Styles::StyleConfig* style) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<CreateCharacterPanelView>(tweens, scheduler);
    // Each widget put on the panel must pass through here to be listed in Elements; adding the
    // behaviour to the scene object alone does not list it.
    const auto add = [&view](Dudero::AUiElementBehaviour& widget) { view.Elements.push_back(RefTo(widget)); };
    add(Gender(object, "GenderMale", style));
    add(Gender(object, "GenderFemale", style));
    add(Selector(object, "HairStyle"));
    add(Selector(object, "BeardStyle"));
    add(ChildRect(object, "EmptySelector").Owner().AddBehaviour<EmptySelectorBehaviour>());
    add(Row(object, "SkinColor", style));
    add(Row(object, "HairColor", style));
    add(Button<Dudero::ButtonWidget>(object, "Random"));
    add(Button<Dudero::ButtonWidget>(object, "Accept"));
    add(Button<Dudero::ButtonWidget>(object, "ClothesToggle"));
    add(Widget<Dudero::VisibleBooleanWidget>(object, "ClothesToggleSelected"));
    add(Button<Dudero::ButtonWidget>(object, "LogInButton"));
    add(Widget<Dudero::VisibleBooleanWidget>(object, "LogInVisible"));
    auto& icon = Widget<Ecs::Duderos::IconWidget>(object, "LogInIcon");
    // Uses the Image that Widget has already put on the object through Child.
    icon.SetIcon(*icon.Owner().GetBehaviour<Platform::Ui::Image>());
    add(icon);
    SceneObject& labelObject = ChildRect(object, "LogInLabel").Owner();
    auto& label = labelObject.AddBehaviour<Ecs::Duderos::LocalizedWidget>();
    label.SetLabel(labelObject.AddBehaviour<Platform::Ui::Label>());
    add(label);
    SceneObject& drag = Child(object, "CharacterDrag");
    // The drag area is kept in a field of its own and not in Elements, since it is reached
    // directly and not as an element widget.
    view.CharacterDrag = RefTo(drag.AddBehaviour<Controls::DragBehaviour>(loop));
    return view;
}

} // namespace CreateCharacterTemplateParts

void RegisterCreateCharacterScreens(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                    Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop,
                                    std::shared_ptr<const Styles::StyleConfig> style) {
    // The template may be built long after this call. The tweens, scheduler and loop are captured
    // by reference and must outlive the registration, while the style is shared and kept alive by
    // the capture. A null style is allowed and leaves the authored colours.
    assets.RegisterTemplate(std::string(CreateCharacterPanelAddress), [&tweens, &scheduler, &loop,
                                                                       style](Platform::Engine::SceneObject& object) {
        CreateCharacterTemplateParts::BuildCreateCharacterPanelView(object, tweens, scheduler, loop, style.get());
    });
}

} // namespace Ui::PlayerCreation
