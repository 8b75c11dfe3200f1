// The Actions context: its components in index order, the parameter indices keyed by the very
// array an action holds, names kept unique across a rebuild, replacements that change nothing, and
// the clean-up of a destroyed action.

#include "ecs/Actions/ActionsContext.h"

#include "ecs/Actions/ActionsMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "support/ecs/EventCounter.h"
#include "support/ecs/FinishedContextChecks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using Ecs::Structures::EActionVisibility;
using Ecs::Structures::EOwnerType;
using Ecs::Structures::EStructureType;
using Plan::EActionType;
using Storekeeper::ConsumableParameter;
using Parameters = std::shared_ptr<std::vector<ConsumableParameter>>;

// An entry's position is the index expected for that component, from 0 to 56. The sorting covers
// the full class name with its namespace and its Component ending, which is why IconBehaviour
// stands before Icon: IconBehaviourComponent sorts before IconComponent.
const std::vector<std::string> kActionsOrder = {"OnHideBackgroundIconChangedListener",
                                                "OnIconChangedListener",
                                                "OnNoBackgroundIconChangedListener",
                                                "HideBackgroundIcon",
                                                "NoBackgroundIcon",
                                                "NoBackgroundIconId",
                                                "Used",
                                                "VisibleActionIcon",
                                                "PointAt",
                                                "PointerType",
                                                "Animation",
                                                "AnimationLong",
                                                "Destroyed",
                                                "OperateAtGame",
                                                "Interruptible",
                                                "Id",
                                                "Name",
                                                "Action",
                                                "ActionIconOffset",
                                                "ActionIconPosition",
                                                "ActionRadius",
                                                "ActionTarget",
                                                "ActionVisibility",
                                                "Backlight",
                                                "CommandResult",
                                                "ConsumeParameters",
                                                "DurabilityPrice",
                                                "Duration",
                                                "DurationPrice",
                                                "Highlighted",
                                                "IconBehaviour",
                                                "Icon",
                                                "IconId",
                                                "IgnoreRotation",
                                                "InteractedBy",
                                                "Interacted",
                                                "Log",
                                                "Marked",
                                                "OnScreen",
                                                "OperateAt",
                                                "OwnerType",
                                                "Parent",
                                                "Pause",
                                                "Persistent",
                                                "PointOfView",
                                                "RadarIcon",
                                                "Radius",
                                                "RewardParameters",
                                                "Signal",
                                                "Structure",
                                                "TimeTick",
                                                "Tool",
                                                "Active",
                                                "Offset",
                                                "Position",
                                                "Rotation",
                                                "StationProgress"};

// Maps an index to the namespace of its component by inclusive upper bounds, tested from low to
// high. Index 21 passes the first six tests and stops at 51, giving Ecs.Structures. The bounds
// follow kActionsOrder, so a component added or removed there shifts each bound at or after its
// place. Anything above 51 counts as Ecs.Views.
std::string ActionsNamespaceAt(std::size_t index) {
    if (index <= 2) return "Ecs.Actions.Events";
    if (index <= 7) return "Ecs.Actions";
    if (index <= 9) return "Ecs.Duderos";
    if (index <= 13) return "Ecs.Games";
    if (index == 14) return "Ecs.Handlers";
    // Plain Ecs sits between two longer namespaces because the next letter decides: Ecs.Handlers,
    // then Ecs.Id and Ecs.Name, then Ecs.Structures.
    if (index <= 16) return "Ecs";
    if (index <= 51) return "Ecs.Structures";
    return "Ecs.Views";
}

// The shared helper compares the whole lookup with the list and the namespaces. The lines after it
// pin a few indices by number, so a mistake made alike in the list and the lookup would still show
// at those places.
TEST(ActionsOrder, EveryComponentStandsWhereItsFullClassNamePutsIt) {
    Support::Ecs::ExpectFinishedOrder<ActionsComponentsLookup>(kActionsOrder, ActionsNamespaceAt);
    const auto& names = ActionsComponentsLookup::componentNames();
    const auto& types = ActionsComponentsLookup::componentTypes();
    EXPECT_EQ(ActionsComponentsLookup::ActionTarget, 21);
    // The neighbours on both sides of 21 are checked too, which catches a shift by one around
    // ActionTarget.
    EXPECT_EQ(names[20], "ActionRadius");
    EXPECT_EQ(names[22], "ActionVisibility");
    // The table holds pointers to type information, so the entry is dereferenced to compare the
    // types themselves and not two addresses.
    EXPECT_EQ(*types[21], typeid(Ecs::Structures::ActionTargetComponent));
    EXPECT_EQ(ActionsComponentsLookup::Highlighted, 29);
    EXPECT_EQ(ActionsComponentsLookup::StationProgress, 56);
}

TEST(ActionsOrder, TheReportShowsActionsCompleteWithItsNineIndices) {
    // 57 is the number of entries in kActionsOrder and has to change together with it.
    Support::Ecs::ExpectCompleteInReport("Actions", 57, 9);

    ActionsContext actions;
    EXPECT_EQ(actions.contextInfo().name, "Actions");
    EXPECT_EQ(std::string(ActionsAttribute::name), "Actions");
}

// Each test gets a fresh fixture and so an empty context, which lets the tests reuse ids such as
// 1000 without clashing.
class ActionsContextTest : public ::testing::Test {
protected:
    // The indices are set up before a test can create an action, so every action is filed as its
    // components are added.
    ActionsContextTest() { actions.InitializeEntityIndices(); }

    // An action as the factories make it: id, name, kind, target, owner kind and parent.
    ActionsEntity* Action(int id, const std::string& name, EActionType type, int target, EOwnerType owner) {
        ActionsEntity* action = actions.CreateEntity();
        action->AddId(InstanceId(id));
        // The name must be free: adding one that a live action holds throws, as the test with the
        // twin shows.
        action->AddName(name);
        action->AddAction(type);
        action->AddActionTarget(InstanceId(target));
        action->AddOwnerType(owner);
        // The target also serves as the parent, so GetEntitiesWithParent with the target's id
        // finds each action made here.
        action->AddParent(InstanceId(target));
        action->AddActionVisibility(EActionVisibility::Room);
        action->AddSignal(0.0);
        return action;
    }

    // Every call builds a new array with the same content, a single stamina cost of 5. Two calls
    // therefore give equal values at different addresses, which is what the tests of the parameter
    // indices need.
    static Parameters Costs() {
        return std::make_shared<std::vector<ConsumableParameter>>(
            std::vector<ConsumableParameter>{{Storekeeper::EConsumableParameter::Stamina, 5.0f}});
    }

    ActionsContext actions;
};

TEST_F(ActionsContextTest, TheParameterIndicesAreKeyedByTheArrayItself) {
    // Pairs the method that adds a parameter component with the look-up that reads its index, so
    // that one loop body tests both kinds. The first pointer is to a member and is called through
    // an entity, the second is to a free function.
    struct Case {
        const char* name;
        void (ActionsEntity::*add)(const Parameters&);
        const Platform::Ecs::EntitySet<ActionsEntity>& (*lookUp)(ActionsContext&, const Parameters&);
    };
    const Case cases[] = {
        {"ConsumeParameters", &ActionsEntity::AddConsumeParameters, &GetEntitiesWithConsumeParameters},
        {"RewardParameters", &ActionsEntity::AddRewardParameters, &GetEntitiesWithRewardParameters},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the actions of the previous pass, so ids 1000 and 1001 are free again and the
        // holders counted below belong to this pass alone. The indices go on working after the
        // reset.
        actions.Reset();
        // Two actions of one table entry share its array; an equal copy is another key.
        const Parameters entry = Costs();
        const Parameters equal = Costs();
        // Confirms that the copy has the same amount, so the empty result for it further down
        // comes from its being another array and not from different content.
        ASSERT_EQ((*entry)[0].Amount, (*equal)[0].Amount);
        ActionsEntity* left = Action(1000, "Door" + std::string(c.name) + "#DoorOpening", EActionType::DoorOpening, 900,
                                     EOwnerType::Structure);
        ActionsEntity* right =
            Action(1001, "Door" + std::string(c.name) + "#KickDoor", EActionType::KickDoor, 900, EOwnerType::Structure);
        (left->*c.add)(entry);
        (right->*c.add)(entry);
        // Both actions were given the same pointer, so they are filed under one key and the set
        // holds two.
        const auto& holders = c.lookUp(actions, entry);
        EXPECT_EQ(holders.Count(), 2);
        EXPECT_TRUE(holders.Contains(left));
        EXPECT_TRUE(holders.Contains(right));
        EXPECT_TRUE(c.lookUp(actions, equal).Empty());
        // A null key is a valid question with an empty answer.
        EXPECT_TRUE(c.lookUp(actions, nullptr).Empty());
    }
}

TEST_F(ActionsContextTest, ACreaturesActionsRebuiltInOneFrameKeepNamesUnique) {
    const int dog = 1500;
    Action(1000, "Dog#Pet", EActionType::Pet, dog, EOwnerType::Game);
    Action(1001, "Dog#OpenPetInventory", EActionType::OpenPetInventory, dog, EOwnerType::Game);

    // The old actions first lose their names, then are flagged; only then are the new ones made.
    for (ActionsEntity* old : GetEntitiesWithParent(actions, InstanceId(dog)).ToVector()) {
        // Taking the name off frees it in the Name index while the old action still exists.
        // Without this step, making action 1002 would throw, because action 1000 would still hold
        // Dog#Pet.
        old->RemoveName();
        old->isDestroyed(true);
    }
    ActionsEntity* pet = Action(1002, "Dog#Pet", EActionType::Pet, dog, EOwnerType::Game);
    ActionsEntity* inventory =
        Action(1003, "Dog#OpenPetInventory", EActionType::OpenPetInventory, dog, EOwnerType::Game);
    EXPECT_EQ(GetEntityWithName(actions, "Dog#Pet"), pet);
    EXPECT_EQ(GetEntityWithName(actions, "Dog#OpenPetInventory"), inventory);
    // Two old and two new actions share the parent. Losing the name and gaining the flag does not
    // take an action out of the Parent index.
    EXPECT_EQ(GetEntitiesWithParent(actions, InstanceId(dog)).Count(), 4); // the old ones until the clean-up

    // A second live action with a name that a live action holds is refused by the Name index.
    ActionsEntity* twin = actions.CreateEntity();
    EXPECT_THROW(twin->AddName("Dog#Pet"), Platform::Exception);
    // The refused name must leave the index as it was, still pointing to the first holder.
    EXPECT_EQ(GetEntityWithName(actions, "Dog#Pet"), pet);

    // The clean-up destroys the flagged ones and leaves the new set.
    for (ActionsEntity* flagged : actions.GetGroup(ActionsMatcher::Destroyed()).GetEntities()) flagged->Destroy();
    const auto& left = GetEntitiesWithParent(actions, InstanceId(dog));
    EXPECT_EQ(left.Count(), 2);
    EXPECT_TRUE(left.Contains(pet));
    EXPECT_TRUE(left.Contains(inventory));
}

TEST_F(ActionsContextTest, ReplacingVisibilityWithTheSameSetStillReachesItsWatchers) {
    ActionsEntity* shelf = Action(1000, "Shelf#SearchShelf", EActionType::SearchShelf, 900, EOwnerType::Structure);
    auto watcher = actions.CreateCollector(ActionsMatcher::ActionVisibility());
    // Starts from an empty collection, so the count of 1 below can only come from the replacement.
    watcher->ClearCollectedEntities();
    // Passes the value the action already has, Room as set by the fixture. Unlike setting a flag
    // to its present value, a replacement is reported even when nothing differs.
    shelf->ReplaceActionVisibility(shelf->actionVisibility().Type);
    EXPECT_EQ(watcher->count(), 1);
    EXPECT_EQ(shelf->actionVisibility().Type, EActionVisibility::Room);
    watcher->ClearCollectedEntities();
}

// The owner kind and the structure kind are separate components. The first action is owned by a
// structure, yet it must not turn up in the Structure index, since the fixture adds an owner kind
// but no structure kind.
TEST_F(ActionsContextTest, NoActionCarriesAStructureKind) {
    Action(1000, "Shelf#SearchShelf", EActionType::SearchShelf, 900, EOwnerType::Structure);
    Action(1001, "Dog#Pet", EActionType::Pet, 1500, EOwnerType::Game);
    for (EStructureType kind : {EStructureType::Trigger, EStructureType::Door, EStructureType::Container,
                                EStructureType::Station, EStructureType::Npc, EStructureType::Cage}) {
        // The cast is for the failure message: a scoped enum does not convert to a number by
        // itself, and the number tells which kind failed.
        EXPECT_TRUE(GetEntitiesWithStructure(actions, kind).Empty()) << static_cast<int>(kind);
    }
}

TEST_F(ActionsContextTest, FlagAndRemovalEdgesChangeNothingTwice) {
    ActionsEntity* vein = Action(1000, "Vein#MiningOreVein", EActionType::MiningOreVein, 900, EOwnerType::Structure);
    // Attached after the fixture has filled the action, so those additions are not counted.
    Support::Ecs::EventCounter events(*vein);
    vein->isUsed(false); // nothing to clear
    vein->isUsed(true);
    vein->isUsed(true);
    EXPECT_TRUE(vein->isUsed());
    // Three calls give one event: clearing an unset flag does nothing, the first true adds the
    // flag and the second true finds it already there.
    EXPECT_EQ(events.added, 1);
    EXPECT_EQ(events.removed + events.replaced, 0);

    // Removing a component that is absent reports false and raises no event, so callers need not
    // ask first.
    EXPECT_FALSE(vein->TryRemoveOnScreen()); // the HUD is not showing it
    EXPECT_EQ(events.removed, 0);
    // A replacement also works when the component is missing: it adds it, which is why the removal
    // after it succeeds.
    vein->ReplaceOnScreen(Ecs::Structures::EActionPriority::Primary);
    EXPECT_TRUE(vein->TryRemoveOnScreen());
    EXPECT_FALSE(vein->hasOnScreen());
}

// The clean-up of a destroyed action lets go of the arrays before removing their components, so
// each index must unfile the action under the key it filed it by.
TEST_F(ActionsContextTest, ACleanUpThatEmptiesTheArraysFirstLeavesNothingBehind) {
    // Costs and rewards are two arrays, so each index has its own key and neither check can pass
    // through the other.
    const Parameters costs = Costs();
    const Parameters rewards = Costs();
    ActionsEntity* berries = Action(1000, "Bush#GatherBerries", EActionType::GatherBerries, 900, EOwnerType::Structure);
    ActionsEntity* other = Action(1001, "Bush2#GatherBerries", EActionType::GatherBerries, 901, EOwnerType::Structure);
    berries->AddConsumeParameters(costs);
    berries->AddRewardParameters(rewards);
    // The second action shares the cost array. Its entry must survive when the first action is
    // unfiled, so clearing the whole key would be wrong.
    other->AddConsumeParameters(costs);
    // Created before the flag is set, so that setting it puts the action in this collector for the
    // loop below.
    auto destroyed = actions.CreateCollector(ActionsMatcher::Destroyed());

    berries->isDestroyed(true);
    for (ActionsEntity* action : destroyed->collectedEntities()) {
        // By the time the component is removed, its array is already null. An index that read its
        // key from the component at that moment would look under null and leave the action filed
        // under the old array.
        action->consumeParameters().Array = nullptr;
        action->RemoveConsumeParameters();
        action->rewardParameters().Array = nullptr;
        action->RemoveRewardParameters();
    }
    // Only the other action remains under the shared array, while the reward array, which had a
    // single holder, is left with none.
    EXPECT_EQ(GetEntitiesWithConsumeParameters(actions, costs).ToVector(), std::vector<ActionsEntity*>{other});
    EXPECT_TRUE(GetEntitiesWithRewardParameters(actions, rewards).Empty());
    EXPECT_TRUE(GetEntitiesWithConsumeParameters(actions, nullptr).Empty());
    // An index is named as an owner by its address. Once the action is unfiled, neither index may
    // hold on to it any longer.
    EXPECT_FALSE(berries->IsRetainedBy(&actions.entityIndexConsumeParameters()));
    EXPECT_FALSE(berries->IsRetainedBy(&actions.entityIndexRewardParameters()));

    // The collector lets go of the action before it is destroyed, so that no owner is left to keep
    // it among the retained entities counted below.
    destroyed->ClearCollectedEntities();
    for (ActionsEntity* flagged : actions.GetGroup(ActionsMatcher::Destroyed()).GetEntities()) flagged->Destroy();
    // Only the second action is left alive.
    EXPECT_EQ(actions.count(), 1);
    EXPECT_EQ(actions.retainedEntitiesCount(), 0); // released by every owner
    EXPECT_NO_THROW(actions.Reset());
    EXPECT_EQ(actions.count(), 0);
    // The reset must empty the indices as well: the array is still alive here and was the second
    // action's key until the reset.
    EXPECT_TRUE(GetEntitiesWithConsumeParameters(actions, costs).Empty());
}

} // namespace
