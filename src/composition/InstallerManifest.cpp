/*
 * Counts and prints how many declared rows found a type to bind. Both functions rely on one rule:
 * a null `bound` means the row binds nothing. The report only reads the manifests, whose pointers
 * must not be null.
 */
#include "composition/InstallerManifest.h"

#include <algorithm>
#include <sstream>

namespace Composition {

using Zelk::InstallerGenerator::ExecutionPriority;

std::size_t InstallerManifest::BoundCount() const {
    return static_cast<std::size_t>(
        std::count_if(rows.begin(), rows.end(), [](const ManifestRow& row) { return row.bound != nullptr; }));
}

std::string BindingsReport(const std::vector<const InstallerManifest*>& manifests) {
    std::ostringstream out;
    out << "Installer rows bound / declared\n";
    std::size_t totalBound = 0, totalDeclared = 0;
    for (const InstallerManifest* manifest : manifests) {
        totalBound += manifest->BoundCount();
        totalDeclared += manifest->rows.size();
        out << "  " << manifest->installer << " (" << manifest->file << "): " << manifest->BoundCount() << " / "
            << manifest->rows.size();
        std::string groups;
        // For an ungrouped manifest the limit of -1 lies below Urgent (0), so the loop never runs
        // and no bracket is printed.
        const int last = manifest->grouped ? static_cast<int>(ExecutionPriority::VeryLow) : -1;
        // Counting through the enum needs its values to stay contiguous from Urgent to VeryLow.
        for (int g = static_cast<int>(ExecutionPriority::Urgent); g <= last; ++g) {
            const auto group = static_cast<ExecutionPriority>(g);
            std::size_t declared = 0, bound = 0;
            for (const ManifestRow& row : manifest->rows) {
                if (row.group != group) continue;
                ++declared;
                if (row.bound != nullptr) ++bound;
            }
            if (declared == 0) continue;
            // Two High rows with one bound and three None rows all bound give "High 1/2, None
            // 3/3"; empty groups are left out.
            groups += (groups.empty() ? "" : ", ") + std::string(ToString(group)) + " " + std::to_string(bound) + "/" +
                      std::to_string(declared);
        }
        if (!groups.empty()) out << " [" << groups << "]";
        out << "\n";
        for (const ManifestRow& row : manifest->rows) {
            if (row.bound != nullptr) out << "    bound: " << row.className << "\n";
        }
    }
    out << "  Total: " << totalBound << " / " << totalDeclared << "\n";
    return out.str();
}

} // namespace Composition
