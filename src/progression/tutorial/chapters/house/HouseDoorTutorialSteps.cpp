/*
 * Judges the way into the house by a real-time wait, the state of the storage's table, the
 * player's room and the door's action. The walk asks its own shortcuts first and leaves the rest
 * to its base step. The door step puts a pointer on the primary button for as long as it is
 * entered, so its Enter and Exit must stay paired.
 */
#include "progression/tutorial/chapters/house/HouseDoorTutorialSteps.h"

#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/engine/Time.h"
#include "progression/tutorial/chapters/house/HouseStepQueries.h"
#include "ui/elements/DuderoContextExtensions.h"

namespace Ecs::Tutorial::House::GoToDoorSteps {

void HouseShowNeedGetIntoHouseTutorialStep::Enter() { _enteredAt = _time.RealtimeSinceStartup(); }

// Measured from the latest Enter, so entering again restarts the wait. Entered at 12.0, the step
// is in progress at 12.6 (0.6 < 1.0) and succeeds at 13.0.
EPathProcessResult HouseShowNeedGetIntoHouseTutorialStep::Execute() {
    return _time.RealtimeSinceStartup() - _enteredAt >= Seconds ? EPathProcessResult::Success
                                                                : EPathProcessResult::InProgress;
}

EPathProcessResult HouseGoToFirstHouseTutorialStep::Execute() {
    const StructureEntity* table = GetEntityWithName(_rooms, Table);
    if (IsUsedExactly(table) || IsSignalled(table)) return EPathProcessResult::Success;
    const GameEntity* player = _game.playerEntity();
    // A missing player, coordinate, room or room name is no failure: the check is skipped and the
    // base walk decides.
    if (player != nullptr && player->hasCoordinate()) {
        const StructureEntity* room = GetEntityWithId(_rooms, player->coordinate().Current);
        if (room != nullptr && room->hasName() && room->name().Value == RoomName) return EPathProcessResult::Success;
    }
    return AGotoTutorialStep::Execute();
}

// The UI path and arrow are reset before the button is pointed at, so earlier guidance does not
// compete with it.
void HouseGoToFirstHouseOpenDoorTutorialStep::Enter() {
    Duderos::DuderoContextExtensions::ResetUiPath(_dudero);
    Duderos::DuderoContextExtensions::ResetArrow(_dudero);
    Duderos::DuderoContextExtensions::StartPointAt(_dudero, PrimaryButton);
}

void HouseGoToFirstHouseOpenDoorTutorialStep::Exit() {
    Duderos::DuderoContextExtensions::StopPointAt(_dudero, PrimaryButton);
}

EPathProcessResult HouseGoToFirstHouseOpenDoorTutorialStep::Execute() {
    const ActionsEntity* door = GetEntityWithName(_actions, DoorAction);
    // An absent door action counts as done, just like one whose signal is active. This must come
    // before the highlight check, which reads the door and would fail a step already completed.
    if (door == nullptr || (door->hasSignal() && door->signal().IsActive())) return EPathProcessResult::Success;
    return door->isHighlighted() ? EPathProcessResult::InProgress : EPathProcessResult::Failed;
}

} // namespace Ecs::Tutorial::House::GoToDoorSteps
