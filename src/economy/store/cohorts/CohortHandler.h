#pragma once

#include "economy/store/IProduct.h"
#include "economy/store/assets/AssetDatabases.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"

#include <string_view>

class SharedContext;

namespace Ecs {
class IClock;
}
namespace Shared {
class SharedContextProvider;
}
namespace Ecs::Analytics {
class IAttribution;
}
namespace Zelk::Analytics {
class IAnalytics;
}

namespace TradeImplementation {

// Moves the player's cohort on a real-money purchase.
class ICohortHandler {
public:
    virtual ~ICohortHandler() = default;
    virtual void UpdateCohort(const Trade::IProduct& product) = 0;
};

// What CohortHandler keeps.
struct CohortHandlerNeeds {
    SharedContext& _shared;
    const Assets::CohortSettingsDatabase& _cohorts;
    Zelk::Analytics::IAnalytics& _analytics;
    Ecs::Analytics::IAttribution& _attribution;
};

// A Default player becomes a Payer on the first paid product other than the default subscription.
class CohortHandler final : public ICohortHandler, private Platform::Di::Keeps<CohortHandlerNeeds> {
public:
    static constexpr std::string_view SubscriptionProduct = "Product.Subscription.Default";

    using Injection = Platform::Di::Interfaces<ICohortHandler>;

    using Keeps::Keeps;

    void UpdateCohort(const Trade::IProduct& product) override;
};

// What ResetCohortSystem keeps.
struct ResetCohortSystemNeeds {
    const Ecs::IClock& _clock;
    const Assets::CohortSettingsDatabase& _cohorts;
};

// When a gameplay or world-map scene starts: a player past three days without a real-money purchase
// falls back to the Default cohort.
class ResetCohortSystem final : public ::Ecs::ASystem<Platform::Ecs::IInitializeSystem>,
                                private Platform::Di::Keeps<ResetCohortSystemNeeds> {
public:
    static constexpr double FallbackSeconds = 3 * 86400.0;

    ResetCohortSystem(const ResetCohortSystemNeeds& needs, ::Shared::SharedContextProvider& shared);

    void Initialize() override;

private:
    SharedContext& _shared;
};

} // namespace TradeImplementation
