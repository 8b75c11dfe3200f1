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

class UpdateStructureComponentsAfterInitializePrefabSystem final : public Ecs::AReactiveSystem<StructureEntity> {
public:
    UpdateStructureComponentsAfterInitializePrefabSystem(StructureContext& context,
                                                         UpdateStructureComponentsStrategy& strategy);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;

private:
    UpdateStructureComponentsStrategy& _strategy;
};

} // namespace Ecs::Structures
