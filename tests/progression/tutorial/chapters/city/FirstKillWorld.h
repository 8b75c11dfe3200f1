#pragma once

// The first kill's world over the City's: the HUD and its buttons, the player's crouch and reach,
// the weapon in hand and the equipped ones (fakes of the equipment, weapon-change and inventory
// services), the machete's inventory cell, the first enemy's death, and the kill chain's steps
// walked as the runner walks them (Success forward, Failed back).

#include "CityWorld.h"

#include "combat/keys/EWeaponType.h"
#include "creatures/IWeaponChangeHelper.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/durability/WearServices.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "progression/tutorial/chapters/city/CityFirstKillTutorialSteps.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tests::TutorialCity {

using Ecs::Shared::EWeaponType;

// The weapon in the player's hand is whatever the test puts there.
class FakeEquipment final : public Trade::IEquipmentProvider {
public:
    ItemsEntity* GetEquippedCloth(InstanceId, Ecs::Shared::ECloth) override { return nullptr; }
    ItemsEntity* GetEquippedWeapon(InstanceId, EWeaponType) override { return nullptr; }
    ItemsEntity* GetCurrentWeapon(InstanceId) override { return inHand; }
    ItemsEntity* GetEquippedQuickSlot(InstanceId) override { return nullptr; }
    bool IsEquipped(InstanceId, const Zelk::Storekeeper::ItemInstanceId&) override { return false; }
    ItemsEntity* inHand = nullptr;
};

class FakeWeapons final : public Ecs::Games::Weapons::IWeaponChangeHelper {
public:
    void SwitchToAny(GameEntity&) override {}
    void SwitchToOther(GameEntity&, EWeaponType) override {}
    bool Has(const GameEntity&, EWeaponType type) override { return type == EWeaponType::Melee && hasMelee; }
    Zelk::Storekeeper::ItemId GetNextWeaponItem(const GameEntity&) override { return {}; }
    Zelk::Storekeeper::ItemId GetWeaponItem(const GameEntity&, EWeaponType) override { return {}; }
    bool hasMelee = false;
};

// The player's goods: one instance per kind the test stores.
class FakeInventory final : public Ecs::Storekeeper::IPlayerInventoryAndChest {
public:
    Ecs::Storekeeper::AddResult Add(const Zelk::Storekeeper::ItemId&, std::int32_t) override { return {}; }
    void Remove(const Zelk::Storekeeper::ItemId&, std::int32_t) override {}
    std::int32_t Count(const Zelk::Storekeeper::ItemId& item) override { return Find(item) == None() ? 0 : 1; }
    bool Has(const Zelk::Storekeeper::ItemId& item) override { return Count(item) > 0; }
    bool IsEnoughSpace(const Zelk::Storekeeper::ItemId&, std::int32_t) override { return true; }
    Zelk::Storekeeper::ItemInstanceId Find(const Zelk::Storekeeper::ItemId& item) override {
        for (const auto& held : goods)
            if (held.Target == item) return held;
        return None();
    }
    bool HasCloth(Ecs::Shared::ECloth) override { return false; }
    ItemsEntity* FindCloth(Ecs::Shared::ECloth) override { return nullptr; }

    static Zelk::Storekeeper::ItemInstanceId None() { return Zelk::Storekeeper::ItemInstanceId::None(); }
    std::vector<Zelk::Storekeeper::ItemInstanceId> goods;
};

struct FirstKillWorld : CityWorld {
    static inline const std::string Hud = "Root.Hud";
    static inline const std::string CrouchButton = "Root.Hud.ActionsHudPanel.CrouchButton";
    static inline const std::string WeaponButton = "Root.Hud.ChangeWeaponPanel.ActionButton";
    static inline const std::string AttackButton = "Root.Hud.ActionsHudPanel.AttackButton";
    static inline const std::string EquipButton = "Root.Inventory.ContextMenu.EquipButton";
    static inline const std::string Inventory = "Root.Inventory";
    static inline const std::string MacheteCell = "Root.Inventory.Pockets.Cell_3";

    FirstKillWorld() {
        hud = &Element(Hud);
        crouchButton = &Element(CrouchButton);
        UmpireEntity& body = *umpire.CreateEntity();
        body.AddId(crazyTutorial->id().Value);
        enemyBody = &body;
    }

    void Crouch(bool value) { player->isCrouch(value); }
    void EnemyInReach(bool value) {
        std::vector<InstanceId> targets;
        if (value) targets.push_back(crazyTutorial->id().Value);
        player->ReplaceAttackTargetsInRadius(targets);
    }
    void KillEnemy() { enemyBody->isDead(true); }
    // An item of the kind and weapon type, in the player's hand.
    void Hold(EWeaponType type, const std::string& kind) { equipment.inHand = &Item(kind, type); }
    ItemsEntity& Item(const std::string& kind, EWeaponType type = EWeaponType::None) {
        ItemsEntity& item = *items.CreateEntity();
        item.AddItemInstanceId(_nextItem++, Zelk::Storekeeper::ItemId(kind));
        if (type != EWeaponType::None) item.AddWeaponType(type);
        return item;
    }
    // The machete in the inventory, in a cell the inventory window shows.
    DuderoEntity& MacheteInInventory() {
        ItemsEntity& machete = Item("Weapon.Machete", EWeaponType::Melee);
        machete.AddCellId(Zelk::Storekeeper::CellId(77));
        inventory.goods.push_back(machete.itemInstanceId().Value);
        DuderoEntity& cell = Element(MacheteCell);
        cell.AddCellId(Zelk::Storekeeper::CellId(77));
        return cell;
    }

    // Enter the step i of the chain, as the runner makes it current.
    void Start(std::size_t i) {
        current = i;
        chain[current]->Enter();
    }
    // One frame of the current step: forward on Success, back on Failed; the Index now current.
    std::int32_t Frame() {
        const EPathProcessResult result = chain[current]->Execute();
        if (result == EPathProcessResult::InProgress) return chain[current]->Index();
        chain[current]->Exit();
        if (result == EPathProcessResult::Success) {
            if (current + 1 == chain.size()) return Done;
            ++current;
        } else if (current > 0) {
            --current;
        }
        chain[current]->Enter();
        return chain[current]->Index();
    }
    // Frames until the Index settles (the same Index answered twice in a row) or the chain ends.
    std::int32_t Settle(int frames = 10) {
        std::int32_t last = chain[current]->Index();
        for (int i = 0; i < frames; ++i) {
            const std::int32_t now = Frame();
            if (now == Done || now == last) return now;
            last = now;
        }
        return last;
    }
    std::vector<std::int32_t> Walk(int frames) {
        std::vector<std::int32_t> seen;
        for (int i = 0; i < frames; ++i) seen.push_back(Frame());
        return seen;
    }

    static constexpr std::int32_t Done = 1060;

    UmpireContext& umpire = contexts.umpire();
    ItemsContext& items = contexts.items();
    WorldCanvasContext& worldCanvas = contexts.worldCanvas();
    DuderoEntity* hud = nullptr;
    DuderoEntity* crouchButton = nullptr;
    UmpireEntity* enemyBody = nullptr;
    FakeEquipment equipment;
    FakeWeapons weapons;
    FakeInventory inventory;

    Ecs::Tutorial::City::CitySelectCrouchTutorialStep crouch{{dudero}, {game, worldCanvas, navigator, time}};
    Ecs::Tutorial::City::CityGoToEnemyTutorialStep approach{game, dudero, navigator};
    Ecs::Tutorial::City::CitySelectWeaponTutorialStep weapon{game,      dudero,  items,    navigator,
                                                             equipment, weapons, inventory};
    Ecs::Tutorial::City::CityKillFirstEnemyTutorialStep kill{game, dudero, navigator, equipment};
    std::vector<ITutorialStep*> chain{&crouch, &approach, &weapon, &kill};
    std::size_t current = 0;

private:
    std::int32_t _nextItem = 1;
};

} // namespace Tests::TutorialCity
