#pragma once

#include "platform/di/Injection.h"
#include "startup/splash/GdprPanel.h"

#include <functional>
#include <utility>

namespace Support::Startup {

// A consent step with nothing to ask: it ends as soon as it runs.
class ImmediateConsent final : public Ui::Windows::IGdprPanel {
public:
    using Injection = Platform::Di::Interfaces<Ui::Windows::IGdprPanel>;

    void Initialize(Ui::Windows::GdprPanelView*, std::function<void()> onGdpr) override { _onGdpr = std::move(onGdpr); }
    void TryShow() override {
        if (_onGdpr) _onGdpr();
    }

private:
    std::function<void()> _onGdpr;
};

} // namespace Support::Startup
