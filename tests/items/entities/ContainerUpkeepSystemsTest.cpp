#include "items/entities/containers/ContainerUpkeepSystems.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "platform/engine/SceneHost.h"
#include "support/items/ContainerWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace Store = Zelk::Storekeeper;
using Ecs::Storekeeper::EContainerType;
using Ecs::Storekeeper::StorekeeperContextExtension;
using Support::Items::EntityContainerWorld;

struct RecordingCreated final : Ecs::Storekeeper::IOnContainerCreatedListener {
    std::vector<StorekeeperEntity*> seen;
    void OnContainerCreated(StorekeeperEntity& container) override { seen.push_back(&container); }
};

struct RecordingEquip final : Ecs::Storekeeper::IEquipChangeListener {
    std::vector<ItemsEntity*> seen;
    void OnChange(ItemsEntity& item) override { seen.push_back(&item); }
};

// A container view: records "name:id" for each refresh of a container it shows.
struct RefreshView : Store::IOnContainerRefreshListener {
    RefreshView(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(&log) {}
    bool OnContainerRefreshIsActual(Store::ContainerId container) override { return !hidden.contains(container); }
    void OnContainerRefresh(Store::ContainerId container) override {
        _log->push_back(_name + ":" + container.ToString());
        if (onRefresh) onRefresh();
    }
    std::set<Store::ContainerId> hidden;
    std::function<void()> onRefresh;

private:
    std::string _name;
    std::vector<std::string>* _log;
};

struct RefreshViewBehaviour final : Platform::Engine::ABehaviour, RefreshView {
    using RefreshView::RefreshView;
};

struct Subscriber final : Ecs::Storekeeper::IContainerChangedListener {
    int calls = 0;
    std::function<void(StorekeeperEntity&)> onChanged;
    void OnContainerChanged(StorekeeperEntity& container) override {
        ++calls;
        if (onChanged) onChanged(container);
    }
};

// The upkeep systems in their run order: the item layer's refresh first, then the scene's
// Normal group and its None group.
class Upkeep : public ::testing::Test {
protected:
    EntityContainerWorld world;
    UmpireContext umpire;
    SharedContext shared;
    Shared::SharedContextProvider sharedProvider{shared};
    RecordingCreated created;
    RecordingEquip equip;
    Store::ContainerRefreshSignalHandler handler{{}};
    Ecs::Storekeeper::OnContainerRefreshSystem onRefresh{{handler}, world.storekeeper};
    Ecs::Storekeeper::SetContainerIsEmptySystem setEmpty{world.storekeeper};
    Ecs::Storekeeper::ResizeContainerSystem resizeSystem{{world.resize}, world.storekeeper};
    Ecs::Storekeeper::SetAdditionalStackSizeSystem setStackSize{{umpire}, world.items};
    Ecs::Storekeeper::PlayerInventoryChangedSystem weight{{world.storekeeper, world.items, umpire}};
    Ecs::Storekeeper::ItemChangedSystem itemChanged{{{&equip}}, world.items};
    Ecs::Storekeeper::ContainerCreatedSystem containerCreated{{{&created}}, world.storekeeper};
    Ecs::Storekeeper::ChangeAdditionalStackSizeSystem changeStackSize{{world.items}, umpire};
    Ecs::Storekeeper::ContainerRefreshSystem refresh{world.storekeeper};
    Ecs::Storekeeper::UpdateMotorcycleSharedStorageSystem motorcycle{{sharedProvider}, world.storekeeper};

    void Frame() {
        for (Platform::Ecs::IReactiveSystem* system : std::initializer_list<Platform::Ecs::IReactiveSystem*>{
                 &onRefresh, &setEmpty, &resizeSystem, &setStackSize, &weight, &itemChanged, &containerCreated,
                 &changeStackSize, &refresh, &motorcycle}) {
            system->Execute();
        }
    }

    UmpireEntity& Player() {
        umpire.isPlayer(true);
        return *umpire.playerEntity();
    }

    ItemsEntity& Stackable(const std::string& kind, Store::EItemType type, std::int32_t own) {
        ItemsEntity& item = world.itemFactory.Make(Store::ItemId(kind));
        item.isStackable(true);
        item.AddItemType(type);
        item.ReplaceAdditionalStackSize(own);
        return item;
    }
};

TEST_F(Upkeep, ChangedIsClearedInItsFrameAndTriggersAgainTheNext) {
    StorekeeperEntity& chest = *world.factory.Create(2, EContainerType::Chest);
    chest.isChanged(true);
    Frame();
    EXPECT_FALSE(chest.isChanged()) << "no subscribers: cleared, nobody called";

    Subscriber subscriber;
    StorekeeperContextExtension::Subscribe(chest, &subscriber);
    for (int frame = 1; frame <= 2; ++frame) {
        chest.isChanged(true);
        Frame();
        EXPECT_EQ(subscriber.calls, frame);
        EXPECT_FALSE(chest.isChanged());
    }
    Frame();
    EXPECT_EQ(subscriber.calls, 2) << "no pulse, no call";
}

TEST_F(Upkeep, SubscribersMayLeaveWhileTheyAreTold) {
    StorekeeperEntity& chest = *world.factory.Create(1, EContainerType::Chest);
    Subscriber first;
    Subscriber second;
    Subscriber late;
    first.onChanged = [&](StorekeeperEntity& container) {
        auto& list = *container.containerChangedSubscribers().Listeners;
        list.erase(std::remove(list.begin(), list.end(), &second), list.end());
        list.erase(std::remove(list.begin(), list.end(), &first), list.end());
        StorekeeperContextExtension::Subscribe(container, &late);
    };
    StorekeeperContextExtension::Subscribe(chest, &first);
    StorekeeperContextExtension::Subscribe(chest, &second);
    chest.isChanged(true);
    Frame();
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 0) << "removed before its turn";
    EXPECT_EQ(late.calls, 0) << "added during the call: waits";
    chest.isChanged(true);
    Frame();
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(late.calls, 1);
}

TEST_F(Upkeep, RefreshGoesListenerByListenerAndSkipsContainersAViewDoesNotShow) {
    std::vector<std::string> log;
    RefreshView a("A", log);
    RefreshView b("B", log);
    handler.Subscribe(a);
    handler.Subscribe(b);
    StorekeeperEntity& one = *world.factory.Create(1, EContainerType::Chest);
    StorekeeperEntity& two = *world.factory.Create(1, EContainerType::Loot);
    b.hidden.insert(one.container().Id);
    one.isChanged(true);
    two.isChanged(true);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"A:C100", "A:C101", "B:C101"}));
}

TEST_F(Upkeep, RefreshListenersMayChangeWhileCalledAndGoneViewsAreSkipped) {
    std::vector<std::string> log;
    RefreshView self("Self", log);
    RefreshView other("Other", log);
    RefreshView late("Late", log);
    Platform::Engine::SceneHost host;
    Platform::Engine::SceneObject& object = host.CreateObject("Inventory view");
    object.AddBehaviour<RefreshViewBehaviour>("View", log);
    handler.Subscribe(object.GetBehaviourRef<Store::IOnContainerRefreshListener>());
    handler.Subscribe(self);
    handler.Subscribe(other);
    self.onRefresh = [&] {
        EXPECT_TRUE(handler.Unsubscribe(self));
        EXPECT_TRUE(handler.Unsubscribe(other));
        handler.Subscribe(late);
    };
    StorekeeperEntity& chest = *world.factory.Create(1, EContainerType::Chest);
    StorekeeperEntity& loot = *world.factory.Create(1, EContainerType::Loot);
    chest.isChanged(true);
    loot.isChanged(true);
    Frame();
    // Self leaves during its first call: it is not called again, nor is the one it removed.
    EXPECT_EQ(log, (std::vector<std::string>{"View:C100", "View:C101", "Self:C100"}));

    log.clear();
    object.Destroy();
    chest.isChanged(true);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Late:C100"})) << "the destroyed view is skipped";
    EXPECT_FALSE(handler.Unsubscribe(other));
}

TEST_F(Upkeep, EmptyFollowsTheVisibleCells) {
    StorekeeperEntity& chest = *world.factory.Create(2, EContainerType::Chest);
    StorekeeperEntity& none = *world.factory.Create(0, EContainerType::Loot);
    chest.isChanged(true);
    none.isChanged(true);
    Frame();
    EXPECT_TRUE(chest.isEmpty());
    EXPECT_TRUE(none.isEmpty()) << "no visible cells count as empty";
    world.Put(chest, 1, "Wood", 1);
    EXPECT_TRUE(chest.isEmpty()) << "only the pulse updates it";
    chest.isChanged(true);
    Frame();
    EXPECT_FALSE(chest.isEmpty());
}

TEST_F(Upkeep, ResizeRequestsApplyToDynamicContainersOnlyTheLastWinning) {
    StorekeeperEntity& pockets = *world.factory.Create(3, EContainerType::Pockets);
    pockets.AddResize(2);
    Frame();
    EXPECT_TRUE(pockets.hasResize()) << "not dynamic: the request stays";
    EXPECT_EQ(pockets.cells().Array->size(), 3u);

    StorekeeperEntity& backpack = *world.factory.CreateDynamic(0, 50, EContainerType::Backpack);
    backpack.AddResize(10);
    backpack.ReplaceResize(20);
    Platform::LogCapture capture;
    Frame();
    EXPECT_FALSE(backpack.hasResize());
    EXPECT_EQ(backpack.cells().Array->size(), 20u);
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 0u);
}

TEST_F(Upkeep, ExtraStackSizeFollowsThePlayerForStackableResourcesAndConsumables) {
    ItemsEntity& early = Stackable("Wood", Store::EItemType::Resource, 2);
    Frame();
    EXPECT_EQ(early.additionalStackSize().Value, 2) << "no player: it keeps its own";

    UmpireEntity& player = Player();
    player.AddAdditionalStackSize(5);
    ItemsEntity& food = Stackable("Bread", Store::EItemType::Consumable, 0);
    ItemsEntity& shirt = Stackable("Shirt", Store::EItemType::Cloth, 1);
    Frame();
    EXPECT_EQ(early.additionalStackSize().Value, 5) << "the player's value reaches it with the change";
    EXPECT_EQ(food.additionalStackSize().Value, 5) << "made with a player: starts with its value";
    EXPECT_EQ(shirt.additionalStackSize().Value, 1);

    player.ReplaceAdditionalStackSize(8);
    Frame();
    EXPECT_EQ(early.additionalStackSize().Value, 8);
    EXPECT_EQ(food.additionalStackSize().Value, 8);
    EXPECT_EQ(shirt.additionalStackSize().Value, 1) << "other kinds keep their own";
}

TEST_F(Upkeep, InventoryWeightCountsPocketsAndBackpackInStacks) {
    UmpireEntity& player = Player();
    StorekeeperEntity& pockets = *world.factory.Create(2, EContainerType::Pockets);
    StorekeeperEntity& backpack = *world.factory.CreateDynamic(2, 5, EContainerType::Backpack);
    StorekeeperEntity& belt = *world.factory.Create(1, EContainerType::Belt);
    const std::vector<Store::ContainerId> joined{pockets.container().Id, backpack.container().Id};
    StorekeeperEntity& compound = *world.factory.CreateCompound(joined);
    for (StorekeeperEntity* container : {&pockets, &backpack, &belt, &compound}) container->isPlayerProperty(true);

    ItemsEntity& water = world.Put(pockets, 0, "Water", 5);
    water.ReplaceStackSize(10);
    water.AddAdditionalStackSize(10);
    ItemsEntity& wood = world.Put(backpack, 1, "Wood", 20);
    wood.ReplaceStackSize(20);
    world.Put(belt, 0, "Bandage", 3);
    pockets.isChanged(true);
    Frame();
    EXPECT_FLOAT_EQ(player.inventoryWeight().Current, 1.25f);

    backpack.isChanged(false);
    StorekeeperContextExtension::Clear(backpack);
    StorekeeperContextExtension::Clear(pockets);
    backpack.isChanged(true);
    Frame();
    EXPECT_EQ(player.inventoryWeight().Current, 0.0f);
}

TEST_F(Upkeep, AStackOfSizeZeroWeighsOnePerUnit) {
    struct Case {
        std::int32_t quantity, stackSize, additional;
        float share;
    };
    for (const Case& c :
         {Case{5, 10, 10, 0.25f}, Case{3, 0, 0, 3.0f}, Case{2, 0, -4, 2.0f}, Case{1, 0x7fffffff, 1, 0.0f}}) {
        SCOPED_TRACE(std::to_string(c.stackSize) + "+" + std::to_string(c.additional));
        const float share =
            Ecs::Storekeeper::PlayerInventoryChangedSystem::StackShare(c.quantity, c.stackSize, c.additional);
        EXPECT_NEAR(share, c.share, 1e-6f);
        EXPECT_GE(share, 0.0f);
    }
}

TEST_F(Upkeep, TheMotorcyclesSavedInventoryMirrorsItsStorage) {
    shared.SetMotorcycle(true);
    SharedEntity& bike = *shared.motorcycleEntity();
    StorekeeperEntity& storage = *world.factory.CreateDynamic(3, 50, EContainerType::Motorcycle);
    world.Put(storage, 2, "Fuel", 4);
    storage.isChanged(true);
    Frame();
    ASSERT_EQ(bike.inventory().Items.size(), 1u);
    EXPECT_EQ(bike.inventory().Items[0].Id, Store::ItemId("Fuel"));
    EXPECT_EQ(bike.inventory().Items[0].Cell, 2);

    StorekeeperContextExtension::Clear(storage);
    storage.isChanged(true);
    Frame();
    EXPECT_TRUE(bike.inventory().Items.empty());
}

TEST_F(Upkeep, EquipmentListenersHearOfItemsInContainersOnly) {
    StorekeeperEntity& cloth = *world.factory.Create(1, EContainerType::Cloth);
    ItemsEntity& coat = world.Put(cloth, 0, "Coat", 1);
    Frame();
    EXPECT_EQ(equip.seen, std::vector<ItemsEntity*>{&coat});

    equip.seen.clear();
    (*cloth.cells().Array)[0]->Remove(1);
    Frame();
    EXPECT_TRUE(equip.seen.empty()) << "it left its container";
}

TEST_F(Upkeep, CreationListenersHearOfLinkedContainers) {
    StorekeeperEntity& pockets = *world.factory.Create(1, EContainerType::Pockets);
    Frame();
    EXPECT_TRUE(created.seen.empty());
    StorekeeperContextExtension::LinkTo(pockets, InstanceId(3));
    Frame();
    EXPECT_EQ(created.seen, std::vector<StorekeeperEntity*>{&pockets});
}

} // namespace
