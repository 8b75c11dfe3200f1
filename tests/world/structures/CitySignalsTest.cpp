// The City played through its gameplay composition: the player stepping into the bar's room
// trigger makes room, floor and building live and hides the floor above; the plate on the street
// drives the lamp; the exit zone is counted and, with the test's Map entity for the City (the map
// installer makes the real ones), the exit strategies run.

#include "CityFixture.h"
#include "RunSystems.h"

#include "composition/LocationPlans.h"
#include "ecs/Contexts.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/TypeText.h"
#include "platform/di/Container.h"
#include "platform/physics/Collider.h"
#include "startup/scenes/LocationsDatabase.h"
#include "support/startup/BootedProject.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "world/map/ui/results/LocationResultPanel.h"
#include "world/map/ui/results/LocationResultPanelView.h"
#include "world/map/ui/results/LocationResultWindow.h"
#include "world/structures/signals/Exits.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <typeinfo>
#include <vector>

namespace StructuresTest {
namespace {

struct CitySignals : CityGame {
    // The player as its view reports contacts: the touched trigger's collider.
    GameEntity& Player() {
        auto& game = manager->Resolve<GameContext>();
        GameEntity* player = game.playerEntity();
        if (player == nullptr) {
            player = game.CreateEntity();
            player->isPlayer(true);
        }
        if (!player->hasCoordinate()) player->AddCoordinate(InstanceId::None(), InstanceId::None(), 0);
        if (!player->hasExitCollisions()) player->AddExitCollisions(0);
        player->ReplaceTeam(Ecs::Umpire::ETeam::Player);
        return *player;
    }

    void StepInto(GameEntity& player, const std::string& trigger) {
        player.ReplaceLastCollisionEnter(Structure(trigger).collider().Component);
        // The contact is handled in this frame, the activation chain runs in the next.
        engine.loop.RunFrames(2);
    }
};

TEST_F(CitySignals, SteppingIntoTheBarsRoomMakesItLiveAndHidesTheFloorAbove) {
    ASSERT_TRUE(Loaded());
    GameEntity& player = Player();
    StepInto(player, "Outdoor.Street.Trigger");
    EXPECT_TRUE(Structure("Outdoor").isActive());
    StepInto(player, "Bar.Ground.Hall.Inside.Trigger");
    StructureEntity& hall = Structure("Bar.Ground.Hall");
    EXPECT_EQ(player.coordinate().Current, hall.id().Value);
    EXPECT_TRUE(hall.isActive());
    EXPECT_TRUE(Structure("Bar.Ground").isActive());
    EXPECT_TRUE(Structure("Bar").isActive());
    EXPECT_FALSE(Structure("Outdoor").isActive());
    EXPECT_TRUE(Structure("Bar.Ground").isVisible());
    StructureEntity& upper = Structure("Bar.Upper");
    EXPECT_FALSE(upper.isVisible());
    EXPECT_FALSE(upper.behaviour().Component.Get()->Owner().ActiveSelf());
    // Back outside every floor is drawn again.
    StepInto(player, "Outdoor.Street.Trigger");
    EXPECT_TRUE(upper.behaviour().Component.Get()->Owner().ActiveSelf());
    EXPECT_FALSE(hall.isActive());
}

TEST_F(CitySignals, ThePlateOnTheStreetTurnsTheLampForThePlayer) {
    ASSERT_TRUE(Loaded());
    GameEntity& player = Player();
    StructureEntity& lamp = Structure("Outdoor.Lamp");
    Platform::Engine::SceneObject& lampObject = lamp.behaviour().Component.Get()->Owner();
    EXPECT_NEAR((lampObject.LocalRotation() * Platform::Vector3{0, 0, 1}).z, 1.0f, 1e-4);
    StepInto(player, "Outdoor.Plate");
    EXPECT_DOUBLE_EQ(Structure("Outdoor.Plate").signal().Value, 1.0);
    EXPECT_DOUBLE_EQ(lamp.signal().Value, 1.0);
    EXPECT_NEAR((lampObject.LocalRotation() * Platform::Vector3{0, 0, 1}).x, 1.0f, 1e-4);
    player.ReplaceLastCollisionExit(Structure("Outdoor.Plate").collider().Component);
    engine.loop.RunFrames(1);
    EXPECT_DOUBLE_EQ(lamp.signal().Value, 0.0);
    EXPECT_NEAR((lampObject.LocalRotation() * Platform::Vector3{0, 0, 1}).z, 1.0f, 1e-4);
}

TEST_F(CitySignals, SteppingIntoTheExitCountsItAndWithTheCitysMapEntityRunsTheStrategies) {
    ASSERT_TRUE(Loaded());
    // The player walks to the exit from the play screen, the start-up offer closed.
    CloseStartupOffer(*manager);
    GameEntity& player = Player();
    // The world map's fill at start made the City's Map entity from the locations table.
    auto& project = Project().Resolve<::Contexts>();
    ASSERT_NE(GetEntityWithName(project.map(), "Location.City"), nullptr);
    ::Shared::MapContextProvider maps(project);
    ShowExitWindowSystem showExit({manager->Resolve<::Shared::TutorialContextProvider>(), maps,
                                   manager->Resolve<::Shared::SceneContextProvider>(),
                                   manager->Resolve<ShowExitStrategy>()},
                                  manager->Resolve<GameContext>());
    // The play screen shows.
    auto& dudero = manager->Resolve<DuderoContext>();
    DuderoEntity* hud = GetEntityWithName(dudero, "Root.Hud");
    if (hud == nullptr) {
        hud = dudero.CreateEntity();
        hud->AddName("Root.Hud");
    }
    hud->isActive(true);
    logs.Clear();

    StepInto(player, "Outdoor.ToMap");
    EXPECT_EQ(player.exitCollisions().Quantity, 1);
    EXPECT_EQ(player.exitDestination().Destination.ToString(), "Location.MapWorld");
    RunOnce(showExit);
    // Away from the base the default strategy opens the result screen: its element, the buttons' and
    // the panels are built, and nothing refuses it.
    engine.loop.RunFrames(30);
    for (const auto& line : logs.Lines())
        EXPECT_EQ(line.text.find("LocationResultWindow"), std::string::npos) << line.text;
    const auto find = [&dudero](const std::string& name) {
        return Ecs::Duderos::DuderoContextExtensions::Find(dudero, name);
    };
    DuderoEntity* window = find("Root.LocationResult");
    ASSERT_NE(window, nullptr);
    DuderoEntity* goBase = find("Root.LocationResult.LocationResultPanel.GoBaseButton");
    DuderoEntity* goMap = find("Root.LocationResult.LocationResultPanel.GoMapButton");
    ASSERT_NE(goBase, nullptr);
    ASSERT_NE(goMap, nullptr);
    EXPECT_EQ(find("Root.LocationResult.LocationResultPanel.StayButton"), nullptr) << "staying has no element";

    // The window lists its panels in drawing order and titles the screen by the location.
    auto& result = manager->Resolve<Ui::LocationResult::LocationResultWindow>();
    std::vector<std::string> panels;
    for (const auto* builder : result.Builders()) panels.push_back(Platform::TypeText(typeid(*builder)));
    EXPECT_EQ(panels,
              (std::vector<std::string>{"Ui::Store::OrganizerBackgroundPanel",
                                        "Ui::LocationResult::LocationResultPanel", "Ui::Hud::TopBorderPanel",
                                        "Ui::Hud::TopLabelPanel", "Ui::Hud::HealthBarPanel", "Ui::Hud::PlayerNamePanel",
                                        "Ui::Hud::GraphicStatusPanel", "Ui::Organizers::RootButtonPanel"}));
    auto& title = manager->Resolve<Ui::Hud::TopLabelPanelPresenter>();
    EXPECT_EQ(title.Icon.Value(), "UiIcons.Map");
    EXPECT_EQ(title.LocalizationKey.Value(), "Map.Location.City");
    // The City has no preview picture.
    Ui::LocationResult::LocationResultPanel& panel = *result.Panel();
    EXPECT_FALSE(panel.View().PanelBackground->Owner().ActiveSelf());
}

} // namespace
} // namespace StructuresTest
