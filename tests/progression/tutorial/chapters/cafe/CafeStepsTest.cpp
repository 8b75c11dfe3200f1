// The Cafe's steps one by one: the preset that lets the chapter move, the gate each step sets, and
// Ellie's health bars and combat targets around her second quest.

#include "CafeWorld.h"

#include "ecs/Game/GameEntity.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "platform/ecs/Collector.h"

#include <gtest/gtest.h>

#include <string>

namespace Tests::TutorialCafe {
namespace {

using Ecs::WorldCanvas::EWorldCanvasUiType;

// The cafe's map entry as a visit may find it: (none), no preset, another preset, Ellie's.
struct PresetCase {
    const char* name;
    // False makes the test destroy the map entry the world was built with; the preset below is
    // then not used.
    bool entry;
    std::string preset;
    // The two results differ for the same lack of a preset: the first step goes on waiting, while
    // a quest step fails.
    EPathProcessResult open;
    EPathProcessResult quest;
};

class CafePresets : public ::testing::TestWithParam<PresetCase> {};

// Plays the three steps in chapter order in one world, so each finds the gate as the one before
// left it. A step that does not succeed must leave the signal at the value read just before it.
TEST_P(CafePresets, OnlyEllieQuestLetsTheChapterMoveAndWithoutItTheGateIsLeftAlone) {
    const PresetCase& c = GetParam();
    CafeWorld world;
    if (!c.entry) {
        // The world's constructor has already made the entry with Ellie's preset, so the case
        // without an entry has to remove it.
        world.cafe->Destroy();
    } else {
        world.Preset(c.preset);
    }
    // Both quests done: only the preset holds the quest steps back.
    world.CompleteQuest("Quest.16");
    world.CompleteQuest("Quest.17");
    const double before = world.GateSignal();

    EXPECT_EQ(world.Play(world.open, 3), c.open);
    if (c.open != EPathProcessResult::Success) {
        EXPECT_DOUBLE_EQ(world.GateSignal(), before);
    }
    // The casts give both pointers one type; without them the braced list has no single element
    // type and the loop does not compile.
    for (ITutorialStep* step :
         {static_cast<ITutorialStep*>(&world.quest16), static_cast<ITutorialStep*>(&world.quest17)}) {
        // Read again for each step, since a success moves the gate: with Ellie's preset it goes
        // from 0 to 1 in the first step, to 0 in quest 16's and back to 1 in quest 17's.
        const double now = world.GateSignal();
        EXPECT_EQ(world.Play(*step), c.quest) << step->Id();
        if (c.quest == EPathProcessResult::Failed) {
            EXPECT_DOUBLE_EQ(world.GateSignal(), now) << step->Id();
        }
    }
}

// The entry with "elliequest" shows that the preset is compared with case: it counts as another
// preset, just as "Regular" does.
INSTANTIATE_TEST_SUITE_P(
    Entries, CafePresets,
    ::testing::Values(
        PresetCase{"NoCafeEntry", false, "", EPathProcessResult::InProgress, EPathProcessResult::Failed},
        PresetCase{"NoPreset", true, "", EPathProcessResult::InProgress, EPathProcessResult::Failed},
        PresetCase{"OtherPreset", true, "Regular", EPathProcessResult::InProgress, EPathProcessResult::Failed},
        PresetCase{"CaseDiffers", true, "elliequest", EPathProcessResult::InProgress, EPathProcessResult::Failed},
        PresetCase{"EllieQuest", true, "EllieQuest", EPathProcessResult::Success, EPathProcessResult::Success}),
    [](const auto& each) { return std::string(each.param.name); });

TEST(CafeOpenBarricade, OpensTheClosedGateOnce) {
    CafeWorld world;
    EXPECT_EQ(world.Play(world.open), EPathProcessResult::Success);
    EXPECT_DOUBLE_EQ(world.GateSignal(), 1.0);
}

TEST(CafeOpenBarricade, AnOpenGateIsNotReplacedAgain) {
    CafeWorld world;
    GetEntityWithName(world.structures, CafeNames::BarrierGate)->ReplaceSignal(1.0);
    // Created after the gate was set to 1.0 and then cleared, so that what it holds later comes
    // from the step's own run and not from this preparation.
    auto collector = world.structures.CreateCollector(StructureMatcher::Signal());
    collector->ClearCollectedEntities();

    EXPECT_EQ(world.Play(world.open), EPathProcessResult::Success);
    int replaced = 0;
    for (StructureEntity* entity : collector->collectedEntities()) replaced += entity != nullptr ? 1 : 0;
    EXPECT_EQ(replaced, 0) << "the gate's watchers would hear it open twice";
    EXPECT_DOUBLE_EQ(world.GateSignal(), 1.0);
}

// A signal of 0.5 is neither closed nor open; the step must not take any value above zero for an
// open gate.
TEST(CafeOpenBarricade, AHalfOpenGateIsOpenedFully) {
    CafeWorld world;
    GetEntityWithName(world.structures, CafeNames::BarrierGate)->ReplaceSignal(0.5);
    EXPECT_EQ(world.Play(world.open), EPathProcessResult::Success);
    EXPECT_DOUBLE_EQ(world.GateSignal(), 1.0);
}

// What each step does to the gate when its test passes, and that a plan without the gate waits.
struct GateCase {
    const char* name;
    // Picks the step out of the world it is given, because each test builds its own world and the
    // case table exists before any of them. The lambdas below capture nothing, so they convert to
    // this pointer.
    ITutorialStep* (*step)(CafeWorld&);
    const char* quest; // completed before the step runs; none for the first step
    // Also decides the start: the test puts the gate at the opposite value first.
    double gateAfter;
};

class CafeGate : public ::testing::TestWithParam<GateCase> {};

TEST_P(CafeGate, TheStepSetsTheGateOnItsSuccess) {
    const GateCase& c = GetParam();
    CafeWorld world;
    // Starting from the opposite value makes the step's work visible. Quest 16's case expects 0.0
    // and so starts at 1.0; the other two expect 1.0 and start at 0.0.
    GetEntityWithName(world.structures, CafeNames::BarrierGate)->ReplaceSignal(c.gateAfter == 0.0 ? 1.0 : 0.0);
    ITutorialStep& step = *c.step(world);
    // The first step waits for no quest, so only the quest steps are played once before their
    // quest is done, to see them hold without touching the gate.
    if (c.quest != nullptr) {
        EXPECT_EQ(world.Play(step, 3), EPathProcessResult::InProgress) << "the quest is not done yet";
        EXPECT_DOUBLE_EQ(world.GateSignal(), c.gateAfter == 0.0 ? 1.0 : 0.0) << "untouched while waiting";
        world.CompleteQuest(c.quest);
    }
    EXPECT_EQ(world.Play(step), EPathProcessResult::Success);
    EXPECT_DOUBLE_EQ(world.GateSignal(), c.gateAfter);
}

TEST_P(CafeGate, WithoutTheGateTheStepWaits) {
    const GateCase& c = GetParam();
    CafeWorld world;
    world.RemoveGate();
    // With the quest done and the preset in place, the missing gate is the one thing left to hold
    // the step.
    if (c.quest != nullptr) world.CompleteQuest(c.quest);
    EXPECT_EQ(world.Play(*c.step(world), 3), EPathProcessResult::InProgress);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, CafeGate,
    ::testing::Values(GateCase{"OpenBarricade", [](CafeWorld& w) -> ITutorialStep* { return &w.open; }, nullptr, 1.0},
                      GateCase{"Quest16", [](CafeWorld& w) -> ITutorialStep* { return &w.quest16; }, "Quest.16", 0.0},
                      GateCase{"Quest17", [](CafeWorld& w) -> ITutorialStep* { return &w.quest17; }, "Quest.17", 1.0}),
    [](const auto& each) { return std::string(each.param.name); });

TEST(CafeQuests, EachStepWaitsForItsOwnQuest) {
    CafeWorld world;
    world.CompleteQuest("Quest.17");
    EXPECT_EQ(world.Play(world.quest16, 3), EPathProcessResult::InProgress);
    EXPECT_DOUBLE_EQ(world.GateSignal(), 0.0);

    // A second world keeps its own statistics, so the quest completed above does not count here.
    CafeWorld other;
    other.CompleteQuest("Quest.16");
    EXPECT_EQ(other.Play(other.quest17, 3), EPathProcessResult::InProgress);
    EXPECT_DOUBLE_EQ(other.GateSignal(), 0.0);
}

// Three more elements surround Ellie's first bar: a second bar of hers that must show too, the
// player's bar, which has the wrong owner, and her speech element, which has the wrong type.
TEST(CafeQuest17, EnteringShowsOnlyEllieHealthBars) {
    CafeWorld world;
    WorldCanvasEntity& secondBar = world.CanvasElement(*world.ellie, EWorldCanvasUiType::HealthBar);
    WorldCanvasEntity& playerBar = world.CanvasElement(*world.player, EWorldCanvasUiType::HealthBar);
    WorldCanvasEntity& ellieOther = world.CanvasElement(*world.ellie, EWorldCanvasUiType::SpeakMessage);

    // Called directly instead of through Play, so that the bars are looked at while the step is
    // still entered; leaving it hides them again.
    world.quest17.Enter();
    EXPECT_TRUE(CafeWorld::Visible(*world.ellieBar));
    EXPECT_TRUE(CafeWorld::Visible(secondBar));
    EXPECT_FALSE(CafeWorld::Visible(playerBar));
    EXPECT_FALSE(CafeWorld::Visible(ellieOther));
}

// Leaving the second quest's step, by its completion or by going back without the preset.
struct LeaveCase {
    const char* name;
    // What ends the step, handed to Play as its callback and not done beforehand.
    void (*before)(CafeWorld&);
    EPathProcessResult result;
};

class CafeQuest17Leaving : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(CafeQuest17Leaving, HidesEllieBarsAndClearsTheFightsTargets) {
    const LeaveCase& c = GetParam();
    CafeWorld world;
    world.InFight();
    // A control: the mutant's own target points at the player and has to outlive the clearing.
    world.mutant->AddAttackTarget(world.player->id().Value);

    EXPECT_EQ(world.Play(world.quest17, 3, [&](int) { c.before(world); }), c.result);
    EXPECT_FALSE(CafeWorld::Visible(*world.ellieBar));
    EXPECT_FALSE(world.ellie->hasVigilantTarget());
    EXPECT_FALSE(world.ellie->hasAttackTarget());
    EXPECT_FALSE(world.ellie->hasAttackTargetsInRadius());
    EXPECT_FALSE(world.player->hasAttackTarget());
    EXPECT_TRUE(world.mutant->hasAttackTarget()) << "only Ellie's and the player's targets go";
}

INSTANTIATE_TEST_SUITE_P(Ways, CafeQuest17Leaving,
                         ::testing::Values(LeaveCase{"Completed", [](CafeWorld& w) { w.CompleteQuest("Quest.17"); },
                                                     EPathProcessResult::Success},
                                           LeaveCase{"PresetGone", [](CafeWorld& w) { w.Preset(""); },
                                                     EPathProcessResult::Failed}),
                         [](const auto& each) { return std::string(each.param.name); });

TEST(CafeQuest17, WithoutEllieOnlyThePlayersTargetGoes) {
    CafeWorld world;
    world.InFight();
    // Without this component the creature no longer counts as Ellie for the step, though its name
    // and its bar's owner stay the same. Its targets are therefore left, and its bar is never
    // shown.
    world.ellie->RemoveNpc();
    world.quest17.Enter();
    world.quest17.Exit();
    EXPECT_FALSE(world.player->hasAttackTarget());
    EXPECT_TRUE(world.ellie->hasAttackTarget()) << "no longer Ellie";
    EXPECT_FALSE(CafeWorld::Visible(*world.ellieBar));
}

TEST(CafeQuest17, LeavingWithoutAFightLeavesNothingBehind) {
    CafeWorld world;
    world.quest17.Enter();
    world.quest17.Exit();
    EXPECT_FALSE(CafeWorld::Visible(*world.ellieBar));
    // Visible returns false both for missing flags and for flags without the visible one, so the
    // check above cannot tell them apart. The bar is made without flags, which means the step
    // itself has to have added them.
    EXPECT_TRUE(world.ellieBar->hasFlags()) << "hidden, not left without flags";
    EXPECT_FALSE(world.ellie->hasAttackTarget());
    EXPECT_FALSE(world.player->hasAttackTarget());
}

} // namespace
} // namespace Tests::TutorialCafe
