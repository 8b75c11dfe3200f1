#pragma once

// The grid drawn under the base while building: shown at once, faded out over about half a second,
// sized to the building area and lifted to the height being built at. The shipped template is made
// without the clock and the shader globals; the grid drawing copies it into a live view that has them.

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

    // The template: it has nothing to fade with and is only copied.
    BuildingGridBehaviour() = default;
    BuildingGridBehaviour(Platform::Tasks::MainThreadScheduler& scheduler, const Platform::Engine::ITime& time,
                          Platform::Render::ShaderGlobals& globals);
    ~BuildingGridBehaviour() override { _lifetime.Cancel(); }

    void Show();
    // The settings are (offset, scale, range, alpha); the alpha fades to nothing, then the view
    // takes the state last asked for. The grid is told to hide every frame while nothing is built,
    // so a hide during a fade lets that fade run on rather than start it again, which would keep
    // the grid shown for ever; only the settings' first three values are taken then.
    void Hide(const Platform::Vector4& settings);
    void SetSize(const Platform::Vector2Int& area);
    void SetY(float height);

    bool Shown() const { return _show; }
    const Platform::Vector4& Settings() const { return _settings; }

protected:
    void OnDestroy() override { _lifetime.Cancel(); }

private:
    Platform::Tasks::Task<> Fade();

    Platform::Tasks::MainThreadScheduler* _scheduler = nullptr;
    const Platform::Engine::ITime* _time = nullptr;
    Platform::Render::ShaderGlobals* _globals = nullptr;
    Platform::Tasks::CancellationSource _lifetime;
    Platform::Tasks::Task<> _fade;
    bool _show = false;
    bool _fading = false;
    Platform::Vector4 _settings{};
};

} // namespace Ecs::Building
