#pragma once

// The step families that send the player somewhere: to a structure, a creature, an NPC that may be
// walking, a built station, a structure kept under the arrow, and the hold of the movement joystick.
// Each lays the path through the interface and aims the world arrow on entering and takes both away
// on leaving; none of them fails by itself.

#include "ai/npc/keys/NpcId.h"
#include "core/ids/InstanceId.h"
#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "progression/tutorial/ITutorialStep.h"
#include "world/building/keys/BuildingId.h"

#include <span>
#include <string>

namespace Ecs::Structures {
class LocationNavigator;
}

namespace Ecs::Duderos::Tutorial {

// What AGotoTutorialStep keeps.
struct AGotoTutorialStepNeeds {
    StructureContext& _structures;
    ActionsContext& _actions;
    DuderoContext& _dudero;
};

// Go to a structure until its action comes on screen (or its window is open for it). Entering
// unblocks the structure, whether or not the player reaches it.
class AGotoTutorialStep : public ITutorialStep, protected Platform::Di::Keeps<AGotoTutorialStepNeeds> {
public:
    using Keeps::Keeps;

    virtual const std::string& Name() const = 0;
    virtual const std::string& ActionName() const = 0;
    virtual const std::string& DuderoElementName() const = 0;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
    // Success when the action is on screen or the element is a window open for the structure named
    // name; Failed otherwise.
    virtual EPathProcessResult IsWhetherObjectOnScreen(const std::string& name, const std::string& actionName,
                                                       const std::string& duderoName);
};

// What AGotoGameTutorialStep keeps.
struct AGotoGameTutorialStepNeeds {
    GameContext& _game;
    ActionsContext& _actions;
    DuderoContext& _dudero;
    Structures::LocationNavigator& _navigator;
};

// Go to a creature found by its name.
class AGotoGameTutorialStep : public ITutorialStep, protected Platform::Di::Keeps<AGotoGameTutorialStepNeeds> {
public:
    static constexpr float DefaultActionRadius = 2.5f;

    using Keeps::Keeps;

    virtual const std::string& Name() const = 0;
    virtual const std::string& ActionName() const = 0;
    virtual EPathProcessResult ResultIfFail() const { return EPathProcessResult::Failed; }
    virtual const std::string& TargetWindow() const = 0;

    void Enter() override;
    void Exit() override;
    // Only Success counts: any other answer of the test keeps the step in progress.
    EPathProcessResult Execute() override;
    // Success when the action is on screen or highlighted, the element is active, or the player is
    // within the action radius of the creature named name; ResultIfFail otherwise.
    virtual EPathProcessResult IsWhetherObjectOnScreen(const std::string& name, const std::string& actionName,
                                                       const std::string& duderoName);

protected:
    // A concrete step's constructor may set another radius.
    float _actionRadius = DefaultActionRadius;
};

// What AGotoNpcTutorialStep keeps.
struct AGotoNpcTutorialStepNeeds {
    GameContext& _game;
    ActionsContext& _actions;
    DuderoContext& _dudero;
    Structures::LocationNavigator& _navigator;
};

// Go to an NPC that may be walking: the arrow follows its creature while it moves.
class AGotoNpcTutorialStep : public ITutorialStep, protected Platform::Di::Keeps<AGotoNpcTutorialStepNeeds> {
public:
    static constexpr float Radius = 2.5f;

    using Keeps::Keeps;

    virtual const Npc::NpcId& NpcId() const = 0;
    virtual std::span<const std::string> ActionNames() const = 0;
    virtual const std::string& TargetWindow() const = 0;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
    // Success or InProgress; re-aims the arrow when the creature has left the arrow's place.
    virtual EPathProcessResult IsWhetherObjectOnScreen();
};

// What AGotoBuildingTutorialStep keeps.
struct AGotoBuildingTutorialStepNeeds {
    DuderoContext& _dudero;
    Structures::LocationNavigator& _navigator;
};

// Go to a built station of the base: within reach of one of its actions, or its window open for it.
class AGotoBuildingTutorialStep : public ITutorialStep, protected Platform::Di::Keeps<AGotoBuildingTutorialStepNeeds> {
public:
    using Keeps::Keeps;

    virtual const Building::BuildingId& Station() const = 0;
    virtual const std::string& TargetWindow() const = 0;
    // Given by every concrete step; nothing reads it.
    virtual bool IsNeedJoystick() const = 0;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;

protected:
    // The station structure found at the last Enter; none when no building of the id stood.
    InstanceId _stationId = InstanceId::None();
    std::string _stationName;
};

// What AHoldJoystickToMoveTutorialStep keeps.
struct AHoldJoystickToMoveTutorialStepNeeds {
    DuderoContext& _dudero;
};

// Press and hold the movement joystick.
class AHoldJoystickToMoveTutorialStep : public ITutorialStep,
                                        protected Platform::Di::Keeps<AHoldJoystickToMoveTutorialStepNeeds> {
public:
    using Keeps::Keeps;

    void Enter() override;
    void Exit() override;
    // Success while the joystick is held.
    EPathProcessResult Execute() override;
};

} // namespace Ecs::Duderos::Tutorial

namespace Ecs::Tutorial {

// What AGoToStructureTutorialStep keeps.
struct AGoToStructureTutorialStepNeeds {
    StructureContext& _structures;
    ActionsContext& _actions;
    DuderoContext& _dudero;
    Structures::LocationNavigator& _navigator;
};

// Go to a structure, the arrow kept on it from the first frame.
class AGoToStructureTutorialStep : public Duderos::Tutorial::ITutorialStep,
                                   protected Platform::Di::Keeps<AGoToStructureTutorialStepNeeds> {
public:
    using Keeps::Keeps;

    virtual const std::string& LootStructure() const = 0;
    virtual const std::string& LootAction() const = 0;

    void Enter() override {}
    void Exit() override;
    Duderos::EPathProcessResult Execute() override;
};

} // namespace Ecs::Tutorial
