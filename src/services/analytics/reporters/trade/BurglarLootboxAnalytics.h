#pragma once

// The burglar's loot boxes: got, opened and sped up (for coins or an advert), each counted in
// all and by the box's grade.

#include "economy/store/IStore.h"
#include "economy/store/keys/ItemRecord.h"
#include "ecs/Lootbox/LootboxEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Trade {
class IProduct;
}
namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Analytics {

// What BurglarLootboxAnalytics keeps.
struct BurglarLootboxAnalyticsNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    Zelk::Statistics::IStatistics& _statistics;
};

class BurglarLootboxAnalytics : private Platform::Di::Keeps<BurglarLootboxAnalyticsNeeds> {
public:
    using Keeps::Keeps;
    virtual ~BurglarLootboxAnalytics() = default;

    virtual void SendOpen(const LootboxEntity& box);
    // Sends nothing.
    virtual void SendRewardGet(const LootboxEntity& box, const std::vector<Trade::ItemRecord>& items,
                               std::int32_t spinResult);
    // After a speed-up purchase: only one that succeeded is reported.
    virtual void SendBoost(const Trade::IProduct& product, Trade::EPurchaseResult result, const LootboxEntity& box);
    void OnTotalCoinsSpent(const Trade::IProduct& product);
    void OnCurrencyBoost(const LootboxEntity& box);
    void OnAdvertiseBoost(const LootboxEntity& box);
};

// What NewBurglarLootboxAnalyticsSystem keeps.
struct NewBurglarLootboxAnalyticsSystemNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    Zelk::Statistics::IStatistics& _statistics;
};

// A box that became new: one got, in all and by grade.
class NewBurglarLootboxAnalyticsSystem final : public Ecs::AReactiveSystem<LootboxEntity>,
                                               private Platform::Di::Keeps<NewBurglarLootboxAnalyticsSystemNeeds> {
public:
    NewBurglarLootboxAnalyticsSystem(const NewBurglarLootboxAnalyticsSystemNeeds& needs,
                                     ::Shared::LootboxContextProvider& lootbox);

protected:
    bool Filter(LootboxEntity* entity) override;
    void React(std::vector<LootboxEntity*>& entities) override;
};

} // namespace Ecs::Analytics
