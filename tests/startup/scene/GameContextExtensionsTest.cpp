// A character's first fields, as every new character gets them.

#include "startup/scene/GameContextExtensions.h"
#include "core/math/SmoothedValue.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

using Ecs::Games::GameContextExtensions;

// Passes values that differ from any default, such as angle 200 and the name Player, so a field
// that was left unfilled can't pass by chance.
TEST(FillCharacter, GivesANewCharacterItsFields) {
    GameContext game;
    GameEntity& entity = *game.CreateEntity();
    GameEntity& filled =
        GameContextExtensions::FillCharacter(entity, Platform::Vector3{1.0f, 2.0f, 3.0f}, 200.0f, "Player", true);
    // Compares addresses: the call fills the entity it is given and hands the same one back, so
    // calls can be nested in a declaration as the next test does.
    EXPECT_EQ(&filled, &entity);
    // Each row pairs a field's name with a check on it. The lambdas hold the entity by reference
    // and run only in the loop below.
    const std::vector<std::pair<const char*, std::function<bool()>>> checks{
        {"Id", [&] { return entity.hasId() && entity.id().Value != InstanceId::None(); }},
        {"Prefab", [&] { return entity.prefab().Name == "Player"; }},
        {"Position",
         [&] {
             return entity.position().Vector == Platform::Vector3{1.0f, 2.0f, 3.0f};
         }},
        {"Rotation", [&] { return entity.rotation().Angle == 200.0f; }},
        {"LastCommand", [&] { return entity.lastCommand().Batch == -1; }},
        {"ExitCollisions", [&] { return entity.exitCollisions().Quantity == 0; }},
        {"ExitDestination", [&] { return entity.exitDestination().Destination == Plan::LocationId::None(); }},
        {"MovementParameters",
         [&] {
             const auto& m = entity.movementParameters();
             return m.Forward == 0.0f && m.Backward == 0.0f && m.Side == 0.0f;
         }},
        {"MovementDesire", [&] { return entity.movementDesire().Direction == Platform::Vector2{}; }},
        {"MovementDesireLerp", [&] { return entity.movementDesireLerp().Direction == Platform::Vector3{}; }},
        {"SmoothSpeed",
         [&] { return entity.smoothSpeed().Speed != nullptr && entity.smoothSpeed().Speed->Value() == 0; }},
        {"Fsm", [&] { return entity.isFsm(); }},
        {"Damageable", [&] { return entity.isDamageable(); }},
        {"AnimationExecuteEvent",
         [&] {
             // The list starts empty but with room for at least six entries, so the capacity is
             // part of what is tested, not just the emptiness.
             const auto& list = entity.animationExecuteEvent().List;
             return list.empty() && list.capacity() >= 6;
         }},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the row's name
    // says which field was wrong.
    for (const auto& [what, check] : checks) EXPECT_TRUE(check()) << what;
}

// Both characters get identical arguments from one context, so whatever differs between them was
// made per call.
TEST(FillCharacter, EachCharacterHasItsOwnIdAndSmoothedSpeed) {
    GameContext game;
    GameEntity& first = GameContextExtensions::FillCharacter(*game.CreateEntity(), {}, 0.0f, "Npc", false);
    GameEntity& second = GameContextExtensions::FillCharacter(*game.CreateEntity(), {}, 0.0f, "Npc", false);
    // The last argument decides the Fsm flag: false here leaves it off, while true in the test
    // above sets it.
    EXPECT_FALSE(first.isFsm());
    EXPECT_NE(first.id().Value, second.id().Value);
    EXPECT_NE(first.smoothSpeed().Speed, second.smoothSpeed().Speed);
    // Six samples: one sample of 6 is a mean of 1.
    first.smoothSpeed().Speed->Add(6.0f);
    EXPECT_FLOAT_EQ(first.smoothSpeed().Speed->Value(), 1.0f);
    // The second character has had no sample, so it still reads 0; a smoother shared by both would
    // read 1 here.
    EXPECT_FLOAT_EQ(second.smoothSpeed().Speed->Value(), 0.0f);
}

} // namespace
