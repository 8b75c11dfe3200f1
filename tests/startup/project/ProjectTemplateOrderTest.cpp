// The project template is wired once, by the composition: the main job's and the fixture's run the
// same installers in the same order, the fixture's own after them, so a test's project starts as the
// game's does.

#include "composition/GameContent.h"
#include "composition/ProjectComposition.h"
#include "platform/di/Installer.h"
#include "platform/physics/PhysicsWorld.h"
#include "startup/project/LocationPhysicsInstaller.h"
#include "support/startup/ProjectFixture.h"
#include "support/startup/StartupEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace {

using Ecs::Bootstrap::ProjectPart;

// The binding order is the run order of the project's services: the engine before all, the texts
// right after it, the configuration assets before the store's tables made from them, scene loading
// last.
const std::vector<std::string_view> GameOrder = {
    "Engine",  "Physics",    "Localization", "ProjectEcs",  "Project",         "ProjectPrefabs",   "ProjectSettings",
    "Trade",   "Aliases",    "LegacyStore",  "Attribution", "FsmDependencies", "TreeDependencies", "Trees",
    "Actions", "Animations", "UiLog",        "SceneList",   "Scenes",
};

// The places whose installer the caller hands in rather than the composition making it.
bool IsInput(std::string_view name) { return name == "Physics" || name == "SceneList"; }

std::vector<std::string_view> Names(const std::vector<ProjectPart>& parts) {
    std::vector<std::string_view> names;
    for (const ProjectPart& part : parts) names.push_back(part.Name);
    return names;
}

class Probe final : public Platform::Di::IInstaller {
public:
    void InstallBindings(Platform::Di::Container&) override {}
};

TEST(ProjectTemplateOrder, IsTheMainJobsInTheFixtureWithTheFixturesOwnAfter) {
    // One engine each: the texts' installer registers the starting font with its engine's assets.
    Support::Startup::StartupEngine gameEngine;
    Support::Startup::StartupEngine fixtureEngine;
    const auto content =
        Ecs::Bootstrap::GameContent::Load(Support::Startup::ContentFolder(), "Loading", VARNHOLT_RESOURCES_DIR);
    Platform::Physics::PhysicsWorld world(content.Layers);
    const std::vector<ProjectPart> game = Ecs::Bootstrap::ProjectParts(Ecs::Bootstrap::GameProjectInputs(
        content, gameEngine.Services(), std::make_shared<Ecs::Bootstrap::LocationPhysicsInstaller>(world),
        VARNHOLT_RESOURCES_DIR));
    const auto extra = std::make_shared<Probe>();
    const std::vector<ProjectPart> fixture = Support::Startup::ProjectParts(fixtureEngine, extra);

    EXPECT_EQ(Names(game), GameOrder);
    std::vector<std::string_view> fixtureOrder = GameOrder;
    fixtureOrder.push_back("Extra");
    ASSERT_EQ(Names(fixture), fixtureOrder);
    EXPECT_EQ(fixture.back().Installer, extra);

    // Where the composition makes the installer, both get the same kind; none is left out.
    for (std::size_t i = 0; i < game.size(); ++i) {
        ASSERT_NE(game[i].Installer, nullptr) << game[i].Name;
        ASSERT_NE(fixture[i].Installer, nullptr) << fixture[i].Name;
        if (IsInput(game[i].Name)) continue;
        const Platform::Di::IInstaller& made = *game[i].Installer;
        const Platform::Di::IInstaller& fixtures = *fixture[i].Installer;
        EXPECT_EQ(std::string(typeid(made).name()), typeid(fixtures).name()) << game[i].Name;
    }
}

} // namespace
