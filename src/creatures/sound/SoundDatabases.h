/*
 * Lookup tables over a loaded SoundDatabaseAsset: clips with channel settings, clip references,
 * random clip lists and scene themes. Each constructor walks one or two of the asset's lists and
 * files a pointer to every row under the row's id. The rows are not copied, so the asset must
 * outlive these tables, and its lists must not grow, shrink or be reassigned while the tables are
 * in use.
 */
#pragma once

#include "creatures/sound/SoundDatabaseAsset.h"
#include "creatures/sound/SoundTables.h"
#include "platform/di/Injection.h"
#include "services/databases/ADatabase.h"

#include <array>
#include <optional>
#include <string>

namespace Audio {

// The sound table by sound id, and each channel's pool settings.
class ISoundDatabase : public Databases::IDatabase<SoundId, const AudioClipEntry*> {
public:
    // Throws for a channel without settings.
    virtual const AudioSettings& GetSettings(Ecs::Sound::ESoundType type) const = 0;
};

using ISoundClipReferenceDatabase = Databases::IDatabase<SoundClipId, const AudioClipReference*>;
using IRandomAudioClipDatabase = Databases::IDatabase<SoundId, const RandomAudioClip*>;

struct SoundDatabaseNeeds {
    // Held by reference: the asset is neither owned nor copied.
    const Ecs::Sound::SoundDatabaseAsset& _asset;
};

// Rows are added in table order; two rows of one id, or two settings of one channel, stop it.
class SoundDatabase final : public ISoundDatabase, private Platform::Di::Keeps<SoundDatabaseNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ISoundDatabase>;

    explicit SoundDatabase(const SoundDatabaseNeeds& needs);
    const AudioSettings& GetSettings(Ecs::Sound::ESoundType type) const override;

    EntriesView All() const override { return _table.All(); }
    ValuesView Values() const override { return _table.Values(); }
    // Add and Remove change the lookup only; the asset's rows and the channel settings stay as
    // they are. A row added here must stay alive as long as its pointer can be looked up.
    void Add(const SoundId& key, const AudioClipEntry* value) override { _table.Add(key, value); }
    void Remove(const SoundId& key) override { _table.Remove(key); }
    const AudioClipEntry* Get(const SoundId& key) const override { return _table.Get(key); }
    [[nodiscard]] bool TryGet(const SoundId& key, const AudioClipEntry*& value) const override {
        return _table.TryGet(key, value);
    }
    bool Has(const SoundId& key) const override { return _table.Has(key); }
    const AudioClipEntry* operator[](const SoundId& key) const override { return _table[key]; }

private:
    // The class itself derives from ISoundDatabase, so the stock table is held as a member and the
    // overrides above forward to it.
    struct Table final : Databases::ADatabase<SoundId, const AudioClipEntry*> {
        Table() : ADatabase("Audio.Databases.SoundDatabase") {}
    };
    Table _table;
    // One slot per channel, indexed by the value of ESoundType. The braces start both at null,
    // which marks a channel without settings and lets the constructor notice a second row.
    std::array<const AudioSettings*, 2> _settings{};
};

struct SoundClipDatabaseNeeds {
    const Ecs::Sound::SoundDatabaseAsset& _asset;
};

class SoundClipDatabase final : public Databases::ADatabase<SoundClipId, const AudioClipReference*>,
                                private Platform::Di::Keeps<SoundClipDatabaseNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ISoundClipReferenceDatabase>;

    explicit SoundClipDatabase(const SoundClipDatabaseNeeds& needs)
        : ADatabase("Audio.Databases.SoundClipDatabase"), Keeps(needs) {
        // Both bases are constructed before this body runs, so Add and _asset are ready. The loop
        // variable must be a reference: with a copy, the stored address would dangle after each
        // turn.
        for (const AudioClipReference& row : _asset.References) Add(row.Id, &row);
    }
};

struct RandomAudioClipDatabaseNeeds {
    const Ecs::Sound::SoundDatabaseAsset& _asset;
};

// Found by the sound's id, the same id as the clip row's, which is how the random and sequence
// generators get from a row to its list.
class RandomAudioClipDatabase final : public Databases::ADatabase<SoundId, const RandomAudioClip*>,
                                      private Platform::Di::Keeps<RandomAudioClipDatabaseNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IRandomAudioClipDatabase>;

    explicit RandomAudioClipDatabase(const RandomAudioClipDatabaseNeeds& needs)
        : ADatabase("Audio.Databases.RandomAudioClipDatabase"), Keeps(needs) {
        for (const RandomAudioClip& row : _asset.RandomGenerator) Add(row.Id, &row);
    }
};

} // namespace Audio

namespace Ecs::Sound {

using ISceneSounds = ::Databases::IDatabase<std::string, const SceneSoundsTypes::Entry*>;

struct SceneSoundsNeeds {
    const SoundDatabaseAsset& _asset;
};

// Each scene's theme by the scene's id.
class SceneSounds final : public ::Databases::ADatabase<std::string, const SceneSoundsTypes::Entry*>,
                          private Platform::Di::Keeps<SceneSoundsNeeds> {
public:
    using Entry = SceneSoundsTypes::Entry;
    using Injection = Platform::Di::Interfaces<ISceneSounds>;

    explicit SceneSounds(const SceneSoundsNeeds& needs) : ADatabase("Ecs.Sound.SceneSounds"), Keeps(needs) {
        // The key is the scene's text as written, and the value is the whole row, so a caller
        // reads Theme from it.
        for (const Entry& entry : _asset.SceneSounds.All) Add(entry.Scene, &entry);
    }
};

} // namespace Ecs::Sound
