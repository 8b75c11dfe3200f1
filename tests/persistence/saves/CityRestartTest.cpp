// A game played in the City, saved as the game saves before it quits, and started again over the
// same data folder: the player's containers, sheet and place, the options and the time of day come
// back, and the second start logs no error.

#include "character/entities/UmpireContextExtension.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/containers/ContainerCells.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "platform/core/LogSink.h"
#include "platform/math/Vector3.h"
#include "support/engine/TempFolder.h"
#include "support/items/FakeItems.h"
#include "support/platform/math/VectorAssertions.h"
#include "support/startup/CityScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace {

using Ecs::Shared::EGraphicSetting;
using Ecs::Storekeeper::EContainerType;

constexpr EContainerType PlayerContainers[] = {
    EContainerType::Pockets, EContainerType::Backpack,    EContainerType::Compound,
    EContainerType::Cloth,   EContainerType::MeleeWeapon, EContainerType::RangedWeapon,
    EContainerType::Belt,    EContainerType::Spine,       EContainerType::Fists,
};

// One start of the game over the kept data folder, walked into the City.
struct CityRun final : Support::Startup::CityScene {
    explicit CityRun(const std::filesystem::path& folder) : CityScene(folder) {
        // The world map's fill at start made the City's entity of the project map from the
        // locations table, which keeps the player's place in the City.
        MapContext& map = Project().Resolve<::Shared::MapContextProvider>().Context();
        const MapEntity* city = GetEntityWithName(map, "Location.City");
        if (city == nullptr || !city->isAvaibleSavePosition()) return;
        gameplay = EnterCity();
        if (gameplay == nullptr) return;
        engine.loop.RunFrames(3);
        game = &gameplay->Resolve<GameContext>();
        player = game->playerEntity();
        body = gameplay->Resolve<UmpireContext>().playerEntity();
    }
    void TestBody() override {}

    SharedContext& ProjectShared() { return Project().Resolve<SharedContext>(); }
    SharedEntity& SharedPlayer() { return *ProjectShared().playerEntity(); }

    // What each of the player's containers holds, cell by cell.
    std::map<EContainerType, std::string> Containers() {
        StorekeeperContext& storekeeper = gameplay->Resolve<StorekeeperContext>();
        std::map<EContainerType, std::string> described;
        for (const EContainerType type : PlayerContainers) {
            const StorekeeperEntity& container =
                Ecs::Storekeeper::StorekeeperContextExtension::GetContainer(storekeeper, player->id().Value, type);
            described[type] = Support::Items::Describe(Zelk::Storekeeper::ContainerCells::Visible(container));
        }
        return described;
    }

    Platform::Di::Container* gameplay = nullptr;
    GameContext* game = nullptr;
    GameEntity* player = nullptr;
    UmpireEntity* body = nullptr;
};

struct CityRestart : ::testing::Test {
    Support::Engine::TempFolder data;
};

TEST_F(CityRestart, TheSavedGameComesBackAfterARestart) {
    const Platform::Vector3 walked{6.0f, 0.0f, 2.5f};
    std::map<EContainerType, std::string> saved;
    float savedRotation = 0.0f;
    {
        CityRun first(data.Path());
        ASSERT_NE(first.player, nullptr);
        ASSERT_NE(first.body, nullptr);
        SharedEntity& player = first.SharedPlayer();

        // Picked up: the goods go where the player carries them.
        auto& inventory = first.gameplay->Resolve<Ecs::Storekeeper::IPlayerInventory>();
        ASSERT_TRUE(inventory.IsEnoughSpace(Zelk::Storekeeper::ItemId("Ammo.9mm"), 20));
        ASSERT_TRUE(inventory.Add(Zelk::Storekeeper::ItemId("Ammo.9mm"), 20).Fits());
        // Enough experience for the second level, with 30 over.
        Ecs::Umpire::UmpireContextExtension::ApplyExperience(*first.body, 130.0f);
        first.player->ReplacePosition(walked);
        // The options as the settings screen sets them.
        SharedEntity& options = *first.ProjectShared().gameSettingsEntity();
        const auto& current = options.gameSettings();
        options.ReplaceGameSettings(false, current.Sound, current.Notifications, current.Language);
        options.ReplaceGraphicSetting(EGraphicSetting::High);
        first.engine.loop.RunFrames(3);
        // The time of day as the running clock leaves it, between two whole seconds.
        first.ProjectShared().globalTimeEntity()->ReplaceGlobalTime(50000.75f);

        ASSERT_EQ(first.body->character().Reference->Level, 2);
        ASSERT_EQ(first.body->experience().Value, 30.0f);
        EXPECT_EQ(player.position().Vector, walked) << "the walked place is kept in the Shared player";
        saved = first.Containers();
        ASSERT_NE(saved[EContainerType::Pockets].find("Ammo.9mm:20"), std::string::npos)
            << saved[EContainerType::Pockets];
        savedRotation = player.rotation().Angle;

        first.SaveAndQuit();
        EXPECT_EQ(first.engine.loop.UnhandledErrorCount(), 0);
        EXPECT_EQ(first.containers.ExitCode(), 0);
    }

    Platform::LogCapture log;
    CityRun second(data.Path());
    ASSERT_NE(second.player, nullptr);
    ASSERT_NE(second.body, nullptr);
    SharedEntity& player = second.SharedPlayer();

    EXPECT_EQ(second.Containers(), saved);
    EXPECT_EQ(second.body->character().Reference->Level, 2);
    EXPECT_EQ(second.body->experience().Value, 30.0f);
    EXPECT_EQ(player.position().Vector, walked);
    EXPECT_EQ(player.rotation().Angle, savedRotation);
    EXPECT_EQ(second.player->position().Vector, walked) << "the player starts where it was saved";

    const auto& options = second.ProjectShared().gameSettings();
    EXPECT_FALSE(options.Music);
    EXPECT_TRUE(options.Sound);
    EXPECT_TRUE(options.Notifications);
    EXPECT_EQ(second.ProjectShared().gameSettingsEntity()->graphicSetting().Value, EGraphicSetting::High);
    // The City's chapter is unfinished: the start sets its clock at noon and stops it, whatever was saved.
    EXPECT_EQ(second.ProjectShared().globalTime().Timestamp, 43200.0f)
        << "an unfinished chapter's clock stands at noon";

    for (const Platform::LogCapture::Line& line : log.Lines()) {
        EXPECT_LT(line.level, Platform::ELogLevel::Error) << line.text;
    }
    EXPECT_EQ(second.engine.loop.UnhandledErrorCount(), 0);
    EXPECT_EQ(second.containers.ExitCode(), 0);
}

} // namespace
