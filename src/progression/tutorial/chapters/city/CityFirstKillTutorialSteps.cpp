/*
 * Guides the player from the stealth hint to the first kill by polling. Execute reads the entities
 * afresh on each call and answers whether to wait, go on or fail, while Enter and Exit put up and
 * take down guidance. That guidance, a UI path and an arrow, lives in the shared DuderoContext, so
 * steps compare what is there with what they want before replacing it. The kill flag from the
 * navigator overrides the other conditions in the chain from the crouch onward. The hint's message
 * is reached later through its owner, the player's id, not through a link between the steps.
 */
#include "progression/tutorial/chapters/city/CityFirstKillTutorialSteps.h"

#include "combat/keys/EWeaponType.h"
#include "creatures/GameContextExtensions.h"
#include "creatures/IWeaponChangeHelper.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "items/entities/durability/WearServices.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "platform/engine/Time.h"
#include "progression/tutorial/DuderoUiElements.h"
#include "progression/tutorial/families/GoingGuidance.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "world/structures/plan/LocationNavigator.h"

#include <array>
#include <vector>

namespace Ecs::Tutorial::City {

namespace {

namespace Going = Duderos::Tutorial::Going;
using Elements = Duderos::DuderoContextExtensions;
using Shared::EWeaponType;

bool IsCrouching(const GameEntity& player) { return player.isCrouch(); }

// The component can be present with an empty list, so both are tested. Whoever is in the list
// counts; its entries are not compared with the first enemy.
bool HasTargetInReach(const GameEntity& player) {
    return player.hasAttackTargetsInRadius() && !player.attackTargetsInRadius().List.empty();
}

// The kind of the weapon in the player's hand; None when nothing is in hand.
EWeaponType WeaponInHand(Trade::IEquipmentProvider& equipment, const GameEntity& player) {
    if (!player.hasId()) return EWeaponType::None;
    const ItemsEntity* weapon = equipment.GetCurrentWeapon(player.id().Value);
    if (weapon == nullptr) return EWeaponType::None;
    // A weapon without a type reads as None, the same answer as an empty hand. Callers that must
    // tell the two apart also ask HasCurrentWeapon.
    return weapon->hasWeaponType() ? weapon->weaponType().Type : EWeaponType::None;
}

bool HasCurrentWeapon(Trade::IEquipmentProvider& equipment, const GameEntity& player) {
    return player.hasId() && equipment.GetCurrentWeapon(player.id().Value) != nullptr;
}

// Whether the UI path's first name is the name.
bool PathStartsWith(DuderoContext& dudero, const std::string& name) {
    // The emptiness test must precede front(), which is undefined on an empty path. Later names
    // are ignored: a path of a cell and its window matches on the cell alone.
    return dudero.hasUiPath() && !dudero.uiPath().Value.empty() && dudero.uiPath().Value.front() == name;
}

// The span borrows the caller's string as a path of one name, so the string must outlive the call.
void SetPath(DuderoContext& dudero, const std::string& name) { Elements::ReplaceUiPath(dudero, std::span(&name, 1)); }

} // namespace

// --- 1024 ---

void CityShowStealthAttackInfoWaitEnterTriggerTutorialStep::Enter() {
    Going::AimAt(_dudero, &_navigator.GetCrazyTutorial());
}

// --- 1025 ---

void CityShowStealthAttackInfoMessageTutorialStep::Enter() {
    // The world-space message system localizes the text when it shows it.
    if (GameEntity* player = _game.playerEntity())
        Games::GameContextExtensions::Speak(*player, Games::EMessageType::Info, Message, false, Duration);
}

// --- 1027 ---

void CityOpenHudTutorialStep::Enter() { Going::ShowHud(_dudero); }

void CityOpenHudTutorialStep::Exit() { Elements::ResetUiPath(_dudero); }

EPathProcessResult CityOpenHudTutorialStep::Execute() {
    const DuderoEntity* hud = Elements::Find(_dudero, Duderos::Tutorial::DuderoUiElements::Hud);
    // An element that is not found yet is a reason to wait, not to fail.
    if (hud == nullptr) return EPathProcessResult::InProgress;
    if (hud->isActive()) return EPathProcessResult::Success;
    // Puts the path back if something else has replaced it, and leaves it alone otherwise. An
    // unnamed HUD entity is compared by the element constant.
    if (!PathStartsWith(_dudero,
                        hud->hasName() ? hud->name().Value : std::string(Duderos::Tutorial::DuderoUiElements::Hud)))
        Going::ShowHud(_dudero);
    return EPathProcessResult::InProgress;
}

// --- 1030 ---

void CitySelectCrouchTutorialStep::Enter() {
    ADuderoSelectTutorialStep::Enter();
    Going::AimAt(_dudero, &_navigator.GetCrazyTutorial());
}

void CitySelectCrouchTutorialStep::Exit() {
    ADuderoSelectTutorialStep::Exit();
    Elements::ResetArrow(_dudero);
}

EPathProcessResult CitySelectCrouchTutorialStep::Execute() {
    // Counted before the checks, so the call that passes is included in the time
    // ShortenPlayerMessages uses.
    _time += _clock.UnscaledDeltaTime();
    const GameEntity* player = _game.playerEntity();
    const bool crouching = player != nullptr && IsCrouching(*player);
    // A missing player counts as not crouching, yet a dead enemy still lets the step pass.
    if (!crouching && !_navigator.IsFirstEnemyKilled()) return ADuderoSelectTutorialStep::Execute();
    ShortenPlayerMessages();
    return EPathProcessResult::Success;
}

void CitySelectCrouchTutorialStep::ShortenPlayerMessages() {
    const GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasId()) return;
    // Copied first: replacing a component may refile the entity under the owner index.
    std::vector<WorldCanvasEntity*> messages;
    for (WorldCanvasEntity* message : GetEntitiesWithOwner(_worldCanvas, player->id().Value))
        messages.push_back(message);
    // With 3.5 seconds in _time, each message gets 3.5 + 1.0 = 4.5.
    for (WorldCanvasEntity* message : messages) message->ReplaceFloat(_time + MessageRest);
}

// --- 1040 ---

void CityGoToEnemyTutorialStep::Exit() { Going::ClearGuidance(_dudero); }

EPathProcessResult CityGoToEnemyTutorialStep::Execute() {
    // Comes first because a player who has made the kill and stood up would otherwise get Failed
    // below.
    if (_navigator.IsFirstEnemyKilled()) return EPathProcessResult::Success;
    const GameEntity* player = _game.playerEntity();
    if (player == nullptr || !IsCrouching(*player)) return EPathProcessResult::Failed;
    GameEntity& enemy = _navigator.GetCrazyTutorial();
    // The arrow is set again only when it no longer matches the enemy's current position. An enemy
    // without a position leaves it as it was.
    if (enemy.hasPosition() && !Going::IsArrowAt(_dudero, enemy.position().Vector)) Going::AimAt(_dudero, &enemy);
    return HasTargetInReach(*player) ? EPathProcessResult::Success : EPathProcessResult::InProgress;
}

// --- 1045 ---

void CitySelectWeaponTutorialStep::Exit() { Going::ClearGuidance(_dudero); }

EPathProcessResult CitySelectWeaponTutorialStep::Execute() {
    if (_navigator.IsFirstEnemyKilled()) return EPathProcessResult::Success;
    GameEntity* player = _game.playerEntity();
    if (player == nullptr || !HasTargetInReach(*player) || !IsCrouching(*player)) return EPathProcessResult::Failed;
    // Both tests are needed: an empty hand gives None, which differs from Fists and would pass on
    // the second test alone.
    if (HasCurrentWeapon(_equipment, *player) && WeaponInHand(_equipment, *player) != EWeaponType::Fists)
        return EPathProcessResult::Success;
    if (!_weapons.Has(*player, EWeaponType::Melee)) return GuideThroughInventory();
    if (!PathStartsWith(_dudero, Name)) SetPath(_dudero, Name);
    return EPathProcessResult::InProgress;
}

// Follows the machete from item id to inventory instance, item entity, cell id and UI cell. A
// break at any link answers Failed, since there is then no cell to point at.
EPathProcessResult CitySelectWeaponTutorialStep::GuideThroughInventory() {
    using Zelk::Storekeeper::ItemInstanceId;
    // Built once, on the first call, and reused.
    static const Zelk::Storekeeper::ItemId machete(_item);
    const ItemInstanceId found = _inventory.Find(machete);
    if (found == ItemInstanceId::None()) return EPathProcessResult::Failed;
    const ItemsEntity* item = GetEntityWithItemInstanceId(_items, found);
    if (item == nullptr || !item->hasCellId()) return EPathProcessResult::Failed;
    const DuderoEntity* cell = GetEntityWithCellId(_dudero, item->cellId().Id);
    if (cell == nullptr || !cell->hasName()) return EPathProcessResult::Failed;
    const std::string& cellName = cell->name().Value;
    if (!PathStartsWith(_dudero, cellName)) {
        // The element to press goes first and its window second, as PathStartsWith looks only at
        // the first name.
        const std::array<std::string, 2> path{cellName, Window};
        Elements::ReplaceUiPath(_dudero, path);
    }
    // Must stay after the cell's check: for a selected cell this one has the last word, so the
    // call ends with the path on the equip button.
    if (cell->isSelected() && !PathStartsWith(_dudero, EquipButtonName)) {
        const std::array<std::string, 2> path{EquipButtonName, Window};
        Elements::ReplaceUiPath(_dudero, path);
    }
    return EPathProcessResult::InProgress;
}

// --- 1050 ---

void CityKillFirstEnemyTutorialStep::Enter() { SetPath(_dudero, Button); }

void CityKillFirstEnemyTutorialStep::Exit() { Elements::ResetUiPath(_dudero); }

EPathProcessResult CityKillFirstEnemyTutorialStep::Execute() {
    // The only way to Success here. The conditions below decide just between waiting and failing,
    // and a kill would be lost to Failed if they were tested first.
    if (_navigator.IsFirstEnemyKilled()) return EPathProcessResult::Success;
    const GameEntity* player = _game.playerEntity();
    // The null test leads so that the later calls can dereference the player.
    const bool ready = player != nullptr && HasCurrentWeapon(_equipment, *player) &&
                       WeaponInHand(_equipment, *player) == EWeaponType::Melee && HasTargetInReach(*player) &&
                       IsCrouching(*player);
    return ready ? EPathProcessResult::InProgress : EPathProcessResult::Failed;
}

} // namespace Ecs::Tutorial::City
