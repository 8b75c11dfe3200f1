/*
 * Two reactive systems pick changed storekeeper entities, one the chests and the other the
 * motorcycles, and redraw the matching panel's cell list through its presenter. Both share Rebuild
 * and do nothing while no presenter is bound.
 */
#include "ui/inventory/window/ContainerCellsRefresh.h"

#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "ui/inventory/window/StationCells.h"

namespace Ui::Organizers {

using Ecs::Storekeeper::EContainerType;

namespace {

// The clear comes before the new list is assigned, so the old widgets are given back before
// subscribers draw again. The list belongs to the calling system and is reused, hence it is
// emptied first.
void Rebuild(IContainerCellsPresenter& presenter, InventoryCellsSettingsBuilder& builder,
             const StorekeeperEntity& container, CellList& cells) {
    presenter.OnClear().Fire();
    cells.clear();
    builder.BuildCellsAndButtonsSettings(container.container().Id, cells);
    presenter.Cells().Value(cells);
}

// An entity can be destroyed or lose its container between being collected and being handled, and
// Rebuild reads the container's id. The pointer itself must not be null.
bool IsLive(const StorekeeperEntity* container) { return container->isEnabled() && container->hasContainer(); }

} // namespace

UpdateChestContainerSystem::UpdateChestContainerSystem(const UpdateChestContainerSystemNeeds& needs,
                                                       StorekeeperContext& storekeeper)
    : AReactiveSystem(storekeeper.CreateCollector(StorekeeperMatcher::Changed())), Keeps(needs) {}

bool UpdateChestContainerSystem::Filter(StorekeeperEntity* entity) {
    return entity->hasContainerType() && entity->containerType().Value == EContainerType::Chest &&
           entity->hasCellSettings();
}

void UpdateChestContainerSystem::React(std::vector<StorekeeperEntity*>& entities) {
    if (_presenters.empty() || entities.empty() || !IsLive(entities.front())) return;
    Rebuild(*_presenters.front(), _builder, *entities.front(), _cells);
}

UpdateMotorcycleUiContainerSystem::UpdateMotorcycleUiContainerSystem(
    const UpdateMotorcycleUiContainerSystemNeeds& needs, StorekeeperContext& storekeeper)
    : AReactiveSystem(storekeeper.CreateCollector(StorekeeperMatcher::Changed())), Keeps(needs) {}

bool UpdateMotorcycleUiContainerSystem::Filter(StorekeeperEntity* entity) {
    return entity->hasContainerType() && entity->containerType().Value == EContainerType::Motorcycle &&
           entity->hasCells() && entity->hasCellSettings();
}

void UpdateMotorcycleUiContainerSystem::React(std::vector<StorekeeperEntity*>& entities) {
    if (_presenters.empty()) return;
    IMotorcycleStationCells& presenter = *_presenters.front();
    for (StorekeeperEntity* container : entities) {
        // Asked again before each container, so the rest are left alone once the panel no longer
        // shows.
        if (!presenter.IsActive()) return;
        if (IsLive(container)) Rebuild(presenter, _builder, *container, _cells);
    }
}

} // namespace Ui::Organizers
