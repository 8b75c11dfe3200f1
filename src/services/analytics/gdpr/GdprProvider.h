#pragma once

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/Preferences.h"
#include "services/analytics/gdpr/EGdprStatus.h"
#include "services/analytics/gdpr/GdprWebProvider.h"

namespace Zelk::Analytics::Gdpr {

// What GdprProvider keeps.
struct GdprProviderNeeds {
    Platform::Engine::IPreferences& _preferences;
    GdprWebProvider& _web;
};

// Decides once per install whether analytics may be sent: the geo service's answer is stored under
// GdprLocalProvider::Key, and later starts read it back. A look-up that fails is no answer: the run
// asks for consent, nothing is stored, and the next start looks up again.
class GdprProvider final : public Platform::Di::IInitializable, private Platform::Di::Keeps<GdprProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    using Keeps::Keeps;

    void Initialize() override;
    // The player accepted.
    void Apply();

    bool Initialized() const { return _initialized; }
    // Whether the consent law applies to this player.
    bool IsGdpr() const { return _isGdpr; }
    bool AnalyticsAllowed() const { return _analyticsAllowed; }

private:
    void Store(EGdprStatus status);

    bool _initialized = false;
    bool _isGdpr = false;
    bool _analyticsAllowed = false;
};

} // namespace Zelk::Analytics::Gdpr
