#pragma once

#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Audio {

class AudioMixer;

// Levels below this are silence, as the engine's mixer treats them.
inline constexpr float SilentDecibels = -80.0f;

// A level in decibels as a linear factor: 0 dB is 1, -80 dB and below nothing.
float DecibelsToLinear(float decibels);

// A node of a mixer's tree: a level of its own, applied to everything routed through it and its
// children. Knows the mixer that owns it.
class AudioMixerGroup {
public:
    const std::string& Name() const { return _name; }
    AudioMixer& Mixer() const { return *_mixer; }
    const AudioMixerGroup* Parent() const { return _parent; }
    float VolumeDecibels() const { return _volumeDecibels; }
    // The product of the levels of this group and every group above it.
    float LinearGain() const;

private:
    friend class AudioMixer;
    std::string _name;
    AudioMixer* _mixer = nullptr;
    const AudioMixerGroup* _parent = nullptr;
    float _volumeDecibels = 0.0f;
};

// A mixer asset: a tree of groups under "Master" and parameters exposed by name, each driving the
// level of one group in decibels. Built once from content, shared by every source routed to it.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    // The mixer with its "Master" group.
    static std::shared_ptr<AudioMixer> Create(std::string name);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    const std::string& Name() const { return _name; }
    // A new group under parent (Master when empty); throws when the parent is unknown or the
    // name is taken.
    void AddGroup(std::string name, std::string_view parent = {});
    // Exposes the level of the group under the name, starting at decibels.
    void ExposeParameter(std::string name, std::string_view group, float decibels = 0.0f);

    // The group, held so that the mixer lives as long as a source routed to it; null when unknown.
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name);
    std::size_t GroupCount() const { return _groups.size(); }

    // False for an unknown name, which is logged the first time it is asked for.
    bool SetFloat(std::string_view name, float decibels);
    bool GetFloat(std::string_view name, float& decibels) const;

private:
    explicit AudioMixer(std::string name) : _name(std::move(name)) {}
    struct Parameter {
        std::string name;
        AudioMixerGroup* group;
    };
    AudioMixerGroup* Group(std::string_view name);
    const Parameter* FindParameter(std::string_view name) const;
    void ReportUnknown(std::string_view name) const;

    std::string _name;
    std::vector<std::unique_ptr<AudioMixerGroup>> _groups;
    std::vector<Parameter> _parameters;
    mutable std::set<std::string, std::less<>> _reportedUnknown;
};

} // namespace Platform::Audio
