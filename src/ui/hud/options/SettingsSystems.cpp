/*
 * Carries the graphics and frame-rate settings from the Shared context to the engine. Each system
 * collects entities whose setting component changed and passes the value to the application.
 */
#include "ui/hud/options/SettingsSystems.h"

#include "ecs/Shared/SharedMatcher.h"
#include "platform/engine/Application.h"

#include <algorithm>

namespace Ecs::Shared {

ChangeGraphicSettingsSystem::ChangeGraphicSettingsSystem(const SettingsSystemNeeds& needs, SharedContext& shared)
    : AReactiveSystem(shared.CreateCollector(SharedMatcher::GraphicSetting())), Keeps(needs) {}

void ChangeGraphicSettingsSystem::React(std::vector<SharedEntity*>& entities) {
    // The enum's number is used directly as the engine's quality level, so renumbering its values
    // changes what is applied.
    for (SharedEntity* entity : entities)
        _application.SetQualityLevel(static_cast<int>(entity->graphicSetting().Value), true);
}

ChangeFpsSettingsSystem::ChangeFpsSettingsSystem(const SettingsSystemNeeds& needs, SharedContext& shared)
    : AReactiveSystem(shared.CreateCollector(SharedMatcher::FpsSetting())), Keeps(needs) {}

void ChangeFpsSettingsSystem::React(std::vector<SharedEntity*>& entities) {
    for (SharedEntity* entity : entities) {
        // The enum's number is the rate itself: 45 passes unchanged, 20 becomes 30 and 120 becomes
        // 60.
        const int rate = static_cast<int>(entity->fpsSetting().Value);
        _application.TargetFrameRate(std::clamp(rate, MinFrameRate, MaxFrameRate));
    }
}

} // namespace Ecs::Shared
