// The full-screen text input's layout: the caption and the description as localized texts, the
// free text field with its text and placeholder, and the accept button; each child an element
// widget.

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
#include "ui/hud/input/InputFullscreenPanel.h"

#include <string>
#include <string_view>

namespace Ui::InputFullscreen {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::Part;
using Platform::Ui::TemplateParts::RefTo;

// Creates the named child, puts the widget on it and lists it in the view's Elements under the
// common base type. The name has to match what the panel looks up: "AcceptButton" here answers to
// ".AcceptButton" there.
template <typename TWidget>
TWidget& Widget(InputFullscreenPanelView& view, SceneObject& parent, std::string_view name) {
    auto& widget = Child(parent, name).AddBehaviour<TWidget>();
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(widget));
    return widget;
}

} // namespace

// The view is added before any child, because each Widget call appends to its Elements. They end
// up in the order Caption, Description, InputField, AcceptButton.
InputFullscreenPanelView& BuildInputFullscreenPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                                        Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<InputFullscreenPanelView>(tweens, scheduler);
    // Both texts are built alike: the label sits on the same object as the localized widget that
    // drives it.
    for (std::string_view name : {"Caption", "Description"}) {
        auto& text = Widget<Ecs::Duderos::LocalizedWidget>(view, object, name);
        text.SetLabel(text.Owner().AddBehaviour<Platform::Ui::Label>());
    }
    auto& input = Widget<Ecs::Duderos::InputTextWidget>(view, object, "InputField");
    // The input field shares the widget's object, while its two labels are parts beneath it. Those
    // labels are not listed in Elements, so the panel reaches the text only through "InputField".
    auto& field = input.Owner().AddBehaviour<Platform::Ui::InputField>();
    field.TextComponent(&Part<Platform::Ui::Label>(input.Owner(), "Text"));
    field.Placeholder(&Part<Platform::Ui::Label>(input.Owner(), "Placeholder"));
    input.SetInput(field);
    auto& accept = Widget<Dudero::ButtonWidget>(view, object, "AcceptButton");
    accept.SetButton(accept.Owner().AddBehaviour<Platform::Ui::Button>());
    return view;
}

void RegisterInputFullscreenPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                  Platform::Tasks::MainThreadScheduler& scheduler) {
    // The lambda runs for each object built from the template, long after this call may have
    // returned. It holds tweens and scheduler by reference, so both must outlive the registered
    // template.
    assets.RegisterTemplate(std::string(InputFullscreenPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildInputFullscreenPanelView(object, tweens, scheduler);
    });
}

} // namespace Ui::InputFullscreen
