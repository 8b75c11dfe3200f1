// The City's mutant as the game makes it: its blueprint turns it from calm to its roar when it finds
// the player, the roar's tree from content runs on the creature's own copy to its end, and the
// tree's success carries the brain on to the chase.

// First: the project's readers name the game's Databases, which Ecs::Databases would hide.
#include "support/startup/CityScene.h"

#include "ai/arbolet/BehaviourTree.h"
#include "ai/npc/states/NpcStateSettings.h"
#include "ai/npc/trees/BehaviourTreeDependencies.h"
#include "ai/npc/trees/BehaviourTreeSystems.h"
#include "ai/npc/trees/TreeTable.h"
#include "combat/projectiles/AllTrueVisualEffectsSettings.h"
#include "ecs/Combat/CombatContext.h"
#include "ecs/Combat/CombatEntity.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/Fsm/FsmEntity.h"
#include "ecs/FsmState/FsmStateContext.h"
#include "ecs/FsmState/FsmStateEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "startup/scenes/LocationsDatabase.h"
#include "support/startup/CityWalkers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

namespace {

const Ecs::Npc::NpcId Mutant("Npc.Mutant");

struct MutantCity final : Support::Startup::CityScene {
    MutantCity() {
        Support::Startup::LoadShippedCityPresets(plans.at("City"));
        gameplay = EnterCity();
        if (gameplay == nullptr) return;
        game = &gameplay->Resolve<GameContext>();
        brains = &gameplay->Resolve<FsmContext>();
        states = &gameplay->Resolve<FsmStateContext>();
        player = game->playerEntity();
    }

    GameEntity* WaitForMutant() {
        for (int frame = 0; frame < 300; ++frame) {
            for (GameEntity* entity : game->GetEntities())
                if (entity->hasNpc() && entity->npc().Id == Mutant && !entity->isDestroyed()) return entity;
            engine.loop.RunFrames(1);
        }
        return nullptr;
    }
    FsmEntity* BrainOf(const GameEntity& agent) {
        for (FsmEntity* brain : brains->GetEntities())
            if (brain->hasOwner() && brain->owner().Id == agent.id().Value && brain->isHeadFsm()) return brain;
        return nullptr;
    }
    FsmStateEntity* CurrentOf(const GameEntity& agent) {
        FsmEntity* brain = BrainOf(agent);
        if (brain == nullptr || !brain->hasCurrentState()) return nullptr;
        return GetEntityWithId(*states, brain->currentState().Value);
    }
    std::string StateOf(const GameEntity& agent) {
        const FsmStateEntity* state = CurrentOf(agent);
        return state != nullptr && state->hasStateName() ? state->stateName().Value : "none";
    }
    bool Raised(const GameEntity& agent, const std::string& trigger) {
        const FsmEntity* brain = BrainOf(agent);
        if (brain == nullptr || !brain->hasTransitionTriggers()) return false;
        const auto& list = brain->transitionTriggers().List;
        return std::find(list.begin(), list.end(), trigger) != list.end();
    }
    // The player a few steps in front of the mutant, in its sight.
    void PlayerInFront(const GameEntity& agent, float distance) {
        const float radians = agent.rotation().Angle * 0.017453292f;
        const Platform::Vector3 at = agent.position().Vector;
        player->ReplacePosition(
            Platform::Vector3{at.x + std::sin(radians) * distance, at.y, at.z + std::cos(radians) * distance});
    }
    void TestBody() override {}

    Platform::Di::Container* gameplay = nullptr;
    GameContext* game = nullptr;
    FsmContext* brains = nullptr;
    FsmStateContext* states = nullptr;
    GameEntity* player = nullptr;
};

TEST(CreatureAbility, TheMutantRoarsAtThePlayerItFindsAndTheRoarsSuccessStartsTheChase) {
    MutantCity city;
    ASSERT_NE(city.player, nullptr);
    GameEntity* found = city.WaitForMutant();
    ASSERT_NE(found, nullptr) << "the City's mutant stands";
    GameEntity& mutant = *found;

    FsmStateEntity* roar = nullptr;
    for (int frame = 0; frame < 600 && roar == nullptr; ++frame) {
        city.PlayerInFront(mutant, 4.0f);
        city.engine.loop.RunFrames(1);
        if (city.StateOf(mutant) == "Roar") roar = city.CurrentOf(mutant);
    }
    ASSERT_NE(roar, nullptr) << "it found the player and roared; now " << city.StateOf(mutant);
    ASSERT_TRUE(roar->hasBehaviourTree()) << "its own copy of the roar";
    const Arbolet::Core::BehaviourTree& tree = *roar->behaviourTree().Reference;
    EXPECT_EQ(tree.Name(), "Ability.Roar");
    EXPECT_EQ(tree.GetBlackboard()->Get<GameEntity*>("Owner"), &mutant);

    bool succeeded = false;
    for (int frame = 0; frame < 120 && city.StateOf(mutant) == "Roar"; ++frame) {
        city.PlayerInFront(mutant, 4.0f);
        city.engine.loop.RunFrames(1);
        succeeded = succeeded || city.Raised(mutant, "Ability.Success");
    }
    EXPECT_TRUE(succeeded) << "the roar ran to its end";
    EXPECT_EQ(tree.LastStatus(), Arbolet::Core::BehaviourTree::Status::Success);
    EXPECT_FALSE(tree.IsRunning());
    const std::string after = city.StateOf(mutant);
    EXPECT_TRUE(after == "Chase" || after == "Strike") << after;
    EXPECT_EQ(city.engine.loop.UnhandledErrorCount(), 0);
}

// The content's ambush, run by the mutant's ability state in a headless fight: it finds the
// player, closes in, strikes, throws a grenade precalculated to land with its countdown, and hides.
TEST(CreatureAbility, TheAmbushPursuesStrikesThrowsAGrenadeWithItsCountdownAndHides) {
    MutantCity city;
    ASSERT_NE(city.player, nullptr);
    GameEntity* found = city.WaitForMutant();
    ASSERT_NE(found, nullptr) << "the City's mutant stands";
    GameEntity& mutant = *found;
    // Its ability state runs the ambush instead of the roar: from its next entry by its settings, and
    // at once when the mutant found the player already, in place of the roar it began.
    const FsmEntity* brain = city.BrainOf(mutant);
    ASSERT_NE(brain, nullptr);
    FsmStateEntity* ability = nullptr;
    for (FsmStateEntity* state : city.states->GetEntities())
        if (state->hasStateName() && state->stateName().Value == "Roar" && state->hasParent() &&
            state->parent().Id == brain->id().Value)
            ability = state;
    ASSERT_NE(ability, nullptr);
    auto settings = std::make_shared<Ecs::Fsm::UseAbilityStateSettings>();
    settings->Tree = "Ability.Ambush";
    ability->ReplaceFsmStateBlueprint(settings);
    if (ability->hasBehaviourTree()) {
        ability->behaviourTree().Reference->Interrupt();
        ability->RemoveBehaviourTree();
    }
    if (city.StateOf(mutant) == "Roar") {
        using namespace Ecs::Npc::Ai::BehaviourTrees;
        auto ambush = Arbolet::Core::BehaviourTree::Clone(*city.gameplay->Resolve<TreeTable>().Find("Ability.Ambush"));
        PrepareTree(*ambush, mutant, city.gameplay->Resolve<BehaviourTreeDependencies>());
        ambush->Start();
        ambush->BeginTraversal();
        ability->ReplaceBehaviourTree(ambush);
    }

    bool entered = false;
    bool succeeded = false;
    bool countdown = false;
    bool grenade = false;
    auto& combat = city.gameplay->Resolve<CombatContext>();
    for (int frame = 0; frame < 1200 && !succeeded; ++frame) {
        // Within its striking range: the headless City has no walkable graph to chase over.
        city.PlayerInFront(mutant, 0.6f);
        city.engine.loop.RunFrames(1);
        entered = entered || city.StateOf(mutant) == "Roar";
        succeeded = city.Raised(mutant, "Ability.Success");
        for (CombatEntity* entity : combat.GetEntities()) {
            if (entity->hasOwner() && entity->owner().Id != mutant.id().Value) continue;
            countdown = countdown || (entity->hasPrefab() && entity->prefab().Name == "Effect.Grenade.Countdown");
            // The shot becomes its flight in the frame it is made, on the precalculated velocity.
            if (entity->hasProjectile() && entity->projectile().Id.Value() == "Projectile.Grenade" &&
                entity->hasVelocity() && ability->hasBehaviourTree())
                grenade = grenade ||
                          entity->velocity().Vector ==
                              ability->behaviourTree().Reference->GetBlackboard()->Get<Platform::Vector3>("Velocity");
        }
    }
    ASSERT_TRUE(entered) << "it found the player; now " << city.StateOf(mutant);
    ASSERT_TRUE(ability->hasBehaviourTree());
    const Arbolet::Core::BehaviourTree& tree = *ability->behaviourTree().Reference;
    EXPECT_EQ(tree.Name(), "Ability.Ambush");
    EXPECT_TRUE(succeeded) << "the ambush ran to its end; the tree's last status "
                           << Arbolet::Core::ToString(tree.LastStatus());
    EXPECT_EQ(tree.GetBlackboard()->Get<GameEntity*>("Prey"), city.player);
    EXPECT_GT(tree.GetBlackboard()->Get<float>("Flight"), 0.0f);
    EXPECT_TRUE(countdown) << "the landing was marked";
    EXPECT_TRUE(grenade) << "the grenade flew on its precalculated course";
    EXPECT_TRUE(mutant.isHiddenForever());
    EXPECT_FALSE(mutant.isVisible());
    EXPECT_FALSE(mutant.isDead());
    EXPECT_EQ(city.engine.loop.UnhandledErrorCount(), 0);
}

// The other way a tree reaches a creature: a Game entity's own tree, started and stepped by the
// scene's two tree systems, over the scene's values that its provider filled.
TEST(CreatureAbility, AGameEntitysTreeRunsThroughTheScenesSystemsOverTheScenesValues) {
    MutantCity city;
    ASSERT_NE(city.gameplay, nullptr);
    using namespace Ecs::Npc::Ai::BehaviourTrees;
    const auto& values = city.gameplay->Resolve<BehaviourTreeDependencies>();
    EXPECT_NE(values.AttackWithMagazine, nullptr);
    EXPECT_NE(dynamic_cast<const Ecs::Combat::AllTrueVisualEffectsSettings*>(values.VisualEffectsSettings), nullptr);
    EXPECT_NE(values.ProjectileDatabase, nullptr);
    EXPECT_EQ(values.Umpire, &city.gameplay->Resolve<UmpireContext>());

    const auto& trees = city.gameplay->Resolve<TreeTable>();
    ASSERT_NE(trees.Find("Ability.Roar"), nullptr);
    GameEntity& holder = *city.game->CreateEntity();
    // Only the entity holds its tree, as the game's do.
    Arbolet::Core::BehaviourTree* tree = nullptr;
    {
        Arbolet::Core::BehaviourTreeHandle copy = Arbolet::Core::BehaviourTree::Clone(*trees.Find("Ability.Roar"));
        tree = copy.get();
        holder.AddBehaviourTree(copy);
    }
    city.engine.loop.RunFrames(1);
    ASSERT_TRUE(tree->IsInitialized()) << "started in the frame it was given";
    EXPECT_EQ(tree->GetBlackboard()->Get<GameEntity*>("Owner"), &holder);
    EXPECT_TRUE(tree->IsRunning());

    // The roar waits 0.8 s, then says its line and succeeds.
    for (int frame = 0; frame < 200 && tree->IsRunning(); ++frame) city.engine.loop.RunFrames(1);
    EXPECT_FALSE(tree->IsRunning());
    EXPECT_EQ(tree->LastStatus(), Arbolet::Core::BehaviourTree::Status::Success);
    EXPECT_TRUE(holder.hasBehaviourTree()) << "a finished tree stays on its entity";
    holder.isDestroyed(true);
    city.engine.loop.RunFrames(1);
    EXPECT_EQ(city.engine.loop.UnhandledErrorCount(), 0);
}

// The mutant's view takes up its weapons as the player's does, so the fists it is given come into
// its hand, and its strikes at an idle player in reach hurt the player.
TEST(CreatureAbility, TheMutantTakesUpItsFistsAndItsStrikesHurtTheIdlePlayer) {
    MutantCity city;
    ASSERT_NE(city.player, nullptr);
    GameEntity* found = city.WaitForMutant();
    ASSERT_NE(found, nullptr) << "the City's mutant stands";
    GameEntity& mutant = *found;
    // Its view stands a few frames after the mutant does.
    for (int frame = 0; frame < 120 && !mutant.hasWeaponActive(); ++frame) city.engine.loop.RunFrames(1);
    ASSERT_TRUE(mutant.hasWeapons()) << "its view holds its weapon models";
    ASSERT_TRUE(mutant.hasWeaponActive()) << "its fists came into its hand";
    EXPECT_EQ(mutant.weaponActive().Type, Ecs::Shared::EWeaponType::Fists);
    EXPECT_TRUE(mutant.weapons().Database.Contains("Weapon.Fists"));

    UmpireContext& umpire = city.gameplay->Resolve<UmpireContext>();
    const UmpireEntity* sheet = GetEntityWithId(umpire, city.player->id().Value);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->hasHealth());
    const float before = sheet->health().Value;
    // Close in front of it, within its punch, for up to half a minute of play.
    for (int frame = 0; frame < 1800 && sheet->health().Value >= before; ++frame) {
        city.PlayerInFront(mutant, 0.6f);
        city.engine.loop.RunFrames(1);
    }
    EXPECT_LT(sheet->health().Value, before)
        << "the mutant, now in " << city.StateOf(mutant) << ", never hurt the player";
    EXPECT_EQ(city.engine.loop.UnhandledErrorCount(), 0);
}

} // namespace
