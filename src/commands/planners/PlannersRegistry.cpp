// The planners' bindable classes: the builder of command batches and the dispatch of interaction
// requests. The composition includes
// this file into its registry.

#include "commands/planners/CommandBuilder.h"
#include "commands/planners/InteractCommandSystem.h"
#include "ecs/Command/CommandEntity.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterPlanners(Composition::Registry& registry) {
    registry.Add<Ecs::Handlers::CommandBuilder>("CommandBuilder");
    registry.Add<Ecs::Handlers::InteractCommandSystem>("InteractCommandSystem");
}

} // namespace Registries
