/*
 * Copies a plan template into the scene and wires its localized texts, and looks up the current
 * location's preset name.
 */
#include "world/structures/plan/PlanServices.h"

#include "world/structures/plan/PresetProviders.h"

namespace Ecs::Structures {

Platform::Engine::SceneObject& PlanPrefabFactory::Instantiate(const PlanTemplate& plan,
                                                              Platform::Engine::SceneObject& parent) {
    Platform::Engine::SceneObject& copy = parent.CreateChild(plan.Name);
    // A template without a Build function leaves just the named child; when Build throws, the
    // half-made copy is destroyed before the exception goes on.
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

std::string PlanPresetProvider::GetPresetName() { return CurrentPresetName(_shared.Context(), _map.Context()); }

} // namespace Ecs::Structures
