// The project installer binds its list, in order, as far as the classes exist, with each row's form.

#include "composition/ProjectInstaller.h"
#include "composition/InstallerManifest.h"
#include "composition/LocalNotificationInstaller.h"
#include "composition/ProjectEcsInstaller.h"
#include "composition/StatisticsInstaller.h"
#include "platform/di/Container.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/CompoundAnalyticsProvider.h"
#include "services/analytics/DebugAnalyticsController.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/analytics/statistics/StatisticsDatabase.h"
#include "services/analytics/statistics/StatisticsEventHandler.h"
#include "services/analytics/statistics/StatisticsManager.h"
#include "startup/project/EngineBindingsInstaller.h"
#include "support/services/localization/TextTable.h"
#include "support/startup/ProjectFixture.h"
#include "ui/framework/styles/StyleConfig.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using ::ProductAnalyticsWrapper;
using Zelk::Analytics::CompoundAnalyticsProvider;

// Compares what the project installer binds with the rows of its manifest, by reading the
// container's text dump back into DumpLine records. The fixture installs the whole project for a
// release or a debug build, as the test parameter says, and notes the binding count before and
// after the installer under test, so its lines can be cut out by index. The list test walks rows
// and lines side by side with one cursor; the others resolve services from the built container and
// check which object stands behind which interface.
struct DumpLine {
    std::size_t index;
    std::string contracts;
    std::string concrete;
    std::string options;
};

// Splits each line after the heading at fixed marks. A line "7: IA, A -> A (Transient, non-lazy)"
// gives index 7, contracts "IA, A", concrete "A" and options "Transient, non-lazy)"; the closing
// bracket stays, and the prefix and substring checks made on the options do not depend on it.
std::vector<DumpLine> Lines(const std::string& dump) {
    std::vector<DumpLine> lines;
    std::istringstream in(dump);
    std::string text;
    std::getline(in, text); // the heading
    while (std::getline(in, text)) {
        const auto colon = text.find(": ");
        const auto arrow = text.find(" -> ");
        // Searched from the end, so a " (" inside a type name does not cut the name short.
        const auto open = text.rfind(" (");
        lines.push_back({std::stoul(text.substr(0, colon)), text.substr(colon + 2, arrow - colon - 2),
                         text.substr(arrow + 4, open - arrow - 4), text.substr(open + 2)});
    }
    return lines;
}

// One project container whose bindings of the project installer are told apart by their range.
struct ProjectInstallerRows : ::testing::TestWithParam<bool> {
    ProjectInstallerRows() : engine("1.6.7", GetParam()) {
        project.Install(std::make_shared<Ecs::Bootstrap::EngineBindingsInstaller>(engine.Services()));
        // What the localization part binds before this list: the sender of local notifications needs it.
        project.BindInstance<Zelk::Localization::ILocalization>(texts);
        project.Install(std::make_shared<Ecs::ProjectEcsInstaller>());
        first = project.BindingCount();
        project.Install(std::make_shared<Ecs::ProjectInstaller>());
        last = project.BindingCount();
        // Installed after last is read: these take part in Build but stay out of the compared
        // range.
        project.Install(Support::Startup::ProjectPrefabsFromContent());
        project.Install(Support::Startup::ProjectSettingsFromContent());
        project.Install(Support::Startup::TradeFromContent());
        project.Install(Support::Startup::LegacyStoreFromContent());
        project.Install(Support::Startup::AttributionFromContent());
        project.Build();
    }

    std::vector<DumpLine> ProjectInstallerLines() const {
        std::vector<DumpLine> result;
        for (DumpLine& line : Lines(project.DumpBindings())) {
            if (line.index >= first && line.index < last) result.push_back(std::move(line));
        }
        return result;
    }

    Support::Startup::StartupEngine engine;
    Testing::TextTable texts;
    Platform::Di::Container project{"ProjectContext"};
    std::size_t first = 0;
    std::size_t last = 0;
};

// What a sub-installer row of the list binds, read from a container of its own.
std::vector<DumpLine> SubInstallerLines(std::string_view className) {
    // The scratch container is never built; just its list of bindings is read, so the dependencies
    // of these services need not be bound here.
    Platform::Di::Container scratch{"Scratch"};
    if (className == "StatisticsInstaller") {
        Zelk::Statistics::StatisticsInstaller::Install(scratch);
    } else if (className == "LocalNotificationInstaller") {
        Zelk::LocalNotification::LocalNotificationInstaller::Install(scratch);
    } else {
        // ADD_FAILURE records the failure without leaving the function, so a new sub-installer row
        // needs a branch here to pass.
        ADD_FAILURE() << "no sub-installer named " << className << " is known to this test";
    }
    return Lines(scratch.DumpBindings());
}

TEST_P(ProjectInstallerRows, DumpIsTheListFilteredToExistingClassesWithEachRowsForm) {
    const bool debug = GetParam();
    const auto lines = ProjectInstallerLines();
    std::size_t at = 0;
    for (const auto& row : Ecs::ProjectInstallerManifest().rows) {
        // A row without a bound class takes no line in the dump, so the cursor stays where it is.
        if (row.bound == nullptr) continue;
        const std::string detail(row.detail);
        // Rows marked for the other kind of build are left out: a debug run skips details holding
        // "release", a release run those holding "debug".
        if (detail.find(debug ? "release" : "debug") != std::string::npos) continue;
        SCOPED_TRACE(std::string(row.className));
        // A sub-installer's bindings stand at its row's place, in its own order.
        if (row.kind == Composition::ERowKind::SubInstaller) {
            for (const DumpLine& sub : SubInstallerLines(row.className)) {
                // Has to be fatal, since the next line indexes with at, which must be below the
                // size.
                ASSERT_LT(at, lines.size()) << project.DumpBindings();
                EXPECT_EQ(lines[at].concrete, sub.concrete);
                EXPECT_EQ(lines[at].contracts, sub.contracts);
                ++at;
            }
            continue;
        }
        ASSERT_LT(at, lines.size()) << project.DumpBindings();
        const DumpLine& line = lines[at++];
        const std::string name(row.bound->name);
        EXPECT_EQ(line.concrete, name);
        // Each of these compares two yes-or-no answers, so an option the row does not name fails
        // as well as one it names and the dump lacks.
        EXPECT_EQ(line.options.find("non-lazy") != std::string::npos, detail.find("non-lazy") != std::string::npos);
        // rfind with position 0 can match just at the start, so this asks whether the options
        // begin with the word.
        EXPECT_EQ(line.options.rfind("Transient", 0) == 0, detail.find("transient") != std::string::npos);
        EXPECT_EQ(line.options.rfind("Instance", 0) == 0, detail.find("new-object") != std::string::npos);
        EXPECT_EQ(line.options.find("conditional") != std::string::npos, detail.find("into=") != std::string::npos);
        // The added commas make this a match of a whole name: ", IA, A," holds ", A,", while a
        // contract "AB" alone would give ", AB," and not match A.
        const bool underOwnType = (", " + line.contracts + ",").find(", " + name + ",") != std::string::npos;
        EXPECT_EQ(underOwnType, detail.find("interfaces-only") == std::string::npos) << line.contracts;
    }
    // Equal at the end means the installer bound nothing beyond its rows.
    EXPECT_EQ(at, lines.size()) << project.DumpBindings();
}

TEST_P(ProjectInstallerRows, OneAnalyticsControllerByKindOfBuild) {
    auto& analytics = project.Resolve<Zelk::Analytics::IAnalytics>();
    const bool debug = dynamic_cast<Zelk::Analytics::DebugAnalyticsController*>(&analytics) != nullptr;
    const bool release = dynamic_cast<Zelk::Analytics::AnalyticsController*>(&analytics) != nullptr;
    EXPECT_EQ(debug, GetParam());
    EXPECT_EQ(release, !GetParam());
    EXPECT_EQ(project.ResolveAll<Zelk::Analytics::IAnalytics>().size(), 1u);
}

TEST_P(ProjectInstallerRows, TheWrapperReachesOnlyTheCompoundProviderANewOneEachTime) {
    EXPECT_THROW(project.Resolve<ProductAnalyticsWrapper>(), Platform::Exception);
    auto& compound = project.Resolve<CompoundAnalyticsProvider>();
    EXPECT_EQ(&project.Resolve<Zelk::Analytics::IAnalyticsProvider>(), &compound);
    // Instantiate makes a second compound beside the bound one; both get a wrapper, and the
    // wrappers differ, so the wrapper is not shared.
    auto another = project.Instantiate<CompoundAnalyticsProvider>();
    ASSERT_EQ(compound.Providers().size(), 1u);
    ASSERT_EQ(another->Providers().size(), 1u);
    EXPECT_NE(compound.Providers()[0], another->Providers()[0]);
    EXPECT_NE(dynamic_cast<ProductAnalyticsWrapper*>(compound.Providers()[0]), nullptr);
}

// The statistics installer's four services, one object each, reached through their interfaces.
TEST_P(ProjectInstallerRows, TheStatisticsServicesAreBoundOnceUnderTheirInterfaces) {
    auto& database = project.Resolve<Zelk::Statistics::StatisticsDatabase>();
    EXPECT_EQ(&project.Resolve<Zelk::Statistics::IStatisticsDatabase>(),
              static_cast<Zelk::Statistics::IStatisticsDatabase*>(&database));
    auto& handler = project.Resolve<Zelk::Statistics::StatisticsEventHandler>();
    EXPECT_EQ(&project.Resolve<Zelk::Statistics::IStatisticsHandler>(),
              static_cast<Zelk::Statistics::IStatisticsHandler*>(&handler));
    auto& statistics = project.Resolve<Zelk::Statistics::IStatistics>();
    // The value goes in through IStatistics and is read from the database object, which shows that
    // both work on one database.
    statistics.IncrementValue("Quest.Complete.1", 1.0);
    EXPECT_EQ(database.SessionEntries().Get("Quest.Complete.1").Count, 1);
    // The manager is reachable through IStatistics alone; asking for its class throws.
    EXPECT_THROW(project.Resolve<Zelk::Statistics::StatisticsManager>(), Platform::Exception);

    const auto bound = SubInstallerLines("StatisticsInstaller");
    std::vector<std::string> order;
    for (const DumpLine& line : bound) order.push_back(line.concrete);
    EXPECT_EQ(order, (std::vector<std::string>{
                         "Zelk::Statistics::StatisticsEventHandler", "Zelk::Statistics::StatisticsStorageFactory",
                         "Zelk::Statistics::StatisticsDatabase", "Zelk::Statistics::StatisticsManager"}));
    ASSERT_EQ(bound.size(), 4u);
    EXPECT_EQ(bound[3].contracts, "Zelk::Statistics::IStatistics");
}

// The style configuration of the content is the project's one instance, under its own class.
TEST_P(ProjectInstallerRows, TheContentsStyleConfigurationIsBoundOnce) {
    auto& styles = project.Resolve<Ui::Styles::StyleConfig>();
    EXPECT_EQ(&project.Resolve<Ui::Styles::StyleConfig>(), &styles);
    EXPECT_EQ(project.ResolveAll<Ui::Styles::StyleConfig>().size(), 1u);
    EXPECT_NO_THROW(styles.GetButtonStyle(Ui::Styles::EUiButtonType::Orange));
}

// Runs each test of the fixture twice; the parameter goes to the engine as its debug flag, false
// for Release and true for Debug.
INSTANTIATE_TEST_SUITE_P(Builds, ProjectInstallerRows, ::testing::Values(false, true),
                         [](const auto& testInfo) { return testInfo.param ? "Debug" : "Release"; });

} // namespace
