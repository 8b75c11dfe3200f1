#pragma once

#include "creatures/sound/SoundDatabases.h"
#include "ecs/Sound/SoundEntity.h"
#include "platform/core/Random.h"
#include "platform/di/Injection.h"
#include "platform/engine/SeededRandom.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Audio {

// Completes a request from its row and sets the clip that will sound.
class ISoundGenerator {
public:
    virtual ~ISoundGenerator() = default;
    virtual ESoundGenerator Type() const = 0;
    virtual void Generate(SoundEntity& request, const AudioClipEntry& row) = 0;
};

class ISoundGeneratorProvider {
public:
    virtual ~ISoundGeneratorProvider() = default;
    virtual void Generate(SoundEntity& request) = 0;
};

// What every generator does first: the pitch, volume, range and mixer group of the row, each only
// where the request has none of its own.
struct DefaultSoundGenerator {
    static void Generate(SoundEntity& request, const AudioClipEntry& row);
};

// Always the row's own clip.
class NoneSoundGenerator final : public ISoundGenerator {
public:
    using Injection = Platform::Di::Interfaces<ISoundGenerator>;
    ESoundGenerator Type() const override { return ESoundGenerator::None; }
    void Generate(SoundEntity& request, const AudioClipEntry& row) override;
};

struct RandomSoundGeneratorNeeds {
    const IRandomAudioClipDatabase& _clips;
    // The clip is drawn apart from the game's own source (see CosmeticRandom).
    Platform::Di::From<Platform::Engine::CosmeticRandom, Platform::IRandom> _random;
};

// One clip of the row's list, each equally likely.
class RandomSoundGenerator final : public ISoundGenerator, private Platform::Di::Keeps<RandomSoundGeneratorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ISoundGenerator>;
    using Keeps::Keeps;
    ESoundGenerator Type() const override { return ESoundGenerator::Random; }
    void Generate(SoundEntity& request, const AudioClipEntry& row) override;
};

struct SequenceSoundGeneratorNeeds {
    const IRandomAudioClipDatabase& _clips;
};

// The next clip of the row's list, by one counter shared by every request of the run; a request
// with its own Index takes that position and leaves the counter.
class SequenceSoundGenerator final : public ISoundGenerator, private Platform::Di::Keeps<SequenceSoundGeneratorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ISoundGenerator>;
    using Keeps::Keeps;
    ESoundGenerator Type() const override { return ESoundGenerator::Sequence; }
    void Generate(SoundEntity& request, const AudioClipEntry& row) override;

    // The position among count clips: the non-negative remainder, so a negative index or a wrapped
    // counter still lands inside the list.
    static std::size_t Position(std::int64_t index, std::size_t count);
    std::uint32_t Counter() const { return _counter; }

private:
    // Unsigned, so that counting past the largest value wraps instead of overflowing.
    std::uint32_t _counter = 0;
};

struct SoundGeneratorProviderNeeds {
    const ISoundDatabase& _sounds;
    std::vector<ISoundGenerator*> _generators;
};

class SoundGeneratorProvider final : public ISoundGeneratorProvider,
                                     private Platform::Di::Keeps<SoundGeneratorProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ISoundGeneratorProvider>;

    explicit SoundGeneratorProvider(const SoundGeneratorProviderNeeds& needs);
    // Throws for a row whose generator kind has no generator bound.
    void Generate(SoundEntity& request) override;

private:
    std::array<ISoundGenerator*, 3> _byType{};
};

} // namespace Audio
