// The aura installer: two groups, bound on the gameplay scene's container after every gameplay row.

#include "composition/AuraInstaller.h"
#include "composition/GameRowsOverCatalog.h"
#include "composition/ManifestReading.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Composition::ERowKind;
using CompositionTests::IndexOf;
using CompositionTests::ProbeNames;
using CompositionTests::RowNames;
using Zelk::InstallerGenerator::ExecutionPriority;

// Checks the aura manifest itself, then what its installers put on a container. The first test
// pins names, groups and order values; the second compares the bindings with the manifest rows
// that have a class; the third installs the probe versions of both installers, in which all eight
// aura rows bind, to check their place after the gameplay rows.
TEST(AuraInstallerTest, HoldsOnlyTheGroupsNoneAndVeryLowInListOrder) {
    const auto& manifest = Ecs::AuraInstallerManifest();
    EXPECT_EQ(RowNames(manifest, ExecutionPriority::None),
              (std::vector<std::string>{"AuraUpdateSystem", "AuraImplementationDatabase", "BleedingAuraImplementation",
                                        "RootAuraImplementation", "SlowdownAuraImplementation", "AuraAddedSystem",
                                        "AuraIncrementLifetimeSystem"}));
    EXPECT_EQ(RowNames(manifest, ExecutionPriority::VeryLow), (std::vector<std::string>{"AuraDestroyedSystem"}));
    // Seven rows in None and one in VeryLow make up the eight, so a row added to another group
    // fails here.
    ASSERT_EQ(manifest.rows.size(), 8u);
    for (const auto& row : manifest.rows) {
        SCOPED_TRACE(std::string(row.className));
        EXPECT_EQ(row.kind, ERowKind::Bind);
        EXPECT_TRUE(row.detail.empty());
        EXPECT_TRUE(row.label.empty());
        // Only the update system declares an order of its own, ahead of the database and implementations.
        EXPECT_EQ(row.order, row.className == "AuraUpdateSystem" ? 10000 : 100000);
    }
}

TEST(AuraInstallerTest, BindsTheRowsOfExistingClassesInListOrder) {
    Platform::Di::Container scene("Gameplay");
    Ecs::AuraInstaller::Install(scene);
    std::vector<std::string> expected;
    for (const auto& row : Ecs::AuraInstallerManifest().rows) {
        // Rows without a class are left out of the expectation, so it follows the manifest as
        // classes gain bindings.
        if (row.bound != nullptr) expected.emplace_back(row.bound->name);
    }
    EXPECT_EQ(CompositionTests::DumpedClasses(scene), expected);
}

TEST(AuraInstallerTest, EveryAuraClassBindsAfterEveryGameplayClass) {
    Platform::Di::Container scene("Gameplay");
    Probe::GameplayInstaller::Install(scene);
    // Counted between the two installs, so the aura rows' share can be told apart from the
    // gameplay rows.
    const std::size_t gameplay = scene.BindingCount();
    Probe::AuraInstaller::Install(scene);
    const auto names = ProbeNames(scene);
    // Has to stop the test on failure: the iterator arithmetic below steps back eight names from
    // the end.
    ASSERT_EQ(names.size(), gameplay + 8);

    std::vector<std::string> aura;
    for (const auto& row : Probe::AuraInstallerManifest().rows) aura.emplace_back(row.className);
    EXPECT_EQ(std::vector<std::string>(names.end() - 8, names.end()), aura);
    // The two groups touch: the first aura row directly follows this gameplay row.
    EXPECT_EQ(IndexOf(names, "GameDestroyedSystem") + 1, IndexOf(names, "AuraUpdateSystem"));
    EXPECT_EQ(names.back(), "AuraDestroyedSystem");
    // No class is bound by both installers.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
}

} // namespace
