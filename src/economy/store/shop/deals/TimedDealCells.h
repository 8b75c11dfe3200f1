#pragma once

// How the offer kinds of deal buttons lay an outcome into their item cells, and the seconds their
// timers show. A view with fewer cells than the rules can use draws what fits and logs one error
// naming the product; no cell past the last is ever touched.

#include "economy/store/IProduct.h"
#include "economy/store/shop/deals/ADealButtonBehaviour.h"
#include "platform/engine/SceneObject.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace Ui {
class IIconDatabase;
}

namespace Ui::Store::TimedDealCells {

// Shows or hides every object of a list that still stands.
void ShowAll(const std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>>& objects, bool shown);

// Seconds left, never below 0 and at most what a 32-bit count holds.
std::int32_t Seconds(std::int64_t seconds);

// R records of the product in C cells: all of them when they fit, else the first C - 1 and
// "+(R - C + 1)" in the last cell.
void FillSpread(std::span<const ItemCellRef> cells, const Trade::IProduct& product, const Ui::IIconDatabase& icons,
                std::string_view kind);

// The product's records in order, each in the next free cell unless `taken` says it takes none.
// The first record left without a cell turns the last cell into "+(R - C + 1)", R counted over
// every record of the outcome, and ends the filling.
void FillInOrder(std::span<const ItemCellRef> cells, const Trade::IProduct& product, const Ui::IIconDatabase& icons,
                 const std::function<bool(const Trade::ItemRecord&)>& taken, std::string_view kind);

} // namespace Ui::Store::TimedDealCells
