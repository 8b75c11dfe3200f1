/*
 * Holds the splash back until consent is settled, then lets it go on through the callback given to
 * Initialize. Initialize wires the buttons, and TryShow either shows the panel, leaving the rest
 * to OnAccept, or goes on directly. Both paths meet in ApplyGdpr, whose _isInitialized flag keeps
 * a later call from starting the services again.
 */
#include "startup/consent/GdprPanel.h"

#include "economy/adverts/IAds.h"
#include "platform/engine/UrlOpener.h"
#include "services/analytics/CompoundAnalyticsProvider.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/IAttributionInitializer.h"
#include "services/analytics/gdpr/GdprProvider.h"
#include "services/logging/D.h"
#include "ui/framework/windows/keys/OptionsLinks.h"

#include <string>
#include <utility>

namespace Ui::Windows {

namespace {

// Subscribes to a cover button; the disposer lets go unless the button has gone with the cover.
Platform::CompositeDisposable::Disposer Subscribe(const Platform::Engine::Ref<Platform::Ui::Button>& button,
                                                  std::function<void()> handler) {
    Platform::Ui::Button* target = button.Get();
    if (target == nullptr) return {};
    const auto token = target->OnClick().Subscribe(std::move(handler));
    // The disposer holds the reference, not the raw pointer, and looks the button up again when it
    // runs.
    return [button, token] {
        if (auto* still = button.Get()) still->OnClick().Unsubscribe(token);
    };
}

} // namespace

GdprPanel::~GdprPanel() { Dispose(); }

void GdprPanel::Initialize(GdprPanelView* view, std::function<void()> onGdpr) {
    _onGdpr = std::move(onGdpr);
    // The callback is stored before this check, so TryShow can still continue the splash without a
    // view.
    if (view == nullptr) return;
    _view = view->Owner().GetBehaviourRefTo(*view);
    if (auto* accept = view->Accept.Get()) _acceptToken = accept->OnClick().Subscribe([this] { OnAccept(); });
    const auto open = [this](const std::string& address) {
        if (!_browser.OpenURL(address)) D::Error("[GdprPanel]", "The page could not be opened:", address);
    };
    _disposables.Add(Subscribe(view->Terms, [this, open] { open(_links.Terms); }));
    _disposables.Add(Subscribe(view->Policy, [this, open] { open(_links.Policy); }));
}

void GdprPanel::TryShow() {
    // The panel shows only if all three conditions hold; for example, a provider that already
    // allows analytics falls through to the steps below.
    if (_gdprProvider.Initialized() && _gdprProvider.IsGdpr() && !_gdprProvider.AnalyticsAllowed()) {
        Show(true);
        return;
    }
    // A repeated call only runs the callback again.
    if (_isInitialized) {
        Continue();
        return;
    }
    _analyticsProvider.AllowStatisticsSending(true);
    Continue();
    ApplyGdpr();
    _disposables.Dispose();
}

void GdprPanel::OnAccept() {
    // A second tap before the panel has gone must not send the first session again.
    if (_isInitialized) return;
    _analytics.Create("FirstSession").SetParameter("GDPR", "GDPR").Flush();
    _analyticsProvider.AllowStatisticsSending(true);
    _gdprProvider.Apply();
    Continue();
    ApplyGdpr();
    Show(false);
    _disposables.Dispose();
}

void GdprPanel::ApplyGdpr() {
    _isInitialized = true;
    _ads.Initialize();
    _attribution.Initialize();
}

void GdprPanel::Show(bool shown) {
    if (auto* view = _view.Get()) view->Owner().SetActive(shown);
}

void GdprPanel::Continue() {
    if (_onGdpr) _onGdpr();
}

void GdprPanel::Dispose() {
    // Token 0 means no accept subscription. Resetting it lets the destructor call Dispose again
    // after an explicit call without unsubscribing twice.
    if (auto* view = _acceptToken != 0 ? _view.Get() : nullptr) {
        if (auto* accept = view->Accept.Get()) accept->OnClick().Unsubscribe(_acceptToken);
    }
    _acceptToken = 0;
    _disposables.Dispose();
}

} // namespace Ui::Windows
