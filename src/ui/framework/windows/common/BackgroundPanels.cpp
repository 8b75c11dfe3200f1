#include "ui/framework/windows/common/BackgroundPanels.h"

#include "core/ui/UiReactiveExtension.h"
#include "ui/framework/windows/common/PanelParts.h"

namespace Ui::Hud {

DuderoEntity* BackgroundBackPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (DuderoEntity* built = UiElement()) return built;
    Platform::Ui::Button& button =
        Detail::Part(Detail::LoadedView<BackgroundBackPanelView>(*this).Button, *this, "Button");
    Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(button, [this] {
        _windowOpener.BackWindow();
    }).AddTo(_disposable);
    return CreateOwnElement(context, parent);
}

DuderoEntity* BackgroundRootPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (DuderoEntity* built = UiElement()) return built;
    Platform::Ui::Button& button =
        Detail::Part(Detail::LoadedView<BackgroundRootPanelView>(*this).Button, *this, "Button");
    Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(button, [this] {
        _windowOpener.RootWindow();
    }).AddTo(_disposable);
    return CreateOwnElement(context, parent);
}

} // namespace Ui::Hud
