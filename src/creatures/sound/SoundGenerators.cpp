/*
 * Completes a sound request from its clip row and picks the clip that will sound.
 * SoundGeneratorProvider finds the row by the request's clip and passes both to the generator of
 * the row's kind. Each generator first lets DefaultSoundGenerator fill the gaps, then sets the
 * clip reference: the row's own id, a random clip or the next in sequence.
 */
#include "creatures/sound/SoundGenerators.h"

#include "services/databases/MapFailures.h"

#include <string>

namespace Audio {

// Minimum and maximum go together: a request with its own pitch or volume range keeps both ends,
// and nothing is mixed with the row's. A second call finds the components present and changes
// nothing.
void DefaultSoundGenerator::Generate(SoundEntity& request, const AudioClipEntry& row) {
    if (!request.hasRandomizePitch()) request.AddRandomizePitch(row.MinPitch, row.MaxPitch);
    if (!request.hasRandomizeVolume()) request.AddRandomizeVolume(row.MinVolume, row.MaxVolume);
    if (!request.hasMaxDistance()) request.AddMaxDistance(row.MaxDistance);
    if (!request.hasAudioMixerType()) request.AddAudioMixerType(row.MixerType);
}

void NoneSoundGenerator::Generate(SoundEntity& request, const AudioClipEntry& row) {
    DefaultSoundGenerator::Generate(request, row);
    request.ReplaceClipReference(SoundClipId(row.Id.Value()));
}

void RandomSoundGenerator::Generate(SoundEntity& request, const AudioClipEntry& row) {
    DefaultSoundGenerator::Generate(request, row);
    const RandomAudioClip* clips = nullptr;
    // A row without a list falls back to its own id, as NoneSoundGenerator does. The empty test
    // also guards the draw below, which needs at least one clip.
    if (_clips.TryGet(row.Id, clips) && !clips->ClipReference.empty()) {
        const int count = static_cast<int>(clips->ClipReference.size());
        // The index relies on Range leaving out its upper bound: with 3 clips the positions are 0
        // to 2, and 3 would be past the end.
        request.ReplaceClipReference(clips->ClipReference[static_cast<std::size_t>(_random->Range(0, count))]);
    } else {
        request.ReplaceClipReference(SoundClipId(row.Id.Value()));
    }
}

std::size_t SequenceSoundGenerator::Position(std::int64_t index, std::size_t count) {
    const auto size = static_cast<std::int64_t>(count);
    // In C++ the remainder takes the sign of the index, so -1 among 3 clips gives -1, which
    // becomes 2, while 7 gives 1. The count must not be zero; Generate tests for an empty list
    // before calling.
    const std::int64_t remainder = index % size;
    return static_cast<std::size_t>(remainder < 0 ? remainder + size : remainder);
}

void SequenceSoundGenerator::Generate(SoundEntity& request, const AudioClipEntry& row) {
    DefaultSoundGenerator::Generate(request, row);
    const RandomAudioClip* clips = nullptr;
    if (_clips.TryGet(row.Id, clips) && !clips->ClipReference.empty()) {
        std::int64_t index = 0;
        // Only a request without an Index moves the counter. As the counter is shared by all rows,
        // a sound played between two others shifts the position the later one gets.
        if (request.hasIndex()) {
            index = request.index().Value;
        } else {
            // The counter reads as the int it stands for; it wraps from the largest to the smallest.
            index = static_cast<std::int32_t>(_counter);
            ++_counter;
        }
        request.ReplaceClipReference(clips->ClipReference[Position(index, clips->ClipReference.size())]);
    } else {
        request.ReplaceClipReference(SoundClipId(row.Id.Value()));
    }
}

SoundGeneratorProvider::SoundGeneratorProvider(const SoundGeneratorProviderNeeds& needs) : Keeps(needs) {
    for (ISoundGenerator* generator : _generators) {
        const auto type = static_cast<std::size_t>(generator->Type());
        // The bound keeps a kind outside the array from being written past its end; such a
        // generator is passed over.
        if (type < _byType.size()) _byType[type] = generator; // a later one of a kind replaces the earlier
    }
}

void SoundGeneratorProvider::Generate(SoundEntity& request) {
    // The request must already have its clip. The row is used below without a null test, so the
    // lookup has to yield a real row.
    const AudioClipEntry* row = _sounds[request.clip().Value];
    const auto type = static_cast<std::size_t>(row->Generator);
    if (type >= _byType.size() || _byType[type] == nullptr)
        Databases::ThrowMissingKey(std::to_string(static_cast<int>(row->Generator)));
    _byType[type]->Generate(request, *row);
}

} // namespace Audio
