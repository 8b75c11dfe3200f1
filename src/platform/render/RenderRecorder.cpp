/*
 * Ties particle systems to the frame loop: the constructor subscribes Step to the update event,
 * Add registers a system once, and Step drops dead references before simulating the rest.
 */
#include "platform/render/RenderRecorder.h"

#include "platform/engine/FrameLoop.h"

#include <algorithm>

namespace Platform::Render {

RenderRecorder::RenderRecorder(Engine::FrameLoop& loop, const Engine::ITime& time)
    : _loop(loop), _time(time), _token(loop.OnUpdate().Subscribe([this] { Step(); })) {}

RenderRecorder::~RenderRecorder() { _loop.OnUpdate().Unsubscribe(_token); }

void RenderRecorder::Add(ParticleSystem& system) {
    for (const auto& known : _systems) {
        if (known.Get() == &system) return;
    }
    _systems.push_back(system.Owner().GetBehaviourRefTo(system));
}

void RenderRecorder::Step() {
    std::erase_if(_systems, [](const Engine::Ref<ParticleSystem>& system) { return !system.IsAlive(); });
    // A handler told of a stop may add systems: walk by index over the ones there were.
    const std::size_t count = _systems.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Get is asked again here because a handler run by an earlier system may have destroyed
        // this one since the sweep above.
        if (ParticleSystem* system = _systems[i].Get()) system->Simulate(_time.DeltaTime());
    }
}

void RenderRecorder::ResizeBuffers(float widthScale, float heightScale) {
    _widthScale = std::clamp(widthScale, 0.01f, 1.0f);
    _heightScale = std::clamp(heightScale, 0.01f, 1.0f);
}

} // namespace Platform::Render
