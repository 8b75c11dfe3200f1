#include "world/structures/plan/PlanServices.h"

#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"

namespace Ecs::Structures {

Platform::Engine::SceneObject& PlanPrefabFactory::Instantiate(const PlanTemplate& plan,
                                                              Platform::Engine::SceneObject& parent) {
    Platform::Engine::SceneObject& copy = parent.CreateChild(plan.Name);
    if (plan.Build) {
        try {
            plan.Build(copy);
        } catch (...) {
            copy.Destroy();
            throw;
        }
    }
    for (auto* text : copy.GetBehavioursInChildren<Zelk::Localization::LocalizationBehaviour>(true)) {
        text->Construct(_localizers);
    }
    return copy;
}

std::string PlanPresetProvider::GetPresetName() {
    SharedEntity* player = _shared.Context().playerEntity();
    if (player == nullptr || !player->hasCurrentLocation()) return {};
    MapEntity* location = GetEntityWithName(_map, player->currentLocation().Name.ToString());
    if (location == nullptr || !location->hasPreset()) return {};
    return location->preset().Name;
}

const PlanTemplate* LocationContainerPresetProvider::GetTemplate(const std::string&) const { return nullptr; }

} // namespace Ecs::Structures
