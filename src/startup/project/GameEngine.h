#pragma once

#include "platform/anim/AnimationClock.h"
#include "platform/audio/AudioEngine.h"
#include "platform/billing/BillingClient.h"
#include "platform/camera/CameraImpulses.h"
#include "platform/camera/CameraRig.h"
#include "platform/core/Exception.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/BehaviourPasses.h"
#include "platform/engine/DeviceStatus.h"
#include "platform/engine/FrameClock.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Input.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/SeededRandom.h"
#include "platform/engine/Time.h"
#include "platform/http/HttpClient.h"
#include "platform/render/Material.h"
#include "platform/services/EngineLogHook.h"
#include "platform/services/LocalTime.h"
#include "platform/services/Notifications.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiSystem.h"
#include "startup/project/EngineBindingsInstaller.h"
#include "startup/project/StoreSdkSettings.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace Ecs::Bootstrap {

// The engine stand-ins wired as the main job runs them, over the application's data folder:
// assets advance at frame begin; waiting tasks resume and the store SDKs answer in the update
// phase; destroyed objects go at frame end; animation players,
// animators and sequence players update in the animation pass. The asset system is a parameter so tests can script its
// operations.
template <typename TAssets = Platform::Engine::AssetSystem>
struct GameEngine {
    static constexpr std::uint64_t DefaultSeed = 11;

    GameEngine(Platform::Engine::ApplicationSettings settings,
               std::unique_ptr<Platform::Engine::IFrameClock> frameClock, std::uint64_t seed = DefaultSeed,
               StoreSdkSettings store = {})
        : clock(Checked(std::move(frameClock))), application(std::move(settings)), loop(time, *clock, application),
          assets(host, &network, nullptr), preferences(application.PersistentDataPath()), scheduler(time), random(seed),
          mediation(time, std::move(store.adverts)), billingStore(time, std::move(store.billing)),
          billing(billingStore, time), device(application.PersistentDataPath()), animations(loop), tweens(time),
          cameraRig(loop, host, time), ui(host, input, time), localClock(time), notifications(localClock),
          logHook(loop), http(loop, network, Platform::Http::HttpSettings{}) {
        loop.Tweens(&tweens);
        loop.OnFrameBegin().Subscribe([this] { assets.Advance(); });
        loop.OnUpdate().Subscribe([this] { scheduler.Update(); });
        loop.OnUpdate().Subscribe([this] { mediation.Update(); });
        loop.OnUpdate().Subscribe([this] { billing.Update(); });
        loop.OnUpdate().Subscribe([this] { notifications.Step(); });
        loop.OnFrameEnd().Subscribe([this] { host.CollectDestroyed(); });
    }
    // The scenes' objects go first, while the tweens, the scheduler and the clocks their behaviours
    // stop on the way out are still here (members go in reverse order, and the host is early).
    ~GameEngine() { host.DestroyAll(); }
    GameEngine(const GameEngine&) = delete;
    GameEngine& operator=(const GameEngine&) = delete;

    EngineServices Services() {
        return {application,   time,      host,    assets, preferences,   scheduler,     random,
                network,       mediation, billing, device, tweens,        input,         localClock,
                notifications, logHook,   audio,   http,   shaderGlobals, cameraImpulses};
    }

    std::unique_ptr<Platform::Engine::IFrameClock> clock;
    Platform::Engine::EngineTime time;
    Platform::Engine::Application application;
    Platform::Engine::FrameLoop loop;
    Platform::Engine::NetworkStatus network;
    Platform::Engine::SceneHost host;
    // The GUI event and the gizmo pass of the behaviours that draw (the developer overlay's), at
    // the frame's end before destroyed objects go.
    Platform::Engine::BehaviourPasses passes{loop, host};
    TAssets assets;
    Platform::Engine::PreferenceStore preferences;
    Platform::Tasks::MainThreadScheduler scheduler;
    Platform::Engine::SeededRandom random;
    Platform::Ads::OfflineMediation mediation;
    Platform::Billing::FakeBillingStore billingStore;
    Platform::Billing::BillingClient billing;
    Platform::Engine::DeviceInfo device;
    Platform::Anim::AnimationClock animations;
    // The interface's tweens (panel fades and moves), stepped by the loop.
    Platform::Tween::TweenManager tweens;
    // Runs the main camera's brain after every late tick.
    Platform::Cameras::CameraRig cameraRig;
    // The camera shakes beside the rig: their definitions, and the events the rig received.
    Platform::Cameras::CameraImpulses cameraImpulses{time};
    // What a player would touch; the scripted player and the tests set it.
    Behaviours::HeadlessInput input;
    // Sends the touches to the scenes' interface, through the event system the canvases bring, once
    // attached to the loop: only a run that touches (the scripted player) pays for its frames.
    Platform::Ui::UiSystem ui;
    // The phone's local clock (UTC headless) and its notifications, which fire as it passes their time.
    Platform::Services::LocalClock localClock;
    Platform::Services::HeadlessNotifications notifications;
    // Every log line, handed to the SDKs that collect them on the main thread.
    Platform::Services::EngineLogHook logHook;
    // The audio device: advances the pooled sources and records what would be heard.
    Platform::Audio::AudioEngine audio{loop, time};
    // The web exchanges the game makes (the start's consent look-up); it goes first, joining its
    // threads while the loop and the network status are still here.
    Platform::Http::HttpClient http;
    // The global shader values the game sets; nothing draws them headless.
    Platform::Render::ShaderGlobals shaderGlobals;

private:
    static std::unique_ptr<Platform::Engine::IFrameClock> Checked(std::unique_ptr<Platform::Engine::IFrameClock> c) {
        if (!c) throw Platform::Exception("[GameEngine] A frame clock is required");
        return c;
    }
};

} // namespace Ecs::Bootstrap
