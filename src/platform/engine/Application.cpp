/*
 * Holds the headless application's state changes and picks its data folder at start. The pause and
 * focus setters drop repeated values and store the new state before firing, so a handler that
 * reads the application sees the value it was told. The folder search tries the command line, then
 * two environment variables, and keeps the reason each variable was refused for the final error.
 */
#include "platform/engine/Application.h"

#include "platform/core/Exception.h"
#include "platform/engine/Environment.h"

#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace Platform::Engine {

// The frame rate is read from _settings, not from the moved parameter; this relies on _settings
// being declared first in the class.
Application::Application(ApplicationSettings settings)
    : _settings(std::move(settings)), _targetFrameRate(_settings.targetFrameRate) {}

void Application::VSyncCount(int value) {
    if (value < 0 || value > 4) throw Exception("[Application] VSync count must be 0..4, got " + std::to_string(value));
    _vSyncCount = value;
}

void Application::SetPaused(bool paused) {
    if (_paused == paused) return;
    _paused = paused;
    _onPause.Fire(paused);
}

void Application::SetFocused(bool focused) {
    if (_focused == focused) return;
    _focused = focused;
    _onFocus.Fire(focused);
}

void Application::NotifyQuitting() {
    if (_quitNotified) return;
    // Set before firing, so a handler that calls back in here doesn't fire the event again.
    _quitNotified = true;
    _onQuit.Fire();
}

namespace {

// A variable naming a folder: its absolute path, or why it can't be used ("not set", "relative").
struct FolderVariable {
    // Either path is set and problem is empty, or path is empty and problem says why.
    std::optional<std::filesystem::path> path;
    std::string problem;
};

FolderVariable FromEnvironment(const char* name) {
    const std::optional<std::string> value = Environment().Variable(name);
    // A variable set to an empty string counts as not set.
    if (!value || value->empty()) return {std::nullopt, std::string(name) + " is not set"};
    std::filesystem::path path(*value);
    // Relative values are ignored, as the XDG rules ask: they would depend on the working folder.
    if (!path.is_absolute()) return {std::nullopt, std::string(name) + " is relative (\"" + *value + "\")"};
    return {std::move(path), {}};
}

} // namespace

std::filesystem::path ResolvePersistentDataPath(const std::optional<std::filesystem::path>& commandLineChoice,
                                                const std::string& appName) {
    // The name must be a single folder component: a leading slash would replace the base path when
    // joined, and ".." would climb out of it. It is checked even when the command line supplies
    // the folder.
    if (appName.empty() || appName.find('/') != std::string::npos || appName == "." || appName == "..") {
        throw Exception("[Application] Invalid application folder name \"" + appName + "\"");
    }
    std::filesystem::path path;
    if (commandLineChoice && !commandLineChoice->empty()) {
        // The given folder is used as it is, without appName; a relative one is resolved against
        // the working folder.
        path = std::filesystem::absolute(*commandLineChoice);
    } else if (const FolderVariable xdg = FromEnvironment("XDG_DATA_HOME"); xdg.path) {
        path = *xdg.path / appName;
    } else if (const FolderVariable home = FromEnvironment("HOME"); home.path) {
        path = *home.path / ".local" / "share" / appName;
    } else {
        // Both variables are declared in the if chain, so they are still in scope here and their
        // problems can be reported together.
        throw Exception("[Application] No data folder: " + xdg.problem + " and " + home.problem,
                        "Pass the data folder on the command line.");
    }
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // create_directories also returns false for a folder that already exists, so its result can't
    // tell success; the error code and the folder's presence do.
    if (error || !std::filesystem::is_directory(path)) {
        throw Exception("[Application] Can't create the data folder \"" + path.string() + "\": " + error.message());
    }
    // Removes "." and ".." from the text of the path: "/data/./a/../b" becomes "/data/b".
    return path.lexically_normal();
}

} // namespace Platform::Engine
