#pragma once

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"

#include <string_view>

namespace Platform::Render {
class ParticleSystem;
}

namespace Ecs::Games::Behaviours {

// The footprints' effect: one print per call, a little above the ground so it does not sink into
// it. Its object sits at (0, 0.1, 0) once made. Only the particles are read; the print's size and
// spacing are the template's.
class FootstepsBehaviour final : public Platform::Engine::ABehaviour {
public:
    // A right print drifts a hair sideways, so two prints on one spot stay apart.
    void Emit(const Platform::Vector3& position, float angle, bool isLeft);
    void EmitEndPoint(const Platform::Vector3& position, float angle) { Emit(position, angle, false); }

    Platform::Engine::Ref<Platform::Render::ParticleSystem> _particles;
    float _width = 0.1f;
    float _length = 0.0f;
    float _angle = 4.0f;

protected:
    void OnEnable() override;

private:
    bool _placed = false;
};

// The object template the interface asset names for the footprints, and what it builds: a particle
// system whose prints live a few seconds, and the behaviour over it.
inline constexpr std::string_view FootstepsAddress = "Prefabs/Footsteps";
void BuildFootsteps(Platform::Engine::SceneObject& object);

// What FootstepsController keeps.
struct FootstepsControllerNeeds {
    FootstepsBehaviour& _footsteps;
    Platform::Di::SignalBus& _bus;
};

// A print where the player was sent: each destination the command planner marks.
class FootstepsController final : public Platform::Di::IInitializable,
                                  public Platform::Di::IDisposable,
                                  private Platform::Di::Keeps<FootstepsControllerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::IDisposable>;

    // Declares the destination signal unless the planner did first.
    explicit FootstepsController(const FootstepsControllerNeeds& needs);
    ~FootstepsController() override;
    FootstepsController(const FootstepsController&) = delete;
    FootstepsController& operator=(const FootstepsController&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    Platform::Di::SignalToken _token{};
    bool _subscribed = false;
};

} // namespace Ecs::Games::Behaviours
