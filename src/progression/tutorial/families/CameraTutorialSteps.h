#pragma once

// The step families that run on the clock: a fixed pause and the scripted camera shots. Their times
// are the engine's real time since start-up, which runs on while the game is paused (time scale 0).
// A shot switches the player's input off, makes its camera the active one and may open the movie
// mode's bars; its Exit gives all of it back, so the runner leaves the scene as the shot found it.

#include "creatures/keys/ViewReferences.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "progression/tutorial/ITutorialStep.h"
#include "progression/tutorial/families/StepRow.h"

#include <string>

namespace Imra::SimpleUi {
class IInputModule;
}
namespace Platform::Engine {
class ITime;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}

namespace Ecs::Duderos::Tutorial {

// What APauseTutorialStep keeps: only the clock.
struct APauseTutorialStepNeeds {
    const Platform::Engine::ITime& _time;
};

// Wait a fixed time; each Enter starts it again.
class APauseTutorialStep : public ITutorialStep, protected Platform::Di::Keeps<APauseTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    // The step's row: its duration is the pause.
    virtual const StepRow& Row() const = 0;
    // Seconds of real time.
    float Pause() const { return Row().duration; }

    void Enter() override;
    void Exit() override {}
    EPathProcessResult Execute() override;

private:
    double _startTime = 0.0;
};

// What AActivateCameraByTimeTutorialStep keeps.
struct AActivateCameraByTimeTutorialStepNeeds {
    ::StructureContext& _structures;
    Imra::SimpleUi::IInputModule& _input;
    Tarvesk::Windows::IWindowOpener& _windows;
    const Platform::Engine::ITime& _time;
};

// A camera shot for a time, always in movie mode: the bars open before the input goes off.
class AActivateCameraByTimeTutorialStep : public ITutorialStep,
                                          protected Platform::Di::Keeps<AActivateCameraByTimeTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    // The camera structure's full name.
    virtual const std::string& Name() const = 0;
    // Seconds of real time.
    virtual float Pause() const = 0;
    // Whether the creatures pause under the bars.
    virtual bool _pauseEnemies() const { return true; }

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;

private:
    double _endTime = 0.0;
    // Whether Enter found the camera and changed the scene, which Exit then gives back.
    bool _isShown = false;
};

} // namespace Ecs::Duderos::Tutorial

namespace Ecs::Tutorial::Interfaces {

// What AActivateCameraTutorialStep keeps.
struct AActivateCameraTutorialStepNeeds {
    ::StructureContext& _structures;
    Tarvesk::Windows::IWindowOpener& _windows;
    Imra::SimpleUi::IInputModule& _input;
    const Platform::Engine::ITime& _time;
};

// A camera shot for a time, in movie mode or not, optionally aimed at a transform.
class AActivateCameraTutorialStep : public Duderos::Tutorial::ITutorialStep,
                                    protected Platform::Di::Keeps<AActivateCameraTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Duderos::Tutorial::ITutorialStep>;

    using Keeps::Keeps;

    // The camera structure's full name.
    virtual const std::string& Name() const = 0;
    // Seconds of real time.
    virtual float Amount() const = 0;
    virtual bool IsMovieMode() const = 0;
    // Whether the creatures pause under the bars.
    virtual bool _pauseEnemies() const { return true; }
    // What the shot aims at; an empty handle (or one whose object is gone) keeps the camera's own.
    virtual Games::TransformRef Target() const = 0;

    void Enter() override;
    void Exit() override;
    Duderos::EPathProcessResult Execute() override;

private:
    double _endTime = 0.0;
    // Whether Enter found the camera and changed the scene, which Exit then gives back.
    bool _isShown = false;
};

} // namespace Ecs::Tutorial::Interfaces
