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

// Turns movie mode on or off by the command's Boolean, unless the interface already is where it
// asks. Follows the current window itself, so it is told of every change of it.
class EmptyWindowHumanState final : public IHumanState, public Tarvesk::Windows::IOnWindowChangeListener {
public:
    using Injection = Platform::Di::Interfaces<IHumanState, Tarvesk::Windows::IOnWindowChangeListener>;

    explicit EmptyWindowHumanState(Tarvesk::Windows::IWindowOpener& windows) : _windows(windows) {}

    Enums::EHumanState Id() const override { return Enums::EHumanState::EmptyWindow; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }

    void OnWindowChange(Tarvesk::Windows::IWindow* window) override;

    const std::string& CurrentWindow() const { return _currentWindow; }

private:
    Tarvesk::Windows::IWindowOpener& _windows;
    std::string _currentWindow;
    std::string _targetWindow = "MovieMode";
};

// Opens the movie-mode window.
class ActivateMovieModeHumanState final : public IHumanState {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    explicit ActivateMovieModeHumanState(Tarvesk::Windows::IWindowOpener& windows) : _windows(windows) {}

    Enums::EHumanState Id() const override { return Enums::EHumanState::ActivateMovieMode; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }

private:
    Tarvesk::Windows::IWindowOpener& _windows;
};

// Opens the building window and plays the command's long animation until the player leaves
// building mode.
class BuildingModeHumanState final : public IHumanState {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    BuildingModeHumanState(BuildingContext& building, Tarvesk::Windows::IWindowOpener& windows)
        : _building(building), _windows(windows) {}

    Enums::EHumanState Id() const override { return Enums::EHumanState::BuildingMode; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity& agent, CommandEntity& command) override;

private:
    BuildingContext& _building;
    Tarvesk::Windows::IWindowOpener& _windows;
};

// Shows the end-of-content notice.
class WaitForUpdateHumanState final : public IHumanState {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    explicit WaitForUpdateHumanState(Ecs::Structures::IWaitForUpdateNotifyProcessor& notice) : _notice(notice) {}

    Enums::EHumanState Id() const override { return Enums::EHumanState::WaitForUpdate; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }

private:
    Ecs::Structures::IWaitForUpdateNotifyProcessor& _notice;
};

// Turns the player's input off.
class LockInputHumanState final : public IHumanState {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    explicit LockInputHumanState(Imra::SimpleUi::IInputModule& input) : _input(input) {}

    Enums::EHumanState Id() const override { return Enums::EHumanState::LockInput; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }

private:
    Imra::SimpleUi::IInputModule& _input;
};

// Turns the player's input on.
class UnlockInputHumanState final : public IHumanState {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    explicit UnlockInputHumanState(Imra::SimpleUi::IInputModule& input) : _input(input) {}

    Enums::EHumanState Id() const override { return Enums::EHumanState::UnlockInput; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }

private:
    Imra::SimpleUi::IInputModule& _input;
};

// Turns the player's input on or off by the command's Boolean.
class SwitchInputHumanState final : public IHumanState {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    explicit SwitchInputHumanState(Imra::SimpleUi::IInputModule& input) : _input(input) {}

    Enums::EHumanState Id() const override { return Enums::EHumanState::SwitchInput; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }

private:
    Imra::SimpleUi::IInputModule& _input;
};

} // namespace Ecs::Humans::States
