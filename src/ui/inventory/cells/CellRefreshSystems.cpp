/*
 * Redraws cell widgets when their container changes or their cell binding does, and runs the toast
 * message. The two redraw systems meet in the element's container id: UpdateCellContainerSystem
 * writes it, and RedrawCellWidgetSystem finds its widgets by it, so an element without one is not
 * reached by a container change. The toast's model and timer share the presenter: the model fills
 * it from a posted entry, and the timer then counts its duration down and hides it.
 */
#include "ui/inventory/cells/CellRefreshSystems.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Dudero/DuderoMatcher.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "items/storekeeper/CellStores.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/Time.h"
#include "services/localization/ILocalization.h"
#include "ui/inventory/cells/CellWidgets.h"

namespace Ui::InventoryUi {

namespace {

// The element drawn from the cell's item, or empty with the cell (none: no cell).
void Draw(DuderoEntity& element, ItemsContext& items, const Zelk::Storekeeper::ICell* cell) {
    const ItemsEntity* item = cell != nullptr ? GetEntityWithCellId(items, cell->Id()) : nullptr;
    if (item != nullptr) {
        DuderoCellsDrawerExtensions::Refresh(element, *item);
    } else {
        DuderoCellsDrawerExtensions::Clear(element, cell);
    }
}

// The result is a plain pointer that owns nothing, so use it at once and do not keep it. An id the
// database does not know gives null, which Draw takes as no cell.
const Zelk::Storekeeper::ICell* FindCell(const Zelk::Storekeeper::ICellsDatabase& cells, Zelk::Storekeeper::CellId id) {
    Zelk::Storekeeper::CellPtr cell;
    return cells.TryGet(id, cell) ? cell.get() : nullptr;
}

} // namespace

RedrawCellWidgetSystem::RedrawCellWidgetSystem(const RedrawCellWidgetSystemNeeds& needs,
                                               StorekeeperContext& storekeeper)
    : AReactiveSystem(storekeeper.CreateCollector(StorekeeperMatcher::Changed())), Keeps(needs) {}

bool RedrawCellWidgetSystem::Filter(StorekeeperEntity* /*entity*/) { return true; }

void RedrawCellWidgetSystem::React(std::vector<StorekeeperEntity*>& entities) {
    for (StorekeeperEntity* container : entities) {
        // A container destroyed since it was marked has nothing left to show.
        if (!container->isEnabled() || !container->hasContainer()) continue;
        // Drawing never changes an element's container, yet a copy keeps the walk independent of
        // the index's own storage.
        _widgets.clear();
        for (DuderoEntity* element : GetEntitiesWithContainerId(_dudero, container->container().Id))
            _widgets.push_back(element);
        for (DuderoEntity* element : _widgets) {
            // An element may still have its container id after losing its cell;
            // UpdateCellContainerSystem clears such a one.
            if (!element->hasCellId()) continue;
            Draw(*element, _items, FindCell(_cells, element->cellId().Id));
        }
    }
}

// Removal is collected as well as addition, since an element that loses its cell must be cleared.
UpdateCellContainerSystem::UpdateCellContainerSystem(const UpdateCellContainerSystemNeeds& needs, DuderoContext& dudero)
    : AReactiveSystem(dudero.CreateCollector(DuderoMatcher::CellId(), Platform::Ecs::GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

bool UpdateCellContainerSystem::Filter(DuderoEntity* /*entity*/) { return true; }

void UpdateCellContainerSystem::React(std::vector<DuderoEntity*>& entities) {
    for (DuderoEntity* element : entities) {
        if (!element->isEnabled()) continue;
        const Zelk::Storekeeper::ICell* cell = nullptr;
        if (element->hasCellId() && element->cellId().Id != Zelk::Storekeeper::CellId::None())
            cell = FindCell(_cells, element->cellId().Id);
        if (cell != nullptr) {
            // Written on every binding, so an element moved to a cell of another container is
            // found under the new one from then on.
            element->ReplaceContainerId(cell->Container());
            Draw(*element, _items, cell);
        } else {
            // No cell, or one the store no longer knows: nothing to draw from.
            if (element->hasContainerId()) element->RemoveContainerId();
            DuderoCellsDrawerExtensions::Clear(*element, nullptr);
        }
    }
}

void TemporaryMessagePanelModel::Initialize() {
    if (_subscribed) return;
    _presenter.PostedEntry.Subscribe(Listener(), false);
    _subscribed = true;
}

// The flag makes repeated calls harmless and lets Initialize subscribe again later.
void TemporaryMessagePanelModel::Dispose() {
    if (!_subscribed) return;
    _subscribed = false;
    _presenter.PostedEntry.Unsubscribe(Listener());
}

// Subscribing and unsubscribing both build their listener here, so both name the same method on
// the same object.
TemporaryMessagePanelModel::EntryListener TemporaryMessagePanelModel::Listener() {
    return EntryListener::Bind<&TemporaryMessagePanelModel::OnShow>(*this);
}

// An empty entry changes nothing, so a toast already shown runs on. A new entry replaces the
// current one, its remaining time included: with 1 second left, an entry of 3 seconds leaves 3,
// not 4.
void TemporaryMessagePanelModel::OnShow(const std::optional<TemporaryMessageEntry>& entry) {
    if (!entry) return;
    // Without a domain the key is looked up by itself.
    std::string label = entry->Domain.empty() ? _localization.Find(entry->Key).Str()
                                              : _localization.Find(entry->Domain, entry->Key).Str();
    if (!entry->Additional.empty()) {
        label += ' ';
        label += entry->Additional;
    }
    // Text, style and icon are set before IsShow, so whoever reacts to the toast appearing already
    // reads the new content.
    _presenter.Label.Value(std::move(label));
    _presenter.Style.Value(entry->Style);
    _presenter.IconId.Value(entry->IconId);
    _presenter.IsShow.Value(true);
    _presenter.CurrentDuration.Value(entry->Duration);
}

void UpdateTemporaryMessageSystem::Execute() {
    // A toast posted with a duration of zero or less is not counted down here and stays shown.
    if (!_presenter.IsShow.Value() || _presenter.CurrentDuration.Value() <= 0.0f) return;
    const float left = _presenter.CurrentDuration.Value() - _time.DeltaTime();
    _presenter.CurrentDuration.Value(left);
    // The duration may end below zero: with 0.25 left and a frame of 0.5 it is stored as -0.25,
    // and the toast is hidden in the same run.
    if (left <= 0.0f) _presenter.IsShow.Value(false);
}

} // namespace Ui::InventoryUi
