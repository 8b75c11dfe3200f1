#pragma once

#include "platform/ads/IMediation.h"
#include "platform/billing/IBilling.h"
#include "platform/core/Random.h"
#include "platform/di/Installer.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/DeviceStatus.h"
#include "platform/engine/Input.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Scheduler.h"

namespace Platform::Tween {
class TweenManager;
}

namespace Platform::Audio {
class AudioEngine;
}

namespace Platform::Http {
class IHttpClient;
}

namespace Platform::Cameras {
class CameraImpulses;
}

namespace Platform::Render {
class ShaderGlobals;
}

namespace Platform::Services {
class ILocalClock;
class INotificationService;
class EngineLogHook;
} // namespace Platform::Services

namespace Ecs::Bootstrap {

// The engine's own services, which the game's installers expect in the project container: the
// template installs it first. The engine owns them; the container only hands them out.
struct EngineServices {
    Platform::Engine::IApplication& application;
    Platform::Engine::ITime& time;
    Platform::Engine::SceneHost& host;
    Platform::Engine::AssetSystem& assets;
    Platform::Engine::IPreferences& preferences;
    Platform::Tasks::MainThreadScheduler& scheduler;
    Platform::IRandom& random;
    Platform::Engine::INetworkStatus& network;
    Platform::Ads::IMediation& mediation;
    Platform::Billing::IBilling& billing;
    Platform::Engine::IDeviceInfo& device;
    // The interface's tweens, which the loop steps: panels that animate over game time run on them.
    Platform::Tween::TweenManager& tweens;
    // The touches and keys the interface's input module and the camera kit read.
    Behaviours::HeadlessInput& input;
    // The phone's local clock and notifications, and the log lines the SDKs collect.
    Platform::Services::ILocalClock& localClock;
    Platform::Services::INotificationService& notifications;
    Platform::Services::EngineLogHook& logHook;
    Platform::Audio::AudioEngine& audio;
    Platform::Http::IHttpClient& http;
    // The run's global shader values (the building grid's place and parameters).
    Platform::Render::ShaderGlobals& shaderGlobals;
    // The camera shakes the camera rig knows, and the ones it received.
    Platform::Cameras::CameraImpulses& cameraImpulses;
};

class EngineBindingsInstaller final : public Platform::Di::IInstaller {
public:
    explicit EngineBindingsInstaller(EngineServices services) : _services(services) {}
    // Also the run-long scene-object helpers (the main scene's name), the engine's input under
    // its interface (what the scripted player touches, the interface and the camera kit read),
    // and the headless stand-ins of the
    // product-analytics SDK, of the attribution SDK and of the device's opening of web addresses;
    // the consent geo look-up over the engine's web client.
    void InstallBindings(Platform::Di::Container& container) override;

private:
    EngineServices _services;
};

} // namespace Ecs::Bootstrap
