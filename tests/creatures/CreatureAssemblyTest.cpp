// A creature's body and senses as they are put together, noise sources, location slots and the
// senior and subordinate relation.

#include "creatures/GameContextExtensions.h"

#include "core/math/SmoothedValue.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Ecs::Games::GameContextEnemyExtensions;
using Ecs::Games::GameContextExtensions;
using Ecs::Umpire::ETeam;
using Platform::Vector2;
using Platform::Vector3;

using Checks = std::vector<std::pair<const char*, std::function<bool()>>>;

// The names of the components an entity holds, in index order.
std::vector<std::string> ComponentNames(const GameEntity& entity) {
    std::vector<std::string> names;
    for (int index : entity.GetComponentIndices()) {
        // Component indices double as positions in the lookup's name table. A flag component is
        // listed while it is set, and a cleared one is missing.
        names.push_back(GameComponentsLookup::componentNames()[static_cast<std::size_t>(index)]);
    }
    return names;
}

// Level parameters for the senses. The numbers all differ, so a value copied into the wrong field
// fails a check, and the hearing type is not the Linear that SetDeaf leaves behind.
Ecs::Npc::NpcParameters Wolf() {
    Ecs::Npc::NpcParameters wolf;
    wolf.RangeAttack = 1.5f;
    wolf.RangeDamage = 2.0f;
    wolf.VisionAngle = 120.0f;
    wolf.VisionDistance = 15.0f;
    wolf.VisionReactionTime = 0.5f;
    wolf.VisionCooldown = 3.0f;
    wolf.HearingType = Ecs::Games::EHearing::Exp;
    wolf.HearingDistance = 20.0f;
    wolf.HearingReactionTime = 0.25f;
    wolf.HearingCooldown = 4.0f;
    return wolf;
}

// GoogleTest builds the fixture anew for each test, so every test starts with an empty context.
class CreatureAssembly : public ::testing::Test {
protected:
    GameContext game;
};

// Checks first which components are there, then what they hold. Fsm and Damageable appear in the
// name check alone.
TEST_F(CreatureAssembly, FillCharacterGivesTheFourteenBodyComponents) {
    GameEntity& entity = *game.CreateEntity();
    GameEntity& filled =
        GameContextExtensions::FillCharacter(entity, Vector3{1.0f, 2.0f, 3.0f}, 200.0f, "Player", true);
    // The same entity comes back, not a copy, which lets calls be nested as the later tests do.
    EXPECT_EQ(&filled, &entity);
    const std::set<std::string> expected{"Id",
                                         "Prefab",
                                         "Position",
                                         "Rotation",
                                         "LastCommand",
                                         "ExitCollisions",
                                         "ExitDestination",
                                         "MovementParameters",
                                         "MovementDesire",
                                         "MovementDesireLerp",
                                         "SmoothSpeed",
                                         "Fsm",
                                         "Damageable",
                                         "AnimationExecuteEvent"};
    const std::vector<std::string> names = ComponentNames(entity);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
    // The set drops repeats and order, so the count is compared as well to rule out a name listed
    // twice.
    EXPECT_EQ(names.size(), expected.size());
    const Checks checks{
        {"Id", [&] { return entity.id().Value != InstanceId::None(); }},
        {"Prefab", [&] { return entity.prefab().Name == "Player"; }},
        {"Position",
         [&] {
             return entity.position().Vector == Vector3{1.0f, 2.0f, 3.0f};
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
        {"MovementDesire", [&] { return entity.movementDesire().Direction == Vector2{}; }},
        {"MovementDesireLerp", [&] { return entity.movementDesireLerp().Direction == Vector3{}; }},
        {"SmoothSpeed",
         [&] { return entity.smoothSpeed().Speed != nullptr && entity.smoothSpeed().Speed->Value() == 0; }},
        {"AnimationExecuteEvent",
         [&] {
             // The list is empty but has room reserved for at least six events, so the first ones
             // are added without allocating.
             const auto& list = entity.animationExecuteEvent().List;
             return list.empty() && list.capacity() >= 6;
         }},
    };
    // EXPECT rather than ASSERT, so one wrong component does not hide the others; the name tells
    // which check failed.
    for (const auto& [what, check] : checks) EXPECT_TRUE(check()) << what;
}

TEST_F(CreatureAssembly, FsmOnlyWhenAskedAndEachCharacterHasItsOwnIdAndSmoothedSpeed) {
    GameEntity& first = GameContextExtensions::FillCharacter(*game.CreateEntity(), {}, 0.0f, "Npc", false);
    GameEntity& second = GameContextExtensions::FillCharacter(*game.CreateEntity(), {}, 0.0f, "Npc", false);
    EXPECT_FALSE(first.isFsm());
    // The fourteen body components less Fsm, which the last argument leaves out.
    EXPECT_EQ(ComponentNames(first).size(), 13u);
    EXPECT_NE(first.id().Value, second.id().Value);
    // Compares pointers: two characters sharing one smoother would mix their speeds.
    EXPECT_NE(first.smoothSpeed().Speed, second.smoothSpeed().Speed);
    // Six samples: one sample of 6 is a mean of 1.
    first.smoothSpeed().Speed->Add(6.0f);
    // The window counts as six samples from the start, with the empty ones as zero: (6 + 0 + 0 + 0
    // + 0 + 0) ÷ 6 = 1.
    EXPECT_FLOAT_EQ(first.smoothSpeed().Speed->Value(), 1.0f);
    EXPECT_FLOAT_EQ(second.smoothSpeed().Speed->Value(), 0.0f);
}

// Filling is meant for a fresh entity. A second call meets components that are already held and
// throws instead of overwriting them.
TEST_F(CreatureAssembly, FillCharacterOnAFilledEntityThrows) {
    GameEntity& entity = GameContextExtensions::FillCharacter(*game.CreateEntity(), {}, 0.0f, "Npc", false);
    EXPECT_ANY_THROW(GameContextExtensions::FillCharacter(entity, {}, 0.0f, "Npc", false));
}

TEST_F(CreatureAssembly, CreateSensorsGivesTheSensesFromTheLevelParameters) {
    GameEntity& entity = GameContextExtensions::FillCharacter(*game.CreateEntity(), {}, 0.0f, "Wolf", true);
    // Taken before the senses are added, because CreateSensors works on this same entity and the
    // old count could not be read later.
    const std::size_t bodyCount = ComponentNames(entity).size();
    GameEntity& sensed = GameContextExtensions::CreateSensors(entity, Wolf());
    EXPECT_EQ(&sensed, &entity);
    // Vigilant is added cleared, so it is not held.
    EXPECT_EQ(ComponentNames(entity).size(), bodyCount + 16);
    using Ecs::Games::EWeaponAnimationType;
    using Ecs::Shared::EWeaponType;
    // Seventeen entries against the sixteen components counted above: the entry for Vigilant
    // checks that the flag is off, so it adds nothing to the count.
    const Checks checks{
        {"WeaponParameters",
         [&] {
             const auto& w = entity.weaponParameters();
             // The two ranges come from the level parameters, while the multiplier 0.75 and the
             // duration 1.0 are values Wolf() never sets.
             return w.AttackRange == 1.5f && w.DamageRange == 2.0f && w.PursueMultiplier == 0.75f && w.Duration == 1.0f;
         }},
        {"AnimationWeapon", [&] { return entity.animationWeapon().Current == EWeaponAnimationType::Fists; }},
        {"AnimationWeaponState",
         [&] {
             // The state uses another enum than AnimationWeapon does, though both have a Fists
             // value. None as the next weapon means that no change is pending.
             return entity.animationWeaponState().Current == EWeaponType::Fists &&
                    entity.animationWeaponState().Next == EWeaponType::None;
         }},
        {"Vision",
         [&] {
             const auto& v = entity.vision();
             return v.Angle == 120.0f && v.Distance == 15.0f && v.ReactionTime == 0.5f && v.CooldownTime == 3.0f;
         }},
        {"VisionList", [&] { return entity.visionList().List.empty() && entity.visionList().List.capacity() >= 3; }},
        {"VisionWariness",
         [&] { return entity.visionWariness().Maximum == 0.0f && entity.visionWariness().List.Count() == 0; }},
        {"Hearing",
         [&] {
             const auto& h = entity.hearing();
             return h.Distance == 20.0f && h.Type == Ecs::Games::EHearing::Exp && h.ReactionTime == 0.25f &&
                    h.CooldownTime == 4.0f;
         }},
        {"HearingList", [&] { return entity.hearingList().List.empty() && entity.hearingList().List.capacity() >= 3; }},
        {"HearingWariness",
         [&] { return entity.hearingWariness().Maximum == 0.0f && entity.hearingWariness().List.Count() == 0; }},
        {"Loudness", [&] { return entity.loudness().Amount == 0.0f && entity.loudness().Radius == 1.0f; }},
        {"Vigilant", [&] { return !entity.isVigilant(); }},
        {"Visible", [&] { return entity.isVisible(); }},
        {"Blackboard",
         [&] { return entity.blackboard().Link != nullptr && entity.blackboard().Link->Floats.Count() == 0; }},
        {"Active", [&] { return entity.isActive(); }},
        {"Coordinate",
         [&] {
             // A new creature has neither a current nor a previous coordinate partner; both hold
             // the none id rather than the component being absent.
             const auto& c = entity.coordinate();
             return c.Current == InstanceId::None() && c.Previous == InstanceId::None() && c.Level == 0;
         }},
        {"PursueWeight", [&] { return entity.pursueWeight().Amount == 0.99f; }},
        {"CurrentPursueWeight", [&] { return entity.currentPursueWeight().Dictionary.Count() == 0; }},
    };
    for (const auto& [what, check] : checks) EXPECT_TRUE(check()) << what;
}

// Blinding and deafening set the values to zero and can be undone by applying the level parameters
// again.
TEST_F(CreatureAssembly, BlindAndDeafAndBackToNormal) {
    GameEntity& entity = GameContextExtensions::CreateSensors(
        GameContextExtensions::FillCharacter(*game.CreateEntity(), {}, 0.0f, "Wolf", true), Wolf());
    EXPECT_EQ(&GameContextExtensions::SetBlind(entity), &entity);
    EXPECT_EQ(&GameContextExtensions::SetDeaf(entity), &entity);
    // The components themselves stay on the entity, unlike after Clear, so code that reads
    // vision() or hearing() keeps working on a blind or deaf creature.
    EXPECT_EQ(entity.vision().Angle + entity.vision().Distance + entity.vision().ReactionTime +
                  entity.vision().CooldownTime,
              0.0f);
    // Deafening also resets the type to Linear, so going back to normal must restore Exp along
    // with the numbers.
    EXPECT_EQ(entity.hearing().Type, Ecs::Games::EHearing::Linear);
    EXPECT_EQ(entity.hearing().Distance + entity.hearing().ReactionTime + entity.hearing().CooldownTime, 0.0f);
    // The creature keeps no copy of its old values; the caller has to pass the parameters again.
    GameContextExtensions::SetVisionToNormal(entity, Wolf());
    GameContextExtensions::SetHearingToNormal(entity, Wolf());
    EXPECT_EQ(entity.vision().Distance, 15.0f);
    EXPECT_EQ(entity.vision().CooldownTime, 3.0f);
    EXPECT_EQ(entity.hearing().Type, Ecs::Games::EHearing::Exp);
    EXPECT_EQ(entity.hearing().CooldownTime, 4.0f);
}

TEST_F(CreatureAssembly, NoiseSourcesWithAndWithoutTeamAndLifetime) {
    // The most negative float stands for "no lifetime". It is lowest() and not min(), which for
    // floats is the smallest positive normal value.
    constexpr float lowest = std::numeric_limits<float>::lowest();
    GameEntity& bare = GameContextExtensions::CreateNoiseSource(game, 5.0f, 0.7f, Vector3{1.0f, 0.0f, 2.0f}, lowest,
                                                                ETeam::Any, 12.5f);
    EXPECT_TRUE(bare.hasId());
    EXPECT_EQ(bare.noiseSource().Timestamp, 12.5f);
    EXPECT_EQ(bare.position().Vector, (Vector3{1.0f, 0.0f, 2.0f}));
    EXPECT_EQ(bare.loudness().Amount, 0.7f);
    EXPECT_EQ(bare.loudness().Radius, 5.0f);
    // ETeam::Any means that no team is recorded, so the component is left off instead of holding
    // Any. The lifetime is treated likewise: no Duration component at all.
    EXPECT_FALSE(bare.hasNoiseSourceCreatorTeam());
    EXPECT_FALSE(bare.hasDuration());

    GameEntity& brief = GameContextExtensions::CreateNoiseSource(game, 5.0f, 0.7f, {}, 0.0f, ETeam::Alpha, 0.0f);
    // Zero is a real lifetime, unlike the lowest value above, so the component must exist. ASSERT
    // stops the test here, since the next line reads it.
    ASSERT_TRUE(brief.hasDuration());
    EXPECT_EQ(brief.duration().Value, 0.0f);
    EXPECT_EQ(brief.noiseSourceCreatorTeam().Value, ETeam::Alpha);

    // A table row carries radius 30, loudness 1 and lifetime 2 in that order, and this overload
    // takes all three from it, leaving place, team and timestamp to the caller.
    const Ecs::Games::NoiseSourceEntry shot{Ecs::Games::NoiseSourceId("Shot"), 30.0f, 1.0f, 2.0f};
    GameEntity& fromRow = GameContextExtensions::CreateNoiseSource(game, shot, {}, ETeam::Player, 1.0f);
    EXPECT_EQ(fromRow.loudness().Radius, 30.0f);
    EXPECT_EQ(fromRow.loudness().Amount, 1.0f);
    EXPECT_EQ(fromRow.duration().Value, 2.0f);
}

// Spawn needs the location's creature list to exist already: without it the call throws, and it
// does not create the list itself.
TEST_F(CreatureAssembly, SpawnAppendsASlotAndTellsTheList) {
    EXPECT_THROW(GameContextExtensions::Spawn(game, Ecs::Npc::NpcId("Wolf"), 3, "Pack", ETeam::Alpha),
                 Platform::Exception);
    game.SetLocationCreatures({});
    // A replaced component counts as added again, so a collector sees the list's listeners run.
    auto replaced = game.CreateCollector(GameMatcher::LocationCreatures());
    const Ecs::Games::CreatureSpawn spawn =
        GameContextExtensions::Spawn(game, Ecs::Npc::NpcId("Wolf"), 3, "Pack", ETeam::Alpha);
    // Appending to the list in place would leave the collector at 0. Spawn has to replace the
    // component for listeners to run.
    EXPECT_EQ(replaced->count(), 1);
    ASSERT_EQ(game.locationCreatures().List.size(), 1u);
    const Ecs::Games::CreatureSpawn& stored = game.locationCreatures().List.front();
    // The returned spawn and the stored one must agree, so both go through the same checks.
    for (const Ecs::Games::CreatureSpawn* s : {&spawn, &stored}) {
        EXPECT_EQ(s->Id, Ecs::Npc::NpcId("Wolf"));
        EXPECT_EQ(s->Group, "Pack");
        EXPECT_EQ(s->Maximum, 3);
        // A new slot starts with all of its creatures available, 3 out of 3.
        EXPECT_EQ(s->Available, 3);
        EXPECT_EQ(s->Team, ETeam::Alpha);
        // True for any one of the three flags fails the check, so all have to start cleared.
        EXPECT_FALSE(s->Unique || s->IsFollower || s->IsAngry);
    }
}

// The relation is kept on both sides: the senior lists the ids of its subordinates and each
// subordinate names its senior. Setting and removing must change both together.
TEST_F(CreatureAssembly, SeniorsAndSubordinates) {
    GameEntity& senior = GameContextExtensions::FillCharacter(*game.CreateEntity(), {}, 0.0f, "Boss", true);
    GameEntity& first = GameContextExtensions::FillCharacter(*game.CreateEntity(), {}, 0.0f, "Guard", true);
    GameEntity& second = GameContextExtensions::FillCharacter(*game.CreateEntity(), {}, 0.0f, "Guard", true);
    // The senior has no subordinates component yet, and the question must then answer false
    // instead of failing.
    EXPECT_FALSE(GameContextExtensions::IsCompanion(senior, first.id().Value));

    // The first call has to create the list, the second to append to it, which is why the order of
    // the ids is checked.
    GameContextExtensions::SetAsSeniorFor(senior, first);
    GameContextExtensions::SetAsSeniorFor(senior, second);
    EXPECT_EQ(senior.subordinates().List, (std::vector<InstanceId>{first.id().Value, second.id().Value}));
    EXPECT_EQ(first.senior().Id, senior.id().Value);
    EXPECT_TRUE(GameContextExtensions::IsCompanion(senior, second.id().Value));

    GameContextExtensions::RemoveSubordinate(senior, first);
    EXPECT_FALSE(first.hasSenior());
    // Removing one subordinate leaves the others in the list.
    EXPECT_EQ(senior.subordinates().List, std::vector<InstanceId>{second.id().Value});
}

TEST_F(CreatureAssembly, RemovingASubordinateFromASeniorWithoutAnyIsAClearError) {
    GameEntity& senior = GameContextExtensions::FillCharacter(*game.CreateEntity(), {}, 0.0f, "Boss", true);
    GameEntity& other = GameContextExtensions::FillCharacter(*game.CreateEntity(), {}, 0.0f, "Guard", true);
    // Just the subordinate's side is set, so the two sides disagree and the senior has no list to
    // remove from.
    other.AddSenior(senior.id().Value);
    // Caught by hand because the message matters here, not just the type. FAIL reports the case
    // where nothing is thrown.
    try {
        GameContextExtensions::RemoveSubordinate(senior, other);
        FAIL() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("has no subordinates"), std::string::npos) << error.what();
    }
    // The senior's list must be checked before the subordinate is touched; in the other order, the
    // error would leave the relation half removed.
    EXPECT_TRUE(other.hasSenior()); // nothing changed
}

// Gives a creature senses, targets, flags and a path, so that Clear has something to remove in
// each group, then checks what is gone and what is merely reset.
TEST_F(CreatureAssembly, ClearStripsPerceptionAndPursuit) {
    GameEntity& wolf = GameContextExtensions::CreateSensors(
        GameContextExtensions::FillCharacter(*game.CreateEntity(), {}, 0.0f, "Wolf", true), Wolf());
    // Starts above zero because Clear is expected to keep this component and set its speed to
    // zero, not remove it.
    wolf.AddMovementTangentSpeed(1.0f, 0.5f);
    wolf.isHostile(true);
    wolf.isVigilant(true);
    wolf.isFoundPlayer(true);
    wolf.isNavigationAgent(true);
    wolf.AddDestination(Vector3{5.0f, 0.0f, 0.0f});
    wolf.AddVigilantTarget(InstanceId(3));
    wolf.AddAttackTarget(InstanceId(3));
    wolf.AddAngry(InstanceId(3));
    wolf.ReplaceMovementDesire(Vector2{1.0f, 0.0f});
    Platform::Nav::ListPool pool;
    // The list is borrowed from the pool, and the path takes over the duty of giving it back. The
    // pool ends with this test body, before the fixture's context does, so the path has to be
    // released by then.
    std::vector<Vector3>& points = pool.Claim(4);
    wolf.AddPath(Ecs::Games::PathPoints(pool, points));

    EXPECT_EQ(&GameContextEnemyExtensions::Clear(wolf), &wolf);
    for (const char* gone :
         {"HearingWariness", "VisionWariness", "Hearing", "Vision", "HearingList", "VisionList", "Destination", "Path",
          "VigilantTarget", "AttackTarget", "Angry", "Hostile", "Vigilant", "FoundPlayer", "NavigationAgent"}) {
        // Read again for each name from the cleared entity. Flags and components with values are
        // covered alike, as both show up by name.
        const std::vector<std::string> names = ComponentNames(wolf);
        EXPECT_EQ(std::count(names.begin(), names.end(), gone), 0) << gone;
    }
    // Removing the Path component alone is not enough for the caller: its list must be free in the
    // pool again.
    EXPECT_EQ(pool.FreeCount(), 1u); // the path's list went back
    EXPECT_EQ(wolf.movementTangentSpeed().Forward, 0.0f);
    // The destination is removed and counted as reached at once, so nothing goes on waiting for an
    // arrival.
    EXPECT_TRUE(wolf.isDestinationReached());
    EXPECT_TRUE(wolf.isMovementInterrupted());
    EXPECT_EQ(wolf.movementDesire().Direction, Vector2{});
}

// Clear must skip what the entity does not hold: no senses, no path and no targets here, yet the
// stop itself still takes effect.
TEST_F(CreatureAssembly, ClearOnABodyWithoutSensesStillStopsIt) {
    GameEntity& body = GameContextExtensions::FillCharacter(*game.CreateEntity(), {}, 0.0f, "Crate", false);
    body.ReplaceMovementDesire(Vector2{0.0f, 1.0f});
    // The smoothed direction is reset as well as the wanted one; left as it was, it would still
    // hold the old movement.
    body.ReplaceMovementDesireLerp(Vector3{0.0f, 0.0f, 1.0f});
    GameContextEnemyExtensions::Clear(body);
    EXPECT_TRUE(body.isDestinationReached());
    EXPECT_TRUE(body.isMovementInterrupted());
    EXPECT_EQ(body.movementDesire().Direction, Vector2{});
    EXPECT_EQ(body.movementDesireLerp().Direction, Vector3{});
    // Clear zeroes a tangent speed that is there but does not add one to a body without it.
    EXPECT_FALSE(body.hasMovementTangentSpeed());
}

} // namespace
