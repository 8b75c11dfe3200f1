/*
 * Takes the player out of the current location, over the exit or the map, and on to the house. The
 * steps share one switch, the count of dog healings in the statistics: once it is above zero, the
 * trip is no longer forced and they pass or skip their work. Map entities are found by name and
 * the exit by id at the time of use, and travel is started by a signal or an exit strategy.
 */
#include "progression/tutorial/chapters/base/BaseHouseTripTutorialSteps.h"

#include "ecs/Command/CommandContext.h"
#include "ecs/ContextProviders.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Tutorial/TutorialContext.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/di/SignalBus.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/tutorial/DuderoUiElements.h"
#include "progression/tutorial/families/GoingGuidance.h"
#include "progression/tutorial/families/LocationFade.h"
#include "services/analytics/statistics/IStatistics.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "world/structures/keys/EStructureType.h"
#include "world/structures/plan/LocationNavigator.h"
#include "world/structures/signals/Exits.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <array>

namespace Ecs::Tutorial::Base {

namespace {

using Extensions = Duderos::DuderoContextExtensions;

} // namespace

bool HouseTrip::IsDogHealed(const Zelk::Statistics::IStatistics& statistics) {
    return statistics.GetEntry(DogHealing).Count != 0;
}

// The pause of the base class starts in either case; the preset, the save and the travel are for a
// dog not yet healed.
void BaseGoToHouseTutorialStep::Enter() {
    APauseTutorialStep::Enter();
    if (HouseTrip::IsDogHealed(_statistics)) return;
    // Both the current and the next preset are set, and before the save, so that the save is made
    // with them in place. If the map has no house entity, the save and the fade still follow.
    if (MapEntity* house = GetEntityWithName(_map.Context(), HouseTrip::House)) {
        house->ReplaceNextPreset(_presetName);
        house->ReplacePreset(_presetName);
    }
    _saves.Save(false);
    // The callback holds a bare this, which does not keep the step alive; the token of _alive is
    // handed over with it.
    Duderos::Tutorial::QueueLocationFade(_deferred, _alive.Token(), [this] { OnLoadLocation(); });
}

void BaseGoToHouseTutorialStep::OnLoadLocation() {
    _signals.Fire(::Ui::Hud::OnGotoLocation{Plan::LocationId(HouseTrip::House)});
}

BasePressAutoGotoMapTutorialStep::BasePressAutoGotoMapTutorialStep(const BasePressAutoGotoMapTutorialStepNeeds& needs)
    : Keeps(needs), _goingToExit(needs._commands) {}

void BasePressAutoGotoMapTutorialStep::Enter() {
    static const std::array<std::string, 2> path{GoToExitButton, Duderos::Tutorial::DuderoUiElements::Hud};
    Extensions::ReplaceUiPath(_dudero, path);
    Extensions::StartPointAt(_dudero, GoToExitButton);
    // Execute reads a selected map button as a press, so a selection left from before would pass
    // the step at once.
    if (DuderoEntity* mapButton = Extensions::Find(_dudero, GoToMapButton)) mapButton->isSelected(false);
    // Cleared on each entry, so that an exit from an earlier visit is not measured against when
    // none is found now.
    _exit = InstanceId::None();
    // Only the first exit counts. Id and name are tested apart: without an id there is no distance
    // check, without a name no arrow.
    for (StructureEntity* exit : GetEntitiesWithStructure(_structures, Structures::EStructureType::Exit)) {
        if (exit->hasId()) _exit = exit->id().Value;
        if (exit->hasName()) Duderos::Tutorial::Going::AimAt(_dudero, exit);
        break;
    }
}

void BasePressAutoGotoMapTutorialStep::Exit() {
    Duderos::Tutorial::Going::ClearGuidance(_dudero);
    Extensions::StopPointAt(_dudero, GoToExitButton);
}

// Looks the exit up by id on each call instead of keeping a pointer to an entity that may go. A
// missing exit, player or position counts as not there.
bool BasePressAutoGotoMapTutorialStep::IsPlayerAtExit() {
    if (_exit == InstanceId::None()) return false;
    const StructureEntity* exit = GetEntityWithId(_structures, _exit);
    const GameEntity* player = _game.playerEntity();
    if (exit == nullptr || player == nullptr || !exit->hasPosition() || !player->hasPosition()) return false;
    return Structures::LocationNavigator::AreInRadius(exit->position().Vector, player->position().Vector, ExitRadius);
}

// Passes on whichever comes first: the dog healed, the player within ExitRadius of the exit, the
// map button selected, or a command seen by _goingToExit.
EPathProcessResult BasePressAutoGotoMapTutorialStep::Execute() {
    if (HouseTrip::IsDogHealed(_statistics) || IsPlayerAtExit()) return EPathProcessResult::Success;
    const DuderoEntity* mapButton = Extensions::Find(_dudero, GoToMapButton);
    if (mapButton != nullptr && mapButton->isSelected()) return EPathProcessResult::Success;
    return _goingToExit.Any() ? EPathProcessResult::Success : EPathProcessResult::InProgress;
}

void BaseGotoExitToMapPressButtonTutorialStep::Exit() {
    // Comes before the healing test, so that leaving is allowed even when the step does not start
    // the exit itself.
    _tutorial.Context().isCanExit(true);
    if (HouseTrip::IsDogHealed(_statistics)) return;
    const Plan::LocationId location = Shared::SharedContextExtensions::GetPlayerLocation(_shared.Context());
    // The map entity is found by the player's present location; if there is none, the exit
    // strategy is not run.
    if (MapEntity* here = GetEntityWithName(_map.Context(), location.Value())) _exitStrategy.Execute(*here);
}

} // namespace Ecs::Tutorial::Base
