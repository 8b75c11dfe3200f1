// The hand-saved spawn point: saved under the player's name and location, gone back to with the
// current facing, and forgotten again.

#include "debug/cheats/player/PlayerSpawnCheat.h"
#include "ecs/ContextProviders.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Preferences.h"
#include "support/engine/TempFolder.h"

#include <gtest/gtest.h>

namespace PlayerSpawnCheatTest {

using Platform::Vector3;

// Each test starts with two entities flagged as the player: the game one carries name, position
// and rotation, the shared one the current location. The cheat needs both, since name and location
// together form the preference key, here "SpawnPoint." + "Player" + "." + "Location.City".
struct SpawnPoint : ::testing::Test {
    SpawnPoint() {
        player->AddName("Player");
        player->isPlayer(true);
        player->AddPosition(Vector3{3.0f, 0.5f, -8.0f});
        player->AddRotation(45.0f);
        sharedPlayer->isPlayer(true);
        sharedPlayer->AddCurrentLocation(Plan::LocationId("Location.City"));
    }

    Platform::LogCapture logs;
    GameContext game;
    GameEntity* player = game.CreateEntity();
    SharedContext shared;
    SharedEntity* sharedPlayer = shared.CreateEntity();
    Shared::SharedContextProvider sharedProvider{shared};
    Support::Engine::TempFolder folder;
    Platform::Engine::PreferenceStore preferences{folder.Path()};
    // Members are built in declaration order, so the cheat comes last, after the context, provider
    // and store it is given.
    Ui::Cheats::PlayerSpawnCheat cheat{Ui::Cheats::PlayerSpawnCheatNeeds{game, sharedProvider, preferences}};
};

TEST_F(SpawnPoint, SaveWalkGoBackRestoreAndGoToTheOrigin) {
    cheat.Save();
    // The bare key holds 1 as a mark that a point exists; the angle and the three coordinates sit
    // under suffixes of the same key.
    EXPECT_EQ(preferences.GetInt("SpawnPoint.Player.Location.City"), 1);
    EXPECT_EQ(preferences.GetFloat("SpawnPoint.Player.Location.City.Rotation.Angle"), 45.0f);
    EXPECT_EQ(preferences.GetFloat("SpawnPoint.Player.Location.City.Position.x"), 3.0f);
    EXPECT_EQ(preferences.GetFloat("SpawnPoint.Player.Location.City.Position.y"), 0.5f);
    EXPECT_EQ(preferences.GetFloat("SpawnPoint.Player.Location.City.Position.z"), -8.0f);

    // Position and angle both move away from the saved values, so the checks can tell them apart:
    // GoTo brings back (3, 0.5, -8) but leaves the angle at 270 rather than the saved 45.
    player->ReplacePosition(Vector3{20.0f, 0.0f, 1.0f});
    player->ReplaceRotation(270.0f);
    cheat.GoTo();
    EXPECT_EQ(player->position().Vector, (Vector3{3.0f, 0.5f, -8.0f}));
    EXPECT_EQ(player->rotation().Angle, 270.0f);

    cheat.Restore();
    for (const char* key : {"SpawnPoint.Player.Location.City", "SpawnPoint.Player.Location.City.Rotation.Angle",
                            "SpawnPoint.Player.Location.City.Position.x", "SpawnPoint.Player.Location.City.Position.y",
                            "SpawnPoint.Player.Location.City.Position.z"})
        EXPECT_FALSE(preferences.HasKey(key)) << key;
    // The player still stands on the old point here, so arriving at the origin shows that GoTo
    // found no saved point.
    cheat.GoTo();
    EXPECT_EQ(player->position().Vector, (Vector3{0.0f, 0.0f, 0.0f}));
}

// Each location keeps its own point; without a current location nothing is written.
TEST_F(SpawnPoint, PointsArePerLocationAndNeedOne) {
    cheat.Save();
    sharedPlayer->ReplaceCurrentLocation(Plan::LocationId("Location.Base"));
    // Restore now works under the Location.Base key, so the point saved for Location.City has to
    // survive it.
    cheat.Restore();
    EXPECT_TRUE(preferences.HasKey("SpawnPoint.Player.Location.City"));

    sharedPlayer->RemoveCurrentLocation();
    cheat.Save();
    cheat.GoTo();
    // The player has not moved in this test, so this tells a GoTo that does nothing from one that
    // falls back to the origin.
    EXPECT_EQ(player->position().Vector, (Vector3{3.0f, 0.5f, -8.0f}));
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Warning), 2u);
}

} // namespace PlayerSpawnCheatTest
