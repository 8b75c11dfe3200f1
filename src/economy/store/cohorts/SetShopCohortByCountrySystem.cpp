/*
 * Picks the player's shop cohort from a country, taking the stored one first and asking the geo
 * service only when none is stored. Both paths end in SetByCountry, which gives Default to a
 * country in the cohort table and Lootbox to the others.
 */
#include "economy/store/cohorts/SetShopCohortByCountrySystem.h"

#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/Preferences.h"
#include "services/analytics/gdpr/GdprWebProvider.h"
#include "services/logging/D.h"

#include <exception>
#include <string>

namespace Ecs::Shared {

using TradeImplementation::EShopCohortType;

void SetShopCohortByCountrySystem::Initialize() {
    try {
        SharedEntity* player = _shared.playerEntity();
        if (player == nullptr) throw Platform::Exception("There is no player to set the shop cohort of");
        const std::string stored = _preferences.GetString(CountryKey);
        if (!stored.empty()) {
            SetByCountry(*player, stored);
            return;
        }
        // Set before the lookup, so the player has a cohort even when the geo service throws or
        // gives no country.
        player->ReplaceShopCohort(EShopCohortType::Lootbox);
        const std::string country = _geo.Geo().country;
        if (country.empty()) return;
        SetByCountry(*player, country);
        // An empty answer returns above and is never stored, so the next start asks again.
        _preferences.SetString(CountryKey, country);
    } catch (const Platform::Exception& exception) {
        D::Error("[SetShopCohortByCountrySystem]", exception.what());
    }
}

void SetShopCohortByCountrySystem::SetByCountry(SharedEntity& player, const std::string& country) const {
    player.ReplaceShopCohort(_cohorts.Has(country) ? EShopCohortType::Default : EShopCohortType::Lootbox);
}

} // namespace Ecs::Shared
