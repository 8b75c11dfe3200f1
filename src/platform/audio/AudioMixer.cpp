/*
 * Holds a tree of volume groups and turns their decibel levels into one linear gain. Create makes
 * the mixer with its root, AddGroup hangs groups below one already present, and ExposeParameter
 * ties a name to a group's level, which SetFloat and GetFloat then reach by that name. Nothing is
 * cached: LinearGain walks up the parents on each call, so a new level counts from the next call
 * on.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"

#include <cmath>

namespace Platform::Audio {

float DecibelsToLinear(float decibels) {
    // The comparison is negated so that NaN gives 0 as well; exactly -80 is silent too. Above
    // that, -20 dB gives 10^(-1) = 0.1.
    if (!(decibels > SilentDecibels)) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixerGroup::LinearGain() const {
    float gain = 1.0f;
    // One silent group on the way up makes the product 0. With -20 dB here and -20 dB in the
    // parent it is 0.1 x 0.1 = 0.01.
    for (const AudioMixerGroup* group = this; group != nullptr; group = group->_parent)
        gain *= DecibelsToLinear(group->_volumeDecibels);
    return gain;
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    std::shared_ptr<AudioMixer> mixer(new AudioMixer(std::move(name)));
    auto master = std::make_unique<AudioMixerGroup>();
    master->_name = "Master";
    master->_mixer = mixer.get();
    mixer->_groups.push_back(std::move(master));
    return mixer;
}

AudioMixerGroup* AudioMixer::Group(std::string_view name) {
    for (const auto& group : _groups) {
        if (group->_name == name) return group.get();
    }
    return nullptr;
}

void AudioMixer::AddGroup(std::string name, std::string_view parent) {
    // The parent must exist already, so groups are added from the top down and the tree cannot
    // form a cycle.
    AudioMixerGroup* above = Group(parent.empty() ? std::string_view("Master") : parent);
    if (above == nullptr)
        throw DataException("[AudioMixer] The group \"" + name + "\" of \"" + _name + "\" names no parent \"" +
                            std::string(parent) + "\"");
    if (name.empty() || Group(name) != nullptr)
        throw DataException("[AudioMixer] \"" + _name + "\" has the group \"" + name + "\" twice or unnamed");
    auto group = std::make_unique<AudioMixerGroup>();
    group->_name = std::move(name);
    group->_mixer = this;
    group->_parent = above;
    _groups.push_back(std::move(group));
}

void AudioMixer::ExposeParameter(std::string name, std::string_view group, float decibels) {
    AudioMixerGroup* target = Group(group);
    if (target == nullptr)
        throw DataException("[AudioMixer] The parameter \"" + name + "\" of \"" + _name + "\" names no group \"" +
                            std::string(group) + "\"");
    if (name.empty() || FindParameter(name) != nullptr)
        throw DataException("[AudioMixer] \"" + _name + "\" exposes \"" + name + "\" twice or unnamed");
    // Set after both checks, so a refused call leaves the level as it was. With two parameters on
    // one group the last write wins.
    target->_volumeDecibels = decibels;
    _parameters.push_back({std::move(name), target});
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) {
    AudioMixerGroup* group = Group(name);
    if (group == nullptr) return nullptr;
    // Shares the mixer's reference count while pointing at the group, which the mixer owns.
    // shared_from_this needs a mixer held by a shared_ptr, as Create returns it.
    return std::shared_ptr<AudioMixerGroup>(shared_from_this(), group);
}

const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
    for (const Parameter& parameter : _parameters) {
        if (parameter.name == name) return &parameter;
    }
    return nullptr;
}

void AudioMixer::ReportUnknown(std::string_view name) const {
    // Once per name: a caller that asks every frame must not flood the log.
    if (_reportedUnknown.emplace(name).second)
        LogSink::Instance().Write(ELogLevel::Error,
                                  "[AudioMixer] \"" + _name + "\" exposes no parameter \"" + std::string(name) + "\"");
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    const Parameter* parameter = FindParameter(name);
    if (parameter == nullptr) {
        ReportUnknown(name);
        return false;
    }
    parameter->group->_volumeDecibels = decibels;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
    const Parameter* parameter = FindParameter(name);
    if (parameter == nullptr) {
        ReportUnknown(name);
        return false;
    }
    decibels = parameter->group->_volumeDecibels;
    return true;
}

} // namespace Platform::Audio
