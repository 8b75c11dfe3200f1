#pragma once

// The station panels that list one container's cells rebuild that list when the container changes:
// the chest of the home base, and the motorcycle while its panel shows.

#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/inventory/window/InventoryPanel.h"

#include <vector>

namespace Ui::Organizers {

class InventoryCellsSettingsBuilder;

// A panel presenter's list of one container's cells, as the refresh systems see it: OnClear gives
// the shown widgets back, Cells is the list drawn anew.
class IContainerCellsPresenter {
public:
    virtual ~IContainerCellsPresenter() = default;
    virtual Dudero::EventProperty<>& OnClear() = 0;
    virtual Dudero::MutableProperty<CellList>& Cells() = 0;
    // Whether the panel shows now.
    virtual bool IsActive() const = 0;
};

// The home base chest's items presenter.
class IChestItemsCells : public IContainerCellsPresenter {};
// The motorcycle station's presenter.
class IMotorcycleStationCells : public IContainerCellsPresenter {};

// What UpdateChestContainerSystem keeps.
struct UpdateChestContainerSystemNeeds {
    // None until the chest's panel is bound in the scene: then the system does nothing.
    std::vector<IChestItemsCells*> _presenters;
    InventoryCellsSettingsBuilder& _builder;
};

// A changed chest with cell settings rebuilds the chest panel's list; of several in one frame only
// the first collected one, since the panel shows one chest.
class UpdateChestContainerSystem final : public ::Ecs::AReactiveSystem<StorekeeperEntity>,
                                         private Platform::Di::Keeps<UpdateChestContainerSystemNeeds> {
public:
    UpdateChestContainerSystem(const UpdateChestContainerSystemNeeds& needs, StorekeeperContext& storekeeper);

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;

private:
    CellList _cells;
};

// What UpdateMotorcycleUiContainerSystem keeps.
struct UpdateMotorcycleUiContainerSystemNeeds {
    // None until the motorcycle's panel is bound in the scene: then the system does nothing.
    std::vector<IMotorcycleStationCells*> _presenters;
    InventoryCellsSettingsBuilder& _builder;
};

// A changed motorcycle container rebuilds the motorcycle panel's list while the panel shows.
class UpdateMotorcycleUiContainerSystem final : public ::Ecs::AReactiveSystem<StorekeeperEntity>,
                                                private Platform::Di::Keeps<UpdateMotorcycleUiContainerSystemNeeds> {
public:
    UpdateMotorcycleUiContainerSystem(const UpdateMotorcycleUiContainerSystemNeeds& needs,
                                      StorekeeperContext& storekeeper);

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;

private:
    CellList _cells;
};

} // namespace Ui::Organizers
