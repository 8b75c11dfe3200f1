#pragma once

#include "economy/store/keys/ProductRecord.h"
#include "progression/quests/keys/RadioQuestQueueId.h"
#include "services/databases/ADatabase.h"
#include "services/databases/KeyTraits.h"

#include <string>
#include <vector>

namespace Ecs::Quests {

// A chest of the radio station and what opening it grants.
struct RadioChest {
    RadioChestId Id;
    std::vector<::Trade::ProductRecord> Rewards;
};

} // namespace Ecs::Quests

template <>
struct Databases::KeyTraits<Ecs::Quests::RadioChestId> {
    static void AppendText(std::string& out, const Ecs::Quests::RadioChestId& key) { out += key.Value(); }
    static bool IsMissing(const Ecs::Quests::RadioChestId&) { return false; }
};

namespace Ecs::Quests {

// The radio's chests by id, filled from the products asset's chest array in its order.
class RadioChestDatabase final : public ::Databases::ADatabase<RadioChestId, RadioChest> {
public:
    explicit RadioChestDatabase(const std::vector<RadioChest>& chests) : ADatabase("Ecs.Quests.RadioChestDatabase") {
        for (const RadioChest& chest : chests) Add(chest.Id, chest);
    }
};

} // namespace Ecs::Quests
