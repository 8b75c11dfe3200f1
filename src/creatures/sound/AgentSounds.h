#pragma once

#include "creatures/sound/SoundTable.h"
#include "creatures/sound/keys/Audio/SoundId.h"
#include "creatures/sound/keys/Sound/EAgentSoundName.h"
#include "creatures/sound/keys/Sound/EAgentSoundType.h"
#include "platform/di/Injection.h"

#include <array>
#include <cstddef>
#include <utility>

namespace Ecs::Sound {

// The voice of one kind of creature, by occasion.
class AgentSoundsEntry {
public:
    static constexpr std::size_t NameCount = 10;

    void Add(EAgentSoundName name, ::Audio::SoundId sound) { _sounds.at(Index(name)) = std::move(sound); }
    // SoundId.None for an occasion the row has no sound for.
    const ::Audio::SoundId& Get(EAgentSoundName name) const {
        return Index(name) < NameCount ? _sounds[Index(name)] : None();
    }

private:
    static std::size_t Index(EAgentSoundName name) { return static_cast<std::size_t>(name); }
    static const ::Audio::SoundId& None() {
        static const ::Audio::SoundId none = ::Audio::SoundId::None();
        return none;
    }

    std::array<::Audio::SoundId, NameCount> _sounds{Filled()};

    static std::array<::Audio::SoundId, NameCount> Filled() {
        std::array<::Audio::SoundId, NameCount> sounds;
        sounds.fill(::Audio::SoundId::None());
        return sounds;
    }
};

// The creature-sound table, by a creature's voice set.
class IAgentSounds {
public:
    virtual ~IAgentSounds() = default;
    virtual bool Has(EAgentSoundType type) const = 0;
    // Only for a type the table has.
    virtual const AgentSoundsEntry& Get(EAgentSoundType type) const = 0;
};

// The table as it stands until the sound content lands: no voice set has sounds, so creatures
// say nothing. Rows added in code are kept, for the features and tests that need some.
class AgentSounds final : public IAgentSounds {
public:
    using Injection = Platform::Di::Interfaces<IAgentSounds>;
    using Entry = AgentSoundsEntry;
    static constexpr std::size_t TypeCount = 10;

    bool Has(EAgentSoundType type) const override { return _table.Has(type); }
    const Entry& Get(EAgentSoundType type) const override { return _table.Get(type); }
    Entry& Add(EAgentSoundType type) { return _table.Add(type); }

private:
    SoundTable<EAgentSoundType, Entry, TypeCount> _table;
};

} // namespace Ecs::Sound
