/*
 * Lays footprints as particles in two ways that share one particle system: a timed pattern, and a
 * trail along each completed path. Update looks for the seeker until it has one, subscribes
 * OnPathComplete to it, and only then runs the pattern's countdown. OnPathComplete keeps the
 * points and time for the getters, then strides along them through Print. The subscription
 * captures this object, so OnDestroy has to end it.
 */
#include "creatures/views/FootstepsPathBehaviour.h"

#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/nav/NavPath.h"
#include "platform/render/ParticleSystem.h"

#include <cmath>
#include <cstddef>

namespace Ecs::Games::Behaviours {

namespace FootstepsPathBehaviourDetail {

constexpr float PatternPause = 0.22f; // seconds between two prints of the pattern
constexpr float PatternHeight = 0.06f;
constexpr std::int32_t PatternSteps = 15;
constexpr float RightDrift = 0.01f;

// The heading of a ground direction in degrees: 0 faces +z, 90 faces +x.
float Heading(const Platform::Vector3& direction) {
    // x goes first, so the angle runs from +z: (-1, 0, 0) gives -90. Height plays no part.
    return std::atan2(direction.x, direction.z) * 180.0f / Platform::Mathf::Pi;
}

} // namespace FootstepsPathBehaviourDetail

void FootstepsPathBehaviour::Update() {
    if (!_seeker) {
        _seeker = Platform::Nav::FindSeeker(_host);
        Platform::Nav::ISeeker* seeker = _seeker.Get();
        if (seeker == nullptr) return;
        _token =
            seeker->PathCompleted().Subscribe([this](const Platform::Nav::NavPath& path) { OnPathComplete(path); });
        if (Platform::Engine::ABehaviour* follower = seeker->Follower())
            _follower = follower->Owner().GetBehaviourRef(*follower);
    }
    _pause -= _time.DeltaTime();
    if (_pause > 0.0f) return;
    ++_step;
    // Set afresh, not added to, so a long frame still gives one print: 0.05 left less a 0.30 frame
    // is -0.25, then 0.22 again.
    _pause = FootstepsPathBehaviourDetail::PatternPause;
    Platform::Render::ParticleSystem* particles = _particles.Get();
    if (particles == nullptr) return;
    // Odd steps print at +_width, even ones at -_width. As 15 is odd, the sides swap each round:
    // step 1 is at +_width in place 1, step 16 at -_width in the same place.
    const auto side = static_cast<float>(_step % 2);
    const auto along = static_cast<float>(_step % FootstepsPathBehaviourDetail::PatternSteps);
    Platform::Render::EmitParams print;
    print.Position =
        Platform::Vector3{_width * side * 2.0f - _width, FootstepsPathBehaviourDetail::PatternHeight, _length * along};
    print.Velocity = Platform::Vector3{side * FootstepsPathBehaviourDetail::RightDrift, 0.0f, 0.0f};
    print.Rotation = _angle * along;
    particles->Emit(print, 1);
}

void FootstepsPathBehaviour::OnPathComplete(const Platform::Nav::NavPath& path) {
    // Kept before the checks below, so the getters also show a path that lays no prints.
    _points = path.vectorPath();
    _lastPathTime = _time.RealtimeSinceStartup();
    // A stride of nothing would never reach a segment's end.
    if (!(_length > 0.0f) || !std::isfinite(_length) || _points.empty()) return;
    Platform::Render::ParticleSystem* particles = _particles.Get();
    if (particles == nullptr) return;
    Platform::Vector3 walker = _points.front();
    bool isLeft = false;
    for (std::size_t i = 1; i < _points.size(); ++i) {
        const Platform::Vector3 segment = _points[i] - _points[i - 1];
        const float distance = segment.Magnitude();
        // Repeated points give a length of 0, which cannot be divided by; the negated test also
        // catches NaN.
        if (!(distance > 0.0f) || !std::isfinite(distance)) continue;
        const Platform::Vector3 direction = segment / distance;
        const float yaw = FootstepsPathBehaviourDetail::Heading(direction);
        // Prints past the system's cap would not show; a long path at a short stride stops there.
        for (float walked = 0.0f; walked < distance; walked += _length) {
            if (particles->ParticleCount() >= static_cast<std::size_t>(particles->Settings().MaxParticles)) return;
            // Not set back at a corner, so strides stay equal: a segment of 1.0 at stride 0.4 gets
            // prints at 0.4, 0.8 and 1.2, and the next segment goes on from there.
            walker = walker + direction * _length;
            Print(walker, yaw, isLeft);
            isLeft = !isLeft;
        }
    }
}

void FootstepsPathBehaviour::Print(const Platform::Vector3& position, float angle, bool isLeft) {
    Platform::Render::EmitParams print;
    print.Position = position;
    print.Velocity =
        isLeft ? Platform::Vector3{} : Platform::Vector3{FootstepsPathBehaviourDetail::RightDrift, 0.0f, 0.0f};
    print.Rotation = angle;
    if (Platform::Render::ParticleSystem* particles = _particles.Get()) particles->Emit(print, 1);
}

void FootstepsPathBehaviour::Unsubscribe() {
    // False when the seeker let the token go already: nothing left to undo.
    if (Platform::Nav::ISeeker* seeker = _seeker.Get()) static_cast<void>(seeker->PathCompleted().Unsubscribe(_token));
    // With the handle empty, a second call does nothing.
    _seeker = {};
}

void FootstepsPathBehaviour::OnDestroy() { Unsubscribe(); }

} // namespace Ecs::Games::Behaviours
