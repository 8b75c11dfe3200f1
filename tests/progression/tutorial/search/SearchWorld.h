/*
 * Builds an in-memory world in which the loot search can be stepped one update at a time. The
 * constructor lays out the ground, starts navigation and creates the player and interface
 * elements; a test then adds containers and a search entity and calls Frame repeatedly. Search
 * progress lives in components on the search entity, while the contexts, inventory, clock and
 * navigation are shared by the states built from them. Because the states are built from members
 * declared above them, the order of the members is part of the wiring.
 */
#pragma once

// Hand-wired: the loot search's machine and its eight states alone, over the contexts they read.

// A location for the loot search: a walkable floor (x 0..12, z 0..4) and an island joined to
// nothing (x 14..16, z 0..2), the player on the floor, containers made by the item layer's
// factory and owned by container structures, an inventory counted by hand, a clock set by hand,
// and the interface's "Root.Hud" and "Root.Crate" elements.

#include "ai/navigation/NavGraphPathExtensions.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Tutorial/TutorialContext.h"
#include "ecs/Tutorial/TutorialEntity.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/storekeeper/StackManipulator.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/nav/WalkableSurfaceBehaviour.h"
#include "progression/tutorial/search/SearchForIngredientsFsm.h"
#include "progression/tutorial/search/SearchForIngredientsStates.h"
#include "support/core/ManualTime.h"
#include "support/items/ContainerWorld.h"
#include "support/nav/FakeNavigation.h"
#include "support/physics/PhysicsWorlds.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace TutorialSearchTests {

using Ecs::Duderos::EPathProcessResult;
using Ecs::Duderos::Tutorial::ESearchState;
using Ecs::Storekeeper::EContainerType;
using Platform::Vector3;

// What the player carries, by item id; only counted.
class CountedInventory final : public Ecs::Storekeeper::IPlayerInventory {
public:
    // Public, so a test can set or read amounts directly. Nothing keeps an amount from going below
    // zero.
    std::map<std::string, std::int32_t> counts;

    // An item not seen before starts at zero through operator[], so adding 3 gives 3. The result
    // is a default AddResult whatever the quantity.
    Ecs::Storekeeper::AddResult Add(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override {
        counts[item.Value()] += quantity;
        return {};
    }
    // There is no floor: removing 2 of an item that was never added leaves -2, and Has then
    // answers false.
    void Remove(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override {
        counts[item.Value()] -= quantity;
    }
    // Uses find rather than operator[], so asking about an unknown item gives 0 without adding an
    // entry to the map.
    std::int32_t Count(const Zelk::Storekeeper::ItemId& item) override {
        const auto found = counts.find(item.Value());
        return found == counts.end() ? 0 : found->second;
    }
    bool Has(const Zelk::Storekeeper::ItemId& item) override { return Count(item) > 0; }
    // Space never limits a test: the answer is yes for whatever item and quantity.
    bool IsEnoughSpace(const Zelk::Storekeeper::ItemId&, std::int32_t) override { return true; }
    Zelk::Storekeeper::ItemInstanceId Find(const Zelk::Storekeeper::ItemId&) override { return {}; }
};

// What Container hands back, so a test can reach all three linked entities. The pointers are
// borrowed and must not be deleted or used after the world is gone.
struct Crate {
    StructureEntity* structure;
    StorekeeperEntity* container;
    ActionsEntity* action;
};

class SearchWorld {
public:
    // Members are built first, in declaration order, so the states and the machine already exist
    // when this body runs. They are constructed while the contexts are still empty and no
    // navigation service is active.
    SearchWorld()
        : service(std::make_unique<Support::Nav::FakeNavigationService>(physics.host, physics.Physics().Layers())),
          navigation(active) {
        // The indices are set up before the first entity is created further down.
        structures.InitializeEntityIndices();
        actions.InitializeEntityIndices();
        game.InitializeEntityIndices();
        dudero.InitializeEntityIndices();
        tutorial.InitializeEntityIndices();
        // Twelve by four cells of size 1 from the origin cover x 0 to 12 and z 0 to 4. The island
        // starts at x 14, which leaves a gap of two units.
        Platform::Nav::WalkableSurfaceBehaviour::AddGrid(physics.Object("Floor", {0.0f, 0.0f, 0.0f}), 12, 4, 1.0f, {},
                                                         0);
        Platform::Nav::WalkableSurfaceBehaviour::AddGrid(physics.Object("Island", {14.0f, 0.0f, 0.0f}), 2, 2, 1.0f, {},
                                                         0);
        // Both surfaces must be in place before the scan, or the graph would lack them. The
        // service is made active last, once it has been scanned and stepped.
        service->Scan();
        service->Step();
        active.Service(service.get());

        player = game.CreateEntity();
        // Id 1 lies below the starting value of nextId, so it can't collide with ids handed out
        // later.
        player->AddId(InstanceId(1));
        player->AddPosition(Vector3{6.0f, 0.0f, 2.0f});
        player->isPlayer(true);
        dudero.SetSceneArrow(false, Vector3{0.0f, -1.0f, 0.0f});
        hud = Element("Root.Hud", true);
        crate = Element("Root.Crate", false);
        // A state that sums this delta needs about ten frames to reach one second.
        time.SetUnscaledDelta(0.1f);
    }
    // Detaches the service before destroying it, so active doesn't keep a pointer to a dead
    // object. The physics world, declared earlier, is still alive at this point.
    ~SearchWorld() {
        active.Service(nullptr);
        service.reset();
    }

    DuderoEntity* Element(const std::string& name, bool shown) {
        DuderoEntity* element = dudero.CreateEntity();
        element->AddName(name);
        element->isActive(shown);
        return element;
    }

    // A container structure at that point whose container's first cells hold the stacks.
    Crate Container(const std::string& name, Vector3 position, const std::vector<std::pair<std::string, int>>& contents,
                    EContainerType type = EContainerType::Chest) {
        // A call draws two ids, one for the structure and one for its action. In a fresh world the
        // first container gets 100 and 101, the next 102 and 103.
        StructureEntity* structure = structures.CreateEntity();
        structure->AddId(InstanceId(nextId++));
        structure->AddName(name);
        structure->AddStructure(Ecs::Structures::EStructureType::Container);
        structure->AddPosition(position);
        // The container is made with size 4 and stack i goes into cell i, so contents may list at
        // most four stacks.
        StorekeeperEntity* container = items.factory.Create(4, type);
        // The link runs both ways: the container names its structure as owner, and the structure
        // stores the container's id. Changing one side alone would break look-ups from the other.
        container->AddOwner(structure->id().Value);
        structure->AddContainer(container->container().Id);
        for (std::size_t i = 0; i < contents.size(); ++i)
            items.Put(*container, static_cast<std::int32_t>(i), contents[i].first, contents[i].second);
        return {structure, container, Action(*structure)};
    }

    // The structure must already have its id, since the action refers to it by that value. The
    // action's own id is a separate one.
    ActionsEntity* Action(const StructureEntity& structure) {
        ActionsEntity* action = actions.CreateEntity();
        action->AddId(InstanceId(nextId++));
        action->AddActionTarget(structure.id().Value);
        action->AddActionVisibility(static_cast<Ecs::Structures::EActionVisibility>(0));
        return action;
    }

    // The search entity as a search step prepares it on entering.
    TutorialEntity& NewSearch(const std::string& id, std::vector<Blueprints::Ingredient> list,
                              std::vector<EContainerType> types = {EContainerType::Chest}) {
        // The wanted ingredients go into the source component, while the working list starts
        // empty, at index 0 with nothing chosen. The targets start with no id, so nothing is
        // selected before the first frame.
        TutorialEntity& entity = *tutorial.CreateEntity();
        entity.AddName(id);
        entity.AddId(InstanceId(nextId++));
        entity.isCurrent(true);
        entity.AddLootSearchListSource(list, types);
        entity.AddLootSearchList({}, {});
        entity.AddLootSearchCurrent(0, std::nullopt);
        entity.AddStepState(EPathProcessResult::InProgress);
        entity.AddTargetAction(InstanceId{});
        entity.AddTargetStructure(std::string(), InstanceId::None());
        entity.AddFsmState(ESearchState::None);
        return entity;
    }

    // Runs the machine once and reads the state afterwards, so successive calls show the path the
    // search takes.
    ESearchState Frame(TutorialEntity& entity) {
        fsm.Update(entity);
        return entity.fsmState().Value;
    }

    // Takes every stack of the item out of the container into the inventory.
    void TakeAll(StorekeeperEntity& container, const std::string& item) {
        for (const auto& cell : *container.cells().Array) {
            if (cell->IsEmpty() || !cell->Contains(Zelk::Storekeeper::ItemId(item))) continue;
            // The quantity is read before Reset clears the cell. Two cells with 3 and 2 of the
            // item add 5 to the count, and cells with other items stay as they are.
            inventory.counts[item] += cell->Quantity();
            cell->Reset();
        }
    }

    static Blueprints::Ingredient Wanted(const std::string& item, int quantity) {
        return {Zelk::Storekeeper::ItemId(item), quantity};
    }

    // Declared first because the navigation service is built from its host and layers; it is also
    // destroyed last.
    Support::Physics::TestWorld physics;
    std::unique_ptr<Support::Nav::FakeNavigationService> service;
    Platform::Nav::ActiveNavigation active;
    Extensions::NavGraphPathExtensions navigation;
    CoreTests::ManualTime time;

    Support::Items::EntityContainerWorld items;
    Support::Items::CountingItemsDatabase itemKinds{{}};
    Zelk::Storekeeper::StackManipulator stacks{{itemKinds, items.itemFactory, items.containers}};
    CountedInventory inventory;

    StructureContext structures;
    ActionsContext actions;
    GameContext game;
    DuderoContext dudero;
    TutorialContext tutorial;
    Shared::TutorialContextProvider tutorialProvider{Platform::Di::byHand, tutorial};
    // These three are filled in by the constructor body and point to entities created in the
    // contexts above.
    GameEntity* player = nullptr;
    DuderoEntity* hud = nullptr;
    DuderoEntity* crate = nullptr;
    // One counter serves structures, actions and searches, so their ids differ even across
    // contexts.
    std::int32_t nextId = 100;

    // The states come after the contexts, inventory, clock and navigation they are built from, and
    // so are destroyed before them.
    Ecs::Duderos::Tutorial::NoneSearchForIngredientsState none;
    Ecs::Duderos::Tutorial::CheckConditionSearchForIngredientsState check{{inventory}};
    Ecs::Duderos::Tutorial::SearchForContainerSearchForIngredientsState searchForContainer{
        {tutorialProvider, items.storekeeper, stacks}};
    Ecs::Duderos::Tutorial::GotoToStructureSearchForIngredientsState goTo{
        {structures, items.storekeeper, actions, game, dudero, navigation, active, time}};
    Ecs::Duderos::Tutorial::UseSearchForIngredientsState use{{structures, actions, dudero, items.containerManipulator}};
    Ecs::Duderos::Tutorial::TakeAllSearchForIngredientsState takeAll{
        {structures, actions, dudero, items.containerManipulator}};
    Ecs::Duderos::Tutorial::WaitForNextSearchForIngredientsState wait{{time}};
    Ecs::Duderos::Tutorial::FinishSearchForIngredientsState finish{{dudero}};
    // The machine receives the addresses of the eight states, so it is declared after them and
    // destroyed first.
    Ecs::Duderos::Tutorial::SearchForIngredientsFsm fsm{
        {{&wait, &use, &takeAll, &searchForContainer, &none, &goTo, &finish, &check}}};
};

} // namespace TutorialSearchTests
