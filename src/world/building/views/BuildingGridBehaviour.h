#pragma once

// The grid drawn under the base while building: shown at once, faded out over about half a second,
// sized to the building area and lifted to the height being built at.

#include "platform/engine/SceneObject.h"
#include "platform/math/Vector2Int.h"
#include "platform/math/Vector4.h"
#include "platform/render/Material.h"
#include "platform/tasks/Scheduler.h"

#include <cstdint>

namespace Platform::Engine {
class ITime;
}

namespace Ecs::Building {

class BuildingGridBehaviour final : public Platform::Engine::ABehaviour {
public:
    static constexpr const char* ParametersName = "building_grid_parameters";
    static constexpr std::int32_t ParametersId = Platform::Render::PropertyToId(ParametersName);
    static constexpr float FadeEnd = 0.04f;

    BuildingGridBehaviour(Platform::Tasks::MainThreadScheduler& scheduler, const Platform::Engine::ITime& time,
                          Platform::Render::ShaderGlobals& globals);
    ~BuildingGridBehaviour() override { _lifetime.Cancel(); }

    void Show();
    // The settings are (offset, scale, range, alpha); the alpha fades to nothing, then the view
    // takes the state last asked for.
    void Hide(const Platform::Vector4& settings);
    void SetSize(const Platform::Vector2Int& area);
    void SetY(float height);

    bool Shown() const { return _show; }
    const Platform::Vector4& Settings() const { return _settings; }

protected:
    void OnDestroy() override { _lifetime.Cancel(); }

private:
    Platform::Tasks::Task<> Fade();

    Platform::Tasks::MainThreadScheduler& _scheduler;
    const Platform::Engine::ITime& _time;
    Platform::Render::ShaderGlobals& _globals;
    Platform::Tasks::CancellationSource _lifetime;
    Platform::Tasks::Task<> _fade;
    bool _show = false;
    bool _fading = false;
    bool _restart = false;
    Platform::Vector4 _settings{};
};

} // namespace Ecs::Building
