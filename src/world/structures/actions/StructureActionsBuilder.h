#pragma once

#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "world/structures/plan/PlanServices.h"
#include "world/structures/plan/PresetProviders.h"

namespace Platform {
class IRandom;
}

namespace Ecs::Structures {

// Gives each structure the action set its location preset picks for it, by weight, with its lock;
// a structure without a row keeps the set its scene gave it.
class StructureActionsBuilder final : public IStructureActionsBuilder {
public:
    using Injection = Platform::Di::Interfaces<IStructureActionsBuilder>;

    StructureActionsBuilder(ILocationContainerPresetProvider& presets, Platform::IRandom& random)
        : _presets(presets), _random(random) {}

    void Initialize() override { _preset = _presets.GetLocationContainerPreset(); }
    void Build(StructureEntity& entity) override;

private:
    ILocationContainerPresetProvider& _presets;
    Platform::IRandom& _random;
    const ::Plan::LocationContainersDatabase::Preset* _preset = nullptr;
};

} // namespace Ecs::Structures
