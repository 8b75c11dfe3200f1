#pragma once

// The full styled button as the view templates built in code make it: the engine button, the
// background, border, icon, count and label, the layout group and, for the localized button, the
// localization component on its label.

#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/TemplateParts.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/framework/styles/UiButtonBehaviour.h"

#include <string_view>
#include <type_traits>

namespace Ui::Styles {

// The button with all its parts on the object itself, as a button template's root carries it; a
// button made without a style cannot be restyled.
template <typename TButton = UiButtonBehaviour>
TButton& BuildStyledButton(Platform::Engine::SceneObject& object, const StyleConfig* style = nullptr) {
    static_assert(std::is_base_of_v<UiButtonBehaviour, TButton>);
    using Platform::Ui::TemplateParts::Part;
    using Platform::Ui::TemplateParts::RefTo;
    auto& button = object.AddBehaviour<TButton>();
    button.Button = RefTo(object.AddBehaviour<Platform::Ui::Button>());
    button._background = RefTo(Part<Platform::Ui::Image>(object, "Background"));
    button._border = RefTo(Part<Platform::Ui::Image>(object, "Border"));
    button._image = RefTo(Part<Platform::Ui::Image>(object, "Icon"));
    button._countText = RefTo(Part<Platform::Ui::Label>(object, "Count"));
    Platform::Ui::Label& label = Part<Platform::Ui::Label>(object, "Label");
    button._buttonText = RefTo(label);
    button._group = RefTo(object.AddBehaviour<Platform::Ui::HorizontalLayoutGroup>());
    button._style = style;
    if constexpr (std::is_same_v<TButton, UiButtonLocalizedBehaviour>)
        button._localization = RefTo(label.Owner().AddBehaviour<Zelk::Localization::LocalizationBehaviour>());
    return button;
}

// The same on a new child of the parent named `name`.
template <typename TButton = UiButtonBehaviour>
TButton& MakeStyledButton(Platform::Engine::SceneObject& parent, std::string_view name,
                          const StyleConfig* style = nullptr) {
    return BuildStyledButton<TButton>(Platform::Ui::TemplateParts::Child(parent, name), style);
}

} // namespace Ui::Styles
