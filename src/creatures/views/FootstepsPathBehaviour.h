#pragma once

#include "platform/core/Event.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"
#include "platform/nav/Seeker.h"

#include <cstdint>
#include <vector>

namespace Platform::Engine {
class ITime;
class SceneHost;
} // namespace Platform::Engine
namespace Platform::Render {
class ParticleSystem;
}

namespace Ecs::Games::Behaviours {

// A look at the path finder's work, which no installer binds: prints along every path the scene's
// seeker completes, each `_length` on from the last, and between paths a fixed pattern of prints
// near its own object. Update runs every frame.
class FootstepsPathBehaviour final : public Platform::Engine::ABehaviour {
public:
    FootstepsPathBehaviour(const Platform::Engine::SceneHost& host, const Platform::Engine::ITime& time)
        : _host(host), _time(time) {}
    FootstepsPathBehaviour(const FootstepsPathBehaviour&) = delete;
    FootstepsPathBehaviour& operator=(const FootstepsPathBehaviour&) = delete;

    void Update();

    Platform::Engine::Ref<Platform::Render::ParticleSystem> _particles;
    float _width = 0.1f;
    // The stride along a path; none (0 or less, or not finite) lays no path prints.
    float _length = 0.0f;
    float _angle = 4.0f;

    // The last completed path's points and the real time it came, for the scene view.
    const std::vector<Platform::Vector3>& LastPoints() const { return _points; }
    double LastPathTime() const { return _lastPathTime; }
    Platform::Engine::ABehaviour* Follower() const { return _follower.Get(); }

protected:
    void OnDestroy() override;

private:
    void OnPathComplete(const Platform::Nav::NavPath& path);
    void Print(const Platform::Vector3& position, float angle, bool isLeft);
    void Unsubscribe();

    const Platform::Engine::SceneHost& _host;
    const Platform::Engine::ITime& _time;
    Platform::Engine::Ref<Platform::Nav::ISeeker> _seeker;
    Platform::Event<const Platform::Nav::NavPath&>::Token _token = 0;
    Platform::Engine::Ref<Platform::Engine::ABehaviour> _follower;
    std::int32_t _step = 0;
    float _pause = 0.0f;
    std::vector<Platform::Vector3> _points;
    double _lastPathTime = 0.0;
};

} // namespace Ecs::Games::Behaviours
