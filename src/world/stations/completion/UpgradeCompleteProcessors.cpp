/*
 * Pairs each special station with its reaction: Accept compares the station's id, and
 * OnUpgradeComplete acts without testing it again, so it relies on Accept having said yes. The
 * truck and the boat branch on whether the build panel is active. The chest system stands apart,
 * as it is driven by a change in the shared context and not by an upgrade.
 */
#include "world/stations/completion/UpgradeCompleteProcessors.h"

#include "commands/states/interaction/WaitForUpdateNotifyProcessor.h"
#include "economy/store/PlaceKeys.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Shared/SharedMatcher.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/storekeeper/IStackManipulators.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/raids/data/RaidDatabase.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "world/structures/containers/ContainerBuilders.h"

namespace Stations {

namespace {

using Ecs::Duderos::DuderoContextExtensions;

bool IsStation(const StructureEntity& station, const StationId& id) {
    // hasStation() comes first, since station() reads a component the entity may lack.
    return station.hasStation() && station.station().Id == id;
}

bool IsBuildPanelShowing(DuderoContext& dudero) {
    const DuderoEntity* panel = DuderoContextExtensions::Find(dudero, BuildStationPanelElement);
    // A panel that is not found counts as not showing, the same as an inactive one.
    return panel != nullptr && panel->isActive();
}

} // namespace

bool RaidUpgradeCompleteProcessor::Accept(StructureEntity& station) {
    return IsStation(station, _raids.Config.RaidStation);
}

void RaidUpgradeCompleteProcessor::OnUpgradeComplete(StructureEntity& station) {
    // With no container, or with the None id, there is nowhere to put the fuel and the grant is
    // dropped.
    if (!station.hasContainer() || station.container().Id == ::Zelk::Storekeeper::ContainerId::None()) return;
    // A full tank is granted, not moved: what a full container cannot take is simply not made.
    static_cast<void>(_stacks.Put(station.container().Id, ::Trade::ItemIdKeys::Fuel, _raids.Config.MaxFuel));
}

bool TruckUpgradeCompleteProcessor::Accept(StructureEntity& station) {
    return IsStation(station, ::Trade::StationIdKeys::Truck);
}

void TruckUpgradeCompleteProcessor::OnUpgradeComplete(StructureEntity&) {
    if (IsBuildPanelShowing(_dudero)) _windowOpener.RootWindow();
    _waitForUpdate.Show();
}

bool BoatUpgradeCompleteProcessor::Accept(StructureEntity& station) {
    return IsStation(station, ::Trade::StationIdKeys::Boat);
}

void BoatUpgradeCompleteProcessor::OnUpgradeComplete(StructureEntity& station) {
    // The early return keeps the two outcomes apart: closing the screen leaves the boat's lock as
    // it was.
    if (IsBuildPanelShowing(_dudero)) {
        _windowOpener.RootWindow();
        return;
    }
    station.isLocked(true);
}

bool TurretUpgradeCompleteProcessor::Accept(StructureEntity& station) {
    return IsStation(station, ::Trade::StationIdKeys::Turret);
}

void TurretUpgradeCompleteProcessor::OnUpgradeComplete(StructureEntity&) { _windowOpener.RootWindow(); }

ChestVipUpgradeSystem::ChestVipUpgradeSystem(const ChestVipUpgradeSystemNeeds& needs,
                                             ::Shared::SharedContextProvider& shared)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::ChestVip())), Keeps(needs) {}

// The collected entities are ignored: they merely signal the grant, and the work is done on the
// chests.
void ChestVipUpgradeSystem::React(std::vector<SharedEntity*>&) {
    // Copied: the upgrade changes the chests' components while the index's set is walked.
    std::vector<StructureEntity*> chests;
    for (StructureEntity* chest : GetEntitiesWithStation(_structures, ::Trade::StationIdKeys::Chest))
        chests.push_back(chest);
    for (StructureEntity* chest : chests) {
        // Null covers two cases, a chest with no Container component and one whose container is
        // not found in the storekeeper context; both are skipped so that the other chests still go
        // through.
        StorekeeperEntity* container =
            chest->hasContainer() ? GetEntityWithContainer(_storekeeper, chest->container().Id) : nullptr;
        if (container == nullptr) {
            D::Error("[ChestVipUpgradeSystem]",
                     (chest->hasName() ? chest->name().Value : chest->id().Value.ToString()) +
                         " has no container in the scene; it stays as it is");
            continue;
        }
        _unlockCells.OnUpgrade(*chest, *container);
    }
    // Runs after the whole loop, so a refresh finds the chests already handled; it comes even when
    // no chest was found.
    for (IChestVipUpgradeListeners* listener : _listeners) listener->Refresh();
}

} // namespace Stations
