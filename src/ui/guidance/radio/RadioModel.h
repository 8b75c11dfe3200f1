#pragma once

#include "economy/store/IStore.h"
#include "ecs/Quest/QuestFwd.h"
#include "platform/di/Injection.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/keys/QuestId.h"
#include "ui/guidance/radio/RadioAnalytics.h"

#include <memory>
#include <optional>
#include <string>

class DeferredMessageContext;

namespace Shared {
class SharedContextProvider;
}
namespace Ecs {
class IClock;
}
namespace Ecs::Quests {
class QuestsDatabase;
}
namespace TradeImplementation {
class IProductDatabase;
class IProductPurchaserWithRemoveItems;
} // namespace TradeImplementation

namespace Ui::Radio {

// What RadioModel keeps.
struct RadioModelNeeds {
    // The popups go to the deferred message queue as generic ones, as the popup filler sends them.
    DeferredMessageContext& _deferredMessage;
    ::TradeImplementation::IProductPurchaserWithRemoveItems& _purchaser;
    ::TradeImplementation::IProductDatabase& _products;
    ::Shared::SharedContextProvider& _shared;
    const Ecs::IClock& _clock;
    RadioAnalytics& _analytics;
    const ::Ecs::Quests::QuestsDatabase& _database;
};

// What the radio window does to the tasks: the notice of new tasks, swapping an offered or running
// task, unlocking a waiting slot and donating a task's resources. Purchases change the state only
// when they succeed.
class RadioModel final : private Platform::Di::Keeps<RadioModelNeeds> {
public:
    static constexpr const char* SwapAdsProduct = "Product.Radio.Swap.Ads";
    static constexpr const char* UnlockAdsProduct = "Product.Radio.Unlock.Ads";

    using Injection = Platform::Di::Interfaces<>;

    RadioModel(const RadioModelNeeds& needs, ::Ecs::Quests::QuestContextProvider& quests);
    // A purchase that ends after the scene is gone changes nothing.
    ~RadioModel();
    RadioModel(const RadioModel&) = delete;
    RadioModel& operator=(const RadioModel&) = delete;

    // The notice of new tasks once after a switch.
    void OnOpen();
    void OnSwap(const ::Ecs::Quests::QuestId& quest, RadioSelection& selection);
    void OnUnlock(const ::Ecs::Quests::QuestId& quest, RadioSelection& selection);
    // Completes the quest's hidden donate condition, and the quest with it.
    void DonateResources(const ::Ecs::Quests::QuestId& quest);

    void OnPurchaseSwapComplete(const Trade::IProduct& product, Trade::EPurchaseResult result);
    void OnPurchaseUnlockComplete(const Trade::IProduct& product, Trade::EPurchaseResult result);

private:
    std::int32_t PriceOf(const Trade::ProductId& product) const;
    std::string IconOf(const ::Ecs::Quests::QuestId& quest) const;
    void Buy(const Trade::ProductId& product, bool swap);

    QuestContext& _quests;
    std::optional<::Ecs::Quests::QuestId> _quest;
    RadioSelection* _selection = nullptr;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Ui::Radio
