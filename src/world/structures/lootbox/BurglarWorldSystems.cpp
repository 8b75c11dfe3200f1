/*
 * Redraws the burglar station's crate spots when a slot's state, the station itself or its grade
 * is added. The first two cases go through BurglarPositionsRefresh, which finds the station and
 * picks the spot by the slot's index; the third sets the first spot's model directly. A slot whose
 * state arrives before the station exists is passed over, and the pass that follows the station's
 * arrival draws it.
 */
#include "world/structures/lootbox/BurglarWorldSystems.h"

#include "ecs/Lootbox/LootboxContext.h"
#include "ecs/Lootbox/LootboxEntity.h"
#include "ecs/Lootbox/LootboxMatcher.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "services/logging/D.h"
#include "world/stations/keys/EStationType.h"
#include "world/structures/lootbox/BurglarPositions.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <exception>

namespace Ecs::Lootbox {

using ::Ecs::Structures::StructureContextExtension;

void BurglarPositionsRefresh::Refresh(StructureContext& structures, const LootboxEntity& slot) {
    StructureEntity* station =
        StructureContextExtension::FindStationFirst(structures, ::Stations::EStationType::Lootbox);
    if (station == nullptr || !station->hasBurglarPositions() || !slot.hasIndex()) return;
    const auto& positions = station->burglarPositions().Array;
    const std::int32_t index = slot.index().Value;
    // An index without a spot is ignored: with five spots, 0 to 4 are drawn and 5 is not. The sign
    // is tested before the cast, which would turn -1 into a huge number.
    if (positions == nullptr || index < 0 || static_cast<std::size_t>(index) >= positions->size()) return;
    if (BurglarPositionBehaviour* position = (*positions)[static_cast<std::size_t>(index)].Get())
        position->Refresh(slot);
}

BurglarChestVisibilitySystem::BurglarChestVisibilitySystem(const BurglarChestVisibilitySystemNeeds& needs,
                                                           ::Shared::LootboxContextProvider& lootbox)
    : AReactiveSystem(
          lootbox.Context().CreateCollector(LootboxMatcher::LootCrateState(), Platform::Ecs::GroupEvent::Added)),
      Keeps(needs) {}

bool BurglarChestVisibilitySystem::Filter(LootboxEntity* entity) { return entity->hasLootCrateState(); }

void BurglarChestVisibilitySystem::React(std::vector<LootboxEntity*>& entities) {
    for (LootboxEntity* slot : entities) BurglarPositionsRefresh::Refresh(_structures, *slot);
}

BurglarStationLoadVisibilitySystem::BurglarStationLoadVisibilitySystem(
    const BurglarStationLoadVisibilitySystemNeeds& needs, ::Shared::LootboxContextProvider& lootbox)
    : AReactiveSystem(needs._structures.CreateCollector(StructureMatcher::Station(), Platform::Ecs::GroupEvent::Added)),
      Keeps(needs), _lootbox(lootbox.Context()) {}

// A RefreshLater still waiting uses this object's members, so its wait is cancelled before they
// go.
BurglarStationLoadVisibilitySystem::~BurglarStationLoadVisibilitySystem() { _lifetime.Cancel(); }

bool BurglarStationLoadVisibilitySystem::Filter(StructureEntity* entity) {
    return entity->hasStation() && entity->station().Id.Value() == BurglarStationId;
}

void BurglarStationLoadVisibilitySystem::React(std::vector<StructureEntity*>& entities) {
    // One delayed pass goes over all the slots, so the batch itself is not walked.
    if (entities.empty()) return;
    // React does not wait for the task, so a failure after the wait cannot reach its caller and is
    // logged here.
    RefreshLater().OnFailed([](std::exception_ptr failure) {
        D::Error("[BurglarStationLoadVisibilitySystem]",
                 "The crate spots were not drawn:", Platform::Tasks::DescribeException(failure));
    });
}

Platform::Tasks::Task<> BurglarStationLoadVisibilitySystem::RefreshLater() {
    co_await _scheduler.WaitForFrames(WaitFrames, _lifetime.Token());
    // The slots are taken from the group after the wait, so ones added meanwhile are drawn too.
    for (LootboxEntity* slot : _lootbox.GetEntities(_slots)) BurglarPositionsRefresh::Refresh(_structures, *slot);
}

LootboxChestGradeChangedSystem::LootboxChestGradeChangedSystem(const LootboxChestGradeChangedSystemNeeds& needs)
    : AReactiveSystem(needs._structures.CreateCollector(StructureMatcher::Grade(), Platform::Ecs::GroupEvent::Added)),
      Keeps(needs) {}

// A structure with a grade but no crate spots is dropped here; React reads both components without
// asking again.
bool LootboxChestGradeChangedSystem::Filter(StructureEntity* entity) {
    return entity->hasGrade() && entity->hasBurglarPositions();
}

void LootboxChestGradeChangedSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* structure : entities) {
        const auto& positions = structure->burglarPositions().Array;
        if (positions == nullptr || positions->empty()) continue;
        // The structure's grade goes to the first spot alone, and through SetVisual, so the
        // animator's state stays as it was.
        if (BurglarPositionBehaviour* first = positions->front().Get()) first->SetVisual(structure->grade().Value);
    }
}

} // namespace Ecs::Lootbox
