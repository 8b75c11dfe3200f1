// The help message window's screen: its panel with the presenter and model, and the system that
// asks for a feature's help as its window opens.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/guidance/help/window/HelpMessagePanel.h"
#include "ui/guidance/help/window/WhenWindowOpenedShowHelpMessagesSystem.h"

namespace Registries {

void RegisterHelpMessageWindow(Composition::Registry& registry) {
    Tarvesk::Windows::AddPanel<Ui::HelpMessage::HelpMessagePanel>(registry, "HelpMessagePanel");
    registry.Add<Ui::HelpMessage::HelpMessagePanelPresenter>("HelpMessagePanelPresenter");
    registry.Add<Ui::HelpMessage::HelpMessagePanelModel>("HelpMessagePanelModel");
    registry.Add<Ui::HelpMessage::WhenWindowOpenedShowHelpMessagesSystem>("WhenWindowOpenedShowHelpMessagesSystem");
}

} // namespace Registries
