// Hits, seniors' attacks and lost seniors as the brains hear of them.

#include "ai/npc/seniors/FsmAttackTriggerSystems.h"
#include "SeniorsWorld.h"
#include "ai/fsm/FsmContextExtensions.h"
#include "ai/npc/entities/NpcContextExtensions.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace FsmAttackTriggerSystemsTest {
namespace {

using namespace SeniorsTests;
using Ecs::Fsm::FsmContextExtensions;
using Ecs::Games::GameContextExtensions;
using Ecs::Npc::ENpcState;
using Words = std::vector<std::string>;

// SeniorsWorld supplies the contexts. GoogleTest builds a new fixture for each test, so brains and
// their queued words don't carry over.
class FsmTriggers : public testing::Test, protected SeniorsWorld {
protected:
    // Makes a running brain for an owner id; no creature with that id is created. The trigger list
    // can be read straight away, and it is empty until a system adds a word.
    FsmEntity& Brain(int owner, bool head = true) {
        FsmEntity& brain = FsmContextExtensions::Create(fsm);
        brain.AddOwner(InstanceId(owner));
        brain.isHeadFsm(head);
        brain.isActive(true);
        return brain;
    }
    static const Words& WordsOf(const FsmEntity& brain) { return brain.transitionTriggers().List; }

    // Refers into the contexts of the SeniorsWorld base, which is constructed before this member.
    FsmContext& fsm = contexts.fsm();
};

TEST_F(FsmTriggers, TwoHitsInOneFrameQueueOneAttackedWordAndTheFlagIsCleared) {
    Ecs::Fsm::FsmAttackedAddTriggerSystem system(fsm);
    FsmEntity& brain = Brain(2);
    brain.isFsmAttacked(true);
    brain.isFsmAttacked(true); // the second hit finds the flag set
    system.Execute();
    EXPECT_EQ(WordsOf(brain), Words{"Attacked"});
    EXPECT_FALSE(brain.isFsmAttacked());
    // The system doesn't take words off the list, so after a run without a hit the one word is
    // still there, and the later hit makes it two.
    system.Execute();
    EXPECT_EQ(WordsOf(brain), Words{"Attacked"}) << "nothing new without a new hit";

    // A hit in a later frame queues another word.
    brain.isFsmAttacked(true);
    system.Execute();
    EXPECT_EQ(WordsOf(brain), (Words{"Attacked", "Attacked"}));
}

TEST_F(FsmTriggers, AnInactiveBrainKeepsTheWordQueuedForWhenItRunsAgain) {
    Ecs::Fsm::FsmAttackedAddTriggerSystem system(fsm);
    FsmEntity& brain = Brain(2);
    // Brain() returns an active brain, so it has to be switched off here. Being inactive stops
    // neither the queueing nor the clearing of the flag.
    brain.isActive(false);
    brain.isFsmAttacked(true);
    system.Execute();
    EXPECT_EQ(WordsOf(brain), Words{"Attacked"});
    EXPECT_FALSE(brain.isFsmAttacked());

    // A flag taken away again before the run is no hit.
    FsmEntity& other = Brain(3);
    other.isFsmAttacked(true);
    // What counts is the flag's value when the system runs, not that it was raised at some time
    // before.
    other.isFsmAttacked(false);
    system.Execute();
    EXPECT_TRUE(WordsOf(other).empty());
}

// The mark has to be readable until the system runs and gone right after, for every brain that
// carries one.
TEST_F(FsmTriggers, TheSeniorAttackedMarkOfTwoFollowersLastsOneFrame) {
    Ecs::Fsm::FsmSeniorAttackedRemoveSystem system(fsm);
    // Three followers; the one without a brain is never marked by the attack side.
    FsmEntity& first = Brain(2);
    FsmEntity& second = Brain(3);
    first.AddFsmSeniorAttacked(InstanceId(40));
    second.AddFsmSeniorAttacked(InstanceId(40));
    EXPECT_EQ(first.fsmSeniorAttacked().Target, InstanceId(40));
    system.Execute();
    EXPECT_FALSE(first.hasFsmSeniorAttacked());
    EXPECT_FALSE(second.hasFsmSeniorAttacked());

    // A replaced mark is a new one and goes too.
    first.AddFsmSeniorAttacked(InstanceId(40));
    system.Execute();
    first.AddFsmSeniorAttacked(InstanceId(41));
    // Added and replaced with no run in between: one Execute must cope with both changes to the
    // same brain and leave no mark.
    first.ReplaceFsmSeniorAttacked(InstanceId(42));
    system.Execute();
    EXPECT_FALSE(first.hasFsmSeniorAttacked());
    system.Execute(); // nothing left to remove
}

// One way of losing a senior. The two counts cover only what is logged around the removal, and
// words is compared only when the case has a brain.
struct LostSeniorCase {
    const char* name;
    ENpcState state;
    bool hasRecord;
    bool hasBrain;
    Words words;
    std::size_t logs;
    std::size_t warnings;
};

// The word needs a record in state Stay and a brain to receive it. A staying creature without a
// brain gives a warning instead; a following one, or one without a record, passes silently.
TEST_F(FsmTriggers, OnlyAStayingCreatureThatLosesItsSeniorHearsSeniorRemoved) {
    const LostSeniorCase cases[] = {
        {"staying", ENpcState::Stay, true, true, {"SeniorRemoved"}, 1, 0},
        {"following", ENpcState::Follow, true, true, {}, 0, 0},
        {"no record", ENpcState::Stay, false, true, {}, 0, 0},
        {"staying without a brain", ENpcState::Stay, true, false, {}, 0, 1},
    };
    int id = 10;
    for (const LostSeniorCase& test : cases) {
        SCOPED_TRACE(test.name);
        ::Contexts fresh;
        // Each case works in contexts of its own, not the fixture's, so a record or brain from one
        // row can't affect the next.
        Ecs::Npc::NpcContextProvider npcs(fresh);
        Ecs::Fsm::FsmSeniorRemovedOnMutantAttackSystem system({fresh.fsm(), npcs}, fresh.game());
        GameEntity& player = *fresh.game().CreateEntity();
        player.AddId(InstanceId(1));
        GameEntity& dog = *fresh.game().CreateEntity();
        // Raised before use: the dogs get 11 to 14, clear of the player's 1, and the brain below
        // is given the same number as its owner.
        dog.AddId(InstanceId(++id));
        dog.AddNpc(NpcId("Dog"));
        dog.AddName("Rex");
        if (test.hasRecord) {
            // The record belongs to the kind "Dog", not to the instance; the state that decides
            // the outcome is looked up there.
            Ecs::Npc::NpcContextExtensions::Create(npcs.Context(), NpcId("Dog")).ReplaceNpcState(test.state);
        }
        FsmEntity* brain = nullptr;
        if (test.hasBrain) {
            brain = &FsmContextExtensions::Create(fresh.fsm());
            brain->AddOwner(InstanceId(id));
            brain->isHeadFsm(true);
        }
        GameContextExtensions::SetAsSeniorFor(player, dog);
        // Works off the changes from setting the senior before the capture starts, so the lines
        // counted come from the removal alone.
        system.Execute();
        Platform::LogCapture log;
        GameContextExtensions::RemoveSubordinate(player, dog);
        system.Execute();
        if (brain != nullptr) {
            EXPECT_EQ(brain->transitionTriggers().List, test.words);
        }
        EXPECT_EQ(log.Count(Platform::ELogLevel::Log), test.logs);
        EXPECT_EQ(log.Count(Platform::ELogLevel::Warning), test.warnings);
        if (test.logs == 1) {
            EXPECT_EQ(log.Lines()[0].text, "[FsmSeniorRemovedOnMutantAttackSystem] " +
                                               GameContextExtensions::GetAgentId(&dog) +
                                               " set trigger: [SeniorRemoved]\n");
        }
    }
}

} // namespace

} // namespace FsmAttackTriggerSystemsTest
