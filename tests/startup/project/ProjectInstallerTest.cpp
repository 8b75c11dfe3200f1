// The project installer binds its list, in order, as far as the classes exist, with each row's form.

#include "support/startup/ProjectFixture.h"
#include "support/startup/StartupCatalog.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using StartupTest::CompoundAnalyticsProvider;
using StartupTest::ProductAnalyticsWrapper;

struct DumpLine {
    std::size_t index;
    std::string contracts;
    std::string concrete;
    std::string options;
};

std::vector<DumpLine> Lines(const std::string& dump) {
    std::vector<DumpLine> lines;
    std::istringstream in(dump);
    std::string text;
    std::getline(in, text); // the heading
    while (std::getline(in, text)) {
        const auto colon = text.find(": ");
        const auto arrow = text.find(" -> ");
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
        project.Install(std::make_shared<StartupTest::ProjectEcsInstaller>());
        first = project.BindingCount();
        project.Install(std::make_shared<StartupTest::ProjectInstaller>());
        last = project.BindingCount();
        project.Install(Support::Startup::ProjectPrefabsFromContent());
        project.Install(Support::Startup::ProjectSettingsFromContent());
        project.Install(Support::Startup::LegacyStoreFromContent());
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
    Platform::Di::Container project{"ProjectContext"};
    std::size_t first = 0;
    std::size_t last = 0;
};

TEST_P(ProjectInstallerRows, DumpIsTheListFilteredToExistingClassesWithEachRowsForm) {
    const bool debug = GetParam();
    std::vector<const Composition::ManifestRow*> expected;
    for (const auto& row : StartupTest::ProjectInstallerManifest().rows) {
        if (row.bound == nullptr) continue;
        const std::string detail(row.detail);
        if (detail.find(debug ? "release" : "debug") != std::string::npos) continue;
        expected.push_back(&row);
    }
    const auto lines = ProjectInstallerLines();
    ASSERT_EQ(lines.size(), expected.size()) << project.DumpBindings();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& row = *expected[i];
        const std::string detail(row.detail);
        const std::string name(row.bound->name);
        SCOPED_TRACE(std::string(row.className));
        EXPECT_EQ(lines[i].concrete, name);
        EXPECT_EQ(lines[i].options.find("non-lazy") != std::string::npos, detail.find("non-lazy") != std::string::npos);
        EXPECT_EQ(lines[i].options.rfind("Transient", 0) == 0, detail.find("transient") != std::string::npos);
        EXPECT_EQ(lines[i].options.rfind("Instance", 0) == 0, detail.find("new-object") != std::string::npos);
        EXPECT_EQ(lines[i].options.find("conditional") != std::string::npos, detail.find("into=") != std::string::npos);
        const bool underOwnType = (", " + lines[i].contracts + ",").find(", " + name + ",") != std::string::npos;
        EXPECT_EQ(underOwnType, detail.find("interfaces-only") == std::string::npos) << lines[i].contracts;
    }
}

TEST_P(ProjectInstallerRows, OneAnalyticsControllerByKindOfBuild) {
    auto& analytics = project.Resolve<StartupTest::IAnalytics>();
    EXPECT_STREQ(analytics.Kind(), GetParam() ? "debug" : "release");
    EXPECT_EQ(project.ResolveAll<StartupTest::IAnalytics>().size(), 1u);
}

TEST_P(ProjectInstallerRows, TheWrapperReachesOnlyTheCompoundProviderANewOneEachTime) {
    EXPECT_THROW(project.Resolve<ProductAnalyticsWrapper>(), Platform::Exception);
    auto& compound = project.Resolve<CompoundAnalyticsProvider>();
    auto another = project.Instantiate<CompoundAnalyticsProvider>();
    EXPECT_NE(compound.Wrapper.Serial, another->Wrapper.Serial);
}

INSTANTIATE_TEST_SUITE_P(Builds, ProjectInstallerRows, ::testing::Values(false, true),
                         [](const auto& testInfo) { return testInfo.param ? "Debug" : "Release"; });

} // namespace
