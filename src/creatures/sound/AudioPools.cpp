/*
 * Builds a fixed set of audio sources per channel, lends them out and takes them back. A borrower
 * need not return a source: Get first runs Refresh, which passes every occupied source that no
 * longer plays to Return. A source moves between the vacant and occupied lists, which hold plain
 * pointers to behaviours living on scene objects. Fading works on the channel's mixer level rather
 * than on a single source.
 */
#include "creatures/sound/AudioPools.h"

#include "platform/core/Exception.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <string>

namespace Audio {

void AudioSourceBehaviour::Fade(float endValue, float duration) {
    // Two fades begun from this source would otherwise write the same mixer parameter in turn.
    if (_fade) _fade.Kill();
    const std::shared_ptr<Platform::Audio::AudioMixerGroup> group = _source.OutputAudioMixerGroup;
    if (!group) return;
    std::shared_ptr<Platform::Audio::AudioMixer> mixer = group->Mixer().shared_from_this();
    // The Music channel gives "MusicVolume", so a fade moves the level of the whole channel.
    const std::string parameter = Ecs::Sound::ToString(_type) + "Volume";
    // The callbacks hold the mixer and the name, not this behaviour, so the tween can outlive the
    // source's object.
    _fade = _tweens.To<float>(
        [mixer, parameter] {
            float decibels = 0.0f;
            return mixer->GetFloat(parameter, decibels) ? decibels : 0.0f;
        },
        // A mixer without the parameter has nothing to fade.
        [mixer, parameter](const float& decibels) { (void)mixer->SetFloat(parameter, decibels); }, endValue, duration);
}

AAudioPool::AAudioPool(const AudioPoolNeeds& needs, Ecs::Sound::ESoundType type)
    : Keeps(needs), _settings(_sounds.GetSettings(type)) {
    Platform::Engine::SceneObject& root = Root();
    _parent = &root.CreateChild(_settings.Name);
    _parent->SetSiblingIndex(1);
    const std::string name = _settings.Prefab.IsEmpty() ? std::string("AudioSource") : _settings.Prefab.Key;
    // A negative BufferSize would become a huge reserve once cast to size_t; it counts as 0, and
    // the loop below then makes no source.
    _vacant.reserve(static_cast<std::size_t>(std::max(0, _settings.BufferSize)));
    _occupied.reserve(_vacant.capacity());
    _buffer.reserve(_vacant.capacity());
    const std::shared_ptr<Platform::Audio::AudioMixerGroup> group = _mixer.FindGroup(Ecs::Sound::ToString(type));
    for (int i = 0; i < _settings.BufferSize; ++i) {
        // The source template: an engine source and the behaviour that names its channel.
        Platform::Engine::SceneObject& object = _parent->CreateChild(name);
        // Kept inactive until PlayOnAwake is off and the group is set, so the source never becomes
        // active half configured.
        object.SetActive(false);
        auto& source = object.AddBehaviour<Platform::Audio::AudioSource>();
        auto& behaviour = object.AddBehaviour<AudioSourceBehaviour>(source, type, _tweens);
        source.PlayOnAwake = false;
        source.OutputAudioMixerGroup = group;
        object.SetActive(true);
        for (Platform::Audio::AudioEngine* engine : _engines) engine->Add(source);
        for (IAudioSourceOnCreated* hook : _hooks) hook->Process(behaviour);
        _vacant.push_back(&behaviour);
    }
}

Platform::Engine::SceneObject& AAudioPool::Root() {
    Platform::Engine::Scene& persistent = _host.PersistentScene();
    // The pool made first creates the root and later ones find it by name, which is how they come
    // to share it.
    if (Platform::Engine::SceneObject* found =
            persistent.FindRoot([](const Platform::Engine::SceneObject& o) { return o.Name() == RootName; }))
        return *found;
    Platform::Engine::SceneObject& root = _host.CreateObject(RootName);
    root.DontDestroyOnLoad();
    return root;
}

void AAudioPool::Refresh() {
    // A source still waiting for its clip is not playing yet, so it counts as finished here.
    for (IAudioSourceBehaviour* source : _occupied) {
        if (!source->Source().IsPlaying()) _buffer.push_back(source);
    }
    // Return erases from _occupied, so calling it inside the loop above would break that loop's
    // iteration; hence the separate buffer.
    for (IAudioSourceBehaviour* source : _buffer) Return(*source);
    _buffer.clear();
}

IAudioSourceBehaviour* AAudioPool::Get() {
    Refresh();
    // Runs from the back, so the source returned last is tried first and the erase shifts few
    // entries. Testing i before lowering it keeps the unsigned index from wrapping below 0.
    for (std::size_t i = _vacant.size(); i-- > 0;) {
        IAudioSourceBehaviour* source = _vacant[i];
        if (source->Source().IsPlaying()) continue;
        _vacant.erase(_vacant.begin() + static_cast<std::ptrdiff_t>(i));
        _occupied.push_back(source);
        return source;
    }
    if (_settings.StrictExceptionMode) throw Platform::Exception(ExhaustedText);
    return nullptr;
}

void AAudioPool::Return(IAudioSourceBehaviour& source) {
    Platform::Audio::AudioSource& engine = source.Source();
    // Undoes what a borrower may have changed: loop, clip, parent, position and rolloff. The
    // volume stays as it was left, so each borrower sets its own.
    engine.Stop();
    engine.Loop = false;
    engine.Clip = nullptr;
    source.Object().SetParent(_parent);
    source.Object().LocalPosition({0.0f, 0.0f, 0.0f});
    engine.RolloffMode = Platform::Audio::EAudioRolloffMode::Logarithmic;
    _vacant.push_back(&source);
    if (auto found = std::find(_occupied.begin(), _occupied.end(), &source); found != _occupied.end())
        _occupied.erase(found);
}

void AAudioPool::Stop() {
    for (IAudioSourceBehaviour* source : _vacant) source->Source().Stop();
    for (IAudioSourceBehaviour* source : _occupied) source->Source().Stop();
    // Nothing plays any more, so this moves all the occupied sources back to the vacant list.
    Refresh();
}

void AAudioPool::Dispose() {
    // Only the pointers go, not the scene objects; a later Get finds nothing vacant and returns
    // null or throws.
    _vacant.clear();
    _occupied.clear();
}

} // namespace Audio
