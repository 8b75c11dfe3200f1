/*
 * Settles the consent state at start from the stored status, going to the geo service only when
 * none is stored, and later records the player's acceptance. Initialize sets the flags that the
 * getters report.
 */
#include "services/analytics/gdpr/GdprProvider.h"

#include "services/analytics/gdpr/GdprLocalProvider.h"
#include "services/logging/D.h"

namespace Zelk::Analytics::Gdpr {

void GdprProvider::Initialize() {
    switch (GdprLocalProvider::ReadStatus(_preferences, "[GdprProvider]")) {
    // The one case that reaches the network; the look-up blocks this call until it is answered or
    // times out.
    case EGdprStatus::NotInitialized: {
        const auto geo = _web.GetWebData();
        if (!geo) {
            D::Log("[GdprProvider]", "The geo look-up failed (" + geo.Error() + "); consent is asked this run");
            _isGdpr = true;
            _analyticsAllowed = false;
        } else if (geo->gdpr) {
            _isGdpr = true;
            _analyticsAllowed = false;
            // Once stored, this status spares later starts the look-up, and analytics stay off
            // until Apply replaces it.
            Store(EGdprStatus::NotAgreed);
        } else {
            Store(EGdprStatus::DontNeeded);
            _isGdpr = false;
            _analyticsAllowed = true;
        }
        break;
    }
    case EGdprStatus::NotAgreed:
        _isGdpr = true;
        _analyticsAllowed = false;
        break;
    case EGdprStatus::IsAgreed:
        _isGdpr = true;
        _analyticsAllowed = true;
        break;
    case EGdprStatus::DontNeeded:
        _isGdpr = false;
        _analyticsAllowed = true;
        break;
    }
    // Set after a failed look-up too: it tells that the flags are decided, not that the service
    // answered.
    _initialized = true;
}

void GdprProvider::Apply() {
    Store(EGdprStatus::IsAgreed);
    _isGdpr = true;
    _analyticsAllowed = true;
}

void GdprProvider::Store(EGdprStatus status) {
    _preferences.SetInt(GdprLocalProvider::Key, static_cast<std::int32_t>(status));
    // A failed write is only logged, so the callers set their flags regardless and the run goes on
    // with the new state.
    if (!_preferences.Save())
        D::Error("[GdprProvider]", "The consent status was kept for this run only: the preferences were not written");
}

} // namespace Zelk::Analytics::Gdpr
