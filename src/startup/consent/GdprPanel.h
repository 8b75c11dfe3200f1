#pragma once

#include "platform/core/CompositeDisposable.h"
#include "platform/core/Event.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "startup/splash/GdprPanel.h"

#include <functional>

namespace Advertising {
class IAds;
}
namespace Ecs::Analytics {
class IAttributionInitializer;
}
namespace Platform::Engine {
class IUrlOpener;
}
namespace Ui::Windows {
class OptionsLinks;
}
namespace Zelk::Analytics {
class CompoundAnalyticsProvider;
class IAnalytics;
} // namespace Zelk::Analytics
namespace Zelk::Analytics::Gdpr {
class GdprProvider;
}

namespace Ui::Windows {

// What GdprPanel keeps.
struct GdprPanelNeeds {
    const OptionsLinks& _links;
    Zelk::Analytics::Gdpr::GdprProvider& _gdprProvider;
    // The provider that gates sending.
    Zelk::Analytics::CompoundAnalyticsProvider& _analyticsProvider;
    Zelk::Analytics::IAnalytics& _analytics;
    Advertising::IAds& _ads;
    Ecs::Analytics::IAttributionInitializer& _attribution;
    Platform::Engine::IUrlOpener& _browser;
};

// The consent step of the splash: where the consent law applies and the player has not accepted,
// the panel shows with the accept button and the terms and policy links, and the splash waits;
// otherwise the step ends at once. Either way the advert and attribution services start once,
// after the consent is applied.
class GdprPanel final : public IGdprPanel,
                        public Platform::Di::IDisposable,
                        private Platform::Di::Keeps<GdprPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IGdprPanel, Platform::Di::IDisposable>;

    using Keeps::Keeps;
    ~GdprPanel() override;
    GdprPanel(const GdprPanel&) = delete;
    GdprPanel& operator=(const GdprPanel&) = delete;

    void Initialize(GdprPanelView* view, std::function<void()> onGdpr) override;
    void TryShow() override;
    // Nothing to ask of the tracking permission on this platform.
    void CheckTrackingStatus() {}
    void Dispose() override;

private:
    void OnAccept();
    void ApplyGdpr();
    void Show(bool shown);
    void Continue();

    bool _isInitialized = false;
    std::function<void()> _onGdpr;
    // Part of the cover; read as gone should the cover go first.
    Platform::Engine::Ref<GdprPanelView> _view;
    Platform::CompositeDisposable _disposables;
    Platform::Event<>::Token _acceptToken = 0;
};

} // namespace Ui::Windows
