#pragma once

#include "creatures/sound/SoundTable.h"
#include "creatures/sound/keys/Audio/SoundId.h"
#include "creatures/sound/keys/Sound/EActionSoundName.h"
#include "creatures/sound/keys/Sound/EActionSoundType.h"
#include "platform/di/Injection.h"

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

namespace Ecs::Sound {

// The sounds of one kind of structure, by what happens to it.
class ActionSoundsEntry {
public:
    static constexpr std::size_t NameCount = 13;

    void Add(EActionSoundName name, ::Audio::SoundId sound) { _sounds.at(Index(name)) = std::move(sound); }
    bool Has(EActionSoundName name) const { return Index(name) < NameCount && _sounds[Index(name)].has_value(); }
    // Only for a name the row has.
    const ::Audio::SoundId& Get(EActionSoundName name) const { return *_sounds.at(Index(name)); }

private:
    static std::size_t Index(EActionSoundName name) { return static_cast<std::size_t>(name); }

    std::array<std::optional<::Audio::SoundId>, NameCount> _sounds;
};

// The action-sound table, by a structure's sound kind.
class IActionSounds {
public:
    virtual ~IActionSounds() = default;
    virtual bool Has(EActionSoundType type) const = 0;
    // Only for a type the table has.
    virtual const ActionSoundsEntry& Get(EActionSoundType type) const = 0;
};

// The table as it stands until the sound content lands: no structure kind has sounds, so actions
// play nothing. Rows added in code are kept, for the features and tests that need some.
class ActionSounds final : public IActionSounds {
public:
    using Injection = Platform::Di::Interfaces<IActionSounds>;
    using Entry = ActionSoundsEntry;
    static constexpr std::size_t TypeCount = 17;

    bool Has(EActionSoundType type) const override { return _table.Has(type); }
    const Entry& Get(EActionSoundType type) const override { return _table.Get(type); }
    Entry& Add(EActionSoundType type) { return _table.Add(type); }

private:
    SoundTable<EActionSoundType, Entry, TypeCount> _table;
};

} // namespace Ecs::Sound
