#pragma once

#include "ecs/Quest/QuestFwd.h"
#include "platform/di/Injection.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/keys/RadioChest.h"
#include "progression/quests/keys/RadioQuestQueueId.h"
#include "ui/guidance/keys/ERadioChestState.h"
#include "ui/guidance/radio/GiveItem.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Ecs::Quests {
class RadioChestDatabase;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Storekeeper::PickingUp {
class ISafeGiveStrategy;
}
namespace Trade {
class IInventory;
}
namespace Zelk::Analytics {
class InventoryAnalytics;
}

namespace Ui::Radio {

class RadioAnalytics;

// What the card bar shows of one chest of today's entry.
struct RadioChestView {
    ::Ecs::Quests::RadioChestId Id;
    // "RadioChest.{0}" with the grade's name.
    std::string Icon;
    ERadioChestState State = ERadioChestState::Default;
    std::int32_t Price = 0;
};

// What the chest window opens with (RadioRewardWindow's argument): the ready form with the chest,
// its price and its index among today's chests; the not-ready form with the cards and the price.
struct RadioChestOpen {
    bool IsReady = false;
    ::Ecs::Quests::RadioChest Chest;
    std::int32_t Cards = 0;
    std::int32_t Price = 0;
    // -1 in the not-ready form.
    std::int32_t Index = -1;
};

// What RadioProgressBarModel keeps.
struct RadioProgressBarModelNeeds {
    const ::Ecs::Quests::RadioChestDatabase& _chests;
    Trade::IInventory& _inventory;
    Tarvesk::Windows::IWindowOpener& _windows;
    RadioAnalytics& _analytics;
    ::Storekeeper::PickingUp::ISafeGiveStrategy& _give;
    Zelk::Analytics::InventoryAnalytics& _inventoryAnalytics;
};

// The chests' rules: a chest opens for claiming once the day's radio cards reach its price; claiming
// does not spend the cards.
class RadioProgressBarModel final : private Platform::Di::Keeps<RadioProgressBarModelNeeds> {
public:
    static constexpr const char* CardItem = "Currency.RadioCard";

    using Injection = Platform::Di::Interfaces<>;

    RadioProgressBarModel(const RadioProgressBarModelNeeds& needs, ::Ecs::Quests::QuestContextProvider& quests);

    std::int32_t Cards() const;
    // Brings every chest's state up to the cards (in place) and returns what the bar shows, in order.
    const std::vector<RadioChestView>& Refresh();
    // Opens the chest window for the chest: nothing for a claimed one, the not-ready form below its
    // price, else the ready form (reported).
    void OnChest(const ::Ecs::Quests::RadioChestId& chest);
    // Opens the first chest not claimed yet whose price the cards reach, if any.
    void OpenChestAfterGetReward();
    // The ready form's claim: the chest at the index becomes Gathered and its rewards are given. An
    // index that is not a chest of today's entry (-1 after a claim), or a chest claimed already, does
    // nothing and returns false.
    bool Claim(std::int32_t index, const ::Ecs::Quests::RadioChest& chest);

private:
    QuestContext& _quests;
    GiveItem _giveItem;
    std::vector<RadioChestView> _views;
};

} // namespace Ui::Radio
