#pragma once

#include <cstdint>
#include <string>

namespace Ui::WhereToFind {

// The kind of place an item can be got from.
enum class EWhereToFindType : std::int32_t {
    None = 0,
    Pack = 1,
    Shop = 2,
    Station = 3,
    Location = 4,
    Enemy = 5,
    Dropbox = 6,
};

// One source of an item: a product, station, location or enemy id by type, and its level.
struct WhereToFindEntry {
    EWhereToFindType Type = EWhereToFindType::None;
    std::int32_t Level = 0;
    std::string TargetId;

    friend bool operator==(const WhereToFindEntry&, const WhereToFindEntry&) = default;
};

} // namespace Ui::WhereToFind
