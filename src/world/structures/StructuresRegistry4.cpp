// The structures' classes as the installers bind them: the plan's loading and presets, the structure builder, the
// action sets, operate flags and destruction, the change listeners and the transform sync, signals, triggers, exits,
// structure animation, floors and rooms (part 4 of 4).

#include "platform/di/catalog/Registration.h"
#include "world/structures/containers/ContainerBuilders.h"
#include "world/structures/containers/ContainerContent.h"
#include "world/structures/containers/ContainerEntityFactory.h"
#include "world/structures/containers/ContainerFilters.h"
#include "world/structures/containers/LootboxChests.h"
#include "world/structures/containers/ShelfFiller.h"
#include "world/structures/containers/Shelves.h"
#include "world/structures/containers/SpawnLootboxAnalytics.h"
#include "world/structures/containers/Stashes.h"
#include "world/structures/creatures/Barricades.h"
#include "world/structures/creatures/NavMeshColliders.h"
#include "world/structures/creatures/Traps.h"
#include "world/structures/plan/LocationNavigator.h"
#include "world/structures/signals/Tutorials.h"
#include "world/structures/view/Backlights.h"
#include "world/structures/view/Cameras.h"

namespace Registries {

// Enters the last group of structure classes into the caller's registry, again as a type paired
// with its unqualified name. Most entries come from Ecs::Structures, while others come from
// Ecs::Analytics, Ecs::Lootbox and Ecs::Views::Backlights, and the strings do not show that
// difference. The function takes no branch and depends on no result of the other three, sharing
// only the registry with them.
void RegisterStructures4(Composition::Registry& registry) {
    registry.Add<Ecs::Structures::ContainerAddedSystem>("ContainerAddedSystem");
    // Comes from Ecs::Analytics, not from the namespace of its neighbours. The qualified name is
    // needed because this function sits in Registries and has no using directive.
    registry.Add<Ecs::Analytics::SpawnLootboxAnalytics>("SpawnLootboxAnalytics");
    registry.Add<Ecs::Structures::ContainerBuilderFacade>("ContainerBuilderFacade");
    registry.Add<Ecs::Structures::ContainerEntityFactory>("ContainerEntityFactory");
    // Ten container builders follow, one entry for each, beside ContainerBuilderFacade and
    // ContainerEntityFactory above. Neither of those two entries mentions the builders, so a
    // further builder is entered only by a line of its own.
    registry.Add<Ecs::Structures::ItemContainerBuilder>("ItemContainerBuilder");
    registry.Add<Ecs::Structures::LootContainerBuilder>("LootContainerBuilder");
    registry.Add<Ecs::Structures::LootboxContainerBuilder>("LootboxContainerBuilder");
    registry.Add<Ecs::Structures::NpcStructureContainerBuilder>("NpcStructureContainerBuilder");
    registry.Add<Ecs::Structures::ShelfContainerBuilder>("ShelfContainerBuilder");
    registry.Add<Ecs::Structures::ResourceContainerBuilder>("ResourceContainerBuilder");
    registry.Add<Ecs::Structures::StashContainerBuilder>("StashContainerBuilder");
    registry.Add<Ecs::Structures::VehicleContainerBuilder>("VehicleContainerBuilder");
    registry.Add<Ecs::Structures::StationContainerBuilder>("StationContainerBuilder");
    registry.Add<Ecs::Structures::MotorcycleContainerBuilder>("MotorcycleContainerBuilder");
    // The two station filters differ by one word, Build against Result. Check both the type and
    // the text when editing either line.
    registry.Add<Ecs::Structures::StationBuildContainerFilter>("StationBuildContainerFilter");
    registry.Add<Ecs::Structures::StationResultContainerFilter>("StationResultContainerFilter");
    registry.Add<Ecs::Structures::ContainersDestroyedSystem>("ContainersDestroyedSystem");
    registry.Add<Ecs::Structures::ShelfFillerDatabase>("ShelfFillerDatabase");
    registry.Add<Ecs::Structures::ShelfFillerSystem>("ShelfFillerSystem");
    registry.Add<Ecs::Structures::ShelfPool>("ShelfPool");
    registry.Add<Ecs::Structures::CameraPrioritySystem>("CameraPrioritySystem");
    registry.Add<Ecs::Structures::CameraTargetSystem>("CameraTargetSystem");
    registry.Add<Ecs::Structures::SetStructureInCameraFrustumSystem>("SetStructureInCameraFrustumSystem");
    registry.Add<Ecs::Structures::PointOfInterestSystem>("PointOfInterestSystem");
    // From here to PoolBacklightsInitializeSystem the classes belong to Ecs::Views::Backlights.
    // The entries after that return to Ecs::Structures, so a line moved across the boundary must
    // keep its full qualifier.
    registry.Add<Ecs::Views::Backlights::BacklightBehaviour>("BacklightBehaviour");
    registry.Add<Ecs::Views::Backlights::BacklightFactory>("BacklightFactory");
    registry.Add<Ecs::Views::Backlights::BacklightPool>("BacklightPool");
    registry.Add<Ecs::Views::Backlights::BacklightsActivateHelper>("BacklightsActivateHelper");
    registry.Add<Ecs::Views::Backlights::BacklightFactorySystem>("BacklightFactorySystem");
    registry.Add<Ecs::Views::Backlights::BacklightUpdatePositionSystem>("BacklightUpdatePositionSystem");
    registry.Add<Ecs::Views::Backlights::StartActiveBacklightSystem>("StartActiveBacklightSystem");
    // This entry and the next are two classes whose names differ only in Structure against Game.
    // Both are needed, and neither line is a repeat of the other.
    registry.Add<Ecs::Views::Backlights::InCameraFrustumChangedBacklightsStructureSystem>(
        "InCameraFrustumChangedBacklightsStructureSystem");
    registry.Add<Ecs::Views::Backlights::InCameraFrustumChangedBacklightsGameSystem>(
        "InCameraFrustumChangedBacklightsGameSystem");
    registry.Add<Ecs::Views::Backlights::PoolBacklightsInitializeSystem>("PoolBacklightsInitializeSystem");
    // A different class from ShelfFillerSystem, which is entered further up. A search for the
    // shorter name finds this line too.
    registry.Add<Ecs::Structures::RegisterShelfFillerSystem>("RegisterShelfFillerSystem");
    registry.Add<Ecs::Structures::ContentFillerSystem>("ContentFillerSystem");
    registry.Add<Ecs::Structures::FillBuildingContainerFirstRunSystem>("FillBuildingContainerFirstRunSystem");
    registry.Add<Ecs::Structures::BrokenSystem>("BrokenSystem");
    registry.Add<Ecs::Structures::LocationNavigator>("LocationNavigator");
    registry.Add<Ecs::Structures::BarricadeFactorySystem>("BarricadeFactorySystem");
    registry.Add<Ecs::Structures::HiddenTargetsFactorySystem>("HiddenTargetsFactorySystem");
    registry.Add<Ecs::Structures::BarricadeBlockedPropagateSystem>("BarricadeBlockedPropagateSystem");
    registry.Add<Ecs::Structures::BarricadeHiddenPropagateSystem>("BarricadeHiddenPropagateSystem");
    registry.Add<Ecs::Structures::StashInitializeSystem>("StashInitializeSystem");
    registry.Add<Ecs::Structures::StashBlockedByContainerSystem>("StashBlockedByContainerSystem");
    registry.Add<Ecs::Structures::StashBlockedByFlagSystem>("StashBlockedByFlagSystem");
    // The only entry from Ecs::Lootbox. LootboxContainerBuilder above shares the word but lives in
    // Ecs::Structures.
    registry.Add<Ecs::Lootbox::LootboxCreatedSystem>("LootboxCreatedSystem");
    registry.Add<Ecs::Structures::DamageableStructureBuilder>("DamageableStructureBuilder");
    registry.Add<Ecs::Structures::InitializeUmpireSystem>("InitializeUmpireSystem");
    registry.Add<Ecs::Structures::ReppelSystem>("ReppelSystem");
    registry.Add<Ecs::Structures::TutorialRingSystem>("TutorialRingSystem");
    registry.Add<Ecs::Structures::UpdateNavMeshCollidersSystem>("UpdateNavMeshCollidersSystem");
    // This name has a small m in Navmesh, while UpdateNavMeshCollidersSystem above has a capital
    // one. Search without regard to case to find both.
    registry.Add<Ecs::Structures::NavmeshGrapInitializer>("NavmeshGrapInitializer");
}

} // namespace Registries
