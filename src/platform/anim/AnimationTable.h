#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/anim/SequencePlayer.h"

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Platform::Engine {
class AssetSystem;
}

namespace Platform::Anim {

// A content table of animation assets by name: clips, linear mixers over those clips, and
// sequences. Read from JSON and checked as a whole at load:
//   {"clips": [{"name", "length", "loop", "rootMotion": [x, y, z],
//               "events": [{"time", "function", "parameter"}]}],
//    "mixers": [{"name", "fade", "children": [{"clip", "threshold"}]}],
//    "sequences": [{"name", "duration", "tracks": [names], "markers": [{"time", "id"}]}]}
class AnimationTable {
public:
    // Throws DataException naming the file and the entry for anything malformed or unchecked.
    static AnimationTable Load(std::string_view fileName, std::string_view json);
    static AnimationTable LoadFile(const std::string& path);

    // The table as an asset of the asset system under key, and back from a loaded asset.
    static void Register(Engine::AssetSystem& assets, std::string key, std::shared_ptr<const AnimationTable> table);
    // Null when the asset is not a table.
    static std::shared_ptr<const AnimationTable> FromAsset(const std::any& asset);

    // Null when the table has no such entry.
    AnimationClipPtr Clip(std::string_view name) const;
    LinearMixerTransitionPtr Mixer(std::string_view name) const;
    SequenceAssetPtr Sequence(std::string_view name) const;

    std::size_t ClipCount() const { return _clips.size(); }
    std::size_t MixerCount() const { return _mixers.size(); }
    std::size_t SequenceCount() const { return _sequences.size(); }

private:
    std::map<std::string, AnimationClipPtr, std::less<>> _clips;
    std::map<std::string, LinearMixerTransitionPtr, std::less<>> _mixers;
    std::map<std::string, SequenceAssetPtr, std::less<>> _sequences;
};

} // namespace Platform::Anim
