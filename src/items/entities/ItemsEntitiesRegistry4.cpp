// The item layer's classes as the installers bind them (part 4 of 5).

#include "items/entities/builders/IconEntityBuilder.h"
#include "items/entities/cells/CellProcessors.h"
#include "items/entities/cells/CellStackProcessors.h"
#include "items/entities/cells/ItemsCleanerSystem.h"
#include "items/entities/destruction/ItemDestructableChecks.h"
#include "items/entities/destruction/ItemDestructors.h"
#include "items/entities/equip/ItemEquipProvider.h"
#include "items/entities/filters/StorekeeperFilterProcessor.h"
#include "items/entities/filters/StorekeeperPutFilters.h"
#include "items/entities/gearscore/UpdateMaxGearScoreSystem.h"
#include "items/entities/timers/Timers.h"
#include "items/entities/transfer/ItemTransferProcessor.h"
#include "items/entities/use/EntityDoubleClickCellProcessor.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Binds cell processors, put filters, destruction checks and destructors, plus the icon builder
// and a few systems. Apart from SelectCellProcessor and Timers, the classes here come from
// Ecs::Storekeeper. IconEntityBuilder is added here while the cloth builder is added in part 1, so
// running part 1 without this one would bind the builder that adds Cloth but not the one that adds
// IconSprite.
void RegisterItemsEntities4(Composition::Registry& registry) {
    registry.Add<Ecs::Storekeeper::EntitySwapCellProcessor>("EntitySwapCellProcessor");
    registry.Add<Ecs::Storekeeper::EntityDropCellProcessor>("EntityDropCellProcessor");
    registry.Add<Ecs::Storekeeper::EntitySplitCellProcessor>("EntitySplitCellProcessor");
    registry.Add<Ecs::Storekeeper::EntityRemoveCellProcessor>("EntityRemoveCellProcessor");
    // Comes from Zelk::Storekeeper, unlike the four Entity processors above it, so a blanket
    // change of qualifier across this block would break the line.
    registry.Add<Zelk::Storekeeper::SelectCellProcessor>("SelectCellProcessor");
    registry.Add<Ecs::Storekeeper::ItemEquipProvider>("ItemEquipProvider");
    // A different class from EntitySwapCellProcessor at the top of the list, despite the similar
    // name.
    registry.Add<Ecs::Storekeeper::SwapCellsProcessor>("SwapCellsProcessor");
    registry.Add<Ecs::Storekeeper::ItemTransferProcessor>("ItemTransferProcessor");
    registry.Add<Ecs::Storekeeper::ClothStorekeeperPutFilter>("ClothStorekeeperPutFilter");
    registry.Add<Ecs::Storekeeper::PetClothStorekeeperPutFilter>("PetClothStorekeeperPutFilter");
    registry.Add<Ecs::Storekeeper::StorekeeperFilterProcessor>("StorekeeperFilterProcessor");
    registry.Add<Ecs::Storekeeper::BlockedStorekeeperPutFilter>("BlockedStorekeeperPutFilter");
    registry.Add<Ecs::Storekeeper::MeleeWeaponStorekeeperPutFilter>("MeleeWeaponStorekeeperPutFilter");
    registry.Add<Ecs::Storekeeper::RangedWeaponStorekeeperPutFilter>("RangedWeaponStorekeeperPutFilter");
    registry.Add<Ecs::Storekeeper::BackpackStorekeeperPutFilter>("BackpackStorekeeperPutFilter");
    registry.Add<Ecs::Storekeeper::PetBackpackStorekeeperPutFilter>("PetBackpackStorekeeperPutFilter");
    registry.Add<Ecs::Storekeeper::BeltStorekeeperPutFilter>("BeltStorekeeperPutFilter");
    // Accepts every item, whereas ClothEntityBuilder accepts only those of type Cloth. A cloth
    // item therefore passes both checks and can carry Cloth and IconSprite side by side: the
    // builders add to one another and are not alternatives.
    registry.Add<Ecs::Storekeeper::IconEntityBuilder>("IconEntityBuilder");
    registry.Add<Ecs::Storekeeper::ItemsCleanerSystem>("ItemsCleanerSystem");
    registry.Add<Storekeeper::Timers>("Timers");
    registry.Add<Ecs::Storekeeper::UpdateMaxGearScoreSystem>("UpdateMaxGearScoreSystem");
    registry.Add<Ecs::Storekeeper::DefaultItemDestructableCheck>("DefaultItemDestructableCheck");
    registry.Add<Ecs::Storekeeper::PetBagDestructableCheck>("PetBagDestructableCheck");
    registry.Add<Ecs::Storekeeper::WeaponItemDestructor>("WeaponItemDestructor");
    // The wearer's buffs and bonus-set counts are withdrawn in ClothEntityBuilder::Destroy, so
    // look there when a removed garment should stop affecting its wearer.
    registry.Add<Ecs::Storekeeper::ClothItemDestructor>("ClothItemDestructor");
    registry.Add<Ecs::Storekeeper::ItemDestroySound>("ItemDestroySound");
    registry.Add<Ecs::Storekeeper::EntityDoubleClickCellProcessor>("EntityDoubleClickCellProcessor");
}

} // namespace Registries
