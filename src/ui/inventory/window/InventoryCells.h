#pragma once

// The inventory panel's cell lists and widgets: the lists rebuilt from the player's pockets and
// backpack, the factory that takes a widget per entry from its pool, the system that rebuilds the
// lists when those containers change, and the least forms of the cell-widget pool, the cell
// builder and the list builder the cell drawers complete later.

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "items/storekeeper/EContainerType.h"
#include "persistence/saves/keys/ContainerCell.h"
#include "platform/di/Injection.h"
#include "platform/ecs/EntityOwner.h"
#include "platform/ecs/ReactiveSystem.h"
#include "services/databases/IDatabase.h"
#include "ui/elements/pools/WidgetPools.h"
#include "ui/inventory/window/InventoryPanel.h"
#include "ui/inventory/window/UnlockCellWidgets.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Platform::Ui {
class RectTransform;
}
namespace Zelk::Storekeeper {
class ICell;
}

namespace Ui::Organizers {

using ICellProducts = ::Databases::IDatabase<EContainerCellType, Trade::ProductAliasId>;

// Widgets parked for reuse; an element taken out is named parent name + "." + name and made the
// parent element's child.
class PooledCellElements {
public:
    explicit PooledCellElements(DuderoContext& dudero) : _dudero(dudero) {}
    ~PooledCellElements();
    PooledCellElements(const PooledCellElements&) = delete;
    PooledCellElements& operator=(const PooledCellElements&) = delete;

    DuderoEntity* Get(const std::string& name, const std::string& parentName, Platform::Ui::RectTransform* parent);
    void Return(DuderoEntity& element);
    std::size_t ParkedCount() const { return _parked.size(); }

private:
    DuderoContext& _dudero;
    Platform::Ecs::EntityOwner _owner{"PooledCellElements"};
    std::vector<DuderoEntity*> _parked;
};

// What CellsPool keeps.
struct CellsPoolNeeds {
    DuderoContext& _dudero;
};

// The pool of cell widgets, in its least form: plain inventory-cell elements without a view.
class CellsPool final : private Platform::Di::Keeps<CellsPoolNeeds> {
public:
    explicit CellsPool(const CellsPoolNeeds& needs) : Keeps(needs), _elements(_dudero) {}

    DuderoEntity* Get(const std::string& name, const std::string& parentName, Platform::Ui::RectTransform* parent);
    // Takes the element's cell id away and parks it.
    void Return(DuderoEntity& element);

    std::size_t ParkedCount() const { return _elements.ParkedCount(); }

private:
    PooledCellElements _elements;
};

// The pool of locked-cell widgets, made by their factory from the widget's template; a returned one
// loses its click subscribers and waits under the main canvas.
class UnlockCellWidgetsPool final : public Ecs::Duderos::Pools::ACanvasParkedPool<UnlockCellWidget> {
public:
    UnlockCellWidgetsPool(UnlockCellsFactory& factory, DuderoContext& dudero,
                          const Imra::SimpleUi::ICanvasProvider& canvases)
        : ACanvasParkedPool(factory, dudero, canvases) {}

    // None while the parent element or a place for the widget does not exist (a panel not built yet).
    DuderoEntity* Get(const std::string& name, const std::string& parentName, Platform::Ui::RectTransform* parent);
    void Return(DuderoEntity& element) override;
};

// What CellBuilder keeps.
struct CellBuilderNeeds {
    ItemsContext& _items;
};

// Fills a cell widget's element from its cell, in its least form: the ids, the quantity, the
// selection and the broken mark; icons and the upgrade verdict come with the cell drawers.
class CellBuilder final : private Platform::Di::Keeps<CellBuilderNeeds> {
public:
    using Keeps::Keeps;

    void Build(DuderoEntity& element, const Zelk::Storekeeper::ICell& cell);
};

// What ContainerCellsBuilder keeps.
struct ContainerCellsBuilderNeeds {
    ICellProducts& _products;
};

// The cell lists of a container or an item: ordinary cells, then the locked ones with the product
// alias of their kind.
class ContainerCellsBuilder final : private Platform::Di::Keeps<ContainerCellsBuilderNeeds> {
public:
    using Keeps::Keeps;

    static void AddDefaultCells(CellList& list, std::int32_t count);
    // An entry of a kind without a product gets an empty alias.
    void AddAnotherCells(CellList& list, std::span<const Ecs::ContainerCell> settings) const;
};

// What InventoryCellFactory keeps.
struct InventoryCellFactoryNeeds {
    UnlockCellWidgetsPool& _unlockCells;
    CellsPool& _cells;
    CellBuilder& _builder;
};

class InventoryCellFactory final : private Platform::Di::Keeps<InventoryCellFactoryNeeds> {
public:
    using Keeps::Keeps;

    // The widget of cell index of the container.
    DuderoEntity* CreateCell(StorekeeperEntity& container, const std::string& parentName,
                             Platform::Ui::RectTransform* parent, EContainerCellType kind, std::int32_t index);
    // A locked cell's widget; none while the panel has no element to draw it under.
    DuderoEntity* CreateCell(StorekeeperEntity& container, const std::string& parentName,
                             Platform::Ui::RectTransform* parent, EContainerCellType kind,
                             const Trade::ProductAliasId& alias, std::int32_t index);
    void Return(DuderoEntity& element);

    // "{0}.{1}.{2}": the container type, the cell kind and the index.
    static std::string CellName(Ecs::Storekeeper::EContainerType type, EContainerCellType kind, std::int32_t index);
};

// What InventoryUnlockSlotsProvider keeps.
struct InventoryUnlockSlotsProviderNeeds {
    UmpireContext& _umpire;
    StorekeeperContext& _storekeeper;
    ItemsContext& _items;
    InventoryPresenter& _presenter;
    ContainerCellsBuilder& _builder;
};

// Rebuilds both cell lists from the player's containers and the worn backpack.
class InventoryUnlockSlotsProvider final : private Platform::Di::Keeps<InventoryUnlockSlotsProviderNeeds> {
public:
    using Keeps::Keeps;

    void Update();

private:
    CellList _pockets;
    CellList _backpack;
};

// What UpdateContainerSystem keeps.
struct UpdateContainerSystemNeeds {
    GameContext& _game;
    InventoryUnlockSlotsProvider& _slots;
};

// Every change of the player's pockets or backpack rebuilds the inventory panel's cells once.
class UpdateContainerSystem final : public Ecs::AReactiveSystem<StorekeeperEntity>,
                                    private Platform::Di::Keeps<UpdateContainerSystemNeeds> {
public:
    UpdateContainerSystem(const UpdateContainerSystemNeeds& needs, StorekeeperContext& storekeeper);

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;
};

} // namespace Ui::Organizers
