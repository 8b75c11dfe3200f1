/*
 * Holds the daily reward message back until the location's tutorial is complete, then fires the
 * presenter's OnDaily. No window is opened here, and InProgress comes from the window handler
 * base.
 */
#include "progression/quests/deferred/handlers/DailyRewardDeferredMessageHandler.h"

#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ui/hud/daily/DailyRewardPanel.h"

namespace Ecs::DeferredMessage {

DailyRewardPanelDeferredMessageHandler::DailyRewardPanelDeferredMessageHandler(
    const DailyRewardPanelDeferredMessageHandlerNeeds& needs, Tarvesk::Windows::IWindowOpener& windowOpener,
    ::Shared::SharedContextProvider& shared)
    : AWindowDeferredMessageHandler(windowOpener), Keeps(needs), _shared(shared.Context()) {}

// A refusal is not final: the message keeps its place in the list and is asked again on a later
// scan.
bool DailyRewardPanelDeferredMessageHandler::Accept(DeferredMessageEntity&) {
    return Ecs::Shared::SharedContextExtensions::IsCurrentLocationTutorialComplete(_shared);
}

void DailyRewardPanelDeferredMessageHandler::Apply(DeferredMessageEntity&) { _dailyReward.OnDaily.Fire(); }

} // namespace Ecs::DeferredMessage
