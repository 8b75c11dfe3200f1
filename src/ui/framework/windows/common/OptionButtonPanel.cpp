#include "ui/framework/windows/common/OptionButtonPanel.h"

#include "core/ui/UiReactiveExtension.h"
#include "ui/framework/windows/common/PanelParts.h"

namespace Ui::Hud {

DuderoEntity* OptionButtonPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (DuderoEntity* built = UiElement()) return built;
    OptionButtonPanelView& view = Detail::LoadedView<OptionButtonPanelView>(*this);
    Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(
        Detail::Part(view.OptionButton, *this, "OptionButton"),
        [this] { _windowOpener.OpenWindow<Ui::Windows::OptionsWindow>(Tarvesk::Windows::EOpenWindowType::Default); })
        .AddTo(_disposable);
    return CreateOwnElement(context, parent);
}

} // namespace Ui::Hud
