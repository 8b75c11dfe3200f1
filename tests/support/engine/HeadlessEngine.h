#pragma once

#include "platform/engine/Application.h"
#include "platform/engine/DeviceStatus.h"
#include "platform/engine/FrameClock.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"
#include "support/engine/FakeAssetSystem.h"

namespace Support::Engine {

// The engine stand-ins wired as the main job wires them, on the headless clock: asset operations
// advance at frame begin, destroyed objects are freed at frame end.
struct HeadlessEngine {
    explicit HeadlessEngine(double frameStep = 0.1)
        : clock(frameStep), application(Platform::Engine::ApplicationSettings{"1.2.3", false, {}, 30}),
          loop(time, clock, application), assets(host, &network, nullptr) {
        loop.OnFrameBegin().Subscribe([this] { assets.Advance(); });
        loop.OnFrameEnd().Subscribe([this] { host.CollectDestroyed(); });
    }

    Platform::Engine::EngineTime time;
    Platform::Engine::HeadlessFrameClock clock;
    Platform::Engine::Application application;
    Platform::Engine::FrameLoop loop;
    Platform::Engine::NetworkStatus network;
    Platform::Engine::SceneHost host;
    FakeAssetSystem assets;
};

} // namespace Support::Engine
