// The Base's free loot: each pile made once under the outdoor area with one log inside, walked to
// with the joystick and picked up; a making that cannot happen is logged once and never passes, and
// one still waiting when the scene goes leaves the step alone.

#include "SpareStepsWorld.h"

#include "core/strategies/OperateFlags.h"
#include "platform/core/LogSink.h"
#include "progression/tutorial/chapters/base/BaseFreeLootTutorialSteps.h"
#include "world/stations/keys/Ingredient.h"
#include "world/structures/keys/EActionVisibility.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tests::TutorialBase::BaseFreeLootStepsTest {
namespace {

using namespace Ecs::Duderos::Tutorial;
using Ecs::Structures::EStructureOperate;

const std::string Joystick = "Root.Hud.MoveJoystickPanel.Joystick";

// The steps for the first pile, and the joystick step for the third, over one world. The base
// world is built before them, so the contexts and the builder they refer to are ready.
struct LootSteps : SpareStepsWorld {
    BaseCreateFreeLoot1TutorialStep create1{{structures, builder}};
    BaseGoToFreeLoot1HoldJoystickTutorialStep hold1{{dudero}, structures, actions};
    BaseGoToFreeLoot1TutorialStep goTo1{{structures, actions, dudero}};
    BasePickupFreeLoot1TutorialStep pickup1{{structures, actions, dudero}};
    BaseGoToFreeLoot3HoldJoystickTutorialStep hold3{{dudero}, structures, actions};

    // The body of a destructor runs before members and base are torn down, so create1 lets go
    // while the builder and the structures still exist. It runs in every test, including those
    // that never enter create1, so Dispose has to cope with a step that started nothing.
    ~LootSteps() { create1.Dispose(); }
};

// The builder holds each request until Finish or Fail is called. That splits the test in two: what
// is asked for on Enter, and what the step does once the structure exists.
TEST(BaseCreateFreeLoot, MakesTheLootUnderTheOutdoorAreaAtItsTemplateWithOneLog) {
    LootSteps world;
    world.create1.Enter();
    // ASSERT is used because front() on an empty list is undefined.
    ASSERT_EQ(world.builder.requests.size(), 1u);
    const HeldLootBuilder::Request& request = world.builder.requests.front();
    EXPECT_EQ(request.parentId, world.outdoor->id().Value);
    EXPECT_EQ(request.name, "Outdoor.Branch_01");
    EXPECT_EQ(request.templateKey, "FreeLootDynamicBranch");
    EXPECT_EQ(request.position, SpareStepsWorld::LootAt);
    // The runner goes on calling while the making runs.
    EXPECT_EQ(world.create1.Execute(), EPathProcessResult::InProgress);
    EXPECT_EQ(world.create1.LootStructure(), "");

    world.builder.Finish();
    // The pile is looked up by name among the structures, the same way later steps must be able to
    // find it.
    const StructureEntity* loot = GetEntityWithName(world.structures, SpareStepsWorld::Loot(1));
    ASSERT_NE(loot, nullptr);
    ASSERT_TRUE(loot->hasContent());
    ASSERT_EQ(loot->content().List->size(), 1u);
    EXPECT_EQ(loot->content().List->front().Item.Value(), "Resource.Log");
    EXPECT_EQ(loot->content().List->front().Quantity, 1);
    EXPECT_EQ(world.create1.LootStructure(), SpareStepsWorld::Loot(1));
    EXPECT_EQ(world.create1.Execute(), EPathProcessResult::Success);
    world.create1.Exit();
}

TEST(BaseCreateFreeLoot, AStepEnteredAgainMakesNothingMore) {
    struct Row {
        const char* what;
        bool finishFirst;
    };
    // In the first row the pile already stands at the second Enter. In the second row the request
    // is still pending, and Exit must neither cancel it nor let the next Enter send another.
    for (const Row row : {Row{"after its loot was made", true}, Row{"while its loot is being made", false}}) {
        SCOPED_TRACE(row.what);
        LootSteps world;
        world.create1.Enter();
        if (row.finishFirst) world.builder.Finish();
        world.create1.Exit();
        world.create1.Enter();
        EXPECT_EQ(world.builder.requests.size(), 1u);
        // In the second row this answers the request sent by the first entry, and the step entered
        // again must still take it as its own. In the first row nothing is left to finish.
        world.builder.Finish();
        EXPECT_EQ(world.create1.Execute(), EPathProcessResult::Success);
        world.create1.Exit();
    }
}

TEST(BaseCreateFreeLoot, ALootThatCannotBeMadeIsLoggedOnceAndNeverPasses) {
    struct Row {
        const char* what;
        std::function<void(LootSteps&)> breakIt;
        bool asksTheBuilder;
    };
    // The first two rows take away something needed to form the request, so the builder is never
    // asked. In the third the request goes out and the builder refuses it.
    const std::vector<Row> rows = {
        {"no template",
         [](LootSteps& w) {
             GetEntityWithName(w.structures, "Outdoor.FreeLoot_resource_branch_Tutorial_01")->Destroy();
         },
         false},
        {"no outdoor area", [](LootSteps& w) { w.outdoor->Destroy(); }, false},
        {"the making fails", [](LootSteps&) {}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        LootSteps world;
        row.breakIt(world);
        // The capture has to be in place before the first Enter, or an error logged there would be
        // missed.
        Platform::LogCapture capture;
        // Two entries show that the failure is remembered: one error and at most one request in
        // total, not one for each entry. The step answers InProgress both times, so the runner
        // stays on it.
        for (int entry = 0; entry < 2; ++entry) {
            world.create1.Enter();
            world.builder.Fail();
            EXPECT_EQ(world.create1.Execute(), EPathProcessResult::InProgress);
            world.create1.Exit();
        }
        EXPECT_EQ(world.builder.requests.size(), row.asksTheBuilder ? 1u : 0u);
        EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
        EXPECT_EQ(GetEntityWithName(world.structures, SpareStepsWorld::Loot(1)), nullptr);
    }
}

TEST(BaseCreateFreeLoot, ALootMadeAfterTheSceneIsGoneIsLeftAlone) {
    SpareStepsWorld world;
    // The step is held by pointer here, not as a member of LootSteps, so that it can be destroyed
    // while its request is still held by the builder.
    auto step = std::make_unique<BaseCreateFreeLoot1TutorialStep>(
        BaseCreateFreeLootTutorialStepNeeds{world.structures, world.builder});
    step->Enter();
    step->Dispose();
    step.reset();

    // The making ends after the step has been freed, so whatever runs now must not reach into it.
    world.builder.Finish();
    const StructureEntity* loot = GetEntityWithName(world.structures, SpareStepsWorld::Loot(1));
    ASSERT_NE(loot, nullptr);
    // The structure is there but empty: putting the log inside is the step's work, not the
    // builder's, and a disposed step no longer does it.
    EXPECT_FALSE(loot->hasContent());
}

TEST(BaseGoToFreeLoot, FailsWithoutTheLootAndEndsOnceItIsTakenSignalledOrItsActionOnScreen) {
    struct Row {
        const char* what;
        std::function<void(LootSteps&)> act;
        EPathProcessResult result;
    };
    // A missing pile gives Failed, not InProgress, which sends the player back to the step that
    // makes it. The rows that call only LootPickUp expect no such failure, so that helper has to
    // leave a pile standing too.
    const std::vector<Row> rows = {
        {"the loot not made yet", [](LootSteps&) {}, EPathProcessResult::Failed},
        {"the loot standing", [](LootSteps& w) { w.MadeLoot(1); }, EPathProcessResult::InProgress},
        {"its action off screen", [](LootSteps& w) { w.LootPickUp(1); }, EPathProcessResult::InProgress},
        {"its action on screen", [](LootSteps& w) { LootSteps::OnScreen(w.LootPickUp(1)); },
         EPathProcessResult::Success},
        {"the loot used among other flags",
         [](LootSteps& w) {
             // Here the Used bit is enough, whatever stands beside it. The plank in the first
             // fight needs Used alone, so the two checks cannot be swapped for one another.
             w.MadeLoot(1).ReplaceOperate(static_cast<EStructureOperate>(static_cast<int>(EStructureOperate::Used) |
                                                                         static_cast<int>(EStructureOperate::Locked)));
         },
         EPathProcessResult::Success},
        {"the loot signalled", [](LootSteps& w) { w.MadeLoot(1).ReplaceSignal(1.0); }, EPathProcessResult::Success},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        LootSteps world;
        row.act(world);
        world.goTo1.Enter();
        // The HUD path is set on entry in every row, even the one whose pile is missing, and Exit
        // has to clear it again.
        EXPECT_EQ(world.UiPath(), std::vector<std::string>{SpareStepsWorld::Hud});
        EXPECT_EQ(world.goTo1.Execute(), row.result);
        if (row.result == EPathProcessResult::InProgress) {
            EXPECT_EQ(world.ArrowPosition(), SpareStepsWorld::LootAt);
        }
        world.goTo1.Exit();
        EXPECT_TRUE(world.UiPath().empty());
    }
}

TEST(BaseFreeLoot, TheLootNotMadeYetSendsTheJoystickAndWalkStepsBack) {
    LootSteps world;
    EXPECT_EQ(world.Play(world.hold1), EPathProcessResult::Failed);
    EXPECT_EQ(world.Play(world.goTo1), EPathProcessResult::Failed);
}

// Picking the loot up ends every step of its number at the next call, wherever the player stands.
TEST(BaseFreeLoot, TheLootUsedEndsItsJoystickWalkAndPickUpSteps) {
    using Pick = std::function<ITutorialStep&(LootSteps&)>;
    struct Row {
        const char* index;
        Pick pick;
        // The pick-up waits only while its action is shown; the walk would pass on it.
        bool actionShown;
    };
    const std::vector<Row> rows = {
        {"164", [](LootSteps& w) -> ITutorialStep& { return w.hold1; }, false},
        {"165", [](LootSteps& w) -> ITutorialStep& { return w.goTo1; }, false},
        {"166", [](LootSteps& w) -> ITutorialStep& { return w.pickup1; }, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        LootSteps world;
        world.Element(Joystick);
        world.Element(SpareStepsWorld::Primary);
        world.MadeLoot(1);
        // An action on screen would end the walk at once, while the pick-up fails without one, so
        // each row asks for the state in which its step waits.
        if (row.actionShown) LootSteps::OnScreen(world.LootPickUp(1));
        ITutorialStep& step = row.pick(world);
        step.Enter();
        // Waiting first shows that the Success below comes from the Used flag and not from
        // something already true on entry.
        EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
        world.MadeLoot(1).ReplaceOperate(EStructureOperate::Used);
        EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
        step.Exit();
    }
}

TEST(BasePickupFreeLoot, TheSignalEndsItAndWalkingAwaySendsThePlayerBack) {
    struct Row {
        const char* what;
        std::function<void(LootSteps&)> act;
        EPathProcessResult result;
    };
    // The same three losses as at the plank: on-screen mark, visibility or the entity itself. The
    // signalled row keeps its action on screen, so only the signal separates it from the waiting
    // one.
    const std::vector<Row> rows = {
        {"at the loot", [](LootSteps&) {}, EPathProcessResult::InProgress},
        {"the loot signalled", [](LootSteps& w) { w.MadeLoot(1).ReplaceSignal(1.0); }, EPathProcessResult::Success},
        {"the action off screen", [](LootSteps& w) { w.LootPickUp(1).RemoveOnScreen(); }, EPathProcessResult::Failed},
        {"the action hidden",
         [](LootSteps& w) { w.LootPickUp(1).ReplaceActionVisibility(Ecs::Structures::EActionVisibility::Radius); },
         EPathProcessResult::Failed},
        {"the action gone", [](LootSteps& w) { w.LootPickUp(1).Destroy(); }, EPathProcessResult::Failed},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        LootSteps world;
        world.Element(SpareStepsWorld::Primary);
        LootSteps::OnScreen(world.LootPickUp(1));
        world.pickup1.Enter();
        EXPECT_TRUE(world.Pointed(SpareStepsWorld::Primary));
        EXPECT_EQ(world.UiPath(), std::vector<std::string>{SpareStepsWorld::Hud});
        EXPECT_EQ(world.ArrowPosition(), SpareStepsWorld::LootAt);
        row.act(world);
        EXPECT_EQ(world.pickup1.Execute(), row.result);
        // The pointer, the arrow and the HUD path must be gone after a failure as well as after a
        // success, because the player is sent back to a step that sets up its own.
        world.pickup1.Exit();
        EXPECT_FALSE(world.Pointed(SpareStepsWorld::Primary));
        EXPECT_FALSE(world.ArrowOn());
        EXPECT_TRUE(world.UiPath().empty());
    }
}

TEST(BaseGoToFreeLootHoldJoystick, AimsAtTheLootAndPassesOnTheJoystickOrForTheThirdItsActionOnScreen) {
    LootSteps world;
    DuderoEntity& joystick = world.Element(Joystick);
    world.MadeLoot(1);
    world.hold1.Enter();
    EXPECT_EQ(world.ArrowPosition(), SpareStepsWorld::LootAt);
    EXPECT_EQ(world.hold1.Execute(), EPathProcessResult::InProgress);
    joystick.isSelected(true);
    EXPECT_EQ(world.hold1.Execute(), EPathProcessResult::Success);
    world.hold1.Exit();
    // Let go of the joystick, or the third step could pass on it and the check of the action on
    // screen would prove nothing.
    joystick.isSelected(false);

    // The third pile's action on screen passes before the pile itself is asked for.
    LootSteps::OnScreen(world.LootPickUp(3));
    // Removed after the action is shown, since LootPickUp leaves a pile behind. A step that looked
    // for the pile first would answer Failed here.
    world.MadeLoot(3).Destroy();
    world.hold3.Enter();
    EXPECT_EQ(world.hold3.Execute(), EPathProcessResult::Success);
    world.hold3.Exit();
}

} // namespace
} // namespace Tests::TutorialBase::BaseFreeLootStepsTest
