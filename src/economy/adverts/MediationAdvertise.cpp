/*
 * Starts the mediation SDK and ties it to the application's pause events, and gives the
 * unimplemented advert operations their throwing bodies. Initialize creates a kept scene object
 * that forwards pauses, lets the rewarded part subscribe, then starts the SDK. Rewarded showings
 * themselves are left to MediationRewarded.
 */
#include "economy/adverts/MediationAdvertise.h"

#include "platform/core/Exception.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneHost.h"

#include <utility>

namespace Advertising {

namespace {

[[noreturn]] void NotImplemented(const char* operation) {
    throw Platform::Exception(std::string("The method or operation is not implemented: ") + operation);
}

} // namespace

void ANotImplementedAds::SetOnShowAd(std::function<void(bool)>) { NotImplemented("SetOnShowAd"); }
void ANotImplementedAds::ShowBanner() { NotImplemented("ShowBanner"); }
void ANotImplementedAds::HideBanner() { NotImplemented("HideBanner"); }
void ANotImplementedAds::ShowOfferWall(ShowCallback) { NotImplemented("ShowOfferWall"); }

namespace Mediation {

MediationOnApplicationPauseHandlerBehaviour::MediationOnApplicationPauseHandlerBehaviour(
    Platform::Engine::IApplication& application, std::function<void(bool)> callback)
    : _application(&application), _callback(std::move(callback)) {
    // The handler captures this, so Drop has to unsubscribe it before the behaviour goes away.
    _token = _application->OnPause().Subscribe([this](bool paused) {
        if (_callback) _callback(paused);
    });
}

MediationOnApplicationPauseHandlerBehaviour::~MediationOnApplicationPauseHandlerBehaviour() { Drop(); }

void MediationOnApplicationPauseHandlerBehaviour::OnDestroy() { Drop(); }

// Runs from both OnDestroy and the destructor. Clearing the application pointer makes the second
// run skip the unsubscribe.
void MediationOnApplicationPauseHandlerBehaviour::Drop() {
    _callback = nullptr;
    if (_application != nullptr) _application->OnPause().Unsubscribe(_token);
    _application = nullptr;
}

MediationAdvertise::~MediationAdvertise() {
    // The token is meaningful only after Initialize has subscribed.
    if (_initialized) _mediation.OnInitializationCompleted().Unsubscribe(_initializedToken);
}

void MediationAdvertise::Initialize() {
    if (_initialized) return;
    // Set before the work below, so a nested call returns at once.
    _initialized = true;
    Platform::Engine::SceneObject& forwarder = _host.CreateObject("MediationOnApplicationPauseHandlerBehaviour");
    forwarder.DontDestroyOnLoad();
    // The lambda captures the mediation and not this, so the forwarder does not depend on this
    // service's lifetime, though the mediation must outlive it.
    Platform::Ads::IMediation& mediation = _mediation;
    forwarder.AddBehaviour<MediationOnApplicationPauseHandlerBehaviour>(
        _application, [&mediation](bool paused) { mediation.OnApplicationPause(paused); });
    // Subscribed before Start, so events raised during the start are heard.
    _rewarded.Subscribe();
    _initializedToken = _mediation.OnInitializationCompleted().Subscribe([] {});
    _mediation.Start(_settings.AppId());
}

void MediationAdvertise::RequestInterstitial() {
    if (!_mediation.IsInterstitialReady()) _mediation.LoadInterstitial();
}

} // namespace Mediation
} // namespace Advertising
