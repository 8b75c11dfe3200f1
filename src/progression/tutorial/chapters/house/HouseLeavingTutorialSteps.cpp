/*
 * Adds the House's own conditions to the generic map, button and pause steps, then sends the
 * player to the base. Each Execute settles its statistics checks before calling its base step, so
 * the base is not asked once the answer is known. The last step works through a queued fade: Enter
 * hands over a callback, and the callback fires the signal that asks for the new location.
 */
#include "progression/tutorial/chapters/house/HouseLeavingTutorialSteps.h"

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/di/SignalBus.h"
#include "progression/tutorial/chapters/house/HouseStepQueries.h"
#include "progression/tutorial/families/LocationFade.h"
#include "services/analytics/statistics/IStatistics.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/hud/screens/ScreenWindows.h"
#include "world/structures/signals/location/ExitCommands.h"

namespace Ecs::Tutorial::House {

namespace {

bool IsDogHealed(const Zelk::Statistics::IStatistics& statistics) { return IsReached(statistics, DogHealing); }

} // namespace

EPathProcessResult HousePressAutoGotoMapTutorialStep::Execute() {
    if (!IsDogHealed(_statistics)) return EPathProcessResult::Failed;
    return APressAutoGotoMapTutorialStep::Execute();
}

EPathProcessResult HouseGotoMapTutorialStep::Execute() {
    // The healed check outranks the completed base step: without the heal this fails even if that
    // step was counted.
    if (!IsDogHealed(_statistics)) return EPathProcessResult::Failed;
    if (IsReached(_statistics, BaseAfterHealDogComplete)) return EPathProcessResult::Success;
    return AGotoMapTutorialStep::Execute();
}

EPathProcessResult HouseGotoMapPressTutorialStep::Execute() {
    if (!IsDogHealed(_statistics)) return EPathProcessResult::Failed;
    if (IsReached(_statistics, BaseAfterHealDogComplete)) return EPathProcessResult::Success;
    // Only the base's failure is passed on. Its success is not enough, because the step ends when
    // the result panel is active; until then it stays in progress.
    if (AGotoMapPressTutorialStep::Execute() == EPathProcessResult::Failed) return EPathProcessResult::Failed;
    const DuderoEntity* panel = Duderos::DuderoContextExtensions::Find(_elements, ResultPanel);
    return panel != nullptr && panel->isActive() ? EPathProcessResult::Success : EPathProcessResult::InProgress;
}

EPathProcessResult HouseGoHomePressTutorialStep::Execute() {
    if (IsReached(_statistics, BaseAfterHealDogComplete)) return EPathProcessResult::Success;
    return ASelectUiElementTutorialStep::Execute();
}

void HouseGoToBaseTutorialStep::Enter() {
    // The pause starts before the quest is checked, so it runs with or without the fade. Execute
    // is left to the pause, which means the step's result does not wait for the fade's callback.
    APauseTutorialStep::Enter();
    if (_statistics.GetEntry(Quest4Complete).Count != 0) return;
    Duderos::Tutorial::QueueLocationFade(_deferred, _alive.Token(), [this] { OnLoadLocation(); });
}

void HouseGoToBaseTutorialStep::OnLoadLocation() { _signals.Fire(::Ui::Hud::OnGotoLocation{Plan::LocationId(Base)}); }

} // namespace Ecs::Tutorial::House
