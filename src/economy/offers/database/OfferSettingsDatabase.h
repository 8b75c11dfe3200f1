#pragma once

#include <cstdint>
#include <vector>

// Least stand-in of the offer settings: only the grid that lays out the items of an offer window.
// The product, tool, backpack, HUD and grade entries and the asset's content come with the offer
// settings themselves.
namespace Ui::Offers::Database {

// The grid shape for one number of products: the cells of each line, top line first.
struct CountSettings {
    std::int32_t ProductCount = 0;
    std::vector<std::int32_t> CellsInLine;

    // 0 for a line at or past the end.
    std::int32_t GetCellsForLine(std::int32_t line) const;
};

// The cell size for a number of cells in a line.
struct SizeByCount {
    std::int32_t Count = 0;
    std::int32_t Size = 0;
};

struct OfferGridSettings {
    std::vector<CountSettings> Counts;
    std::vector<SizeByCount> Sizes;
    CountSettings Default;

    // The first entry for that product count, else Default.
    const CountSettings& GetSettings(std::int32_t count) const;
    // The size of the first entry for that many cells; none is a configuration error and throws.
    std::int32_t GetSize(std::int32_t count) const;
};

class OfferSettingsDatabase {
public:
    OfferGridSettings GridSettings;
};

} // namespace Ui::Offers::Database
