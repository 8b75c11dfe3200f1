#pragma once

#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "platform/di/Injection.h"
#include "progression/quests/keys/RadioChest.h"
#include "services/databases/ADatabase.h"
#include "services/databases/KeyTraits.h"

#include <string>
#include <vector>

template <>
struct Databases::KeyTraits<Ecs::Quests::RadioChestId> {
    static void AppendText(std::string& out, const Ecs::Quests::RadioChestId& key) { out += key.Value(); }
    static bool IsMissing(const Ecs::Quests::RadioChestId&) { return false; }
};

namespace Ecs::Quests {

// What RadioChestDatabase keeps.
struct RadioChestDatabaseNeeds {
    const ::TradeImplementation::Assets::ProductsDatabaseAsset& _products;
};

// The radio's chests by id, filled from the products asset's chest array in its order. A repeated
// id throws: the asset's reader refuses one first, naming the file and the row.
class RadioChestDatabase final : public ::Databases::ADatabase<RadioChestId, RadioChest>,
                                 private Platform::Di::Keeps<RadioChestDatabaseNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;

    explicit RadioChestDatabase(const RadioChestDatabaseNeeds& needs)
        : ADatabase("Ecs.Quests.RadioChestDatabase"), Keeps(needs) {
        for (const RadioChest& chest : _products.RadioChests) Add(chest.Id, chest);
    }
};

} // namespace Ecs::Quests
