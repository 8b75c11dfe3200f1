#pragma once

namespace Trade {
struct LootBoxItem;
}
namespace TradeImplementation::Assets {
struct TradeItemEntry;
}

namespace Ui::Offers {

// Gives a prize of the advert spinner where the scene keeps such things.
class ISpinnerSlotsItemGiver {
public:
    virtual ~ISpinnerSlotsItemGiver() = default;

    // entry is the prize's trade-item row; true when the prize went to the mailbox.
    virtual bool GiveItem(const Trade::LootBoxItem& item, const TradeImplementation::Assets::TradeItemEntry& entry) = 0;
};

} // namespace Ui::Offers
