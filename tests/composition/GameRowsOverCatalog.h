/*
 * Runs the game's generated row tables against a catalog chosen at compile time and caches the
 * manifest that results. One template takes three functions, for the catalog, the rows and the
 * game's manifest, and holds no container of its own. Installing a whole list and installing a
 * single group both end in Composition::Rows::Run on the caller's container; a group is first cut
 * out of the table as one contiguous span. The aliases and free functions in Probe repeat the
 * names used in Ecs, so a test moves between real classes and probes by changing the namespace.
 */
#pragma once

// The game's own generated row tables walked over a catalog of the tests: the probes, under which
// every row binds, so a whole list and each group a location's component calls show in binding order
// before their classes exist; and the map's fixture factories. The tables are the ones the game's
// installers walk, so no manifest is generated a second time for the tests.

#include "composition/ArenaInstaller.h"
#include "composition/AuraInstaller.h"
#include "composition/BaseInstaller.h"
#include "composition/BaseTutorialInstaller.h"
#include "composition/CafeTutorialInstaller.h"
#include "composition/CityInstaller.h"
#include "composition/CityTutorialInstaller.h"
#include "composition/ConvoyInstaller.h"
#include "composition/ForestTutorialInstaller.h"
#include "composition/GameplayInstaller.h"
#include "composition/HouseTutorialInstaller.h"
#include "composition/InstallRows.h"
#include "composition/InstallerEnums.h"
#include "composition/InstallerManifest.h"
#include "composition/MapFactoryCatalog.h"
#include "composition/MapInstaller.h"
#include "composition/ProbeCatalog.h"
#include "composition/RaidInstaller.h"
#include "composition/RegularInstaller.h"
#include "platform/di/Container.h"
#include "platform/di/catalog/ClassCatalog.h"

#include <algorithm>
#include <span>

namespace CompositionTests {

using CatalogOf = const Composition::ClassCatalog& (*)();
using RowsOf = std::span<const Composition::Rows::Row> (*)();
using ManifestOf = const Composition::InstallerManifest& (*)();

// A generated installer's operations over another catalog: Install and one operation per group.
template <CatalogOf TCatalog, RowsOf TRows, ManifestOf TManifest>
class GameRowsOver {
public:
    // All members are static and the bindings go into the container passed in, so the class just
    // names one combination of catalog, rows and manifest and is never created.
    GameRowsOver() = delete;

    // Hands over the table whole, with no filtering or sorting here, so the rows' own order
    // carries across the borders between groups.
    static void Install(Platform::Di::Container& container) { Run(container, TRows()); }
    // Each group operation searches the table afresh and keeps nothing between calls. The order in
    // which a caller makes these calls is therefore the order in which the groups reach the
    // container.
    static void Urgent(Platform::Di::Container& container) { RunGroup(container, Group::Urgent); }
    static void High(Platform::Di::Container& container) { RunGroup(container, Group::High); }
    static void Normal(Platform::Di::Container& container) { RunGroup(container, Group::Normal); }
    static void Low(Platform::Di::Container& container) { RunGroup(container, Group::Low); }
    static void None(Platform::Di::Container& container) { RunGroup(container, Group::None); }
    static void VeryLow(Platform::Di::Container& container) { RunGroup(container, Group::VeryLow); }

    // The manifest as this catalog binds it.
    static const Composition::InstallerManifest& Manifest() {
        // Built on the first call and kept for the rest of the program, once per combination of
        // template arguments, so callers may hold the reference. The grouping and the source come
        // from the game's manifest, while the rows are matched against TCatalog again.
        static const Composition::InstallerManifest manifest =
            Composition::Rows::MakeManifest(TCatalog(), Source(), TManifest().grouped, TRows());
        return manifest;
    }

private:
    using Group = Zelk::InstallerGenerator::ExecutionPriority;
    using Row = Composition::Rows::Row;

    // Both names are read from the game's manifest, so Run and MakeManifest get the same source
    // whichever catalog is in use.
    static Composition::Rows::Source Source() { return {TManifest().installer, TManifest().file}; }

    static void Run(Platform::Di::Container& container, std::span<const Row> rows) {
        Composition::Rows::Run(container, TCatalog(), Source(), rows);
    }

    // A group's rows stand together in the table, in the groups' run order, as the generator writes them.
    static void RunGroup(Platform::Di::Container& container, Group group) {
        // With groups Urgent, Urgent, High, High, High, Normal, asking for High gives first = 2
        // and last = 5, so rows 2 to 4 run. A High row placed after Normal would be left out here,
        // although Install would still pass it on.
        const std::span<const Row> rows = TRows();
        // For a group with no rows this is rows.end(); the second search then starts and stops
        // there too, and Run gets an empty span.
        const auto first =
            std::find_if(rows.begin(), rows.end(), [group](const Row& row) { return row.group == group; });
        // The search has to start at first: from the beginning of the table, a leading row of
        // another group would match at once. A group that closes the table ends at rows.end().
        const auto last = std::find_if(first, rows.end(), [group](const Row& row) { return row.group != group; });
        Run(container, std::span<const Row>(first, last));
    }
};

// Fixes the catalog and leaves the other two arguments open. Another catalog over the same rows is
// a different type with its own cached manifest, as with the two MapInstaller aliases below.
template <RowsOf TRows, ManifestOf TManifest>
using ProbeRows = GameRowsOver<&ProbeCatalog, TRows, TManifest>;

} // namespace CompositionTests

// The game's lists over probes, named as the game's installers are.
namespace Probe {

using GameplayInstaller = CompositionTests::ProbeRows<&Ecs::GameplayInstallerRows, &Ecs::GameplayInstallerManifest>;
using AuraInstaller = CompositionTests::ProbeRows<&Ecs::AuraInstallerRows, &Ecs::AuraInstallerManifest>;
using MapInstaller = CompositionTests::ProbeRows<&Ecs::MapInstallerRows, &Ecs::MapInstallerManifest>;
using BaseInstaller = CompositionTests::ProbeRows<&Ecs::BaseInstallerRows, &Ecs::BaseInstallerManifest>;
using RaidInstaller = CompositionTests::ProbeRows<&Ecs::RaidInstallerRows, &Ecs::RaidInstallerManifest>;
using CityInstaller = CompositionTests::ProbeRows<&Ecs::CityInstallerRows, &Ecs::CityInstallerManifest>;
using ArenaInstaller = CompositionTests::ProbeRows<&Ecs::ArenaInstallerRows, &Ecs::ArenaInstallerManifest>;
using ConvoyInstaller = CompositionTests::ProbeRows<&Ecs::ConvoyInstallerRows, &Ecs::ConvoyInstallerManifest>;
using RegularInstaller = CompositionTests::ProbeRows<&Ecs::RegularInstallerRows, &Ecs::RegularInstallerManifest>;
using BaseTutorialInstaller =
    CompositionTests::ProbeRows<&Ecs::BaseTutorialInstallerRows, &Ecs::BaseTutorialInstallerManifest>;
using CityTutorialInstaller =
    CompositionTests::ProbeRows<&Ecs::CityTutorialInstallerRows, &Ecs::CityTutorialInstallerManifest>;
using ForestTutorialInstaller =
    CompositionTests::ProbeRows<&Ecs::ForestTutorialInstallerRows, &Ecs::ForestTutorialInstallerManifest>;
using HouseTutorialInstaller =
    CompositionTests::ProbeRows<&Ecs::HouseTutorialInstallerRows, &Ecs::HouseTutorialInstallerManifest>;
using CafeTutorialInstaller =
    CompositionTests::ProbeRows<&Ecs::CafeTutorialInstallerRows, &Ecs::CafeTutorialInstallerManifest>;

// These wrappers give the probe manifests the same call form as the Ecs functions of the same
// names. Each forwards to the cached manifest of its alias, so repeated calls return the same
// object.
inline const Composition::InstallerManifest& GameplayInstallerManifest() { return GameplayInstaller::Manifest(); }
inline const Composition::InstallerManifest& AuraInstallerManifest() { return AuraInstaller::Manifest(); }
inline const Composition::InstallerManifest& MapInstallerManifest() { return MapInstaller::Manifest(); }
inline const Composition::InstallerManifest& BaseInstallerManifest() { return BaseInstaller::Manifest(); }
inline const Composition::InstallerManifest& RaidInstallerManifest() { return RaidInstaller::Manifest(); }
inline const Composition::InstallerManifest& CityInstallerManifest() { return CityInstaller::Manifest(); }
inline const Composition::InstallerManifest& ArenaInstallerManifest() { return ArenaInstaller::Manifest(); }
inline const Composition::InstallerManifest& ConvoyInstallerManifest() { return ConvoyInstaller::Manifest(); }
inline const Composition::InstallerManifest& RegularInstallerManifest() { return RegularInstaller::Manifest(); }
inline const Composition::InstallerManifest& BaseTutorialInstallerManifest() {
    return BaseTutorialInstaller::Manifest();
}
inline const Composition::InstallerManifest& CityTutorialInstallerManifest() {
    return CityTutorialInstaller::Manifest();
}
inline const Composition::InstallerManifest& ForestTutorialInstallerManifest() {
    return ForestTutorialInstaller::Manifest();
}
inline const Composition::InstallerManifest& HouseTutorialInstallerManifest() {
    return HouseTutorialInstaller::Manifest();
}
inline const Composition::InstallerManifest& CafeTutorialInstallerManifest() {
    return CafeTutorialInstaller::Manifest();
}

} // namespace Probe

// The map's list over the fixture factories.
namespace MapFactories {

using MapInstaller = CompositionTests::GameRowsOver<&CompositionTests::MapFactoryCatalog, &Ecs::MapInstallerRows,
                                                    &Ecs::MapInstallerManifest>;

} // namespace MapFactories
