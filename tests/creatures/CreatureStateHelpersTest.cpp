// What the state machines, tasks and planners change on one creature: paths and routes, speech,
// timed gates, animation triggers and clip events, operate flags, identifiers, pooled lists, skin
// listeners and the pet's health.

#include "creatures/GameContextExtensions.h"

#include "ai/npc/keys/NpcIdConstant.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/anim/AnimationClip.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Ecs::Games::EGameOperate;
using Ecs::Games::EMessageType;
using Ecs::Games::GameContextExtensions;
using Platform::Vector2;
using Platform::Vector3;

// Each test gets its own context and list pool, so the pool counts and collectors checked below
// are not disturbed by other tests.
class CreatureStateHelpers : public ::testing::Test {
protected:
    CreatureStateHelpers() { game.InitializeEntityIndices(); }

    // Every creature gets a blackboard of its own. The timed gates and stored vectors are kept per
    // agent, and the group of pooled entities below is selected by this component.
    GameEntity& Creature(const Vector3& position = {}, float facing = 0.0f) {
        GameEntity& entity = GameContextExtensions::FillCharacter(*game.CreateEntity(), position, facing, "Npc", true);
        entity.AddBlackboard(std::make_shared<Ecs::Npc::Ai::BehaviourTrees::Blackboard>());
        return entity;
    }

    GameContext game;
    Platform::Nav::ListPool pool;
};

TEST_F(CreatureStateHelpers, ReleasePathGivesTheListBackAndTellsHowTheWalkEnded) {
    // A new walker is made for each outcome, because the reached and interrupted flags stay on the
    // entity and would carry over into the second pass.
    for (const bool success : {true, false}) {
        GameEntity& walker = Creature();
        // The path is given the pool along with the claimed list, so that releasing the path can
        // hand the list back.
        walker.AddPath(Ecs::Games::PathPoints(pool, pool.Claim(8)));
        GameContextExtensions::ReleasePath(walker, success);
        EXPECT_FALSE(walker.hasPath());
        EXPECT_EQ(walker.isDestinationReached(), success);
        EXPECT_EQ(walker.isMovementInterrupted(), !success);
        // When the free count equals the number ever created, no list is still on loan. A path
        // removed without returning its list would leave the free count lower.
        EXPECT_EQ(pool.FreeCount(), pool.TotalCreated());
    }
    // Releasing needs a path and throws without one. StopMovement is the call that copes with both
    // situations.
    EXPECT_THROW(GameContextExtensions::ReleasePath(Creature(), true), Platform::Exception);
}

TEST_F(CreatureStateHelpers, StopMovementWithAndWithoutAPath) {
    GameEntity& walker = Creature();
    // A nonzero desire is set first, so the zero expected after the stop must come from
    // StopMovement.
    walker.ReplaceMovementDesire(Vector2{1.0f, 0.0f});
    GameContextExtensions::StopMovement(walker, false);
    EXPECT_EQ(walker.movementDesire().Direction, Vector2{});
    // No walk was under way, so nothing counts as interrupted. With a path, as below, the stop
    // drops the path and raises the flag, the same end state as ReleasePath with false.
    EXPECT_FALSE(walker.isMovementInterrupted());

    walker.AddPath(Ecs::Games::PathPoints(pool, pool.Claim()));
    GameContextExtensions::StopMovement(walker, false);
    EXPECT_FALSE(walker.hasPath());
    EXPECT_TRUE(walker.isMovementInterrupted());
}

// The position jumps to the target in full even when the turn is cut, so a creature can move
// sideways for a few steps while its facing catches up.
TEST_F(CreatureStateHelpers, ApplyMovementTurnsAtMostTwentyDegreesTowardTheStep) {
    struct Case {
        const char* what;
        float facing;
        Vector3 step;
        float expected;
    };
    // A step of 0.1 radians is 5.73 degrees and stays under the limit. In the wrap case the facing
    // is 10 and the step points to 270: the short way is 100 to the left, cut to 20, so 10 - 20 =
    // -10, stored as 350.
    for (const Case& c :
         {Case{"small turn is taken whole", 0.0f, Vector3{std::sin(0.1f), 0.0f, std::cos(0.1f)}, 5.7295780f},
          Case{"right angle is cut to 20", 0.0f, Vector3{1.0f, 0.0f, 0.0f}, 20.0f},
          Case{"left over the wrap", 10.0f, Vector3{-1.0f, 0.0f, 0.0f}, 350.0f},
          Case{"straight on", 90.0f, Vector3{2.0f, 0.0f, 0.0f}, 90.0f}}) {
        // Starting away from the origin proves that the heading comes from the step and not from
        // the target's coordinates. For "straight on" the target is (3, 0, 1), whose own direction
        // is about 71.6 degrees, and the creature would wrongly turn there from 90.
        GameEntity& walker = Creature(Vector3{1.0f, 0.0f, 1.0f}, c.facing);
        const Vector3 target = Vector3{1.0f, 0.0f, 1.0f} + c.step;
        GameContextExtensions::ApplyMovement(walker, target);
        EXPECT_EQ(walker.position().Vector, target) << c.what;
        EXPECT_NEAR(walker.rotation().Angle, c.expected, 1e-3f) << c.what;
    }
}

// Without a horizontal part the step has no heading. Taking it as angle 0 would turn the creature
// from 45 to 25, so the facing has to stay exactly as it was, while the height still changes.
TEST_F(CreatureStateHelpers, AStandStillOrAVerticalStepKeepsTheFacing) {
    for (const Vector3& step : {Vector3{}, Vector3{0.0f, 0.5f, 0.0f}, Vector3{0.0f, -2.0f, 0.0f}}) {
        GameEntity& walker = Creature(Vector3{3.0f, 1.0f, 0.0f}, 45.0f);
        GameContextExtensions::ApplyMovement(walker, Vector3{3.0f, 1.0f, 0.0f} + step);
        EXPECT_EQ(walker.rotation().Angle, 45.0f) << step.y;
        EXPECT_EQ(walker.position().Vector.y, 1.0f + step.y);
    }
}

TEST_F(CreatureStateHelpers, NextWaypointWalksTheRoute) {
    // At x 9 the guard is 1 unit from the second point and 9 from the first, so index 1 is the
    // nearest. That point itself becomes the destination, not the one after it.
    GameEntity& guard = Creature(Vector3{9.0f, 0.0f, 0.0f});
    guard.AddWaypoint(
        {{Vector3{0.0f, 0.0f, 0.0f}, 1.0f}, {Vector3{10.0f, 0.0f, 0.0f}, 0.0f}, {Vector3{10.0f, 0.0f, 10.0f}, 2.0f}});
    // Without a patrol the nearest point starts it.
    GameContextExtensions::NextWaypoint(guard);
    EXPECT_EQ(guard.patrol().Point, 1);
    EXPECT_EQ(guard.destination().Position, (Vector3{10.0f, 0.0f, 0.0f}));
    // The place the guard sets out from is remembered as well, and it is the guard's own position,
    // not a route point.
    EXPECT_EQ(guard.previousPosition().Position, (Vector3{9.0f, 0.0f, 0.0f}));

    // From the last point back to the first.
    guard.ReplacePatrol(2);
    // Set beforehand to show that choosing a new waypoint clears an earlier interruption.
    // Otherwise the new walk would begin already marked as broken off.
    guard.isMovementInterrupted(true);
    GameContextExtensions::NextWaypoint(guard);
    EXPECT_EQ(guard.patrol().Point, 0);
    EXPECT_EQ(guard.destination().Position, Vector3{});
    // The stay starts again at 0, not at the 2 or 1 given with the last and first points of the
    // route.
    EXPECT_EQ(guard.previousPosition().StayDuration, 0.0f);
    EXPECT_FALSE(guard.isMovementInterrupted());
}

TEST_F(CreatureStateHelpers, NextWaypointOnAnEmptyRouteIsAClearError) {
    GameEntity& guard = Creature();
    guard.AddWaypoint({});
    // With a patrol present the guard would go on to the next index, and wrapping that index
    // around a route of length zero has no valid result. The call must throw before it gets there.
    guard.AddPatrol(0);
    try {
        GameContextExtensions::NextWaypoint(guard);
        FAIL() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("empty patrol route"), std::string::npos) << error.what();
    }
    // The failed call leaves the patrol as it was.
    EXPECT_EQ(guard.patrol().Point, 0);
}

TEST_F(CreatureStateHelpers, SpeechQueuesGrowAndAreReplaced) {
    GameEntity& trader = Creature();
    // The collector holds the entities whose speech changed, each once, so two messages from one
    // trader still give a count of 1.
    auto told = game.CreateCollector(GameMatcher::Speak());
    GameContextExtensions::Speak(trader, EMessageType::Dialogue, "Hello.Key", false, 2.5f);
    GameContextExtensions::Speak(trader, EMessageType::Scream, "Run!", true, 1.0f);
    // ASSERT stops the test here, because the lines below index into the list and would read past
    // its end if a message were missing.
    ASSERT_EQ(trader.speak().Messages.size(), 2u);
    const Ecs::Games::SpeakMessage& second = trader.speak().Messages[1];
    EXPECT_EQ(second.Type, EMessageType::Scream);
    EXPECT_EQ(second.Value, "Run!");
    EXPECT_TRUE(second.Localized);
    EXPECT_EQ(second.Duration, 1.0f);
    EXPECT_EQ(trader.speak().Messages[0].Value, "Hello.Key");
    EXPECT_EQ(told->count(), 1);

    // Loot messages go to a component of their own, so this does not lengthen the speech queue.
    // OnlyRoot is not passed in and is expected to be true.
    GameContextExtensions::SpeakLoot(trader, EMessageType::FreeLoot, "Found", "Axe", InstanceId(4));
    ASSERT_EQ(trader.speakLoot().Messages.size(), 1u);
    const Ecs::Games::SpeakLootMessage& loot = trader.speakLoot().Messages[0];
    EXPECT_EQ(loot.Item, Zelk::Storekeeper::ItemId("Axe"));
    EXPECT_EQ(loot.Target, InstanceId(4));
    EXPECT_TRUE(loot.OnlyRoot);
    // Pins the number of the enumerator, so inserting a message type before it fails here.
    EXPECT_EQ(static_cast<int>(EMessageType::Reward), 12);
}

// The gate is named by a key on the agent and takes the time as an argument, so the test needs no
// clock. Opening restarts the wait: open at 2, shut at 3, open again at 4. The limit is inclusive,
// since 1.99 is shut and 2 is open.
TEST_F(CreatureStateHelpers, PauseOpensOncePerDuration) {
    GameEntity& agent = Creature();
    struct Step {
        float now;
        bool expected;
    };
    // Not first-time: shut at first, then shut until 2 s passed, open once, shut again.
    for (const Step& step : {Step{0.0f, false}, Step{1.0f, false}, Step{1.99f, false}, Step{2.0f, true},
                             Step{3.0f, false}, Step{4.0f, true}}) {
        EXPECT_EQ(GameContextExtensions::Pause(agent, 7, 2.0f, false, step.now), step.expected) << step.now;
    }
    // With the first-time flag the first call opens at once and starts the wait. Key 8 is
    // independent of key 7.
    EXPECT_TRUE(GameContextExtensions::Pause(agent, 8, 2.0f, true, 0.0f));
    EXPECT_FALSE(GameContextExtensions::Pause(agent, 8, 2.0f, true, 1.0f));
    // Removing the pause forgets the key, so the next call counts as a first one and opens at time
    // 1, where it was shut a moment before.
    GameContextExtensions::RemovePause(agent, 8);
    EXPECT_TRUE(GameContextExtensions::Pause(agent, 8, 2.0f, true, 1.0f));
}

// The x goes under the given key and the y under the next one: key 3 also fills 4. Whoever picks
// keys must leave the following one free, or the two values overwrite each other. A vector never
// stored reads as zero.
TEST_F(CreatureStateHelpers, BlackboardVectorsUseTwoKeys) {
    GameEntity& agent = Creature();
    EXPECT_EQ(GameContextExtensions::BlackboardGetVector2(agent, 3), Vector2{});
    GameContextExtensions::BlackboardSetVector2(agent, 3, Vector2{1.5f, -2.0f});
    EXPECT_EQ(GameContextExtensions::BlackboardGetVector2(agent, 3), (Vector2{1.5f, -2.0f}));
    EXPECT_EQ(*agent.blackboard().Link->Floats.Find(4), -2.0f);
}

TEST_F(CreatureStateHelpers, AnimationTriggersOnOffAndUnknown) {
    GameEntity& agent = Creature();
    GameContextExtensions::OnAnimationTrigger(agent, "Hit"); // no component yet: nothing
    EXPECT_FALSE(agent.hasAnimationTriggerEvents());
    // Adding registers the name in the off state. Switching on works for registered names and
    // ignores others, which is why "Step" below leaves no entry behind.
    GameContextExtensions::AddAnimationTrigger(agent, "Hit");
    EXPECT_FALSE(GameContextExtensions::HasAnimationTrigger(agent, "Hit"));
    GameContextExtensions::OnAnimationTrigger(agent, "Hit");
    EXPECT_TRUE(GameContextExtensions::HasAnimationTrigger(agent, "Hit"));
    GameContextExtensions::AddAnimationTrigger(agent, "Hit"); // keeps its state
    EXPECT_TRUE(GameContextExtensions::HasAnimationTrigger(agent, "Hit"));
    GameContextExtensions::OffAnimationTrigger(agent, "Hit");
    EXPECT_FALSE(GameContextExtensions::HasAnimationTrigger(agent, "Hit"));
    GameContextExtensions::OnAnimationTrigger(agent, "Step");
    EXPECT_FALSE(agent.animationTriggerEvents().Dictionary.Contains("Step"));
    EXPECT_FALSE(GameContextExtensions::HasAnimationTrigger(agent, "Step"));
}

TEST_F(CreatureStateHelpers, ClipEventsAreNormalisedAndTimed) {
    Platform::Anim::AnimationClipData data;
    data.name = "Attack";
    data.length = 2.0f;
    // The event's text argument becomes the name in the list, and its time is divided by the clip
    // length: 0.5 / 2 = 0.25 and 1.5 / 2 = 0.75. These fractions are exact in float, so the lists
    // can be compared with plain equality.
    data.events = {{0.5f, "Event", "Swing"}, {1.5f, "Event", "Contact"}};
    auto clip = std::make_shared<const Platform::Anim::AnimationClip>(data);
    GameEntity& agent = Creature();

    GameContextExtensions::AddAnimationEventsFromClip(agent, *clip, 0.0f, 3.0f);
    EXPECT_EQ(agent.animationEvents().Duration, 0.0f); // zero is a duration, not "the clip's"
    EXPECT_EQ(agent.animationEvents().StartAt, 3.0f);
    const std::vector<std::pair<std::string, float>> expected{{"Swing", 0.25f}, {"Contact", 0.75f}};
    EXPECT_EQ(agent.animationEvents().List, expected);

    // No duration is passed here, so the clip's length of 2 is used. The agent already has events
    // from the call above, and without emptying them the list would hold four entries.
    GameContextExtensions::SetAnimationClip(agent, "Attack", clip, 4.0f);
    EXPECT_EQ(agent.animationClip().Name, "Attack");
    EXPECT_EQ(agent.animationClip().Clip, clip);
    EXPECT_EQ(agent.animationEvents().Duration, 2.0f);
    EXPECT_EQ(agent.animationEvents().List, expected); // emptied first, not appended to
}

TEST_F(CreatureStateHelpers, OperateFlagsAlwaysReplace) {
    GameEntity& agent = Creature();
    auto told = game.CreateCollector(GameMatcher::Operate());
    GameContextExtensions::SetOperate(agent, EGameOperate::Dead, true);
    EXPECT_EQ(agent.operate().Type, EGameOperate::Dead);
    // Cleared so that the count below can come from the second call alone.
    told->ClearCollectedEntities();
    // Switching off a flag that is not set leaves the value alone: Dead is 16 and Idle is 1, so 16
    // stays 16. The component is replaced all the same, and listeners must expect to be told about
    // an unchanged value.
    GameContextExtensions::SetOperate(agent, EGameOperate::Idle, false);
    EXPECT_EQ(static_cast<int>(agent.operate().Type), 16);
    EXPECT_EQ(told->count(), 1); // told although nothing changed
}

TEST_F(CreatureStateHelpers, OperateWords) {
    struct Case {
        const char* word;
        int value;
    };
    // Apart from None the values are separate bits, so several can be held in one field. The
    // numbers are pinned along with the words.
    for (const Case& c : {Case{"None", 0}, Case{"Idle", 1}, Case{"Quest", 2}, Case{"Hostile", 4}, Case{"InBattle", 8},
                          Case{"Dead", 16}}) {
        EXPECT_EQ(static_cast<int>(GameContextExtensions::GetOperateType(game, c.word)), c.value) << c.word;
    }
    // An unknown word, a wrong case and an empty word are all refused. None is never used as a
    // fallback.
    for (const char* word : {"Injured", "dead", ""}) {
        try {
            GameContextExtensions::GetOperateType(game, word);
            // ADD_FAILURE records the problem and lets the loop go on to the remaining words,
            // where FAIL would leave the test.
            ADD_FAILURE() << word;
        } catch (const Platform::Exception& error) {
            EXPECT_STREQ(error.what(), ("No operate for [" + std::string(word) + "]!").c_str());
        }
    }
}

TEST_F(CreatureStateHelpers, Identifiers) {
    // Created directly and not through the helper, which would pass a name. The test needs an
    // entity with nothing but an id to see the placeholders.
    GameEntity& bare = *game.CreateEntity();
    bare.AddId(InstanceId(7));
    // Takes a pointer and accepts null, so it can be used in log messages about an agent that may
    // be absent.
    EXPECT_EQ(GameContextExtensions::GetAgentId(nullptr), "NULL AGENT");
    EXPECT_EQ(GameContextExtensions::GetAgentId(&bare), "[#7] Name:N/A, Npc:N/A");
    EXPECT_EQ(GameContextExtensions::PersonalId(bare), "NoId");
    bare.AddName("Eva");
    bare.AddNpc(Ecs::Npc::NpcId("Npc.Eva"));
    EXPECT_EQ(GameContextExtensions::GetAgentId(&bare), "[#7] Name:Eva, Npc:Npc.Eva");
    // The personal id is the NPC id, even though the entity also has a name and a number.
    EXPECT_EQ(GameContextExtensions::PersonalId(bare), "Npc.Eva");
}

TEST_F(CreatureStateHelpers, PooledEntitiesHoldTheGroupAndGoBack) {
    GameEntity& first = Creature();
    GameEntity& second = Creature();
    // Both creatures belong to this group because the helper gives them a blackboard. They come
    // out in the order they were created.
    auto& group = game.GetGroup(GameMatcher::Blackboard());
    {
        Ecs::Games::GamePooledList::Scope list(GameContextExtensions::GetPooledEntities(group));
        EXPECT_EQ(list.List(), (std::vector<GameEntity*>{&first, &second}));
    }
    // Read after the scope above has closed and returned its list, so at least one is waiting to
    // be taken.
    const std::size_t pooled = Ecs::Games::GamePooledList::PooledCount();
    // The two functions draw on the same pool, so this call takes the list the other one returned
    // and the count drops by one.
    Ecs::Games::GamePooledList::Scope again(GameContextExtensions::GetEntitiesPooledList(group));
    EXPECT_EQ(Ecs::Games::GamePooledList::PooledCount(), pooled - 1); // the same list, reused
    EXPECT_EQ(again.List().size(), 2u);
}

// A listener that does nothing: the test tells subscribers apart by address and never needs a
// notification.
struct SkinView : IOnSkinChangedListener {
    virtual ~SkinView() = default;
    void OnSkinChanged(GameEntity&) override {}
};

TEST_F(CreatureStateHelpers, SkinListenersSubscribeInOrderAndUnsubscribeOne) {
    GameEntity& hunter = Creature();
    SkinView body;
    SkinView hair;
    // Removing from a creature without listeners must not create an empty component as a side
    // effect.
    GameContextExtensions::RemoveOnSkinChanged(hunter, &body); // nothing to remove from
    EXPECT_FALSE(hunter.hasOnSkinChangedListeners());
    GameContextExtensions::SubscribeOnSkinChanged(hunter, &body);
    GameContextExtensions::SubscribeOnSkinChanged(hunter, &hair);
    ASSERT_EQ(hunter.onSkinChangedListeners().List.size(), 2u);
    EXPECT_TRUE(hunter.onSkinChangedListeners().List[0].Is(&body));
    // Created after both subscriptions, so the single entity it counts comes from the removal,
    // which has to be announced as a change too.
    auto told = game.CreateCollector(GameMatcher::OnSkinChangedListeners());
    GameContextExtensions::RemoveOnSkinChanged(hunter, &body);
    ASSERT_EQ(hunter.onSkinChangedListeners().List.size(), 1u);
    EXPECT_TRUE(hunter.onSkinChangedListeners().List[0].Is(&hair));
    EXPECT_EQ(told->count(), 1);
}

TEST_F(CreatureStateHelpers, HealPetFillsTheDogsHealth) {
    UmpireContext umpire;
    umpire.InitializeEntityIndices();
    GameContextExtensions::HealPet(game, umpire); // no pet: nothing
    GameEntity& dog = Creature();
    dog.AddNpc(Ecs::Npc::NpcIdConstant::Dog());
    UmpireEntity& sheet = *umpire.CreateEntity();
    // The dog lives in one context and its health in the other. The shared id is the only link
    // between them, so without it the sheet would not be found.
    sheet.AddId(dog.id().Value);
    auto character = std::make_shared<Ecs::Umpire::Character>();
    // The maximum is read from the character and the current value from the health component, so
    // healing takes 12 to 80.
    character->HealthMaximum = 80.0f;
    sheet.AddCharacter(character);
    sheet.AddHealth(12.0f);
    GameContextExtensions::HealPet(game, umpire);
    EXPECT_EQ(sheet.health().Value, 80.0f);
}

} // namespace
