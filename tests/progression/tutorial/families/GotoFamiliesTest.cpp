// The families that send the player somewhere: what counts as arrival, the marks they lay on
// entering and take away on leaving, the arrow that follows a walking NPC, and the radius.

#include "GoingWorld.h"

#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/ecs/Entity.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <gtest/gtest.h>

namespace Tests::TutorialFamilies {
namespace GotoFamiliesTest {

namespace {

using R = EPathProcessResult;
using Path = std::vector<std::string>;

// The fixture is itself a FamilyWorld, so steps are built from *this, and GoogleTest makes a new
// one for each test. Table tests build a local world per case instead, because entities left by
// one case would change the result of the next.
class GotoFamilies : public ::testing::Test, public FamilyWorld {};

// --- AGotoTutorialStep ---

TEST_F(GotoFamilies, GotoUnblocksItsStructureOnEnteringWhetherOrNotThePlayerArrives) {
    // One row sets up the world before Enter and gives the result of a single Execute. Action and
    // window are varied apart, so a Success has one possible cause.
    struct Case {
        const char* name;
        bool onScreen;      // the structure's action shows its icon
        const char* linkTo; // the element's window is open for this structure (nullptr: closed)
        bool windowActive;
        R result;
    };
    const Case cases[] = {
        {"nothing shown", false, nullptr, false, R::InProgress},
        {"the action on screen", true, nullptr, false, R::Success},
        {"the window open for the shelf", false, "House.Shelf", true, R::Success},
        {"the window open for another structure", false, "House.Barricade", true, R::InProgress},
        {"the window linked to the shelf but closed", false, "House.Shelf", false, R::InProgress},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FamilyWorld world;
        StructureEntity& shelf = world.Structure("House.Shelf", {4.0f, 0.0f, 1.0f});
        // Blocked beforehand, otherwise the check after Enter would pass even if the step
        // unblocked nothing.
        shelf.isBlocked(true);
        ActionsEntity& search = world.Action("House.Shelf#Search", shelf);
        if (c.onScreen) search.AddOnScreen(Ecs::Structures::EActionPriority::Primary);
        // The link's id is 77 in all rows that have a window, yet the result changes with the
        // linked name alone: House.Shelf arrives and House.Barricade waits. So this family
        // compares the name, not the id.
        if (c.linkTo != nullptr)
            world.Element("Root.Storage", c.windowActive).AddLinkStructure(InstanceId(77), c.linkTo);
        GotoStep step{world};
        step.Enter();
        EXPECT_FALSE(shelf.isBlocked());
        EXPECT_EQ(world.UiPath(), Path{"Root.Hud"});
        EXPECT_TRUE(world.ArrowOn());
        EXPECT_EQ(world.ArrowTarget(), "House.Shelf");
        EXPECT_EQ(world.ArrowPosition(), (Vector3{4.0f, 0.0f, 1.0f}));
        // Execute turns a miss into waiting: where the check below gives Failed, this gives
        // InProgress, so walking towards the shelf does not fail the step.
        EXPECT_EQ(step.Execute(), c.result);
        // The test itself fails where the step only waits.
        EXPECT_EQ(step.IsWhetherObjectOnScreen("House.Shelf", "House.Shelf#Search", "Root.Storage"),
                  c.result == R::Success ? R::Success : R::Failed);
        step.Exit();
        EXPECT_TRUE(world.UiPath().empty());
        EXPECT_FALSE(world.ArrowOn());
        // Exit undoes the path and the arrow but not the unblocking; the shelf stays usable for
        // the steps after it, even in the rows where the player never arrived.
        EXPECT_FALSE(shelf.isBlocked());
    }
}

TEST_F(GotoFamilies, GotoWithoutItsStructureSetsNoArrowAndWaits) {
    GotoStep step{*this};
    step.Enter();
    // The path does not depend on the structure, so it is laid although there is nothing to aim
    // the arrow at.
    EXPECT_EQ(UiPath(), Path{"Root.Hud"});
    EXPECT_FALSE(ArrowOn());
    EXPECT_EQ(step.Execute(), R::InProgress);
}

// --- AGotoGameTutorialStep ---

TEST_F(GotoFamilies, GotoGameArrivesWithinItsRadiusAndOnlyWaitsOtherwise) {
    // The player stands at the origin and the dog on the x axis, so distance is simply the dog's
    // x.
    struct Case {
        const char* name;
        float radius; // 0: the family's own 2.5
        float distance;
        R ifFail;
        R result;
    };
    // The bound is inclusive: 2.5 against 2.5 arrives and 2.6 does not. With a radius of 1.5 set
    // by the step, 1.5 arrives and 1.6 waits, although 1.6 lies inside the family's default.
    const Case cases[] = {
        {"out of radius, fails by default", 0.0f, 2.6f, R::Failed, R::InProgress},
        {"out of radius, waits by choice", 0.0f, 2.6f, R::InProgress, R::InProgress},
        {"exactly on the radius", 0.0f, 2.5f, R::Failed, R::Success},
        {"inside", 0.0f, 1.0f, R::Failed, R::Success},
        {"exactly on a radius the step set", 1.5f, 1.5f, R::Failed, R::Success},
        {"outside a radius the step set", 1.5f, 1.6f, R::Failed, R::InProgress},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FamilyWorld world;
        GameEntity& dog = world.Creature("Dog", {c.distance, 0.0f, 0.0f});
        // The arrow takes its name from the NPC id, so without this component the arrow position
        // checked below would not be set.
        dog.AddNpc(Ecs::Npc::NpcId("Dog"));
        // A radius of 0 is the table's mark for the one-argument constructor; it is never passed
        // on as a real radius.
        GotoGameStep step = c.radius > 0.0f ? GotoGameStep{world, c.radius} : GotoGameStep{world};
        step.resultIfFail = c.ifFail;
        step.Enter();
        EXPECT_EQ(world.ArrowPosition(), dog.position().Vector);
        // InProgress in both rows at 2.6, whatever ifFail says; only the direct check further down
        // lets ifFail through.
        EXPECT_EQ(step.Execute(), c.result);
        EXPECT_EQ(step.IsWhetherObjectOnScreen("Dog", "Dog#Pet", "Root.Dialogue"),
                  c.result == R::Success ? R::Success : c.ifFail);
        step.Exit();
        EXPECT_FALSE(world.ArrowOn());
    }
}

TEST_F(GotoFamilies, GotoGameArrivesWhenTheActionIsSeenOrReachedOrTheWindowIsOpen) {
    // At 20 the dog is far outside the 2.5 radius, so distance cannot cause a Success here. The
    // signs are then switched on one at a time, each action sign being taken away before the next
    // is tried.
    Creature("Dog", {20.0f, 0.0f, 0.0f}).AddNpc(Ecs::Npc::NpcId("Dog"));
    StructureEntity& kennel = Structure("Kennel", {20.0f, 0.0f, 0.0f});
    ActionsEntity& pet = Action("Dog#Pet", kennel);
    // Built but inactive, which shows that the window's mere existence is not arrival.
    DuderoEntity& dialogue = Element("Root.Dialogue", false);
    GotoGameStep step{*this};
    step.Enter();
    EXPECT_EQ(step.Execute(), R::InProgress);
    pet.isHighlighted(true);
    EXPECT_EQ(step.Execute(), R::Success);
    pet.isHighlighted(false);
    // Secondary priority is enough: being on screen counts, not which button the action sits on.
    pet.AddOnScreen(Ecs::Structures::EActionPriority::Secondary);
    EXPECT_EQ(step.Execute(), R::Success);
    pet.RemoveOnScreen();
    dialogue.isActive(true);
    EXPECT_EQ(step.Execute(), R::Success);
}

TEST_F(GotoFamilies, GotoGameWithoutItsCreatureSetsNoArrowAndWaits) {
    GotoGameStep step{*this};
    step.Enter();
    EXPECT_FALSE(ArrowOn());
    EXPECT_EQ(step.Execute(), R::InProgress);
    // The step is left and entered again, because the arrow is aimed in Enter and a creature made
    // later is picked up there.
    step.Exit();
    // A creature without an NPC id gives the arrow nothing to name; the radius still counts.
    Creature("Dog", {2.0f, 0.0f, 0.0f});
    step.Enter();
    EXPECT_FALSE(ArrowOn());
    // At 2.0 the player is inside the 2.5 radius, so the step passes even though no arrow was ever
    // laid.
    EXPECT_EQ(step.Execute(), R::Success);
}

// --- AGotoNpcTutorialStep ---

TEST_F(GotoFamilies, GotoNpcArrowFollowsTheWalkingCreatureButNotATremor) {
    GameEntity& dider = Creature(Ecs::Npc::NpcId("Dider"), {10.0f, 0.0f, 0.0f});
    GotoNpcStep step{*this};
    step.Enter();
    EXPECT_EQ(ArrowTarget(), "Dider");
    EXPECT_EQ(ArrowPosition(), (Vector3{10.0f, 0.0f, 0.0f}));
    // Each aim replaces the arrow's two components.
    int replaced = 0;
    // Subscribed after Enter, so the first aim is not counted. The counter rises once per replaced
    // component, hence twice for one aim.
    dudero.sceneArrowEntity()->OnComponentReplaced().Subscribe([&](auto*, int, auto*, auto*) { ++replaced; });
    EXPECT_EQ(step.Execute(), R::InProgress);
    EXPECT_EQ(replaced, 0); // standing still
    // Even the last stop, 7.5 along x, is well outside the 2.5 radius, so the step keeps waiting
    // and goes on aiming.
    for (const float x : {9.0f, 8.0f, 7.5f}) {
        dider.ReplacePosition({x, 0.0f, 1.0f});
        // Three frames per stop: only the first may move the arrow. If the step aimed in every
        // frame, the count below would be 18 instead of 6.
        for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(step.Execute(), R::InProgress);
        EXPECT_EQ(ArrowPosition(), (Vector3{x, 0.0f, 1.0f}));
    }
    EXPECT_EQ(replaced, 3 * 2); // once per move, however many frames it stands after
    // A move of 1e-12 squared leaves the arrow where it was.
    dider.ReplacePosition({7.5f, 0.0f, 1.000001f});
    EXPECT_EQ(step.Execute(), R::InProgress);
    // The arrow still holds the old z of 1.0, not 1.000001, so a creature trembling on the spot
    // does not cause a replacement each frame.
    EXPECT_EQ(ArrowPosition(), (Vector3{7.5f, 0.0f, 1.0f}));
    EXPECT_EQ(replaced, 3 * 2);
    // Switched off meanwhile, the arrow comes back at the creature.
    Ecs::Duderos::DuderoContextExtensions::ResetArrow(dudero);
    // The tolerance applies only while the arrow is on. Here the creature has not moved since the
    // last frame, but the missing arrow alone makes the step aim again, now at the exact z.
    EXPECT_EQ(step.Execute(), R::InProgress);
    EXPECT_TRUE(ArrowOn());
    EXPECT_EQ(ArrowPosition(), (Vector3{7.5f, 0.0f, 1.000001f}));
    // Along x the gap is 7.5 - 5 = 2.5, which is on the radius and so counts. The tiny difference
    // in z adds about 1e-12 to 6.25, too little to show in single precision.
    MovePlayer({5.0f, 0.0f, 1.0f}); // 2.5 away
    EXPECT_EQ(step.Execute(), R::Success);
    step.Exit();
    EXPECT_FALSE(ArrowOn());
    EXPECT_TRUE(UiPath().empty());
}

TEST_F(GotoFamilies, GotoNpcWaitsWithoutItsNpcAndArrivesByAnyOfItsActionsOrTheWindow) {
    GotoNpcStep step{*this};
    step.Enter();
    EXPECT_FALSE(ArrowOn());
    EXPECT_EQ(step.Execute(), R::InProgress);
    // Execute does not lay an arrow either while the NPC is missing.
    EXPECT_FALSE(ArrowOn());
    // The desk only carries the action. No creature named Dider exists in this test, so distance
    // plays no part in the results.
    StructureEntity& desk = Structure("Desk", {30.0f, 0.0f, 0.0f});
    ActionsEntity& talk = Action("Dider#Talk", desk); // the second of the names
    talk.isHighlighted(true);
    EXPECT_EQ(step.Execute(), R::Success);
    talk.isHighlighted(false);
    // Arrival is not remembered: once the highlight is gone the same step waits again.
    EXPECT_EQ(step.Execute(), R::InProgress);
    Element("Root.Dialogue", true);
    EXPECT_EQ(step.Execute(), R::Success);
}

// --- AGotoBuildingTutorialStep ---

struct BuildingCase {
    const char* name;
    // Also decides the linked id: Base.Campfire gives the campfire's own id and another name the
    // second structure's, so id and name agree in the link.
    const char* windowFor; // the window's linked structure (nullptr: no window)
    bool windowActive;
    bool highlighted;
    R result;
};

TEST_F(GotoFamilies, GotoBuildingArrivesAtItsStationOrWithItsWindowOpenForThatStation) {
    const BuildingCase cases[] = {
        {"far, no window", nullptr, false, false, R::InProgress},
        {"the window open for this station", "Base.Campfire", true, false, R::Success},
        {"the window open for another station", "Base.Campfire2", true, false, R::InProgress},
        {"the window closed", "Base.Campfire", false, false, R::InProgress},
        {"one of its actions highlighted", nullptr, false, true, R::Success},
    };
    for (const BuildingCase& c : cases) {
        SCOPED_TRACE(c.name);
        FamilyWorld world;
        StructureEntity& campfire = world.Structure("Base.Campfire", {6.0f, 0.0f, 6.0f});
        campfire.isBlocked(true);
        StructureEntity& other = world.Structure("Base.Campfire2", {9.0f, 0.0f, 6.0f});
        BuildingEntity& building = *world.contexts.building().CreateEntity();
        building.AddBuildingId(Ecs::Building::BuildingId("Station.Campfire"));
        // The step knows only the station's building id; this link is how it reaches the structure
        // to unblock, to point at and to search for actions.
        building.AddStructureTarget(campfire.id().Value);
        ActionsEntity& cook = world.Action("Base.Campfire#Cook", campfire);
        cook.isHighlighted(c.highlighted);
        if (c.windowFor != nullptr)
            world.Element("Root.Campfire", c.windowActive)
                .AddLinkStructure(std::string(c.windowFor) == "Base.Campfire" ? campfire.id().Value : other.id().Value,
                                  c.windowFor);
        GotoBuildingStep step{world};
        step.Enter();
        EXPECT_FALSE(campfire.isBlocked());
        // The arrow carries the structure's name, not Station.Campfire, which the step was given.
        EXPECT_EQ(world.ArrowTarget(), "Base.Campfire");
        EXPECT_EQ(step.Execute(), c.result);
        step.Exit();
        EXPECT_FALSE(world.ArrowOn());
    }
}

TEST_F(GotoFamilies, GotoBuildingFindsItsStationAtEveryEnterAndWaitsWithoutOne) {
    GotoBuildingStep step{*this};
    Element("Root.Campfire", true).AddLinkStructure(InstanceId(5), "");
    step.Enter();
    EXPECT_FALSE(ArrowOn());
    // The window is open, but with no building for the station there is nothing it could be open
    // for, so the step waits.
    EXPECT_EQ(step.Execute(), R::InProgress);
    step.Exit();
    // Built meanwhile: the next Enter finds it.
    StructureEntity& campfire = Structure("Base.Campfire", {6.0f, 0.0f, 6.0f});
    BuildingEntity& building = *contexts.building().CreateEntity();
    building.AddBuildingId(Ecs::Building::BuildingId("Station.Campfire"));
    building.AddStructureTarget(campfire.id().Value);
    // Highlighted before the second Enter, so the first Execute after it can already succeed,
    // provided Enter has found the new building.
    Action("Base.Campfire#Cook", campfire).isHighlighted(true);
    step.Enter();
    EXPECT_TRUE(ArrowOn());
    EXPECT_EQ(step.Execute(), R::Success);
    step.Exit();
    // Gone again: the step keeps nothing of the last one.
    building.Destroy();
    step.Enter();
    EXPECT_FALSE(ArrowOn());
    EXPECT_EQ(step.Execute(), R::InProgress);
}

// --- AGoToStructureTutorialStep ---

TEST_F(GotoFamilies, GoToStructureKeepsTheArrowOnItsStructureFromTheFirstFrame) {
    StructureEntity& gate = Structure("Outdoor.Gate", {0.0f, 0.0f, 12.0f});
    ActionsEntity& open = Action("Outdoor.Gate#Open", gate);
    GoToStructureStep step{*this};
    step.Enter();
    EXPECT_FALSE(ArrowOn()); // entering sets nothing
    EXPECT_TRUE(UiPath().empty());
    // In this family the arrow is laid by Execute, unlike the families above that lay it in Enter,
    // so it is there only after the first frame.
    EXPECT_EQ(step.Execute(), R::InProgress);
    EXPECT_EQ(ArrowTarget(), "Outdoor.Gate");
    gate.ReplacePosition({0.0f, 0.0f, 13.0f});
    EXPECT_EQ(step.Execute(), R::InProgress);
    // Execute aims again when the structure moves: z went from 12 to 13 and the arrow follows
    // within one frame.
    EXPECT_EQ(ArrowPosition(), (Vector3{0.0f, 0.0f, 13.0f}));
    open.AddOnScreen(Ecs::Structures::EActionPriority::Primary);
    EXPECT_EQ(step.Execute(), R::Success);
    // Taken off screen first, so that the next Success can come only from the highlight.
    open.RemoveOnScreen();
    open.isHighlighted(true); // within the structure's radius
    EXPECT_EQ(step.Execute(), R::Success);
    step.Exit();
    EXPECT_FALSE(ArrowOn());
}

TEST_F(GotoFamilies, GoToStructureWithoutItsStructureWaitsWithoutAnArrow) {
    GoToStructureStep step{*this};
    EXPECT_EQ(Play(step, 3), R::InProgress);
    EXPECT_FALSE(ArrowOn());
}

// --- AHoldJoystickToMoveTutorialStep ---

TEST_F(GotoFamilies, HoldJoystickPointsAtTheJoystickAndPassesWhileItIsHeld) {
    DuderoEntity& joystick = Element("Root.Hud.MoveJoystickPanel.Joystick");
    HoldJoystickStep step{*this};
    step.Enter();
    EXPECT_EQ(UiPath(), Path{"Root.Hud.MoveJoystickPanel.Joystick"});
    // Besides the path, Enter marks the element itself, and Exit has to clear both.
    EXPECT_TRUE(joystick.isPointAt());
    EXPECT_EQ(step.Execute(), R::InProgress);
    joystick.isSelected(true);
    EXPECT_EQ(step.Execute(), R::Success);
    // Letting go takes the success back: the result follows the element's present state and is not
    // latched.
    joystick.isSelected(false);
    EXPECT_EQ(step.Execute(), R::InProgress);
    step.Exit();
    EXPECT_FALSE(joystick.isPointAt());
    EXPECT_TRUE(UiPath().empty());
}

TEST_F(GotoFamilies, HoldJoystickWithoutTheJoystickWaits) {
    HoldJoystickStep step{*this};
    EXPECT_EQ(Play(step, 2), R::InProgress);
}

} // namespace

} // namespace GotoFamiliesTest
} // namespace Tests::TutorialFamilies
