#pragma once

#include "core/strategies/AGenericStrategy.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Structures {

// Applied to a structure once its scene object is attached.
class IUpdateStructureComponentsCommand : public Incidents::IGenericListener<StructureEntity> {};

// Replaces Position and Rotation with their own values, so their replace listeners (the transform
// sync) run once the object is there.
class UpdateStructureEntitiesCommand final : public IUpdateStructureComponentsCommand {
public:
    using Injection = Platform::Di::Interfaces<IUpdateStructureComponentsCommand>;

    bool Accept(StructureEntity&) override { return true; }
    void Apply(StructureEntity& entity) override;
};

class UpdateStructureComponentsStrategy final
    : public AGenericStrategy<StructureEntity, IUpdateStructureComponentsCommand> {
public:
    using AGenericStrategy::AGenericStrategy;
};

// What UpdateStructureComponentsAfterInitializePrefabSystem keeps.
struct UpdateStructureComponentsAfterInitializePrefabSystemNeeds {
    UpdateStructureComponentsStrategy& _strategy;
};

class UpdateStructureComponentsAfterInitializePrefabSystem final
    : public Ecs::AReactiveSystem<StructureEntity>,
      private Platform::Di::Keeps<UpdateStructureComponentsAfterInitializePrefabSystemNeeds> {
public:
    UpdateStructureComponentsAfterInitializePrefabSystem(
        const UpdateStructureComponentsAfterInitializePrefabSystemNeeds& needs, StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

} // namespace Ecs::Structures
