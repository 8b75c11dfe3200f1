// The dog at the base as the game makes it: at its default point, lying injured; once healed it
// rests in its kennel state (the shipped base has no kennel, so it stays where it is); told to
// follow it takes a spot beside the player, and told to stay it rests again. Healed as the game
// heals it, by its dialogue's heal function, it gets up too.

// First: the project's readers name the game's Databases, which Ecs::Databases would hide.
#include "support/startup/BaseScene.h"

#include "ai/npc/entities/NpcContextProvider.h"
#include "ai/npc/keys/ENpcState.h"
#include "ai/npc/keys/NpcIdConstant.h"
#include "core/strategies/OperateFlags.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/Fsm/FsmEntity.h"
#include "ecs/FsmState/FsmStateContext.h"
#include "ecs/FsmState/FsmStateEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "progression/dialogues/language/talmis/ITalmisFunction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using Ecs::Npc::ENpcState;

// The tests' new player starts in the City; the base is visited from there.
struct PetBase final : Support::Startup::BaseScene {
    bool EnterBase() {
        // Travelled there: the player's location says the base, whose creatures are then made.
        gameplay = BaseScene::EnterBase();
        if (gameplay == nullptr) return false;
        game = &gameplay->Resolve<GameContext>();
        player = game->playerEntity();
        return player != nullptr;
    }

    GameEntity* Dog() {
        for (GameEntity* entity : game->GetEntities()) {
            if (entity->hasNpc() && entity->npc().Id == Ecs::Npc::NpcIdConstant::Dog() && !entity->isDestroyed())
                return entity;
        }
        return nullptr;
    }
    NpcEntity* Record() {
        return GetEntityWithNpcId(Project().Resolve<Ecs::Npc::NpcContextProvider>().Context(),
                                  Ecs::Npc::NpcIdConstant::Dog());
    }
    std::string StateOf(const GameEntity& agent) {
        FsmContext& brains = gameplay->Resolve<FsmContext>();
        FsmStateContext& states = gameplay->Resolve<FsmStateContext>();
        for (FsmEntity* brain : brains.GetEntities()) {
            if (!brain->hasOwner() || brain->owner().Id != agent.id().Value || !brain->isHeadFsm()) continue;
            if (!brain->hasCurrentState()) return "none";
            FsmStateEntity* state = GetEntityWithId(states, brain->currentState().Value);
            return state != nullptr && state->hasStateName() ? state->stateName().Value : "none";
        }
        return "no brain";
    }
    // Frames until the dog's brain is in the state (at most 300).
    bool RunUntilState(const GameEntity& dog, const std::string& name) {
        for (int frame = 0; frame < 300 && StateOf(dog) != name; ++frame) engine.loop.RunFrames(1);
        return StateOf(dog) == name;
    }
    // A dialogue function of the location's containers, by its script name.
    Orvantis::Languages::Talmis::ITalmisFunction* Function(const std::string& name) {
        for (Platform::Di::Container* at = gameplay; at != nullptr; at = at->Parent()) {
            for (auto* function : at->ResolveAll<Orvantis::Languages::Talmis::ITalmisFunction>()) {
                if (function->Name() == name) return function;
            }
        }
        return nullptr;
    }
    GameEntity* MadeDog() {
        GameEntity* dog = Dog();
        for (int frame = 0; frame < 300 && dog == nullptr; ++frame) {
            engine.loop.RunFrames(1);
            dog = Dog();
        }
        return dog;
    }
    void TestBody() override {}

    Platform::Di::Container* gameplay = nullptr;
    GameContext* game = nullptr;
    GameEntity* player = nullptr;
};

float Ground(const Platform::Vector3& a, const Platform::Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

TEST(PetBase, TheDogLiesInjuredAtItsPointRestsOnceHealedFollowsWhenToldAndRestsAgainWhenToldToStay) {
    PetBase base;
    ASSERT_TRUE(base.EnterBase());
    GameEntity* dog = base.Dog();
    for (int frame = 0; frame < 300 && dog == nullptr; ++frame) {
        base.engine.loop.RunFrames(1);
        dog = base.Dog();
    }
    ASSERT_NE(dog, nullptr) << "the unique dog is made at the base";
    // Placed on the walkable floor by the point "PetDefault".
    EXPECT_LT(Ground(dog->position().Vector, {1.0f, 0.0f, 2.5f}), 1.0f);
    EXPECT_FALSE(dog->hasSenior());
    ASSERT_TRUE(base.RunUntilState(*dog, "Injured")) << "a new game's dog is injured; in " << base.StateOf(*dog);

    // Healed, as the game's healing will do: calm at the base, it rests by the kennel.
    dog->ReplaceOperate(Ecs::Games::EGameOperate::Idle);
    ASSERT_TRUE(base.RunUntilState(*dog, "Kennel")) << "in " << base.StateOf(*dog);
    const Platform::Vector3 resting = dog->position().Vector;
    base.engine.loop.RunFrames(30);
    EXPECT_EQ(base.StateOf(*dog), "Kennel");
    EXPECT_LT(Ground(dog->position().Vector, resting), 0.1f) << "no kennel on the base: it stays";

    NpcEntity* record = base.Record();
    ASSERT_NE(record, nullptr);
    const Platform::Vector3 before = dog->hasDestination() ? dog->destination().Position : resting;
    record->ReplaceNpcState(ENpcState::Follow);
    ASSERT_TRUE(base.RunUntilState(*dog, "Follow")) << "in " << base.StateOf(*dog);
    ASSERT_TRUE(dog->hasSenior());
    EXPECT_EQ(dog->senior().Id, base.player->id().Value);
    bool placed = false;
    for (int frame = 0; frame < 120 && !placed; ++frame) {
        base.engine.loop.RunFrames(1);
        placed = dog->hasDestination() && Ground(dog->destination().Position, before) > 0.01f;
    }
    ASSERT_TRUE(placed) << "a spot beside the player";
    // One unit out on the dog's side, plus the authored 0.5 to 1.5.
    EXPECT_LE(Ground(dog->destination().Position, base.player->position().Vector), 2.51f);

    record->ReplaceNpcState(ENpcState::Stay);
    ASSERT_TRUE(base.RunUntilState(*dog, "Kennel")) << "in " << base.StateOf(*dog);
    EXPECT_FALSE(dog->hasSenior());
    EXPECT_EQ(base.engine.loop.UnhandledErrorCount(), 0);
}

// The heal leaves the dog's Injured bit and lifts only its Dead one: the pet's blueprint takes a dog
// that no longer lies dead as up (one that kept Injured as its way out would lie there for good).
TEST(PetBase, TheDialoguesHealGetsTheInjuredDogUpToFollowWhenTold) {
    PetBase base;
    ASSERT_TRUE(base.EnterBase());
    GameEntity* dog = base.MadeDog();
    ASSERT_NE(dog, nullptr);
    ASSERT_TRUE(base.RunUntilState(*dog, "Injured")) << "in " << base.StateOf(*dog);
    NpcEntity* record = base.Record();
    ASSERT_NE(record, nullptr);
    // Tapping the dog opens its dialogue only in this state.
    EXPECT_EQ(record->npcState().Value, ENpcState::Injured);

    Orvantis::Languages::Talmis::ITalmisFunction* heal = base.Function("DogHeal");
    ASSERT_NE(heal, nullptr);
    (void)heal->Execute({Orvantis::Languages::Talmis::Value(true)});
    EXPECT_EQ(dog->operate().Type, Ecs::Games::EGameOperate::Injured);
    EXPECT_EQ(record->npcState().Value, ENpcState::Stay);
    ASSERT_TRUE(base.RunUntilState(*dog, "Kennel")) << "up at the base; in " << base.StateOf(*dog);

    record->ReplaceNpcState(ENpcState::Follow);
    ASSERT_TRUE(base.RunUntilState(*dog, "Follow")) << "in " << base.StateOf(*dog);
    EXPECT_TRUE(dog->hasSenior());
    EXPECT_EQ(base.engine.loop.UnhandledErrorCount(), 0);
}

} // namespace
