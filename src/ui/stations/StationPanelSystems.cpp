/*
 * Reacts to two changes: a panel element receiving a station id, and a structure flagged for
 * refresh. For a panel, one system flags the listed buttons as destroyed and empties the list, and
 * another fills it with the buttons of the new station. Both work on that list and the destroyed
 * flag, so the clearing has to run first; in reverse order the freshly attached buttons would be
 * destroyed. For a refreshed station, the active state passes from its holder to it and on to its
 * actions.
 */
#include "ui/stations/StationPanelSystems.h"

#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Dudero/DuderoMatcher.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "services/logging/D.h"
#include "world/stations/databases/StationsDatabase.h"

namespace Ecs::Duderos {

namespace {

// Both panel systems collect any element whose StationId changes, and UpdateStationPanelSystem
// itself replaces that id on buttons. The type test keeps elements that are not panels out.
bool IsPanel(const DuderoEntity& entity) {
    return entity.hasStationId() && entity.hasUiType() && entity.uiType().Value == EUiType::Panel;
}

} // namespace

ClearStationPanelSystem::ClearStationPanelSystem(const ClearStationPanelSystemNeeds& needs)
    : AReactiveSystem(needs._context.CreateCollector(DuderoMatcher::StationId())), Keeps(needs) {}

bool ClearStationPanelSystem::Filter(DuderoEntity* entity) { return IsPanel(*entity) && entity->hasBlueprintButtons(); }

void ClearStationPanelSystem::React(std::vector<DuderoEntity*>& entities) {
    for (DuderoEntity* panel : entities) {
        // Held by reference, so the clear below empties the component's own list. An id whose
        // element no longer exists is passed over.
        auto& buttons = panel->blueprintButtons().List;
        for (const InstanceId& id : buttons)
            if (DuderoEntity* button = GetEntityWithId(_context, id)) button->isDestroyed(true);
        buttons.clear();
    }
}

UpdateStationPanelSystem::UpdateStationPanelSystem(const UpdateStationPanelSystemNeeds& needs)
    : AReactiveSystem(needs._context.CreateCollector(DuderoMatcher::StationId())), Keeps(needs) {}

bool UpdateStationPanelSystem::Filter(DuderoEntity* entity) { return IsPanel(*entity); }

void UpdateStationPanelSystem::React(std::vector<DuderoEntity*>& entities) {
    for (DuderoEntity* panel : entities) {
        const ::Stations::StationId stationId = panel->stationId().Value;
        const ::Stations::StationRef station = _stations.Get(stationId);
        if (!station) continue;
        // Starts from the ids the panel still holds, which are none if the clearing pass came
        // first. A panel without the component receives one at the end, even when no button
        // matched.
        std::vector<InstanceId> attached =
            panel->hasBlueprintButtons() ? panel->blueprintButtons().List : std::vector<InstanceId>();
        const InstanceId panelId = panel->id().Value;
        const bool active = panel->isActive();
        for (const ::Blueprints::BlueprintRef& blueprint : station->Blueprints) {
            if (!blueprint) continue;
            // The set changes as elements are replaced: walk a copy.
            std::vector<DuderoEntity*> buttons;
            for (DuderoEntity* button : GetEntitiesWithBlueprintId(_context, blueprint->Id)) buttons.push_back(button);
            for (DuderoEntity* button : buttons) {
                if (!button->isBlueprintButton() || button->isDestroyed()) continue;
                attached.push_back(button->id().Value);
                button->ReplaceParent(panelId);
                button->ReplaceStationId(stationId);
                button->isActive(active);
            }
        }
        panel->ReplaceBlueprintButtons(attached);
    }
}

} // namespace Ecs::Duderos

namespace Ecs::Duderos::Npc {

StationForceUpdateSystem::StationForceUpdateSystem(const StationForceUpdateSystemNeeds& needs)
    : AReactiveSystem(needs._structures.CreateCollector(StructureMatcher::NeedRefresh())), Keeps(needs) {}

// Requiring a parent makes the parent() read in React valid. The flag is tested again because it
// may have been taken off since the entity was collected.
bool StationForceUpdateSystem::Filter(StructureEntity* entity) {
    return entity->isNeedRefresh() && entity->hasStructure() && entity->hasParent();
}

void StationForceUpdateSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* station : entities) {
        StructureEntity* holder = GetEntityWithId(_structures, station->parent().Id);
        if (holder == nullptr) {
            D::Error("[StationForceUpdateSystem]",
                     station->hasName() ? station->name().Value : std::string("<unnamed>"),
                     "the structure that holds the station does not exist; its state is kept");
            continue;
        }
        station->isActive(holder->isActive());
        // Actions are found by the station's id, so a station without one still takes its holder's
        // state, but no action is touched.
        if (!station->hasId()) continue;
        for (ActionsEntity* action : GetEntitiesWithActionTarget(_actions, station->id().Value))
            action->isActive(station->isActive());
    }
}

} // namespace Ecs::Duderos::Npc
