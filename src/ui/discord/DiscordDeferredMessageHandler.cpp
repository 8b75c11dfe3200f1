/*
 * Decides from two statistics whether a queued invitation opens its window.
 */
#include "ui/discord/DiscordDeferredMessageHandler.h"

#include "services/analytics/statistics/IStatistics.h"

namespace Ecs::DeferredMessage {

void DiscordDeferredMessageHandler::Apply(DeferredMessageEntity&) {
    if (_statistics.GetEntry(TutorialKey).Last < TutorialEnd) return;
    // Totals 0 to 4 pass, which makes five offers; the fifth leaves 5.
    if (_statistics.GetEntry(Key).Total > MaxTotal) return;
    _statistics.IncrementValue(Key, 1.0);
    _opener.OpenWindow<Ui::Discord::DiscordWindow>(Tarvesk::Windows::EOpenWindowType::Default);
}

} // namespace Ecs::DeferredMessage
