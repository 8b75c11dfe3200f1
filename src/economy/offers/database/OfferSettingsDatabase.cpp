/*
 * Answers the layout questions of an offer window's item grid by linear search, where the first
 * match wins. An unknown product count falls back to Default, whereas an unknown cell count
 * throws.
 */
#include "economy/offers/database/OfferSettingsDatabase.h"

#include "platform/core/Exception.h"

#include <algorithm>

namespace Ui::Offers::Database {

std::int32_t CountSettings::GetCellsForLine(std::int32_t line) const {
    if (line < 0 || static_cast<std::size_t>(line) >= CellsInLine.size()) return 0;
    return CellsInLine[static_cast<std::size_t>(line)];
}

const CountSettings& OfferGridSettings::GetSettings(std::int32_t count) const {
    const auto found = std::find_if(Counts.begin(), Counts.end(),
                                    [count](const CountSettings& entry) { return entry.ProductCount == count; });
    return found != Counts.end() ? *found : Default;
}

std::int32_t OfferGridSettings::GetSize(std::int32_t count) const {
    const auto found =
        std::find_if(Sizes.begin(), Sizes.end(), [count](const SizeByCount& entry) { return entry.Count == count; });
    if (found == Sizes.end()) throw Platform::Exception("IEnumerable is Empty!");
    return found->Size;
}

} // namespace Ui::Offers::Database
