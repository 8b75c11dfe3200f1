// The gameplay installer: the lists of its groups Urgent to Low, bound in list order.

#include "composition/GameplayInstaller.h"
#include "composition/EcsClientInstaller.h"
#include "composition/EcsServerInstaller.h"
#include "composition/ProbeCatalog.h"
#include "composition_probe/GameplayInstaller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Composition::InstallerManifest;
using Zelk::InstallerGenerator::ExecutionPriority;

std::vector<std::string> ProbeNames(Platform::Di::Container& container) {
    std::vector<std::string> names;
    for (auto* probe : container.ResolveAll<CompositionTests::IProbe>()) names.emplace_back(probe->ProbeName());
    return names;
}

// The concrete class of every binding in the container's dump, in binding order.
std::vector<std::string> DumpedClasses(const Platform::Di::Container& container) {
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

std::vector<std::string> RowNames(const InstallerManifest& manifest, ExecutionPriority group) {
    std::vector<std::string> names;
    for (const auto& row : manifest.rows) {
        if (row.group == group) names.emplace_back(row.className);
    }
    return names;
}

TEST(GameplayInstallerTest, BindsTheRowsOfExistingClassesInListOrder) {
    Platform::Di::Container scene("Gameplay");
    Ecs::GameplayInstaller::Install(scene);
    std::vector<std::string> expected;
    for (const auto& row : Ecs::GameplayInstallerManifest().rows) {
        if (row.bound != nullptr) expected.emplace_back(row.bound->name);
    }
    EXPECT_EQ(DumpedClasses(scene), expected);
}

TEST(GameplayInstallerTest, EveryRowBindsInListOrderOnceItsClassExists) {
    Platform::Di::Container scene("Gameplay");
    Probe::GameplayInstaller::Install(scene);
    const InstallerManifest& manifest = Probe::GameplayInstallerManifest();
    std::vector<std::string> listed;
    for (const auto& row : manifest.rows) listed.emplace_back(row.className);
    EXPECT_EQ(ProbeNames(scene), listed);
    EXPECT_EQ(manifest.BoundCount(), manifest.rows.size());
}

TEST(GameplayInstallerTest, GroupsHoldTheirListedCounts) {
    const InstallerManifest& manifest = Ecs::GameplayInstallerManifest();
    const std::map<ExecutionPriority, std::size_t> counts{{ExecutionPriority::Urgent, 2},
                                                          {ExecutionPriority::High, 26},
                                                          {ExecutionPriority::Normal, 161},
                                                          {ExecutionPriority::Low, 33}};
    for (const auto& [group, count] : counts) {
        SCOPED_TRACE(std::string(ToString(group)));
        EXPECT_EQ(RowNames(manifest, group).size(), count);
    }
    EXPECT_EQ(manifest.rows.size(), 222u);
}

TEST(GameplayInstallerTest, ListsStartAndTieAsGiven) {
    Platform::Di::Container scene("Gameplay");
    Probe::GameplayInstaller::Install(scene);
    const auto names = ProbeNames(scene);
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[0], "LocalSceneStateChangedContainer");
    EXPECT_EQ(names[1], "SpeakWorldCanvasSystem");
    EXPECT_EQ(names[2], "SaveEnabler");

    const auto high = RowNames(Probe::GameplayInstallerManifest(), ExecutionPriority::High);
    const auto at = [&](const char* name) { return std::find(high.begin(), high.end(), name) - high.begin(); };
    EXPECT_LT(at("PrebuildWindowsInitializer"), at("StartupController"));
    const std::vector<std::string> closing{
        "CreateClipSystem",           "ResetActionSystem",         "PassageFactorySystem",
        "DoorActionsFactorySystem",   "ActionsFactorySystem",      "GameActionsFactorySystem",
        "InstantiateGameSystem",      "StashInitializeSystem",     "CharacterEffectSystem",
        "PreWarmPoolCombatSystem",    "CageNpcEnterSystem",        "OnWindowChangeListener",
        "StairsActionsFactorySystem", "StartOffersSystem",         "ReplaceActionSoundNameWithSoundIdSystem",
        "PrefabFactoryCombatSystem",  "StationActionFactorySystem"};
    ASSERT_EQ(high.size(), 26u);
    EXPECT_EQ(std::vector<std::string>(high.end() - 17, high.end()), closing);

    const auto low = RowNames(Probe::GameplayInstallerManifest(), ExecutionPriority::Low);
    EXPECT_EQ(low.front(), "PositionTransformSystem");
    EXPECT_EQ(low.back(), "SetPointerDownSystem");
}

TEST(GameplayInstallerTest, NoClassIsBoundTwice) {
    Platform::Di::Container scene("Gameplay");
    Probe::GameplayInstaller::Install(scene);
    const auto names = ProbeNames(scene);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
}

TEST(GameplayInstallerTest, RowsArePlainSingleInstancesWithNonDecreasingOrders) {
    const InstallerManifest& manifest = Ecs::GameplayInstallerManifest();
    for (std::size_t i = 0; i < manifest.rows.size(); ++i) {
        const auto& row = manifest.rows[i];
        SCOPED_TRACE(std::string(row.className));
        EXPECT_EQ(row.kind, Composition::ERowKind::Bind);
        EXPECT_TRUE(row.detail.empty());
        if (i > 0 && manifest.rows[i - 1].group == row.group) {
            EXPECT_LE(manifest.rows[i - 1].order, row.order);
        }
    }
}

TEST(ExecutionTypeInstallersTest, ClientAndServerInstallersBindNothing) {
    Platform::Di::Container container("Scene");
    Ecs::EcsClientInstaller::Install(container);
    Ecs::EcsServerInstaller::Install(container);
    EXPECT_EQ(container.BindingCount(), 0u);
}

} // namespace
