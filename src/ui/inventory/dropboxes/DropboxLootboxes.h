#pragma once

// How the drop box code reads its loot boxes: the grade of a loot box and the rows of reward
// elements, which the selector, the roll, the element factory and the received-reward bookkeeping
// all address by row index, so all of them derive the rows here.

#include "economy/store/assets/RewardTables.h"
#include "items/storekeeper/EGrade.h"
#include "ui/inventory/dropboxes/keys/DropboxEntry.h"

#include <vector>

namespace Trade {
class ILootBoxDatabase;
}
namespace Zelk::Storekeeper {
class IItemsDatabase;
}

namespace Ui::Dropboxes {

class DropboxLootboxes {
public:
    // The grade of the loot box's first item; a loot box without items throws.
    static Zelk::Storekeeper::EGrade GetGrade(const Trade::LootBoxEntry& lootBox,
                                              const Zelk::Storekeeper::IItemsDatabase& items);
    // The loot box of the id; one the table lacks throws, naming the drop box.
    static const Trade::LootBoxEntry& Get(const Trade::ILootBoxDatabase& lootBoxes, const Ecs::Lootbox::LootBoxId& id,
                                          const DropboxId& dropbox);

    // Loot box after loot box in list order, each one's items in table order; a loot box listed
    // twice gives two runs. A loot box the table lacks gives none (the table logs it).
    static std::vector<Trade::LootBoxItem> GetGuaranteedRow(const DropboxEntry& entry,
                                                            const Trade::ILootBoxDatabase& lootBoxes);
    static std::vector<Trade::LootBoxItem> GetPossibleRow(const DropboxEntry& entry,
                                                          const Trade::ILootBoxDatabase& lootBoxes);
};

} // namespace Ui::Dropboxes
