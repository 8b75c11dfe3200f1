// The City's creatures as the game makes them: its preset's walkers placed at the street's spawn
// points with their bodies, weapons, brains and routes, their senses turned on the player they hear
// and see (a crouching player hardly heard), their brains carrying them through the chase and the
// strike to death.

// First: the project's readers name the game's Databases, which Ecs::Databases would hide.
#include "support/startup/CityScene.h"

#include "ai/npc/perception/AiConstants.h"
#include "ai/npc/perception/WarinessExtensions.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/Fsm/FsmEntity.h"
#include "ecs/FsmState/FsmStateContext.h"
#include "ecs/FsmState/FsmStateEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "support/engine/TempFolder.h"
#include "support/startup/CityWalkers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Ecs::Umpire::ETeam;

const Ecs::Npc::NpcId& Walker = Support::Startup::StreetWalker;

// One start of the game over a data folder, walked into the City.
struct CreaturesCity final : Support::Startup::CityScene {
    explicit CreaturesCity(const std::filesystem::path& data = {}) : CityScene(data) {
        Support::Startup::LoadCityPresetsWithWalkers(plans.at("City"));
        gameplay = EnterCity();
        if (gameplay == nullptr) return;
        game = &gameplay->Resolve<GameContext>();
        umpire = &gameplay->Resolve<UmpireContext>();
        brains = &gameplay->Resolve<FsmContext>();
        states = &gameplay->Resolve<FsmStateContext>();
        player = game->playerEntity();
    }

    std::vector<GameEntity*> Walkers() {
        std::vector<GameEntity*> found;
        for (GameEntity* entity : game->GetEntities()) {
            if (entity->hasNpc() && entity->npc().Id == Walker && !entity->isDestroyed()) found.push_back(entity);
        }
        return found;
    }
    // Frames until the walkers stand, at most ten seconds of them.
    std::vector<GameEntity*> WaitForWalkers(std::size_t count) {
        for (int frame = 0; frame < 300 && Walkers().size() < count; ++frame) engine.loop.RunFrames(1);
        return Walkers();
    }
    FsmEntity* BrainOf(const GameEntity& agent) {
        for (FsmEntity* brain : brains->GetEntities()) {
            if (brain->hasOwner() && brain->owner().Id == agent.id().Value && brain->isHeadFsm()) return brain;
        }
        return nullptr;
    }
    std::string StateOf(const GameEntity& agent) {
        FsmEntity* brain = BrainOf(agent);
        if (brain == nullptr || !brain->hasCurrentState()) return "none";
        FsmStateEntity* state = GetEntityWithId(*states, brain->currentState().Value);
        return state != nullptr && state->hasStateName() ? state->stateName().Value : "none";
    }
    UmpireEntity* SheetOf(const GameEntity& agent) { return GetEntityWithId(*umpire, agent.id().Value); }

    // The player at the given distance behind the walker, where its eyes do not reach (ahead of it
    // when the distance is negative).
    void PlayerBehind(const GameEntity& walker, float distance) {
        const float radians = walker.rotation().Angle * 0.017453292f;
        const Platform::Vector3 at = walker.position().Vector;
        player->ReplacePosition(
            Platform::Vector3{at.x - std::sin(radians) * distance, at.y, at.z - std::cos(radians) * distance});
    }
    // The player (and `other`, when given) far out of the walker's senses until it has forgotten them
    // altogether.
    bool Forgotten(const GameEntity& walker, GameEntity* other = nullptr) {
        for (int frame = 0; frame < 600; ++frame) {
            const Platform::Vector3 at = walker.position().Vector;
            player->ReplacePosition(Platform::Vector3{at.x + 40.0f, at.y, at.z});
            if (other != nullptr) other->ReplacePosition(Platform::Vector3{at.x - 40.0f, at.y, at.z});
            engine.loop.RunFrames(1);
            if (Ecs::Npc::WarinessExtensions::GetWarinessMaximum(walker) == 0.0f) return true;
        }
        return false;
    }
    float Heard(const GameEntity& walker) const {
        const float* wariness = walker.hearingWariness().List.Find(player->id().Value);
        return wariness != nullptr ? *wariness : 0.0f;
    }
    float Seen(const GameEntity& walker) const {
        const float* wariness = walker.visionWariness().List.Find(player->id().Value);
        return wariness != nullptr ? *wariness : 0.0f;
    }
    static bool Lists(const std::vector<Ecs::Games::LastKnown>& records, ::InstanceId id) {
        for (const auto& record : records) {
            if (record.Id == id) return true;
        }
        return false;
    }
    void TestBody() override {}

    Platform::Di::Container* gameplay = nullptr;
    GameContext* game = nullptr;
    UmpireContext* umpire = nullptr;
    FsmContext* brains = nullptr;
    FsmStateContext* states = nullptr;
    GameEntity* player = nullptr;
};

TEST(CreaturesCity, TheStreetsWalkersStandAtItsPointsWithBodiesWeaponsBrainsAndRoutes) {
    CreaturesCity city;
    ASSERT_NE(city.player, nullptr);
    // The preset draws two walkers for the street; each stands at a free point out of the camera's
    // view, and an order without one waits.
    const std::vector<GameEntity*> walkers = city.WaitForWalkers(2);
    ASSERT_FALSE(walkers.empty());
    ASSERT_TRUE(city.game->hasLocationCreatures());
    std::int32_t waiting = 0;
    for (const auto& order : city.game->locationCreatures().List) {
        if (order.Id == Walker) waiting += order.Available;
    }
    EXPECT_EQ(walkers.size() + static_cast<std::size_t>(waiting), 2u);
    for (GameEntity* walker : walkers) {
        SCOPED_TRACE(walker->id().Value.ToString());
        ASSERT_TRUE(walker->hasSpawnPoint());
        const std::string& point = walker->spawnPoint().Value;
        EXPECT_TRUE(point.find("Corner") != std::string::npos || point.find("Crossing") != std::string::npos ||
                    point.find("Alley") != std::string::npos)
            << point;
        EXPECT_EQ(walker->spawnGroup().Value, "Street");
        EXPECT_EQ(walker->team().Value, Ecs::Umpire::ETeam::Mutants);
        EXPECT_TRUE(walker->hasWeaponParameters()) << "the fists are in hand";
        ASSERT_NE(city.SheetOf(*walker), nullptr) << "a character sheet";
        EXPECT_GT(city.SheetOf(*walker)->health().Value, 0.0f);
        FsmEntity* brain = city.BrainOf(*walker);
        ASSERT_NE(brain, nullptr) << "a head brain";
        EXPECT_TRUE(brain->isActive());
        // Calm, or already after the player it sees from its point.
        const std::string state = city.StateOf(*walker);
        EXPECT_TRUE(state == "Calm" || state == "Chase") << state;
        // The corner gives its authored path. The crossing's area route is drawn at random (the waypoint
        // tests check it); the alley's spawner gives none.
        if (point.find("Corner") != std::string::npos) {
            ASSERT_TRUE(walker->hasWaypoint()) << "a route from its point " << point;
            EXPECT_FALSE(walker->waypoint().List.empty());
        }
    }
    EXPECT_EQ(city.engine.loop.UnhandledErrorCount(), 0);
}

TEST(CreaturesCity, AWalkerSeesThePlayerChasesStrikesAndDies) {
    CreaturesCity city;
    ASSERT_NE(city.player, nullptr);
    const std::vector<GameEntity*> walkers = city.WaitForWalkers(2);
    ASSERT_FALSE(walkers.empty());
    GameEntity& walker = *walkers.front();
    // The player walks up to it, within its reach.
    ASSERT_TRUE(walker.hasWeaponParameters());
    const Platform::Vector3 at = walker.position().Vector;
    city.player->ReplacePosition(Platform::Vector3{at.x - 0.5f * walker.weaponParameters().AttackRange, at.y, at.z});

    bool chased = city.StateOf(walker) == "Chase";
    bool struck = false;
    for (int frame = 0; frame < 600 && !struck; ++frame) {
        city.engine.loop.RunFrames(1);
        const std::string state = city.StateOf(walker);
        chased = chased || state == "Chase";
        struck = struck || state == "Strike" || state == "Recover";
    }
    EXPECT_TRUE(chased) << "the sighting turned it on the player";
    ASSERT_TRUE(struck) << "it came within reach and struck; now " << city.StateOf(walker);
    ASSERT_TRUE(walker.hasVigilantTarget());
    EXPECT_EQ(walker.vigilantTarget().Id, city.player->id().Value) << "the player is whom it chased";
    EXPECT_TRUE(walker.isHostile());

    // A killing blow, as the damage rules leave the sheet.
    UmpireEntity& sheet = *city.SheetOf(walker);
    sheet.ReplaceHealth(0.0f);
    sheet.isDead(true);
    for (int frame = 0; frame < 30 && city.StateOf(walker) != "Dead"; ++frame) city.engine.loop.RunFrames(1);
    EXPECT_EQ(city.StateOf(walker), "Dead");
    EXPECT_TRUE(walker.isDead());
    EXPECT_EQ(city.engine.loop.UnhandledErrorCount(), 0);
}

TEST(CreaturesCity, AWalkerGrowsSureOfThePlayerBehindItByEarAndSeesItInFront) {
    CreaturesCity city;
    ASSERT_NE(city.player, nullptr);
    const std::vector<GameEntity*> walkers = city.WaitForWalkers(1);
    ASSERT_FALSE(walkers.empty());
    GameEntity& walker = *walkers.front();
    ASSERT_TRUE(city.Forgotten(walker)) << "the walker forgets a player out of its senses";

    // Behind it, within its hearing: heard until it is sure, never seen.
    bool heard = false;
    for (int frame = 0; frame < 300 && city.Heard(walker) < Ecs::Npc::AiConstants::FullWariness; ++frame) {
        city.PlayerBehind(walker, 3.0f);
        city.engine.loop.RunFrames(1);
        heard = heard || CreaturesCity::Lists(walker.hearingList().List, city.player->id().Value);
    }
    EXPECT_TRUE(heard);
    EXPECT_GE(city.Heard(walker), Ecs::Npc::AiConstants::FullWariness);
    EXPECT_GE(Ecs::Npc::WarinessExtensions::GetWarinessMaximum(walker), Ecs::Npc::AiConstants::FullWariness);
    EXPECT_EQ(city.Seen(walker), 0.0f) << "it has not seen the player";

    // The player steps round in front of it and is seen as well.
    bool seen = false;
    for (int frame = 0; frame < 30 && !seen; ++frame) {
        city.PlayerBehind(walker, -3.0f);
        city.engine.loop.RunFrames(1);
        seen = CreaturesCity::Lists(walker.visionList().List, city.player->id().Value);
    }
    EXPECT_TRUE(seen);
    city.engine.loop.RunFrames(1);
    EXPECT_GT(city.Seen(walker), 0.0f);
    EXPECT_EQ(city.engine.loop.UnhandledErrorCount(), 0);
}

// The street's walkers are all of one side; the test turns one of them to the survivors, whom the
// walkers are hostile to, so the other hears a creature as well as the player.
TEST(CreaturesCity, AWalkerHearingThePlayerAndACreatureOfAnotherSideWeightsThePlayerAbove) {
    CreaturesCity city;
    ASSERT_NE(city.player, nullptr);
    const std::vector<GameEntity*> walkers = city.WaitForWalkers(2);
    ASSERT_GE(walkers.size(), 2u);
    GameEntity& pursuer = *walkers[0];
    GameEntity& survivor = *walkers[1];
    survivor.ReplaceTeam(ETeam::Survivors);
    ASSERT_TRUE(city.Forgotten(pursuer, &survivor));

    const ::InstanceId pursuerId = pursuer.id().Value;
    const ::InstanceId survivorId = survivor.id().Value;
    auto heardOf = [&](::InstanceId id) {
        const float* wariness = pursuer.hearingWariness().List.Find(id);
        return wariness != nullptr ? *wariness : 0.0f;
    };
    auto weightOf = [&](const GameEntity& target) {
        const float* weight =
            target.hasCurrentPursueWeight() ? target.currentPursueWeight().Dictionary.Find(pursuerId) : nullptr;
        return weight != nullptr ? *weight : -1.0f;
    };
    // Both behind it, a step apart, until it is sure of both.
    for (int frame = 0; frame < 300 && (heardOf(city.player->id().Value) < Ecs::Npc::AiConstants::FullWariness ||
                                        heardOf(survivorId) < Ecs::Npc::AiConstants::FullWariness);
         ++frame) {
        city.PlayerBehind(pursuer, 3.0f);
        const Platform::Vector3 at = city.player->position().Vector;
        survivor.ReplacePosition(Platform::Vector3{at.x + 0.5f, at.y, at.z + 0.5f});
        city.engine.loop.RunFrames(1);
    }
    ASSERT_TRUE(CreaturesCity::Lists(pursuer.hearingList().List, survivorId)) << "the survivor is heard";
    EXPECT_GE(heardOf(survivorId), Ecs::Npc::AiConstants::FullWariness);
    EXPECT_GE(heardOf(city.player->id().Value), Ecs::Npc::AiConstants::FullWariness);

    // Equally sure of both, it weights the player (1) above the creature (0.99).
    const float maximum = Ecs::Npc::WarinessExtensions::GetWarinessMaximum(pursuer);
    EXPECT_FLOAT_EQ(weightOf(*city.player), 1.0f * maximum);
    EXPECT_FLOAT_EQ(weightOf(survivor), 0.99f * maximum);
    EXPECT_EQ(Ecs::Games::GameContextExtensions::FindTargetWithMostWeight(*city.game, pursuer), city.player);
    EXPECT_EQ(city.engine.loop.UnhandledErrorCount(), 0);
}

TEST(CreaturesCity, ACrouchingPlayerBehindAWalkerIsHardlyHeardUntilItStandsUp) {
    CreaturesCity city;
    ASSERT_NE(city.player, nullptr);
    const std::vector<GameEntity*> walkers = city.WaitForWalkers(1);
    ASSERT_FALSE(walkers.empty());
    GameEntity& walker = *walkers.front();
    city.player->isCrouch(true);
    ASSERT_TRUE(city.Forgotten(walker));
    for (int frame = 0; frame < 20; ++frame) city.engine.loop.RunFrames(1); // the player out of reach still
    EXPECT_LT(city.player->loudness().Amount, 0.01f) << "crouching has quietened the player";

    for (int frame = 0; frame < 15; ++frame) {
        city.PlayerBehind(walker, 3.0f);
        city.engine.loop.RunFrames(1);
    }
    const float crouched = city.Heard(walker);
    EXPECT_LT(crouched, 0.01f) << "half a second of a crouching player behind it";

    city.player->isCrouch(false);
    for (int frame = 0; frame < 15; ++frame) {
        city.PlayerBehind(walker, 3.0f);
        city.engine.loop.RunFrames(1);
    }
    EXPECT_GT(city.Heard(walker), crouched + 0.1f) << "half a second of the player standing behind it";
    EXPECT_EQ(city.engine.loop.UnhandledErrorCount(), 0);
}

TEST(CreaturesCity, AfterASaveAndANewVisitOnlyTheSurvivorsComeBack) {
    Support::Engine::TempFolder data;
    {
        CreaturesCity first(data.Path());
        ASSERT_NE(first.player, nullptr);
        const std::vector<GameEntity*> walkers = first.WaitForWalkers(2);
        ASSERT_EQ(walkers.size(), 2u);
        // One of the two is killed and its body goes.
        UmpireEntity& sheet = *first.SheetOf(*walkers.front());
        sheet.ReplaceHealth(0.0f);
        sheet.isDead(true);
        first.engine.loop.RunFrames(3);
        walkers.front()->isDestroyed(true);
        first.engine.loop.RunFrames(3);
        ASSERT_EQ(first.Walkers().size(), 1u);
        first.SaveAndQuit();
        EXPECT_EQ(first.engine.loop.UnhandledErrorCount(), 0);
    }
    CreaturesCity second(data.Path());
    ASSERT_NE(second.player, nullptr);
    second.engine.loop.RunFrames(60);
    EXPECT_EQ(second.Walkers().size(), 1u) << "the survivor alone";
    ASSERT_TRUE(second.game->hasLocationCreatures());
    std::int32_t ordered = 0;
    for (const auto& order : second.game->locationCreatures().List) {
        if (order.Id == Walker) ordered += order.Maximum;
    }
    EXPECT_EQ(ordered, 1) << "the saved count, not the preset's";
    // The alley's spawner waits for its signal; switched on, it adds its walker on its timer.
    StructureEntity* alley =
        GetEntityWithName(second.gameplay->Resolve<StructureContext>(), std::string("Outdoor.Alley"));
    ASSERT_NE(alley, nullptr);
    second.engine.loop.RunFrames(60);
    EXPECT_EQ(second.Walkers().size(), 1u) << "no walker from the alley while it waits";
    alley->ReplaceSignal(1.0);
    second.WaitForWalkers(2);
    EXPECT_EQ(second.Walkers().size(), 2u);
    EXPECT_EQ(second.engine.loop.UnhandledErrorCount(), 0);
}

} // namespace
