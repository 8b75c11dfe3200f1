#pragma once

#include "combat/keys/Weapons/EItemSoundName.h"
#include "combat/keys/Weapons/EItemSoundType.h"
#include "creatures/sound/keys/Audio/SoundId.h"
#include "platform/di/Injection.h"

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace Ecs::Sound {

// The sounds of one item family, by slot.
class ItemSoundsEntry {
public:
    using Name = Games::Weapons::EItemSoundName;
    static constexpr std::size_t SlotCount = 5;

    void Add(Name name, ::Audio::SoundId sound) { _slots[Index(name)].push_back(std::move(sound)); }
    // The first sound of the slot, or the empty sound id when the slot has none.
    const ::Audio::SoundId& Get(Name name) const {
        const std::vector<::Audio::SoundId>& slot = _slots[Index(name)];
        return slot.empty() ? Empty() : slot.front();
    }

private:
    // A value outside the enumeration reads as an empty slot rather than past the table.
    static std::size_t Index(Name name) {
        const auto index = static_cast<std::size_t>(name);
        return index < SlotCount ? index : SlotCount;
    }
    static const ::Audio::SoundId& Empty() {
        static const ::Audio::SoundId empty{std::string()};
        return empty;
    }

    std::array<std::vector<::Audio::SoundId>, SlotCount + 1> _slots;
};

// The item sound table, by the item's sound family.
class IItemSounds {
public:
    virtual ~IItemSounds() = default;
    virtual bool Has(Games::Weapons::EItemSoundType type) const = 0;
    // Only for a type the table has.
    virtual const ItemSoundsEntry& Get(Games::Weapons::EItemSoundType type) const = 0;
};

// The table as it stands until the sound content lands: no family has sounds, so items play
// nothing. Entries added in code are kept, for the features and tests that need some.
class ItemSounds final : public IItemSounds {
public:
    using Injection = Platform::Di::Interfaces<IItemSounds>;
    static constexpr std::size_t TypeCount = 19;

    bool Has(Games::Weapons::EItemSoundType type) const override {
        const auto index = static_cast<std::size_t>(type);
        return index < TypeCount && _has[index];
    }
    const ItemSoundsEntry& Get(Games::Weapons::EItemSoundType type) const override {
        return _entries[Has(type) ? static_cast<std::size_t>(type) : 0];
    }
    ItemSoundsEntry& Add(Games::Weapons::EItemSoundType type) {
        const auto index = static_cast<std::size_t>(type);
        _has.at(index) = true;
        return _entries[index];
    }

private:
    std::array<ItemSoundsEntry, TypeCount> _entries;
    std::array<bool, TypeCount> _has{};
};

} // namespace Ecs::Sound
