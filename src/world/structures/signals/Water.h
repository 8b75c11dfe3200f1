#pragma once

// Water surfaces whose textures scroll with game time. Decoration only.

#include "platform/engine/SceneObject.h"
#include "platform/math/Vector2.h"
#include "world/structures/signals/Verlet.h"

#include <memory>

namespace Platform::Engine {
class FrameLoop;
class ITime;
} // namespace Platform::Engine
namespace Platform::Render {
class Material;
class Renderer;
} // namespace Platform::Render

namespace Ecs::Structures {

// Moves the textures of its renderer's shared material, so every surface of that material moves
// together; the offsets are speed times the game time since start, which stops while paused.
class WaterAnimate final : public Platform::Engine::ABehaviour {
public:
    WaterAnimate(const Platform::Engine::ITime* time = nullptr, Platform::Engine::FrameLoop* loop = nullptr)
        : _time(time), _loop(loop) {}

    Platform::Vector2 Texture1Speed;
    Platform::Vector2 Texture2Speed;
    Platform::Vector2 BumpMap1Speed;
    Platform::Vector2 BumpMap2Speed;
    Platform::Vector2 Distort1Speed;
    bool WaterActive = false;

    // Takes the object's renderer and starts the water.
    void Start();
    void Update();

    const Platform::Vector2& Texture1Offset() const { return _texture1Offset; }

protected:
    void OnEnable() override;
    void OnDisable() override { _update.Stop(); }

private:
    const Platform::Engine::ITime* _time;
    Platform::Engine::FrameLoop* _loop;
    Zelk::Verlet::FramePhaseSubscription _update;
    bool _started = false;
    Platform::Engine::Ref<Platform::Render::Renderer> _renderer;
    Platform::Vector2 _texture1Offset;
    Platform::Vector2 _texture2Offset;
    Platform::Vector2 _bumpMap1Offset;
    Platform::Vector2 _bumpMap2Offset;
    Platform::Vector2 _distort1Offset;
};

// Slides a material's main texture along u by the time it has run, times the multiplier.
class WaterFlowBehaviour final : public Platform::Engine::ABehaviour {
public:
    WaterFlowBehaviour(const Platform::Engine::ITime* clock = nullptr, Platform::Engine::FrameLoop* loop = nullptr)
        : _clock(clock), _loop(loop) {}

    std::shared_ptr<Platform::Render::Material> _material;
    float _multiplier = 1.0f;

    void Update(float dt);
    float Time() const { return _time; }

protected:
    void OnEnable() override;
    void OnDisable() override { _update.Stop(); }

private:
    const Platform::Engine::ITime* _clock;
    Platform::Engine::FrameLoop* _loop;
    Zelk::Verlet::FramePhaseSubscription _update;
    float _time = 0.0f; // the seconds it has run
};

} // namespace Ecs::Structures
