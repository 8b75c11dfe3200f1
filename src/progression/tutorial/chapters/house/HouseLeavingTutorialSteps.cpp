#include "progression/tutorial/chapters/house/HouseLeavingTutorialSteps.h"

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/di/SignalBus.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "progression/tutorial/chapters/house/HouseStepQueries.h"
#include "services/analytics/statistics/IStatistics.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/keys/WindowTypeKey.h"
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
    if (!IsDogHealed(_statistics)) return EPathProcessResult::Failed;
    if (IsReached(_statistics, BaseAfterHealDogComplete)) return EPathProcessResult::Success;
    return AGotoMapTutorialStep::Execute();
}

EPathProcessResult HouseGotoMapPressTutorialStep::Execute() {
    if (!IsDogHealed(_statistics)) return EPathProcessResult::Failed;
    if (IsReached(_statistics, BaseAfterHealDogComplete)) return EPathProcessResult::Success;
    if (AGotoMapPressTutorialStep::Execute() == EPathProcessResult::Failed) return EPathProcessResult::Failed;
    const DuderoEntity* panel = Duderos::DuderoContextExtensions::Find(_elements, ResultPanel);
    return panel != nullptr && panel->isActive() ? EPathProcessResult::Success : EPathProcessResult::InProgress;
}

EPathProcessResult HouseGoHomePressTutorialStep::Execute() {
    if (IsReached(_statistics, BaseAfterHealDogComplete)) return EPathProcessResult::Success;
    return ASelectUiElementTutorialStep::Execute();
}

void HouseGoToBaseTutorialStep::Enter() {
    APauseTutorialStep::Enter();
    if (_statistics.GetEntry(Quest4Complete).Count != 0) return;
    DeferredMessageEntity* message = nullptr;
    if (!DeferredMessage::DeferredMessageExtensions::CreateAndEnqueue(
            _deferred, DeferredMessage::EDeferredMessageType::CoverUpData, message, false)) {
        return;
    }
    message->AddCoverUpActionData(
        [this, alive = _alive.Token()] {
            if (!alive.IsCancelled()) OnLoadLocation();
        },
        std::string(), false, false);
    message->AddWindowType(::Ui::WindowTypeKey::Of<::Ui::BlackFadeWindow>());
    message->isSelfSufficient(true);
}

void HouseGoToBaseTutorialStep::OnLoadLocation() { _signals.Fire(::Ui::Hud::OnGotoLocation{Plan::LocationId(Base)}); }

} // namespace Ecs::Tutorial::House
