#pragma once

// The panels that show one storage container inside an organizer window as a row of cell drawers,
// and the provider that makes them. A panel takes one drawer per cell from its pool, keeps them in
// cell order, refreshes them when the container changes and gives them back when it shows another
// container or none. The slots panel shows, for each loot box of a container, two of its possible
// contents, and folds what does not fit into a label cell "+{n}".

#include "economy/store/assets/LootBoxDatabase.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/storekeeper/ContainerId.h"
#include "items/storekeeper/InventorySignals.h"
#include "platform/core/Random.h"
#include "platform/di/Injection.h"
#include "platform/ecs/EntityRef.h"
#include "platform/engine/SceneObject.h"
#include "ui/elements/keys/IUiElement.h"
#include "ui/inventory/cells/CellDrawers.h"
#include "ui/inventory/cells/SlotDrawers.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class DuderoContext;
class DuderoEntity;

namespace Platform::Ui {
class RectTransform;
}
namespace Zelk::Storekeeper {
class ContainerRefreshSignalHandler;
}

namespace Ui::InventoryUi {

// Where a panel puts its cells.
class ICellContainerView {
public:
    virtual ~ICellContainerView() = default;
    virtual void AttachCell(ICellDrawer& drawer) = 0;
};

// The transform that holds a panel's cells; the window that hosts the panel names it.
class ContainerDrawerPanelView final : public ICellContainerView {
public:
    void AttachCell(ICellDrawer& drawer) override;
    void Unlisten() {}

    void SetContainer(Platform::Ui::RectTransform* container);
    // None before the window named it, or once it is destroyed.
    Platform::Ui::RectTransform* Container() const { return _container.Get(); }

private:
    Platform::Engine::Ref<Platform::Ui::RectTransform> _container;
};

class AContainerEntityDrawerPanel : public Zelk::Storekeeper::IOnContainerRefreshListener, public Dudero::IUiElement {
public:
    explicit AContainerEntityDrawerPanel(ICellDrawerPool& pool) : _cellDrawerPool(pool) {}
    ~AContainerEntityDrawerPanel() override;
    AContainerEntityDrawerPanel(const AContainerEntityDrawerPanel&) = delete;
    AContainerEntityDrawerPanel& operator=(const AContainerEntityDrawerPanel&) = delete;

    // The shown container's id; ContainerId::None without one.
    Zelk::Storekeeper::ContainerId Id() const;
    // None without one, or once its entity is destroyed.
    StorekeeperEntity* Container() const;
    const ContainerDrawerPanelView& View() const { return _view; }
    const std::vector<ICellDrawer*>& Drawers() const { return _drawers; }
    // Where the panel's cells go; none before Attach.
    Platform::Ui::RectTransform* Parent() const { return _view.Container(); }
    DuderoEntity* UiElement() const;
    // The context the panel was last built into; none before.
    DuderoContext* Context() const { return _dudero; }

    void Attach(Platform::Ui::RectTransform* parent) { _view.SetContainer(parent); }
    // Gives every drawer back to its pool, in order, and drops the element; the container stays.
    virtual void Detach();
    virtual void Subscribe() {}
    bool OnContainerRefreshIsActual(Zelk::Storekeeper::ContainerId container) override;
    void OnContainerRefresh(Zelk::Storekeeper::ContainerId container) override;
    // The element "Container" under the parent, made once per parent, and the drawers' elements.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;

    // Called at the start of each refresh that has a container.
    void SubscribeTo(std::function<void()> onRefresh) { _onRefresh = std::move(onRefresh); }
    void UnsubscribeTo() { _onRefresh = nullptr; }
    // Another container (or none) is detached first; the same one refreshes in place.
    void SetContainer(StorekeeperEntity* container);
    // The drawers in place while the cell count holds, rebuilt otherwise; a container whose entity
    // is gone counts as none.
    void Refresh();
    // The refreshes that reach the panel; it leaves them when it goes.
    void ListenTo(Zelk::Storekeeper::ContainerRefreshSignalHandler& refreshes);

protected:
    virtual void InitializeCells();
    // The element to build new drawers' elements under, with its context; none until the panel's
    // element is built.
    DuderoEntity* ElementForCells() const;

    ContainerDrawerPanelView _view;
    std::vector<ICellDrawer*> _drawers;
    DuderoContext* _dudero = nullptr;

private:
    ICellDrawerPool& _cellDrawerPool;
    Platform::Ecs::EntityRef<StorekeeperEntity> _container{"ContainerDrawerPanel", Platform::Ecs::EOnDestroyed::LetGo};
    Platform::Ecs::EntityRef<DuderoEntity> _uiElement{"ContainerDrawerPanel", Platform::Ecs::EOnDestroyed::LetGo};
    std::function<void()> _onRefresh;
    Zelk::Storekeeper::ContainerRefreshSignalHandler* _refreshes = nullptr;
    // Lets the panel's element tell that this panel is gone.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

// A container's cells.
class ContainerDrawerPanel final : public AContainerEntityDrawerPanel {
public:
    using AContainerEntityDrawerPanel::AContainerEntityDrawerPanel;
};

// A container's loot boxes and their possible contents.
class ContainerSlotsDrawerPanel final : public AContainerEntityDrawerPanel {
public:
    static constexpr int Picks = 30;
    static constexpr std::size_t ChosenPerBox = 2;

    ContainerSlotsDrawerPanel(CellSlotDrawerPool& pool, const Trade::LootBoxDatabase& database,
                              Platform::IRandom& random);

protected:
    void InitializeCells() override;

private:
    void Choose(const Trade::LootBoxEntry& entry);
    CellSlotDrawer& SetCell(const Zelk::Storekeeper::CellPtr& cell, const Trade::LootBoxItem& item, bool stackable,
                            bool blocked);

    std::int32_t _itemsCount = 0;
    std::vector<const Trade::LootBoxItem*> _items;
    std::vector<Trade::TradeItemId> _buffer;
    CellSlotDrawerPool& _slotPool;
    const Trade::LootBoxDatabase& _database;
    Platform::IRandom& _random;
};

class IContainerDrawerPanelProvider {
public:
    virtual ~IContainerDrawerPanelProvider() = default;
    virtual std::unique_ptr<AContainerEntityDrawerPanel> Create() = 0;
    virtual std::unique_ptr<AContainerEntityDrawerPanel> CreateCloth() = 0;
    virtual std::unique_ptr<AContainerEntityDrawerPanel> CreateSlots() = 0;
};

// What ContainerDrawerPanelProvider keeps.
struct ContainerDrawerPanelProviderNeeds {
    CellDrawerPool& _cells;
    ClothCellDrawerPool& _clothes;
    CellSlotDrawerPool& _slots;
    const Trade::LootBoxDatabase& _database;
    Platform::IRandom& _random;
    Zelk::Storekeeper::ContainerRefreshSignalHandler& _refreshes;
};

// Every panel it makes is subscribed to the scene's container refreshes for the provider's life.
class ContainerDrawerPanelProvider final : public IContainerDrawerPanelProvider,
                                           private Platform::Di::Keeps<ContainerDrawerPanelProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IContainerDrawerPanelProvider>;
    using Keeps::Keeps;

    std::unique_ptr<AContainerEntityDrawerPanel> Create() override;
    std::unique_ptr<AContainerEntityDrawerPanel> CreateCloth() override;
    std::unique_ptr<AContainerEntityDrawerPanel> CreateSlots() override;

private:
    std::unique_ptr<AContainerEntityDrawerPanel> Subscribed(std::unique_ptr<AContainerEntityDrawerPanel> panel);
};

} // namespace Ui::InventoryUi
