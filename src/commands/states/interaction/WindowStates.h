#pragma once

// The states that switch the interface: movie mode, building mode, the end-of-content notice and
// the player's input.

#include "commands/IHumanState.h"
#include "ecs/Building/BuildingFwd.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/keys/IWindowsController.h"

#include <string>

namespace Imra::SimpleUi {
class IInputModule;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ecs::Structures {
class IWaitForUpdateNotifyProcessor;
}

namespace Ecs::Humans::States {

// What EmptyWindowHumanState keeps.
struct EmptyWindowHumanStateNeeds {
    Tarvesk::Windows::IWindowOpener& _windows;
};

// Turns movie mode on or off by the command's Boolean, unless the interface already is where it
// asks. Follows the current window itself, so it is told of every change of it.
class EmptyWindowHumanState final : public IHumanState,
                                    public Tarvesk::Windows::IOnWindowChangeListener,
                                    private Platform::Di::Keeps<EmptyWindowHumanStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState, Tarvesk::Windows::IOnWindowChangeListener>;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::EmptyWindow; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }

    void OnWindowChange(Tarvesk::Windows::IWindow* window) override;

    const std::string& CurrentWindow() const { return _currentWindow; }

private:
    std::string _currentWindow;
    std::string _targetWindow = "MovieMode";
};

// What ActivateMovieModeHumanState keeps.
struct ActivateMovieModeHumanStateNeeds {
    Tarvesk::Windows::IWindowOpener& _windows;
};

// Opens the movie-mode window.
class ActivateMovieModeHumanState final : public IHumanState,
                                          private Platform::Di::Keeps<ActivateMovieModeHumanStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::ActivateMovieMode; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }
};

// What BuildingModeHumanState keeps.
struct BuildingModeHumanStateNeeds {
    BuildingContext& _building;
    Tarvesk::Windows::IWindowOpener& _windows;
};

// Opens the building window and plays the command's long animation until the player leaves
// building mode.
class BuildingModeHumanState final : public IHumanState, private Platform::Di::Keeps<BuildingModeHumanStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::BuildingMode; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity& agent, CommandEntity& command) override;
};

// What WaitForUpdateHumanState keeps.
struct WaitForUpdateHumanStateNeeds {
    Ecs::Structures::IWaitForUpdateNotifyProcessor& _notice;
};

// Shows the end-of-content notice.
class WaitForUpdateHumanState final : public IHumanState, private Platform::Di::Keeps<WaitForUpdateHumanStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::WaitForUpdate; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }
};

// What LockInputHumanState keeps.
struct LockInputHumanStateNeeds {
    Imra::SimpleUi::IInputModule& _input;
};

// Turns the player's input off.
class LockInputHumanState final : public IHumanState, private Platform::Di::Keeps<LockInputHumanStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::LockInput; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }
};

// What UnlockInputHumanState keeps.
struct UnlockInputHumanStateNeeds {
    Imra::SimpleUi::IInputModule& _input;
};

// Turns the player's input on.
class UnlockInputHumanState final : public IHumanState, private Platform::Di::Keeps<UnlockInputHumanStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::UnlockInput; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }
};

// What SwitchInputHumanState keeps.
struct SwitchInputHumanStateNeeds {
    Imra::SimpleUi::IInputModule& _input;
};

// Turns the player's input on or off by the command's Boolean.
class SwitchInputHumanState final : public IHumanState, private Platform::Di::Keeps<SwitchInputHumanStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::SwitchInput; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }
};

} // namespace Ecs::Humans::States
