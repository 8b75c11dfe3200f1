/*
 * Fills SoundDatabase from the asset: one settings pointer for each channel and one table entry
 * for each clip row. Both point into the asset, and GetSettings answers from the pointers.
 */
#include "creatures/sound/SoundDatabases.h"

#include "services/databases/MapFailures.h"

#include <cstddef>

namespace Audio {

namespace {

std::size_t Slot(Ecs::Sound::ESoundType type) { return static_cast<std::size_t>(type); }

bool IsChannel(Ecs::Sound::ESoundType type) {
    return type == Ecs::Sound::ESoundType::Music || type == Ecs::Sound::ESoundType::Sound;
}

} // namespace

SoundDatabase::SoundDatabase(const SoundDatabaseNeeds& needs) : Keeps(needs) {
    for (const AudioSettingsEntry& entry : _asset.AudioSettings) {
        // The channel test comes first, so Slot is used as an index only for Music or Sound. A
        // second row for a channel finds its slot filled and throws.
        if (!IsChannel(entry.Type) || _settings[Slot(entry.Type)] != nullptr)
            Databases::ThrowDuplicateKey(Ecs::Sound::ToString(entry.Type));
        _settings[Slot(entry.Type)] = &entry.Settings;
    }
    for (const AudioClipEntry& row : _asset.All) _table.Add(row.Id, &row);
}

const AudioSettings& SoundDatabase::GetSettings(Ecs::Sound::ESoundType type) const {
    // An unfilled slot is refused too, so the dereference below cannot meet a null pointer.
    if (!IsChannel(type) || _settings[Slot(type)] == nullptr) Databases::ThrowMissingKey(Ecs::Sound::ToString(type));
    return *_settings[Slot(type)];
}

} // namespace Audio
