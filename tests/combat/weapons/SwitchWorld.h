#pragma once

// Weapon changes over the headless weapon state machine: item definitions, the creatures' weapon
// cells, asset references with stand-in model templates, the asset system and scheduler that load
// them, the switching service and every system of a change, run one frame at a time in binding order.

#include "WeaponsWorld.h"

#include "combat/weapons/AgentActivateWeaponSystem.h"
#include "combat/weapons/WeaponChangeHelper.h"
#include "combat/weapons/WeaponEquippedSyncAnimationListener.h"
#include "combat/weapons/WeaponModelBehaviour.h"
#include "combat/weapons/WeaponModelTemplates.h"
#include "combat/weapons/WeaponSwitchSystems.h"
#include "combat/weapons/WeaponsBehaviour.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/storekeeper/CellModel.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/AssetSystem.h"
#include "platform/tasks/Scheduler.h"
#include "startup/pools/AssetReferencesDatabase.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace WeaponsTests {

using Ecs::Storekeeper::EContainerType;
using Zelk::Storekeeper::ItemInstanceId;

// Item definitions whose model kind is the item itself.
class Definitions final : public Zelk::Storekeeper::IItemsDatabase {
public:
    const Zelk::Storekeeper::Item& Get(const ItemId& id) const override { return _rows.at(id.Value()); }
    const std::vector<Zelk::Storekeeper::Item>& All() const override { return _all; }
    bool Has(const ItemId& id) const override { return _rows.contains(id.Value()); }
    void Add(const std::string& id, const std::string& typeId) {
        Zelk::Storekeeper::Item row;
        row.Id = ItemId(id);
        row.TypeId = ItemId(typeId);
        _rows[id] = row;
        _all.push_back(row);
    }

private:
    std::map<std::string, Zelk::Storekeeper::Item> _rows;
    std::vector<Zelk::Storekeeper::Item> _all;
};

class RecordingWeaponListener final : public IWeaponChangeListener {
public:
    void OnWeaponChange(ItemsEntity& item) override { heard.push_back(item.itemInstanceId().Value); }
    std::vector<ItemInstanceId> heard;
};

// The stand-in models of the fists, the knife and the rifle; the pistol has none.
inline std::shared_ptr<Ecs::RemoteContent::AssetReferencesDatabaseAsset> TestReferences() {
    return Ecs::RemoteContent::AssetReferencesDatabaseAsset::Read(R"({"Items": [
        {"Ids": ["Weapon.Fists"], "Reference": "Weapons/Fists"},
        {"Ids": ["RustyKnife"], "Reference": "Weapons/RustyKnife"},
        {"Ids": ["Rifle"], "Reference": "Weapons/Rifle"}]})",
                                                                  "references.json");
}

struct SwitchWorld : WeaponsWorld {
    // Every load takes this many frames.
    static constexpr int LoadFrames = 2;

    SwitchWorld() {
        for (const auto& [id, type, animation] :
             std::vector<std::tuple<std::string, EWeaponType, Ecs::Games::EWeaponAnimationType>>{
                 {"Weapon.Fists", EWeaponType::Fists, Ecs::Games::EWeaponAnimationType::Fists},
                 {"RustyKnife", EWeaponType::Melee, Ecs::Games::EWeaponAnimationType::Blade},
                 {"Rifle", EWeaponType::Ranged, Ecs::Games::EWeaponAnimationType::Pistol},
                 {"Pistol", EWeaponType::Ranged, Ecs::Games::EWeaponAnimationType::Pistol}}) {
            auto row = std::make_shared<::Storekeeper::Weapons::WeaponItem>();
            row->ParentId = ItemId(id);
            row->TypeId = type;
            row->AnimationType = animation;
            row->Projectile = Ecs::Combat::ProjectileId("Projectile.Test");
            weapons.Add(row);
            definitions.Add(id, id);
        }
        RegisterWeaponModelTemplates(assets, *referencesAsset);
        assets.DefaultFrames(LoadFrames);
    }

    StorekeeperContext& storekeeper = contexts.storekeeper();
    Definitions definitions;
    Platform::Engine::AssetSystem assets{host};
    Platform::Tasks::MainThreadScheduler scheduler{time};
    std::shared_ptr<Ecs::RemoteContent::AssetReferencesDatabaseAsset> referencesAsset = TestReferences();
    Ecs::RemoteContent::AssetReferencesDatabase references{*referencesAsset};
    WeaponChangeHelper helper{storekeeper, items};
    WeaponEquippedSyncAnimationListener equipped{game, storekeeper};
    RecordingWeaponListener listener;

    AgentChangeStanceSystem stance{game, animations};
    AgentSwitchWeaponFsmSystem switchFsm{game, items, animations};
    InventoryPlayerAnimationStateWeaponSystem inventoryState{game};
    InventoryPlayerSynchronizeWeaponSystem inventorySync{game};
    AgentActivateWeaponSystem activate{game, items, definitions, references, assets, scheduler};
    AgentSetHandIkSystem handIk{game};
    PlayerChangeWeaponSystem playerChange{game, items, {&listener}};
    AgentSetFistsIkSystem fistsIk{game};
    AgentAfterWeaponChangeSystem after{game, definitions};

    int nextAgent = 0;

    // One frame: loads advance and their waits resume, then the Normal group's and the None
    // group's systems in binding order.
    void Frame() {
        assets.Advance();
        scheduler.Update();
        stance.Execute();
        switchFsm.Execute();
        inventoryState.Execute();
        inventorySync.Execute();
        change.Execute();
        apply.Execute();
        activate.Execute();
        pass.Execute();
        handIk.Execute();
        playerChange.Execute();
        refresh.Execute();
        fistsIk.Execute();
        after.Execute();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    // A creature with its scene object (on layer 7) that loads its models as it takes them up, and
    // its three weapon cells, empty.
    GameEntity& Armed() {
        GameEntity& agent = Agent();
        Platform::Engine::SceneObject& object = host.CreateObject("Agent" + std::to_string(++nextAgent));
        object.Layer(7);
        auto& view = object.AddBehaviour<WeaponHandlingBehaviour>();
        agent.AddBehaviour(object.GetBehaviourRef(view));
        view.Link(agent);
        for (const EContainerType type :
             {EContainerType::Fists, EContainerType::MeleeWeapon, EContainerType::RangedWeapon}) {
            StorekeeperEntity& container = *storekeeper.CreateEntity();
            container.AddOwner(agent.id().Value);
            container.AddContainerType(type);
            const std::int32_t number = static_cast<std::int32_t>(type) + 100 * nextAgent;
            const Zelk::Storekeeper::ContainerId id(number);
            container.AddContainer(id);
            auto cells = std::make_shared<std::vector<Zelk::Storekeeper::CellPtr>>();
            cells->push_back(std::make_shared<Zelk::Storekeeper::CellModel>(Zelk::Storekeeper::CellId(number), id, 0));
            container.AddCells(cells);
        }
        return agent;
    }

    static Platform::Engine::SceneObject& ObjectOf(const GameEntity& agent) {
        return agent.behaviour().Component.Get()->Owner();
    }

    // An item of that kind in the agent's cell of that container.
    ItemsEntity& Put(GameEntity& agent, EContainerType type, const std::string& id) {
        ItemsEntity& item = Item(id);
        for (StorekeeperEntity* container : GetEntitiesWithOwner(storekeeper, agent.id().Value)) {
            if (container->containerType().Value == type)
                container->cells().Array->front()->Set(item.itemInstanceId().Value, 1);
        }
        return item;
    }

    static void Request(GameEntity& agent, const ItemsEntity& item, EWeaponType type) {
        const auto& id = item.itemInstanceId().Value;
        agent.ReplaceActivateWeapon(id.Id, id.Target, type);
    }

    // The models loaded under the agent's object, live ones only.
    static std::vector<WeaponModelBehaviour*> Models(const GameEntity& agent) {
        return ObjectOf(agent).GetBehavioursInChildren<WeaponModelBehaviour>(true);
    }

    static WeaponModelBehaviour* ModelOf(const GameEntity& agent, const std::string& name) {
        const Ecs::Games::WeaponBehaviourRef* model = agent.weapons().Database.Find(name);
        return model != nullptr ? dynamic_cast<WeaponModelBehaviour*>(model->Get()) : nullptr;
    }

    // Takes up the weapon in the cell and runs frames until it is in hand.
    void TakeUp(GameEntity& agent, const ItemsEntity& item, EWeaponType type) {
        Request(agent, item, type);
        for (int frame = 0; frame < 10; ++frame) {
            Frame();
            if (agent.hasWeaponActive() && agent.weaponActive().Id == item.itemInstanceId().Value &&
                !agent.hasActivateWeapon() && !agent.hasWeaponNext())
                return;
        }
        ADD_FAILURE() << "the weapon did not come into the hand";
    }
};

} // namespace WeaponsTests
