#pragma once

#include "platform/engine/Application.h"
#include "platform/engine/FrameClock.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/SeededRandom.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Scheduler.h"
#include "startup/project/EngineBindingsInstaller.h"
#include "support/engine/FakeAssetSystem.h"
#include "support/engine/TempFolder.h"

#include <string>

namespace Support::Startup {

// The engine as the main job wires it, over a fresh data folder: assets advance at frame begin,
// waiting tasks resume in the update phase, destroyed objects go at frame end.
struct StartupEngine {
    explicit StartupEngine(std::string version = "1.6.7", bool debugBuild = false)
        : application(Platform::Engine::ApplicationSettings{std::move(version), debugBuild, folder.Path(), 30}),
          loop(time, clock, application), assets(host, &network, nullptr), preferences(folder.Path()), scheduler(time) {
        loop.OnFrameBegin().Subscribe([this] { assets.Advance(); });
        loop.OnUpdate().Subscribe([this] { scheduler.Update(); });
        loop.OnFrameEnd().Subscribe([this] { host.CollectDestroyed(); });
    }

    Ecs::Bootstrap::EngineServices Services() {
        return {application, time, host, assets, preferences, scheduler, random};
    }

    Support::Engine::TempFolder folder;
    Platform::Engine::EngineTime time;
    Platform::Engine::HeadlessFrameClock clock{0.1};
    Platform::Engine::Application application;
    Platform::Engine::FrameLoop loop;
    Platform::Engine::NetworkStatus network;
    Platform::Engine::SceneHost host;
    Support::Engine::FakeAssetSystem assets;
    Platform::Engine::PreferenceStore preferences;
    Platform::Tasks::MainThreadScheduler scheduler;
    Platform::Engine::SeededRandom random{11};
};

} // namespace Support::Startup
