/*
 * Shows and hides the building grid, fading it by lowering the alpha in _settings.w and sending
 * the whole vector to the shader globals once a frame. Show and Hide record the wanted state in
 * _show, and a running Fade applies it at its end, so neither call interrupts the fade.
 */
#include "world/building/views/BuildingGridBehaviour.h"

#include "platform/engine/Time.h"

#include <algorithm>

namespace Ecs::Building {

BuildingGridBehaviour::BuildingGridBehaviour(Platform::Tasks::MainThreadScheduler& scheduler,
                                             const Platform::Engine::ITime& time,
                                             Platform::Render::ShaderGlobals& globals)
    : _scheduler(&scheduler), _time(&time), _globals(&globals) {}

void BuildingGridBehaviour::Show() {
    _show = true;
    if (!Owner().ActiveSelf()) Owner().SetActive(true);
}

void BuildingGridBehaviour::Hide(const Platform::Vector4& settings) {
    _show = false;
    if (_fading) {
        // The running fade owns the alpha, so the old w is kept.
        _settings = {settings.x, settings.y, settings.z, _settings.w};
        return;
    }
    _settings = settings;
    if (!Owner().ActiveSelf()) return;
    // A copy without a clock has no frames to fade over.
    if (_scheduler == nullptr || _time == nullptr || _globals == nullptr) {
        Owner().SetActive(false);
        return;
    }
    _fade = Fade();
}

Platform::Tasks::Task<> BuildingGridBehaviour::Fade() {
    _fading = true;
    const float start = _settings.w;
    float t = 0.0f;
    while (_settings.w > FadeEnd) {
        // Linear over half a second: from alpha 1, t = 0.25 gives 0.5.
        _settings.w = start + (0.0f - start) * std::clamp(2.0f * t, 0.0f, 1.0f);
        t += _time->DeltaTime();
        _globals->SetVector(ParametersId, _settings);
        co_await _scheduler->WaitForFrames(1, _lifetime.Token());
    }
    _fading = false;
    // A Show made during the fade has set _show again, so the grid then stays active.
    Owner().SetActive(_show);
}

void BuildingGridBehaviour::SetSize(const Platform::Vector2Int& area) {
    Owner().LocalScale({static_cast<float>(area.x), static_cast<float>(area.y), 1.0f});
}

void BuildingGridBehaviour::SetY(float height) { Owner().LocalPosition({0.0f, height + 0.25f, 0.0f}); }

} // namespace Ecs::Building
