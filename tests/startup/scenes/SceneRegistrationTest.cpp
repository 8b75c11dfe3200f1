// The shipped scenes against the scene list: every row must name a described manager scene and a
// described location scene of the right kinds, or nothing is registered.

#include "composition/SceneRegistration.h"
#include "platform/core/Exception.h"
#include "support/startup/StartupEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Ecs::Scenes::SceneRegistration;

Ecs::Installers::ScenesDatabaseAsset CityInMain() {
    Ecs::Installers::ScenesDatabaseAsset list;
    list.List.push_back({Zelk::Scenes::SceneId("City"), "Main"});
    return list;
}

TEST(SceneRegistration, EveryRowNeedsADescribedManagerAndLocationOfTheRightKind) {
    struct Case {
        const char* name;
        const char* scenes;
        const char* error; // empty: registers
    };
    const std::vector<Case> cases = {
        {"both described",
         R"([{"Address": "Main", "Kind": "Gameplay"}, {"Address": "City", "Kind": "Location"},
             {"Address": "Loading", "Kind": "Loading"}])",
         ""},
        {"map manager", R"([{"Address": "Main", "Kind": "Map"}, {"Address": "City", "Kind": "Location"}])", ""},
        {"manager missing", R"([{"Address": "City", "Kind": "Location"}])",
         "names the manager scene \"Main\", which is not described"},
        {"location missing", R"([{"Address": "Main", "Kind": "Gameplay"}])",
         "names the location scene \"City\", which is not described"},
        {"manager is a level", R"([{"Address": "Main", "Kind": "Location"}, {"Address": "City", "Kind": "Location"}])",
         "names the manager scene \"Main\", which is a \"Location\" scene"},
        {"manager only loads", R"([{"Address": "Main", "Kind": "Loading"}, {"Address": "City", "Kind": "Location"}])",
         "names the manager scene \"Main\", which is a \"Loading\" scene"},
        {"location is a manager", R"([{"Address": "Main", "Kind": "Gameplay"}, {"Address": "City", "Kind": "Map"}])",
         "names the location scene \"City\", which is a \"Map\" scene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Support::Startup::StartupEngine engine;
        const auto scenes = SceneRegistration::Parse(c.scenes, "scenes.json");
        if (std::string(c.error).empty()) {
            EXPECT_NO_THROW(SceneRegistration::Register(engine.assets, scenes, CityInMain()));
            EXPECT_TRUE(engine.assets.HasScene("Main"));
            EXPECT_TRUE(engine.assets.HasScene("City"));
            continue;
        }
        try {
            SceneRegistration::Register(engine.assets, scenes, CityInMain());
            ADD_FAILURE() << "registered";
        } catch (const Platform::Exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
        }
        EXPECT_FALSE(engine.assets.HasScene("Main"));
        EXPECT_FALSE(engine.assets.HasScene("City"));
    }
}

TEST(SceneRegistration, AnUnknownKindFailsTheTableNamingTheRow) {
    try {
        SceneRegistration::Parse(R"([{"Address": "Main", "Kind": "Gameplay"}, {"Address": "X", "Kind": "Level"}])",
                                 "scenes.json");
        ADD_FAILURE() << "parsed";
    } catch (const Platform::Exception& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("scenes.json"), std::string::npos) << text;
        EXPECT_NE(text.find("unknown kind \"Level\""), std::string::npos) << text;
    }
}

} // namespace
