#pragma once

// The player's cohort and shop cohort, and the test switches of the adverts.

#include "debug/cheats/CheatConfig.h"
#include "economy/store/keys/TradeImplementation/EShopCohortType.h"
#include "platform/di/Injection.h"

#include <string>
#include <string_view>

namespace Platform::Engine {
class IPreferences;
}
namespace Shared {
class SharedContextProvider;
}
namespace TradeImplementation {
class ICohortSettingsDatabase;
class IRewardedAdvertiseProvider;
} // namespace TradeImplementation

namespace Ui::Cheats {

// What CohortCheats keeps; the preferences hold the country the cohorts were chosen by.
struct CohortCheatsNeeds {
    ::Shared::SharedContextProvider& _shared;
    const TradeImplementation::ICohortSettingsDatabase& _cohorts;
    Platform::Engine::IPreferences& _preferences;
};

// Without a player (or the component a press reads) a press logs and changes nothing.
class CohortCheats final : public ICheat, private Platform::Di::Keeps<CohortCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.CohortCheats";
    static constexpr std::string_view Tag = "[CohortCheats]";
    static constexpr std::string_view CountryKey = "PlayerCountry";

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;

    void SetLootboxShopCohort(bool lootbox);
    // Payer when on, Default when off, each the settings row of that cohort.
    void SetPayerCohort(bool payer);
    // The text "Get Info" logs; none, logged, without a player that has the three components.
    std::string Info() const;
    void LogInfo() const;
};

// What ShopCohortCheats keeps.
struct ShopCohortCheatsNeeds {
    ::Shared::SharedContextProvider& _shared;
};

class ShopCohortCheats final : public ICheat, private Platform::Di::Keeps<ShopCohortCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.ShopCohortCheats";

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;

    void SetShopCohort(TradeImplementation::EShopCohortType type);
};

// What AdvertiseCheats keeps.
struct AdvertiseCheatsNeeds {
    ::Shared::SharedContextProvider& _shared;
    TradeImplementation::IRewardedAdvertiseProvider& _rewarded;
};

// "Ads" blocks the development adverts through the Shared flag they read; "Ads disabled" turns the
// rewarded provider off, so it reports no video ready.
class AdvertiseCheats final : public ICheat, private Platform::Di::Keeps<AdvertiseCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.AdvertiseCheats";

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;
};

} // namespace Ui::Cheats
