#include "progression/quests/deferred/handlers/RateUsDeferredMessageHandler.h"

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "services/analytics/statistics/IStatistics.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <limits>

namespace Ecs::DeferredMessage {

bool RateUsDeferredMessageHandler::Accept(DeferredMessageEntity&) {
    // Saturates, so a prompt refused for ever does not wrap back into a long pause.
    if (_pause > std::numeric_limits<std::int32_t>::min()) --_pause;
    if (_pause >= 0) return false;
    return Duderos::DuderoContextExtensions::IsWindowActive(_dudero, HudName);
}

void RateUsDeferredMessageHandler::Apply(DeferredMessageEntity&) {
    const Zelk::Statistics::StatisticsEntry entry = _statistics.GetEntry(CounterKey);
    // A rating adds 100, which lifts the average above 1 and ends the prompts.
    if (entry.Count > 2) return;
    if (entry.Count > 0 && entry.Average() > 1.0) return;
    _statistics.IncrementValue(CounterKey, 1.0);
    _opener.OpenWindow<Ui::RateUs::RateUsWindow>(Tarvesk::Windows::EOpenWindowType::Default);
}

void RateUsDeferredMessageHandler::Open() { Post(); }

void RateUsDeferredMessageHandler::OnLevelUp(std::int32_t level) {
    if (level == 8 || level == 12) Post();
}

void RateUsDeferredMessageHandler::Post() {
    DeferredMessageEntity* message = nullptr;
    // Refused while a prompt exists; that one waits the fresh pause instead.
    (void)DeferredMessageExtensions::CreateAndEnqueue(_messages, EDeferredMessageType::RateUs, message, true);
    _pause = Pause;
}

} // namespace Ecs::DeferredMessage
