/*
 * Fills a view with pooled cell drawers for a container's cells and keeps them in step with it.
 * Setting a container and receiving its refresh signal both lead to Refresh, which redraws the
 * drawers in hand if their number equals the cell count, else returns them to the pool and runs
 * InitializeCells. The slots panel has its own InitializeCells, which shows a random choice of
 * loot box contents instead. BuildHierarchy ties the drawers to UI entities, and the provider
 * hands out panels that are already subscribed.
 */
#include "ui/inventory/crate/ContainerDrawerPanels.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "items/entities/containers/ContainerRefreshSignalHandler.h"
#include "platform/core/LogSink.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <algorithm>
#include <string>

namespace Ui::InventoryUi {

using Ecs::Duderos::DuderoContextExtensions;
using Zelk::Storekeeper::CellPtr;
using Zelk::Storekeeper::ContainerId;

namespace {

// Null covers both a missing component and an empty array pointer, so callers need one test.
const Zelk::Storekeeper::CellList* CellsOf(const StorekeeperEntity& container) {
    return container.hasCells() && container.cells().Array ? container.cells().Array.get() : nullptr;
}

} // namespace

// ---- ContainerDrawerPanelView

void ContainerDrawerPanelView::AttachCell(ICellDrawer& drawer) {
    Platform::Ui::RectTransform* container = Container();
    drawer.Attach(container != nullptr ? &container->Owner() : nullptr);
}

void ContainerDrawerPanelView::SetContainer(Platform::Ui::RectTransform* container) {
    _container = container != nullptr ? container->Owner().GetBehaviourRefTo(*container)
                                      : Platform::Engine::Ref<Platform::Ui::RectTransform>();
}

// ---- AContainerEntityDrawerPanel

AContainerEntityDrawerPanel::~AContainerEntityDrawerPanel() {
    // Takes the panel off the handler so that no signal reaches a destroyed listener. The handler
    // is held by plain pointer and must therefore outlive the panel.
    if (_refreshes != nullptr) _refreshes->Unsubscribe(*this);
}

void AContainerEntityDrawerPanel::ListenTo(Zelk::Storekeeper::ContainerRefreshSignalHandler& refreshes) {
    // Leaving the old handler first keeps the panel on one handler at a time, and on it once if
    // the same one is passed again.
    if (_refreshes != nullptr) _refreshes->Unsubscribe(*this);
    _refreshes = &refreshes;
    refreshes.Subscribe(*this);
}

StorekeeperEntity* AContainerEntityDrawerPanel::Container() const {
    StorekeeperEntity* container = _container.Get();
    // A disabled entity counts as no container, so the methods here need only a null test.
    return container != nullptr && container->isEnabled() ? container : nullptr;
}

ContainerId AContainerEntityDrawerPanel::Id() const {
    StorekeeperEntity* container = Container();
    return container != nullptr && container->hasContainer() ? container->container().Id : ContainerId::None();
}

DuderoEntity* AContainerEntityDrawerPanel::UiElement() const {
    DuderoEntity* element = _uiElement.Get();
    return element != nullptr && element->isEnabled() ? element : nullptr;
}

DuderoEntity* AContainerEntityDrawerPanel::ElementForCells() const {
    return _dudero != nullptr ? UiElement() : nullptr;
}

void AContainerEntityDrawerPanel::SetContainer(StorekeeperEntity* container) {
    // The old drawers go back before the container changes. Passing the same container again keeps
    // them, and Refresh just redraws.
    if (container != _container.Get()) Detach();
    _container.Reset(container);
    Refresh();
}

void AContainerEntityDrawerPanel::Refresh() {
    StorekeeperEntity* container = Container();
    if (container == nullptr) {
        // A container destroyed meanwhile is let go as if none had been set.
        _container.Reset();
        Detach();
        return;
    }
    // Runs before the cells are read, so the count below includes what the callback changed.
    if (_onRefresh) _onRefresh();
    const Zelk::Storekeeper::CellList* cells = CellsOf(*container);
    const std::size_t count = cells != nullptr ? cells->size() : 0;
    // With 12 drawers and 12 cells each drawer is redrawn in place; if the container grows to 16
    // cells, the 12 are returned and 16 are built.
    if (_drawers.size() == count) {
        for (ICellDrawer* drawer : _drawers) drawer->Refresh();
        return;
    }
    Detach();
    InitializeCells();
}

void AContainerEntityDrawerPanel::Detach() {
    // The drawers are returned before the list is cleared, as the list is what this panel knows
    // them by.
    for (ICellDrawer* drawer : _drawers) _cellDrawerPool.Return(*drawer);
    _uiElement.Reset();
    _drawers.clear();
}

void AContainerEntityDrawerPanel::InitializeCells() {
    StorekeeperEntity* container = Container();
    if (container == nullptr) return;
    const Zelk::Storekeeper::CellList* cells = CellsOf(*container);
    if (cells == nullptr) return;
    const bool blocked = container->isContainerBlocked();
    DuderoEntity* element = ElementForCells();
    for (const CellPtr& cell : *cells) {
        // A null cell gets no drawer.
        if (!cell) continue;
        ICellDrawer& drawer = _cellDrawerPool.Get();
        // The container's blocked state is copied to the cell before the drawer is built and
        // refreshed, so the first drawing already shows it.
        cell->IsBlocked(blocked);
        _view.AttachCell(drawer);
        drawer.Build(cell);
        drawer.Refresh();
        _drawers.push_back(&drawer);
        if (element != nullptr) drawer.BuildHierarchy(*_dudero, element);
    }
}

bool AContainerEntityDrawerPanel::OnContainerRefreshIsActual(ContainerId container) {
    // The first test matters because an absent container's id reads None, which would otherwise
    // match a signal carrying None.
    return Container() != nullptr && Id() == container;
}

void AContainerEntityDrawerPanel::OnContainerRefresh(ContainerId) { Refresh(); }

DuderoEntity* AContainerEntityDrawerPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (parent == nullptr) return nullptr;
    _dudero = &context;
    // An element already present under the parent's name is reused, so a repeated call does not
    // create a second one.
    DuderoEntity* element =
        DuderoContextExtensions::Find(context, DuderoContextExtensions::ChildName(*parent, "Container"));
    if (element == nullptr)
        element = DuderoContextExtensions::Create(context, *parent, "Container", Ecs::Duderos::EUiType::Container,
                                                  {*this, _alive}, _view.Container());
    _uiElement.Reset(element);
    // Covers the drawers that exist now; those built later join in InitializeCells or SetCell if
    // an element is live then.
    for (ICellDrawer* drawer : _drawers) drawer->BuildHierarchy(context, element);
    return element;
}

// ---- ContainerSlotsDrawerPanel

ContainerSlotsDrawerPanel::ContainerSlotsDrawerPanel(CellSlotDrawerPool& pool, const Trade::LootBoxDatabase& database,
                                                     Platform::IRandom& random)
    : AContainerEntityDrawerPanel(pool), _slotPool(pool), _database(database), _random(random) {}

// Picks up to ChosenPerBox different items at random. The entry must have at least one item, since
// the clamp below needs an upper bound of 0 or more; InitializeCells skips empty ones.
void ContainerSlotsDrawerPanel::Choose(const Trade::LootBoxEntry& entry) {
    const int size = static_cast<int>(entry.Items.size());
    std::size_t taken = 0;
    // Repeats use up a pick without being taken, so the limit on picks ends the loop even when a
    // box has fewer different items than ChosenPerBox.
    for (int pick = 0; pick < Picks && taken < ChosenPerBox; ++pick) {
        const int index = std::clamp(_random.Range(0, size), 0, size - 1);
        const Trade::LootBoxItem& item = entry.Items[static_cast<std::size_t>(index)];
        if (std::find(_buffer.begin(), _buffer.end(), item.Item) != _buffer.end()) continue;
        _buffer.push_back(item.Item);
        // Points into the database entry, not at a copy; InitializeCells drops these pointers
        // before it ends.
        _items.push_back(&item);
        ++taken;
    }
    // Repeats are barred within one box only, so a second box may show the same item.
    _buffer.clear();
}

void ContainerSlotsDrawerPanel::InitializeCells() {
    StorekeeperEntity* container = Container();
    if (container == nullptr) return;
    if (container->hasSlots() && container->slots().List) {
        for (const Ecs::Lootbox::LootBoxId& id : *container->slots().List) {
            const Trade::LootBoxEntry* entry = _database.Find(id);
            if (entry == nullptr || entry->Items.empty()) {
                Platform::LogSink::Instance().Write(Platform::ELogLevel::Warning,
                                                    "[ContainerSlotsDrawerPanel] The loot box " + id.Value() +
                                                        " has no possible contents");
                continue;
            }
            // Counts all the possible contents of the box, not just the chosen ones; the overflow
            // label is worked out from this.
            _itemsCount += static_cast<std::int32_t>(entry->Items.size());
            Choose(*entry);
        }
    }

    const Zelk::Storekeeper::CellList* cells = CellsOf(*container);
    const std::size_t length = cells != nullptr ? cells->size() : 0;
    const std::size_t chosen = _items.size();
    const bool blocked = container->isContainerBlocked();
    // A container without cells shows nothing of its boxes.
    if (length > 0 && chosen > 0) {
        if (chosen <= length) {
            for (std::size_t i = 0; i < chosen; ++i) SetCell((*cells)[i], *_items[i], true, blocked);
        } else {
            // Too many items for the cells: the last cell becomes a counter. With 4 cells, 6
            // chosen and 10 possible, three cells show items 0 to 2 and the last shows item 0
            // labelled 10 - 4 + 1 = 7, the contents not shown in the first three.
            for (std::size_t i = 0; i + 1 < length; ++i) SetCell((*cells)[i], *_items[i], true, blocked);
            SetCell((*cells)[length - 1], *_items[0], false, blocked)
                .SetLabel(_itemsCount - static_cast<std::int32_t>(length) + 1);
        }
    }
    // Both are reset even when nothing was drawn, so the next run does not add to old totals.
    _itemsCount = 0;
    _items.clear();
}

CellSlotDrawer& ContainerSlotsDrawerPanel::SetCell(const CellPtr& cell, const Trade::LootBoxItem& item, bool stackable,
                                                   bool blocked) {
    // Taken from the slot pool for its concrete type, the same pool the constructor gives the
    // base, which is how Detach can return it.
    CellSlotDrawer& drawer = _slotPool.GetDrawer();
    if (cell) cell->IsBlocked(blocked);
    _view.AttachCell(drawer);
    drawer.Build(cell, item.Item, item.Quantity, stackable);
    drawer.Refresh();
    _drawers.push_back(&drawer);
    if (DuderoEntity* element = ElementForCells()) {
        // The UI element carries the cell's id only when both exist; a null cell still gets its
        // drawer.
        if (DuderoEntity* built = drawer.BuildHierarchy(*_dudero, element); built != nullptr && cell)
            built->ReplaceCellId(cell->Id());
    }
    return drawer;
}

// ---- ContainerDrawerPanelProvider

std::unique_ptr<AContainerEntityDrawerPanel>
ContainerDrawerPanelProvider::Subscribed(std::unique_ptr<AContainerEntityDrawerPanel> panel) {
    // Subscribed before it is handed over, so the caller gets a panel that already follows
    // container refreshes.
    panel->ListenTo(_refreshes);
    return panel;
}

std::unique_ptr<AContainerEntityDrawerPanel> ContainerDrawerPanelProvider::Create() {
    return Subscribed(std::make_unique<ContainerDrawerPanel>(_cells));
}

// Differs from Create only in the pool the drawers come from.
std::unique_ptr<AContainerEntityDrawerPanel> ContainerDrawerPanelProvider::CreateCloth() {
    return Subscribed(std::make_unique<ContainerDrawerPanel>(_clothes));
}

std::unique_ptr<AContainerEntityDrawerPanel> ContainerDrawerPanelProvider::CreateSlots() {
    return Subscribed(std::make_unique<ContainerSlotsDrawerPanel>(_slots, _database, _random));
}

} // namespace Ui::InventoryUi
