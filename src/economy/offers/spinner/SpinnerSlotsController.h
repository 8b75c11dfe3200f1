#pragma once

#include "economy/store/assets/RewardTables.h"
#include "platform/di/Injection.h"
#include "world/structures/keys/Lootbox/LootBoxId.h"

#include <cstdint>
#include <vector>

namespace Ecs::Analytics {
class ISpinnerSlotsAnalytics;
}
namespace Platform {
class IRandom;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Trade {
class ILootBoxDatabase;
}
namespace TradeImplementation::Assets {
class TradeItemDatabase;
}

namespace Ui::Offers {

class ILootBoxController;
class ISpinnerSlotsItemGiver;

// What SpinnerSlotsController keeps.
struct SpinnerSlotsControllerNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    const Trade::ILootBoxDatabase& _lootBoxes;
    ILootBoxController& _lootBoxController;
    TradeImplementation::Assets::TradeItemDatabase& _tradeItems;
    Ecs::Analytics::ISpinnerSlotsAnalytics& _analytics;
    ISpinnerSlotsItemGiver& _giver;
    Platform::IRandom& _random;
};

// Opens the advert spinner on a loot box and gives its prize.
class SpinnerSlotsController : private Platform::Di::Keeps<SpinnerSlotsControllerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;

    using Keeps::Keeps;
    virtual ~SpinnerSlotsController() = default;

    // Without every key of the loot box nothing happens: no count, no window. Otherwise counts the
    // spin, takes the keys and opens the spinner window on the loot box's items.
    virtual void Open(const Ecs::Lootbox::LootBoxId& id);
    // Picks one of the items, each as likely as its chance, gives it and returns its index; an empty
    // list throws "Can't find any of item!".
    virtual std::int32_t GiveRandomItem(const std::vector<Trade::LootBoxItem>& items);
    // Gives one prize through the scene's giver; a prize the trade-item table lacks is skipped (the
    // table logs it).
    virtual void AddItem(const Trade::LootBoxItem& item);
};

} // namespace Ui::Offers
