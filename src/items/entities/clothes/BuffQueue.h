#pragma once

#include "ecs/Umpire/UmpireEntity.h"

#include <memory>
#include <optional>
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

} // namespace Ecs::Storekeeper
