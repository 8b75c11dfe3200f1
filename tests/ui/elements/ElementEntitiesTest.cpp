// Element entities: creation in order, dotted names, type flags, look-ups and the operations
// features steer elements and guidance with.

#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/WorldPose.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/DuderoDestroySystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Ecs::Duderos::DuderoContextExtensions;
using Ecs::Duderos::EPointerType;
using Ecs::Duderos::EUiType;
using Ecs::Shared::EAddressType;

// A context with its look-ups, as a scene's contexts are made.
struct IndexedDudero : DuderoContext {
    // Runs before the members of a fixture that follow this context, so the look-ups exist by the
    // time the root is created and found by name.
    IndexedDudero() { InitializeEntityIndices(); }
};

// Each test gets a fresh context holding just the root, so names and entity counts start from the
// same state. The context is declared first because the root's initialiser uses it.
struct Elements : ::testing::Test {
    IndexedDudero dudero;
    // A root as Create makes one: it takes the table's flags.
    DuderoEntity* root = DuderoContextExtensions::Create(dudero, "Root", EUiType::Root);

    // The name is only the last segment; Create puts the parent's full name and a dot in front of
    // it.
    DuderoEntity* Child(DuderoEntity& parent, const std::string& name, EUiType type = EUiType::Panel) {
        return DuderoContextExtensions::Create(dudero, parent, name, type);
    }
};

TEST_F(Elements, ChildrenAreNamedParentDotOwnNameAndCarryTheirParentsId) {
    struct Case {
        std::vector<std::string> path;
        std::string name;
    };
    const std::vector<Case> cases = {
        {{"Hud"}, "Root.Hud"},
        {{"Hud", ""}, "Root.Hud."},
        {{"Crate", "GotoMap", "Button"}, "Root.Crate.GotoMap.Button"},
    };
    for (const Case& test : cases) {
        DuderoEntity* parent = root;
        for (const std::string& segment : test.path) {
            // The cases share one context, so "Root.Hud" from the first is already there in the
            // second. Looking it up first avoids creating a taken name, which would throw. An
            // empty segment is allowed and leaves a name ending in a dot.
            DuderoEntity* found = DuderoContextExtensions::Find(dudero, parent->name().Value + "." + segment);
            DuderoEntity* child = found ? found : Child(*parent, segment);
            EXPECT_EQ(child->parent().Id, parent->id().Value);
            parent = child;
        }
        EXPECT_EQ(parent->name().Value, test.name);
        EXPECT_EQ(DuderoContextExtensions::Find(dudero, test.name), parent);
    }
    // Names are exact and case-sensitive.
    EXPECT_EQ(DuderoContextExtensions::Find(dudero, "root.hud"), nullptr);
    // CreateExactly keeps the given name without the parent's prefix, yet still links the entity
    // to the parent.
    DuderoEntity* exact = DuderoContextExtensions::CreateExactly(dudero, *root, "Somewhere.Else", EUiType::Label);
    EXPECT_EQ(exact->name().Value, "Somewhere.Else");
    EXPECT_EQ(exact->parent().Id, root->id().Value);
}

TEST_F(Elements, ATakenNameFailsAndLeavesNoHalfBuiltEntity) {
    DuderoEntity* hud = Child(*root, "Hud");
    // Counted after the first creation, so any entity left over from a failed one would show up as
    // a difference.
    const int before = dudero.count();
    EXPECT_THROW(Child(*root, "Hud"), Platform::Exception);
    EXPECT_EQ(dudero.count(), before);
    EXPECT_EQ(DuderoContextExtensions::Find(dudero, "Root.Hud"), hud);
    // A node that is not a rectangle node fails a parentless creation the same way.
    Platform::Engine::SceneHost host;
    host.AddScene("Ui");
    Platform::Engine::SceneObject& plain = host.CreateObject("Plain");
    // Without a parent the node must carry a RectTransform. This one does not, so the creation
    // throws and the count stays the same.
    EXPECT_THROW(DuderoContextExtensions::Create(dudero, "Loose", EUiType::Label, {}, &plain), Platform::Exception);
    EXPECT_EQ(dudero.count(), before);
    Platform::Engine::SceneObject& rectangle = host.CreateObject("Rect");
    auto& rect = rectangle.AddBehaviour<Platform::Ui::RectTransform>();
    DuderoEntity* loose = DuderoContextExtensions::Create(dudero, "Loose", EUiType::Label, {}, &rectangle);
    // The entity refers to the node's own RectTransform. With no parent there is no active flag to
    // take over, so it starts inactive.
    EXPECT_EQ(loose->rectTransform().Reference.Get(), &rect);
    EXPECT_FALSE(loose->hasParent());
    EXPECT_FALSE(loose->isActive());
    // Under a parent, a plain node is simply not kept.
    EXPECT_FALSE(
        DuderoContextExtensions::Create(dudero, *root, "Plain", EUiType::Label, {}, &plain)->hasRectTransform());
}

TEST_F(Elements, EveryTypeGetsTheFlagsOfItsRow) {
    EXPECT_TRUE(root->isUiContainer());
    EXPECT_TRUE(root->isUiRoot());
    // Walks the type values by number, so a type whose flags differ from the expectations below
    // fails with its value printed. The number in the name keeps the names unique.
    for (int value = 0; value <= 48; ++value) {
        const auto type = static_cast<EUiType>(value);
        if (type == EUiType::Root) continue; // one root per context; checked above
        DuderoEntity* e = Child(*root, "T" + std::to_string(value), type);
        // The expected flags are written out here by hand instead of being read from the table
        // under test. A type added to or moved within that table needs a matching change in these
        // conditions.
        const bool container = type == EUiType::Window || type == EUiType::Panel || type == EUiType::Container ||
                               type == EUiType::Selector || type == EUiType::TaskPanel || type == EUiType::Conditions;
        const bool cell = type == EUiType::Cell || type == EUiType::InventoryCell;
        // Cells are both selectable and finger targets; the other types in this list take the
        // pointer without being selectable.
        const bool finger = cell || type == EUiType::Button || type == EUiType::Label || type == EUiType::Icon ||
                            type == EUiType::ActionIcon;
        EXPECT_EQ(e->uiType().Value, type);
        EXPECT_EQ(e->isUiContainer(), container) << value;
        EXPECT_EQ(e->isSelectable(), cell) << value;
        EXPECT_EQ(e->hasPointerType(), finger) << value;
        // The pointer type is read only where the component exists.
        if (finger) {
            EXPECT_EQ(e->pointerType().Value, EPointerType::Finger);
        }
        EXPECT_FALSE(e->isUiRoot());
    }
}

TEST_F(Elements, ActiveIsCopiedFromTheParentAtCreation) {
    DuderoEntity* quiet = Child(*root, "Quiet");
    // The root was made without a parent and is inactive, so Quiet and its first child are
    // inactive too.
    EXPECT_FALSE(Child(*quiet, "Child")->isActive());
    quiet->isActive(true);
    // The flag is taken when the child is made, so the parent has to be switched on before this
    // creation.
    EXPECT_TRUE(Child(*quiet, "Other")->isActive());
}

TEST_F(Elements, FindWindowWalksUpToTheNearestWindow) {
    DuderoEntity* window = Child(*root, "Hud", EUiType::Window);
    // Built from the inside out: window, then panel, then container, then button. The walk from
    // the button therefore passes two elements that are not windows.
    DuderoEntity* deep =
        Child(*Child(*Child(*window, "Panel"), "Group", EUiType::Container), "Button", EUiType::Button);
    DuderoEntity* scene = Child(*root, "Scene", EUiType::Scene);
    DuderoEntity* underScene = Child(*scene, "Marker", EUiType::Icon);
    // The walk begins with the given element, so a window finds itself.
    EXPECT_EQ(DuderoContextExtensions::FindWindow(dudero, window->id().Value), window);
    EXPECT_EQ(DuderoContextExtensions::FindWindow(dudero, deep->id().Value), window);
    // The chain here is Marker, Scene, Root. None of them is a window, so the walk runs out at the
    // root.
    EXPECT_EQ(DuderoContextExtensions::FindWindow(dudero, underScene->id().Value), nullptr);
    // An id that belongs to no entity gives null rather than an exception.
    EXPECT_EQ(DuderoContextExtensions::FindWindow(dudero, InstanceId(-5)), nullptr);
    // A broken chain (the window destroyed) ends the walk.
    window->Destroy();
    // The panel still holds the id of the destroyed window, but the id no longer leads to an
    // entity, so the walk stops with null.
    EXPECT_EQ(DuderoContextExtensions::FindWindow(dudero, deep->id().Value), nullptr);
}

TEST_F(Elements, TimerShowsACountdownOrHidesTheElement) {
    DuderoEntity* timer = Child(*root, "Timer", EUiType::Timer);
    const double hourAhead = 1'700'000'000.0 + 3600.0;
    DuderoContextExtensions::SetTimer(*timer, hourAhead);
    EXPECT_TRUE(timer->isVisible());
    EXPECT_EQ(timer->timer().Timestamp, hourAhead);
    // Only the timestamp is given; the duration stays 0 and the timer is not marked as future.
    EXPECT_EQ(timer->timer().Duration, 0.0);
    EXPECT_FALSE(timer->timer().IsFuture);
    for (double none : {0.0, -1.0}) {
        // Sets a running timer again before each case, so that there is something to remove. Both
        // zero and a negative timestamp then remove the timer and hide the element.
        DuderoContextExtensions::SetTimer(*timer, hourAhead);
        DuderoContextExtensions::SetTimer(*timer, none);
        EXPECT_FALSE(timer->hasTimer()) << none;
        EXPECT_FALSE(timer->isVisible()) << none;
    }
}

TEST_F(Elements, TheArrowFollowsItsTargetAndResets) {
    GameContext game;
    BuildingContext buildings;
    ActionsContext actions;
    game.InitializeEntityIndices();
    buildings.InitializeEntityIndices();
    actions.InitializeEntityIndices();
    // An arrow element with a position but no target: only the position changes.
    DuderoEntity* arrow = dudero.SetSceneArrow(false, Platform::Vector3());
    GameEntity* creature = game.CreateEntity();
    creature->AddPosition(Platform::Vector3(1.0f, 2.0f, 3.0f));
    // The creature gets an id but no name, so its id is what the arrow can show as its target.
    creature->AddNpc(Ecs::Npc::NpcId("Dog"));
    DuderoContextExtensions::StartArrow(dudero, *creature);
    EXPECT_TRUE(arrow->sceneArrow().IsEnabled);
    EXPECT_EQ(arrow->sceneArrow().Position, Platform::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_FALSE(arrow->hasSceneArrowTarget());

    // From here on the arrow has a target component, so each start must also fill in the target's
    // text and address type. The values set here differ from those expected after the next start.
    arrow->AddSceneArrowTarget(false, "", EAddressType::Location);
    BuildingEntity* building = buildings.CreateEntity();
    building->AddName("Workshop");
    building->AddPosition(Platform::Vector3(4.0f, 0.0f, 4.0f));
    // The kind of entity passed in decides the address type, and a building is identified by its
    // name.
    DuderoContextExtensions::StartArrow(dudero, *building);
    EXPECT_EQ(arrow->sceneArrowTarget().Target, "Workshop");
    EXPECT_EQ(arrow->sceneArrowTarget().Type, EAddressType::Building);
    ActionsEntity* action = actions.CreateEntity();
    action->AddName("Action.Open");
    action->AddPosition(Platform::Vector3(5.0f, 0.0f, 0.0f));
    DuderoContextExtensions::StartArrow(dudero, *action);
    EXPECT_EQ(arrow->sceneArrowTarget().Type, EAddressType::Action);
    // The same creature as in the first start, now with a target to fill: the text is "Dog", the
    // creature's id, and the type is Game.
    DuderoContextExtensions::StartArrow(dudero, *creature);
    EXPECT_EQ(arrow->sceneArrowTarget().Target, "Dog");
    EXPECT_EQ(arrow->sceneArrowTarget().Type, EAddressType::Game);

    // Resetting keeps both components and the entity. It switches them off and writes default
    // values, with the position one unit below the origin.
    DuderoContextExtensions::ResetArrow(dudero);
    EXPECT_FALSE(arrow->sceneArrow().IsEnabled);
    EXPECT_EQ(arrow->sceneArrow().Position, Platform::Vector3(0.0f, -1.0f, 0.0f));
    EXPECT_FALSE(arrow->sceneArrowTarget().IsEnabled);
    EXPECT_EQ(arrow->sceneArrowTarget().Target, "");
    EXPECT_EQ(arrow->sceneArrowTarget().Type, EAddressType::Location);
}

TEST_F(Elements, DragAndDropFlagsMoveToTheGivenElement) {
    DuderoEntity* a = Child(*root, "A", EUiType::Cell);
    DuderoEntity* b = Child(*root, "B", EUiType::Cell);
    DuderoContextExtensions::SetDragAndDropSource(dudero, a);
    // Setting the same source twice must keep the flag instead of toggling it.
    DuderoContextExtensions::SetDragAndDropSource(dudero, a);
    EXPECT_EQ(dudero.dragAndDropSourceEntity(), a);
    // A context has one source at a time, so flagging B clears A.
    DuderoContextExtensions::SetDragAndDropSource(dudero, b);
    EXPECT_FALSE(a->isDragAndDropSource());
    EXPECT_EQ(dudero.dragAndDropSourceEntity(), b);
    // Null means no source: the flag is removed and nobody gets it.
    DuderoContextExtensions::SetDragAndDropSource(dudero, nullptr);
    EXPECT_EQ(dudero.dragAndDropSourceEntity(), nullptr);
    // Source and destination are separate flags that can be set at the same time, here on A and B.
    // The reset has to clear both.
    DuderoContextExtensions::SetDragAndDropDestination(dudero, a);
    DuderoContextExtensions::SetDragAndDropSource(dudero, b);
    DuderoContextExtensions::ResetDragAndDrop(dudero);
    EXPECT_EQ(dudero.dragAndDropSourceEntity(), nullptr);
    EXPECT_EQ(dudero.dragAndDropDestinationEntity(), nullptr);
}

TEST_F(Elements, UiPathKeepsItsOwnCopyAndNamedOperationsIgnoreUnknownNames) {
    std::vector<std::string> names{"Root.Hud", "Root.Hud.Bag"};
    DuderoContextExtensions::ReplaceUiPath(dudero, names);
    // Changes the caller's vector after the call, to show that the stored path does not follow it.
    names[0] = "Changed";
    EXPECT_EQ(dudero.uiPath().Value, (std::vector<std::string>{"Root.Hud", "Root.Hud.Bag"}));
    DuderoContextExtensions::ResetUiPath(dudero);
    // The second reset finds no path to remove and must do nothing.
    DuderoContextExtensions::ResetUiPath(dudero);
    EXPECT_FALSE(dudero.hasUiPath());

    // Neither name exists yet, so both calls must return quietly, and an unknown window counts as
    // not active.
    DuderoContextExtensions::StartPointAt(dudero, "Root.Nowhere");
    DuderoContextExtensions::SetVisibilityOfMapExitButton(dudero, true);
    EXPECT_FALSE(DuderoContextExtensions::IsWindowActive(dudero, "Root.Nowhere"));
    DuderoEntity* hud = Child(*root, "Hud", EUiType::Window);
    // The nesting yields the full name "Root.Hud.GotoMap.Button", the element the exit button call
    // acts on. With another name at any level it would find nothing.
    DuderoEntity* exit = Child(*Child(*hud, "GotoMap"), "Button", EUiType::Button);
    DuderoContextExtensions::SetVisibilityOfMapExitButton(dudero, true);
    // The effect of the visibility call shows in the selectable flag.
    EXPECT_TRUE(exit->isSelectable());
    DuderoContextExtensions::StartPointAt(dudero, "Root.Hud.GotoMap.Button");
    EXPECT_TRUE(exit->isPointAt());
    DuderoContextExtensions::StopPointAt(dudero, "Root.Hud.GotoMap.Button");
    EXPECT_FALSE(exit->isPointAt());
    // IsWindowActive needs both an element with that name and its active flag.
    hud->isActive(true);
    EXPECT_TRUE(DuderoContextExtensions::IsWindowActive(dudero, "Root.Hud"));
    // Without a link to a structure the answer is false. With one, the structure's name has to
    // match exactly, including case.
    EXPECT_FALSE(DuderoContextExtensions::IsWindowOpenByStructure(*hud, "Chest"));
    hud->AddLinkStructure(InstanceId(7), "Chest");
    EXPECT_TRUE(DuderoContextExtensions::IsWindowOpenByStructure(*hud, "Chest"));
    EXPECT_FALSE(DuderoContextExtensions::IsWindowOpenByStructure(*hud, "chest"));
}

TEST_F(Elements, SubscribersAreAppendedAndAnElementWithoutTheListFails) {
    DuderoEntity* button = Child(*root, "Button", EUiType::Button);
    // The list is not created on demand: subscribing to an element that lacks it throws, so it has
    // to be added first, even if empty.
    EXPECT_THROW(DuderoContextExtensions::SubscribeOnClick(*button, [](DuderoEntity&) {}), Platform::Exception);
    button->AddOnClickedSubscribers({});
    int calls = 0;
    auto callback = [&calls](DuderoEntity&) { ++calls; };
    // SubscribeOnClick returns the element, so calls can be nested. The same callback added twice
    // is kept twice, which is why the counter ends at 2.
    DuderoContextExtensions::SubscribeOnClick(DuderoContextExtensions::SubscribeOnClick(*button, callback), callback);
    for (auto& subscriber : button->onClickedSubscribers().List) subscriber(*button);
    EXPECT_EQ(calls, 2);
    // An element takes one bound event. The first call succeeds even with a null handler, and the
    // second throws.
    DuderoContextExtensions::BindEvent(*button, nullptr);
    EXPECT_THROW(DuderoContextExtensions::BindEvent(*button, nullptr), Platform::Exception);
}

TEST(FindIngredientTest, TheFirstWhoseItemIdContainsTheText) {
    using Blueprints::Ingredient;
    using Zelk::Storekeeper::ItemId;
    const std::vector<Ingredient> list{
        {ItemId("Item.Stone"), 1}, {ItemId("Item.WoodPlank"), 2}, {ItemId("Item.Wood"), 3}};
    // "Item.WoodPlank" contains "Wood" and comes before "Item.Wood", so the earlier entry wins
    // over the closer match. The result points into the caller's list and is valid only as long as
    // that list is.
    EXPECT_EQ(DuderoContextExtensions::FindIngredient(list, "Wood"), &list[1]);
    // The comparison is case-sensitive, and an empty list also gives null.
    EXPECT_EQ(DuderoContextExtensions::FindIngredient(list, "wood"), nullptr);
    EXPECT_EQ(DuderoContextExtensions::FindIngredient({}, "Wood"), nullptr);
}

TEST_F(Elements, DestroyRemovesOnlyTheFlaggedElement) {
    Ecs::Duderos::DuderoDestroySystem system(dudero);
    DuderoEntity* panel = Child(*root, "Panel");
    DuderoEntity* child = Child(*panel, "Child", EUiType::Label);
    // Copied before the system runs, because the panel pointer must not be used once its entity is
    // gone.
    const InstanceId panelId = panel->id().Value;
    // Setting the flag removes nothing by itself; the entity goes when the system executes.
    panel->isDestroyed(true);
    system.Execute();
    EXPECT_EQ(DuderoContextExtensions::Find(dudero, "Root.Panel"), nullptr);
    EXPECT_EQ(GetEntityWithId(dudero, panelId), nullptr);
    // Children are not removed along with their parent. The child keeps its full name and the id
    // of a parent that no longer exists, so code that wants a whole branch gone has to flag each
    // element in it.
    EXPECT_EQ(DuderoContextExtensions::Find(dudero, "Root.Panel.Child"), child);
    EXPECT_EQ(child->parent().Id, panelId);
    // The name is free again.
    EXPECT_NE(Child(*root, "Panel"), nullptr);
}

} // namespace
