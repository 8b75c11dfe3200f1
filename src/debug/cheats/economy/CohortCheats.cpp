/*
 * Overrides the player's cohorts and the advert switches from the cheat panel. Cohort presses
 * fetch the player entity from the shared context at that moment and replace a component on it, so
 * no entity pointer is kept between presses. The two cohort cheats share the helpers in
 * CohortCheatsParts, which log under the caller's tag when there is no player. The advert switches
 * bypass the player: one sets a flag on the shared context, the other sets the rewarded provider.
 */
#include "debug/cheats/economy/CohortCheats.h"

#include "debug/cheats/CheatDrawers.h"
#include "economy/adverts/RewardedAdvertiseProviders.h"
#include "economy/store/keys/TradeImplementation/ECohortType.h"
#include "economy/store/keys/TradeImplementation/ICohortSettingsDatabase.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/engine/Preferences.h"
#include "services/logging/D.h"

namespace Ui::Cheats {

using TradeImplementation::ECohortType;
using TradeImplementation::EShopCohortType;

namespace CohortCheatsParts {

// Null has already been logged when it is returned, so callers just stop. The tag and action name
// the cheat and button in that warning.
SharedEntity* Player(::Shared::SharedContextProvider& shared, std::string_view tag, const char* action) {
    SharedEntity* player = shared.Context().playerEntity();
    if (player == nullptr) D::Warning(tag, action, "needs the player: nothing changed");
    return player;
}

void ReplaceShopCohort(::Shared::SharedContextProvider& shared, std::string_view tag, EShopCohortType type) {
    if (SharedEntity* player = Player(shared, tag, "Shop cohort")) player->ReplaceShopCohort(type);
}

} // namespace CohortCheatsParts

void CohortCheats::Create(CheatPanelDrawer& drawer) {
    drawer.BeginFolder("Cohorts", std::string(APanelDrawer::DefaultFolderIcon), false);
    // In both toggles the first label is the off state, which selects the Default cohort.
    drawer.AddToggle({"Shop Cohort\nDefault", "Shop Cohort\nLootboxes"}, 30.0f,
                     [this](bool value) { SetLootboxShopCohort(value); });
    drawer.AddToggle({"Player Cohort\nDefault", "Player Cohort\nPayer"}, 30.0f,
                     [this](bool value) { SetPayerCohort(value); });
    drawer.AddButton("Get Info", [this] { LogInfo(); });
    drawer.EndFolder();
}

void CohortCheats::SetLootboxShopCohort(bool lootbox) {
    CohortCheatsParts::ReplaceShopCohort(_shared, Tag, lootbox ? EShopCohortType::Lootbox : EShopCohortType::Default);
}

void CohortCheats::SetPayerCohort(bool payer) {
    SharedEntity* player = CohortCheatsParts::Player(_shared, Tag, "Player Cohort");
    if (player == nullptr) return;
    // The table logs a cohort it has no row of; the player keeps the one it has.
    const TradeImplementation::CohortSettingsEntry* entry =
        _cohorts.Get(payer ? ECohortType::Payer : ECohortType::Default);
    // The player's component receives the whole settings row, not just the cohort type, which is
    // why a missing row leaves nothing to set.
    if (entry != nullptr) player->ReplaceCohort(*entry);
}

std::string CohortCheats::Info() const {
    SharedEntity* player = _shared.Context().playerEntity();
    // Every component read further down is checked here first, with the null test in front because
    // the others go through the pointer.
    if (player == nullptr || !player->hasCohort() || !player->hasShopCohort() || !player->hasMaxGearScore()) {
        D::Warning(Tag, "Get Info needs the player with its cohort, shop cohort and gear score");
        return {};
    }
    const std::string country = _preferences.GetString(CountryKey);
    // HasKey decides what the country line shows, so a country that was never saved gives the
    // error mark and not whatever GetString returns for a missing key.
    return "Cohort info:\nCohort: " + TradeImplementation::ToString(player->cohort().SettingsEntry.Type) +
           "\nShop Cohort: " + TradeImplementation::ToString(player->shopCohort().Type) +
           "\nGearScore: " + std::to_string(player->maxGearScore().Value) +
           "\nCountry: " + (_preferences.HasKey(CountryKey) ? country : "[ERROR: NOT SAVED]");
}

void CohortCheats::LogInfo() const {
    const std::string info = Info();
    // An empty text means Info has already logged its warning, so nothing more is written.
    if (!info.empty()) D::Error(Tag, info);
}

void ShopCohortCheats::Create(CheatPanelDrawer& drawer) {
    drawer.BeginHorizontalGroup("");
    drawer.AddButton("Default", [this] { SetShopCohort(EShopCohortType::Default); });
    drawer.AddButton("Lootbox", [this] { SetShopCohort(EShopCohortType::Lootbox); });
    drawer.EndGroup();
}

void ShopCohortCheats::SetShopCohort(EShopCohortType type) {
    CohortCheatsParts::ReplaceShopCohort(_shared, "[ShopCohortCheats]", type);
}

void AdvertiseCheats::Create(CheatPanelDrawer& drawer) {
    drawer.ContinueHorizontalGroup("Toggles");
    // On means blocked: the toggle's value goes into the flag unchanged.
    drawer.AddToggle({"Ads", "Ads"}, [this](bool value) { _shared.Context().isAdvertiseBlocked(value); });
    drawer.EndGroup();

    drawer.BeginFolder("Ads", std::string(APanelDrawer::DefaultFolderIcon), false);
    // This toggle is inverted in both directions: on calls Enable(false), and the starting value
    // is the negation of Enable(). With the provider enabled it therefore starts off and shows
    // "Regular".
    drawer.AddToggle([this](bool value) { _rewarded.Enable(!value); })
        .SetLabels({"Regular", "Ads disabled"})
        .SetValue(!_rewarded.Enable())
        .Apply();
    drawer.EndFolder();
}

} // namespace Ui::Cheats
