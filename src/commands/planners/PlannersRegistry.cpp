// The planners' bindable classes: the builder of command batches and the dispatch of interaction
// requests. The composition includes
// this file into its registry.

#include "commands/planners/CommandBuilder.h"
#include "commands/planners/InteractCommandSystem.h"
#include "composition/catalog/Registration.h"
#include "ecs/Command/CommandEntity.h"

namespace Registries {

void RegisterPlanners(Composition::Registry& registry) {
    registry.Add<Ecs::Handlers::CommandBuilder>("CommandBuilder");
    registry.Add<Ecs::Handlers::InteractCommandSystem>("InteractCommandSystem");
}

} // namespace Registries
