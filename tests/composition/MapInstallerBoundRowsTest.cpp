// The world map's installer: the rows its lists bind today, one line per class that exists.

#include "composition/MapInstallerBoundRows.h"
#include "composition/ManifestReading.h"
#include "composition/MapInstaller.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace {

using Composition::ERowKind;
using Zelk::InstallerGenerator::ExecutionPriority;

// What the lists say of each class that exists: its group, its entry number there, its order and
// its form. A class that gets its registry entry adds its line here, in list order.
TEST(MapInstallerTest, TheBoundRowsAreTheListsFilteredToExistingClasses) {
    // Group, entry, order, class and form.
    const std::vector<std::string> expected = CompositionTests::MapInstallerBoundRows();
    std::vector<std::string> bound;
    std::map<ExecutionPriority, std::size_t> entries;
    for (const auto& row : Ecs::MapInstallerManifest().rows) {
        const std::size_t entry = ++entries[row.group];
        if (row.bound == nullptr) continue;
        std::string line = std::string(ToString(row.group)) + " " + std::to_string(entry) + " " +
                           std::to_string(row.order) + " " + std::string(row.className);
        if (row.kind == ERowKind::SubInstaller) line += " (sub-installer)";
        if (!row.detail.empty()) line += " (" + std::string(row.detail) + ")";
        bound.push_back(line);
    }
    EXPECT_EQ(bound, expected) << CompositionTests::ListDifference(bound, expected);
}

} // namespace
