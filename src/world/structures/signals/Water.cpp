/*
 * Scrolls water textures by writing offsets to a material each frame, in two ways. One behaviour
 * computes its offsets from the absolute scaled game time, so it holds no running total and picks
 * up wherever the clock stands after being disabled. The other sums the dt values it receives, so
 * time spent disabled is not counted.
 */
#include "world/structures/signals/Water.h"

#include "platform/engine/FrameLoop.h"
#include "platform/engine/Time.h"
#include "platform/render/Material.h"
#include "platform/render/Renderers.h"

#include <cstdint>

namespace Ecs::Structures {

namespace Water {

// Looked up once for the class, as the shader's property ids are.
const std::int32_t MainTex = Platform::Render::PropertyToId("_MainTex");

} // namespace Water

void WaterAnimate::OnEnable() {
    if (_loop == nullptr || _time == nullptr) return;
    _update.Start(&_loop->OnUpdate(), [this] { Update(); });
}

void WaterAnimate::Start() {
    _started = true;
    if (auto* renderer = Owner().GetBehaviour<Platform::Render::Renderer>()) {
        _renderer = Owner().GetBehaviourRefTo(*renderer);
    }
    WaterActive = true;
}

void WaterAnimate::Update() {
    // Start sets WaterActive, so clearing that flag before the first update has no lasting effect;
    // clear it after Start has run.
    if (!_started) Start();
    if (!WaterActive || _time == nullptr) return;
    const auto t = static_cast<float>(_time->ScaledTimeSinceStart());
    // A speed of 0.05 at 20 seconds gives an offset of 1.0, whatever the frame rate was.
    _texture1Offset = Texture1Speed * t;
    _texture2Offset = Texture2Speed * t;
    _bumpMap1Offset = BumpMap1Speed * t;
    _bumpMap2Offset = BumpMap2Speed * t;
    _distort1Offset = Distort1Speed * t;
    const Platform::Render::Renderer* renderer = _renderer.Get();
    Platform::Render::Material* material = renderer != nullptr ? renderer->SharedMaterial() : nullptr;
    // The offsets above are already updated, so Texture1Offset stays current even without a
    // material.
    if (material == nullptr) return;
    material->SetTextureOffset("_Texture1", _texture1Offset);
    material->SetTextureOffset("_Texture2", _texture2Offset);
    material->SetTextureOffset("_BumpMap1", _bumpMap1Offset);
    material->SetTextureOffset("_BumpMap2", _bumpMap2Offset);
    material->SetTextureOffset("_DistortionMap", _distort1Offset);
}

void WaterFlowBehaviour::OnEnable() {
    if (_loop == nullptr || _clock == nullptr) return;
    _update.Start(&_loop->OnUpdate(), [this] { Update(_clock->DeltaTime()); });
}

void WaterFlowBehaviour::Update(float dt) {
    _time += dt;
    // After 3 seconds a multiplier of 0.5 gives u = 1.5. Changing the multiplier rescales all the
    // elapsed time, so the texture jumps.
    if (_material != nullptr) _material->SetTextureOffset(Water::MainTex, Platform::Vector2{_time * _multiplier, 0.0f});
}

} // namespace Ecs::Structures
