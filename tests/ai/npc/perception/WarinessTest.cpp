// How sure creatures grow of what they perceive, and how the player's stealth wipes it.

#include "PerceptionWorld.h"
#include "ai/npc/perception/WarinessExtensions.h"
#include "ai/npc/perception/WarinessSystems.h"
#include "ecs/Shared/SharedContext.h"
#include "items/entities/timers/Timers.h"
#include "platform/core/LogSink.h"
#include "support/core/StillClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace WarinessTest {
namespace {

using namespace PerceptionTests;
using Ecs::Games::LastKnown;
using Ecs::Npc::WarinessExtensions;
using Ecs::Npc::WarinessMap;

class Wariness : public testing::Test, protected PerceptionWorld {
protected:
    // Begins the frame first, since the systems take their time step from the clock. No sense runs
    // here: what Hears and Sees put in the lists stays perceived in every frame until a test
    // changes it.
    void Frames(int count, float deltaTime = 0.1f) {
        for (int i = 0; i < count; ++i) {
            time.BeginFrame(deltaTime);
            visionWariness.Execute();
            hearingWariness.Execute();
        }
    }
    // Replaces the whole list, so whoever was heard before counts as gone from the next frame on.
    static void Hears(GameEntity& listener, const GameEntity& heard, float significance) {
        listener.hearingList().List = {LastKnown(heard.id().Value, significance, 0.0f, heard.position().Vector)};
    }
    // The same for the eyes: the seen creature becomes the one sighting in the list, whatever the
    // range, cone or walls would say.
    static void Sees(GameEntity& seer, const GameEntity& seen, float significance) {
        seer.visionList().List = {LastKnown(seen.id().Value, significance, 0.0f, seen.position().Vector)};
    }

    Ecs::Npc::NpcVisionWarinessSystem visionWariness{{game, umpire, time}};
    Ecs::Npc::NpcHearingWarinessSystem hearingWariness{{game, umpire, time}};
};

// With reaction time 2 a neutral sheet makes the rise take 4 s: 0.1 / 4 = 0.025 a frame, and 39
// frames give 0.975.
TEST_F(Wariness, AHeardCreatureWithANeutralSheetIsCertainAfterTwiceTheReactionTime) {
    GameEntity& listener = Seer(10, {0, 0, 0});
    GameEntity& player = Player(1, {0, 0, 5});
    Sheet(1);
    Hears(listener, player, 1.0f);
    Frames(39);
    ASSERT_NE(listener.hearingWariness().List.Find(InstanceId(1)), nullptr);
    EXPECT_NEAR(*listener.hearingWariness().List.Find(InstanceId(1)), 0.975f, 1e-4f);
    // The 40th frame lands on 1 give or take rounding; the 41st would pass it, so an exact 1 shows
    // that the value is capped.
    Frames(2);
    EXPECT_FLOAT_EQ(*listener.hearingWariness().List.Find(InstanceId(1)), 1.0f);
    EXPECT_FLOAT_EQ(listener.hearingWariness().Maximum, 1.0f);
    // Nothing was seen, so the maximum over the creature comes from its ears.
    EXPECT_FLOAT_EQ(WarinessExtensions::GetWarinessMaximum(listener), 1.0f);
}

TEST_F(Wariness, TheRiseFollowsSignificanceAndTheSheet) {
    struct RiseCase {
        std::string name;
        float significance;
        bool sheet;
        float afterOneSecond;
    };
    // Reaction time 2: 1 / 2 a second without a sheet, 1 / 4 with a neutral one.
    const std::vector<RiseCase> cases = {
        {"no sheet (a noise)", 1.0f, false, 0.5f},
        {"a neutral sheet", 1.0f, true, 0.25f},
        {"half significance", 0.5f, true, 0.125f},
        {"significance over 1 counts as 1", 20.0f, true, 0.25f},
        {"a crouching player is hardly heard", 0.01f, true, 0.0025f},
    };
    // Ten frames of 0.1 s make the second: half significance with a neutral sheet gives 10 * 0.1 *
    // 0.5 / 4 = 0.125.
    for (const RiseCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameEntity& listener = Seer(10, {0, 0, 0});
        GameEntity& player = Player(1, {0, 0, 5});
        // Without a sheet under the id of the heard creature the rise is not halved, which is how
        // a plain noise is treated.
        UmpireEntity* sheet = c.sheet ? &Sheet(1) : nullptr;
        // Seer gives both senses the same reaction time, so one expected value serves ears and
        // eyes.
        Hears(listener, player, c.significance);
        Sees(listener, player, c.significance);
        Frames(10);
        const float* heard = listener.hearingWariness().List.Find(InstanceId(1));
        const float* seen = listener.visionWariness().List.Find(InstanceId(1));
        // Even a rise that stays under the forgetting line is kept while it rises.
        ASSERT_NE(heard, nullptr);
        ASSERT_NE(seen, nullptr);
        EXPECT_NEAR(*heard, c.afterOneSecond, 1e-4f);
        EXPECT_NEAR(*seen, c.afterOneSecond, 1e-4f);
        listener.Destroy();
        player.Destroy();
        // The next case makes its own sheet for id 1, so this one must not stay beside it.
        if (sheet != nullptr) sheet->Destroy();
    }
}

// At 60 frames a second one frame's gain (0.7 / 1 s / 2 for a neutral sheet, about 0.006) is under
// the forgetting line; the sighting still builds up instead of being dropped every frame.
TEST_F(Wariness, ASightingBuildsUpAtSixtyFramesASecond) {
    GameEntity& seer = Seer(10, {0, 0, 0});
    // Halves the 2 s that Seer gives. A neutral sheet doubles the time again, so one second at
    // significance 0.7 adds up to 0.7 / 2 = 0.35.
    seer.vision().ReactionTime = 1.0f;
    GameEntity& player = Player(1, {0, 0, 5});
    Sheet(1);
    Sees(seer, player, 0.7f);
    Frames(60, 1.0f / 60.0f);
    const float* seen = seer.visionWariness().List.Find(InstanceId(1));
    ASSERT_NE(seen, nullptr);
    // The tolerance leaves room for the rounding of 60 small additions.
    EXPECT_NEAR(*seen, 0.35f, 1e-3f);
}

// Nothing is in the hearing list, so the entry put in by hand falls from the first frame: after 48
// frames 0.5 - 0.48 = 0.02 is left.
TEST_F(Wariness, AForgottenEntryFallsByTheCooldownAndGoesUnderOneHundredth) {
    GameEntity& listener = Seer(10, {0, 0, 0});
    listener.hearingWariness().List.Insert(InstanceId(1), 0.5f);
    // Cooldown 5: 0.01 per 0.05 s, so from 0.5 under 0.01 after about 2.45 s.
    Frames(48, 0.05f);
    ASSERT_NE(listener.hearingWariness().List.Find(InstanceId(1)), nullptr);
    EXPECT_NEAR(*listener.hearingWariness().List.Find(InstanceId(1)), 0.02f, 1e-4f);
    // The 49th frame brings the value to about 0.01, where rounding decides whether it is under
    // the line; the 50th brings it to about 0, so the entry is gone by then in either case.
    Frames(2, 0.05f);
    EXPECT_EQ(listener.hearingWariness().List.Find(InstanceId(1)), nullptr);
    EXPECT_LT(listener.hearingWariness().Maximum, WarinessExtensions::LowWariness);
    // A pass that starts with an empty map has no value left to count, so the maximum is exactly
    // 0.
    Frames(1, 0.05f);
    EXPECT_EQ(listener.hearingWariness().Maximum, 0.0f) << "nothing left";
}

// One frame takes 0.05 / 5 = 0.01 from 0.0149. The 0.0049 left is under the line and its entry
// goes, but it was counted first, so for one pass a maximum above 0 can stand beside an empty map.
TEST_F(Wariness, TheMaximumOfAPassCountsTheValueThatPassDropped) {
    GameEntity& listener = Seer(10, {0, 0, 0});
    listener.hearingWariness().List.Insert(InstanceId(1), 0.0149f);
    listener.visionWariness().List.Insert(InstanceId(1), 0.0149f);
    Frames(1, 0.05f);
    EXPECT_EQ(listener.hearingWariness().List.Count(), 0u);
    EXPECT_NEAR(listener.hearingWariness().Maximum, 0.0049f, 1e-5f);
    EXPECT_EQ(listener.visionWariness().List.Count(), 0u);
    EXPECT_NEAR(listener.visionWariness().Maximum, 0.0049f, 1e-5f);
}

TEST_F(Wariness, EntriesKeepTheOrderInWhichTheyWereFirstPerceived) {
    GameEntity& listener = Seer(10, {0, 0, 0});
    GameEntity& a = Player(1, {0, 0, 5});
    GameEntity& b = Player(2, {0, 0, 6});
    // The higher id is heard first, so an order by id would fail the test. In the second frame b
    // is no longer heard and falls from 0.05 to 0.03, still enough to keep its entry.
    Hears(listener, b, 1.0f);
    Frames(1);
    Hears(listener, a, 1.0f);
    Frames(1);
    std::vector<int> order;
    for (const auto& entry : listener.hearingWariness().List.Entries()) order.push_back(entry.first);
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
}

// A deaf or blinded creature has every time at 0; it still hears within a loudness radius and sees
// what stands on its spot. Its wariness jumps, and never turns into NaN.
TEST_F(Wariness, ZeroTimesJumpToTheEndAndNeverStoreANumberThatIsNot) {
    GameEntity& creature = Seer(10, {0, 0, 0});
    // The two zeros at the end are the reaction time and the cooldown, the divisors of rise and
    // fall.
    creature.ReplaceHearing(0.0f, Ecs::Games::EHearing::Linear, 0.0f, 0.0f);
    creature.ReplaceVision(0.0f, 0.0f, 0.0f, 0.0f);
    GameEntity& player = Player(1, {0, 0, 0});
    Sheet(1);
    GameEntity& noise = Player(2, {0, 0, 1});
    for (int frame = 0; frame < 200; ++frame) {
        // Perceived on even frames, gone on odd ones, with a still clock every fifth frame.
        const bool perceived = frame % 2 == 0;
        creature.hearingList().List.clear();
        creature.visionList().List.clear();
        if (perceived) {
            // Hears has to come before the append, because it replaces the list. The noise has no
            // sheet and the player has one, so both ways of rising meet a time of 0.
            Hears(creature, noise, 1.0f);
            creature.hearingList().List.emplace_back(player.id().Value, 1.0f, 0.0f, Vector3{});
            Sees(creature, player, 20.0f);
        }
        // A still clock makes the step 0 as well, the 0 / 0 that would be NaN in plain float
        // division.
        Frames(1, frame % 5 == 4 ? 0.0f : 0.1f);
        for (const WarinessMap* map : {&creature.hearingWariness().List, &creature.visionWariness().List}) {
            for (const auto& [id, value] : map->Entries()) {
                ASSERT_TRUE(std::isfinite(value)) << "frame " << frame;
                // Either end is right, since nothing moves in a still frame: in frame 9 the values
                // keep the 1 they jumped to in frame 8, while in frame 4 one newly perceived has
                // gained nothing and can be stored only as 0.
                EXPECT_TRUE(value == 0.0f || value == 1.0f) << "frame " << frame;
            }
        }
        ASSERT_TRUE(std::isfinite(creature.hearingWariness().Maximum));
        ASSERT_TRUE(std::isfinite(creature.visionWariness().Maximum));
        // Still frames are left out of the checks below because their maximum depends on the frame
        // before.
        const bool stillClock = frame % 5 == 4;
        if (perceived && !stillClock) {
            EXPECT_EQ(creature.hearingWariness().Maximum, 1.0f) << "frame " << frame;
            EXPECT_EQ(creature.visionWariness().Maximum, 1.0f) << "frame " << frame;
        } else if (!stillClock) {
            EXPECT_EQ(creature.hearingWariness().List.Count(), 0u) << "frame " << frame;
            // The fall is endless, yet the maximum is 0: the value stops at 0 before it is
            // counted.
            EXPECT_EQ(creature.visionWariness().Maximum, 0.0f) << "frame " << frame;
        }
    }
}

// An amount over no time becomes an infinity of its own sign, which the caps at 0 and 1 turn into
// a jump to that end. No amount over no time gives 0 instead of NaN, for a negative zero too, so a
// still frame changes nothing.
TEST_F(Wariness, ARateOverNoTimeIsAJumpOrNothing) {
    EXPECT_EQ(WarinessExtensions::Rate(1.0f, 2.0f), 0.5f);
    EXPECT_EQ(WarinessExtensions::Rate(0.1f, 0.0f), std::numeric_limits<float>::infinity());
    EXPECT_EQ(WarinessExtensions::Rate(-0.1f, 0.0f), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(WarinessExtensions::Rate(0.0f, 0.0f), 0.0f);
    EXPECT_EQ(WarinessExtensions::Rate(-0.0f, 0.0f), 0.0f);
}

TEST(WarinessExtensionsTest, ReadsOfListsAndMaps) {
    const std::vector<LastKnown> list = {LastKnown(InstanceId(3), 0.5f, 1.0f, {1, 2, 3})};
    EXPECT_TRUE(WarinessExtensions::Has(list, InstanceId(3)));
    EXPECT_FALSE(WarinessExtensions::Has(list, InstanceId(4)));
    EXPECT_FLOAT_EQ(WarinessExtensions::Get(list, InstanceId(3)).Significance, 0.5f);

    WarinessMap map;
    // An empty map is valid input: its maximum is 0 and there is nothing to clear.
    EXPECT_EQ(WarinessExtensions::Maximum(map), 0.0f);
    EXPECT_FALSE(WarinessExtensions::ClearLowWariness(map));
    map.Insert(InstanceId(1), 0.2f);
    map.Insert(InstanceId(2), 0.005f);
    map.Insert(InstanceId(3), 0.7f);
    map.Insert(InstanceId(4), 0.0099f);
    // Exactly on the forgetting line. Clearing takes what is under it, so this entry stays while
    // 0.0099 goes.
    map.Insert(InstanceId(5), 0.01f);
    EXPECT_EQ(WarinessExtensions::GetAmount(map, InstanceId(3)), 0.7f);
    // Minus 1 marks an id that is not in the map; 0 would not do, as an entry can be present with
    // the value 0 after a stealth reset.
    EXPECT_EQ(WarinessExtensions::GetAmount(map, InstanceId(9)), -1.0f);
    EXPECT_EQ(WarinessExtensions::Maximum(map), 0.7f);
    EXPECT_TRUE(WarinessExtensions::ClearLowWariness(map));
    std::vector<int> left;
    for (const auto& entry : map.Entries()) left.push_back(entry.first);
    // Clearing keeps the remaining entries in the order they were inserted.
    EXPECT_EQ(left, (std::vector<int>{1, 3, 5}));
}

// The stealth reset: a creature certain of a stealthy one forgets it once per cooldown.
class StealthReset : public testing::Test, protected PerceptionWorld {
protected:
    // No wariness pass runs in these tests, so the maxima are written by hand to agree with the
    // maps. In the sight map the certain entry follows one of 0.5, so the search must look past
    // the first entry to find it.
    GameEntity& Certain(int id) {
        GameEntity& agent = Seer(id, {0, 0, 0});
        agent.hearingWariness().List.Insert(InstanceId(1), 0.99f);
        agent.hearingWariness().Maximum = 0.99f;
        agent.visionWariness().List.Insert(InstanceId(2), 0.5f);
        agent.visionWariness().List.Insert(InstanceId(1), 0.99f);
        agent.visionWariness().Maximum = 0.99f;
        return agent;
    }

    // The members are built in this order and need it: timers takes the clock and shared, and
    // reset takes timers. Time stands still unless a test moves clock.now.
    CoreTests::StillClock clock;
    Shared::SharedContextProvider shared{contexts.shared()};
    ::Storekeeper::Timers timers{clock, umpire, shared};
    Ecs::Npc::ResetWarinessStealthBuffSystem reset{{game, umpire, timers}};
};

TEST_F(StealthReset, ResetsOnlyForAStealthyTargetOutOfItsCooldown) {
    struct ResetCase {
        std::string name;
        float stealth;
        bool cooling;
        bool reset;
    };
    const std::vector<ResetCase> cases = {
        {"stealthy", 3.0f, false, true},
        {"stealthy, cooling down", 3.0f, true, false},
        {"not stealthy", 0.0f, false, false},
    };
    for (const ResetCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameEntity& player = Player(1, {0, 0, 5});
        UmpireEntity& sheet = Sheet(1, c.stealth);
        // The cooldown is set on the sheet of the stealthy target and not on the creature that
        // would forget, so it holds for everyone who is certain of that target.
        if (c.cooling) timers.SetTimer(sheet, ::Storekeeper::Timers::StealthCooldown, 10.0f);
        GameEntity& agent = Certain(10);
        reset.Execute();
        const float expected = c.reset ? 0.0f : 0.99f;
        // A reset writes 0 and leaves the entry in the map, so Find still returns a value here.
        EXPECT_FLOAT_EQ(*agent.hearingWariness().List.Find(InstanceId(1)), expected);
        EXPECT_FLOAT_EQ(*agent.visionWariness().List.Find(InstanceId(1)), expected);
        // The wariness of another target is untouched by the reset.
        EXPECT_FLOAT_EQ(*agent.visionWariness().List.Find(InstanceId(2)), 0.5f);
        // The reset leaves the maximum at 1 although the target's entry is now 0; a later wariness
        // pass works it out anew from the map.
        EXPECT_FLOAT_EQ(agent.hearingWariness().Maximum, c.reset ? 1.0f : 0.99f);
        EXPECT_FLOAT_EQ(agent.visionWariness().Maximum, c.reset ? 1.0f : 0.99f);
        if (c.reset) {
            // The cooldown lasts as many seconds as the target has stealth: 3 here, 4 in the next
            // test.
            EXPECT_EQ(timers.GetTimer(sheet, ::Storekeeper::Timers::StealthCooldown), clock.now + 3);
            // The message goes to the target that was forgotten, not to the creature that forgot
            // it.
            ASSERT_TRUE(player.hasSpeak());
            ASSERT_EQ(player.speak().Messages.size(), 1u);
            EXPECT_EQ(player.speak().Messages[0].Value, "Buff.Stealth");
            EXPECT_EQ(player.speak().Messages[0].Type, Ecs::Games::EMessageType::Info);
            EXPECT_FALSE(player.speak().Messages[0].Localized);
            EXPECT_FLOAT_EQ(player.speak().Messages[0].Duration, 2.0f);
        } else {
            EXPECT_FALSE(player.hasSpeak());
        }
        agent.Destroy();
        // A message left on this player would break the next cases, which expect none.
        player.Destroy();
        sheet.Destroy();
    }
}

// Both creatures are certain of the same target in one pass. The reset for the first starts the
// cooldown at once, so the second already finds it running.
TEST_F(StealthReset, OneCreatureForgetsAndTheNextWaitsForTheCooldown) {
    Player(1, {0, 0, 5});
    UmpireEntity& sheet = Sheet(1, 4.0f);
    GameEntity& first = Certain(10);
    GameEntity& second = Certain(11);
    reset.Execute();
    EXPECT_FLOAT_EQ(*first.hearingWariness().List.Find(InstanceId(1)), 0.0f);
    EXPECT_FLOAT_EQ(*second.hearingWariness().List.Find(InstanceId(1)), 0.99f);

    // Stealth 4 gives 4 s: after 3 the target is still cooling down, and at exactly 4 the cooldown
    // is over. The second creature's reset then starts a new one from the present time.
    clock.now += 3;
    reset.Execute();
    EXPECT_FLOAT_EQ(*second.hearingWariness().List.Find(InstanceId(1)), 0.99f) << "still cooling down";
    clock.now += 1;
    reset.Execute();
    EXPECT_FLOAT_EQ(*second.hearingWariness().List.Find(InstanceId(1)), 0.0f);
    EXPECT_EQ(timers.GetTimer(sheet, ::Storekeeper::Timers::StealthCooldown), clock.now + 4);
}

TEST_F(StealthReset, ACreatureUnderFullWarinessOrCertainOfNoSheetIsLeftAlone) {
    Player(1, {0, 0, 5});
    Sheet(1, 4.0f);
    GameEntity& calm = Certain(10);
    // The entries stay at 0.99, so it is the maximum that decides whether a creature is looked at:
    // 0.98 is too low, 0.99 is enough.
    calm.hearingWariness().Maximum = 0.98f;
    calm.visionWariness().Maximum = 0.98f;
    // Certain of a noise (no sheet) by ear: the search goes on to its eyes, which see the player.
    GameEntity& byEye = Seer(11, {0, 0, 0});
    byEye.hearingWariness().List.Insert(InstanceId(50), 1.0f);
    byEye.hearingWariness().Maximum = 1.0f;
    // The maximum of the eyes is left at 0: the certainty of the ears alone gets this creature
    // looked at, and the entry of 0.99 is then found in its sight map.
    byEye.visionWariness().List.Insert(InstanceId(1), 0.99f);
    reset.Execute();
    EXPECT_FLOAT_EQ(*calm.hearingWariness().List.Find(InstanceId(1)), 0.99f);
    // This also shows that the calm creature was passed over: a reset for it would have started
    // the player's cooldown and kept this entry at 0.99.
    EXPECT_FLOAT_EQ(*byEye.visionWariness().List.Find(InstanceId(1)), 0.0f);
    EXPECT_FLOAT_EQ(*byEye.hearingWariness().List.Find(InstanceId(50)), 1.0f);
}

} // namespace

} // namespace WarinessTest
