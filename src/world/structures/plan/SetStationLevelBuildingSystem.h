#pragma once

#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "startup/splash/SplashState.h"
#include "world/structures/plan/PresetProviders.h"

#include <vector>

namespace Ecs::Structures {

// What SetStationLevelBuildingSystem keeps.
struct SetStationLevelBuildingSystemNeeds {
    ILocationBuilderPresetProvider& _presets;
};

// While the location is being shown for the first time, the stations take the levels the base's
// preset names for them; once the splash screen has finished hiding, never again.
class SetStationLevelBuildingSystem final
    : public ::Ecs::AReactiveSystem<StructureEntity, Ui::IOnSplashStateChangedListener>,
      private Platform::Di::Keeps<SetStationLevelBuildingSystemNeeds> {
public:
    SetStationLevelBuildingSystem(const SetStationLevelBuildingSystemNeeds& needs, StructureContext& context);

    void OnSplashStateChanged(Ui::ESplashState state) override;
    bool IsFirstRun() const { return _isFirstRun; }

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;

private:
    bool _isFirstRun = true;
};

} // namespace Ecs::Structures
