#pragma once

#include "creatures/sound/SoundDatabaseAsset.h"
#include "platform/di/Injection.h"
#include "services/databases/ADatabase.h"

namespace Ecs::Sound {

// The action-sound table, by a structure's sound kind.
using IActionSounds = ::Databases::IDatabase<EActionSoundType, const ActionSoundsTypes::Entry*>;

// What ActionSounds keeps.
struct ActionSoundsNeeds {
    const SoundDatabaseAsset& _asset;
};

// Filled from the sound asset's rows in their order; a kind without a row has no sounds.
class ActionSounds final : public ::Databases::ADatabase<EActionSoundType, const ActionSoundsTypes::Entry*>,
                           private Platform::Di::Keeps<ActionSoundsNeeds> {
public:
    using Entry = ActionSoundsTypes::Entry;
    using Data = ActionSoundsTypes::Data;
    using Injection = Platform::Di::Interfaces<IActionSounds>;

    explicit ActionSounds(const ActionSoundsNeeds& needs) : ADatabase("Ecs.Sound.ActionSounds"), Keeps(needs) {
        for (const Entry& entry : _asset.ActionSounds.All) Add(entry.Type, &entry);
    }
};

} // namespace Ecs::Sound
