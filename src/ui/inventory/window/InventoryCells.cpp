/*
 * Supplies the inventory's cell elements and keeps the player's pocket and backpack lists current.
 * The factory borrows an element from one of two pools, and for an ordinary cell has the builder
 * fill it from the cell and its item; unlock cells get a product alias instead. The presence of a
 * cell id later decides which pool takes an element back. Apart from that, a change to the
 * player's pockets or backpack makes the slots provider recompute both lists and publish them on
 * its presenter.
 */
#include "ui/inventory/window/InventoryCells.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/builders/ItemsContextExtension.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/entities/equip/UpgradeItemHelper.h"
#include "items/storekeeper/ICell.h"
#include "platform/core/Exception.h"
#include "platform/engine/WorldPose.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/DuderoContextExtensions.h"

namespace Ui::Organizers {

using Ecs::Duderos::DuderoContextExtensions;
using Ecs::Duderos::EUiType;
using Ecs::Storekeeper::EContainerType;
using Ecs::Storekeeper::StorekeeperContextExtension;

namespace {

// Cell index of the container; a shorter list than the panel expects is a fault of the data.
Zelk::Storekeeper::ICell& CellAt(StorekeeperEntity& container, std::int32_t index) {
    const auto& cells = container.hasCells() ? container.cells().Array : nullptr;
    // The order of the tests matters: a negative index is refused before the cast would turn it
    // into a huge one, and the slot is read only once it is known to be in range. With 4 cells,
    // index 3 passes and index 4 throws, as does a null slot.
    if (!cells || index < 0 || static_cast<std::size_t>(index) >= cells->size() || !(*cells)[index]) {
        throw Platform::Exception("[InventoryCellFactory] the container " + container.container().Id.ToString() +
                                  " has no cell " + std::to_string(index));
    }
    return *(*cells)[index];
}

void MoveUnder(DuderoEntity& element, Platform::Ui::RectTransform* parent) {
    if (parent == nullptr || !element.hasRectTransform()) return;
    if (Platform::Ui::RectTransform* rect = element.rectTransform().Reference.Get())
        rect->Owner().SetParent(&parent->Owner());
}

} // namespace

CellsPool::CellsPool(const CellsPoolNeeds& needs, CellsFactory& factory, DuderoContext& dudero)
    : ADuderoPool(factory, dudero), Keeps(needs) {}

// The place is the given rect, else the parent element's rect, else the canvas. Null when the
// parent element is not found or none of the three exists, so callers must check.
DuderoEntity* CellsPool::Get(const std::string& name, const std::string& parentName,
                             Platform::Ui::RectTransform* parent) {
    DuderoEntity* parentElement = DuderoContextExtensions::Find(_dudero, parentName);
    if (parentElement == nullptr) return nullptr;
    Platform::Ui::RectTransform* place = parent;
    if (place == nullptr && parentElement->hasRectTransform()) place = parentElement->rectTransform().Reference.Get();
    Platform::Engine::SceneObject* container = place != nullptr ? &place->Owner() : nullptr;
    if (container == nullptr) {
        if (Platform::Ui::Canvas* canvas = _canvases.Canvas()) container = &canvas->Owner();
    }
    if (container == nullptr) return nullptr;
    DuderoEntity* element = ADuderoPool::Get(*container, *parentElement, name);
    // The logical parent is the named element, whichever scene object the cell was placed under.
    element->ReplaceParent(parentElement->id().Value);
    return element;
}

void CellsPool::Return(DuderoEntity& element) {
    // An idle element must not keep the id of the cell it last showed.
    if (element.hasCellId()) element.RemoveCellId();
    ReturnToPool(element);
}

void CellsPool::ReturnToPool(DuderoEntity& element) {
    Platform::Ui::Canvas* canvas = _canvases.Canvas();
    if (canvas != nullptr && element.hasRectTransform()) {
        if (Platform::Ui::RectTransform* rect = element.rectTransform().Reference.Get()) {
            // Hung under the canvas, the idle element no longer depends on the panel it served,
            // and the far position keeps it out of sight. Without a canvas it goes to the pool
            // from where it is.
            rect->Owner().SetParent(&canvas->Owner());
            Platform::Engine::SetWorldPosition(rect->Owner(), {-5000.0f, -5000.0f, 0.0f});
        }
    }
    ADuderoPool::Return(element);
}

void CellsPool::OnLocationLoaded() {
    Platform::Ui::Canvas* canvas = _canvases.Canvas();
    DuderoEntity* root = DuderoContextExtensions::Find(_dudero, "Root");
    if (canvas == nullptr || root == nullptr) return;
    DuderoEntity* taken[Prewarmed] = {};
    // All are taken before the first is returned; returning each at once could let one element
    // serve every request and leave the pool nearly empty.
    for (std::size_t i = 0; i < Prewarmed; ++i) taken[i] = ADuderoPool::Get(canvas->Owner(), *root, std::to_string(i));
    for (DuderoEntity* element : taken) Return(*element);
}

DuderoEntity* UnlockCellWidgetsPool::Get(const std::string& name, const std::string& parentName,
                                         Platform::Ui::RectTransform* parent) {
    DuderoEntity* parentElement = DuderoContextExtensions::Find(_dudero, parentName);
    if (parentElement == nullptr) return nullptr;
    Platform::Ui::RectTransform* place = parent;
    if (place == nullptr && parentElement->hasRectTransform()) place = parentElement->rectTransform().Reference.Get();
    // Unlike CellsPool there is no falling back to the canvas: without a rect there is no element.
    if (place == nullptr) return nullptr;
    return ACanvasParkedPool::Get(name, *parentElement, place->Owner());
}

void UnlockCellWidgetsPool::Return(DuderoEntity& element) {
    Park(element);
    ACanvasParkedPool::Return(element);
}

void CellBuilder::Build(DuderoEntity& element, const Zelk::Storekeeper::ICell& cell) {
    element.ReplaceContainerId(cell.Container());
    element.ReplaceCellId(cell.Id());
    ItemsEntity* item = GetEntityWithCellId(_items, cell.Id());
    // Reads the element's blocked flag, so the caller has to set it before calling Build.
    const std::string lock = element.isBlocked() ? std::string(Ui::InventoryUi::LockIconId) : std::string();
    if (item != nullptr) {
        // The item's own icon wins even in a blocked cell. The lock is used when the item has no
        // icon id or an empty one, and in an unblocked cell that leaves the icon empty.
        element.ReplaceIconId(item->hasIconId() && !item->iconId().Value.empty() ? item->iconId().Value : lock);
        element.ReplaceIndex(item->hasQuantity() ? item->quantity().Value : 0);
        element.ReplaceBoolean(item->isStackable());
        element.ReplaceTimestamp(0.0);
        element.ReplaceFloat(Ecs::Storekeeper::ItemsContextExtension::GetFullDurabilityPercent(*item));
    } else {
        // An empty cell writes each of these values too, because a pooled element may still carry
        // the count and durability of the item it showed before.
        element.ReplaceIconId(lock);
        element.ReplaceIndex(0);
        element.ReplaceBoolean(false);
        element.ReplaceTimestamp(0.0);
        element.ReplaceFloat(-1.0f);
    }
    element.isSelected(cell.IsSelected());
    element.ReplaceFlag(cell.IsBroken());
    element.ReplaceLevel(item != nullptr && item->hasLevel() ? item->level().Value : 0);
    element.ReplaceMark(item != nullptr && _helper.CanUpgrade(*item));
}

void ContainerCellsBuilder::AddDefaultCells(CellList& list, std::int32_t count) {
    // Appends to what the list already holds; a count of zero or less adds nothing.
    for (std::int32_t i = 0; i < count; ++i) list.emplace_back(EContainerCellType::Cell, Trade::ProductAliasId());
}

void ContainerCellsBuilder::AddAnotherCells(CellList& list, std::span<const Ecs::ContainerCell> settings) const {
    for (const Ecs::ContainerCell& entry : settings) {
        Trade::ProductAliasId alias;
        // After a failed lookup the alias is reset, so nothing the lookup may have left in it is
        // used. An entry with quantity 2 adds two cells of the same type and alias.
        if (!_products.TryGet(entry.Type, alias)) alias = Trade::ProductAliasId();
        for (std::int32_t i = 0; i < entry.Quantity; ++i) list.emplace_back(entry.Type, alias);
    }
}

std::string InventoryCellFactory::CellName(EContainerType type, EContainerCellType kind, std::int32_t index) {
    // With the texts Pockets and Cell and index 3 the name is Pockets.Cell.3.
    return Ecs::Storekeeper::ToString(type) + "." + ToString(kind) + "." + std::to_string(index);
}

DuderoEntity* InventoryCellFactory::CreateCell(StorekeeperEntity& container, const std::string& parentName,
                                               Platform::Ui::RectTransform* parent, EContainerCellType kind,
                                               std::int32_t index) {
    // Looked up before an element is borrowed, so a bad index throws without leaving one out of
    // the pool.
    Zelk::Storekeeper::ICell& cell = CellAt(container, index);
    DuderoEntity* element = _cells.Get(CellName(container.containerType().Value, kind, index), parentName, parent);
    // Until the panel has an element there is nowhere to draw the cell.
    if (element == nullptr) return nullptr;
    // The flag goes to the cell and the element before Build, which picks the lock icon by it; set
    // afterwards, the flag of the element's earlier use would decide.
    const bool blocked = container.isContainerBlocked();
    cell.IsBlocked(blocked);
    element->isBlocked(blocked);
    element->isEmpty(cell.Quantity() == 0);
    _builder.Build(*element, cell);
    MoveUnder(*element, parent);
    element->ReplaceContainerCellType(kind);
    return element;
}

// Makes an unlock cell. No container cell stands behind it, so the index serves only for the name,
// and the element is given no cell id, which Return relies on.
DuderoEntity* InventoryCellFactory::CreateCell(StorekeeperEntity& container, const std::string& parentName,
                                               Platform::Ui::RectTransform* parent, EContainerCellType kind,
                                               const Trade::ProductAliasId& alias, std::int32_t index) {
    DuderoEntity* element =
        _unlockCells.Get(CellName(container.containerType().Value, kind, index), parentName, parent);
    if (element == nullptr) return nullptr;
    MoveUnder(*element, parent);
    // A Vip cell starts hidden, and nothing in this factory shows it again.
    if (kind == EContainerCellType::Vip) element->isVisible(false);
    element->ReplaceContainerCellType(kind);
    element->ReplaceProductAlias(alias);
    element->ReplaceContainerId(container.container().Id);
    return element;
}

void InventoryCellFactory::Return(DuderoEntity& element) {
    // CellsPool::Return removes the cell id, so an element must be returned once only: a second
    // time it would be taken for an unlock cell.
    if (element.hasCellId()) {
        _cells.Return(element);
    } else {
        _unlockCells.Return(element);
    }
}

void InventoryUnlockSlotsProvider::Update() {
    UmpireEntity* player = _umpire.playerEntity();
    if (player == nullptr || !player->hasId()) return;
    const InstanceId owner = player->id().Value;
    // Fired before the lists are replaced, so a listener still sees the previous ones.
    _presenter.Changed.Fire();

    StorekeeperEntity& pockets =
        StorekeeperContextExtension::GetContainer(_storekeeper, owner, EContainerType::Pockets);
    _pockets.clear();
    ContainerCellsBuilder::AddDefaultCells(_pockets, static_cast<std::int32_t>(pockets.cells().Array->size()));
    _presenter.PocketsCells.Value(_pockets);

    // The list is emptied here and published below even when no backpack is worn, so taking the
    // backpack off removes its cells from the panel.
    _backpack.clear();
    StorekeeperEntity& spine = StorekeeperContextExtension::GetContainer(_storekeeper, owner, EContainerType::Spine);
    const Zelk::Storekeeper::ICell& worn = CellAt(spine, 0);
    // The item is looked up only for a cell that holds one. CellAt throws if the spine container
    // has no first cell.
    const ItemsEntity* backpackItem = worn.IsEmpty() ? nullptr : GetEntityWithItemInstanceId(_items, worn.Item());
    if (backpackItem != nullptr) {
        StorekeeperEntity& backpack =
            StorekeeperContextExtension::GetContainer(_storekeeper, owner, EContainerType::Backpack);
        // Default cells come first, then those from the item's settings: a backpack of 6 cells
        // whose settings hold one entry of quantity 2 gives 8 entries, the last two of that
        // entry's type.
        ContainerCellsBuilder::AddDefaultCells(_backpack, static_cast<std::int32_t>(backpack.cells().Array->size()));
        if (backpackItem->hasCellSettings() && backpackItem->cellSettings().List)
            _builder.AddAnotherCells(_backpack, *backpackItem->cellSettings().List);
    }
    _presenter.BackpackCells.Value(_backpack);
}

UpdateContainerSystem::UpdateContainerSystem(const UpdateContainerSystemNeeds& needs, StorekeeperContext& storekeeper)
    : AReactiveSystem(storekeeper.CreateCollector(StorekeeperMatcher::Changed())), Keeps(needs) {}

bool UpdateContainerSystem::Filter(StorekeeperEntity* entity) {
    // The type is read only after it is known to be there; containers that are not the player's
    // property are passed over.
    if (!entity->isChanged() || !entity->isPlayerProperty() || !entity->hasContainerType()) return false;
    const EContainerType type = entity->containerType().Value;
    return type == EContainerType::Pockets || type == EContainerType::Backpack;
}

void UpdateContainerSystem::React(std::vector<StorekeeperEntity*>& entities) {
    if (entities.empty() || _game.playerEntity() == nullptr) return;
    // One call serves the whole batch, since Update recomputes both lists whichever container
    // changed.
    _slots.Update();
}

} // namespace Ui::Organizers
