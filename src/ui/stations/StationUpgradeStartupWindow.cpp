/*
 * Finds stations whose queued upgrade order is complete and flags them UpgradeComplete.
 * IsAvailable answers whether there is such a station while the player is at the base location,
 * and Show flags every match. Both walk the same group through the shared _buffer and apply the
 * same test, HasFinishedUpgrade.
 */
#include "ui/stations/StationUpgradeStartupWindow.h"

#include "ecs/Shared/SharedContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "world/stations/model/Blueprint.h"

namespace Ui::StationUpgrade {

// Only entities carrying all three components enter the group, so a station without UpgradeCraft
// is never looked at.
StationUpgradeStartupWindow::StationUpgradeStartupWindow(const StationUpgradeStartupWindowNeeds& needs,
                                                         StructureContext& structures)
    : Keeps(needs), _group(structures.GetGroup(Platform::Ecs::Matcher().AllOf(
                        {StructureComponentsLookup::PushNotification, StructureComponentsLookup::Station,
                         StructureComponentsLookup::UpgradeCraft}))) {}

bool StationUpgradeStartupWindow::HasFinishedUpgrade(const StructureEntity& station) {
    // A missing component or a null queue means no finished upgrade; the has-checks must come
    // before the reads.
    if (!station.hasBlueprintQueue() || !station.hasBlueprints() || !station.blueprintQueue().Queue) return false;
    for (const ::Stations::BlueprintQueueElement& element : *station.blueprintQueue().Queue) {
        // An order whose blueprint the station no longer lists is no upgrade of it.
        const auto blueprint = station.blueprints().FindById(element.Blueprint);
        if (blueprint && blueprint->BlueprintType == ::Blueprints::EBlueprintType::Upgrade && element.IsComplete)
            return true;
    }
    return false;
}

bool StationUpgradeStartupWindow::IsAvailable() {
    SharedContext& shared = _shared.Context();
    // Without a location scene nothing is offered.
    if (!shared.hasLocationScene() || shared.locationScene().Current.Value() != BaseLocation) return false;
    bool found = false;
    for (StructureEntity* station : _group.GetEntities(_buffer)) {
        if (HasFinishedUpgrade(*station)) {
            found = true;
            break;
        }
    }
    // Drops the entity pointers so none outlives this call.
    _buffer.clear();
    return found;
}

void StationUpgradeStartupWindow::Show() {
    for (StructureEntity* station : _group.GetEntities(_buffer)) {
        if (HasFinishedUpgrade(*station)) station->isUpgradeComplete(true);
    }
    _buffer.clear();
}

} // namespace Ui::StationUpgrade
