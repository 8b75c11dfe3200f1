/*
 * Turns a drawing item either into a lasting learnt mark or into drafts, and answers blueprint
 * questions from those marks. Learning happens at once, while erasing passes through a popup whose
 * button later runs EraseDrawing. The blueprint queries first find the drawing in the table, then
 * look for its mark in the trade inventory.
 */
#include "world/stations/drawings/DrawingsLearnProcessor.h"

#include "economy/store/keys/IInventory.h"
#include "ecs/Items/ItemsEntity.h"
#include "items/entities/storage/GiveStrategies.h"
#include "items/storekeeper/CellStores.h"
#include "items/storekeeper/ICell.h"
#include "items/storekeeper/ItemServices.h"
#include "persistence/saves/ISaveFacade.h"
#include "services/logging/D.h"
#include "world/stations/drawings/DrawingsAnalytics.h"
#include "world/stations/drawings/DrawingsDatabase.h"
#include "world/stations/drawings/EraseDrawingPopupDrawer.h"

#include <utility>

namespace Ui::Drawings {

using Zelk::Storekeeper::CellId;
using Zelk::Storekeeper::ItemId;

namespace {

// The mark carries the drawing id's own text, so changing an id in the table would detach it from
// marks already saved.
Trade::TradeItemId LearntMark(const ItemId& drawing) { return Trade::TradeItemId(drawing.Value()); }

} // namespace

bool DrawingsLearnProcessor::IsDrawingLearned(const ItemId& drawing) const {
    return _tradeInventory.Has(LearntMark(drawing));
}

void DrawingsLearnProcessor::LearnDrawing(ItemsEntity& drawing) {
    // Copied first, because the entity is not read again once its item has been taken from the
    // cell.
    const ItemId id = drawing.itemId().Id;
    _cells.Get(drawing.cellId().Id)->Remove(1);
    _tradeInventory.Add(LearntMark(id), 1);
    _analytics.SendDrawingLearned(id);
    // A save that does not reach the disk now is caught up by the next one.
    (void)_save.Save();
}

void DrawingsLearnProcessor::ShowEraseDrawingPopup(ItemsEntity& drawing, std::function<void()> onErase) {
    // The popup waits in the queue: its button finds the drawing again by its cell, never by the
    // entity, which may be gone by then.
    const CellId cell = drawing.hasCellId() ? drawing.cellId().Id : CellId::None();
    // The closure copies the cell and id but captures this, so the processor must outlive the
    // popup. The button gets an action even when onErase is empty, as EraseDrawing tests it.
    _eraseDrawer.Draw(
        drawing, _drawings.GivenDraftId, _drawings.GivenDraftCount,
        [this, cell, id = drawing.itemId().Id, onErase = std::move(onErase)] { EraseDrawing(cell, id, onErase); });
}

bool DrawingsLearnProcessor::TakeOne(CellId cell, const ItemId& drawing) {
    Zelk::Storekeeper::CellPtr held;
    // Finding the cell is not enough, as it may have been refilled: if drawing A was moved out and
    // B put in, Contains(A) is false and B stays.
    if (cell == CellId::None() || !_cells.TryGet(cell, held) || held == nullptr || held->IsEmpty() ||
        !held->Contains(drawing)) {
        return false;
    }
    held->Remove(1);
    return true;
}

void DrawingsLearnProcessor::EraseDrawing(CellId cell, const ItemId& drawing, const std::function<void()>& onErase) {
    // Taking comes before giving, so a second popup for the same single drawing finds nothing to
    // take and gives no drafts.
    if (!TakeOne(cell, drawing)) {
        D::Warning("[DrawingsLearnProcessor]",
                   "The drawing " + drawing.Value() + " to erase is gone: nothing is given");
        return;
    }
    // What finds no room is not given, as with every station's reward.
    (void)_give.GiveToPlayer(_drawings.GivenDraftId, _drawings.GivenDraftCount);
    // Runs only after a successful erase, and before the save.
    if (onErase) onErase();
    // A failed save is logged by the save service; the next save takes the change.
    (void)_save.Save();
}

std::optional<ItemId> DrawingsLearnProcessor::FindRequiredDrawing(const ::Blueprints::BlueprintId& blueprint) const {
    const DrawingEntry* entry = nullptr;
    // No value means that no drawing in the table unlocks this blueprint.
    if (!_drawings.TryGet(blueprint, entry)) return std::nullopt;
    return entry->DrawingId;
}

// A blueprint without a drawing counts as learnt, so it is not held back.
bool DrawingsLearnProcessor::IsDrawingNullOrLearnt(const ::Blueprints::BlueprintId& blueprint) const {
    const DrawingEntry* entry = nullptr;
    if (!_drawings.TryGet(blueprint, entry)) return true;
    return IsDrawingLearned(entry->DrawingId);
}

bool DrawingsLearnProcessor::IsVisibleByDrawing(const ::Blueprints::BlueprintId& blueprint) const {
    const DrawingEntry* entry = nullptr;
    // Being visible is weaker than being learnt: an unlearnt Visible drawing gives true here but
    // false from IsDrawingNullOrLearnt. Only a Hidden one must be learnt first.
    if (!_drawings.TryGet(blueprint, entry) || entry->Type == EDrawingType::Visible) return true;
    return IsDrawingLearned(entry->DrawingId);
}

OpenedItemData DrawingsLearnProcessor::GetOpenedItemData(const ItemId& drawing) const {
    // Throws for a drawing the table lacks. The icon comes from the drawing, the text keys from
    // the opened item's type: a type "Axe" gives "Axe.Name" and "Axe.Description".
    const DrawingEntry& entry = _drawings.Get(drawing);
    const Zelk::Storekeeper::Item& item = _items.Get(entry.OpenedItemId);
    OpenedItemData data;
    data.ItemId = entry.OpenedItemId;
    data.ItemTypeId = item.TypeId;
    data.DrawingIcon = drawing.Value();
    data.LocalizedName = item.TypeId.Value() + ".Name";
    data.LocalizedDescription = item.TypeId.Value() + ".Description";
    return data;
}

} // namespace Ui::Drawings
