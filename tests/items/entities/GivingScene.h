/*
 * Builds the chain of give strategies by hand as members of one scene, each layer holding the one
 * below: notify calls on safe, safe on give, give on core, and core on the two container handlers.
 * A test can enter at whichever layer it wants to check. Members are constructed in declaration
 * order, so the contexts stand above the providers, and the mailbox and handlers above the
 * strategies that take them. Results are read back from the containers, the mailbox, the counted
 * saves and the HUD marks.
 */
#pragma once

// Hand-wired: the give chain alone, over the item layer's scene and a project-level Storage context.

// The give chain of one scene over the item layer's scene: the pick-up handlers, the core, the pet
// proxy, the safe and the notifying give, with the real mailbox over a project-level Storage context
// and a store in memory.

#include "ItemLayerScene.h"
#include "ecs/ContextProviders.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Storage/StorageContext.h"
#include "items/configuration/ItemsDatabase.h"
#include "items/entities/builders/ItemsContextFactory.h"
#include "items/entities/equip/ItemEquipProvider.h"
#include "items/entities/storage/GiveStrategies.h"
#include "items/entities/storage/StorageEcsController.h"
#include "items/storekeeper/CellFilters.h"
#include "items/storekeeper/CellsManipulator.h"
#include "items/storekeeper/StackManipulator.h"
#include "platform/engine/Time.h"
#include "services/analytics/AnalyticsController.h"
#include "support/items/ContainerWorld.h"
#include "support/persistence/MemoryDataService.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"

#include <string>
#include <vector>

namespace GivingWorld {

using Ecs::Shared::EHudOrganizerButton;
using ItemLayer::Pet;
using ItemLayer::Player;
using ItemLayer::Stranger;
using Strings = std::vector<std::string>;
using Zelk::Storekeeper::ItemId;

struct CountingSaves final : Saves::ISaveBridge {
    // The conditional yields a reference to one of the two counters, so exactly one of them grows
    // per call.
    void Save(bool force) override { (force ? forced : merged) += 1; }
    int merged = 0;
    int forced = 0;
};

struct Scene : ItemLayer::Scene {
    explicit Scene(std::int32_t pockets = 10, std::int32_t backpack = 10) : ItemLayer::Scene(pockets, backpack) {
        // The flag comes first because the next line reaches the entity through playerEntity() and
        // dereferences it.
        game.isPlayer(true);
        game.playerEntity()->AddId(Player);
        Ecs::Shared::SharedContextExtensions::SetHudMark(shared, EHudOrganizerButton::Inventory, false);
    }

    bool Mark(EHudOrganizerButton button) { return Ecs::Shared::SharedContextExtensions::HasHudMark(shared, button); }

    // The mailbox's entries as "Wood 30", in the mailbox's order.
    Strings Mailed() {
        Strings entries;
        for (const StorageEntity* entry : mailbox.GetAll())
            entries.push_back(entry->itemId().Id.Value() + " " + std::to_string(entry->quantity().Value));
        return entries;
    }

    // Project level.
    struct Project {
        // The body runs after both contexts are constructed, so their indices exist before the
        // providers and the mailbox below are built.
        Project() {
            shared.InitializeEntityIndices();
            storage.InitializeEntityIndices();
        }
        SharedContext shared;
        StorageContext storage;
    } project;
    // Aliases into project; they have to stay below it, since they bind to its members.
    SharedContext& shared = project.shared;
    StorageContext& storage = project.storage;
    ::Shared::SharedContextProvider sharedProvider{shared};
    ::Shared::StorageContextProvider storageProvider{Platform::Di::byHand, storage};
    Support::Persistence::MemoryDataService data;
    Trade::StorageEcsController mailbox{{database, data}, storageProvider, sharedProvider};

    // The scene's give chain.
    Zelk::Storekeeper::StackManipulator stacks{{database, factory, world.containers}};
    Storekeeper::PickingUp::ItemsToBeltPickUpHandler beltHandler{stacks, world.storekeeper};
    Storekeeper::PickingUp::ItemsPickUpHandler itemsHandler{stacks, world.storekeeper};
    CountingSaves saves;
    // The belt handler is first in the list, so a matching belt stack is tried before the pockets:
    // with 2 Soup on the belt, 2 more end up there as 4.
    Storekeeper::PickingUp::GiveStrategyProcessor core{
        {{&beltHandler, &itemsHandler}, database, world.storekeeper, saves}};
    Storekeeper::PickingUp::PetGiveStrategyProxy give{core, game, npc};
    Storekeeper::PickingUp::SafeGiveStrategy safe{{give, game, mailbox, database}, sharedProvider};

    Support::Analytics::RecordingAnalyticsProvider sent;
    Platform::Engine::EngineTime time;
    Zelk::Analytics::AnalyticsController analytics{sent, time};
    Ecs::Storekeeper::ItemEquipProvider equip{world.storekeeper, umpire, analytics, manipulator, put,
                                              world.cells,       game};
    Storekeeper::PickingUp::NotifyGiveProcessorProxy notify{{database, safe, game, equip, weapons, clothRows},
                                                            sharedProvider};
};

} // namespace GivingWorld
