/*
 * Connects a background panel's button to a click handler and keeps the subscription in
 * _disposable, so Dispose ends it.
 */
#include "ui/framework/windows/common/BackgroundPanels.h"

#include "core/ui/UiReactiveExtension.h"

#include <utility>

namespace Ui::Hud {

template <typename TView, void (Tarvesk::Windows::IWindowOpener::*Go)()>
void ABackgroundButtonPanel<TView, Go>::SubscribeButton(const Platform::Engine::Ref<Platform::Ui::Button>& button,
                                                        std::function<void()> click) {
    Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(Detail::Part(button, *this, "Button"),
                                                                      std::move(click))
        .AddTo(_disposable);
}

// SubscribeButton's body is visible only here, so a new pairing of view and window call needs its
// own instantiation line to link.
template class ABackgroundButtonPanel<BackgroundBackPanelView, &Tarvesk::Windows::IWindowOpener::BackWindow>;
template class ABackgroundButtonPanel<BackgroundRootPanelView, &Tarvesk::Windows::IWindowOpener::RootWindow>;

} // namespace Ui::Hud
