/*
 * Checks a sequence's data once when the asset is built, then plays it by moving a time forward
 * and sending each marker that is reached. The marker order fixed by the asset lets the player
 * keep a single index, _nextMarker, instead of searching at every step. Play, Stop, Time and a
 * change of asset all raise _generation, which tells a running Evaluate that a receiver has
 * changed play under it.
 */
#include "platform/anim/SequencePlayer.h"

#include "platform/anim/AnimationClock.h"
#include "platform/core/Exception.h"

#include <algorithm>
#include <cmath>

namespace Platform::Anim {

SequenceAsset::SequenceAsset(std::string name, float duration, std::vector<std::string> tracks,
                             std::vector<SequenceMarker> markers)
    : _name(std::move(name)), _duration(duration), _tracks(std::move(tracks)), _markers(std::move(markers)) {
    // Reads the member _name, as the constructor's argument has already been moved from. It
    // throws, so the first fault found ends the checks.
    auto bad = [this](const std::string& what) { throw DataException("[Sequence] \"" + _name + "\": " + what); };
    if (!std::isfinite(_duration) || _duration <= 0.0f) bad("the duration must be above 0");
    for (std::size_t i = 0; i < _tracks.size(); ++i) {
        if (_tracks[i].empty()) bad("a track has no name");
        // Searches only the tracks before this one: for A, B, A the third finds the first and
        // fails.
        if (std::find(_tracks.begin(), _tracks.begin() + static_cast<std::ptrdiff_t>(i), _tracks[i]) !=
            _tracks.begin() + static_cast<std::ptrdiff_t>(i)) {
            bad("the track \"" + _tracks[i] + "\" is listed twice");
        }
    }
    for (const SequenceMarker& marker : _markers) {
        if (!std::isfinite(marker.time) || marker.time < 0.0f || marker.time > _duration) {
            bad("the marker \"" + marker.id + "\" lies outside the sequence");
        }
    }
    // Evaluate and Time stop at the first marker that is too late, so they need this order.
    // Markers at the same time keep the order they were listed in.
    std::stable_sort(_markers.begin(), _markers.end(),
                     [](const SequenceMarker& a, const SequenceMarker& b) { return a.time < b.time; });
}

SequencePlayer::SequencePlayer(AnimationClock& clock) : _clock(&clock) { _clock->Add(*this); }

SequencePlayer::~SequencePlayer() {
    if (_clock) _clock->Remove(*this);
}

void SequencePlayer::OnDestroy() {
    if (_clock) _clock->Remove(*this);
    _clock = nullptr;
}

// Stop runs while the old asset is still set, so Stopped listeners see the sequence that ended.
// The bindings are then sized to the new tracks, which SetBinding and GetBinding rely on when they
// index by track position.
void SequencePlayer::Asset(SequenceAssetPtr asset) {
    Stop();
    ++_generation;
    _asset = std::move(asset);
    _bindings.assign(_asset ? _asset->Tracks().size() : 0, {});
    _time = 0.0;
    _nextMarker = 0;
}

std::span<const std::string> SequencePlayer::Tracks() const {
    return _asset ? _asset->Tracks() : std::span<const std::string>{};
}

bool SequencePlayer::SetBinding(std::string_view track, Engine::Ref<Engine::SceneObject> object) {
    const auto tracks = Tracks();
    const auto it = std::find(tracks.begin(), tracks.end(), track);
    if (it == tracks.end()) return false;
    _bindings[static_cast<std::size_t>(it - tracks.begin())] = std::move(object);
    return true;
}

Engine::Ref<Engine::SceneObject> SequencePlayer::GetBinding(std::string_view track) const {
    const auto tracks = Tracks();
    const auto it = std::find(tracks.begin(), tracks.end(), track);
    if (it == tracks.end()) return {};
    return _bindings[static_cast<std::size_t>(it - tracks.begin())];
}

// A time set before Play is dropped. A marker at 0 goes out with the next Evaluate, not from here.
void SequencePlayer::Play() {
    if (!_asset || _playing) return;
    _playing = true;
    _time = 0.0;
    _nextMarker = 0;
    ++_generation;
}

void SequencePlayer::Stop() {
    if (!_playing) return;
    _playing = false;
    _time = 0.0;
    _nextMarker = 0;
    ++_generation;
    // Fires last, so a listener finds the player already reset and may call Play again.
    _stopped.Fire(*this);
}

void SequencePlayer::Time(double seconds) {
    if (!std::isfinite(seconds)) throw Exception("[SequencePlayer] Time must be finite");
    const double duration = _asset ? _asset->Duration() : 0.0;
    _time = std::clamp(seconds, 0.0, duration);
    // Counts again from the first marker, so moving back lets later ones be sent again. With
    // markers at 1, 2 and 3, Time(2) skips only the first; the one at 2 is still due.
    _nextMarker = 0;
    ++_generation;
    if (_asset) {
        const auto markers = _asset->Markers();
        while (_nextMarker < markers.size() && markers[_nextMarker].time < _time) ++_nextMarker;
    }
}

void SequencePlayer::Evaluate(float deltaTime) {
    if (!_playing || !_asset || !std::isfinite(deltaTime) || !Owner().ActiveInHierarchy()) return;
    // A receiver may stop, replay, move or replace the sequence: then the rest of this step is stale.
    const std::uint64_t generation = ++_generation;
    // Keeps the markers alive if a receiver replaces the asset during the step.
    const SequenceAssetPtr asset = _asset;
    // A negative step counts as 0. From 0.9 by 0.3 in a sequence of 1 second, play lands on
    // exactly 1, so a marker at the very end is sent before Stopped fires.
    const double to = std::min(_time + std::max(0.0f, deltaTime), static_cast<double>(asset->Duration()));
    _time = to;
    const auto markers = asset->Markers();
    while (_generation == generation && _nextMarker < markers.size() && markers[_nextMarker].time <= to) {
        // The index moves on before the call, so a receiver that sets the time is not overruled
        // afterwards. The generation is checked between markers, not between receivers of one
        // marker.
        const SequenceMarker& marker = markers[_nextMarker++];
        Owner().ForEachBehaviour<INotificationReceiver>(
            [&](INotificationReceiver& receiver) { receiver.OnNotify(*this, marker); });
    }
    if (_generation == generation && _time >= asset->Duration()) Stop();
}

} // namespace Platform::Anim
