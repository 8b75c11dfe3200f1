#pragma once

#include "ecs/Umpire/UmpireEntity.h"

#include "ecs/Items/ItemsFwd.h"
#include "ecs/Umpire/UmpireContext.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Ecs::Storekeeper {

// Queues the buffs on or off the character in their order and signals the queue once, so the
// character rules see the change; nothing is queued or signalled for no buffs.
inline void QueueBuffs(UmpireEntity& character, const std::vector<std::shared_ptr<::Ecs::Umpire::IBuff>>& buffs,
                       ::Ecs::Umpire::EModification kind, InstanceId applicator) {
    if (buffs.empty() || !character.hasBuffModifications()) return;
    const auto queue = character.buffModifications().List;
    for (const auto& buff : buffs) {
        queue->push_back(::Ecs::Umpire::BuffModification(applicator, buff, kind, std::nullopt));
    }
    character.ReplaceBuffModifications(queue);
}

// The item's buffs onto or off the wearer's sheet; a wearer without a character is logged.
void QueueItemBuffs(UmpireContext& umpire, const ItemsEntity& item, InstanceId wearer,
                    ::Ecs::Umpire::EModification kind, InstanceId applicator, std::string_view listener);

} // namespace Ecs::Storekeeper
