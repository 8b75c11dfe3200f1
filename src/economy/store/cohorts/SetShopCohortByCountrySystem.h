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

// Once when the project container starts, after the player was created or loaded: the player's shop
// cohort by their country, which is looked up once and then kept in the preference store.
class SetShopCohortByCountrySystem final : public Platform::Di::IInitializable {
public:
    static constexpr std::string_view CountryKey = "PlayerCountry";

    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    SetShopCohortByCountrySystem(SharedContext& shared, Platform::Engine::IPreferences& preferences,
                                 Zelk::Analytics::Gdpr::IGdprWebProvider& geo,
                                 const TradeImplementation::Assets::ShopCohortDatabase& cohorts)
        : _shared(shared), _preferences(preferences), _geo(geo), _cohorts(cohorts) {}

    // A failure is logged; the shop cohort stays as set so far.
    void Initialize() override;

private:
    void SetByCountry(SharedEntity& player, const std::string& country) const;

    SharedContext& _shared;
    Platform::Engine::IPreferences& _preferences;
    Zelk::Analytics::Gdpr::IGdprWebProvider& _geo;
    const TradeImplementation::Assets::ShopCohortDatabase& _cohorts;
};

} // namespace Ecs::Shared
