// The community invitation's bindable classes.

#include "platform/di/catalog/Registration.h"
#include "ui/discord/Discord.h"
#include "ui/discord/DiscordDeferredMessageHandler.h"
#include "ui/framework/windows/panels/PanelRegistration.h"

namespace Registries {

// DiscordWindowPanel goes through AddPanel, the other four classes through the plain Add. The
// handler belongs in this group because its Apply opens DiscordWindow, and the panel keeps a
// reference to the DiscordPanelPresenter registered beside it.
void RegisterDiscord(Composition::Registry& registry) {
    registry.Add<Ui::Discord::DiscordOpener>("DiscordOpener");
    registry.Add<Ui::Discord::DiscordPanelPresenter>("DiscordPanelPresenter");
    registry.Add<Ui::Discord::DiscordWindow>("DiscordWindow");
    Tarvesk::Windows::AddPanel<Ui::Discord::DiscordWindowPanel>(registry, "DiscordWindowPanel");
    registry.Add<Ecs::DeferredMessage::DiscordDeferredMessageHandler>("DiscordDeferredMessageHandler");
}

} // namespace Registries
