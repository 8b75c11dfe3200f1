#pragma once

#include "creatures/sound/SoundDatabaseAsset.h"
#include "platform/di/Injection.h"
#include "services/databases/ADatabase.h"

namespace Ecs::Sound {

// The creature-sound table, by a creature's voice set.
using IAgentSounds = ::Databases::IDatabase<EAgentSoundType, const AgentSoundsTypes::Entry*>;

// What AgentSounds keeps.
struct AgentSoundsNeeds {
    const SoundDatabaseAsset& _asset;
};

// Filled from the sound asset's rows in their order; a kind without a row has no sounds.
class AgentSounds final : public ::Databases::ADatabase<EAgentSoundType, const AgentSoundsTypes::Entry*>,
                          private Platform::Di::Keeps<AgentSoundsNeeds> {
public:
    using Entry = AgentSoundsTypes::Entry;
    using Data = AgentSoundsTypes::Data;
    using Injection = Platform::Di::Interfaces<IAgentSounds>;

    explicit AgentSounds(const AgentSoundsNeeds& needs) : ADatabase("Ecs.Sound.AgentSounds"), Keeps(needs) {
        for (const Entry& entry : _asset.AgentSounds.All) Add(entry.Type, &entry);
    }
};

} // namespace Ecs::Sound
