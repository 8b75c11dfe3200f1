#pragma once

// The in-game log the debug log panel shows: one text buffer for the whole run, written by whoever
// wants a line on screen and read by the panel only when it changed. Held by the project container;
// every gameplay and map scene drops it when its container initializes.

#include "platform/di/Injection.h"
#include "platform/di/Installer.h"
#include "platform/di/Kernel.h"
#include "services/logging/LogText.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Platform::Engine {
class ITime;
}

namespace Ui::DebugView {

// What UiLog keeps.
struct UiLogNeeds {
    const Platform::Engine::ITime& _time;
};

class UiLog final : private Platform::Di::Keeps<UiLogNeeds> {
public:
    using Keeps::Keeps;

    // Each value's text, in order, with nothing between them.
    template <class... TValues>
    void Log(const TValues&... values) {
        (Logging::AppendText(_builder, values), ...);
        Touch();
    }
    template <class... TValues>
    void LogColored(std::string_view color, const TValues&... values) {
        _builder += "<color=";
        _builder += color;
        _builder += ">";
        Log(values...);
        _builder += "</color>";
    }
    template <class... TValues>
    void Error(const TValues&... values) {
        LogColored("red", values...);
    }
    template <class... TValues>
    void Warning(const TValues&... values) {
        LogColored("yellow", values...);
    }
    template <class... TValues>
    void Good(const TValues&... values) {
        LogColored("green", values...);
    }
    template <class... TValues>
    void Hint(const TValues&... values) {
        LogColored("lightblue", values...);
    }

    // Empties the buffer; readers see the change.
    void Clear();
    // Empties the buffer and forgets both times, as at start: nothing reads as changed.
    void Drop();

    const std::string& GetBuilder();
    std::string GetString();
    // The buffer, and only when it changed since the last read (which this read then is).
    std::pair<bool, const std::string*> GetBuilderIfUpdate();
    std::pair<bool, std::optional<std::string>> GetStringIfUpdate();

    // Whether a write came after the last read.
    bool Changed() const { return _lastRead < _lastModification; }

private:
    float Now() const;
    void Touch() { _lastModification = Now(); }
    void Read() { _lastRead = Now(); }

    std::string _builder;
    // Real seconds since start-up of the last write and the last read.
    float _lastModification = 0.0f;
    float _lastRead = 0.0f;
};

// What UiLodInitializer keeps.
struct UiLodInitializerNeeds {
    UiLog& _log;
};

// Starts every scene with an empty in-game log.
class UiLodInitializer final : public Platform::Di::IInitializable, private Platform::Di::Keeps<UiLodInitializerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    using Keeps::Keeps;

    void Initialize() override { _log.Drop(); }
};

// Binds the run's one log into the project container.
class UiLogInstaller final : public Platform::Di::IInstaller {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

} // namespace Ui::DebugView
