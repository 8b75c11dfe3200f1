#pragma once

// The compensation table: per update version, the items handed to players whose previous version is
// listed, for progress the update took away.

#include "economy/store/keys/ItemRecord.h"

#include <string>
#include <string_view>
#include <vector>

namespace Trade {

struct CompensationElement {
    // The previous versions (texts, compared exactly) the items are for.
    std::vector<std::string> Previous;
    std::vector<ItemRecord> Items;
};

struct CompensationEntry {
    std::string Version;
    std::vector<CompensationElement> Elements;
};

class ICompensationDatabase {
public:
    virtual ~ICompensationDatabase() = default;
    // The row of that version; none when the table has none.
    virtual const CompensationEntry* Get(std::string_view version) const = 0;
};

} // namespace Trade
