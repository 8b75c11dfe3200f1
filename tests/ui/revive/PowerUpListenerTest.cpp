// The revive power-up: the revived player is given its own started copy of the power-up's tree,
// and each frame the tree's "Owner" points at the player again without a second step.

#include "ai/arbolet/BehaviourTree.h"
#include "ai/arbolet/Blackboard.h"
#include "ai/fsm/FsmDependencies.h"
#include "ai/npc/trees/AbilitiesDatabase.h"
#include "ai/npc/trees/TreeTable.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/engine/SeededRandom.h"
#include "platform/engine/Time.h"
#include "services/databases/ContentTable.h"
#include "support/engine/TempFolder.h"
#include "ui/revive/ReviveListeners.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

// The trees folder, with the power-up's tree when asked, written before the table reads it.
struct TreesFolder {
    explicit TreesFolder(bool withTree) {
        if (withTree) {
            std::ofstream(folder.Path() / "PlayerPowerRevive.json")
                << R"({"nodes": [{"kind": "Sequence", "children": [1]}, {"kind": "Wait", "interval": 5.0}],
                       "blackboard": [{"key": "Owner", "type": 0}]})";
        }
    }
    Support::Engine::TempFolder folder;
};

struct PowerUpWorld {
    explicit PowerUpWorld(bool withTree) : written(withTree) {}
    // A tree holds its owner: it goes first so the context ends with nothing retained.
    ~PowerUpWorld() {
        if (GameEntity* player = game.playerEntity(); player != nullptr && player->hasBehaviourTree())
            player->RemoveBehaviourTree();
    }
    GameEntity& Player() {
        GameEntity& player = *game.CreateEntity();
        player.isPlayer(true);
        return player;
    }

    TreesFolder written;
    Ecs::Npc::Ai::BehaviourTrees::TreeFolder where{written.folder.Path()};
    Platform::Engine::EngineTime time;
    Platform::Engine::SeededRandom random{3};
    Ecs::Fsm::FsmDependencies scene;
    Ecs::Npc::Ai::BehaviourTrees::TreeTable trees{
        Ecs::Npc::Ai::BehaviourTrees::TreeTableNeeds{where, time, random, scene}};
    Ecs::Abilities::AbilitiesDatabase abilities{{"PlayerPowerRevive"}};
    GameContext game;
    Ui::Revive::PowerUpOnReviveSuccessfulListener listener{
        Ui::Revive::PowerUpOnReviveSuccessfulListenerNeeds{abilities, trees, game}};
};

TEST(PowerUpListener, TheRevivedPlayerRunsItsOwnStartedCopyOwnedByIt) {
    PowerUpWorld world(true);
    GameEntity& player = world.Player();
    world.listener.OnReviveSuccessful(nullptr);
    ASSERT_TRUE(player.hasBehaviourTree());
    const Arbolet::Core::BehaviourTreeHandle tree = player.behaviourTree().Reference;
    ASSERT_NE(tree, nullptr);
    EXPECT_NE(tree.get(), world.abilities.Find("PlayerPowerRevive", world.trees)) << "a copy, never the stored tree";
    EXPECT_TRUE(tree->IsInitialized());
    EXPECT_EQ(tree->GetBlackboard()->Get<GameEntity*>("Owner"), &player);

    // Something else takes the owner away; the frame gives it back and does not step the tree.
    tree->GetBlackboard()->Unset("Owner");
    world.listener.Tick();
    EXPECT_EQ(tree->GetBlackboard()->Get<GameEntity*>("Owner"), &player);

    // A second revive gives a fresh copy.
    world.listener.OnReviveSuccessful(nullptr);
    EXPECT_NE(player.behaviourTree().Reference, tree);
}

TEST(PowerUpListener, WithoutThePowerUpsTreeOrAPlayerNothingChanges) {
    {
        PowerUpWorld world(false);
        GameEntity& player = world.Player();
        Platform::LogCapture log;
        world.listener.OnReviveSuccessful(nullptr);
        EXPECT_FALSE(player.hasBehaviourTree());
        EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
        world.listener.Tick();
    }
    PowerUpWorld world(true);
    world.listener.OnReviveSuccessful(nullptr);
    world.listener.Tick();
    EXPECT_EQ(world.game.playerEntity(), nullptr);
}

// The shipped table lists the power-up's tree, and the shipped tree reads with the standard kinds.
TEST(AbilitiesDatabase, TheShippedTableFindsTheRevivePowerUpsTree) {
    const std::filesystem::path content = VARNHOLT_CONTENT_DIR;
    const auto shipped = Ecs::Abilities::AbilitiesDatabase::Read(
        Databases::Content::ReadFile(content / "npc" / Ecs::Abilities::AbilitiesDatabase::FileName), "abilities.json");
    Ecs::Npc::Ai::BehaviourTrees::TreeFolder where{content / "trees"};
    Platform::Engine::EngineTime time;
    Platform::Engine::SeededRandom random{3};
    Ecs::Fsm::FsmDependencies scene;
    const Ecs::Npc::Ai::BehaviourTrees::TreeTable trees{
        Ecs::Npc::Ai::BehaviourTrees::TreeTableNeeds{where, time, random, scene}};
    EXPECT_NE(shipped->Find(Ui::Revive::PowerUpOnReviveSuccessfulListener::PowerUpName, trees), nullptr);
    // Only listed abilities are found, though content has other trees.
    ASSERT_NE(trees.Find("Ability.Roar"), nullptr);
    EXPECT_EQ(shipped->Find("Ability.Roar", trees), nullptr);
}

TEST(AbilitiesDatabase, ATableWithoutItsListIsRefused) {
    EXPECT_THROW((void)Ecs::Abilities::AbilitiesDatabase::Read(nlohmann::json::object(), "abilities.json"),
                 Platform::DataException);
    EXPECT_THROW((void)Ecs::Abilities::AbilitiesDatabase::Read(nlohmann::json{{"Abilities", 3}}, "abilities.json"),
                 Platform::DataException);
}

} // namespace
