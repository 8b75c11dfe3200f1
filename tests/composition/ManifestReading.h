#pragma once

// Reading installed containers and built manifests back in the tests of the game's installers.

#include "composition/AllInstallerManifests.h"
#include "composition/InstallerManifest.h"
#include "composition/ProbeCatalog.h"

#include "platform/di/Container.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace CompositionTests {

// For a list of rows that differs from the one a test expects: each row only the actual list holds
// ("+ row") and each row only the expected list holds ("- row"), one per line, so a failure names
// the rows that started or stopped binding.
inline std::string ListDifference(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
    std::ostringstream text;
    const std::multiset<std::string> wanted(expected.begin(), expected.end());
    const std::multiset<std::string> got(actual.begin(), actual.end());
    std::set<std::string> told;
    const auto tell = [&](const std::vector<std::string>& rows, const std::multiset<std::string>& more,
                          const std::multiset<std::string>& fewer, const char* sign) {
        for (const std::string& row : rows) {
            const std::size_t surplus = more.count(row) - std::min(more.count(row), fewer.count(row));
            if (surplus == 0 || !told.insert(sign + row).second) continue;
            text << sign << " " << row;
            if (surplus > 1) text << " (" << surplus << " times)";
            text << "\n";
        }
    };
    tell(actual, got, wanted, "+");
    tell(expected, wanted, got, "-");
    return text.str();
}

// The probes of a container in binding order.
inline std::vector<std::string> ProbeNames(Platform::Di::Container& container) {
    std::vector<std::string> names;
    for (auto* probe : container.ResolveAll<IProbe>()) names.emplace_back(probe->ProbeName());
    return names;
}

// The concrete class of every binding in the container's dump, in binding order.
inline std::vector<std::string> DumpedClasses(const Platform::Di::Container& container) {
    std::vector<std::string> classes;
    std::istringstream dump(container.DumpBindings());
    std::string line;
    std::getline(dump, line); // the heading
    while (std::getline(dump, line)) {
        const auto from = line.find("-> ") + 3;
        classes.push_back(line.substr(from, line.rfind(" (") - from));
    }
    return classes;
}

inline std::vector<std::string> RowNames(const Composition::InstallerManifest& manifest,
                                         Zelk::InstallerGenerator::ExecutionPriority group) {
    std::vector<std::string> names;
    for (const auto& row : manifest.rows) {
        if (row.group == group) names.emplace_back(row.className);
    }
    return names;
}

inline const Composition::ManifestRow* FindRow(const Composition::InstallerManifest& manifest, std::string_view name) {
    for (const auto& row : manifest.rows) {
        if (row.className == name) return &row;
    }
    return nullptr;
}

// The game's generated installer of that class name, or nullptr.
inline const Composition::InstallerManifest* GameManifest(std::string_view installer) {
    for (const auto* manifest : Ecs::AllInstallerManifests()) {
        if (manifest->installer == installer) return manifest;
    }
    return nullptr;
}

// The classes a game installer binds, in binding order: the classes of its bound rows, with the
// bound rows of each sub-installer at that sub-installer's place (it is not bound itself).
inline std::vector<std::string> BoundClasses(const Composition::InstallerManifest& manifest) {
    std::vector<std::string> classes;
    for (const auto& row : manifest.rows) {
        if (row.bound == nullptr) continue;
        if (row.kind != Composition::ERowKind::SubInstaller) {
            classes.emplace_back(row.bound->name);
            continue;
        }
        const Composition::InstallerManifest* sub = GameManifest(row.className);
        if (sub == nullptr) {
            // The hand-written cheats installer binds nothing outside a game run with cheats.
            if (std::string_view(row.className) == "CheatsInstaller") continue;
            classes.push_back("<no manifest of " + std::string(row.className) + ">");
            continue;
        }
        for (const auto& subRow : sub->rows) {
            if (subRow.bound != nullptr) classes.emplace_back(subRow.bound->name);
        }
    }
    return classes;
}

// Where a built manifest breaks the rules of a list: an order below the one before it in its
// group, a group after a later one, a class listed twice. Empty when it keeps them.
inline std::vector<std::string> ListRuleFaults(const Composition::InstallerManifest& manifest) {
    std::vector<std::string> faults;
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < manifest.rows.size(); ++i) {
        const auto& row = manifest.rows[i];
        const std::string name(row.className);
        if (!names.insert(row.className).second) faults.push_back(name + " is listed twice");
        if (i == 0) continue;
        const auto& previous = manifest.rows[i - 1];
        if (previous.group > row.group) faults.push_back(name + " opens a group that runs before its predecessor's");
        if (previous.group == row.group && previous.order > row.order) {
            faults.push_back(name + " has order " + std::to_string(row.order) + ", below " +
                             std::to_string(previous.order));
        }
    }
    return faults;
}

inline std::ptrdiff_t IndexOf(const std::vector<std::string>& names, const std::string& name) {
    const auto at = std::find(names.begin(), names.end(), name);
    return at == names.end() ? -1 : at - names.begin();
}

} // namespace CompositionTests
