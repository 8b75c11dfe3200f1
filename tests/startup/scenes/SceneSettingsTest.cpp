// The settings assets of the shipped scenes: a manager's container takes the ones its scene names
// after its entity world, runner and interface asset, filled from content, whatever location the visit is for;
// every row whose class exists binds, and the canvas provider they bind serves the scene's panels.

#include "composition/ManifestReading.h"
#include "composition/ShippedSettingsAssetClasses.h"
#include "ecs/Scene/SceneEntity.h"
#include "platform/ui/Canvas.h"
#include "startup/MainBootstrap.h"
#include "startup/scenes/LocationsDatabase.h"
#include "support/startup/BootedProject.h"
#include "ui/framework/simpleui/CanvasProvider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Platform::Di::TypeName;

struct SceneSettings : Support::Startup::BootedProject {
    SceneSettings() {
        if (!RunUntilCurrent(SceneOf("Location.City"))) throw Platform::Exception("the City did not load");
    }

    Platform::Di::Container* Visit(const std::string& location, const std::string& manager) {
        SceneEntity& entity = SceneOf(location);
        if (!entity.isCurrent()) {
            entity.isMarkToLoad(true);
            if (!RunUntilCurrent(entity)) return nullptr;
        }
        return ManagerContainer(manager);
    }
};

TEST_F(SceneSettings, EachManagerBindsItsSettingsAssetsAfterItsRunnerForEveryVisit) {
    const auto shipped = CompositionTests::ShippedSettingsAssetClasses();
    // A manager's own assets, then its interface's.
    const auto both = [&](const std::string& assets, const std::string& interface) {
        std::vector<std::string> classes = shipped.at(assets);
        classes.insert(classes.end(), shipped.at(interface).begin(), shipped.at(interface).end());
        return classes;
    };
    const std::vector<std::string> gameplay = both("GameplayPrefabs", "GameplayUiPrefabs");
    const struct {
        const char* location;
        const char* manager;
        std::vector<std::string> settings;
    } cases[] = {
        // The gameplay's and the map's template assets, then their interfaces, as the assets bind
        // them on their own.
        {"Location.City", "Main", gameplay},
        {"Location.Base", "Main", gameplay},
        {"Location.Forest", "Main", gameplay},
        {"Location.MapWorld", "MapManager", both("MapPrefabs", "MapUiPrefabs")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        Platform::Di::Container* manager = Visit(c.location, c.manager);
        ASSERT_NE(manager, nullptr);
        // After the runner (and the gameplay's interface installer and the interface asset), the
        // settings assets' bindings in a row.
        const auto dumped = CompositionTests::DumpedClasses(*manager);
        const auto runner = std::find(dumped.begin(), dumped.end(), TypeName<Ecs::Bootstrap::MainBootstrap>());
        ASSERT_NE(runner, dumped.end());
        EXPECT_NE(std::search(runner, dumped.end(), c.settings.begin(), c.settings.end()), dumped.end()) << [&] {
            std::string after;
            for (auto it = runner; it != dumped.end(); ++it) after += "\n  " + *it;
            return "bound after the runner:" + after;
        }();
        // The canvases the panels go under, made from their template when first asked for.
        auto* provider = dynamic_cast<Ecs::CanvasProvider*>(&manager->Resolve<Imra::SimpleUi::ICanvasProvider>());
        ASSERT_NE(provider, nullptr);
        ASSERT_NE(provider->Canvas(), nullptr);
        ASSERT_NE(provider->MessageCanvas(), nullptr);
        EXPECT_NE(provider->Canvas(), provider->MessageCanvas());
        EXPECT_EQ(manager->ResolveAll<Plan::LocationsDatabase>().size(), 1u);
    }
    EXPECT_EQ(containers.ExitCode(), 0);
}

} // namespace
