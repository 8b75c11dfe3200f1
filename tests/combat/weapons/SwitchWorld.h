#pragma once

// Hand-wired: it runs over WeaponsWorld's stand-ins for the weapon tables, sounds and models.

// Weapon changes over the headless weapon state machine: item definitions, the creatures' weapon
// cells, asset references with the shipped model templates, the asset system and scheduler that load
// them, the switching service and every system of a change, run one frame at a time in binding order.
//
// The world is wired once in the weapons tests' fixture library; this header names only what tests
// reach.

#include "WeaponsWorld.h"

#include "combat/weapons/WeaponSwitchSystems.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/storekeeper/EContainerType.h"
#include "items/storekeeper/ItemInstanceId.h"
#include "items/storekeeper/ItemServices.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Ecs::RemoteContent {
class AssetReferencesDatabase;
struct AssetReferencesDatabaseAsset;
} // namespace Ecs::RemoteContent
namespace Platform::Engine {
class AssetSystem;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Ecs::Games::Weapons {
class AgentActivateWeaponSystem;
class WeaponChangeHelper;
class WeaponEquippedSyncAnimationListener;
class AWeaponModelBehaviour;
} // namespace Ecs::Games::Weapons

namespace WeaponsTests {

using Ecs::Storekeeper::EContainerType;
using Zelk::Storekeeper::ItemInstanceId;

// Item definitions whose model kind is the item itself.
class Definitions final : public Zelk::Storekeeper::IItemsDatabase {
public:
    const Zelk::Storekeeper::Item& Get(const ItemId& id) const override;
    const std::vector<Zelk::Storekeeper::Item>& All() const override;
    bool Has(const ItemId& id) const override;
    void Add(const std::string& id, const std::string& typeId);

private:
    std::map<std::string, Zelk::Storekeeper::Item> _rows;
    std::vector<Zelk::Storekeeper::Item> _all;
};

class RecordingWeaponListener final : public IWeaponChangeListener {
public:
    void OnWeaponChange(ItemsEntity& item) override;
    std::vector<ItemInstanceId> heard;
};

// The stand-in models of the fists, the knife and the rifle; the pistol has none.
std::shared_ptr<Ecs::RemoteContent::AssetReferencesDatabaseAsset> TestReferences();

struct SwitchWorld : WeaponsWorld {
    // Every load takes this many frames.
    static constexpr int LoadFrames = 2;

    SwitchWorld();
    ~SwitchWorld() override;

private:
    // Declared before the parts below, which refer into it.
    struct Impl;
    std::unique_ptr<Impl> _impl;

public:
    StorekeeperContext& storekeeper;
    Definitions& definitions;
    Platform::Engine::AssetSystem& assets;
    Platform::Tasks::MainThreadScheduler& scheduler;
    std::shared_ptr<Ecs::RemoteContent::AssetReferencesDatabaseAsset>& referencesAsset;
    Ecs::RemoteContent::AssetReferencesDatabase& references;
    WeaponChangeHelper& helper;
    WeaponEquippedSyncAnimationListener& equipped;
    RecordingWeaponListener& listener;

    AgentChangeStanceSystem& stance;
    AgentSwitchWeaponFsmSystem& switchFsm;
    InventoryPlayerAnimationStateWeaponSystem& inventoryState;
    InventoryPlayerSynchronizeWeaponSystem& inventorySync;
    AgentActivateWeaponSystem& activate;
    AgentSetHandIkSystem& handIk;
    PlayerChangeWeaponSystem& playerChange;
    AgentSetFistsIkSystem& fistsIk;
    AgentAfterWeaponChangeSystem& after;

    int nextAgent = 0;

    // One frame: loads advance and their waits resume, then the Normal group's and the None
    // group's systems in binding order.
    void Frame();
    void Frames(int count);

    // A creature with its scene object (on layer 7) that loads its models as it takes them up, and
    // its three weapon cells, empty.
    GameEntity& Armed();

    static Platform::Engine::SceneObject& ObjectOf(const GameEntity& agent);

    // An item of that kind in the agent's cell of that container.
    ItemsEntity& Put(GameEntity& agent, EContainerType type, const std::string& id);

    static void Request(GameEntity& agent, const ItemsEntity& item, EWeaponType type);

    // The models loaded under the agent's object, live ones only.
    static std::vector<AWeaponModelBehaviour*> Models(const GameEntity& agent);

    static AWeaponModelBehaviour* ModelOf(const GameEntity& agent, const std::string& name);

    // Takes up the weapon in the cell and runs frames until it is in hand.
    void TakeUp(GameEntity& agent, const ItemsEntity& item, EWeaponType type);
};

} // namespace WeaponsTests
