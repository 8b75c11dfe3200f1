/*
 * Fills item cells from outcome records and logs data that outgrow a view. FillRecords pairs
 * records with cells and passes each pair to Fill; the report only writes to the log, after the
 * cells that fit are drawn.
 */
#include "economy/store/shop/deals/DealCells.h"

#include "economy/store/products/Prices.h"
#include "services/logging/D.h"

#include <string>
#include <utility>

namespace Ui::Store {

void DealCells::Fill(Ui::Hud::IconCountableViewBehaviour& cell, std::int32_t quantity, Ui::IconSprite sprite) {
    // -1 means no count: 1 becomes -1, while 5 and 0 pass unchanged.
    cell.Count(quantity == 1 ? -1 : quantity);
    cell.Image(std::move(sprite));
    cell.ShowAdditive();
}

void DealCells::Label(Ui::Hud::IconCountableViewBehaviour& cell, std::int32_t number) {
    Ui::Hud::IconCountableExtensions::SetLabelCell(cell, number);
}

void DealCells::FillRecords(std::span<const Platform::Engine::Ref<Ui::Hud::IconCountableViewBehaviour>> cells,
                            std::span<const Trade::ItemRecord> records, const Ui::IIconDatabase& icons,
                            std::string_view kind, const Trade::IProduct& product) {
    const std::size_t drawn = records.size() < cells.size() ? records.size() : cells.size();
    // A cell that is gone takes its record with it: if the second of three is gone, the second
    // record is not drawn and the third keeps its place.
    for (std::size_t i = 0; i < drawn; ++i)
        if (Ui::Hud::IconCountableViewBehaviour* cell = cells[i].Get())
            Fill(*cell, records[i].Quantity, icons.Find(records[i].Id));
    if (records.size() > cells.size()) ReportOutgrown(kind, product, "item cells", cells.size(), records.size());
}

void DealCells::ReportOutgrown(std::string_view kind, const Trade::IProduct& product, std::string_view what,
                               std::size_t held, std::size_t given) {
    D::Error("[" + std::string(kind) + "]", "The view has " + std::to_string(held) + " " + std::string(what) +
                                                " for the " + std::to_string(given) + " of " + product.Id().ToString() +
                                                ": the rest is not drawn");
}

bool DealCells::IsPaid(const Trade::IProduct& product) {
    // Goes by the price's runtime type, so a class derived from PaidPrice counts as paid too.
    return dynamic_cast<const Trade::PaidPrice*>(&product.Price()) != nullptr;
}

} // namespace Ui::Store
