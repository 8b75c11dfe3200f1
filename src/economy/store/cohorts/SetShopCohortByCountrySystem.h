#pragma once

#include "economy/store/assets/AssetDatabases.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

#include <string_view>

class SharedContext;
class SharedEntity;

namespace Platform::Engine {
class IPreferences;
}
namespace Zelk::Analytics::Gdpr {
class IGdprWebProvider;
}

namespace Ecs::Shared {

// What SetShopCohortByCountrySystem keeps.
struct SetShopCohortByCountrySystemNeeds {
    SharedContext& _shared;
    Platform::Engine::IPreferences& _preferences;
    Zelk::Analytics::Gdpr::IGdprWebProvider& _geo;
    const TradeImplementation::Assets::ShopCohortDatabase& _cohorts;
};

// Once when the project container starts, after the player was created or loaded: the player's shop
// cohort by their country, which is looked up once and then kept in the preference store.
class SetShopCohortByCountrySystem final : public Platform::Di::IInitializable,
                                           private Platform::Di::Keeps<SetShopCohortByCountrySystemNeeds> {
public:
    static constexpr std::string_view CountryKey = "PlayerCountry";

    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    using Keeps::Keeps;

    // A failure is logged; the shop cohort stays as set so far.
    void Initialize() override;

private:
    void SetByCountry(SharedEntity& player, const std::string& country) const;
};

} // namespace Ecs::Shared
