/*
 * Turns what happens to the burglar's loot boxes into statistics counters, then sends the
 * counters' new values as analytics events. Each report raises its counter first and reads it back
 * after, so the number sent includes the box at hand. The grade's name serves both as the end of
 * the statistics key and as the event's parameter name. SendBoost chooses between the coin and the
 * advert reports, while new boxes are picked up by a reactive system of their own.
 */
#include "services/analytics/reporters/trade/BurglarLootboxAnalytics.h"

#include "economy/store/IProduct.h"
#include "economy/store/analytics/PurchaseCurrencyAnalytics.h"
#include "ecs/Lootbox/LootboxContext.h"
#include "ecs/Lootbox/LootboxMatcher.h"
#include "items/storekeeper/EGrade.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"

namespace Ecs::Analytics {

namespace {

// The box's grade name; a box without a grade is "None".
std::string GradeOf(const LootboxEntity& box) {
    return Zelk::Storekeeper::ToString(box.hasGrade() ? box.grade().Value : Zelk::Storekeeper::EGrade::None);
}

// Counts the key and its per-grade key; answers the per-grade count.
std::int32_t CountWithGrade(Zelk::Statistics::IStatistics& statistics, const std::string& key,
                            const std::string& grade) {
    // The count over all grades is only kept in the statistics; the callers send the per-grade
    // one. For a box without a grade, "Burglar.Opened.Lootbox" and "Burglar.Opened.Lootbox.None"
    // both go up by one.
    statistics.IncrementValue(key, 1.0);
    const std::string perGrade = key + "." + grade;
    statistics.IncrementValue(perGrade, 1.0);
    return statistics.GetEntry(perGrade).Count;
}

} // namespace

void BurglarLootboxAnalytics::SendOpen(const LootboxEntity& box) {
    const std::string grade = GradeOf(box);
    const std::int32_t count = CountWithGrade(_statistics, "Burglar.Opened.Lootbox", grade);
    _analytics.Create("Burglar").SubEvent("ChestsOpen").SetParameter(grade, count).Flush();
}

void BurglarLootboxAnalytics::SendRewardGet(const LootboxEntity&, const std::vector<Trade::ItemRecord>&,
                                            std::int32_t) {}

void BurglarLootboxAnalytics::SendBoost(const Trade::IProduct& product, Trade::EPurchaseResult result,
                                        const LootboxEntity& box) {
    // The check comes before any counter is touched, so a purchase that did not succeed leaves the
    // statistics unchanged as well.
    if (result != Trade::EPurchaseResult::Success) return;
    switch (product.Price().PurchaseMethod()) {
    case Trade::EPurchaseMethod::Advertise:
        OnAdvertiseBoost(box);
        break;
    case Trade::EPurchaseMethod::Currency:
        // A coin boost makes two separate reports: the coins spent so far over all boxes, then the
        // number of boosts for this box's grade.
        OnTotalCoinsSpent(product);
        OnCurrencyBoost(box);
        break;
    // Other purchase methods are neither counted nor sent.
    default:
        break;
    }
}

void BurglarLootboxAnalytics::OnTotalCoinsSpent(const Trade::IProduct& product) {
    static constexpr const char* key = "Burglar.Boost.CoinsSpent.ChestsOpenByCoins";
    // The price is made whole before it is added, so the total is a sum of whole amounts. Starting
    // from nothing, boosts for 30 and then 50 coins send "30" and "80".
    _statistics.IncrementValue(key, static_cast<double>(WholeTotal(product.Price().Amount())));
    _analytics.Create("CoinsBalance")
        .SubEvent("CoinsSpent")
        .SetParameter("ChestsOpenByCoins", std::to_string(WholeTotal(_statistics.GetEntry(key).Total)))
        .Flush();
}

void BurglarLootboxAnalytics::OnCurrencyBoost(const LootboxEntity& box) {
    const std::string grade = GradeOf(box);
    // The "Coins." and "Ads." prefixes keep the two kinds of boost apart for the same grade.
    // Unlike CountWithGrade, neither keeps a count over all grades.
    const std::string key = "Coins.Burglar.Boost.Lootbox." + grade;
    _statistics.IncrementValue(key, 1.0);
    _analytics.Create("Burglar").SubEvent("ChestsOpenByCoins").SetParameter(grade, _statistics.GetEntry(key).Count).Flush();
}

void BurglarLootboxAnalytics::OnAdvertiseBoost(const LootboxEntity& box) {
    const std::string grade = GradeOf(box);
    const std::string key = "Ads.Burglar.Boost.Lootbox." + grade;
    _statistics.IncrementValue(key, 1.0);
    // Read once after the increment, so the "Ads" and "Burglar" events below carry the same number
    // for one boost.
    const std::int32_t count = _statistics.GetEntry(key).Count;
    _analytics.Create("Ads").SubEvent("SpeedUpChests").SetParameter(grade, count).Flush();
    _analytics.Create("Burglar").SubEvent("SpeedUpChests").SetParameter(grade, count).Flush();
}

NewBurglarLootboxAnalyticsSystem::NewBurglarLootboxAnalyticsSystem(const NewBurglarLootboxAnalyticsSystemNeeds& needs,
                                                                   ::Shared::LootboxContextProvider& lootbox)
    : AReactiveSystem(lootbox.Context().CreateCollector(LootboxMatcher::LootCrateState(), Platform::Ecs::GroupEvent::Added)),
      Keeps(needs) {}

bool NewBurglarLootboxAnalyticsSystem::Filter(LootboxEntity* entity) {
    // The has check must come first, since the state is read only when the component is there.
    // Boxes in a state other than New are passed over.
    return entity->hasLootCrateState() && entity->lootCrateState().Value == Ui::Styles::ELootCrateState::New;
}

// Nothing here remembers which boxes were counted, so a box that passes the filter again is
// counted again.
void NewBurglarLootboxAnalyticsSystem::React(std::vector<LootboxEntity*>& entities) {
    for (LootboxEntity* entity : entities) {
        const std::string grade = GradeOf(*entity);
        const std::int32_t count = CountWithGrade(_statistics, "Burglar.Got.Lootbox", grade);
        _analytics.Create("Burglar").SubEvent("ChestsGot").SetParameter(grade, count).Flush();
    }
}

} // namespace Ecs::Analytics
