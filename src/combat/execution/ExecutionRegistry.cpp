// The systems that end an execution, as the installers bind them; the two camera systems are
// built but no installer binds them.

#include "combat/execution/ExecutionSystems.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterExecution(Composition::Registry& registry) {
    registry.Add<Ecs::Combat::AgentExecutionReviveSystem>("AgentExecutionReviveSystem");
    registry.Add<Ecs::Combat::AgentIsExecutionCompleteSystem>("AgentIsExecutionCompleteSystem");
    registry.Add<Ecs::Combat::ReturnPlayerAfterExecutionCompleteSystem>("ReturnPlayerAfterExecutionCompleteSystem");
}

} // namespace Registries
