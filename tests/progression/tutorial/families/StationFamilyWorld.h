#pragma once

// The station, crafting, building and scout families' world over the shared one: stations that the
// player stands at, the buildings that stand for them, the station window and the elements by name, the
// statistics, the goods the player holds, the inventory panel's presenters and the scout's slots.

#include "FamilyWorld.h"

#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Contexts.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/containers/CellEntityModel.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/SceneObject.h"
#include "progression/tutorial/ITutorialStep.h"
#include "support/services/analytics/EntryStatistics.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/inventory/repair/RepairPresenters.h"
#include "ui/inventory/window/InventoryPanel.h"
#include "ui/stations/ScoutStationPanel.h"
#include "world/stations/model/Blueprint.h"
#include "world/structures/plan/LocationNavigator.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tests::TutorialFamilies {

using Ecs::Duderos::DuderoContextExtensions;
using Zelk::Storekeeper::ItemId;
using Zelk::Storekeeper::ItemInstanceId;

// What the player carries, the base's chests counted: the items the test gives, by kind.
class HeldGoods final : public Ecs::Storekeeper::IPlayerInventoryAndChest {
public:
    Ecs::Storekeeper::AddResult Add(const ItemId& item, std::int32_t) override { return {item, 0}; }
    void Remove(const ItemId&, std::int32_t) override {}
    std::int32_t Count(const ItemId& item) override { return Has(item) ? 1 : 0; }
    bool Has(const ItemId& item) override { return held.contains(item.Value()); }
    bool IsEnoughSpace(const ItemId&, std::int32_t) override { return true; }
    ItemInstanceId Find(const ItemId& item) override {
        const auto found = held.find(item.Value());
        return found != held.end() ? found->second : ItemInstanceId::None();
    }
    bool HasCloth(Ecs::Shared::ECloth) override { return false; }
    ItemsEntity* FindCloth(Ecs::Shared::ECloth) override { return nullptr; }

    std::map<std::string, ItemInstanceId> held;
};

struct StationFamilyWorld : FamilyWorld {
    StationFamilyWorld() { host.AddScene("Ui"); }

    // --- Interface elements ---

    DuderoEntity* Find(const std::string& name) { return DuderoContextExtensions::Find(dudero, name); }
    bool Pointed(const std::string& name) {
        const DuderoEntity* element = Find(name);
        return element != nullptr && element->isPointAt();
    }
    // The scene arrow switched on, as a step before this one left it.
    void SwitchArrowOn() { dudero.ReplaceSceneArrow(true, Platform::Vector3{}); }
    // The window element, active and linked to the structure.
    DuderoEntity& OpenWindow(const std::string& window, const StructureEntity& structure) {
        DuderoEntity* element = Find(window);
        if (element == nullptr) element = &Element(window);
        element->isActive(true);
        element->ReplaceLinkStructure(structure.id().Value, structure.name().Value);
        return *element;
    }

    // --- Stations and buildings ---

    // A structure built or not.
    StructureEntity& Built(const std::string& name, bool built = true) {
        StructureEntity& structure = Structure(name);
        structure.isBuilt(built);
        return structure;
    }
    // The structure's action, highlighted while the player stands at it.
    ActionsEntity& StandAt(StructureEntity& structure, bool highlighted = true) {
        ActionsEntity& action = Action("Use", structure);
        action.isHighlighted(highlighted);
        return action;
    }
    // A building of the id standing for the structure (none: no structure), in that state.
    BuildingEntity& Building(const Ecs::Building::BuildingId& id, const StructureEntity* structure,
                             Ecs::Building::EBuildingState state = Ecs::Building::EBuildingState::Complete) {
        BuildingEntity& building = *buildings.CreateEntity();
        building.AddId(Gaming::InstanceIdGenerator::GetNext());
        building.AddBuildingId(id);
        building.AddBuildingState(state);
        if (structure != nullptr) building.AddStructureTarget(structure->id().Value);
        return building;
    }
    // A built station of the building id that the player stands at.
    StructureEntity& Station(const Ecs::Building::BuildingId& id, const std::string& name) {
        StructureEntity& station = Built(name);
        StandAt(station);
        Building(id, &station);
        return station;
    }
    static void Queue(StructureEntity& station, std::size_t crafts) {
        station.ReplaceBlueprintQueue(std::make_shared<std::vector<Stations::BlueprintQueueElement>>(crafts));
    }
    // A recipe whose main result is the item.
    static Blueprints::BlueprintRef Recipe(const std::string& id, const std::string& result) {
        auto blueprint = std::make_shared<Blueprints::Blueprint>();
        blueprint->Id = Blueprints::BlueprintId(id);
        blueprint->Levels.emplace_back();
        blueprint->Levels.back().Result.push_back({});
        blueprint->Levels.back().Result.back().Item = ItemId(result);
        return blueprint;
    }

    // --- The scout's slots ---

    // The search slot's element, carrying a scout slot in that state.
    Stations::Ui::ScoutSlotElementBehaviour& Slot(std::int32_t index, Stations::Ui::EScoutSlotState state) {
        Platform::Engine::SceneObject& object = host.CreateObject("SearchSlot" + std::to_string(index));
        auto& slot = object.AddBehaviour<Stations::Ui::ScoutSlotElementBehaviour>();
        slot.SetState(state);
        DuderoEntity& element = Element("Root.Scout.Panel.SearchSlot" + std::to_string(index));
        element.AddUiElement(
            Ecs::Duderos::UiElementRef(Platform::Engine::Ref<Dudero::IUiElement>(object.GetBehaviourRefTo(slot))));
        return slot;
    }

    // --- Items ---

    // The player's container of the kind, with that many empty cells.
    StorekeeperEntity& Container(Ecs::Storekeeper::EContainerType type, std::int32_t cells) {
        StorekeeperEntity& container = *storekeeper.CreateEntity();
        container.AddContainer(Zelk::Storekeeper::ContainerId(_nextContainer++));
        container.AddOwner(player->id().Value);
        container.AddContainerType(type);
        auto array = std::make_shared<std::vector<Zelk::Storekeeper::CellPtr>>();
        for (std::int32_t i = 0; i < cells; ++i)
            array->push_back(std::make_shared<Zelk::Storekeeper::CellEntityModel>(
                Zelk::Storekeeper::CellId(_nextCell++), container.container().Id, i, type, items));
        container.AddCells(array);
        return container;
    }
    // An item of the kind, alone in the cell of the container.
    ItemsEntity& Put(StorekeeperEntity& container, std::int32_t cell, const std::string& kind) {
        ItemsEntity& item = *items.CreateEntity();
        item.AddItemInstanceId(_nextItem++, ItemId(kind));
        (*container.cells().Array)[static_cast<std::size_t>(cell)]->Set(item.itemInstanceId().Value, 1);
        return item;
    }

    // Enter, then Execute each frame until it answers other than InProgress (at most frames); the
    // step is left current, for the marks it lays to be read.
    static EPathProcessResult Run(ITutorialStep& step, int frames = 1) {
        step.Enter();
        EPathProcessResult result = EPathProcessResult::InProgress;
        for (int i = 0; i < frames && result == EPathProcessResult::InProgress; ++i) result = step.Execute();
        return result;
    }

    Platform::Engine::SceneHost host;
    BuildingContext& buildings = contexts.building();
    ItemsContext& items = contexts.items();
    StorekeeperContext& storekeeper = contexts.storekeeper();
    Support::Analytics::EntryStatistics statistics;
    HeldGoods goods;
    Ui::Organizers::InventoryPresenter inventoryPanel;
    Ui::Repair::OrganizerContextMenuPresenter contextMenu;

private:
    std::int32_t _nextContainer = 1;
    std::int32_t _nextCell = 1;
    std::int32_t _nextItem = 1;
};

} // namespace Tests::TutorialFamilies
