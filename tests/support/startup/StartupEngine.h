#pragma once

#include "platform/engine/FrameClock.h"
#include "services/analytics/gdpr/GdprLocalProvider.h"
#include "startup/project/GameEngine.h"
#include "support/engine/FakeAssetSystem.h"
#include "support/engine/TempFolder.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Support::Startup {

// Goes first, so the data folder exists before the engine and outlives it: a fresh one, removed
// afterwards, or one the test keeps across runs (a restart), which is left as the run leaves it.
struct StartupDataFolder {
    StartupDataFolder() { folder.emplace(); }
    explicit StartupDataFolder(std::filesystem::path kept) : _kept(std::move(kept)) {
        if (_kept.empty()) folder.emplace();
    }

    const std::filesystem::path& DataFolder() const { return folder ? folder->Path() : _kept; }

    // Only the fresh folder.
    std::optional<Support::Engine::TempFolder> folder;

private:
    std::filesystem::path _kept;
};

// The engine as the main job wires it, over a data folder, on the headless clock and with a
// scriptable asset system. Its install has settled that no consent is asked (unless the folder
// kept another answer), so the splash goes as soon as the first location shows; the consent
// step's own tests choose their answer.
struct StartupEngine : StartupDataFolder, Ecs::Bootstrap::GameEngine<Support::Engine::FakeAssetSystem> {
    static constexpr const char* DefaultVersion = "1.6.7";

    explicit StartupEngine(std::string version = DefaultVersion, bool debugBuild = false)
        : GameEngine(Platform::Engine::ApplicationSettings{std::move(version), debugBuild, DataFolder(), 30},
                     std::make_unique<Platform::Engine::HeadlessFrameClock>(0.1)) {
        NoConsentAsked();
    }
    // Over a folder the test keeps, as a restarted game finds what the last run saved; an empty
    // path gives a fresh one.
    explicit StartupEngine(std::filesystem::path keptFolder)
        : StartupEngine(std::move(keptFolder), DefaultVersion, false) {}
    // The same, as a build of that version and kind.
    StartupEngine(std::filesystem::path keptFolder, std::string version, bool debugBuild)
        : StartupDataFolder(std::move(keptFolder)),
          GameEngine(Platform::Engine::ApplicationSettings{std::move(version), debugBuild, DataFolder(), 30},
                     std::make_unique<Platform::Engine::HeadlessFrameClock>(0.1)) {
        NoConsentAsked();
    }

private:
    void NoConsentAsked() {
        using Zelk::Analytics::Gdpr::EGdprStatus;
        using Zelk::Analytics::Gdpr::GdprLocalProvider;
        if (!preferences.HasKey(GdprLocalProvider::Key))
            preferences.SetInt(GdprLocalProvider::Key, static_cast<std::int32_t>(EGdprStatus::DontNeeded));
    }
};

} // namespace Support::Startup
