// The item actions' classes as the installers bind them.

#include "items/use/ItemDestructionProvider.h"
#include "items/use/ItemUseFacade.h"
#include "items/use/repair/DismantleProcessor.h"
#include "items/use/repair/RepairProcessor.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterItemUse(Composition::Registry& registry) {
    registry.Add<Ecs::Storekeeper::ItemUseFacade>("ItemUseFacade");
    registry.Add<Ecs::Storekeeper::ItemDestructionProvider>("ItemDestructionProvider");
    registry.Add<Ecs::Storekeeper::RepairProcessor>("RepairProcessor");
    registry.Add<Ecs::Storekeeper::DismantleProcessor>("DismantleProcessor");
    registry.Add<Ecs::Storekeeper::ItemDismantleProvider>("ItemDismantleProvider");
}

} // namespace Registries
