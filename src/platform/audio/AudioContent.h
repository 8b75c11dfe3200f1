#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Engine {
class AssetSystem;
}

namespace Platform::Audio {

// Registers the clips and mixers that a content file describes with the asset system, each under
// its key, so that loading a key hands out the one shared asset:
//
//   { "clips":  [ { "key": "Sounds/Click", "name": "Click", "length": 0.25,
//                   "channels": 1, "frequency": 44100 } ],
//     "mixers": [ { "key": "Audio/Main", "name": "Main",
//                   "groups": [ { "name": "Music", "parent": "Master" } ],
//                   "parameters": [ { "name": "MusicVolume", "group": "Music", "value": -8.5 } ] } ] }
//
// A file that does not parse, a field missing or out of range, a key given twice: a DataException
// naming the file and the entry, and nothing of the file is registered.
void RegisterAudioContent(Engine::AssetSystem& assets, std::string_view fileName, std::string_view json);

// The same content read without registering it, each asset under its key in the file's order, so
// that the game can hold one of them (its main mixer) from the start and register the rest.
using AudioAssets = std::vector<std::pair<std::string, std::any>>;
AudioAssets ReadAudioContent(std::string_view fileName, std::string_view json);
void RegisterAudioContent(Engine::AssetSystem& assets, const AudioAssets& read);

// What a load handle of a clip or mixer key holds; null for anything else.
std::shared_ptr<const AudioClip> ClipFromAsset(const std::any& asset);
std::shared_ptr<AudioMixer> MixerFromAsset(const std::any& asset);

} // namespace Platform::Audio
