/*
 * Makes the props on a shelf's posts follow the items in its container's cells. A container change
 * passes Filter and React to Refresh, which compares each post's reservation with its cell, gives
 * back a prop no longer wanted and starts a fetch for a new one. FetchTask waits for the pool,
 * finds the shelf and cell again, and then places the prop or returns it. The two meet in
 * _fetching: Refresh leaves a post listed there alone, and FetchTask calls Done before each return
 * to free it.
 */
#include "world/structures/containers/ShelfFiller.h"
#include "platform/core/Exception.h"

#include "core/tasks/TaskExtensions.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "items/storekeeper/ICell.h"
#include "platform/engine/AssetSystem.h"
#include "services/logging/D.h"

#include <algorithm>
#include <exception>

namespace Ecs::Structures {

using Zelk::Storekeeper::ContainerId;
using Zelk::Storekeeper::ItemId;
using PropRef = Platform::Engine::Ref<Platform::Engine::SceneObject>;

namespace ShelfFiller {

constexpr const char* Tag = "[ShelfFillerSystem]";

// Cell index of the container, or nullptr past its cells.
Zelk::Storekeeper::ICell* CellAt(StorekeeperContext& storekeeper, const ContainerId& id, std::int32_t index) {
    // A null result stands for a missing container, one without cells, an index out of range and a
    // null entry alike; FetchTask treats them all as an empty cell.
    StorekeeperEntity* container = GetEntityWithContainer(storekeeper, id);
    if (container == nullptr || !container->hasCells() || !container->cells().Array) return nullptr;
    const auto& cells = *container->cells().Array;
    if (index < 0 || static_cast<std::size_t>(index) >= cells.size()) return nullptr;
    return cells[static_cast<std::size_t>(index)].get();
}

void RemoveReservation(IShelfBehaviour& shelf, std::int32_t index) {
    auto& reserved = shelf.Reserved();
    reserved.erase(std::remove_if(reserved.begin(), reserved.end(),
                                  [index](const ShelfPostReserved& post) { return post.Index == index; }),
                   reserved.end());
}

} // namespace ShelfFiller

void RegisterShelfTemplates(Platform::Engine::AssetSystem& assets) {
    assets.RegisterTemplate(std::string(DefaultShelfTemplateKey),
                            [](Platform::Engine::SceneObject& object) { object.CreateChild("Mesh"); });
}

std::string ShelfPool::NameOf(const ItemId& item) const {
    // An item with the id Axe asks for "Axe.Shelf" and, if the pool has no such name, gets
    // "Item.Default.Shelf". Get and Return both work the name out here, so the pool's names must
    // not change while a prop is out, or it would go back under another one.
    std::string own = (item.HasValue() ? item.Value() : std::string()) + ".Shelf";
    return _pool.Has(own) ? own : DefaultShelf;
}

Platform::Tasks::Task<PropRef> ShelfPool::Get(ItemId item) { return _instances.Get(NameOf(item)); }

void ShelfPool::Return(const ItemId& item, Platform::Engine::SceneObject& prop) {
    _container.Return(NameOf(item), prop);
}

// The two lists are matched by position: Changed goes with AddedOrRemoved, ContainerType with
// Added. Reordering one means reordering the other.
ShelfFillerSystem::ShelfFillerSystem(const ShelfFillerSystemNeeds& needs, StorekeeperContext& storekeeper)
    // Changed is also watched going: content put in later in the frame that marked the container
    // (a save loaded right after the plan made it) raises no second mark, and would not be shown.
    : AReactiveSystem(std::make_unique<Platform::Ecs::Collector<StorekeeperEntity>>(
          std::vector<Platform::Ecs::GroupBase*>{&storekeeper.GetGroup(StorekeeperMatcher::Changed()),
                                                 &storekeeper.GetGroup(StorekeeperMatcher::ContainerType())},
          std::vector<Platform::Ecs::GroupEvent>{Platform::Ecs::GroupEvent::AddedOrRemoved,
                                                 Platform::Ecs::GroupEvent::Added})),
      Keeps(needs) {}

bool ShelfFillerSystem::Filter(StorekeeperEntity* entity) {
    return entity->hasContainer() && _shelves.Find(entity->container().Id) != nullptr;
}

void ShelfFillerSystem::React(std::vector<StorekeeperEntity*>& entities) {
    // Finished fetches are dropped before new ones are added, so the list does not grow with every
    // fetch made; those still waiting stay.
    std::erase_if(_tasks, [](const Platform::Tasks::Task<>& task) { return task.IsDone(); });
    for (StorekeeperEntity* container : entities) {
        if (IShelfBehaviour* shelf = _shelves.Find(container->container().Id)) Refresh(*container, *shelf);
    }
}

void ShelfFillerSystem::Refresh(StorekeeperEntity& container, IShelfBehaviour& shelf) {
    if (!container.hasCells() || !container.cells().Array) return;
    const auto& cells = *container.cells().Array;
    const ContainerId id = container.container().Id;
    // With 6 posts and 10 cells, posts 0 to 5 are refreshed and cells 6 to 9 are not shown; with 6
    // posts and 4 cells, posts 4 and 5 are not looked at.
    const std::int32_t count = std::min(shelf.Size(), static_cast<std::int32_t>(cells.size()));
    for (std::int32_t i = 0; i < count; ++i) {
        // A post whose prop is on its way reads its cell again when the prop comes.
        if (IsFetching({id, i})) continue;
        const Zelk::Storekeeper::ICell* cell = cells[static_cast<std::size_t>(i)].get();
        const bool empty = cell == nullptr || cell->IsEmpty();
        ShelfPostReserved* reserved = shelf.GetReservedByIndex(i);
        if (reserved == nullptr) {
            if (!empty) Fetch(id, i, cell->Item().Target);
            continue;
        }
        if (empty) {
            // Item and prop are copied first, because RemoveReservation erases the entry that the
            // pointer leads to.
            const ItemId old = reserved->Id.Target;
            const PropRef prop = reserved->Instance;
            ShelfFiller::RemoveReservation(shelf, i);
            if (Platform::Engine::SceneObject* object = prop.Get()) _pool.Return(old, *object);
            continue;
        }
        // Only Target decides which prop is shown, so a cell that differs in nothing else keeps
        // the prop it has.
        if (cell->Item().Target == reserved->Id.Target) continue;
        const ItemId old = reserved->Id.Target;
        const PropRef prop = reserved->Instance;
        // When a cell goes from item A to B, the entry stays but now names B and holds no prop;
        // A's prop goes back under A's id, and the fetch fills the entry in later.
        reserved->Id = cell->Item();
        reserved->Instance = {};
        if (Platform::Engine::SceneObject* object = prop.Get()) _pool.Return(old, *object);
        Fetch(id, i, cell->Item().Target);
    }
}

void ShelfFillerSystem::Fetch(ContainerId container, std::int32_t index, ItemId item) {
    // The mark goes in before the task is made. If the prop is ready at once, FetchTask may reach
    // Done within the next call, and a mark added after that would stay and block the post.
    _fetching.emplace_back(container, index);
    _tasks.push_back(Zelk::Extensions::TaskExtensions::HandleExceptions(FetchTask(container, index, std::move(item))));
}

// The parameters are taken by value so that the coroutine keeps its own copies; references to the
// caller's variables could dangle after the first wait.
Platform::Tasks::Task<> ShelfFillerSystem::FetchTask(ContainerId container, std::int32_t index, ItemId item) {
    const Post post{container, index};
    for (;;) {
        PropRef prop;
        try {
            prop = co_await _pool.Get(item);
        } catch (const Platform::Exception& error) {
            // The post stays as it is until its item changes again.
            D::Error(ShelfFiller::Tag, error.what());
            Done(post);
            co_return;
        }
        Platform::Engine::SceneObject* object = prop.Get();
        // Nothing is held across the wait: the shelf and the cell are found again.
        IShelfBehaviour* shelf = _shelves.Find(container);
        const Zelk::Storekeeper::ICell* cell = ShelfFiller::CellAt(_storekeeper, container, index);
        // The shelf may have been unregistered or have fewer posts by now, so the index is checked
        // against its present size.
        if (shelf == nullptr || index >= shelf->Size()) {
            if (object != nullptr) _pool.Return(item, *object);
            Done(post);
            co_return;
        }
        if (cell == nullptr || cell->IsEmpty()) {
            if (object != nullptr) _pool.Return(item, *object);
            // An entry can exist here without a prop, left by Refresh when the item changed, and
            // it must go once the cell is empty.
            ShelfFiller::RemoveReservation(*shelf, index);
            Done(post);
            co_return;
        }
        if (cell->Item().Target != item) {
            // The cell changed while the prop came: it goes back and the cell's item is fetched.
            if (object != nullptr) _pool.Return(item, *object);
            // The item is replaced only after the old prop was returned, as Return needs the id it
            // was taken by. If the cell goes from A to B to C during one wait, A goes back and C
            // is fetched next, without B. The post stays marked throughout the loop.
            item = cell->Item().Target;
            continue;
        }
        // A lost prop is reported only here, where it is still wanted; the branches above merely
        // have nothing to give back.
        if (object == nullptr) {
            D::Error(ShelfFiller::Tag, "The prop of " + item.ToString() + " was destroyed before use");
            Done(post);
            co_return;
        }
        // An entry kept by Refresh is filled in, and a post without one gets a new entry, so an
        // index is not listed twice.
        if (ShelfPostReserved* reserved = shelf->GetReservedByIndex(index)) {
            reserved->Id = cell->Item();
            reserved->Instance = prop;
        } else {
            shelf->Reserved().push_back(ShelfPostReserved{index, cell->Item(), prop});
        }
        shelf->Reserve(index, *object);
        Done(post);
        co_return;
    }
}

bool ShelfFillerSystem::IsFetching(const Post& post) const {
    return std::find(_fetching.begin(), _fetching.end(), post) != _fetching.end();
}

void ShelfFillerSystem::Done(const Post& post) {
    // A post is listed at most once, because Refresh starts no fetch for a marked one; erasing a
    // single entry therefore frees it.
    if (const auto found = std::find(_fetching.begin(), _fetching.end(), post); found != _fetching.end()) {
        _fetching.erase(found);
    }
}

} // namespace Ecs::Structures
