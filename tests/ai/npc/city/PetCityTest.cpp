// The dog told to follow while the player is away from the base: it is made near the player as a
// follower and, once healed, its state machine picks its spots beside the player; told to stay, it
// leaves the player.

// First: the project's readers name the game's Databases, which Ecs::Databases would hide.
#include "support/startup/CityScene.h"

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

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using Ecs::Npc::ENpcState;

struct PetCity final : Support::Startup::CityScene {
    PetCity() {
        gameplay = EnterCity();
        if (gameplay == nullptr) return;
        game = &gameplay->Resolve<GameContext>();
        player = game->playerEntity();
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
    float Apart(const GameEntity& agent) const {
        const Platform::Vector3 d = agent.position().Vector - player->position().Vector;
        return std::sqrt(d.x * d.x + d.z * d.z);
    }
    void TestBody() override {}

    Platform::Di::Container* gameplay = nullptr;
    GameContext* game = nullptr;
    GameEntity* player = nullptr;
};

TEST(PetCity, TheDogToldToFollowIsMadeNearThePlayerAndAimsBesideIt) {
    PetCity city;
    ASSERT_NE(city.player, nullptr);
    ASSERT_EQ(city.Dog(), nullptr) << "the dog stays at the base";
    NpcEntity* record = city.Record();
    ASSERT_NE(record, nullptr);

    record->ReplaceNpcState(ENpcState::Follow);
    GameEntity* dog = nullptr;
    for (int frame = 0; frame < 300 && dog == nullptr; ++frame) {
        city.engine.loop.RunFrames(1);
        dog = city.Dog();
    }
    ASSERT_NE(dog, nullptr) << "made near the player as a follower";
    EXPECT_LT(city.Apart(*dog), 4.0f);
    // Healed, as the game's healing will do; a new game's dog is injured.
    dog->ReplaceOperate(Ecs::Games::EGameOperate::Idle);
    if (!dog->hasSenior()) {
        record->ReplaceNpcState(ENpcState::Follow);
        city.engine.loop.RunFrames(2);
    }
    ASSERT_TRUE(dog->hasSenior());
    EXPECT_EQ(dog->senior().Id, city.player->id().Value);

    // Its state machine takes it to the follower's state, which picks a spot beside the player on
    // the dog's side: one unit out towards where the dog stood, then the authored 0.5 to 1.5 in any
    // direction.
    bool placed = false;
    Platform::Vector3 stood = dog->position().Vector;
    for (int frame = 0; frame < 300 && !placed; ++frame) {
        stood = dog->position().Vector;
        city.engine.loop.RunFrames(1);
        placed = city.StateOf(*dog) == "Follow" && dog->hasDestination();
    }
    ASSERT_TRUE(placed) << "in state " << city.StateOf(*dog);
    const Platform::Vector3 at = city.player->position().Vector;
    const Platform::Vector3 spot = dog->destination().Position - at;
    EXPECT_LE(std::sqrt(spot.x * spot.x + spot.z * spot.z), 2.51f);
    const Platform::Vector3 side = (stood - at).Normalized();
    const float offset = std::sqrt((spot.x - side.x) * (spot.x - side.x) + (spot.z - side.z) * (spot.z - side.z));
    EXPECT_GE(offset, 0.49f) << "from one unit out on the dog's side";
    EXPECT_LE(offset, 1.51f) << "from one unit out on the dog's side";

    record->ReplaceNpcState(ENpcState::Stay);
    city.engine.loop.RunFrames(2);
    EXPECT_FALSE(dog->hasSenior()) << "told to stay it leaves the player";
    EXPECT_EQ(city.engine.loop.UnhandledErrorCount(), 0);
}

} // namespace
