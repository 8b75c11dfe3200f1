#pragma once

// What the station panels (chest, motorcycle, pet) use to draw a container's cells as widgets: the
// facade that creates and clears them, and the builder of their cell lists. The facade keeps no
// state; callers keep the ids of the widgets it made for them.

#include "core/ids/InstanceId.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "items/storekeeper/ContainerId.h"
#include "persistence/saves/keys/ContainerCell.h"
#include "platform/di/Injection.h"
#include "ui/inventory/window/InventoryCells.h"
#include "ui/inventory/window/UnlockCells.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Platform::Ui {
class RectTransform;
}

namespace Ui::Organizers {

// What InventoryCellFacade keeps.
struct InventoryCellFacadeNeeds {
    DuderoContext& _dudero;
    InventoryCellFactory& _factory;
    StorekeeperContext& _storekeeper;
    UnlockCellsPopupController& _unlockCells;
};

class InventoryCellFacade final : private Platform::Di::Keeps<InventoryCellFacadeNeeds> {
public:
    using Keeps::Keeps;

    // The cells of the owner's container that has cell settings; nothing when it has none.
    void Create(const InstanceId& panel, const InstanceId& owner, const std::string& containerTransform,
                const CellList& cells, std::vector<InstanceId>& widgets);
    // One widget per entry, under the element panel name + "." + containerTransform; each made
    // widget's element id is appended to widgets. Nothing while the panel has no element.
    void Create(const InstanceId& panel, StorekeeperEntity& container, const std::string& containerTransform,
                const CellList& cells, std::vector<InstanceId>& widgets);
    // A real cell's widget, or a locked cell's whose taps open the unlock popup for the container.
    DuderoEntity* CreateCell(EContainerCellType kind, StorekeeperEntity& container, const std::string& panelName,
                             Platform::Ui::RectTransform* parent, std::int32_t index,
                             const Trade::ProductAliasId& alias);
    // Gives the widgets back, the last made first, and empties the list.
    void Clear(std::vector<InstanceId>& widgets);
};

// What InventoryCellsSettingsBuilder keeps.
struct InventoryCellsSettingsBuilderNeeds {
    StorekeeperContext& _storekeeper;
    ContainerCellsBuilder& _builder;
};

class InventoryCellsSettingsBuilder final : private Platform::Di::Keeps<InventoryCellsSettingsBuilderNeeds> {
public:
    using Keeps::Keeps;

    // The container's own cells, then the locked cells of the settings given, or of its own cell
    // settings when none are given (an empty list given adds none). An unknown container gives an
    // empty list.
    void BuildCellsAndButtonsSettings(const Zelk::Storekeeper::ContainerId& container, CellList& cells,
                                      std::optional<std::span<const Ecs::ContainerCell>> settings = std::nullopt);
};

// What ContainerCellsController keeps.
struct ContainerCellsControllerNeeds {
    ICellProducts& _products;
};

// The cell lists of the organizer's containers: the same lists as ContainerCellsBuilder makes.
class ContainerCellsController final : private Platform::Di::Keeps<ContainerCellsControllerNeeds> {
public:
    using Keeps::Keeps;

    static void AddDefaultCells(CellList& list, std::int32_t count) {
        ContainerCellsBuilder::AddDefaultCells(list, count);
    }
    void AddAnotherCells(CellList& list, std::span<const Ecs::ContainerCell> settings) const {
        ContainerCellsBuilder{{_products}}.AddAnotherCells(list, settings);
    }
};

} // namespace Ui::Organizers
