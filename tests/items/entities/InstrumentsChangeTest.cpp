// Tools and bags on a spine: the modificator tells its listeners, withdrawals first, and the buffs
// listener queues the item's buffs on the character.

#include "items/entities/tools/InstrumentsChange.h"

#include "ItemLayerScene.h"
#include "character/entities/buffs/ClothBuffs.h"
#include "ecs/Umpire/UmpireValueTypes.h"
#include "items/configuration/ItemsDatabase.h"
#include "items/entities/builders/ItemsContextFactory.h"
#include "support/items/ContainerWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace InstrumentsChangeTest {
namespace {

using namespace ItemLayer;
using Ecs::Umpire::BuffModification;
using Ecs::Umpire::EModification;

// Runs a reactive system as the frame does.
void RunInstrumentsSystem(Platform::Ecs::IExecuteSystem& system) { system.Execute(); }

// Both listeners write into one shared list, so the order of calls across them shows as well as
// each call.
class RecordingListener final : public Ecs::Storekeeper::IInstrumentsChangeListener {
public:
    RecordingListener(std::string name, std::vector<std::string>& calls) : _name(std::move(name)), _calls(calls) {}
    void Add(ItemsEntity& item, InstanceId agent) override { Record("Add", item, agent); }
    void Remove(ItemsEntity& item, InstanceId agent) override { Record("Remove", item, agent); }

private:
    void Record(const char* what, const ItemsEntity& item, InstanceId agent) {
        _calls.push_back(_name + "." + what + " " + item.itemId().Id.Value() + " " + agent.ToString());
    }
    std::string _name;
    std::vector<std::string>& _calls;
};

class Instruments : public testing::Test {
protected:
    Scene scene;
    std::vector<std::string> calls;
    RecordingListener first{"first", calls};
    RecordingListener second{"second", calls};
    // Listeners are told in the order of this list, which the expected calls below rely on.
    Storekeeper::Tools::InstrumentsChangeModificators modificators{{&first, &second}, scene.world.storekeeper};

    std::string Id(InstanceId id) { return id.ToString(); }
};

TEST_F(Instruments, RemovalsRunFirstThenAdditionsWithTheNewContainersOwner) {
    ItemsEntity& bag = scene.Give("petSpine", 0, "Saddlebag"); // worn by the pet
    ItemsEntity& axe = scene.Give("spine", 0, "Axe");
    // Without its Owner the axe stands for a tool whose effects are not applied, so its removal
    // has nothing to undo.
    axe.RemoveOwner();
    // The bag moved to the player's spine within the batch.
    scene.Cell("petSpine", 0).Reset();
    scene.Cell("spine", 0).Reset();
    // The cells are written directly, so the bag's Owner still says Pet while its cell is already
    // the player's: removal goes by the Owner, addition by the container.
    scene.Cell("spine", 0).Set(bag.itemInstanceId().Value, 1);
    scene.Cell("chest", 0).Set(axe.itemInstanceId().Value, 1);

    // Add is queued before Remove for the same bag, and processing turns them round. Run in queue
    // order, the removal would come last and take the new Owner off.
    modificators.Add(bag);
    modificators.Remove(axe); // no Owner: nobody is told
    modificators.Remove(bag);
    modificators.ProcessRemoveAndAddItemsOrderly();
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "first.Remove Saddlebag " + Id(Pet),
                         "second.Remove Saddlebag " + Id(Pet),
                         "first.Add Saddlebag " + Id(Player),
                         "second.Add Saddlebag " + Id(Player),
                     }));
    EXPECT_EQ(bag.owner().Id, Player);
    EXPECT_FALSE(axe.hasOwner());

    // Applied at most once; the queues are empty between calls.
    calls.clear();
    // The bag already has its Owner from the first batch, so adding it again tells nobody, and the
    // second run finds nothing queued.
    modificators.Add(bag);
    modificators.ProcessRemoveAndAddItemsOrderly();
    modificators.ProcessRemoveAndAddItemsOrderly();
    EXPECT_TRUE(calls.empty());
}

// An entity can go between queueing and processing, so a queued entry is not proof that the item
// still exists.
TEST_F(Instruments, AGoneItemIsPassedOver) {
    ItemsEntity& axe = scene.Give("pockets", 0, "Axe");
    modificators.Add(axe);
    axe.Destroy();
    modificators.ProcessRemoveAndAddItemsOrderly();
    EXPECT_TRUE(calls.empty());
}

TEST_F(Instruments, ABagOnThePlayersSpineQueuesItsBuffsAndAPocketTakesThemOff) {
    UmpireEntity& player = *scene.umpire.playerEntity();
    // The character and the test share this vector, so what the listener queues can be read here
    // directly.
    auto queue = std::make_shared<std::vector<BuffModification>>();
    player.AddBuffModifications(queue);
    Storekeeper::Tools::InstrumentsBuffsChange buffs{scene.umpire};
    Storekeeper::Tools::InstrumentsChangeModificators withBuffs{{&first, &buffs}, scene.world.storekeeper};
    // Built before the cells change, so that it can collect those changes; each Execute() handles
    // what has gathered since the last.
    Storekeeper::Tools::InstrumentsContainerChangedSystem system{{scene.world.storekeeper, withBuffs},
                                                                 scene.world.items};

    ItemsEntity& bag =
        static_cast<Ecs::Storekeeper::IStorekeeperItemsFactory&>(scene.factory).Create(Store::ItemId("Sack"));
    bag.AddCloth(scene.clothRows.Get(bag.itemId().Id));
    std::shared_ptr<Ecs::Umpire::IBuff> buff = std::make_shared<Ecs::Umpire::HealthMaximumBuff>(5, 0);
    // A list of one that holds the same pointer, which lets the queued modification be compared by
    // identity.
    bag.AddBuffs(std::make_shared<std::vector<std::shared_ptr<Ecs::Umpire::IBuff>>>(1, buff));
    ItemsEntity& wood = scene.Give("pockets", 1, "Wood");
    scene.Cell("spine", 0).Set(bag.itemInstanceId().Value, 1);
    RunInstrumentsSystem(system);
    EXPECT_EQ(calls, std::vector<std::string>{"first.Add Sack " + Id(Player)});
    EXPECT_EQ(bag.owner().Id, Player);
    ASSERT_EQ(queue->size(), 1U);
    EXPECT_EQ((*queue)[0].Value, buff);
    EXPECT_EQ((*queue)[0].Applicator, Player);
    EXPECT_EQ((*queue)[0].Kind, EModification::Add);
    EXPECT_FALSE(wood.hasOwner()) << "neither a tool nor a bag";

    // Leaving the spine and entering the pockets fall into one run. The pockets do not apply
    // buffs, so a Remove follows without an Add.
    scene.Cell("spine", 0).Reset();
    scene.Cell("pockets", 0).Set(bag.itemInstanceId().Value, 1);
    RunInstrumentsSystem(system);
    EXPECT_EQ(calls.back(), "first.Remove Sack " + Id(Player));
    EXPECT_FALSE(bag.hasOwner());
    ASSERT_EQ(queue->size(), 2U);
    // A withdrawal names no applicator, unlike the addition.
    EXPECT_EQ((*queue)[1].Applicator, InstanceId::None());
    EXPECT_EQ((*queue)[1].Kind, EModification::Remove);

    // A tool moved between pockets and backpack has no Owner: nobody is told.
    calls.clear();
    ItemsEntity& axe = scene.Give("pockets", 2, "Axe");
    // This run uses up the change made by Give, so the next one sees the move alone.
    RunInstrumentsSystem(system);
    scene.Cell("pockets", 2).Reset();
    scene.Cell("backpack", 0).Set(axe.itemInstanceId().Value, 1);
    RunInstrumentsSystem(system);
    EXPECT_TRUE(calls.empty());
}

} // namespace

} // namespace InstrumentsChangeTest
