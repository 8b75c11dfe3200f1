/*
 * Makes single piles through the loot factory and follows them from the pool to their pickup. A
 * creation asks the pool for the pile object, gives the entity its stack and parent, and then asks
 * for the visual, so with a delayed pool a test can step in between the two by running single
 * frames. The parent comes from interior zones, which count between plan initialization and
 * disposal. Around this the tests cover the container filling, the return of visuals, the
 * templates, the prefab records and the debug check for points outside the zones.
 */
#include "LootWorld.h"

#include "commands/loot/DummyPrefabsDatabase.h"
#include "commands/loot/LootFactoryTestBehaviour.h"
#include "commands/loot/LootTemplates.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Structure/StructureMatcher.h"
#include "items/entities/builders/ItemsContextFactory.h"
#include "items/storekeeper/CellModel.h"
#include "platform/engine/DebugRecorders.h"
#include "startup/project/ContainerHost.h"
#include "support/engine/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace LootTests {
namespace {

using Ecs::Loot::LootAnimatorBehaviour;
using Ecs::Loot::LootBehaviour;
using Zelk::Storekeeper::ItemId;

struct FactoryTest : ::testing::Test {
    // Meant for a pool that answers at once. A task that is unfinished or has failed gives null
    // instead of a call to Result, so callers check the pointer before they use it.
    StructureEntity* Create(const std::string& item, std::int32_t count, const Vector3& at) {
        auto task = world.factory.Create(ItemId(item), count, at);
        // A fatal ASSERT is not possible in a function that returns a value, so the check is
        // non-fatal and the line below guards the result again.
        EXPECT_TRUE(task.IsDone());
        return task.IsDone() && !task.IsFaulted() ? task.Result() : nullptr;
    }

    LootWorld world;
};

TEST_F(FactoryTest, APileCarriesItsStackItsSoundAndANameWithItsId) {
    world.pool.Known = {"Item.Bolt"};
    StructureEntity* pile = Create("Item.Bolt", 4, {1.0f, 0.0f, 2.0f});
    ASSERT_NE(pile, nullptr);
    // The id at the end keeps two piles of the same item apart by name.
    EXPECT_EQ(pile->name().Value, "Item.Bolt.EnemyLoot." + pile->id().Value.ToString());
    // No room has been set up, so the spot falls to the outdoor structure.
    EXPECT_EQ(pile->parent().Id, world.outdoor->id().Value);
    EXPECT_EQ(pile->structure().Type, Ecs::Structures::EStructureType::Loot);
    ASSERT_EQ(pile->storedItems().Items->size(), 1u);
    EXPECT_EQ(pile->storedItems().Items->front().Item.Value(), "Item.Bolt");
    EXPECT_EQ(pile->storedItems().Items->front().Quantity, 4);
    EXPECT_EQ(pile->actionSoundType().Type, Ecs::Sound::EActionSoundType::FreeLoot);
    EXPECT_EQ(pile->position().Vector, (Vector3{1.0f, 0.0f, 2.0f}));
    // Saved by name as a structure; its stack goes into the location save as loot.
    EXPECT_TRUE(pile->isPersistent());
}

TEST_F(FactoryTest, TheVisualIsTheItemsOwnElseTheDefaultOneUnderThePile) {
    struct Case {
        const char* item;
        const char* visual;
    };
    // The pool knows only the bolt. The rope has no visual of its own and falls back to the
    // default one.
    for (const Case& row : {Case{"Item.Bolt", "Item.Bolt"}, Case{"Item.Rope", "DefaultLoot"}}) {
        SCOPED_TRACE(row.item);
        LootWorld fresh;
        fresh.pool.Known = {"Item.Bolt"};
        auto task = fresh.factory.Create(ItemId(row.item), 1, {});
        ASSERT_TRUE(task.IsDone());
        StructureEntity* pile = task.Result();
        // The pile object comes first, and the visual is asked for once: an unknown item's name is
        // not tried at the pool before the fallback.
        EXPECT_EQ(fresh.pool.asked, (std::vector<std::string>{"EnemyLoot", row.visual}));
        auto* behaviour = dynamic_cast<LootBehaviour*>(pile->behaviour().Component.Get());
        ASSERT_NE(behaviour, nullptr);
        auto* animator = dynamic_cast<LootAnimatorBehaviour*>(pile->additionalBehaviours().References->front().Get());
        ASSERT_NE(animator, nullptr);
        ASSERT_NE(animator->Visual(), nullptr);
        EXPECT_EQ(animator->Visual()->Name(), std::string(row.visual) + " (copy)");
        // The visual hangs under the object with the loot behaviour, so it moves and scales with
        // the pile in its flight.
        EXPECT_EQ(animator->Visual()->Parent(), &behaviour->Owner());
    }
}

TEST_F(FactoryTest, ASpotInAnInteriorZoneBelongsToItsRoomAndAnyOtherToOutdoor) {
    StructureEntity& room = world.Room("House.Floor.Kitchen", {10.0f, 1.0f, 10.0f}, {4.0f, 2.0f, 4.0f});
    // A zone on another layer is no interior.
    world.physics.Zone("Shed", {-10.0f, 1.0f, -10.0f}, {4.0f, 2.0f, 4.0f});
    // Comes after both zones are placed, because zones count only from this call on.
    world.factory.OnPlanInitialized();
    struct Case {
        const char* name;
        Vector3 spot;
        InstanceId parent;
    };
    // The room is 4 wide around x = 10 and ends at x = 12. A spot at 12.1 still belongs to it,
    // since a small box around the spot is tested and not the bare point; at 12.5 the box no
    // longer reaches the room.
    const std::vector<Case> cases{
        {"inside", {10.0f, 0.0f, 10.0f}, room.id().Value},
        {"box just reaching the edge", {12.1f, 0.0f, 10.0f}, room.id().Value},
        {"beside the room", {12.5f, 0.0f, 10.0f}, world.outdoor->id().Value},
        {"other layer", {-10.0f, 0.0f, -10.0f}, world.outdoor->id().Value},
        {"open ground", {0.0f, 0.0f, 0.0f}, world.outdoor->id().Value},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(world.factory.FindParent(row.spot), row.parent);
    }
    // The creation has to use the same lookup, so a pile inside the room gets the room as its
    // parent.
    StructureEntity* pile = Create("Item.Bolt", 1, {10.0f, 0.0f, 10.0f});
    ASSERT_NE(pile, nullptr);
    EXPECT_EQ(pile->parent().Id, room.id().Value);
}

TEST_F(FactoryTest, ZonesCountFromPlanInitializationUntilDisposal) {
    StructureEntity& room = world.Room("House.Floor.Kitchen", {0.0f, 1.0f, 0.0f}, {4.0f, 2.0f, 4.0f});
    // The room already covers the origin, but before the plan is initialized the lookup answers
    // with outdoor.
    EXPECT_EQ(world.factory.FindParent({}), world.outdoor->id().Value);
    world.factory.OnPlanInitialized();
    EXPECT_EQ(world.factory.FindParent({}), room.id().Value);
    // Disposal forgets the zones, and the lookup falls back to outdoor instead of failing.
    world.factory.Dispose();
    EXPECT_EQ(world.factory.FindParent({}), world.outdoor->id().Value);
}

TEST_F(FactoryTest, WithoutAnOutdoorStructureThereIsNowhereToPutLoot) {
    world.outdoor->Destroy();
    // The world's pointer would otherwise still lead to the destroyed entity.
    world.outdoor = nullptr;
    auto task = world.factory.Create(ItemId("Item.Bolt"), 1, {3.0f, 0.0f, 4.0f});
    // The error arrives in the task and is not thrown from Create, so a caller learns of it only
    // by looking at the task.
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_NE(Platform::Tasks::DescribeException(task.Exception()).find("No structure named \"Outdoor\""),
              std::string::npos);
}

TEST_F(FactoryTest, APileThatGoesBeforeItsVisualArrivesGivesTheVisualBack) {
    auto* pileWatcher = &world.pool;
    pileWatcher->Delayed = true;
    auto task = world.factory.Create(ItemId("Item.Bolt"), 1, {});
    // One frame brings the pile object but not yet the visual: the entity exists and the task is
    // still open.
    world.Frame();
    ASSERT_FALSE(task.IsDone());
    StructureEntity* pile = nullptr;
    // The task has no result to give yet, so the half-made pile is looked up by its stack.
    for (StructureEntity* entity : world.structures.GetEntities()) {
        if (entity->hasStoredItems()) pile = entity;
    }
    ASSERT_NE(pile, nullptr);
    pile->Destroy();
    // Now the visual arrives for a pile that is gone. The creation has to fail here, and the
    // visual must not be lost with it.
    world.Frame();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_NE(Platform::Tasks::DescribeException(task.Exception()).find("went before its visual arrived"),
              std::string::npos);
    // An entry is the pool's key, a colon and the name of the returned copy. It has to go back
    // under the key it was asked for, which is the default one here.
    EXPECT_EQ(world.pool.returned, std::vector<std::string>{"DefaultLoot:DefaultLoot (copy)"});
}

TEST_F(FactoryTest, APendingPileEndsWithTheFactory) {
    world.pool.Delayed = true;
    auto task = world.factory.Create(ItemId("Item.Bolt"), 1, {});
    // Disposal comes while the pile object is still awaited. The frames after it let the pool
    // answer, and the task must end as canceled, not as a failure or a finished pile.
    world.factory.Dispose();
    world.Frame();
    world.Frame();
    EXPECT_TRUE(task.IsCanceled());
}

TEST_F(FactoryTest, ReturnedVisualsGoBackToThePoolAndTheRequestIsCleared) {
    Ecs::Loot::ReturnPrefabSystem system{{world.pool}, world.structures};
    StructureEntity& a = *world.structures.CreateEntity();
    StructureEntity& b = *world.structures.CreateEntity();
    // The number is the instance id of a visual, not of the entity. The entities need no other
    // component for the system to pick them up.
    a.AddReturnToPool(41);
    b.AddReturnToPool(42);
    system.Execute();
    EXPECT_EQ(world.pool.returnedIds, (std::vector<std::int32_t>{41, 42}));
    EXPECT_FALSE(a.hasReturnToPool());
    EXPECT_FALSE(b.hasReturnToPool());
    // The first run removed the components, so a second one finds nothing; otherwise the same
    // visual would go back to the pool twice.
    system.Execute();
    EXPECT_EQ(world.pool.returnedIds.size(), 2u);
}

// Makes item entities with instance ids counting from 500.
class CountingItems final : public Ecs::Storekeeper::IStorekeeperItemsFactory {
public:
    // Holds a reference to the context, which has to outlive the factory.
    explicit CountingItems(ItemsContext& items) : _items(items) {}
    // The first item gets 500, the next 501. The numbers are known in advance, so a test can tell
    // a newly made item from an id that was there before.
    ItemsEntity& Create(const ItemId& id) override {
        ItemsEntity& item = *_items.CreateEntity();
        item.AddItemInstanceId(_next++, id);
        made.push_back(id.Value());
        return item;
    }
    std::vector<std::string> made;

private:
    ItemsContext& _items;
    std::int32_t _next = 500;
};

TEST_F(FactoryTest, TheFillerLaysThePilesStackIntoTheFirstCellAsANewItem) {
    // With no known items the pile takes the default visual; these tests are about the stack
    // alone.
    world.pool.Known = {};
    StructureEntity* pile = Create("Item.Bolt", 4, {});
    ASSERT_NE(pile, nullptr);
    CountingItems items{world.contexts.items()};
    Ecs::Loot::LootFiller filler{items};
    StorekeeperEntity& container = *world.storekeeper.CreateEntity();
    // The container and the test share this vector and its cells, so what the filler writes can be
    // read here directly.
    auto cells = std::make_shared<std::vector<Zelk::Storekeeper::CellPtr>>();
    cells->push_back(std::make_shared<Zelk::Storekeeper::CellModel>(Zelk::Storekeeper::CellId(1),
                                                                    Zelk::Storekeeper::ContainerId(9), 0));
    container.AddCells(cells);
    filler.Fill(container, *pile);
    EXPECT_EQ(items.made, std::vector<std::string>{"Item.Bolt"});
    // The cell refers to the item entity made for it, the first one with id 500. One entity stands
    // for the whole stack of 4; the quantity is kept in the cell.
    EXPECT_EQ(cells->front()->Item().Id, 500);
    EXPECT_EQ(cells->front()->Item().Target.Value(), "Item.Bolt");
    EXPECT_EQ(cells->front()->Quantity(), 4);

    // A structure without a stack, or a container without a cell, is a programming error.
    StructureEntity& bare = *world.structures.CreateEntity();
    EXPECT_THROW(filler.Fill(container, bare), Platform::Exception);
    // The pile still has its stack, so what fails here is the container without cells.
    StorekeeperEntity& cellless = *world.storekeeper.CreateEntity();
    EXPECT_THROW(filler.Fill(cellless, *pile), Platform::Exception);
}

TEST_F(FactoryTest, AMadePilesContainerGetsItsStackAndNoOtherContainerDoes) {
    world.pool.Known = {};
    StructureEntity* pile = Create("Item.Bolt", 4, {});
    ASSERT_NE(pile, nullptr);
    StructureEntity& shelf = *world.structures.CreateEntity();
    // The id lets the system find the shelf as an owner; what it lacks is a stack.
    shelf.AddId(InstanceId(77));
    CountingItems items{world.contexts.items()};
    Ecs::Loot::LootFiller filler{items};
    Ecs::Loot::LootItemCreatedSystem system{{world.structures, filler}, world.storekeeper};
    // Makes a container with one empty cell and uses the same number for the cell and the
    // container. It returns the shared cells, so the test can look into them after the system has
    // run.
    const auto container = [&](Ecs::Storekeeper::EContainerType type, InstanceId owner, std::int32_t id) {
        StorekeeperEntity& made = *world.storekeeper.CreateEntity();
        auto cells = std::make_shared<std::vector<Zelk::Storekeeper::CellPtr>>();
        cells->push_back(std::make_shared<Zelk::Storekeeper::CellModel>(Zelk::Storekeeper::CellId(id),
                                                                        Zelk::Storekeeper::ContainerId(id), 0));
        made.AddCells(cells);
        made.AddContainerType(type);
        made.AddOwner(owner);
        made.AddContainer(Zelk::Storekeeper::ContainerId(id));
        return cells;
    };
    const auto pileCells = container(Ecs::Storekeeper::EContainerType::EnemyLoot, pile->id().Value, 1);
    // A loot container of a structure without a stack, and another kind of container of the pile.
    const auto shelfCells = container(Ecs::Storekeeper::EContainerType::EnemyLoot, shelf.id().Value, 2);
    const auto otherCells = container(Ecs::Storekeeper::EContainerType::Shelf, pile->id().Value, 3);
    // One run sees all three containers. Only the first has both the loot type and an owner with a
    // stack.
    system.Execute();
    // A single item was made: the two skipped containers must not leave item entities behind that
    // lie in no cell.
    EXPECT_EQ(items.made, std::vector<std::string>{"Item.Bolt"});
    EXPECT_EQ(pileCells->front()->Quantity(), 4);
    EXPECT_TRUE(shelfCells->front()->IsEmpty());
    EXPECT_TRUE(otherCells->front()->IsEmpty());
}

TEST_F(FactoryTest, APickedUpPileHandsBackTheVisualItsAnimatorStillHolds) {
    world.pool.Known = {};
    StructureEntity* pile = Create("Item.Bolt", 1, {});
    ASSERT_NE(pile, nullptr);
    auto* behaviour = dynamic_cast<LootBehaviour*>(pile->behaviour().Component.Get());
    ASSERT_NE(behaviour, nullptr);
    auto* animator = dynamic_cast<LootAnimatorBehaviour*>(pile->additionalBehaviours().References->front().Get());
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->Visual(), nullptr);
    // Read before the pickup, because the animator gives up its visual there and the pointer is
    // null afterwards.
    const std::int32_t visual = animator->Visual()->InstanceId();
    // The pickup does not call the pool itself. It puts the visual's id on the entity as a
    // request, which ReturnPrefabSystem carries out when it runs.
    behaviour->OnPickUp();
    ASSERT_TRUE(pile->hasReturnToPool());
    EXPECT_EQ(pile->returnToPool().PrefabId, visual);
    EXPECT_EQ(animator->Visual(), nullptr);
    // Nothing more to hand back.
    pile->RemoveReturnToPool();
    // The request was removed just above, so a new one could come only from this second pickup.
    behaviour->OnPickUp();
    EXPECT_FALSE(pile->hasReturnToPool());
}

TEST_F(FactoryTest, TheLootTemplatesMakeAPileWithItsAnimatorAndAPlainVisual) {
    Platform::Engine::AssetSystem assets{world.physics.host};
    // Zero frames of loading let the instantiations below finish at once, without a frame being
    // run.
    assets.DefaultFrames(0);
    // Has to come before the first instantiation, since the records hold no more than the names
    // and keys of these templates.
    Ecs::Loot::RegisterLootTemplates(assets, world.scheduler, world.time);
    const Ecs::PrefabRecordArray records = Ecs::Loot::LootTemplateRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Name, "EnemyLoot");
    EXPECT_EQ(records[1].Name, "DefaultLoot");

    auto pile = assets.InstantiateAsync(records[0].Reference.Key);
    ASSERT_TRUE(pile.IsDone());
    Platform::Engine::SceneObject* object = pile.Result().Get();
    ASSERT_NE(object, nullptr);
    auto* behaviour = object->GetBehaviour<LootBehaviour>();
    ASSERT_NE(behaviour, nullptr);
    // The entity gets its components from the behaviours on the object, so the checks below show
    // what the template has been set up with.
    StructureEntity& entity =
        Ecs::Structures::StructureContextExtension::Create(world.structures, *behaviour, *world.outdoor, "Pile");
    ASSERT_TRUE(entity.hasAdditionalBehaviours());
    // Exactly one: a second animator on the template would fly the same pile twice.
    ASSERT_EQ(entity.additionalBehaviours().References->size(), 1u);
    EXPECT_NE(dynamic_cast<LootAnimatorBehaviour*>(entity.additionalBehaviours().References->front().Get()), nullptr);
    EXPECT_EQ(entity.structure().Type, Ecs::Structures::EStructureType::Loot);
    // The pile offers its action and asks for its one-cell container.
    ASSERT_TRUE(entity.hasActionId());
    EXPECT_EQ(entity.actionId().Value.Value(), "Action.Loot");
    ASSERT_TRUE(entity.hasCreateContainer());
    EXPECT_EQ(entity.createContainer().Size, 1);
    EXPECT_TRUE(entity.hasActionRadius());
    EXPECT_TRUE(entity.isIgnoreRotation());
    EXPECT_FALSE(entity.isVisibleActionIcon());
    EXPECT_TRUE(entity.isPersistent()) << "its structure record is saved; the loot save keeps its stack";

    auto visual = assets.InstantiateAsync(records[1].Reference.Key);
    ASSERT_TRUE(visual.IsDone());
    ASSERT_NE(visual.Result().Get(), nullptr);
    // The default visual is for show alone: no behaviour of its own comes with it.
    EXPECT_EQ(visual.Result().Get()->BehaviourCount(), 0u);
}

TEST(DummyPrefabsDatabaseTest, EachInstallBindsAFreshCopyOfItsRecords) {
    Ecs::Loot::DummyPrefabsDatabase database{{{"EnemyLoot", {"Prefabs/Loot/EnemyLoot"}}, {"Crate", {"Prefabs/Crate"}}}};
    Platform::Di::Container first("Gameplay");
    Platform::Di::Container second("Map");
    // The records are bound before Build, and both containers are served by the same database
    // object.
    database.InstallBindings(first);
    database.InstallBindings(second);
    first.Build();
    second.Build();
    const std::vector<Ecs::PrefabRecordArray*> lists = first.ResolveAll<Ecs::PrefabRecordArray>();
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(lists[0]->size(), 2u);
    EXPECT_EQ((*lists[0])[1].Name, "Crate");
    EXPECT_EQ((*lists[0])[1].Reference.Key, "Prefabs/Crate");
    // A different address from the asset's own array: the container holds a copy.
    EXPECT_NE(lists[0], &database.Prefabs);
    // What one container holds does not follow the asset, nor the other container.
    database.Prefabs.clear();
    (*lists[0])[0].Name = "Changed";
    // Resolved after the asset was cleared and the first list changed, so a list shared with
    // either would show up as empty or renamed here.
    const std::vector<Ecs::PrefabRecordArray*> other = second.ResolveAll<Ecs::PrefabRecordArray>();
    ASSERT_EQ(other.size(), 1u);
    ASSERT_EQ(other[0]->size(), 2u);
    EXPECT_EQ((*other[0])[0].Name, "EnemyLoot");
}

TEST_F(FactoryTest, TheDebugCheckCountsThePointsInNoInteriorZoneAndDrawsThem) {
    // The room covers x from 0 to 5 and z from -5 to 5, which is the right half of the area that
    // the check samples.
    world.Room("House.Floor.Kitchen", {2.5f, 1.0f, 0.0f}, {5.0f, 2.0f, 10.0f});
    Support::Engine::HeadlessEngine engine;
    Ecs::Bootstrap::ContainerHost containers{engine.loop, engine.host};
    auto& check = world.physics.scene.CreateObject("Check").AddBehaviour<Ecs::Loot::LootFactoryTestBehaviour>(
        engine.host, containers, world.random);
    check.Tries = 4;
    check.Center = {0.0f, 1.0f, 0.0f};
    check.Size = {10.0f, 2.0f, 10.0f};
    // Makes the gizmo draw all points as well as the outside ones; the command counts below rely
    // on it.
    check.ShowAllPoints = true;
    // Three values make a point, in the order x, y, z, and are taken as world coordinates: (-3, 0,
    // 0), (3, 0, 0), (-1, 0, 2) and (4, 0, -4). The two with a negative x lie outside the room.
    for (float value : {-3.0f, 0.0f, 0.0f, 3.0f, 0.0f, 0.0f, -1.0f, 0.0f, 2.0f, 4.0f, 0.0f, -4.0f}) {
        world.random.PushFloat(value);
    }
    // Run is handed the world's own services, so it needs no loaded scene, unlike Test at the end.
    check.Run(world.structures, world.physics.Physics(), world.physics.Physics().Layers(), world.navigation,
              world.active);
    EXPECT_EQ(check.Points().size(), 4u);
    EXPECT_EQ(check.Outside(), (std::vector<Vector3>{{-3.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 2.0f}}));
    ASSERT_FALSE(world.logs.Lines().empty());
    EXPECT_EQ(world.logs.Lines().back().text, "[LFTB] 2 of 4 points are in no interior zone\n");

    Platform::Engine::DebugDrawRecorder draw;
    check.Gizmo(draw);
    // Four points, the two outside ones drawn again, and the box of the sampled area: 4 + 2 + 1 =
    // 7. Index 4 is therefore the first of the outside points.
    ASSERT_EQ(draw.Commands().size(), 7u);
    EXPECT_EQ(draw.Commands()[4].color.g, 0.0f); // the outside points in red
    EXPECT_EQ(draw.Commands()[4].color.r, 1.0f);
    EXPECT_EQ(draw.Commands().back().shape, Platform::Engine::EDebugShape::WireCube);
    check.Clear();
    draw.Clear();
    check.Gizmo(draw);
    // Without points the box remains, so the sampled area can be seen before a run.
    EXPECT_EQ(draw.Commands().size(), 1u);

    // Without a loaded manager scene there is nothing to test against.
    EXPECT_THROW(check.Test(), Platform::Exception);
}

} // namespace
} // namespace LootTests
