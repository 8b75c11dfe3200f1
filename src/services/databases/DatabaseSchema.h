#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Zelk {

// How a sheet's columns map onto a row's fields, for the authoring tools.
class DatabaseSchema {
public:
    struct Sub4Column {
        std::string Name;
    };
    struct Sub3Column {
        std::string Name;
        std::vector<Sub4Column> Columns;
    };
    struct Sub2Column {
        std::string Name;
        std::vector<Sub3Column> Columns;
    };
    struct SubColumn {
        std::string Name;
        std::vector<Sub2Column> Columns;
    };
    struct Column {
        std::string Name;
        std::vector<SubColumn> Columns;
    };

    std::int32_t StartRow = 2;
    std::int32_t IdColumn = 0;
    std::vector<Column> Columns;

    // The column-mapping text: a column with sub-columns takes no index of its own, and levels
    // below the second are not written.
    std::string Text() const;
    // Logs Text() with the tag "[DatabaseSchema]".
    void Print() const;
};

} // namespace Zelk
