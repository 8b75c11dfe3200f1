// The Base's search of three containers, the walk to the edge of the home area, the check of the
// dog's healing, the wait for the HUD and the reserve pair to the plank; with the values of every
// spare step of the chapter.

#include "SpareStepsWorld.h"

#include "core/strategies/OperateFlags.h"
#include "progression/tutorial/chapters/base/BaseFreeLootTutorialSteps.h"
#include "progression/tutorial/chapters/base/BaseSearchAndReserveTutorialSteps.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "world/structures/keys/EActionVisibility.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Tests::TutorialBase::BaseSearchAndReserveStepsTest {
namespace {

using namespace Ecs::Duderos::Tutorial;
using namespace Ecs::Duderos::Tutorial::Quest3::Craft;
using Ecs::Structures::EStructureOperate;

// Adds the steps under test to the shared world, wired to the contexts it inherits. The base is
// constructed before these members, so the contexts already exist when the steps take them. The
// tests drive the steps by hand through Enter, Execute and Exit, or through Play. Tables whose
// rows change the scene build a new world for each row, because marks, signals and the arrow stay
// in the contexts.
struct SpareSteps : SpareStepsWorld {
    BaseCreateFreeLootTutorialStep create{{structures, builder}};
    BaseCreateFreeLoot1TutorialStep create1{{structures, builder}};
    BaseCreateFreeLoot2TutorialStep create2{{structures, builder}};
    BaseCreateFreeLoot3TutorialStep create3{{structures, builder}};
    BaseGoToFreeLootTutorialStep goTo{{structures, actions, dudero}};
    BaseGoToFreeLoot1TutorialStep goTo1{{structures, actions, dudero}};
    BaseGoToFreeLoot2TutorialStep goTo2{{structures, actions, dudero}};
    BaseGoToFreeLoot3TutorialStep goTo3{{structures, actions, dudero}};
    BasePickupFreeLootTutorialStep pickup{{structures, actions, dudero}};
    BasePickupFreeLoot1TutorialStep pickup1{{structures, actions, dudero}};
    BasePickupFreeLoot2TutorialStep pickup2{{structures, actions, dudero}};
    BasePickupFreeLoot3TutorialStep pickup3{{structures, actions, dudero}};
    BaseGoToFreeLoot1HoldJoystickTutorialStep hold1{{dudero}, structures, actions};
    BaseGoToFreeLoot2HoldJoystickTutorialStep hold2{{dudero}, structures, actions};
    BaseGoToFreeLoot3HoldJoystickTutorialStep hold3{{dudero}, structures, actions};
    BaseSearchContainersTutorialStep search{{structures, dudero, game}};
    BaseGoToEdgeHomeHoldJoystickTutorialStep edgeJoystick{{dudero}, structures};
    BaseGoToEdgeOfHomeTutorialStep edge{{structures, dudero, navigator}};
    BaseCloseTalkQ2CompleteTutorialStep closeTalk{{dudero}};
    SelectRopeRecipeTutorialStep selectRope{{dudero, structures, statistics, navigator}};
    CraftRopeRecipeTutorialStep craftRope{{dudero, structures, statistics, navigator}};
    BaseClosePanelAfterCraftRopeTutorialStep closeAfterRope{{dudero}};
    CloseDialogueAfterBackpackCraftTutorialStep closeDialogue{{dudero}};
    WaitHudAfterBackpackCraftTutorialStep waitHud{{dudero}};
    BaseCheckHouseTutorialStep checkHouse{{statistics}};
    BaseCloseDialogueDiderAfterHouseTutorialStep closeDider{{dudero}};
    BaseGoToWeaponReserveTutorialStep goToWeapon{{structures, actions, dudero}};
    BaseTakeWeaponReserveTutorialStep takeWeapon{{structures, actions, dudero}};

    // The number completes a name from the search step's own list, so Target(2, ...) is its
    // Outdoor.Test2. Tests call it again with the same number to mark or destroy the target they
    // placed earlier.
    StructureEntity& Target(int n, const Vector3& position) {
        return Named("Outdoor.Test" + std::to_string(n), position);
    }
    StructureEntity& Edge() { return Named("Outdoor.EdgeOfHome", EdgeAt); }
    StructureEntity& ThePlank() { return Named(Plank, PlankAt); }
    // Looks the action up before creating it, so a row that hides the pick-up or takes it off
    // screen changes the same action that the test body has already shown. When it is missing, it
    // is created on the plank, which brings the plank into the scene too.
    ActionsEntity& ThePickUp() {
        if (ActionsEntity* found = GetEntityWithName(actions, PlankPickUp)) return *found;
        return Action(PlankPickUp, ThePlank());
    }

    static constexpr Vector3 EdgeAt{0.0f, 0.0f, -20.0f};
};

// Pins the values by which steps are told apart and wired: index, id, loot number, and the
// structure, action, station and panel names. Nothing is entered or executed here, so one world
// serves the whole table.
TEST(BaseSpareSteps, EveryStepHasItsIndexIdAndLoot) {
    SpareSteps w;
    struct Row {
        // A reference to a member of the world above, so the rows must not outlive it.
        ITutorialStep& step;
        int index;
        const char* id;
    };
    // The first four steps share index 0, so only the id separates them. The rest rise in order: a
    // numbered loot creates at its base index, then holds the joystick at +4, walks at +5 and
    // picks up at +6, as in 170, 174, 175 and 176. The walk to the edge, 179 and 180, falls
    // between the second loot and the third.
    const std::vector<Row> rows = {
        {w.create, 0, "BaseCreateFreeLoot"},
        {w.goTo, 0, "BaseGoToFreeLoot"},
        {w.pickup, 0, "BasePickupFreeLoot"},
        {w.search, 0, "BaseSearchLoots"},
        {w.create1, 160, "BaseCreateFreeLoot1"},
        {w.hold1, 164, "BaseGoToFreeLoot1HoldJoystick"},
        {w.goTo1, 165, "BaseGoToFreeLoot1"},
        {w.pickup1, 166, "BasePickupFreeLoot1"},
        {w.create2, 170, "BaseCreateFreeLoot2"},
        {w.hold2, 174, "BaseGoToFreeLoot2HoldJoystick"},
        {w.goTo2, 175, "BaseGoToFreeLoot2"},
        {w.pickup2, 176, "BasePickupFreeLoot2"},
        {w.edgeJoystick, 179, "BaseGoToEdgeHomeHoldJoystick"},
        {w.edge, 180, "BaseGoToEdgeOfHome"},
        {w.create3, 190, "BaseCreateFreeLoot3"},
        {w.hold3, 194, "BaseGoToFreeLoot3HoldJoystick"},
        {w.goTo3, 195, "BaseGoToFreeLoot3"},
        {w.pickup3, 196, "BasePickupFreeLoot3"},
        {w.closeTalk, 245, "BaseCloseTalkQ2Complete"},
        {w.selectRope, 355, "BaseSelectRopeRecipe"},
        {w.craftRope, 360, "BaseCraftRopeRecipe"},
        {w.closeAfterRope, 376, "BaseClosePanelAfterCraftRope"},
        {w.closeDialogue, 435, "CloseDialogueAfterBackpackCraft"},
        {w.waitHud, 436, "WaitHudAfterBackpackCraft"},
        {w.checkHouse, 490, "BaseCheckHouse"},
        {w.closeDider, 520, "BaseCloseDialogueDiderAfterHouse"},
        {w.goToWeapon, 1000, "BaseGoToWeaponReserve"},
        {w.takeWeapon, 1010, "BaseTakeWeaponReserve"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(row.step.Index(), row.index);
        EXPECT_EQ(row.step.Id(), row.id);
    }

    // Taking the address works only because LootId returns a reference to a string the step keeps;
    // a version returning by value would not compile here.
    const std::vector<std::pair<const std::string*, const char*>> loots = {
        {&w.create.LootId(), ""},   {&w.goTo.LootId(), ""},     {&w.pickup.LootId(), ""},   {&w.create1.LootId(), "1"},
        {&w.goTo1.LootId(), "1"},   {&w.pickup1.LootId(), "1"}, {&w.create2.LootId(), "2"}, {&w.goTo2.LootId(), "2"},
        {&w.pickup2.LootId(), "2"}, {&w.create3.LootId(), "3"}, {&w.goTo3.LootId(), "3"},   {&w.pickup3.LootId(), "3"},
    };
    // The dereference makes this a comparison of text; comparing the pointers themselves would
    // test identity.
    for (const auto& [loot, expected] : loots) EXPECT_EQ(*loot, expected);
    EXPECT_EQ(w.hold3.LootStructure(), "Outdoor.Branch_03.FreeLootDynamicBranch");
    // Null is a legitimate answer, as the second loot's step shows below, so the pointer is
    // checked before it is read.
    ASSERT_NE(w.hold3.LootAction(), nullptr);
    // The action's name is the structure's name, a hash sign and the action's own part.
    EXPECT_EQ(*w.hold3.LootAction(), "Outdoor.Branch_03.FreeLootDynamicBranch#PickUpFloor");
    EXPECT_EQ(w.hold2.LootStructure(), "Outdoor.Branch_02.FreeLootDynamicBranch");
    EXPECT_EQ(w.hold2.LootAction(), nullptr);

    // The rope is chosen at the water filler but crafted at the workbench.
    EXPECT_EQ(w.selectRope.Blueprint().Value(), "Blueprint.Rope");
    // Choosing and crafting share the blueprint and this key, so the station is the only one of
    // the three values that differs between them.
    EXPECT_EQ(w.selectRope.Key(), "Station.Crafted.Resource.Rope");
    EXPECT_EQ(w.selectRope.Station().Value(), "Station.WaterFiller");
    EXPECT_EQ(w.craftRope.Blueprint().Value(), "Blueprint.Rope");
    EXPECT_EQ(w.craftRope.Key(), "Station.Crafted.Resource.Rope");
    EXPECT_EQ(w.craftRope.Station().Value(), "Station.Workbench");
    EXPECT_EQ(w.closeAfterRope.OpenOrClosedPanel(), "Root.Hud");
    ASSERT_NE(w.closeAfterRope.CloseButton(), nullptr);
    EXPECT_EQ(*w.closeAfterRope.CloseButton(), "Root.Station.ClosePanel.CloseButton");
    // The two closing steps are configured in opposite ways: this one has a close button and waits
    // for opening, while the one after the backpack has no button and does not wait.
    EXPECT_TRUE(w.closeAfterRope.IsWaitOpen());
    EXPECT_EQ(w.closeDialogue.OpenOrClosedPanel(), "Root.Dialogue");
    EXPECT_EQ(w.closeDialogue.CloseButton(), nullptr);
    EXPECT_FALSE(w.closeDialogue.IsWaitOpen());
    // The order matters as well as the names, because the search breaks a tie in distance by
    // taking the earlier target.
    EXPECT_EQ(w.search.Targets(), (std::vector<std::string>{"Outdoor.Test1", "Outdoor.Test2", "Outdoor.Test3"}));
}

// Covers the choice of target while some remain, then the end of the step. The arrow goes to the
// nearest target that is not yet searched, so a closer one that is already searched must be passed
// over.
TEST(BaseSearchContainers, KeepsTheArrowOnTheNearestTargetNotSearchedAndPassesWhenAllAre) {
    struct Row {
        const char* what;
        // Numbers of the targets already marked as searched when the step is entered.
        std::vector<int> done;
        Vector3 player;
        Vector3 arrow;
    };
    // All three targets lie exactly 10 from the origin, so a player standing there gives a true
    // tie.
    const Vector3 at1{10.0f, 0.0f, 0.0f};
    const Vector3 at2{0.0f, 0.0f, 10.0f};
    const Vector3 at3{-10.0f, 0.0f, 0.0f};
    // From (9, 0, 0) the distances are 1 to the first target, about 13.5 to the second and 19 to
    // the third, so the first wins. Once 1 and 3 are searched, the second gets the arrow from
    // either side, although a searched target is only 1 away.
    const std::vector<Row> rows = {
        {"beside the first", {}, {9.0f, 0.0f, 0.0f}, at1},
        {"beside the third", {}, {-9.0f, 0.0f, 0.0f}, at3},
        {"as far from all: the first in the list", {}, {0.0f, 0.0f, 0.0f}, at1},
        {"1 and 3 searched, beside the first", {1, 3}, {9.0f, 0.0f, 0.0f}, at2},
        {"1 and 3 searched, beside the third", {1, 3}, {-9.0f, 0.0f, 0.0f}, at2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SpareSteps world;
        world.Target(1, at1);
        world.Target(2, at2);
        world.Target(3, at3);
        for (const int n : row.done) {
            // Either mark counts as searched.
            if (n == 1)
                world.Target(n, at1).ReplaceOperate(EStructureOperate::Used);
            else
                world.Target(n, at3).ReplaceSignal(1.0);
        }
        world.MovePlayer(row.player);
        world.search.Enter();
        // Entering leads the player back to the HUD alone, since searching happens in the scene
        // and not in a panel.
        EXPECT_EQ(world.UiPath(), std::vector<std::string>{SpareStepsWorld::Hud});
        EXPECT_EQ(world.search.Execute(), EPathProcessResult::InProgress);
        EXPECT_EQ(world.ArrowPosition(), row.arrow);
        world.search.Exit();
        // Exit has to take away the path that Enter set, or the next step would start with old
        // guidance.
        EXPECT_TRUE(world.UiPath().empty());
    }

    // Here the marks are swapped for the first target, which was Used in the rows above and is
    // signalled now, so the step must accept either mark on the same target.
    SpareSteps world;
    world.Target(1, at1).ReplaceSignal(1.0);
    world.Target(2, at2).ReplaceOperate(EStructureOperate::Used);
    world.Target(3, at3).ReplaceSignal(1.0);
    EXPECT_EQ(world.Play(world.search), EPathProcessResult::Success);

    // A target missing from the scene is never searched.
    world.Target(3, at3).Destroy();
    // Targets 1 and 2 keep their marks, so the absence of the third alone turns the Success above
    // into InProgress. It also shows that the step judges the scene afresh and does not remember
    // having passed.
    EXPECT_EQ(world.Play(world.search), EPathProcessResult::InProgress);
}

// The bound is strict: a signal of exactly 0.9 still waits and 0.91 passes.
TEST(BaseGoToEdgeOfHome, OpensTheZoneAndPassesOnlyAboveTheThreshold) {
    struct Row {
        double signal;
        EPathProcessResult result;
    };
    for (const Row row : {Row{0.0, EPathProcessResult::InProgress}, Row{0.9, EPathProcessResult::InProgress},
                          Row{0.91, EPathProcessResult::Success}}) {
        SCOPED_TRACE(row.signal);
        SpareSteps world;
        // Locked first, so that the check after Enter proves the step itself opened the zone.
        world.Edge().ReplaceOperate(EStructureOperate::Locked);
        world.edge.Enter();
        // Operate is a set of flags, so only the Locked bit is tested and other bits are free to
        // stay.
        EXPECT_EQ(static_cast<int>(world.Edge().operate().Type) & static_cast<int>(EStructureOperate::Locked), 0);
        world.Edge().ReplaceSignal(row.signal);
        EXPECT_EQ(world.edge.Execute(), row.result);
        // Holds in the passing row too: success does not move or hide the arrow, and it is Exit
        // that switches it off.
        EXPECT_EQ(world.ArrowPosition(), SpareSteps::EdgeAt);
        world.edge.Exit();
        EXPECT_FALSE(world.ArrowOn());
    }

    // Its joystick step aims at the edge when there is one.
    SpareSteps world;
    world.Edge();
    world.edgeJoystick.Enter();
    EXPECT_EQ(world.ArrowPosition(), SpareSteps::EdgeAt);
    world.edgeJoystick.Exit();
}

// Execute is called without Enter because the step only reads a statistic. One step instance
// serves all the calls, which shows that an earlier failure does not stick once the count reaches
// 1.
TEST(BaseCheckHouse, FailsAtEveryCallUntilTheDogIsHealed) {
    SpareSteps world;
    EXPECT_EQ(world.checkHouse.Execute(), EPathProcessResult::Failed);
    world.statistics.entries["DogHealing"].Count = 0;
    EXPECT_EQ(world.checkHouse.Execute(), EPathProcessResult::Failed);
    // The same state asked twice gives the same answer; a failure is not softened into waiting on
    // the second call.
    EXPECT_EQ(world.checkHouse.Execute(), EPathProcessResult::Failed);
    world.statistics.entries["DogHealing"].Count = 1;
    EXPECT_EQ(world.checkHouse.Execute(), EPathProcessResult::Success);
}

// The step is played with no HUD, with an inactive one and with an active one. Only the last
// passes, so the element's existence is not enough.
TEST(BaseCloseTalkQ2Complete, WaitsForAnActiveHudAndLeavesTheGuidanceAlone) {
    SpareSteps world;
    EXPECT_EQ(world.Play(world.closeTalk), EPathProcessResult::InProgress);
    DuderoEntity& hud = world.Element(SpareStepsWorld::Hud, false);
    world.Element("Root.Blueprints");
    const std::string path = "Root.Blueprints";
    // The path is set by the test and names a panel other than the HUD, so any write or clearing
    // by the step would show in the last check.
    Ecs::Duderos::DuderoContextExtensions::ReplaceUiPath(world.dudero, std::span(&path, 1));
    EXPECT_EQ(world.Play(world.closeTalk), EPathProcessResult::InProgress);
    hud.isActive(true);
    EXPECT_EQ(world.Play(world.closeTalk), EPathProcessResult::Success);
    EXPECT_EQ(world.UiPath(), std::vector<std::string>{path});
}

// Two events end the walk: the plank being used, or its pick-up action coming on screen. The death
// of the first enemy is a row of its own because it must not count.
TEST(BaseGoToWeaponReserve, ThePlankTakenOrItsActionOnScreenEndsTheWalkWithoutAnyEnemy) {
    struct Row {
        const char* what;
        std::function<void(SpareSteps&)> act;
        EPathProcessResult result;
    };
    const std::vector<Row> rows = {
        {"nothing yet", [](SpareSteps&) {}, EPathProcessResult::InProgress},
        {"the plank used", [](SpareSteps& w) { w.ThePlank().ReplaceOperate(EStructureOperate::Used); },
         EPathProcessResult::Success},
        {"used and locked is not used",
         [](SpareSteps& w) {
             // Combines both flags in one value. A step that tested the Used bit alone would pass
             // here, yet the walk has to go on while the plank is locked.
             w.ThePlank().ReplaceOperate(static_cast<EStructureOperate>(static_cast<int>(EStructureOperate::Used) |
                                                                        static_cast<int>(EStructureOperate::Locked)));
         },
         EPathProcessResult::InProgress},
        {"the pick-up on screen", [](SpareSteps& w) { SpareSteps::OnScreen(w.ThePickUp()); },
         EPathProcessResult::Success},
        {"the first enemy dead changes nothing", [](SpareSteps& w) { w.RemoveCrazyTutorial(); },
         EPathProcessResult::InProgress},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SpareSteps world;
        // Placed before the row acts, so that the arrow has a target even in rows that never touch
        // the plank.
        world.ThePlank();
        row.act(world);
        world.goToWeapon.Enter();
        // The arrow is set again at every call, wherever it stands.
        world.dudero.ReplaceSceneArrow(true, Vector3{1.0f, 0.0f, 1.0f});
        EXPECT_EQ(world.goToWeapon.Execute(), row.result);
        // The arrow is promised only while the walk goes on; a row that succeeds makes no claim
        // about where it points.
        if (row.result == EPathProcessResult::InProgress) {
            EXPECT_EQ(world.ArrowPosition(), SpareStepsWorld::PlankAt);
        }
        world.goToWeapon.Exit();
        EXPECT_FALSE(world.ArrowOn());
    }
}

// Used or signalled, the plank ends the step with Success. Losing the action, off screen or
// hidden, gives Failed, which sends the player back to the walk.
TEST(BaseTakeWeaponReserve, ThePlanksSignalEndsItAndWalkingAwaySendsThePlayerBack) {
    struct Row {
        const char* what;
        std::function<void(SpareSteps&)> act;
        EPathProcessResult result;
    };
    const std::vector<Row> rows = {
        {"at the plank", [](SpareSteps&) {}, EPathProcessResult::InProgress},
        {"the first enemy gone changes nothing", [](SpareSteps& w) { w.RemoveCrazyTutorial(); },
         EPathProcessResult::InProgress},
        {"the plank signalled", [](SpareSteps& w) { w.ThePlank().ReplaceSignal(1.0); }, EPathProcessResult::Success},
        {"the plank used", [](SpareSteps& w) { w.ThePlank().ReplaceOperate(EStructureOperate::Used); },
         EPathProcessResult::Success},
        {"the action off screen", [](SpareSteps& w) { w.ThePickUp().RemoveOnScreen(); }, EPathProcessResult::Failed},
        {"the action hidden",
         [](SpareSteps& w) { w.ThePickUp().ReplaceActionVisibility(Ecs::Structures::EActionVisibility::Radius); },
         EPathProcessResult::Failed},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SpareSteps world;
        world.Element(SpareStepsWorld::Primary);
        // The action must be on screen from the start, since losing it is a failure; without this
        // the first row would not stay InProgress.
        SpareSteps::OnScreen(world.ThePickUp());
        world.takeWeapon.Enter();
        EXPECT_TRUE(world.Pointed(SpareStepsWorld::Primary));
        EXPECT_EQ(world.ArrowPosition(), SpareStepsWorld::PlankAt);
        // The change comes after Enter, unlike in the walk's test, so each row is something that
        // happens while the step is already running.
        row.act(world);
        EXPECT_EQ(world.takeWeapon.Execute(), row.result);
        world.takeWeapon.Exit();
        // Checked for every row, so the pointer and the arrow go away after a failure as well as
        // after a success.
        EXPECT_FALSE(world.Pointed(SpareStepsWorld::Primary));
        EXPECT_FALSE(world.ArrowOn());
    }
}

} // namespace
} // namespace Tests::TutorialBase::BaseSearchAndReserveStepsTest
