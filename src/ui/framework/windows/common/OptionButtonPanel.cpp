/*
 * Builds the options button's element and ties its click to opening a window by name. The view and
 * its button are checked before anything is subscribed, so a missing one throws and leaves no
 * element behind.
 */
#include "ui/framework/windows/common/OptionButtonPanel.h"

#include "core/ui/UiReactiveExtension.h"
#include "services/logging/D.h"
#include "ui/framework/windows/WindowLookup.h"
#include "ui/framework/windows/common/PanelParts.h"

#include <string>

namespace Ui::Hud {

DuderoEntity* OptionButtonPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // A repeat call stops here, so the click is not subscribed twice.
    if (DuderoEntity* built = UiElement()) return built;
    OptionButtonPanelView& view = Detail::LoadedView<OptionButtonPanelView>(*this);
    Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(
        Detail::Part(view.OptionButton, *this, "OptionButton"),
        [this] {
            // A failed open is only logged; the current window stays.
            if (!Tarvesk::Windows::OpenWindowNamed(_container, _windowOpener, OptionsWindowName,
                                                   Tarvesk::Windows::EOpenWindowType::Default))
                D::Error("[OptionButtonPanel]", "The scene has no window \"" + std::string(OptionsWindowName) + "\"");
        })
        .AddTo(_disposable);
    return CreateOwnElement(context, parent);
}

} // namespace Ui::Hud
