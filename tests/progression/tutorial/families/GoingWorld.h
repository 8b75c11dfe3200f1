/*
 * Adapts the abstract going families to tests: a template base serves a step's index and id from
 * plain fields, and the concrete classes answer their families' other getters, mostly from public
 * fields with ready defaults. Constructors pass on contexts of the test's world, so a step looks
 * at the same entities the test creates and moves. The getters read the fields at call time, so a
 * test changes a value by assigning it, usually before Enter. Many getters hand out references or
 * spans into the step, so the step must outlive whoever keeps them.
 */
#pragma once

// Test-only concrete steps of the going families: each gives its properties as public fields a test
// sets, over the shared family world.

#include "FamilyWorld.h"

#include "progression/tutorial/families/GotoTutorialSteps.h"
#include "progression/tutorial/families/MoveTutorialSteps.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tests::TutorialFamilies {

// The Index and Id a chapter's step gives, as fields.
template <typename TFamily>
class TestStep : public TFamily {
public:
    using TFamily::TFamily;

    std::int32_t Index() const override { return index; }
    // Read on each call, so an id assigned after the base constructor has run still counts. Noting
    // in the runner test relies on this: it sets index and id in its constructor body.
    const std::string& Id() const override { return id; }

    // The same start value for the whole header; a chapter of several steps gives them different
    // ones, as the runner test does with 1010, 1020 and 1030.
    std::int32_t index = 1010;
    std::string id = "Step";
};

// Not final, because the runner test derives Noting from it. The same holds for GotoNpcStep and
// HoldJoystickStep, and Noting also needs them to be constructible from a FamilyWorld alone.
class GotoStep : public TestStep<Ecs::Duderos::Tutorial::AGotoTutorialStep> {
public:
    // The arguments go through TestStep's inherited constructors to the family, so their order
    // must be the family's own.
    explicit GotoStep(FamilyWorld& world) : TestStep(world.structures, world.actions, world.dudero) {}
    const std::string& Name() const override { return name; }
    const std::string& ActionName() const override { return actionName; }
    const std::string& DuderoElementName() const override { return elementName; }

    std::string name = "House.Shelf";
    std::string actionName = "House.Shelf#Search";
    // The window that also counts as arrival, but only while it is open and linked to the
    // structure in name.
    std::string elementName = "Root.Storage";
};

class GotoGameStep final : public TestStep<Ecs::Duderos::Tutorial::AGotoGameTutorialStep> {
public:
    explicit GotoGameStep(FamilyWorld& world) : TestStep(world.game, world.actions, world.dudero, world.navigator) {}
    // A chapter's step that comes nearer than the family's radius.
    GotoGameStep(FamilyWorld& world, float radius) : GotoGameStep(world) { _actionRadius = radius; }

    const std::string& Name() const override { return name; }
    const std::string& ActionName() const override { return actionName; }
    // Reaches the caller unchanged from IsWhetherObjectOnScreen, while Execute waits even when
    // this is Failed: at 2.6 from the dog the first gives Failed and the second InProgress.
    Ecs::Duderos::EPathProcessResult ResultIfFail() const override { return resultIfFail; }
    const std::string& TargetWindow() const override { return window; }

    std::string name = "Dog";
    std::string actionName = "Dog#Pet";
    Ecs::Duderos::EPathProcessResult resultIfFail = Ecs::Duderos::EPathProcessResult::Failed;
    std::string window = "Root.Dialogue";
};

class GotoNpcStep : public TestStep<Ecs::Duderos::Tutorial::AGotoNpcTutorialStep> {
public:
    explicit GotoNpcStep(FamilyWorld& world) : TestStep(world.game, world.actions, world.dudero, world.navigator) {}
    const Ecs::Npc::NpcId& NpcId() const override { return npc; }
    // A view into the vector below. Growing or replacing the vector can leave a span taken earlier
    // dangling, so change the names between calls only.
    std::span<const std::string> ActionNames() const override { return actionNames; }
    const std::string& TargetWindow() const override { return window; }

    Ecs::Npc::NpcId npc{"Dider"};
    // Two names, so that a test can highlight just the second and show that one match is enough.
    std::vector<std::string> actionNames{"Dider#Quest", "Dider#Talk"};
    std::string window = "Root.Dialogue";
};

class GotoBuildingStep final : public TestStep<Ecs::Duderos::Tutorial::AGotoBuildingTutorialStep> {
public:
    explicit GotoBuildingStep(FamilyWorld& world) : TestStep(world.dudero, world.navigator) {}
    const Ecs::Building::BuildingId& Station() const override { return station; }
    const std::string& TargetWindow() const override { return window; }
    bool IsNeedJoystick() const override { return true; }

    // Names a building, not a structure. The step gets from the building with this id to its
    // structure target, and the arrow then carries that structure's name, such as Base.Campfire.
    Ecs::Building::BuildingId station{"Station.Campfire"};
    std::string window = "Root.Campfire";
};

class GoToStructureStep final : public TestStep<Ecs::Tutorial::AGoToStructureTutorialStep> {
public:
    explicit GoToStructureStep(FamilyWorld& world)
        : TestStep(world.structures, world.actions, world.dudero, world.navigator) {}
    const std::string& LootStructure() const override { return structure; }
    const std::string& LootAction() const override { return action; }

    std::string structure = "Outdoor.Gate";
    std::string action = "Outdoor.Gate#Open";
};

// Has no field for the joystick: the element path comes from the family, so a test has to build
// the element under exactly that path.
class HoldJoystickStep : public TestStep<Ecs::Duderos::Tutorial::AHoldJoystickToMoveTutorialStep> {
public:
    explicit HoldJoystickStep(FamilyWorld& world) : TestStep(world.dudero) {}
};

class MoveToPointStep final : public TestStep<Ecs::Tutorial::AAgentMoveToPointTutorialStep> {
public:
    // Takes the two parts instead of a whole FamilyWorld, so it can be built over any game context
    // and navigator.
    MoveToPointStep(GameContext& game, Ecs::Structures::LocationNavigator& navigator) : TestStep(game, navigator) {}
    const Ecs::Npc::NpcId& Agent() const override { return agent; }
    Vector3 Position() const override { return position; }
    bool IsWaitDestinationReached() const override { return wait; }

    Ecs::Npc::NpcId agent{"Ellie"};
    Vector3 position{10.0f, 0.0f, 0.0f};
    bool wait = true;
};

class ChangeWhereaboutsStep final : public TestStep<Ecs::Tutorial::AAgentChangeWhereaboutsTutorialStep> {
public:
    explicit ChangeWhereaboutsStep(FamilyWorld& world) : TestStep(world.npcProvider) {}
    const Ecs::Npc::NpcId& Npc() const override { return npc; }
    const Plan::LocationId& Location() const override { return location; }
    const std::string& PointName() const override { return point; }

    Ecs::Npc::NpcId npc{"Eva"};
    Plan::LocationId location{"Location.Base"};
    std::string point = "Helicopter";
};

class FollowStep final : public TestStep<Ecs::Tutorial::Interfaces::AFollowToTutorialStep> {
public:
    explicit FollowStep(FamilyWorld& world) : TestStep(world.game, world.navigator) {}
    const InstanceId& Target() const override { return target; }
    bool IsWaitDestinationReached() const override { return wait; }

    // An entity's id is known only after the test has created the entity, so the field starts at
    // None and is assigned later.
    InstanceId target = InstanceId::None();
    bool wait = false;
};

class PursueStep final : public TestStep<Ecs::Tutorial::Interfaces::APursueTutorialStep> {
public:
    explicit PursueStep(FamilyWorld& world) : TestStep(world.game) {}
    const InstanceId& Agent() const override { return agent; }
    const InstanceId& Target() const override { return target; }

    InstanceId agent = InstanceId::None();
    InstanceId target = InstanceId::None();
};

class RemovePursueStep final : public TestStep<Ecs::Tutorial::Interfaces::ARemovePursueTutorialStep> {
public:
    explicit RemovePursueStep(FamilyWorld& world) : TestStep(world.game) {}
    const InstanceId& Agent() const override { return agent; }

    InstanceId agent = InstanceId::None();
};

class CrossLineStep final : public TestStep<Ecs::Tutorial::Interfaces::ACharactersCrossLineTutorialStep> {
public:
    explicit CrossLineStep(FamilyWorld& world) : TestStep(world.game, world.structures) {}
    std::span<const std::string> Targets() const override { return targets; }
    const std::string& GatePoint1() const override { return gate1; }
    const std::string& GatePoint2() const override { return gate2; }
    bool IsRight() const override { return right; }

    // Empty until a test fills it, so Targets gives an empty span by default.
    std::vector<std::string> targets;
    std::string gate1 = "Gate.Point1";
    std::string gate2 = "Gate.Point2";
    bool right = false;
};

class EnterTriggerStep final : public TestStep<Ecs::Tutorial::City::AEnterTriggerTutorialStep> {
public:
    explicit EnterTriggerStep(FamilyWorld& world) : TestStep(world.structures, world.dudero, world.game) {}
    const std::string& Target() const override { return target; }

    std::string target = "City.GateTrigger";
};

} // namespace Tests::TutorialFamilies
