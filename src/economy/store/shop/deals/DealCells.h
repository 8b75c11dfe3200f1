#pragma once

// How deal buttons fill their item cells from outcome records.

#include "economy/store/IProduct.h"
#include "economy/store/keys/ItemRecord.h"
#include "ui/hud/shared/IconCountableViewBehaviour.h"
#include "ui/icons/IIconDatabase.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace Ui::Store {

struct DealCells final {
    DealCells() = delete;

    // The quantity as the count (a single one shows none), the picture, the cell shown.
    static void Fill(Ui::Hud::IconCountableViewBehaviour& cell, std::int32_t quantity, Ui::IconSprite sprite);
    // "+" and the number, no picture, no count.
    static void Label(Ui::Hud::IconCountableViewBehaviour& cell, std::int32_t number);
    // Cell i from record i, as far as the cells go; more records than cells are logged once,
    // naming the kind and the product.
    static void FillRecords(std::span<const Platform::Engine::Ref<Ui::Hud::IconCountableViewBehaviour>> cells,
                            std::span<const Trade::ItemRecord> records, const Ui::IIconDatabase& icons,
                            std::string_view kind, const Trade::IProduct& product);
    // Logs once that the product's data outgrow the kind's view.
    static void ReportOutgrown(std::string_view kind, const Trade::IProduct& product, std::string_view what,
                               std::size_t held, std::size_t given);
    // The paid kind of price shows the paid face of the price button.
    static bool IsPaid(const Trade::IProduct& product);
};

} // namespace Ui::Store
