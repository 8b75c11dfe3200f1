#pragma once

// The step families that wait for the interface or the world: the HUD shown again, a window opened
// with the action button (at one action, at one of several, near a point), and a structure's signal.

#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "platform/math/Vector3.h"
#include "progression/tutorial/ITutorialStep.h"

#include <span>
#include <string>

namespace Ecs::Structures {
class LocationNavigator;
}

namespace Ecs::Duderos::Tutorial {

// What AWaitOpenHudTutorialStep keeps.
struct AWaitOpenHudTutorialStepNeeds {
    ::DuderoContext& _dudero;
};

// Wait until the HUD is shown again (a dialogue or a window closed).
class AWaitOpenHudTutorialStep : public ITutorialStep, protected Platform::Di::Keeps<AWaitOpenHudTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

// What AWaitOpenWindowTutorialStep and AWaitOpenWindowWithActionsTutorialStep keep.
struct AWaitOpenWindowTutorialStepNeeds {
    ::DuderoContext& _dudero;
    ::ActionsContext& _actions;
};

// Wait until the player opens a window with the action button while standing at an action: the
// path on the window, the finger on the primary button; failed once the player left the action.
class AWaitOpenWindowTutorialStep : public ITutorialStep,
                                    protected Platform::Di::Keeps<AWaitOpenWindowTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    virtual const std::string& Window() const = 0;
    // An action missing from the scene waits.
    virtual const std::string& Action() const = 0;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

using AWaitOpenWindowWithActionsTutorialStepNeeds = AWaitOpenWindowTutorialStepNeeds;

// The same at several actions: waits while one of them is highlighted. A missing action counts as
// not highlighted, so an empty list, or one of missing actions only, fails.
class AWaitOpenWindowWithActionsTutorialStep
    : public ITutorialStep,
      protected Platform::Di::Keeps<AWaitOpenWindowWithActionsTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    virtual const std::string& Window() const = 0;
    virtual std::span<const std::string> Actions() const = 0;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

// What AWaitOpenWindowWithRadiusTutorialStep keeps.
struct AWaitOpenWindowWithRadiusTutorialStepNeeds {
    ::GameContext& _game;
    ::DuderoContext& _dudero;
    Structures::LocationNavigator& _navigator;
};

// Wait for a window near a point. The point and the radius are kept for the concrete step but
// decide nothing: the step waits until the window is shown, wherever the player goes.
class AWaitOpenWindowWithRadiusTutorialStep
    : public ITutorialStep,
      protected Platform::Di::Keeps<AWaitOpenWindowWithRadiusTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    virtual const std::string& Window() const = 0;
    virtual Platform::Vector3 Position() const = 0;
    virtual void Position(const Platform::Vector3& value) = 0;
    virtual float Radius() const = 0;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

} // namespace Ecs::Duderos::Tutorial

namespace Ecs::Tutorial::Interfaces {

// What AWaitSignalTutorialStep keeps.
struct AWaitSignalTutorialStepNeeds {
    ::StructureContext& _structures;
};

// Wait for a structure's signal; failed while the structure or its signal is missing.
class AWaitSignalTutorialStep : public Duderos::Tutorial::ITutorialStep,
                                protected Platform::Di::Keeps<AWaitSignalTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Duderos::Tutorial::ITutorialStep>;

    using Keeps::Keeps;

    virtual const std::string& Name() const = 0;

    void Enter() override {}
    void Exit() override {}
    Duderos::EPathProcessResult Execute() override;
};

} // namespace Ecs::Tutorial::Interfaces
