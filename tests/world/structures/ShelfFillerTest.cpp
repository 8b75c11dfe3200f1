/*
 * Checks how shelf posts are filled with props to match a container's cells, including fetches
 * that end after the cell or shelf has changed. A test edits cells, then Change marks the
 * container, runs the filler once and advances frames so that the pool's delayed fetches can
 * finish. The outcome is read from the shelf's reserved posts and the pool's counters. The last
 * test covers the real pool's choice of prop names over a recorded instance pool.
 */
#include "ContextsFixture.h"

#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/storekeeper/CellModel.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Scheduler.h"
#include "world/structures/containers/ShelfFiller.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ShelfFillerTest {

using Ecs::Structures::IShelfBehaviour;
using Ecs::Structures::ShelfPostReserved;
using Zelk::Storekeeper::ItemId;
using PropRef = Platform::Engine::Ref<Platform::Engine::SceneObject>;

// A shelf of some posts that remembers where each prop was put.
class TestShelf final : public Platform::Engine::ABehaviour, public IShelfBehaviour {
public:
    std::int32_t Size() const override { return posts; }
    std::vector<ShelfPostReserved>& Reserved() override { return reserved; }
    // Null means that the post is free. The pointer leads into the reserved vector, so adding or
    // removing entries can invalidate it.
    ShelfPostReserved* GetReservedByIndex(std::int32_t index) override {
        for (ShelfPostReserved& post : reserved) {
            if (post.Index == index) return &post;
        }
        return nullptr;
    }
    // Entries are overwritten but not erased, so placed tells the last prop put on a post, even
    // after that post was emptied.
    void Reserve(std::int32_t index, Platform::Engine::SceneObject& prop) override { placed[index] = prop.Name(); }

    std::int32_t posts = 6;
    std::vector<ShelfPostReserved> reserved;
    std::map<std::int32_t, std::string> placed;
};

// Props named after what was asked, handed out a frame later; every return is counted per object.
class CountingPool final : public Ecs::Structures::IShelfPool {
public:
    CountingPool(Platform::Engine::SceneHost& host, Platform::Tasks::MainThreadScheduler& scheduler)
        : _host(host), _scheduler(scheduler) {}

    // The item is taken by value because the coroutine outlives the call. The request is counted
    // before the wait and the prop is created after it, so gets includes fetches still under way.
    Platform::Tasks::Task<PropRef> Get(ItemId item) override {
        ++gets;
        co_await _scheduler.WaitForFrames(1);
        Platform::Engine::SceneObject& prop = _host.CreateObject(item.Value() + ".Shelf");
        co_return prop.GetRef();
    }
    void Return(const ItemId& item, Platform::Engine::SceneObject& prop) override {
        // Counting by address reveals one prop given back twice, which the list of names alone
        // could not tell from two props of the same item.
        returned[&prop] += 1;
        returnedNames.push_back(item.Value());
    }

    int gets = 0;
    std::map<const Platform::Engine::SceneObject*, int> returned;
    std::vector<std::string> returnedNames;

private:
    Platform::Engine::SceneHost& _host;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

struct ShelfFiller : StructuresTest::ContextsFixture {
    ShelfFiller() {
        host.AddScene("Gameplay");
        shelf = &host.CreateObject("Shelf").AddBehaviour<TestShelf>();
        container = storekeeper.CreateEntity();
        container->AddContainer(Zelk::Storekeeper::ContainerId(7));
        auto array = std::make_shared<std::vector<Zelk::Storekeeper::CellPtr>>();
        for (int i = 0; i < 10; ++i) {
            array->push_back(std::make_shared<Zelk::Storekeeper::CellModel>(Zelk::Storekeeper::CellId(100 + i),
                                                                            Zelk::Storekeeper::ContainerId(7), i));
        }
        container->AddCells(array);
        // The shelf is registered under the container's own id, 7, which is what links the two for
        // the filler.
        shelves.Add(Zelk::Storekeeper::ContainerId(7),
                    Platform::Engine::Ref<IShelfBehaviour>(shelf->Owner().GetBehaviourRefTo(*shelf)));
    }

    // Each call makes a new instance id, so putting the same item again changes the cell's
    // instance but not its ItemId.
    void Put(int cell, const std::string& item) {
        (*container->cells().Array)[static_cast<std::size_t>(cell)]->Set(
            Zelk::Storekeeper::ItemInstanceId(ItemId(item), ++instances), 1);
    }
    void Empty(int cell) { (*container->cells().Array)[static_cast<std::size_t>(cell)]->Reset(); }
    // Marks the container changed, runs the filler, clears the mark, and lets the fetches finish.
    void Change(int frames = 2) {
        container->isChanged(true);
        StructuresTest::React(filler);
        container->isChanged(false);
        // The pool waits one frame, so the default of 2 lets a fetch end. Passing 0 leaves it
        // under way for tests that change something meanwhile.
        Frames(frames);
    }
    void Frames(int frames) {
        for (int i = 0; i < frames; ++i) {
            time.BeginFrame(0.02);
            scheduler.Update();
        }
    }
    std::size_t Shown() const { return shelf->reserved.size(); }
    bool EachReturnedOnce() const {
        for (const auto& [prop, count] : pool.returned) {
            if (count != 1) return false;
        }
        return true;
    }

    // Declaration order matters: the scheduler needs the clock, the pool needs host and scheduler,
    // and the filler needs shelves and pool. Destruction runs in reverse, so the filler goes
    // before what it refers to.
    Platform::Engine::SceneHost host;
    Platform::Engine::EngineTime time;
    Platform::Tasks::MainThreadScheduler scheduler{time};
    CountingPool pool{host, scheduler};
    Ecs::Structures::ShelfFillerDatabase shelves;
    TestShelf* shelf = nullptr;
    StorekeeperEntity* container = nullptr;
    Ecs::Structures::ShelfFillerSystem filler{{storekeeper, shelves, pool}, storekeeper};
    int instances = 0;
};

TEST_F(ShelfFiller, ASixPostShelfShowsAtMostItsFirstSixCells) {
    for (int i = 0; i < 10; ++i) Put(i, "Item" + std::to_string(i));
    Change();
    EXPECT_EQ(Shown(), 6u);
    // Six requests for ten filled cells: the four cells without a post are not even fetched.
    EXPECT_EQ(pool.gets, 6);
    EXPECT_EQ(shelf->placed.at(5), "Item5.Shelf");
    EXPECT_EQ(shelf->placed.count(6), 0u);
}

TEST_F(ShelfFiller, EmptyingACellReturnsItsPropAndLeavesTheOthers) {
    for (int i = 0; i < 4; ++i) Put(i, "Item" + std::to_string(i));
    Change();
    Empty(2);
    Change();
    EXPECT_EQ(Shown(), 3u);
    EXPECT_EQ(shelf->GetReservedByIndex(2), nullptr);
    EXPECT_EQ(pool.returnedNames, (std::vector<std::string>{"Item2"}));
}

TEST_F(ShelfFiller, TheSameItemKeepsItsPropAndAnotherItemTakesANewOne) {
    Put(0, "Planks");
    Change();
    Put(0, "Planks"); // another stack of the same item
    Change();
    EXPECT_EQ(pool.gets, 1);
    EXPECT_TRUE(pool.returned.empty());
    Put(0, "Cloth");
    Change();
    EXPECT_EQ(pool.gets, 2);
    EXPECT_EQ(pool.returnedNames, (std::vector<std::string>{"Planks"}));
    EXPECT_EQ(shelf->placed.at(0), "Cloth.Shelf");
    // This has to stop the test on failure, since front() on an empty vector is undefined.
    ASSERT_EQ(Shown(), 1u);
    EXPECT_TRUE(shelf->reserved.front().Id.Target == ItemId("Cloth"));
}

TEST_F(ShelfFiller, ACellChangedTwiceWhileItsPropComesEndsOnItsLastItem) {
    Put(0, "Planks");
    Change(0);
    Put(0, "Cloth");
    Change(0);
    Put(0, "Tape");
    Change(0);
    EXPECT_EQ(pool.gets, 1) << "one fetch per post";
    // The fetch for Planks ends first, finds Tape in the cell and gives its prop back; then Tape
    // is fetched. Six frames leave room for both waits. Cloth was replaced during the first fetch,
    // so no Cloth prop appears among the returns.
    Frames(6);
    EXPECT_EQ(Shown(), 1u);
    EXPECT_EQ(shelf->placed.at(0), "Tape.Shelf");
    EXPECT_EQ(pool.returnedNames, (std::vector<std::string>{"Planks"}));
    EXPECT_TRUE(EachReturnedOnce());
    EXPECT_EQ(filler.FetchingCount(), 0u);
}

TEST_F(ShelfFiller, AFetchEndingAfterItsShelfIsGoneReturnsThePropAndStops) {
    Put(0, "Planks");
    Change(0);
    // The fetch is still waiting here. Its prop arrives with no shelf to stand on and must go back
    // to the pool, or it would be lost.
    shelf->Owner().Destroy();
    Frames(3);
    EXPECT_EQ(pool.returnedNames, (std::vector<std::string>{"Planks"}));
    EXPECT_EQ(filler.FetchingCount(), 0u);
}

// The scene's instance pool: which names it has, and what was asked and given back under which name.
class TestInstances final : public Ecs::IInstancePool,
                            public Ecs::IInstanceProvider,
                            public Ecs::IInstancePoolContainer {
public:
    explicit TestInstances(Platform::Engine::SceneHost& host) : _host(host) {}
    bool Has(std::string_view name) const override { return names.count(std::string(name)) != 0; }
    // Nothing is awaited, so the task can be done as soon as it is called, and the test needs no
    // scheduler.
    Platform::Tasks::Task<PropRef> Get(std::string name) override {
        asked.push_back(name);
        co_return _host.CreateObject(name).GetRef();
    }
    void Return(std::string_view name, Platform::Engine::SceneObject&) override { back.emplace_back(name); }

    std::set<std::string> names{"Item.Default.Shelf", "Planks.Shelf"};
    std::vector<std::string> asked;
    std::vector<std::string> back;

private:
    Platform::Engine::SceneHost& _host;
};

TEST(ShelfPool, AnItemWithoutItsOwnPropTakesTheDefaultOneAndGivesItBackUnderThatName) {
    Platform::Engine::SceneHost host;
    host.AddScene("Gameplay");
    TestInstances instances(host);
    Ecs::Structures::ShelfPool pool(Ecs::Structures::ShelfPoolNeeds{instances, instances, instances});
    auto own = pool.Get(ItemId("Planks"));
    auto fallback = pool.Get(ItemId("Cloth"));
    ASSERT_TRUE(own.IsDone() && fallback.IsDone());
    EXPECT_EQ(instances.asked, (std::vector<std::string>{"Planks.Shelf", "Item.Default.Shelf"}));
    // Returned in the opposite order to the requests, so the names must follow from the item
    // given: Cloth has no prop of its own and maps to the default name again.
    pool.Return(ItemId("Cloth"), *fallback.Result().Get());
    pool.Return(ItemId("Planks"), *own.Result().Get());
    EXPECT_EQ(instances.back, (std::vector<std::string>{"Item.Default.Shelf", "Planks.Shelf"}));
}

} // namespace ShelfFillerTest
