#pragma once

// The inventory panel's cell lists and widgets: the lists rebuilt from the player's pockets and
// backpack, the factory that takes a widget per entry from its pool, the system that rebuilds the
// lists when those containers change, the cell-widget pool, the cell builder and the list builder.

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
#include "ui/elements/ADuderoPool.h"
#include "ui/elements/pools/WidgetPools.h"
#include "ui/framework/windows/keys/IOnLocationLoadedListener.h"
#include "ui/inventory/cells/CellWidgets.h"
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
namespace Ui::UpgradeItems {
class IUpgradeItemHelper;
}

namespace Ui::Organizers {

using ICellProducts = ::Databases::IDatabase<EContainerCellType, Trade::ProductAliasId>;

// What CellsPool keeps.
struct CellsPoolNeeds {
    const Imra::SimpleUi::ICanvasProvider& _canvases;
};

// The pool of inventory cell widgets. A returned widget loses its cell id and waits, nameless,
// invisible and inactive, under the main canvas at the point behind the screen. After each location
// load the pool holds at least Prewarmed free widgets, so a window of that many cells makes none.
class CellsPool final : public Dudero::ADuderoPool<Ui::InventoryUi::CellDrawerWidget>,
                        public Ui::IOnLocationLoadedListener,
                        private Platform::Di::Keeps<CellsPoolNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Ui::IOnLocationLoadedListener>;
    static constexpr std::size_t Prewarmed = 15;

    CellsPool(const CellsPoolNeeds& needs, CellsFactory& factory, DuderoContext& dudero);

    // The widget named parent name + "." + name under the parent element, in the parent transform
    // (the parent element's own when none is given); none while the parent element does not exist.
    DuderoEntity* Get(const std::string& name, const std::string& parentName, Platform::Ui::RectTransform* parent);
    // Takes the element's cell id away and parks it.
    void Return(DuderoEntity& element) override;
    void OnLocationLoaded() override;

private:
    void ReturnToPool(DuderoEntity& element);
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
    Ui::UpgradeItems::IUpgradeItemHelper& _helper;
};

// Fills a cell widget's element from its cell and the item it holds: ids, icon, quantity,
// stacking, durability, selection, broken mark, level and whether the item can be upgraded now.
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
