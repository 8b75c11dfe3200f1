#pragma once

#include "economy/store/keys/ProductId.h"
#include "items/storekeeper/EGrade.h"
#include "progression/quests/keys/QuestId.h"
#include "progression/quests/keys/RadioQuestQueueId.h"

#include "platform/core/Exception.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ecs::Quests {

// One quest slot of a radio queue entry.
struct QuestElement {
    QuestId Id;
    QuestId ResetQuest;
    // The products that swap the slot's quest and that unlock a waiting slot.
    ::Trade::ProductId SwapProduct;
    ::Trade::ProductId UnlockProduct;

    friend bool operator==(const QuestElement&, const QuestElement&) = default;
};

// One chest of a radio queue entry.
struct ChestElement {
    RadioChestId Id;
    ::Zelk::Storekeeper::EGrade Grade = ::Zelk::Storekeeper::EGrade::None;
    std::int32_t Price = 0;

    friend bool operator==(const ChestElement&, const ChestElement&) = default;
};

// One entry of the radio's daily task queue: its quest slots and chests, and the entry after it.
struct RadioQueueEntry {
    RadioQuestQueueId Id;
    RadioQuestQueueId NextQueue;
    bool IsStart = false;
    std::vector<QuestElement> Quests;
    std::vector<ChestElement> Chests;

    // The quest of a slot a saved state names; a slot the entry lacks is damaged content or save.
    const QuestElement& QuestAt(std::int32_t slot) const {
        if (slot < 0 || static_cast<std::size_t>(slot) >= Quests.size())
            throw Platform::DataException("The radio queue '" + Id.Value() + "' has no quest for slot " +
                                          std::to_string(slot) + " (it has " + std::to_string(Quests.size()) + ")");
        return Quests[static_cast<std::size_t>(slot)];
    }

    friend bool operator==(const RadioQueueEntry&, const RadioQueueEntry&) = default;
};

} // namespace Ecs::Quests
