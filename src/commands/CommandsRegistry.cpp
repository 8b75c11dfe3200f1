// The command executor's bindable classes: the human state machine, its pause rule and the systems

#include "commands/DefaultPause.h"
#include "commands/HumanFsm.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterCommands(Composition::Registry& registry) {
    registry.Add<Ecs::Humans::ClearCommandSystem>("ClearCommandSystem");
    registry.Add<Ecs::Humans::DefaultPause>("DefaultPause");
    registry.Add<Ecs::Humans::HumanFsm>("HumanFsm");
    registry.Add<Ecs::Humans::HumanFsmExecuteSystem>("HumanFsmExecuteSystem");
}

} // namespace Registries
