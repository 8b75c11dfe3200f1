#pragma once

// The Base world of quest 7, the workbench, the water filler and the dog house: the Quest and
// deferred-message contexts, the daily reward's calendar over a still clock, the building catalogue
// with what the two stations cost and the filler that tops the player up from it, and the stations'
// buildings, windows and queues.

#include "BaseWorld.h"

#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/tutorial/runner/TutorialInventoryFiller.h"
#include "support/core/StillClock.h"
#include "support/platform/services/ScriptedServices.h"
#include "support/services/localization/TextTable.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/hud/startup/StartupWindows.h"
#include "ui/inventory/repair/RepairPresenters.h"
#include "ui/inventory/window/InventoryPanel.h"
#include "world/building/placement/BuildingsDatabaseAsset.h"
#include "world/stations/keys/BlueprintQueueElement.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tests::TutorialBase {

using Zelk::Storekeeper::ItemId;

// What the player carries and the base's chests hold, counted by kind; every addition is recorded.
class Stock final : public Ecs::Storekeeper::IPlayerInventoryAndChest {
public:
    Ecs::Storekeeper::AddResult Add(const ItemId& item, std::int32_t quantity) override {
        added.push_back(item.Value() + " x" + std::to_string(quantity));
        counts[item.Value()] += quantity;
        return {item, 0};
    }
    void Remove(const ItemId& item, std::int32_t quantity) override { counts[item.Value()] -= quantity; }
    std::int32_t Count(const ItemId& item) override {
        const auto found = counts.find(item.Value());
        return found != counts.end() ? found->second : 0;
    }
    bool Has(const ItemId& item) override { return Count(item) > 0; }
    bool IsEnoughSpace(const ItemId&, std::int32_t) override { return true; }
    Zelk::Storekeeper::ItemInstanceId Find(const ItemId&) override { return Zelk::Storekeeper::ItemInstanceId::None(); }
    bool HasCloth(Ecs::Shared::ECloth) override { return false; }
    ItemsEntity* FindCloth(Ecs::Shared::ECloth) override { return nullptr; }

    std::map<std::string, std::int32_t> counts;
    std::vector<std::string> added;
};

struct WorkshopWorld : BaseWorld {
    inline static const Ecs::Building::BuildingId Workbench{"Station.Workbench"};
    inline static const Ecs::Building::BuildingId WaterFiller{"Station.WaterFiller"};
    inline static const Ecs::Building::BuildingId DogHouse{"Station.DogHouse"};

    WorkshopWorld() {
        Ecs::Building::BuildingItemEntry workbench;
        workbench.Id = Workbench;
        workbench.Ingredients = {{ItemId("Resource.Log"), 4}, {ItemId("Resource.Rocks"), 2}};
        catalogue.Buildings.push_back(workbench);
    }

    DuderoEntity* Find(const std::string& name) { return Ecs::Duderos::DuderoContextExtensions::Find(dudero, name); }

    // A quest of the id in the Quest context.
    QuestEntity& Quest(const std::string& id) {
        QuestEntity& quest = *quests.CreateEntity();
        quest.AddQuestId(Ecs::Quests::QuestId(id));
        return quest;
    }
    void Count(const std::string& key) { statistics.IncrementValue(key, 1.0); }
    void HealDog() { Count("DogHealing"); }

    // A station structure of that name that a building of the id stands for.
    StructureEntity& Station(const Ecs::Building::BuildingId& id, const std::string& name, bool built = true) {
        StructureEntity& station = Named(name);
        station.isBuilt(built);
        BuildingEntity& building = *buildings.CreateEntity();
        building.AddId(Gaming::InstanceIdGenerator::GetNext());
        building.AddBuildingId(id);
        building.AddStructureTarget(station.id().Value);
        return station;
    }
    static void Queue(StructureEntity& station, std::size_t crafts) {
        station.ReplaceBlueprintQueue(std::make_shared<std::vector<Stations::BlueprintQueueElement>>(crafts));
    }
    // The window element, active and linked to the structure.
    DuderoEntity& OpenWindow(const std::string& window, const StructureEntity& structure) {
        DuderoEntity& element = Find(window) != nullptr ? *Find(window) : Element(window);
        element.isActive(true);
        element.ReplaceLinkStructure(structure.id().Value, structure.name().Value);
        return element;
    }
    // The messages of the type waiting in the deferred context.
    std::size_t Messages(Ecs::DeferredMessage::EDeferredMessageType type) {
        std::size_t found = 0;
        for (DeferredMessageEntity* message : deferred.GetEntities())
            if (message->hasType() && message->type().Value == type) ++found;
        return found;
    }

    ItemsContext& items = contexts.items();
    BuildingContext& buildings = contexts.building();
    Stock pantry;
    Ui::Organizers::InventoryPresenter inventoryPanel;
    Ui::Repair::OrganizerContextMenuPresenter contextMenu;
    QuestContext& quests = contexts.quest();
    Ecs::Quests::QuestContextProvider questProvider{Platform::Di::ByHand{}, quests};
    DeferredMessageContext& deferred = contexts.deferredMessage();
    Ecs::Building::BuildingsDatabaseAsset catalogue;
    Ecs::Duderos::Tutorial::TutorialInventoryFiller filler{{pantry, catalogue}};

    CoreTests::StillClock clock;
    Testing::TextTable texts;
    Support::Services::ManualLocalClock localClock;
    MapContext dailyMap;
    ::Shared::MapContextProvider dailyMapProvider{Platform::Di::ByHand{}, dailyMap};
    Ui::Hud::Startup::DailyRewardHelper daily{{sharedProvider, clock, texts, statistics, localClock, dailyMapProvider}};
};

} // namespace Tests::TutorialBase
