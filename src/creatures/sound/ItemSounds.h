#pragma once

#include "creatures/sound/SoundDatabaseAsset.h"
#include "platform/di/Injection.h"
#include "services/databases/ADatabase.h"

namespace Ecs::Sound {

// The item sound table, by the item's sound family.
using IItemSounds = ::Databases::IDatabase<Games::Weapons::EItemSoundType, const ItemSoundsTypes::Entry*>;

// What ItemSounds keeps.
struct ItemSoundsNeeds {
    const SoundDatabaseAsset& _asset;
};

// Filled from the sound asset's rows in their order; a kind without a row has no sounds.
class ItemSounds final : public ::Databases::ADatabase<Games::Weapons::EItemSoundType, const ItemSoundsTypes::Entry*>,
                         private Platform::Di::Keeps<ItemSoundsNeeds> {
public:
    using Entry = ItemSoundsTypes::Entry;
    using Data = ItemSoundsTypes::Data;
    using Injection = Platform::Di::Interfaces<IItemSounds>;

    explicit ItemSounds(const ItemSoundsNeeds& needs) : ADatabase("Ecs.Sound.ItemSounds"), Keeps(needs) {
        for (const Entry& entry : _asset.ItemSounds.All) Add(entry.Type, &entry);
    }
};

} // namespace Ecs::Sound
