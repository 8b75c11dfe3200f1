#pragma once

#include "platform/core/Event.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Platform::Engine {

// The application as the game sees it: screen settings, build facts, the data folder and the
// operating system's pause, focus and quit notifications.
class IApplication {
public:
    virtual ~IApplication() = default;

    virtual int TargetFrameRate() const = 0;
    virtual void TargetFrameRate(int value) = 0;
    virtual int VSyncCount() const = 0;
    virtual void VSyncCount(int value) = 0;
    // Seconds without input before the screen dims; -1 never, -2 the system setting.
    virtual int SleepTimeout() const = 0;
    virtual void SleepTimeout(int value) = 0;
    // The graphics quality level; the flag lets a change that costs a frame hitch (anti-aliasing)
    // apply at once. Headless there is nothing to draw: the level and the flag are kept.
    virtual int QualityLevel() const = 0;
    virtual void SetQualityLevel(int level, bool applyExpensiveChanges) = 0;

    virtual const std::string& Version() const = 0;
    virtual bool IsDebugBuild() const = 0;
    virtual const std::filesystem::path& PersistentDataPath() const = 0;

    virtual bool IsPaused() const = 0;
    virtual bool IsFocused() const = 0;
    virtual bool IsQuitRequested() const = 0;
    virtual void Quit() = 0;

    // true when going to the background, false when coming back.
    virtual Event<bool>& OnPause() = 0;
    // true when gaining focus, false when losing it.
    virtual Event<bool>& OnFocus() = 0;
    // Fired once, when the frame loop stops because of a quit request.
    virtual Event<>& OnQuit() = 0;
};

struct ApplicationSettings {
    std::string version = "0.0.0";
    bool debugBuild = false;
    std::filesystem::path persistentDataPath;
    int targetFrameRate = 30;
};

// The headless application. The operating system's side (going to the background, focus) is
// simulated through SetPaused and SetFocused.
class Application final : public IApplication {
public:
    explicit Application(ApplicationSettings settings);

    int TargetFrameRate() const override { return _targetFrameRate; }
    void TargetFrameRate(int value) override { _targetFrameRate = value; }
    int VSyncCount() const override { return _vSyncCount; }
    void VSyncCount(int value) override;
    int SleepTimeout() const override { return _sleepTimeout; }
    void SleepTimeout(int value) override { _sleepTimeout = value; }
    int QualityLevel() const override { return _qualityLevel; }
    void SetQualityLevel(int level, bool applyExpensiveChanges) override {
        _qualityLevel = level;
        _expensiveChangesApplied = applyExpensiveChanges;
    }
    // Whether the last level change was allowed its expensive part.
    bool ExpensiveChangesApplied() const { return _expensiveChangesApplied; }

    const std::string& Version() const override { return _settings.version; }
    bool IsDebugBuild() const override { return _settings.debugBuild; }
    const std::filesystem::path& PersistentDataPath() const override { return _settings.persistentDataPath; }

    bool IsPaused() const override { return _paused; }
    bool IsFocused() const override { return _focused; }
    bool IsQuitRequested() const override { return _quitRequested; }
    void Quit() override { _quitRequested = true; }

    Event<bool>& OnPause() override { return _onPause; }
    Event<bool>& OnFocus() override { return _onFocus; }
    Event<>& OnQuit() override { return _onQuit; }

    // Fire only on a change, as the operating system reports transitions.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    // Called by the frame loop when it stops for a quit request; fires OnQuit once.
    void NotifyQuitting();

private:
    ApplicationSettings _settings;
    int _targetFrameRate;
    int _vSyncCount = 1;
    int _sleepTimeout = -2;
    int _qualityLevel = 1;
    bool _expensiveChangesApplied = false;
    bool _paused = false;
    bool _focused = true;
    bool _quitRequested = false;
    bool _quitNotified = false;
    Event<bool> _onPause;
    Event<bool> _onFocus;
    Event<> _onQuit;
};

// The data folder chosen at start: the command-line choice when given, otherwise the user's
// data folder ($XDG_DATA_HOME/<appName>, else $HOME/.local/share/<appName>). The folder is
// created. Throws when no folder can be determined or created.
std::filesystem::path ResolvePersistentDataPath(const std::optional<std::filesystem::path>& commandLineChoice,
                                                const std::string& appName);

} // namespace Platform::Engine
