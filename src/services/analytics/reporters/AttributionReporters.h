#pragma once

// The attribution SDK's start and its ad-revenue module, and the tutorial milestones the game
// reports to the attribution service.

#include "economy/adverts/AdvertisePaidHandlers.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/services/AttributionSdk.h"
#include "services/analytics/IAttributionInitializer.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Analytics {
class AttributionSettings;
class IAttribution;
} // namespace Ecs::Analytics
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Analytics {

// What AttributionAdRevenueReporter keeps.
struct AttributionAdRevenueReporterNeeds {
    Platform::Services::IAttributionSdk& _sdk;
};

// The SDK's ad-revenue module: started with the SDK, then told the revenue of each advert.
class AttributionAdRevenueReporter final : public Advertising::IAttributionAdRevenue,
                                           private Platform::Di::Keeps<AttributionAdRevenueReporterNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Advertising::IAttributionAdRevenue>;

    using Keeps::Keeps;

    void Start() { _sdk.StartAdRevenue(); }
    void LogAdRevenue(const std::string& adNetwork, int mediationNetwork, double revenue,
                      const std::string& currencyCode, const Parameters& extra) override {
        _sdk.LogAdRevenue(adNetwork, mediationNetwork, revenue, currencyCode, extra);
    }
};

// What AttributionInitializer keeps.
struct AttributionInitializerNeeds {
    AttributionAdRevenueReporter& _adRevenue;
    Platform::Services::IAttributionSdk& _sdk;
    const AttributionSettings& _settings;
};

// Starts the SDK with the build's key and application id, its debug log off, then the ad-revenue
// module. The key and the id are handed to the SDK only, never logged.
class AttributionInitializer final : public IAttributionInitializer,
                                     private Platform::Di::Keeps<AttributionInitializerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IAttributionInitializer>;

    static constexpr bool IsDebug = false;

    using Keeps::Keeps;

    void Initialize() override;
};

// What TutorialAttributionAnalyticsSystem keeps.
struct TutorialAttributionAnalyticsSystemNeeds {
    IAttribution& _attribution;
    Zelk::Statistics::IStatistics& _statistics;
};

// Each listed tutorial step the player moves past to a new furthest step, and the end of the base's
// tutorial once per save.
class TutorialAttributionAnalyticsSystem final : public Ecs::AReactiveSystem<SharedEntity>,
                                                 private Platform::Di::Keeps<TutorialAttributionAnalyticsSystemNeeds> {
public:
    static constexpr const char* PreviousTutorialKey = "PreviousTutorial";
    static constexpr const char* CompleteStep = "CompleteTutorial";
    static constexpr const char* CompleteCounter = "TutorialComplete";
    static constexpr std::array<std::string_view, 3> ReportedSteps{"BaseDiderStartDialogue", "BaseTakeWeapon",
                                                                   "BaseCraftBackpack"};

    TutorialAttributionAnalyticsSystem(const TutorialAttributionAnalyticsSystemNeeds& needs,
                                       ::Shared::SharedContextProvider& shared);

protected:
    bool Filter(SharedEntity* entity) override { return entity->hasTutorial() && entity->tutorial().IsNewRecord; }
    void React(std::vector<SharedEntity*>& entities) override;

private:
    SharedContext& _shared;
};

} // namespace Ecs::Analytics
