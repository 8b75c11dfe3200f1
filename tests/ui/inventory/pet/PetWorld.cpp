/*
 * Builds the dog's world in the PetWorld constructor: it fills the scene's container with the
 * bindings, then makes the player and the dog and links containers to both. The dog is spread over
 * three contexts, its game and umpire entities joined by the id 50 that also owns its containers.
 * The window model is left for Model(), which resolves its cell parts from the container bound
 * here.
 */
#include "PetWorld.h"

#include "ai/npc/keys/ENpcState.h"
#include "ai/npc/keys/NpcIdConstant.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "platform/di/Container.h"
#include "support/ui/inventory/InventoryPanelWorld.h"
#include "ui/inventory/window/InventoryCells.h"

#include <string>

namespace PetTests {

using Ecs::Npc::ENpcState;
using Ecs::Storekeeper::EContainerType;
using Ecs::Storekeeper::StorekeeperContextExtension;

PetWorld::PetWorld(std::int32_t bagCells) {
    shop.kit.At("Location.Base");
    Platform::Di::Container& container = panels.scene.container;
    container.BindInstance(containers.storekeeper);
    inventoryParts = std::make_unique<Support::Inventory::InventoryPanelWorld>(
        container, &containers.items, &shop.contexts.umpire(), &shop.kit.shared);
    container.BindInstance(containers.items);
    container.BindInstance(shop.contexts.umpire());
    container.BindInstance(shop.kit.shared);
    container.Bind<Ui::Organizers::InventoryCellsSettingsBuilder>();

    GameEntity& player = *shop.contexts.game().CreateEntity();
    player.AddId(InstanceId(1));
    player.isPlayer(true);
    // The player's containers hang on id 1, apart from the dog's on 50, though both own a
    // Backpack.
    Link(2, EContainerType::Pockets, InstanceId(1));
    Link(2, EContainerType::Backpack, InstanceId(1));

    dog = shop.contexts.npc().CreateEntity();
    dog->AddNpcId(Ecs::Npc::NpcIdConstant::Dog());
    dog->AddNpcState(ENpcState::Stay);
    dog->AddPetTakeCount(0);
    agent = shop.contexts.game().CreateEntity();
    agent->AddId(InstanceId(50));
    agent->AddNpc(Ecs::Npc::NpcIdConstant::Dog());
    character = shop.contexts.umpire().CreateEntity();
    character->AddId(InstanceId(50));
    sheet = std::make_shared<Ecs::Umpire::Character>();
    sheet->HealthMaximum = 80.0f;
    sheet->Attack = 12.9f;
    // The test keeps its own pointer to this sheet, so a later write such as sheet->InventorySlots
    // changes the dog without touching the entity.
    character->AddCharacter(sheet);
    // A quarter of the sheet's maximum: 20 of 80.
    character->AddHealth(20.0f);
    Link(2, EContainerType::PetCloth, InstanceId(50));
    Link(1, EContainerType::Spine, InstanceId(50));
    Link(bagCells, EContainerType::Backpack, InstanceId(50));
}

StorekeeperEntity& PetWorld::Link(std::int32_t size, EContainerType type, InstanceId owner) {
    return StorekeeperContextExtension::LinkTo(*containers.factory.Create(size, type), owner);
}

// Defaulted here and not in the header, because deleting inventoryParts needs the full
// InventoryPanelWorld type.
PetWorld::~PetWorld() = default;

} // namespace PetTests
