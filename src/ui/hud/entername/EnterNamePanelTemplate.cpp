// The name entry's layout: the name input with its text and placeholder, the header and the
// description, the accept and the cancel button; each child an element widget.

#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/InputWidgets.h"
#include "ui/elements/widgets/LocalizedWidgets.h"
#include "ui/hud/entername/EnterNamePanel.h"

#include <string>
#include <string_view>

namespace Ui::EnterName {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::Part;
using Platform::Ui::TemplateParts::RefTo;

// Builds the input in two layers on one object: the platform field with its text and placeholder
// labels, and the element widget, which is given that field and the same placeholder.
void Input(EnterNamePanelView& view, SceneObject& parent) {
    SceneObject& object = Child(parent, "TextInput");
    auto& field = object.AddBehaviour<Platform::Ui::InputField>();
    field.TextComponent(&Part<Platform::Ui::Label>(object, "Text"));
    auto& placeholder = Part<Platform::Ui::Label>(object, "Placeholder");
    field.Placeholder(&placeholder);
    auto& widget = object.AddBehaviour<Dudero::InputWidget>();
    widget.SetInput(field);
    widget.SetPlaceholder(placeholder);
    // The reference is taken to the common base, so input, text and button widgets fit into one
    // list.
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(widget));
}

// The label gets no text here; the panel supplies a localization key when it is activated.
void Localized(EnterNamePanelView& view, SceneObject& parent, std::string_view name) {
    SceneObject& object = Child(parent, name);
    auto& widget = object.AddBehaviour<Ecs::Duderos::LocalizedWidget>();
    widget.SetLabel(object.AddBehaviour<Platform::Ui::Label>());
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(widget));
}

// Button and widget share one object, and the click is handled by the panel through the child's
// element.
void Button(EnterNamePanelView& view, SceneObject& parent, std::string_view name) {
    SceneObject& object = Child(parent, name);
    auto& widget = object.AddBehaviour<Dudero::ButtonWidget>();
    widget.SetButton(object.AddBehaviour<Platform::Ui::Button>());
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(widget));
}

} // namespace

EnterNamePanelView& BuildEnterNamePanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                            Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    // The view has to exist before the children, as each helper appends its widget to the view's
    // Elements. The child names must match the panel's dotted constants: the panel skips a child
    // it cannot find, so a renamed button would simply stop responding.
    auto& view = object.AddBehaviour<EnterNamePanelView>(tweens, scheduler);
    Input(view, object);
    Localized(view, object, "Header");
    Localized(view, object, "Description");
    Button(view, object, "AcceptButton");
    Button(view, object, "CancelButton");
    return view;
}

void RegisterEnterNamePanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                            Platform::Tasks::MainThreadScheduler& scheduler) {
    // The tween manager and the scheduler are captured by reference, so both must outlive the
    // registered template.
    assets.RegisterTemplate(std::string(EnterNamePanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildEnterNamePanelView(object, tweens, scheduler);
    });
}

} // namespace Ui::EnterName
