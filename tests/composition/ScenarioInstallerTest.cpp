// The scenario installer: one list in binding order, the builder under its interface only; the
// classes bind at their rows.

#include "composition/ScenarioInstaller.h"
#include "composition/ManifestReading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The names are gathered in row order and compared as a whole vector, so a missing, extra,
// repeated or swapped row fails, and the failure prints both lists.
TEST(ScenarioInstallerTest, ListsTheFifteenRowsInBindingOrder) {
    const auto& manifest = Ecs::ScenarioInstallerManifest();
    EXPECT_FALSE(manifest.grouped);
    std::vector<std::string> names;
    for (const auto& row : manifest.rows) names.emplace_back(row.className);
    EXPECT_EQ(names, (std::vector<std::string>{
                         "ScenarioFsmFactory", "ScenarioFsmStatesBuilder", "ScenarioFsmBuilder",
                         "UpdateScenarioStateCooldownSystem", "LocationExitAbortSituationalTutorialListener",
                         "ApplicationQuitAbortSituationalTutorialHandler", "ScenarioFsmBrainUpdateSystem",
                         "ScenarioFsmStateUpdateSystem", "ScenarioFsmStateStrategy", "ScenarioEndedDestroyFsmSystem",
                         "SituationalTutorialAnalytics", "SituationalTutorialStartedAnalyticsSystem",
                         "ScenarioFinishHandler", "DestroyScenarioFsmSystem", "DestroyScenarioFsmStateSystem"}));
    for (const auto& row : manifest.rows) {
        SCOPED_TRACE(std::string(row.className));
        // Only ScenarioFsmBuilder may carry a detail; the expected text is empty for the other
        // fourteen rows.
        EXPECT_EQ(row.detail, row.className == "ScenarioFsmBuilder" ? "interfaces-only" : "");
    }
}

// Both lists are filled in the same pass, so a row whose bound is null shows up as a name missing
// from the first list. Installing into an empty container then has to leave exactly one binding
// for each bound row, so an installer that skips a row or registers something beyond the manifest
// changes the count.
TEST(ScenarioInstallerTest, EveryRowBinds) {
    std::vector<std::string> bound;
    std::vector<std::string> names;
    for (const auto& row : Ecs::ScenarioInstallerManifest().rows) {
        names.emplace_back(row.className);
        if (row.bound != nullptr) bound.emplace_back(row.className);
    }
    EXPECT_EQ(bound, names) << "every row binds";
    Platform::Di::Container scene("Gameplay");
    Ecs::ScenarioInstaller::Install(scene);
    EXPECT_EQ(scene.BindingCount(), bound.size());
}

} // namespace
