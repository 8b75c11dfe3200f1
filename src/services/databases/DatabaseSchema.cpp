/*
 * Renders a column tree as text: a header block with the start row and id column, then one entry
 * per top-level column. A running index numbers the leaves depth first, so a parent and its first
 * leaf show the same number. With columns Id, Stats{Hp, Pos{X, Y}} and Name, Id gets 0, Stats
 * shows 1, Hp gets 1, X 2, Y 3 and Name 4.
 */
#include "services/databases/DatabaseSchema.h"

#include "services/logging/D.h"

namespace Zelk {

std::string DatabaseSchema::Text() const {
    std::string text = "\n{\n";
    text += "  \"startRow\":" + std::to_string(StartRow) + ",\n";
    text += "  \"complex\":true,\n";
    text += "  \"idColumn\":" + std::to_string(IdColumn) + "\n";
    text += "}\n";
    std::int64_t index = 0;
    for (const Column& column : Columns) {
        if (column.Columns.empty()) {
            text += column.Name + ":" + std::to_string(index++) + "\t";
            continue;
        }
        text += "\n{\n";
        text += "  \"name\":\"" + column.Name + "\",\n";
        // Read without advancing: the first leaf below takes this same index.
        text += "  \"column\":" + std::to_string(index) + ",\n";
        text += "  \"schema\": {\n";
        for (std::size_t s = 0; s < column.Columns.size(); ++s) {
            const SubColumn& sub = column.Columns[s];
            // JSON allows no comma after the last member, so the last one gets an empty separator.
            const char* separator = s + 1 < column.Columns.size() ? "," : "";
            if (sub.Columns.empty()) {
                text += "    \"" + sub.Name + "\": " + std::to_string(index++) + separator + "\n";
                continue;
            }
            text += "    \"" + sub.Name + "\": {\n";
            for (std::size_t t = 0; t < sub.Columns.size(); ++t) {
                const char* own = t + 1 < sub.Columns.size() ? "," : "";
                text += "      \"" + sub.Columns[t].Name + "\": " + std::to_string(index++) + own + "\n";
            }
            text += std::string("    }") + separator + "\n";
        }
        text += "  }\n}\n";
    }
    return text;
}

void DatabaseSchema::Print() const { D::Log("[DatabaseSchema]", Text()); }

} // namespace Zelk
