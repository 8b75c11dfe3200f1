#pragma once

#include "platform/core/Event.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"

#include <vector>

namespace Platform::Engine {
class FrameLoop;
}

namespace Platform::Render {

// Steps the particle systems added to it once per frame in the update phase, before any kernel's
// tick, so each system's emit log holds what the frame emitted. Holds the run's shader globals.
// Unhooks itself when it goes.
class RenderRecorder {
public:
    RenderRecorder(Engine::FrameLoop& loop, const Engine::ITime& time);
    ~RenderRecorder();
    RenderRecorder(const RenderRecorder&) = delete;
    RenderRecorder& operator=(const RenderRecorder&) = delete;

    // Systems that are gone drop out by themselves.
    void Add(ParticleSystem& system);
    ShaderGlobals& Globals() { return _globals; }

    // The share of the screen's width and height the scalable render buffers are drawn at; each
    // is clamped to 0.01..1. Headless nothing is drawn, so it is only kept.
    void ResizeBuffers(float widthScale, float heightScale);
    float WidthScaleFactor() const { return _widthScale; }
    float HeightScaleFactor() const { return _heightScale; }

private:
    void Step();

    Engine::FrameLoop& _loop;
    const Engine::ITime& _time;
    std::vector<Engine::Ref<ParticleSystem>> _systems;
    ShaderGlobals _globals;
    float _widthScale = 1.0f;
    float _heightScale = 1.0f;
    Event<>::Token _token;
};

} // namespace Platform::Render
