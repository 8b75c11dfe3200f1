/*
 * Spreads a product's records over a view's fixed item cells, with helpers for switching objects
 * and narrowing seconds. FillSpread and FillInOrder fill from the first cell on, and when the
 * records outnumber the cells the last cell carries a number instead. Neither hides the cells it
 * leaves unused, so those of an earlier product must be cleared before the call.
 */
#include "economy/store/shop/deals/TimedDealCells.h"

#include "economy/store/shop/deals/DealCells.h"
#include "ui/icons/IIconDatabase.h"

#include <algorithm>
#include <limits>

namespace Ui::Store::TimedDealCells {

namespace {

void Fill(const ItemCellRef& cell, const Trade::ItemRecord& record, const Ui::IIconDatabase& icons) {
    if (Ui::Hud::IconCountableViewBehaviour* live = cell.Get())
        DealCells::Fill(*live, record.Quantity, icons.Find(record.Id));
}

void Label(const ItemCellRef& cell, std::size_t number) {
    // The number is capped before the cast, since a size_t can exceed what an int32 holds.
    if (Ui::Hud::IconCountableViewBehaviour* live = cell.Get())
        DealCells::Label(
            *live, static_cast<std::int32_t>(std::min<std::size_t>(number, std::numeric_limits<std::int32_t>::max())));
}

} // namespace

void ShowAll(const std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>>& objects, bool shown) {
    for (const auto& object : objects)
        if (Platform::Engine::SceneObject* live = object.Get()) live->SetActive(shown);
}

std::int32_t Seconds(std::int64_t seconds) {
    // Negative time becomes 0 and long spans stop at the int32 maximum: -5 gives 0, 90 stays 90,
    // and 3000000000 gives 2147483647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<std::int32_t>::max()));
}

void FillSpread(std::span<const ItemCellRef> cells, const Trade::IProduct& product, const Ui::IIconDatabase& icons,
                std::string_view kind) {
    const std::vector<Trade::ItemRecord>& records = product.Outcome().List;
    if (records.size() <= cells.size()) {
        for (std::size_t i = 0; i < records.size(); ++i) Fill(cells[i], records[i], icons);
        return;
    }
    // Must come before the subtraction below, where a size of 0 would wrap round to a huge index.
    if (cells.empty()) {
        DealCells::ReportOutgrown(kind, product, "item cells", 0, records.size());
        return;
    }
    const std::size_t last = cells.size() - 1;
    for (std::size_t i = 0; i < last; ++i) Fill(cells[i], records[i], icons);
    // The number includes the record this cell would have held: 5 records on 3 cells fill two
    // cells and label the last one 5 - 3 + 1 = 3.
    Label(cells[last], records.size() - cells.size() + 1);
}

void FillInOrder(std::span<const ItemCellRef> cells, const Trade::IProduct& product, const Ui::IIconDatabase& icons,
                 const std::function<bool(const Trade::ItemRecord&)>& taken, std::string_view kind) {
    const std::vector<Trade::ItemRecord>& records = product.Outcome().List;
    std::size_t next = 0;
    for (const Trade::ItemRecord& record : records) {
        // A taken record uses up no cell, so the next one moves up into its place.
        if (taken(record)) continue;
        if (next < cells.size()) {
            Fill(cells[next++], record, icons);
            continue;
        }
        // The first record without a cell ends the walk, so the report or label is made once. The
        // last cell has already been filled by then and is relabelled.
        if (cells.empty())
            DealCells::ReportOutgrown(kind, product, "item cells", 0, records.size());
        else
            Label(cells.back(), records.size() - cells.size() + 1);
        return;
    }
}

} // namespace Ui::Store::TimedDealCells
