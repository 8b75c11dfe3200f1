#pragma once

#include "platform/core/Event.h"
#include "platform/engine/SceneObject.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Anim {

class AnimationClock;
class SequencePlayer;

// A notification marker of a sequence: an id sent to the receivers when play passes its time.
struct SequenceMarker {
    float time = 0.0f; // seconds
    std::string id;
};

// A sequence asset (a timeline): a duration, named tracks that scene objects bind to, and
// notification markers. Immutable and shared.
class SequenceAsset {
public:
    // Throws DataException when the duration is not positive and finite, a track name is empty
    // or repeated, or a marker lies outside 0..duration. Markers are kept in time order.
    SequenceAsset(std::string name, float duration, std::vector<std::string> tracks,
                  std::vector<SequenceMarker> markers);

    const std::string& Name() const { return _name; }
    float Duration() const { return _duration; }
    std::span<const std::string> Tracks() const { return _tracks; }
    std::span<const SequenceMarker> Markers() const { return _markers; }

private:
    std::string _name;
    float _duration;
    std::vector<std::string> _tracks;
    std::vector<SequenceMarker> _markers;
};

using SequenceAssetPtr = std::shared_ptr<const SequenceAsset>;

// A behaviour on the sequence player's object that its markers reach.
class INotificationReceiver {
public:
    virtual void OnNotify(SequencePlayer& origin, const SequenceMarker& marker) = 0;

protected:
    ~INotificationReceiver() = default;
};

// Plays one sequence asset at a time in scaled time: markers reach the receivers on the object in
// time order as play passes them, also many in one large step; Stopped fires once per play, when
// the end is reached or Stop is called while playing.
class SequencePlayer : public Engine::ABehaviour {
public:
    explicit SequencePlayer(AnimationClock& clock);
    ~SequencePlayer() override;
    SequencePlayer(const SequencePlayer&) = delete;
    SequencePlayer& operator=(const SequencePlayer&) = delete;

    // Setting an asset stops the current play (firing Stopped when it was playing) and clears bindings.
    const SequenceAssetPtr& Asset() const { return _asset; }
    void Asset(SequenceAssetPtr asset);
    // The asset's track names, empty without one.
    std::span<const std::string> Tracks() const;
    // Binds a track to a scene object; false (nothing bound) for an unknown track.
    bool SetBinding(std::string_view track, Engine::Ref<Engine::SceneObject> object);
    // The object bound to the track, empty when none.
    Engine::Ref<Engine::SceneObject> GetBinding(std::string_view track) const;

    // Plays from the start, or on from where play stands if it is already playing. Without an
    // asset nothing plays.
    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }
    double Time() const { return _time; }
    // Moves play to seconds (clamped to the asset) without sending the markers on the way.
    void Time(double seconds);

    Event<SequencePlayer&>& Stopped() { return _stopped; }

    // One step of play by deltaTime seconds; the clock calls it once a frame.
    void Evaluate(float deltaTime);

protected:
    void OnDestroy() override;

private:
    friend class AnimationClock;

    void Detach() { _clock = nullptr; }
    void Finish();

    AnimationClock* _clock; // not owned
    SequenceAssetPtr _asset;
    std::vector<Engine::Ref<Engine::SceneObject>> _bindings; // by track
    Event<SequencePlayer&> _stopped;
    double _time = 0.0;
    std::size_t _nextMarker = 0; // the first marker not yet sent in this play
    std::uint64_t _generation = 0;
    bool _playing = false;
};

} // namespace Platform::Anim
