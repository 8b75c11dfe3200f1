#pragma once

#include "platform/engine/Preferences.h"
#include "services/analytics/gdpr/EGdprStatus.h"

#include <string_view>

namespace Zelk::Analytics::Gdpr {

// The stored consent outcome, read once without any network access.
class GdprLocalProvider {
public:
    static constexpr std::string_view Key = "Gdpr.Status";

    explicit GdprLocalProvider(const Platform::Engine::IPreferences& preferences);

    bool AnalyticsIsAllowed() const { return _analyticsIsAllowed; }

    // The stored status; a value outside the enumeration is logged with the reader's tag and read
    // as NotInitialized, so a damaged entry never stops a start.
    static EGdprStatus ReadStatus(const Platform::Engine::IPreferences& preferences, std::string_view reader);

private:
    bool _analyticsIsAllowed = false;
};

} // namespace Zelk::Analytics::Gdpr
