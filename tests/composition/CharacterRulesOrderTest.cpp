// The character rules bind through their gameplay rows, in the frame order they rely on.

#include "composition/GameplayInstaller.h"
#include "composition/ManifestReading.h"

#include "support/character/CharacterFrame.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

using Composition::InstallerManifest;
using Composition::ManifestRow;
using CompositionTests::FindRow;
using CompositionTests::IndexOf;
using CompositionTests::RowNames;
using Zelk::InstallerGenerator::ExecutionPriority;

// Holds the gameplay manifest against RuleOrder, the rule names in the order a frame runs them.
// The first NormalRules entries belong to the Normal group and the rest to None. The first test
// checks that each name stands in its group and after the one before it; the second checks that
// the rules and a few services have a bound class.
TEST(CharacterRulesOrder, TheRulesStandInTheirGroupsInFrameOrder) {
    const InstallerManifest& manifest = Ecs::GameplayInstallerManifest();
    const auto normal = RowNames(manifest, ExecutionPriority::Normal);
    const auto none = RowNames(manifest, ExecutionPriority::None);
    const auto& order = Support::Character::RuleOrder;
    std::ptrdiff_t previous = -1;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::string name(order[i]);
        SCOPED_TRACE(name);
        const bool inNormal = i < Support::Character::NormalRules;
        const auto& group = inNormal ? normal : none;
        const std::ptrdiff_t at = IndexOf(group, name);
        ASSERT_GE(at, 0) << (inNormal ? "not in the Normal group" : "not in the None group");
        // Positions count from the start of each group, so the first rule of a group has nothing
        // to compare with. Were the last Normal rule at 40 and the first None rule at 3, comparing
        // them would fail for no reason.
        if (i != 0 && i != Support::Character::NormalRules) {
            // Only the relative order matters here; other rows may stand between two rules.
            EXPECT_GT(at, previous);
        }
        previous = at;
    }
    // Neighbours that must not drift apart.
    EXPECT_EQ(IndexOf(normal, "BuffsApplySystem"), IndexOf(normal, "BuffModificationSystem") + 1);
    // Exact neighbours: a row inserted between the two fails, unlike the looser checks below.
    EXPECT_EQ(IndexOf(normal, "SubordinateCancelDeadSystem"), IndexOf(normal, "HealthModificationSystem") + 1);
    EXPECT_LT(IndexOf(normal, "StaminaModificationAnalyticsSystem"), IndexOf(normal, "StaminaModificationSystem"));
    EXPECT_LT(IndexOf(none, "PenaltySystem"), IndexOf(none, "UpdateMaxHealthByRequestSystem"));
    EXPECT_LT(IndexOf(none, "HealthLossPerActionSystem"), IndexOf(none, "VampiricSystem"));
}

TEST(CharacterRulesOrder, EveryRuleAndServiceRowBinds) {
    const InstallerManifest& manifest = Ecs::GameplayInstallerManifest();
    std::vector<std::string> names(Support::Character::RuleOrder.begin(), Support::Character::RuleOrder.end());
    names.insert(names.end(), {"LevelUpRewards", "BuffFactory", "AttackHelper", "Penalties", "PenaltySystem",
                               "VampiricSystem", "LifestealSystem"});
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const ManifestRow* row = FindRow(manifest, name);
        // Stops at the first missing row, since the next line reads through the pointer; unbound
        // rows are all gathered.
        ASSERT_NE(row, nullptr);
        EXPECT_NE(row->bound, nullptr);
    }
}

} // namespace
