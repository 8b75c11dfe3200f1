/*
 * Advances the dog house chapter by polling: each Execute looks the house up anew through the
 * navigator, keeps no pointer to it and tests for null before use. The steps meet only in the
 * world's state: the unlock step writes the built flag and the station level, the walk depends on
 * the flag, and the accept step raises the level on its way out. Overrides of a family's Enter,
 * Execute or Exit still call the family's own version.
 */
#include "progression/tutorial/chapters/base/BaseScoutTutorialSteps.h"

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/logging/D.h"
#include "world/structures/plan/LocationNavigator.h"

namespace Ecs::Duderos::Tutorial::DogTutorial {

namespace BaseScoutTutorialSteps {

const Building::BuildingId& DogHouse() { return Structures::LocationNavigator::BuildingDogHouse; }

} // namespace BaseScoutTutorialSteps

// --- 20010 ---

BaseUnlockDogTutorialStep::BaseUnlockDogTutorialStep(const BaseUnlockDogTutorialStepNeeds& own,
                                                     ::Shared::SharedContextProvider& shared)
    : Platform::Di::Keeps<BaseUnlockDogTutorialStepNeeds>(own), _shared(shared.Context()) {}

EPathProcessResult BaseUnlockDogTutorialStep::Execute() {
    // Ahead of the early returns, so the arrow is freed even while the healing is still awaited.
    if (_shared.isDisableArrowDestinationAddress()) _shared.isDisableArrowDestinationAddress(false);
    // The total is read, not a change since entry, so a healing recorded before this step passes
    // at once.
    if (_statistics.GetEntry("DogHealing").Count == 0) return EPathProcessResult::InProgress;
    StructureEntity* house = _navigator.GetFirstBuildingStructure(BaseScoutTutorialSteps::DogHouse());
    if (house == nullptr) return EPathProcessResult::InProgress;
    house->isBuilt(true);
    house->ReplaceStationLevel(Level);
    return EPathProcessResult::Success;
}

// --- 20020 ---

const Building::BuildingId& BaseGoToDogTutorialStep::Station() const { return BaseScoutTutorialSteps::DogHouse(); }

EPathProcessResult BaseGoToDogTutorialStep::Execute() {
    const StructureEntity* house = _navigator.GetFirstBuildingStructure(Station());
    if (house == nullptr || !house->isBuilt()) return EPathProcessResult::Failed;
    return AGotoBuildingTutorialStep::Execute();
}

// --- 20030 ---

const Building::BuildingId& BaseOpenDogTutorialStep::Target() const { return BaseScoutTutorialSteps::DogHouse(); }

// --- 20060 ---

const Building::BuildingId& BaseScoutAcceptBranchAndRopeTutorialStep::StationScout() const {
    return BaseScoutTutorialSteps::DogHouse();
}

void BaseScoutAcceptBranchAndRopeTutorialStep::Enter() {
    ABaseScoutAcceptTutorialStep::Enter();
    _succeeded = false;
}

EPathProcessResult BaseScoutAcceptBranchAndRopeTutorialStep::Execute() {
    const EPathProcessResult result = ABaseScoutAcceptTutorialStep::Execute();
    // Only ever raised here, so a later result other than Success does not lose the pass before
    // Exit reads it.
    if (result == EPathProcessResult::Success) _succeeded = true;
    return result;
}

void BaseScoutAcceptBranchAndRopeTutorialStep::Exit() {
    ABaseScoutAcceptTutorialStep::Exit();
    if (!_succeeded) return;
    // Lowered before the lookup, so a second Exit without a new success cannot raise the level
    // again.
    _succeeded = false;
    StructureEntity* house = _navigator.GetFirstBuildingStructure(StationScout());
    if (house == nullptr) return;
    // A house without a level counts as 0 and leaves with 1; the level 1 set at unlocking becomes
    // 2.
    const std::int32_t level = house->hasStationLevel() ? house->stationLevel().Value : 0;
    house->ReplaceStationLevel(level + 1);
}

} // namespace Ecs::Duderos::Tutorial::DogTutorial

namespace Ecs::Duderos::Tutorial::Quest5 {

// --- 20040 ---

void ScoutSelectFirstItemTutorialStep::Enter() {
    if (_inventory.Count(DogTutorial::DuctTape) == 0) {
        // No room: the family steps back for want of the tape.
        const Storekeeper::AddResult added = _inventory.Add(DogTutorial::DuctTape, 1);
        if (!added.Fits()) D::Warning("[ScoutSelectFirstItem]", "no room for", DogTutorial::DuctTape.Value());
    }
    // Runs after the gift, so the family's entry already finds the tape in the inventory.
    ASelectInventoryItemTutorialStep::Enter();
}

// --- 20050 ---

const Building::BuildingId& AddFirstItemTutorialStep::Scout() const {
    return Structures::LocationNavigator::BuildingDogHouse;
}

} // namespace Ecs::Duderos::Tutorial::Quest5
