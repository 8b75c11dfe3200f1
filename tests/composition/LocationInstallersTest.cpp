// The location and tutorial-chapter installers: their lists, the groups their components run, and
// the building sub-installer's place in the base and the raid.

#include "composition/AllInstallerManifests.h"
#include "composition/ArenaInstaller.h"
#include "composition/BaseInstaller.h"
#include "composition/BaseTutorialInstaller.h"
#include "composition/CafeTutorialInstaller.h"
#include "composition/CityInstaller.h"
#include "composition/CityTutorialInstaller.h"
#include "composition/ConvoyInstaller.h"
#include "composition/ForestTutorialInstaller.h"
#include "composition/GameRowsOverCatalog.h"
#include "composition/HouseTutorialInstaller.h"
#include "composition/LocationEcsCalls.h"
#include "composition/LocationEcsInstallers.h"
#include "composition/ManifestReading.h"
#include "composition/RaidInstaller.h"
#include "composition/RegularInstaller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Composition::ERowKind;
using Composition::InstallerManifest;
using Composition::ManifestRow;
using CompositionTests::IndexOf;
using CompositionTests::ProbeNames;
using CompositionTests::RowNames;
using Zelk::InstallerGenerator::ExecutionPriority;
using Install = std::function<void(Platform::Di::Container&)>;

// The order matters: these names stand in for the sub-installer row in probe lists and are
// compared as whole vectors, so the system has to be bound before the model.
const std::vector<std::string> BuildingFixture{"Building.FixtureSystem", "Building.FixtureModel"};

// Finds a manifest by its installer name with a linear scan and returns a reference, so callers
// can read the rows without a null check. This differs from the helper of the same name in
// CompositionTests, which returns a pointer and gives nullptr for an unknown name.
const InstallerManifest& GameManifest(std::string_view installer) {
    for (const auto* manifest : Ecs::AllInstallerManifests()) {
        if (manifest->installer == installer) return *manifest;
    }
    // An unknown name ends the test with this exception, which gtest reports as a failure together
    // with the name that was asked for.
    throw std::logic_error("no manifest of " + std::string(installer));
}

// What binding the given groups of a manifest gives, class by class, with the catalog it was
// built against: a sub-installer's row stands for what it binds (its own manifest's rows, or, with
// the probes, the fixture building bindings).
std::vector<std::string> Expected(const InstallerManifest& manifest, const std::vector<ExecutionPriority>& groups,
                                  bool probes) {
    std::vector<std::string> names;
    // Groups form the outer loop, so the result follows the order of the argument and not that of
    // the manifest. A group passed twice gives its rows twice, and a group left out drops them;
    // the comparisons with the container rely on both.
    for (ExecutionPriority group : groups) {
        for (const ManifestRow& row : manifest.rows) {
            if (row.group != group) continue;
            // With probes the row gives the two fixture names whether or not it has a bound class,
            // so one manifest row becomes two entries in the result.
            if (row.kind == ERowKind::SubInstaller && probes) {
                names.insert(names.end(), BuildingFixture.begin(), BuildingFixture.end());
            } else if (row.kind == ERowKind::SubInstaller) {
                // A sub-installer row without a bound class contributes nothing, and its manifest
                // is not looked up, so the throwing search is not reached for it.
                if (row.bound == nullptr) continue;
                // The sub-manifest is taken whole, in its own row order: the requested groups
                // filter only the outer row. The expansion goes one level deep, so a sub-installer
                // inside it would appear under its bound name.
                for (const ManifestRow& sub : GameManifest(row.className).rows) {
                    if (sub.bound != nullptr) names.emplace_back(sub.bound->name);
                }
            } else if (probes) {
                // Over probes the expected name is the one the list declares, so a row counts here
                // even if the game's catalog has no class for it.
                names.emplace_back(row.className);
            } else if (row.bound != nullptr) {
                // Rows without a bound class are skipped, which is why this list can be shorter
                // than the manifest while still keeping its order.
                names.emplace_back(row.bound->name);
            }
        }
    }
    return names;
}

// One installer with what is expected of it and the ways to run it. The table below fills it by
// position, so reordering fields means reordering each entry; the several fields of the same type
// would swap without a compile error.
struct Location {
    const char* installer;
    // Counts manifest rows, including those with no bound class, so it can exceed the number of
    // bindings the installer makes.
    std::size_t declarations;
    std::vector<ExecutionPriority> componentGroups; // the groups its component runs, in order
    // The two getters give the list in two forms: the game's, where a row may have no bound class,
    // and the one over probes. Expected must be given the form that matches the container it is
    // compared with.
    const InstallerManifest& (*manifest)();
    const InstallerManifest& (*probeManifest)();
    Install install;    // the generated Install
    Install component;  // the game's component
    Install probeCalls; // the component's calls over the probe installer
};

// Returns the table the looping tests share. A new location needs an entry here and one in the
// group map of ListsHoldTheirGroupsInRunOrder, whose lookup throws on a missing name.
const std::vector<Location>& Locations() {
    using enum ExecutionPriority;
    namespace Calls = Ecs::Installers::Calls;
    // Built once, on the first call, and then handed out by reference. The call template in the
    // last field has to fit the groups in the third: a list with only the None group uses
    // NoneGroup, while the base, with four groups, uses Whole.
    static const std::vector<Location> locations{
        {"BaseInstaller",
         116,
         {High, Normal, None, VeryLow},
         &Ecs::BaseInstallerManifest,
         &Probe::BaseInstallerManifest,
         &Ecs::BaseInstaller::Install,
         [](auto& c) { Ecs::Installers::BaseEcsInstaller().InstallBindings(c); },
         &Calls::Whole<Probe::BaseInstaller>},
        {"RaidInstaller",
         101,
         {High, None},
         &Ecs::RaidInstallerManifest,
         &Probe::RaidInstallerManifest,
         &Ecs::RaidInstaller::Install,
         [](auto& c) { Ecs::Installers::RaidEcsInstaller().InstallBindings(c); },
         &Calls::Raid<Probe::RaidInstaller>},
        {"CityInstaller",
         16,
         {None},
         &Ecs::CityInstallerManifest,
         &Probe::CityInstallerManifest,
         &Ecs::CityInstaller::Install,
         [](auto& c) { Ecs::Installers::CityEcsInstaller().InstallBindings(c); },
         &Calls::NoneGroup<Probe::CityInstaller>},
        {"ArenaInstaller",
         25,
         {None},
         &Ecs::ArenaInstallerManifest,
         &Probe::ArenaInstallerManifest,
         &Ecs::ArenaInstaller::Install,
         [](auto& c) { Ecs::Uncommon::ArenaEcsInstaller().InstallBindings(c); },
         &Calls::NoneGroup<Probe::ArenaInstaller>},
        {"ConvoyInstaller",
         1,
         {Normal},
         &Ecs::ConvoyInstallerManifest,
         &Probe::ConvoyInstallerManifest,
         &Ecs::ConvoyInstaller::Install,
         [](auto& c) { Ecs::Installers::ConvoyEcsInstaller().InstallBindings(c); },
         &Calls::NormalGroup<Probe::ConvoyInstaller>},
        {"RegularInstaller",
         5,
         {None},
         &Ecs::RegularInstallerManifest,
         &Probe::RegularInstallerManifest,
         &Ecs::RegularInstaller::Install,
         [](auto& c) { Ecs::Uncommon::RegularEcsInstaller().InstallBindings(c); },
         &Calls::NoneGroup<Probe::RegularInstaller>},
        {"BaseTutorialInstaller",
         161,
         {None},
         &Ecs::BaseTutorialInstallerManifest,
         &Probe::BaseTutorialInstallerManifest,
         &Ecs::BaseTutorialInstaller::Install,
         [](auto& c) { Ecs::Installers::BaseTutorialEcsInstaller().InstallBindings(c); },
         &Calls::NoneGroup<Probe::BaseTutorialInstaller>},
        {"CityTutorialInstaller",
         84,
         {None, VeryLow},
         &Ecs::CityTutorialInstallerManifest,
         &Probe::CityTutorialInstallerManifest,
         &Ecs::CityTutorialInstaller::Install,
         [](auto& c) { Ecs::Installers::CityTutorialEcsInstaller().InstallBindings(c); },
         &Calls::CityTutorial<Probe::CityTutorialInstaller>},
        {"ForestTutorialInstaller",
         24,
         {None},
         &Ecs::ForestTutorialInstallerManifest,
         &Probe::ForestTutorialInstallerManifest,
         &Ecs::ForestTutorialInstaller::Install,
         [](auto& c) { Ecs::Installers::ForestTutorialEcsInstaller().InstallBindings(c); },
         &Calls::NoneGroup<Probe::ForestTutorialInstaller>},
        {"HouseTutorialInstaller",
         33,
         {None},
         &Ecs::HouseTutorialInstallerManifest,
         &Probe::HouseTutorialInstallerManifest,
         &Ecs::HouseTutorialInstaller::Install,
         [](auto& c) { Ecs::Installers::HouseTutorialEcsInstaller().InstallBindings(c); },
         &Calls::NoneGroup<Probe::HouseTutorialInstaller>},
        {"CafeTutorialInstaller",
         13,
         {None},
         &Ecs::CafeTutorialInstallerManifest,
         &Probe::CafeTutorialInstallerManifest,
         &Ecs::CafeTutorialInstaller::Install,
         [](auto& c) { Ecs::Installers::CafeTutorialEcsInstaller().InstallBindings(c); },
         &Calls::NoneGroup<Probe::CafeTutorialInstaller>},
    };
    return locations;
}

// The groups in the order in which lists hold them, with None between Low and VeryLow. Expected
// walks this order, so a group missing here would silently lose its rows from the expected names.
std::vector<ExecutionPriority> AllGroups() {
    using enum ExecutionPriority;
    return {Urgent, High, Normal, Low, None, VeryLow};
}

// Runs the generated Install directly, without the component, so a failure here points at the list
// or the catalog and not at the choice of groups.
TEST(LocationInstallersTest, EachInstallerBindsItsListFilteredToExistingClasses) {
    for (const Location& location : Locations()) {
        SCOPED_TRACE(location.installer);
        EXPECT_EQ(location.manifest().installer, location.installer);
        // The size check sees a lost declaration even when its class is not bound; the comparison
        // of bindings below could not notice that.
        EXPECT_EQ(location.manifest().rows.size(), location.declarations);
        // A new container for each location keeps the bindings of one installer out of the dump of
        // the next.
        Platform::Di::Container scene("Location");
        location.install(scene);
        // Compares whole vectors, so order and repeats count as well as the names themselves.
        EXPECT_EQ(CompositionTests::DumpedClasses(scene), Expected(location.manifest(), AllGroups(), false));
    }
}

// Checks the component twice: over the game's classes, and over probes. The first pass alone would
// miss a wrongly run group whose rows have no bound class, since such a group leaves no trace in
// the dump.
TEST(LocationInstallersTest, EachComponentRunsItsGroupsAndNoOther) {
    for (const Location& location : Locations()) {
        SCOPED_TRACE(location.installer);
        Platform::Di::Container game("Location");
        location.component(game);
        EXPECT_EQ(CompositionTests::DumpedClasses(game),
                  Expected(location.manifest(), location.componentGroups, false));

        // Over probes every row binds, so a group run too many, too few or twice shows.
        Platform::Di::Container probes("Location");
        // Runs the call template named in the table and not the component object, because the
        // component's calls are tied to the game's installer while the template accepts the probe
        // one.
        location.probeCalls(probes);
        const auto names = ProbeNames(probes);
        EXPECT_EQ(names, Expected(location.probeManifest(), location.componentGroups, true));
        // Its groups are all the list has: the component runs every row once.
        EXPECT_EQ(Expected(location.probeManifest(), location.componentGroups, true),
                  Expected(location.probeManifest(), AllGroups(), true));
    }
}

// Checks the order of groups in the manifest itself, without installing anything.
TEST(LocationInstallersTest, ListsHoldTheirGroupsInRunOrder) {
    using enum ExecutionPriority;
    // Written out separately from componentGroups, so a change to the groups of a list has to be
    // made in both tables.
    const std::map<std::string, std::vector<ExecutionPriority>> groups{
        {"BaseInstaller", {High, Normal, None, VeryLow}},
        {"RaidInstaller", {High, None}},
        {"CityInstaller", {None}},
        {"ArenaInstaller", {None}},
        {"ConvoyInstaller", {Normal}},
        {"RegularInstaller", {None}},
        {"BaseTutorialInstaller", {None}},
        {"CityTutorialInstaller", {None, VeryLow}},
        {"ForestTutorialInstaller", {None}},
        {"HouseTutorialInstaller", {None}},
        {"CafeTutorialInstaller", {None}},
    };
    for (const Location& location : Locations()) {
        SCOPED_TRACE(location.installer);
        std::vector<ExecutionPriority> held;
        for (const ManifestRow& row : location.manifest().rows) {
            // Collapses neighbouring rows of one group into a single entry. Rows of High, Normal,
            // Normal, None give {High, Normal, None}, whereas None, VeryLow, None would give three
            // entries, so a group split in two fails the comparison.
            if (held.empty() || held.back() != row.group) held.push_back(row.group);
        }
        EXPECT_EQ(held, groups.at(location.installer));
    }
}

// The position matters as well as the presence: the fixture names have to be the first two probes,
// ahead of the installer's own rows.
TEST(LocationInstallersTest, TheBuildingSubInstallerComesFirstInTheBaseAndOnceInTheRaid) {
    Platform::Di::Container base("Base");
    Ecs::Installers::Calls::Whole<Probe::BaseInstaller>(base);
    const auto baseNames = ProbeNames(base);
    // A fatal check, because the lines below take two elements from the start and then index 2,
    // which would run past the end of a shorter list.
    ASSERT_GE(baseNames.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(baseNames.begin(), baseNames.begin() + 2), BuildingFixture);
    EXPECT_EQ(baseNames[2], "BuildingInitializer");

    Platform::Di::Container raid("Raid");
    Ecs::Installers::Calls::Raid<Probe::RaidInstaller>(raid);
    const auto raidNames = ProbeNames(raid);
    ASSERT_GE(raidNames.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(raidNames.begin(), raidNames.begin() + 2), BuildingFixture);
    // In the raid the sub-installer is all that High holds, so the third probe is already the
    // first row of None. In the base, index 2 is checked against a fixed name.
    EXPECT_EQ(raidNames[2], RowNames(Probe::RaidInstallerManifest(), ExecutionPriority::None).front());
    for (const std::string& name : BuildingFixture) {
        // The comparison at the front cannot see a second run of the sub-installer further down
        // the list; the count does.
        EXPECT_EQ(std::count(raidNames.begin(), raidNames.end(), name), 1) << name;
    }

    // Running High alone shows that the fixture names come from this group and that nothing else
    // is bound in it.
    Platform::Di::Container high("Raid");
    Probe::RaidInstaller::High(high);
    EXPECT_EQ(ProbeNames(high), BuildingFixture);
    // Switches to the game's manifest, since the probes say nothing about the row's kind, order or
    // bound class there.
    const ManifestRow& row = Ecs::RaidInstallerManifest().rows.front();
    EXPECT_EQ(row.kind, ERowKind::SubInstaller);
    EXPECT_EQ(row.className, "BuildingInstaller");
    EXPECT_EQ(row.order, 10);
    // Without a bound class Expected would skip this row, and the building bindings would drop out
    // of the raid's expected list.
    EXPECT_NE(row.bound, nullptr);
}

TEST(LocationInstallersTest, TheBaseAndTheRaidCloseWithTheNavmeshListener) {
    Platform::Di::Container base("Base");
    Probe::BaseInstaller::Install(base);
    const auto names = ProbeNames(base);
    ASSERT_GE(names.size(), 3u);
    // Counted from the end because the sub-installer row gives two probes: positions in names run
    // one ahead of positions in rows after it, but the tail lines up.
    EXPECT_EQ(
        std::vector<std::string>(names.end() - 3, names.end()),
        (std::vector<std::string>{"HideDiderActionIconsMutantAttackSystem",
                                  "UpdateNavmeshAfterLoadBuildingsLoadedListener", "MutantAttackLocationLoadHandler"}));
    const auto& rows = Ecs::BaseInstallerManifest().rows;
    // Fatal, since the fixed indices up to 115 below are valid only with 116 rows.
    ASSERT_EQ(rows.size(), 116u);
    EXPECT_EQ(rows[113].order, 141000);
    // The high order places this row after the one with 141000, but only inside its own group. The
    // last row still follows it because VeryLow comes after None, whatever the orders are.
    EXPECT_EQ(rows[114].order, 1000000);
    EXPECT_EQ(rows[114].group, ExecutionPriority::None);
    EXPECT_EQ(rows[115].group, ExecutionPriority::VeryLow);

    const auto& raid = Ecs::RaidInstallerManifest().rows;
    // The raid has no VeryLow group, so here the listener is the last row of the whole list.
    EXPECT_EQ(raid.back().className, "UpdateNavmeshAfterLoadBuildingsLoadedListener");
    EXPECT_EQ(raid.back().order, 1000000);
}

TEST(LocationInstallersTest, TheCityChaptersVeryLowBindingFollowsEveryOtherInTheInjectedList) {
    Platform::Di::Container city("City");
    Ecs::Installers::Calls::CityTutorial<Probe::CityTutorialInstaller>(city);
    const auto names = ProbeNames(city);
    // Equal to the declared row count, as this list has no sub-installer and each row gives one
    // probe. It also guards the index below.
    ASSERT_EQ(names.size(), 84u);
    EXPECT_EQ(names.back(), "ShowPlayerCreationUiOnLocationLoadedListener");
    // Index 82 is the last of None and index 83 the only VeryLow row, so the initializer closes
    // its group without closing the list.
    EXPECT_EQ(names[82], "CityTutorialInitializer");
}

TEST(LocationInstallersTest, EachChapterOpensWithProgressAndClosesWithStatisticsAndItsInitializer) {
    const std::map<std::string, std::string> initializers{
        {"BaseTutorialInstaller", "BaseTutorialInitializer"},
        {"CityTutorialInstaller", "CityTutorialInitializer"},
        {"ForestTutorialInstaller", "ForestTutorialInitializer"},
        {"HouseTutorialInstaller", "HouseTutorialInitializer"},
        {"CafeTutorialInstaller", "CafeTutorialInitializer"},
    };
    // Reads the manifests only; no container is built, so rows without a bound class are checked
    // too.
    for (const auto& [installer, initializer] : initializers) {
        SCOPED_TRACE(installer);
        const InstallerManifest& manifest = GameManifest(installer);
        const auto none = RowNames(manifest, ExecutionPriority::None);
        // Keeps size() - 2 from wrapping around on a short list, and leaves room for three
        // separate rows to match.
        ASSERT_GE(none.size(), 3u);
        EXPECT_EQ(none.front(), "TutorialLocationsProgressUpdatedSystem");
        EXPECT_EQ(none[none.size() - 2], "TutorialStatisticsSystem");
        EXPECT_EQ(none.back(), initializer);
        // Counts by suffix and not by the expected name, so the initializer of another chapter in
        // this list would raise the count to 2 and fail.
        std::size_t initializerRows = 0;
        for (const ManifestRow& row : manifest.rows) {
            if (row.className.ends_with("TutorialInitializer")) ++initializerRows;
            if (row.className == initializer) {
                // The larger order puts the initializer last within None. The check covers the
                // other groups as well: the city's VeryLow row has 100000, yet follows the 300000
                // of the initializer, because the group decides before the order does.
                EXPECT_EQ(row.order, 300000);
            } else {
                EXPECT_EQ(row.order, 100000) << row.className;
            }
        }
        EXPECT_EQ(initializerRows, 1u);
    }
}

// Anchors at the joints of the lists: a row lost, doubled or moved before one shifts it.
TEST(LocationInstallersTest, RowsSitAtTheirListedPositions) {
    // A fixed point in a list. The position counts within the group, so rows added to another
    // group do not move it.
    struct Anchor {
        const char* installer;
        ExecutionPriority group;
        std::size_t position; // from 1, inside the group
        const char* name;
        int order;
    };
    using enum ExecutionPriority;
    // Anchors on the last row also pin the length from below: position 25 in the arena's None
    // group is the last of its 25 declared rows.
    const Anchor anchors[] = {
        {"BaseInstaller", Normal, 1, "LootBoxRefreshSystem", 1250},
        {"BaseInstaller", None, 1, "BuildingLoadProcessor", 900},
        {"BaseInstaller", None, 2, "BuildingConstructionScrollRectMediator.Factory", 10000},
        {"BaseInstaller", None, 28, "StationBlueprintTilePanel.Factory", 100000},
        {"BaseInstaller", None, 50, "BuildingConstructionItemsDataBuilder", 100000},
        {"BaseInstaller", None, 103, "OnGiveUpListener", 100000},
        {"BaseInstaller", None, 109, "BuildingConstructionScrollRectMediator.Pool", 100000},
        {"RaidInstaller", None, 2, "RaidPresetSubProvider", 9400},
        {"RaidInstaller", None, 7, "RaidIconSubPanel", 10500},
        {"RaidInstaller", None, 40, "BuildingRecipeItem", 100000},
        {"RaidInstaller", None, 89, "RaidOnGiveUpListener", 100000},
        {"CityInstaller", None, 15, "FirstSessionGameplayAnalytics", 100000},
        {"ArenaInstaller", None, 1, "RankIconSubPanel", 10500},
        {"ArenaInstaller", None, 25, "RegularNpcLevelRangeProvider", 100000},
        {"ConvoyInstaller", Normal, 1, "ConvoyBuilder", 1000},
        {"RegularInstaller", None, 5, "ConvoyFailDeferredMessageHandler", 100000},
        {"BaseTutorialInstaller", None, 31, "BaseGoToEnemyTutorialBase", 100000},
        {"BaseTutorialInstaller", None, 103, "TutorialStepChangedUpdateActiveSystem", 100000},
        {"BaseTutorialInstaller", None, 158, "BaseWaitSpawnMutantsTutorialSteps", 100000},
        {"CityTutorialInstaller", None, 59, "TutorialStepChangedUpdateActiveSystem", 100000},
        {"ForestTutorialInstaller", None, 3, "ForestTutorialRangS", 100000},
        {"HouseTutorialInstaller", None, 18, "TutorialStepChangedUpdateActiveSystem", 100000},
        {"CafeTutorialInstaller", None, 9, "CafeWaitCompleteQuest17TutorialStep", 100000},
    };
    for (const Anchor& anchor : anchors) {
        SCOPED_TRACE(std::string(anchor.installer) + " " + anchor.name);
        // Collects pointers into the manifest's rows, filtered by group, so that the anchor's
        // position can be used as an index.
        std::vector<const ManifestRow*> rows;
        for (const ManifestRow& row : GameManifest(anchor.installer).rows) {
            if (row.group == anchor.group) rows.push_back(&row);
        }
        // Guards the index below. Being fatal, it ends the whole test, so anchors after a failing
        // one are not checked in that run.
        ASSERT_GE(rows.size(), anchor.position);
        // Subtracting one turns the position, which starts at 1, into an index: position 28 reads
        // rows[27].
        EXPECT_EQ(rows[anchor.position - 1]->className, anchor.name);
        EXPECT_EQ(rows[anchor.position - 1]->order, anchor.order);
    }
}

TEST(LocationInstallersTest, RowsTakeTheFormsTheListsGive) {
    for (const char* installer : {"BaseInstaller", "RaidInstaller"}) {
        SCOPED_TRACE(installer);
        std::map<std::string, const ManifestRow*> rows;
        // Indexed by class name for the lookups below; a repeated name would keep only its last
        // row.
        for (const ManifestRow& row : GameManifest(installer).rows) rows[std::string(row.className)] = &row;
        for (const char* factory : {"StationBlueprintTilePanel.Factory", "StationBlueprintLevelPanel.Factory"}) {
            // Has to be fatal and come before the lookups: operator[] on a missing name would
            // insert a null pointer, and the next line would dereference it.
            ASSERT_TRUE(rows.contains(factory)) << factory;
            EXPECT_EQ(rows[factory]->kind, ERowKind::Factory);
            // The product is the part before the dot, so StationBlueprintTilePanel.Factory expects
            // the detail "factory of StationBlueprintTilePanel; no parameters".
            const std::string product(std::string_view(factory).substr(0, std::string_view(factory).find('.')));
            EXPECT_EQ(rows[factory]->detail, "factory of " + product + "; no parameters");
        }
        // Not marked as a factory of the container: a plain binding.
        EXPECT_EQ(rows["BuildingConstructionScrollRectMediator.Factory"]->kind, ERowKind::Bind);
        std::size_t special = 0;
        for (const auto& [name, row] : rows) {
            if (row->kind != ERowKind::Bind) {
                ++special;
            } else {
                // A plain binding has no detail, so text appearing on one means its row was read
                // as some other form.
                EXPECT_TRUE(row->detail.empty()) << name;
            }
        }
        EXPECT_EQ(special, 3u); // the two factories and the building sub-installer
    }
}

} // namespace
