// The one-time help messages' bindable classes below their screen.

#include "platform/di/catalog/Registration.h"
#include "ui/guidance/help/HelpMessageHelper.h"
#include "ui/guidance/help/HelpMessageWindow.h"
#include "ui/guidance/help/HelpMessagesSettings.h"

namespace Registries {

// Binds the help message helper, its window and the settings by text name; the helper and the
// window go by their bare class names, the settings by the name with its namespaces, joined by
// dots.
void RegisterHelpMessages(Composition::Registry& registry) {
    registry.Add<Ui::HelpMessage::Systems::HelpMessageHelper>("HelpMessageHelper");
    registry.Add<Ui::HelpMessage::HelpMessageWindow>("HelpMessageWindow");
    registry.Add<Ui::HelpMessage::Configs::HelpMessagesSettingsConfig>(
        "Ui.HelpMessage.Configs.HelpMessagesSettingsConfig");
}

} // namespace Registries
