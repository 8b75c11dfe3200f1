#pragma once

// The step families that lead the player out of a location and across the world map: leaving by
// the HUD's map button or by walking to the exit, pressing a location's point on the map and the
// run button of its panel, arriving, and pressing the result screen's go-to-base button. The first
// three run in a gameplay location, the next three in the map scene, the last on the result screen.

#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/Group.h"
#include "progression/tutorial/ITutorialStep.h"

#include <string>
#include <vector>

class CommandContext;
class CommandEntity;
class DuderoContext;
class MapContext;
class StructureContext;

namespace Shared {
class SharedContextProvider;
class TutorialContextProvider;
} // namespace Shared
namespace Map::Ui {
class LocationPanel;
}

namespace Ecs::Duderos::Tutorial {

// The Command entities flagged PlayerGoToExit (the player is being walked to the exit), read into a
// buffer kept between frames, so asking allocates nothing once the buffer has grown.
class PlayerGoToExitCommands {
public:
    explicit PlayerGoToExitCommands(CommandContext& commands);

    bool Any();

private:
    Platform::Ecs::Group<CommandEntity>& _group;
    std::vector<CommandEntity*> _buffer;
};

// The HUD's elements the leaving steps point at and wait for.
struct LeaveLocationElements {
    static inline const std::string GoToMapButton = "Root.Hud.GotoMap.Button";
    static inline const std::string GoToExitButton = "Root.Hud.PlayerGoToExitPanel.Button";
};

// What AGotoMapTutorialStep keeps.
struct AGotoMapTutorialStepNeeds {
    DuderoContext& _dudero;
    CommandContext& _commands;
};

// Leave the location, by the map button or by walking to the exit: the button held succeeds, the
// walk to the exit waits, neither goes back.
class AGotoMapTutorialStep : public ITutorialStep, protected Platform::Di::Keeps<AGotoMapTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    explicit AGotoMapTutorialStep(const AGotoMapTutorialStepNeeds& needs);

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;

private:
    PlayerGoToExitCommands _goingToExit;
};

// What AGotoMapPressTutorialStep keeps.
struct AGotoMapPressTutorialStepNeeds {
    DuderoContext& _dudero;
    ::Shared::TutorialContextProvider& _tutorial;
};

// Press the HUD's map button. The family never succeeds: each concrete step tests its own success
// and falls back on this Execute, which waits while the button is held and goes back otherwise. A
// HUD without the button reads as the button not held.
class AGotoMapPressTutorialStep : public ITutorialStep, protected Platform::Di::Keeps<AGotoMapPressTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    // Also lets the location offer to leave; nothing here takes that back.
    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
    std::vector<std::string> PointsAt() const override { return {LeaveLocationElements::GoToMapButton}; }
};

// What APressAutoGotoMapTutorialStep keeps.
struct APressAutoGotoMapTutorialStepNeeds {
    DuderoContext& _dudero;
    CommandContext& _commands;
    ::Shared::TutorialContextProvider& _tutorial;
    StructureContext& _structures;
};

// Press the walk-to-exit button; a tap on the tutorial's message presses it for the player. The
// walk begun or the map button held succeeds.
class APressAutoGotoMapTutorialStep : public ITutorialStep,
                                      public ITutorialClickable,
                                      protected Platform::Di::Keeps<APressAutoGotoMapTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string& GoToExitButton = LeaveLocationElements::GoToExitButton;
    static inline const std::string& GoToMapButton = LeaveLocationElements::GoToMapButton;

    explicit APressAutoGotoMapTutorialStep(const APressAutoGotoMapTutorialStepNeeds& needs);

    // The path, the finger on the button, leaving allowed, the map button let go and the arrow at
    // the location's first exit, when it has one.
    void Enter() override;
    void Exit() override;
    // Clicks the button as the player's press would; nothing without the button.
    void OnClicked() override;
    EPathProcessResult Execute() override;
    std::vector<std::string> PointsAt() const override { return {GoToExitButton}; }

private:
    PlayerGoToExitCommands _goingToExit;
};

// What AMapPressPointTutorialStep keeps.
struct AMapPressPointTutorialStepNeeds {
    DuderoContext& _dudero;
};

// Press a location's point on the map until its panel opens. The finger on the point shows only
// while the map window does.
class AMapPressPointTutorialStep : public ITutorialStep,
                                   protected Platform::Di::Keeps<AMapPressPointTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    // The element name of the point.
    virtual const std::string& Point() const = 0;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

// What AMapPressRunTutorialStep keeps.
struct AMapPressRunTutorialStepNeeds {
    DuderoContext& _dudero;
    MapContext& _map;
    Map::Ui::LocationPanel& _panel;
    ::Shared::SharedContextProvider& _shared;
};

// Press the run button of the panel of the right location: the finger leads to the run button
// while the panel shows LocationName and to the panel's close button while it shows another; the
// player's journey begun succeeds, the panel closed goes back.
class AMapPressRunTutorialStep : public ITutorialStep, protected Platform::Di::Keeps<AMapPressRunTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    // The location id the panel must show.
    virtual const std::string& LocationName() const = 0;

    // Chooses the run button, the free one for a Vip customer, once per entering.
    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;

protected:
    // Empty until the first Enter.
    const std::string& ButtonName() const { return _buttonName; }

private:
    std::string _buttonName;
};

} // namespace Ecs::Duderos::Tutorial

namespace Ecs::Tutorial {

// What AMapPressEnterTutorialStep keeps.
struct AMapPressEnterTutorialStepNeeds {
    DuderoContext& _dudero;
    MapContext& _map;
    ::Shared::SharedContextProvider& _shared;
};

// Arrive at the location on the map: succeeds once the player's point travels and the player
// stands at Scene; the map window hidden goes back. The subscriptions a concrete step adds are
// released when the scene's container disposes the step.
class AMapPressEnterTutorialStep : public Duderos::Tutorial::ITutorialStep,
                                   public Platform::Di::IDisposable,
                                   protected Platform::Di::Keeps<AMapPressEnterTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Duderos::Tutorial::ITutorialStep, Platform::Di::IDisposable>;

    using Keeps::Keeps;

    // The element name of the location's point.
    virtual const std::string& Point() const = 0;
    // The location id to arrive at.
    virtual const std::string& Scene() const = 0;

    void Enter() override;
    void Exit() override;
    void Dispose() override { _disposables.Dispose(); }
    Duderos::EPathProcessResult Execute() override;

protected:
    Platform::CompositeDisposable _disposables;
};

} // namespace Ecs::Tutorial

namespace Ecs::Duderos::Tutorial {

// What ALocationResultPressBaseButtonTutorialStep keeps.
struct ALocationResultPressBaseButtonTutorialStepNeeds {
    DuderoContext& _dudero;
};

// Press the result screen's go-to-base button: waits while it is held, goes back otherwise.
class ALocationResultPressBaseButtonTutorialStep
    : public ITutorialStep,
      protected Platform::Di::Keeps<ALocationResultPressBaseButtonTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string GoBaseButton = "Root.LocationResult.LocationResultPanel.GoBaseButton";

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
    std::vector<std::string> PointsAt() const override { return {GoBaseButton}; }
};

} // namespace Ecs::Duderos::Tutorial
