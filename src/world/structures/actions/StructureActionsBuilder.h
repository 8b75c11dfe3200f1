#pragma once

#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "world/structures/plan/PlanServices.h"
#include "world/structures/plan/PresetProviders.h"

namespace Platform {
class IRandom;
}

namespace Ecs::Structures {

// What StructureActionsBuilder keeps.
struct StructureActionsBuilderNeeds {
    ILocationContainerPresetProvider& _presets;
    Platform::IRandom& _random;
};

// Gives each structure the action set its location preset picks for it, by weight, with its lock;
// a structure without a row keeps the set its scene gave it.
class StructureActionsBuilder final : public IStructureActionsBuilder,
                                      private Platform::Di::Keeps<StructureActionsBuilderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IStructureActionsBuilder>;

    using Keeps::Keeps;

    void Initialize() override { _preset = _presets.GetLocationContainerPreset(); }
    void Build(StructureEntity& entity) override;

private:
    const ::Plan::LocationContainersDatabase::Preset* _preset = nullptr;
};

} // namespace Ecs::Structures
