/*
 * Leaves a footprint particle wherever a TargetPositionSignal points. FootstepsController
 * subscribes in Initialize and passes each signal to the behaviour, which emits one particle
 * through the system that BuildFootsteps attached to the same object.
 */
#include "creatures/views/FootstepsBehaviour.h"

#include "creatures/views/TargetPositionSignal.h"
#include "platform/render/ParticleSystem.h"

#include <cstdint>

namespace Ecs::Games::Behaviours {

namespace FootstepsBehaviourDetail {

constexpr Platform::Vector3 Lift{0.0f, 0.1f, 0.0f};
constexpr Platform::Vector3 RightDrift{0.01f, 0.0f, 0.0f};
// A print fades a while after the player left it.
constexpr float PrintLifetime = 3.0f;
constexpr std::int32_t MaxPrints = 64;

} // namespace FootstepsBehaviourDetail

void FootstepsBehaviour::OnEnable() {
    // Only the first enable places the object; later ones leave its position alone.
    if (_placed) return;
    _placed = true;
    Owner().LocalPosition(FootstepsBehaviourDetail::Lift);
}

void FootstepsBehaviour::Emit(const Platform::Vector3& position, float angle, bool isLeft) {
    Platform::Render::ParticleSystem* particles = _particles.Get();
    // Without a particle system the print is silently dropped.
    if (particles == nullptr) return;
    Platform::Render::EmitParams print;
    print.Position = position + FootstepsBehaviourDetail::Lift;
    // Prints from EmitEndPoint arrive with isLeft false, so they take the drift.
    print.Velocity = isLeft ? Platform::Vector3{} : FootstepsBehaviourDetail::RightDrift;
    print.Rotation = angle;
    particles->Emit(print, 1);
}

void BuildFootsteps(Platform::Engine::SceneObject& object) {
    auto& particles = object.AddBehaviour<Platform::Render::ParticleSystem>();
    Platform::Render::ParticleSettings settings;
    settings.Loop = false;
    settings.StartLifetime = FootstepsBehaviourDetail::PrintLifetime;
    settings.MaxParticles = FootstepsBehaviourDetail::MaxPrints;
    particles.Configure(settings);
    object.AddBehaviour<FootstepsBehaviour>()._particles = object.GetBehaviourRefTo(particles);
}

FootstepsController::FootstepsController(const FootstepsControllerNeeds& needs) : Keeps(needs) {
    // The signal may be declared already, depending on which class is constructed first.
    if (!_bus.IsDeclared<TargetPositionSignal>()) _bus.DeclareSignal<TargetPositionSignal>().OptionalSubscriber();
}

// The handler captures this, so the subscription has to end with the object; after an explicit
// Dispose this call does nothing.
FootstepsController::~FootstepsController() { Dispose(); }

void FootstepsController::Initialize() {
    // A second subscription would overwrite the token and leave the first one impossible to undo.
    if (_subscribed) return;
    _token = _bus.Subscribe<TargetPositionSignal>(
        [this](const TargetPositionSignal& signal) { _footsteps.EmitEndPoint(signal.Position, signal.Angle); });
    _subscribed = true;
}

void FootstepsController::Dispose() {
    if (!_subscribed) return;
    // False when the bus let the token go already: nothing left to undo.
    static_cast<void>(_bus.Unsubscribe<TargetPositionSignal>(_token));
    _subscribed = false;
}

} // namespace Ecs::Games::Behaviours
