#pragma once

// The Base world of the arrival and the first fight: the chest as a built station with its action
// and its container, the camera, the plank and its pick-up, the first enemy's zone, and the
// services those steps are built with: the stash, the offer controller, the save bridge, the
// rate-us prompt, the tutorial panel, the chest's item menu and the name prompt.

#include "BaseWorld.h"

#include "core/ids/InstanceIdGenerator.h"
#include "economy/offers/keys/IOfferController.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Storage/StorageContext.h"
#include "ecs/Storage/StorageEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/storage/IStorage.h"
#include "items/storekeeper/ContainerManipulator.h"
#include "persistence/saves/ISaveBridge.h"
#include "progression/dialogues/runtime/window/DialoguePanels.h"
#include "progression/quests/deferred/handlers/RateUsDeferredMessageHandler.h"
#include "support/services/localization/TextTable.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/guidance/pointing/TutorialPanelPresenter.h"
#include "ui/inventory/repair/RepairPresenters.h"
#include "world/structures/plan/LocationNavigator.h"

#include <set>
#include <string>
#include <vector>

namespace Tests::TutorialBase {

// Writes down the offer groups it was asked to start.
class OfferRecorder final : public Ecs::Offers::IOfferController {
public:
    OffersEntity* StartNextOffer(Ecs::Offers::EOfferGroup group) override {
        started.push_back(group);
        return nullptr;
    }
    OffersEntity* StartOffer(const TradeImplementation::Assets::OfferId&) override { return nullptr; }
    OffersEntity* PreparingToStartNextOffer(Ecs::Offers::EOfferGroup) override { return nullptr; }
    void StartReadyOffers() override {}
    bool CanShowOffer(const TradeImplementation::Assets::OfferId&) override { return false; }

    std::vector<Ecs::Offers::EOfferGroup> started;
};

class SaveCounter final : public Saves::ISaveBridge {
public:
    void Save(bool force) override {
        ++saves;
        if (force) ++forced;
    }
    int saves = 0;
    int forced = 0;
};

// A stash whose new entries come claimable, new and highlighted, as a purchase's would.
class Stash final : public Trade::IStorage {
public:
    std::vector<StorageEntity*> GetItems(const Zelk::Storekeeper::ItemId&) override { return entries; }
    StorageEntity& Add(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override {
        StorageEntity& entry = *_context.CreateEntity();
        entry.isClaimable(true);
        entry.isNew(true);
        entry.isHighlight(true);
        entries.push_back(&entry);
        added.push_back(item.Value() + " " + std::to_string(quantity));
        return entry;
    }
    void Remove(const Zelk::Storekeeper::ItemId&, std::int32_t) override {}
    std::int32_t Count(const Zelk::Storekeeper::ItemId&) override { return static_cast<std::int32_t>(entries.size()); }
    const Platform::Ecs::EntitySet<StorageEntity>& GetAll() override { return _none; }
    void MarkAllAsViewed() override {}
    void Load() override {}

    std::vector<StorageEntity*> entries;
    std::vector<std::string> added;

private:
    StorageContext _context;
    std::vector<Platform::Ecs::EntitySet<StorageEntity>::Position> _positions;
    Platform::Ecs::EntitySet<StorageEntity> _none{_positions};
};

// The overlay's panels: which one is on, and how often they were switched.
class PanelRecorder final : public Ecs::Duderos::ITutorialPanel {
public:
    void DragAndDrop(DuderoEntity&, DuderoEntity&) override {}
    void StopDragAndDrop() override {}
    void ActivatePanel(std::string_view name) override { active = std::string(name); }
    void DeactivatePanel() override {
        active.clear();
        ++deactivations;
    }
    std::string active;
    int deactivations = 0;
};

// Containers are empty unless the test fills them.
class FilledContainers final : public Zelk::Storekeeper::IContainerManipulator {
public:
    std::int32_t Compact(Zelk::Storekeeper::ContainerId) override { return 0; }
    Zelk::Storekeeper::ICell* FindEmpty(Zelk::Storekeeper::ContainerId) override { return nullptr; }
    Zelk::Storekeeper::ICell* FindItem(Zelk::Storekeeper::ContainerId, const Zelk::Storekeeper::ItemId&) override {
        return nullptr;
    }
    bool IsEmpty(Zelk::Storekeeper::ContainerId container) override { return !filled.contains(container.Value()); }
    std::set<std::int32_t> filled;
};

struct ArrivalWorld : BaseWorld {
    inline static const std::string ChestName = "Station.Chest";
    inline static const std::string ChestAction = "Station.Chest#Open";
    inline static const std::string MenuPanel = "Root.Chest.ItemInfoPanel";
    static constexpr Vector3 ChestAt{4.0f, 0.0f, 4.0f};
    static constexpr Vector3 PlankAt{-6.0f, 0.0f, 2.0f};

    ArrivalWorld() {
        contextMenu.PanelName.Value(MenuPanel);
        camera = game.CreateEntity();
        camera->isCamera(true);
        camera->AddRotation(0.0f);
        hud = &Element("Root.Hud");
        dialogue = &Element("Root.Dialogue");
    }

    DuderoEntity* Find(const std::string& name) { return Ecs::Duderos::DuderoContextExtensions::Find(dudero, name); }
    bool Pointed(const std::string& name) {
        const DuderoEntity* element = Find(name);
        return element != nullptr && element->isPointAt();
    }
    std::string FirstOfPath() {
        const std::vector<std::string> path = UiPath();
        return path.empty() ? std::string() : path.front();
    }

    // The chest: a built station structure with its open action, the building that stands for it
    // and its container (empty unless filled).
    StructureEntity& Chest() {
        if (chest != nullptr) return *chest;
        chest = &Named(ChestName, ChestAt);
        chest->AddStation(Stations::StationId(ChestName));
        chestAction = &Action(ChestAction, *chest);
        BuildingEntity& building = *contexts.building().CreateEntity();
        building.AddId(Gaming::InstanceIdGenerator::GetNext());
        building.AddBuildingId(Ecs::Structures::LocationNavigator::BuildingChest);
        building.AddStructureTarget(chest->id().Value);
        StorekeeperEntity& container = *contexts.storekeeper().CreateEntity();
        container.AddContainer(ChestContainer);
        container.AddOwner(chest->id().Value);
        return *chest;
    }
    void FillChest() { containers.filled.insert(ChestContainer.Value()); }
    void EmptyChest() { containers.filled.clear(); }
    // The chest's window open for it over the HUD, or closed and the HUD back.
    void OpenChest() {
        DuderoEntity* window = Find("Root.Chest");
        if (window == nullptr) window = &Element("Root.Chest");
        window->isActive(true);
        window->ReplaceLinkStructure(Chest().id().Value, ChestName);
        hud->isActive(false);
    }
    void CloseChest() {
        if (DuderoEntity* window = Find("Root.Chest")) window->isActive(false);
        hud->isActive(true);
    }
    void BackpackCrafted() { statistics.IncrementValue("Crafted.Blueprint.Cloth.Backpack.Basic", 1.0); }

    // The plank with its pick-up action, on screen or not.
    StructureEntity& Plank() { return Named("Outdoor.Weapon_Plank_01", PlankAt); }
    ActionsEntity& PickUp() {
        for (ActionsEntity* action : actions.GetEntities())
            if (action->hasName() && action->name().Value == "Outdoor.Weapon_Plank_01#PickUpFloor") return *action;
        return Action("Outdoor.Weapon_Plank_01#PickUpFloor", Plank());
    }

    // The first enemy's zone, locked until a step opens it; the player in it once its signal is on.
    StructureEntity& Zone() {
        StructureEntity& zone = Named("Outdoor.EnemyZone_1", CrazyTutorialAt);
        if (!zone.hasSignal()) {
            zone.isActive(true);
            zone.AddSignal(0.0);
        }
        return zone;
    }
    void InZone(bool inside) { Zone().ReplaceSignal(inside ? 1.0 : 0.0); }
    void TurnCamera(float degrees) { camera->ReplaceRotation(degrees); }

    // The rate-us prompts waiting; the prompt shown takes its message away.
    void ShowPrompts() {
        std::vector<DeferredMessageEntity*> shown;
        for (DeferredMessageEntity* message : contexts.deferredMessage().GetEntities()) shown.push_back(message);
        for (DeferredMessageEntity* message : shown) message->Destroy();
    }
    int RateUsPrompts() {
        int prompts = 0;
        for (DeferredMessageEntity* message : contexts.deferredMessage().GetEntities())
            if (message->hasType() && message->type().Value == Ecs::DeferredMessage::EDeferredMessageType::RateUs)
                ++prompts;
        return prompts;
    }

    inline static const Zelk::Storekeeper::ContainerId ChestContainer{700};

    GameEntity* camera = nullptr;
    DuderoEntity* hud = nullptr;
    DuderoEntity* dialogue = nullptr;
    StructureEntity* chest = nullptr;
    ActionsEntity* chestAction = nullptr;

    OfferRecorder offers;
    SaveCounter saves;
    Stash stash;
    PanelRecorder panel;
    FilledContainers containers;
    Ui::Repair::OrganizerContextMenuPresenter contextMenu;
    Testing::TextTable texts;
    Dialogs::DialogueEnterNamePanel enterName{Dialogs::DialogueEnterNamePanelNeeds{texts}};
    Ecs::DeferredMessage::RateUsDeferredMessageHandler rateUs{{statistics, dudero, contexts.deferredMessage()},
                                                              windows};
};

} // namespace Tests::TutorialBase
