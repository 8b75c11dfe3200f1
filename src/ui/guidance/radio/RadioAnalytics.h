#pragma once

#include "ecs/Quest/QuestFwd.h"
#include "platform/di/Injection.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/keys/QuestId.h"
#include "progression/quests/keys/RadioChest.h"
#include "progression/quests/keys/RadioQuestQueueId.h"

#include <set>
#include <string>

namespace Dudero {
template <typename T>
class IMutableProperty;
}
namespace Ecs::Analytics {
class IPurchaseCurrencyAnalytics;
class ISubscriptionAnalytics;
} // namespace Ecs::Analytics
namespace Trade {
class IProduct;
}
namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ui::Radio {

// The window's selected task, which the window's task list sets and the analytics reads.
using RadioSelection = ::Dudero::IMutableProperty<::Ecs::Quests::QuestId>;

// What RadioAnalytics keeps.
struct RadioAnalyticsNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    ::Ecs::Analytics::ISubscriptionAnalytics& _subscription;
    ::Ecs::Analytics::IPurchaseCurrencyAnalytics& _purchase;
    Zelk::Statistics::IStatistics& _statistics;
};

// The radio's reports: event "Quests", sub-events "RadioQuests" and the current queue id.
class RadioAnalytics final : private Platform::Di::Keeps<RadioAnalyticsNeeds> {
public:
    static constexpr const char* AdsSwapStatistic = "SwapRadioQuestAds";

    using Injection = Platform::Di::Interfaces<>;

    RadioAnalytics(const RadioAnalyticsNeeds& needs, ::Ecs::Quests::QuestContextProvider& quests);

    // The selection the take and reward reports name; the window gives it once it exists.
    void Selection(const RadioSelection* selection) { _selection = selection; }

    void OnOpen();
    // Each slot's quest once per analytics object.
    void SendVisible();
    void OnComplete();
    void OnAccept();
    void OnSwap(const Trade::IProduct& product, const ::Ecs::Quests::QuestId& quest);
    void OnBoost(const Trade::IProduct& product, const ::Ecs::Quests::QuestId& quest);
    void OnChestOpen(const ::Ecs::Quests::RadioQuestQueueId& queue, const ::Ecs::Quests::RadioChestId& chest);
    void OnClose();
    void OnResetAnalytics();

private:
    void Send(const std::string& parameter, const std::string& value);

    QuestContext& _quests;
    const RadioSelection* _selection = nullptr;
    std::set<std::string> _visible;
    bool _vipSent = false;
};

} // namespace Ui::Radio
