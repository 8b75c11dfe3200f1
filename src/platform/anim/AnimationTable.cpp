/*
 * Turns JSON text into shared, constant clips, mixers and sequences and finds them again by name.
 * LoadFile reads the text and passes it to Load, which goes through the three sections in a fixed
 * order: clips come first, because mixers look up their children in the table being filled. Each
 * section reads its fields and leaves the name checks and the building of the asset to Insert. A
 * failure leaves Load as an exception, so a partly filled table is not returned.
 */
#include "platform/anim/AnimationTable.h"

#include "platform/core/Exception.h"
#include "platform/core/JsonFields.h"
#include "platform/core/JsonReader.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/Files.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <optional>

namespace Platform::Anim {

namespace {

using Json = nlohmann::json;

using Reader = ::Platform::Json::FieldReader;

// Makes the asset (whose own checks throw) and files it under its name, once.
template <typename Map, typename Make>
void Insert(const Reader& reader, Map& map, const std::string& name, Make make) {
    if (name.empty()) reader.Fail("an entry has no name");
    // Checked up front, since emplace would keep the first entry and drop the second without a
    // word.
    if (map.contains(name)) reader.Fail("the name is listed twice");
    try {
        map.emplace(name, make());
    } catch (const DataException& error) {
        // Raised again through the reader, which was told the current entry, so the asset's own
        // message gets its place in the file. Other exception types pass through unchanged.
        reader.Fail(error.what());
    }
}

} // namespace

AnimationTable AnimationTable::Load(std::string_view fileName, std::string_view json) {
    Reader reader("[AnimationTable]", fileName);
    const Json root = ::Platform::Json::Parse(json, fileName);
    reader.Object(root, "the top level");

    AnimationTable table;
    for (const Json& entry : reader.List(root, "clips")) {
        // A general label that stands until the name is read, so a bad name can be reported too;
        // the named label then replaces it.
        reader.Entry("a clip");
        reader.Object(entry, "a clip");
        AnimationClipData data;
        data.name = reader.Text(entry, "name");
        reader.Entry("clip \"" + data.name + "\"");
        data.length = reader.Number(entry, "length");
        data.isLooping = reader.Flag(entry, "loop");
        data.rootMotionVelocity = reader.Vector(entry, "rootMotion");
        for (const Json& event : reader.List(entry, "events")) {
            reader.Object(event, "an event");
            data.events.push_back(
                {reader.Number(event, "time"), reader.Text(event, "function"), reader.Text(event, "parameter", false)});
        }
        // A copy, because the lambda moves data away while Insert still needs the name: make()
        // runs before emplace builds the key, so a reference to data.name could give an emptied
        // key.
        const std::string name = data.name;
        Insert(reader, table._clips, name, [&] { return std::make_shared<const AnimationClip>(std::move(data)); });
    }
    for (const Json& entry : reader.List(root, "mixers")) {
        reader.Entry("a mixer");
        reader.Object(entry, "a mixer");
        const std::string name = reader.Text(entry, "name");
        reader.Entry("mixer \"" + name + "\"");
        std::vector<MixerChild> children;
        for (const Json& child : reader.List(entry, "children")) {
            reader.Object(child, "a child");
            const std::string clip = reader.Text(child, "clip");
            // Finds only clips of this same document. The mixer then shares the very clip object
            // that Clip() returns.
            AnimationClipPtr found = table.Clip(clip);
            if (!found) reader.Fail("the clip \"" + clip + "\" is not in the table");
            children.push_back({std::move(found), reader.Number(child, "threshold")});
        }
        const float fade = reader.Number(entry, "fade", LinearMixerTransition::DefaultFade);
        // The lambda runs inside Insert, while the captured locals are alive. It moves the
        // children but not the name, which is still to become the key.
        Insert(reader, table._mixers, name,
               [&] { return std::make_shared<const LinearMixerTransition>(name, std::move(children), fade); });
    }
    for (const Json& entry : reader.List(root, "sequences")) {
        reader.Entry("a sequence");
        reader.Object(entry, "a sequence");
        const std::string name = reader.Text(entry, "name");
        reader.Entry("sequence \"" + name + "\"");
        std::vector<std::string> tracks;
        for (const Json& track : reader.List(entry, "tracks")) {
            // Tested first because get would throw the JSON library's own type error instead of
            // the DataException that Load promises.
            if (!track.is_string()) reader.Fail("a track is not a string");
            tracks.push_back(track.get<std::string>());
        }
        std::vector<SequenceMarker> markers;
        for (const Json& marker : reader.List(entry, "markers")) {
            reader.Object(marker, "a marker");
            markers.push_back({reader.Number(marker, "time"), reader.Text(marker, "id")});
        }
        const float duration = reader.Number(entry, "duration");
        Insert(reader, table._sequences, name, [&] {
            return std::make_shared<const SequenceAsset>(name, duration, std::move(tracks), std::move(markers));
        });
    }
    return table;
}

AnimationTable AnimationTable::LoadFile(const std::string& path) {
    const auto text = Engine::Files::ReadWhole(path, 16u * 1024u * 1024u);
    if (!text) throw DataException("[AnimationTable] " + path + ": " + text.Error());
    // A failed read gives the same exception type as bad content, so a caller of LoadFile handles
    // both in one place.
    return Load(path, *text);
}

void AnimationTable::Register(Engine::AssetSystem& assets, std::string key,
                              std::shared_ptr<const AnimationTable> table) {
    if (!table) throw Exception("[AnimationTable] No table to register under \"" + key + "\"");
    assets.RegisterAsset(std::move(key), std::move(table));
}

std::shared_ptr<const AnimationTable> AnimationTable::FromAsset(const std::any& asset) {
    // The pointer form of any_cast gives null on a mismatch instead of throwing. The type must
    // match exactly: a shared_ptr to a non-const table is not recognized.
    if (const auto* table = std::any_cast<std::shared_ptr<const AnimationTable>>(&asset)) return *table;
    return nullptr;
}

template <typename Map>
static typename Map::mapped_type Lookup(const Map& map, std::string_view name) {
    // The maps compare with std::less<>, so the view is searched for without building a string.
    // The result shares ownership and outlives the table.
    const auto it = map.find(name);
    return it == map.end() ? nullptr : it->second;
}

AnimationClipPtr AnimationTable::Clip(std::string_view name) const { return Lookup(_clips, name); }
LinearMixerTransitionPtr AnimationTable::Mixer(std::string_view name) const { return Lookup(_mixers, name); }
SequenceAssetPtr AnimationTable::Sequence(std::string_view name) const { return Lookup(_sequences, name); }

} // namespace Platform::Anim
