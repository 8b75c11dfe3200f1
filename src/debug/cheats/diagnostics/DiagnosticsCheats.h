#pragma once

// The panel's diagnostics: test exceptions for the exception reporter, the engine logger's switch,
// the game account's sign-in state and the debug console.

#include "debug/cheats/CheatConfig.h"
#include "platform/core/Exception.h"
#include "platform/di/Injection.h"

#include <string_view>

namespace Ui::LogIn {
class IGameAccountLogInFacade;
}

namespace Ui::Cheats {

// What the null-reference button throws: the failure a missing object would cause, raised
// without touching one.
class NullReferenceException : public Platform::Exception {
public:
    using Platform::Exception::Exception;
};

// Each button throws out of its click; nothing here catches it, so it reaches the engine's log.
class ExceptionsCheats final : public ICheat {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;

    static constexpr std::string_view Name = "Ui.Cheats.ExceptionsCheats";

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;

    [[noreturn]] static void ThrowArgumentOutOfRange();
    [[noreturn]] static void ThrowNullReference();
    [[noreturn]] static void ThrowException();
};

class LoggingCheats final : public ICheat {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;

    static constexpr std::string_view Name = "Ui.Cheats.LoggingCheats";

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;
};

class LogAuthenticationStatusCheat final : public ICheat {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;

    static constexpr std::string_view Name = "Ui.Cheats.LogAuthenticationStatusCheat";

    explicit LogAuthenticationStatusCheat(LogIn::IGameAccountLogInFacade& facade) : _facade(facade) {}

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;
    void LogStatus() const;

private:
    LogIn::IGameAccountLogInFacade& _facade;
};

// The device's debug console shows itself on a logged error; the headless game has none, so the
// error line is all there is.
class OpenDebugConsoleCheat final : public ICheat {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;

    static constexpr std::string_view Name = "Ui.Cheats.OpenDebugConsoleCheat";

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;
};

} // namespace Ui::Cheats
