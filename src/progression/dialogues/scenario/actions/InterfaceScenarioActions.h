#pragma once

// The actions over windows, input, cameras, sounds, timelines and the log.

#include "creatures/sound/keys/Audio/SoundId.h"
#include "progression/dialogues/scenario/actions/AScenarioSceneAction.h"

#include <string>
#include <utility>

namespace Ecs::Scenario {

// Back to the root window when _isRoot is set, else back one window.
class BackWindowScenarioAction final : public AScenarioSceneAction {
public:
    explicit BackWindowScenarioAction(Fsm::FsmDependencies& dependencies)
        : AScenarioSceneAction("BackWindowScenarioAction", dependencies) {}
    void Execute(ScenarioFsmEntity& brain) const override;

    bool _isRoot = false;
};

// The movie bars, with the creatures paused when _isPause is set.
class MovieModeScenarioAction final : public AScenarioSceneAction {
public:
    explicit MovieModeScenarioAction(Fsm::FsmDependencies& dependencies)
        : AScenarioSceneAction("MovieModeScenarioAction", dependencies) {}
    void Execute(ScenarioFsmEntity& brain) const override;

    bool _isPause = true;
};

// Opens the dialogue window at the dialogue and node that the variable's text names.
class OpenDialogScenarioAction final : public AScenarioSceneAction {
public:
    explicit OpenDialogScenarioAction(Fsm::FsmDependencies& dependencies)
        : AScenarioSceneAction("OpenDialogScenarioAction", dependencies) {}
    void Execute(ScenarioFsmEntity& brain) const override;

    // The dialogue and the node: the first two pieces of the text split at ":" when it holds one,
    // else at "." when it holds one, else at " ". A text without any of them throws, naming it.
    static std::pair<std::string, std::string> Split(const std::string& text);

    Fsm::BlackboardReference _name;
};

// Plays the sound unless it is the none id.
class PlaySoundScenarioAction final : public AScenarioSceneAction {
public:
    explicit PlaySoundScenarioAction(Fsm::FsmDependencies& dependencies)
        : AScenarioSceneAction("PlaySoundScenarioAction", dependencies) {}
    void Execute(ScenarioFsmEntity& brain) const override;

    ::Audio::SoundId _soundId = ::Audio::SoundId::None();
};

// Starts the sequence player on the named structure's scene object. The first brain that plays it
// puts a notification receiver beside the player and is linked to it; a later brain starts the
// sequence too, but its notifications keep going to the first.
class PlayTimelineScenarioAction final : public AScenarioSceneAction {
public:
    explicit PlayTimelineScenarioAction(Fsm::FsmDependencies& dependencies)
        : AScenarioSceneAction("PlayTimelineScenarioAction", dependencies) {}
    void Execute(ScenarioFsmEntity& brain) const override;

    std::string _structureWithDirector;
};

// Logs the message under the action's tag.
class LogScenarioAction final : public AScenarioSceneAction {
public:
    explicit LogScenarioAction(Fsm::FsmDependencies& dependencies)
        : AScenarioSceneAction("LogScenarioAction", dependencies) {}
    void Execute(ScenarioFsmEntity& brain) const override;

    std::string _message;
};

// Makes the structure camera of that name the active one, or leaves no camera active. A name no
// structure bears leaves no camera active either, then throws.
class SetCameraActiveScenarioAction final : public AScenarioSceneAction {
public:
    explicit SetCameraActiveScenarioAction(Fsm::FsmDependencies& dependencies)
        : AScenarioSceneAction("SetCameraActiveScenarioAction", dependencies) {}
    void Execute(ScenarioFsmEntity& brain) const override;

    std::string _structureCameraName;
    bool _isActive = true;
};

// Turns the player's touch input on or off.
class SetInputStateScenarioAction final : public AScenarioSceneAction {
public:
    explicit SetInputStateScenarioAction(Fsm::FsmDependencies& dependencies)
        : AScenarioSceneAction("SetInputStateScenarioAction", dependencies) {}
    void Execute(ScenarioFsmEntity& brain) const override;

    bool _isEnabled = true;
};

} // namespace Ecs::Scenario
