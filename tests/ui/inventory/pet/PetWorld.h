/*
 * Gathers what the dog's window tests share: one PetWorld owns the purchase fakes, the item
 * containers, the panel scene and the dog's entities, and the presenter and model work over them.
 * The small fakes ahead of it give fixed answers or ones the test sets, and a few record what they
 * were asked. The constructor makes the entities, Food sets the refill table when a test needs it,
 * and the first call of Model() builds the model.
 */
#pragma once

// The dog at the base with its containers, the player and the dog's window model over them, for the
// model's tests and the panel's; its bodies are compiled once (PetWorld.cpp).

#include "PetPurchaseWorld.h"

#include "ai/npc/entities/NpcContextProvider.h"
#include "character/Character.h"
#include "core/time/Clock.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/entities/transfer/TossToPlayerInventoryProcessor.h"
#include "items/entities/use/IItemUseFacade.h"
#include "items/storekeeper/ITakeAllContainer.h"
#include "support/items/ContainerWorld.h"
#include "support/ui/framework/windows/CommonPanelScene.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/inventory/pet/PetInventoryPanelModel.h"
#include "ui/inventory/pet/PetInventoryPanelPresenter.h"

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

class GameEntity;
class NpcEntity;
class StorekeeperEntity;
class UmpireEntity;

namespace Support::Inventory {
class InventoryPanelWorld;
}

namespace PetTests {

class FakeTakeAll final : public Zelk::Storekeeper::ITakeAllContainer {
public:
    // Only the side is kept and no item moves, so the size of sides is the number of requests.
    void TakeFrom(Zelk::Storekeeper::ETossSide side) override { sides.push_back(side); }
    std::vector<Zelk::Storekeeper::ETossSide> sides;
};

// Moves nothing; the test says how many cells stay loaded and whether the move throws.
class FakeTransfer final : public Ecs::Storekeeper::IItemTransferProcessor {
public:
    // The throw comes before the count, so transfers counts only the moves that returned. The
    // empty result reports no container as touched.
    Touched Transfer(Containers, Containers) override {
        if (throws) throw std::runtime_error("the transfer broke");
        ++transfers;
        return {};
    }
    // This overload neither counts nor throws, so transfers and throws tell nothing about moves
    // made through it.
    Touched Transfer(Containers, std::span<const Zelk::Storekeeper::ContainerId>) override { return {}; }
    // This answer and the count below ignore the containers passed: with left at 2, each container
    // set is said to have two loaded cells.
    bool CanTransfer(Containers, Containers) override { return fits; }
    std::int32_t CountNotEmpty(Containers) override { return left; }

    bool throws = false;
    bool fits = true;
    std::int32_t left = 0;
    int transfers = 0;
};

// A player inventory that is empty yet has room for everything. Add stores nothing, so Count is
// still 0 and Has still false afterwards.
class NoBags final : public Ecs::Storekeeper::IPlayerInventoryAndChest {
public:
    Ecs::Storekeeper::AddResult Add(const Zelk::Storekeeper::ItemId&, std::int32_t) override { return {}; }
    void Remove(const Zelk::Storekeeper::ItemId&, std::int32_t) override {}
    std::int32_t Count(const Zelk::Storekeeper::ItemId&) override { return 0; }
    bool Has(const Zelk::Storekeeper::ItemId&) override { return false; }
    bool IsEnoughSpace(const Zelk::Storekeeper::ItemId&, std::int32_t) override { return true; }
    Zelk::Storekeeper::ItemInstanceId Find(const Zelk::Storekeeper::ItemId&) override { return {}; }
    bool HasCloth(Ecs::Shared::ECloth) override { return false; }
    ItemsEntity* FindCloth(Ecs::Shared::ECloth) override { return nullptr; }
};

// Says no to each question about an item and ignores the actions, except that Equip leaves a
// count.
class NoItemUse final : public Ecs::Storekeeper::IItemUseFacade {
public:
    bool IsUsable(const ItemsEntity&) override { return false; }
    bool IsSplitable(const ItemsEntity&) override { return false; }
    bool IsDestructible(const ItemsEntity&) override { return false; }
    void OnUse(ItemsEntity&) override {}
    bool HasRecipe(const ItemsEntity&) override { return false; }
    void OpenRecipe(const ItemsEntity&) override {}
    void Split(ItemsEntity&) override {}
    void Destroy(ItemsEntity&) override {}
    bool IsEquippable(const ItemsEntity&) override { return false; }
    // Counts even though IsEquippable answers false, so an equip made without asking first still
    // shows.
    void Equip(ItemsEntity&) override { ++equipped; }
    bool CanUnequip() override { return false; }
    void Unequip(ItemsEntity&) override {}
    bool IsDismantable(const ItemsEntity&) override { return false; }
    bool NonSeparable(const ItemsEntity&) override { return false; }
    bool IsRepairable(const ItemsEntity&) override { return false; }
    bool IsEquipped(const ItemsEntity&) override { return false; }
    std::pair<bool, bool> IsPetItemAndPetOnSameLocation(const ItemsEntity&) override { return {false, false}; }
    void Dismantle(ItemsEntity&) override {}
    int equipped = 0;
};

// The dog at the base with its cloth, spine and bag containers (bagCells cells), the player, and
// the model over them; the scenes below add the panel built from its template.
struct PetWorld {
    explicit PetWorld(std::int32_t bagCells = 3);
    ~PetWorld();
    // Parts of the world refer to each other, as the purchaser in shop does to its product table,
    // so a copy would point into the original.
    PetWorld(const PetWorld&) = delete;
    PetWorld& operator=(const PetWorld&) = delete;

    StorekeeperEntity& Link(std::int32_t size, Ecs::Storekeeper::EContainerType type, InstanceId owner);
    // Returns the same model on each call; only the first one builds it.
    Ui::Pet::PetInventoryPanelModel& Model();
    // The refill table with a pet-food entry, or without one.
    void Food(std::int64_t timestamp, std::int32_t quantity, std::int32_t maximum, bool withEntry = true);

    // Stays first: panelClock, npcs and toss below are built from its kit and contexts.
    PetTests::PetPurchaseWorld shop;
    // The food timer's clock, kept by the panel's view.
    Ecs::Clock panelClock{{shop.kit.time}};
    Support::Items::EntityContainerWorld containers;
    CommonPanels::CommonPanelScene panels;
    std::unique_ptr<Support::Inventory::InventoryPanelWorld> inventoryParts;
    Ecs::Npc::NpcContextProvider npcs{shop.contexts};
    Support::Windows::RecordingWindowOpener windows;
    FakeTakeAll takeAll;
    FakeTransfer transfer;
    // The processor is real and only the transfer beneath it is fake, so setting throws or fits
    // tests how the processor's callers take a failure or a full inventory.
    Ecs::Storekeeper::TossToPlayerInventoryProcessor toss{{containers.storekeeper, shop.contexts.game(), transfer}};
    NoBags bags;
    NoItemUse itemUse;
    Ui::Pet::PetInventoryPanelPresenter presenter;
    // Declared after the presenter, toss and itemUse it is given, so it is destroyed before them.
    // The scene in panels is destroyed later still, so a test that binds the model in the scene's
    // container has to end the scene first, as PetPanelScene does.
    std::unique_ptr<Ui::Pet::PetInventoryPanelModel> model;
    // The three entity pointers are borrowed from the contexts in shop and set by the constructor;
    // the world does not delete them.
    NpcEntity* dog = nullptr;
    GameEntity* agent = nullptr;
    UmpireEntity* character = nullptr;
    std::shared_ptr<Ecs::Umpire::Character> sheet;
};

} // namespace PetTests
