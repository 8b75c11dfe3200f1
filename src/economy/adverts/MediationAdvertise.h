#pragma once

#include "economy/adverts/IAds.h"
#include "economy/adverts/MediationRewarded.h"
#include "platform/core/Event.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"

#include <functional>
#include <string>

namespace Platform::Engine {
class IApplication;
class SceneHost;
} // namespace Platform::Engine

namespace Advertising::Mediation {

// Tells its callback whenever the application pauses or resumes; its object is kept across scene
// loads. Destroying it drops the callback.
class MediationOnApplicationPauseHandlerBehaviour final : public Platform::Engine::ABehaviour {
public:
    MediationOnApplicationPauseHandlerBehaviour(Platform::Engine::IApplication& application,
                                                std::function<void(bool)> callback);
    ~MediationOnApplicationPauseHandlerBehaviour() override;

protected:
    void OnDestroy() override;

private:
    void Drop();

    Platform::Engine::IApplication* _application;
    Platform::Event<bool>::Token _token = 0;
    std::function<void(bool)> _callback;
};

// The SDK's application key of each platform.
struct MediationAdvertiseSettings {
    std::string Android;
    std::string Ios;

    const std::string& AppId() const { return Android; }
};

// What MediationAdvertise keeps.
struct MediationAdvertiseNeeds {
    Platform::Ads::IMediation& _mediation;
    MediationRewarded& _rewarded;
    const MediationAdvertiseSettings& _settings;
    Platform::Engine::SceneHost& _host;
    Platform::Engine::IApplication& _application;
};

// The advert service over the mediation SDK.
class MediationAdvertise final : public ANotImplementedAds, private Platform::Di::Keeps<MediationAdvertiseNeeds> {
public:
    using Settings = MediationAdvertiseSettings;

    using Injection = Platform::Di::Interfaces<IAds>;

    using Keeps::Keeps;
    ~MediationAdvertise() override;
    MediationAdvertise(const MediationAdvertise&) = delete;
    MediationAdvertise& operator=(const MediationAdvertise&) = delete;

    bool IsReadyInterstitial() const override { return _mediation.IsInterstitialReady(); }
    bool IsReadyRewarded() const override { return _rewarded.IsAvailable(); }
    bool IsAvailableRewarded() const override { return _rewarded.IsAvailable(); }
    // Starts the SDK once; a second call changes nothing.
    void Initialize() override;
    void ShowInterstitial() override { _mediation.ShowInterstitial(); }
    void RequestInterstitial() override;
    void ShowRewarded(ShowCallback callback) override { _rewarded.Show(std::move(callback)); }

private:
    Platform::Event<>::Token _initializedToken = 0;
    bool _initialized = false;
};

} // namespace Advertising::Mediation
