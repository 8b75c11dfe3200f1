/*
 * Turns a JSON content file into shared clips and mixers and hands them to the asset system by
 * key. Reading and registering are separate steps, joined by a list of keys and std::any values.
 * Since std::any gives a value back only under its exact type, the types stored by
 * ReadAudioContent must match those asked for by ClipFromAsset and MixerFromAsset.
 */
#include "platform/audio/AudioContent.h"

#include "platform/core/JsonFields.h"
#include "platform/core/JsonReader.h"
#include "platform/engine/AssetSystem.h"

#include <set>
#include <utility>
#include <vector>

namespace Platform::Audio {

void RegisterAudioContent(Engine::AssetSystem& assets, std::string_view fileName, std::string_view json) {
    RegisterAudioContent(assets, ReadAudioContent(fileName, json));
}

void RegisterAudioContent(Engine::AssetSystem& assets, const AudioAssets& read) {
    for (const auto& [key, asset] : read) assets.RegisterAsset(key, asset);
}

AudioAssets ReadAudioContent(std::string_view fileName, std::string_view json) {
    using Json = nlohmann::json;
    Platform::Json::FieldReader reader("[AudioContent]", fileName);
    const Json root = Platform::Json::Parse(json, fileName);
    reader.Object(root, "the top level");
    // One set serves both lists, so a clip and a mixer cannot share a key. It lasts for one call
    // and does not see keys from other files.
    std::set<std::string, std::less<>> keys;
    const auto claim = [&](const std::string& key) {
        if (key.empty()) reader.Fail("an entry has no key");
        if (!keys.insert(key).second) reader.Fail("the key is listed twice");
    };

    // Everything is read before anything is registered, so a bad file leaves no half of itself.
    AudioAssets read;
    for (const Json& entry : reader.List(root, "clips")) {
        reader.Entry("a clip");
        reader.Object(entry, "a clip");
        const std::string key = reader.Text(entry, "key");
        // Names the entry by its key before claim runs, so that a duplicate is reported under that
        // key.
        reader.Entry("clip \"" + key + "\"");
        claim(key);
        auto clip = std::make_shared<AudioClip>();
        clip->name = reader.Text(entry, "name", false);
        if (clip->name.empty()) clip->name = key;
        clip->length = reader.Number(entry, "length");
        // Written as a negation so that NaN is refused along with 0 and negative lengths.
        if (!(clip->length > 0.0f)) reader.Fail("\"length\" must be more than 0 seconds");
        clip->channels = reader.Integer(entry, "channels", 1);
        if (clip->channels < 1 || clip->channels > 8) reader.Fail("\"channels\" must be 1 to 8");
        clip->frequency = reader.Integer(entry, "frequency", 44100);
        if (clip->frequency <= 0) reader.Fail("\"frequency\" must be more than 0");
        // The conversion to a pointer to const is needed: stored as shared_ptr<AudioClip>, the
        // clip would come back from ClipFromAsset as null.
        read.emplace_back(key, std::shared_ptr<const AudioClip>(std::move(clip)));
    }
    for (const Json& entry : reader.List(root, "mixers")) {
        reader.Entry("a mixer");
        reader.Object(entry, "a mixer");
        const std::string key = reader.Text(entry, "key");
        reader.Entry("mixer \"" + key + "\"");
        claim(key);
        std::string name = reader.Text(entry, "name", false);
        auto mixer = AudioMixer::Create(name.empty() ? key : std::move(name));
        try {
            // Groups are added before parameters because each parameter names the group it belongs
            // to.
            for (const Json& group : reader.List(entry, "groups")) {
                reader.Object(group, "a group");
                mixer->AddGroup(reader.Text(group, "name"), reader.Text(group, "parent", false));
            }
            for (const Json& parameter : reader.List(entry, "parameters")) {
                reader.Object(parameter, "a parameter");
                mixer->ExposeParameter(reader.Text(parameter, "name"), reader.Text(parameter, "group"),
                                       reader.Number(parameter, "value", 0.0f));
            }
        } catch (const DataException& error) {
            // The mixer's own complaint, with the file and entry in front.
            if (std::string_view(error.what()).starts_with("[AudioMixer]")) reader.Fail(error.what());
            // Other errors, such as the reader's own from inside this block, pass on unchanged
            // instead of being wrapped a second time.
            throw;
        }
        read.emplace_back(key, std::move(mixer));
    }
    return read;
}

// The pointer form of any_cast yields null for another type or an empty any, where the reference
// form would throw. The result shares ownership of the registered clip.
std::shared_ptr<const AudioClip> ClipFromAsset(const std::any& asset) {
    if (const auto* clip = std::any_cast<std::shared_ptr<const AudioClip>>(&asset)) return *clip;
    return nullptr;
}

// The mixer is handed out non-const, so a change made through one holder is seen by all who loaded
// that key.
std::shared_ptr<AudioMixer> MixerFromAsset(const std::any& asset) {
    if (const auto* mixer = std::any_cast<std::shared_ptr<AudioMixer>>(&asset)) return *mixer;
    return nullptr;
}

} // namespace Platform::Audio
