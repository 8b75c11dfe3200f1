// The weapon changes' world, wired once for the switching tests.

#include "SwitchWorld.h"

#include "combat/weapons/AgentActivateWeaponSystem.h"
#include "combat/weapons/WeaponAnimations.h"
#include "combat/weapons/WeaponChangeHelper.h"
#include "combat/weapons/WeaponEquippedSyncAnimationListener.h"
#include "combat/weapons/WeaponModelTemplates.h"
#include "combat/weapons/WeaponModels.h"
#include "combat/weapons/WeaponSystems.h"
#include "combat/weapons/WeaponsBehaviour.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/configuration/weapons/WeaponItem.h"
#include "items/storekeeper/CellModel.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/SeededRandom.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Scheduler.h"
#include "startup/pools/AssetReferencesDatabase.h"

#include <cstdint>
#include <tuple>

namespace WeaponsTests {

// Wires real weapon-change systems to a small set of test weapons and steps them by hand. The
// constructor fills the weapon table and item definitions, then registers model templates from
// them. Armed makes a creature with empty weapon cells, Put places an item in one, and Request
// writes the wish to switch onto the agent. Nothing acts on that wish until Frame runs the
// systems, which share the contexts inherited from WeaponsWorld; TakeUp joins the request and the
// frames.
const Zelk::Storekeeper::Item& Definitions::Get(const ItemId& id) const { return _rows.at(id.Value()); }
const std::vector<Zelk::Storekeeper::Item>& Definitions::All() const { return _all; }
// Callers unsure of an id should ask here first: Get looks it up with at(), which throws
// std::out_of_range for an unknown one.
bool Definitions::Has(const ItemId& id) const { return _rows.contains(id.Value()); }
// Adding an id twice replaces its row in the map but appends another to the list, so Get returns
// the newer row while All holds both. The append can also reallocate the list, which invalidates
// references to elements taken from All earlier.
void Definitions::Add(const std::string& id, const std::string& typeId) {
    Zelk::Storekeeper::Item row;
    row.Id = ItemId(id);
    row.TypeId = ItemId(typeId);
    _rows[id] = row;
    _all.push_back(row);
}

// Appends without filtering, so the list keeps the order of the calls and an item announced twice
// appears twice.
void RecordingWeaponListener::OnWeaponChange(ItemsEntity& item) { heard.push_back(item.itemInstanceId().Value); }

std::shared_ptr<Ecs::RemoteContent::AssetReferencesDatabaseAsset> TestReferences() {
    return Ecs::RemoteContent::AssetReferencesDatabaseAsset::Read(R"({"Items": [
        {"Ids": ["Weapon.Fists"], "Reference": "Weapons/Fists"},
        {"Ids": ["RustyKnife"], "Reference": "Weapons/RustyKnife"},
        {"Ids": ["Rifle"], "Reference": "Weapons/Rifle"}]})",
                                                                  "references.json");
}

// Members are built in the order declared here, whatever order the constructor's list has, and
// destroyed in reverse. Whatever a system refers to must therefore stand above it: definitions,
// references, assets and scheduler before activate, and listener before playerChange, which keeps
// its address.
struct SwitchWorld::Impl {
    explicit Impl(WeaponsWorld& world)
        : storekeeper(world.contexts.storekeeper()), assets{world.host}, scheduler{world.time}, helper{storekeeper,
                                                                                                       world.items},
          equipped{world.game, storekeeper}, stance{{world.animations}, world.game}, switchFsm{{world.items,
                                                                                                world.animations},
                                                                                               world.game},
          inventoryState{world.game}, inventorySync{{world.game}},
          activate{{world.game, world.items, definitions, references, assets, scheduler}}, handIk{world.game},
          playerChange{{world.items, {&listener}}, world.game}, fistsIk{world.game}, after{{definitions}, world.game} {}

    StorekeeperContext& storekeeper;
    Definitions definitions;
    Platform::Engine::AssetSystem assets;
    Platform::Tasks::MainThreadScheduler scheduler;
    // Has to stay above references, whose initializer dereferences this pointer.
    std::shared_ptr<Ecs::RemoteContent::AssetReferencesDatabaseAsset> referencesAsset = TestReferences();
    Ecs::RemoteContent::AssetReferencesDatabase references{{*referencesAsset}};
    WeaponChangeHelper helper;
    WeaponEquippedSyncAnimationListener equipped;
    RecordingWeaponListener listener;

    AgentChangeStanceSystem stance;
    AgentSwitchWeaponFsmSystem switchFsm;
    InventoryPlayerAnimationStateWeaponSystem inventoryState;
    InventoryPlayerSynchronizeWeaponSystem inventorySync;
    AgentActivateWeaponSystem activate;
    AgentSetHandIkSystem handIk;
    PlayerChangeWeaponSystem playerChange;
    AgentSetFistsIkSystem fistsIk;
    AgentAfterWeaponChangeSystem after;
};

// Passing *this to Impl works this early because Impl takes it as a WeaponsWorld, and that base is
// complete before any member here is built. Impl must not reach for SwitchWorld's own members,
// whose references are bound only afterwards.
SwitchWorld::SwitchWorld()
    : _impl(std::make_unique<Impl>(*this)), storekeeper(_impl->storekeeper), definitions(_impl->definitions),
      assets(_impl->assets), scheduler(_impl->scheduler), referencesAsset(_impl->referencesAsset),
      references(_impl->references), helper(_impl->helper), equipped(_impl->equipped), listener(_impl->listener),
      stance(_impl->stance), switchFsm(_impl->switchFsm), inventoryState(_impl->inventoryState),
      inventorySync(_impl->inventorySync), activate(_impl->activate), handIk(_impl->handIk),
      playerChange(_impl->playerChange), fistsIk(_impl->fistsIk), after(_impl->after) {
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
        // The id serves as its own TypeId, the same string TestReferences lists under "Ids".
        // "Pistol" gets a weapon row and a definition here but has no entry there.
        definitions.Add(id, id);
    }
    // Comes after the loop because it is handed weapons.All(), which must already contain the four
    // rows.
    RegisterWeaponModelTemplates(assets, *referencesAsset, weapons.All(),
                                 std::make_shared<Platform::Engine::CosmeticRandom>(), nullptr);
    assets.DefaultFrames(LoadFrames);
}

// Defaulted here rather than in the header because unique_ptr needs the complete Impl to delete
// it. Impl goes before the WeaponsWorld base, so the systems are gone while the contexts and host
// they refer to still exist.
SwitchWorld::~SwitchWorld() = default;

void SwitchWorld::Frame() {
    // Loads move on before the scheduler runs, so work waiting on a load that finishes now can
    // resume in this same frame, ahead of the systems below.
    assets.Advance();
    scheduler.Update();
    stance.Execute();
    switchFsm.Execute();
    inventoryState.Execute();
    inventorySync.Execute();
    // This system, like apply, pass and refresh below, belongs to the WeaponsWorld base; the
    // others live in Impl. The two sets are interleaved, so a new system has to be placed by its
    // turn and not by its owner.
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

void SwitchWorld::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

GameEntity& SwitchWorld::Armed() {
    GameEntity& agent = Agent();
    // The counter goes up here, before the container numbers below use it, so the first agent is
    // "Agent1" and its numbers start from 100.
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
        // One number serves as both container id and cell id. A type of value t gives 100 + t for
        // the first agent and 200 + t for the second, so agents do not collide as long as the
        // enum's values span less than 100.
        const std::int32_t number = static_cast<std::int32_t>(type) + 100 * nextAgent;
        const Zelk::Storekeeper::ContainerId id(number);
        container.AddContainer(id);
        auto cells = std::make_shared<std::vector<Zelk::Storekeeper::CellPtr>>();
        cells->push_back(std::make_shared<Zelk::Storekeeper::CellModel>(Zelk::Storekeeper::CellId(number), id, 0));
        container.AddCells(cells);
    }
    return agent;
}

// Needs an agent that already has its behaviour component, as those from Armed do.
Platform::Engine::SceneObject& SwitchWorld::ObjectOf(const GameEntity& agent) {
    return agent.behaviour().Component->Owner();
}

// The item is created before a cell is looked for, so with no container of that type it is still
// returned but lies in no cell. A matching container must have at least one cell, since front() is
// taken unchecked.
ItemsEntity& SwitchWorld::Put(GameEntity& agent, EContainerType type, const std::string& id) {
    ItemsEntity& item = Item(id);
    for (StorekeeperEntity* container : GetEntitiesWithOwner(storekeeper, agent.id().Value)) {
        if (container->containerType().Value == type)
            container->cells().Array->front()->Set(item.itemInstanceId().Value, 1);
    }
    return item;
}

// The type is passed on as the caller gives it and is not compared with the item's own row.
void SwitchWorld::Request(GameEntity& agent, const ItemsEntity& item, EWeaponType type) {
    const auto& id = item.itemInstanceId().Value;
    agent.ReplaceActivateWeapon(id.Id, id.Target, type);
}

std::vector<AWeaponModelBehaviour*> SwitchWorld::Models(const GameEntity& agent) {
    return ObjectOf(agent).GetBehavioursInChildren<AWeaponModelBehaviour>(true);
}

// Null covers several cases: no entry under that name, an entry whose reference is empty, and a
// model that is not an AWeaponModelBehaviour.
AWeaponModelBehaviour* SwitchWorld::ModelOf(const GameEntity& agent, const std::string& name) {
    const Ecs::Games::WeaponBehaviourRef* model = agent.weapons().Database.Find(name);
    return model != nullptr ? dynamic_cast<AWeaponModelBehaviour*>(model->Get()) : nullptr;
}

void SwitchWorld::TakeUp(GameEntity& agent, const ItemsEntity& item, EWeaponType type) {
    Request(agent, item, type);
    // Ten frames bound the wait, against the two that a load takes. The check follows Frame, so at
    // least one frame runs even when the weapon is already in hand.
    for (int frame = 0; frame < 10; ++frame) {
        Frame();
        // The active id alone does not end the wait: the request and the pending next weapon must
        // be gone too, so a test does not carry on in the middle of a change.
        if (agent.hasWeaponActive() && agent.weaponActive().Id == item.itemInstanceId().Value &&
            !agent.hasActivateWeapon() && !agent.hasWeaponNext())
            return;
    }
    // Records a failure without ending the test, so the caller continues even though the weapon is
    // not in hand.
    ADD_FAILURE() << "the weapon did not come into the hand";
}

} // namespace WeaponsTests
