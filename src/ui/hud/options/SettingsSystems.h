#pragma once

#include "ecs/Shared/SharedContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Platform::Engine {
class IApplication;
}

namespace Ecs::Shared {

// What the two settings systems keep.
struct SettingsSystemNeeds {
    Platform::Engine::IApplication& _application;
};

// Applies the chosen graphics quality to the engine whenever it is set, expensive changes included.
class ChangeGraphicSettingsSystem final : public Ecs::AReactiveSystem<SharedEntity>,
                                          private Platform::Di::Keeps<SettingsSystemNeeds> {
public:
    ChangeGraphicSettingsSystem(const SettingsSystemNeeds& needs, SharedContext& shared);

protected:
    bool Filter(SharedEntity* entity) override { return entity->hasGraphicSetting(); }
    void React(std::vector<SharedEntity*>& entities) override;
};

// Applies the chosen frame rate whenever it is set, kept within 30..60 as a resume does.
class ChangeFpsSettingsSystem final : public Ecs::AReactiveSystem<SharedEntity>,
                                      private Platform::Di::Keeps<SettingsSystemNeeds> {
public:
    static constexpr int MinFrameRate = 30;
    static constexpr int MaxFrameRate = 60;

    ChangeFpsSettingsSystem(const SettingsSystemNeeds& needs, SharedContext& shared);

protected:
    bool Filter(SharedEntity* entity) override { return entity->hasFpsSetting(); }
    void React(std::vector<SharedEntity*>& entities) override;
};

} // namespace Ecs::Shared
