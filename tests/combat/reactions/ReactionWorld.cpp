// The attack reaction chain's fight, wired once for every test of the chain.

#include "ReactionWorld.h"

#include "character/entities/UmpireContextExtension.h"
#include "character/entities/modifications/ModificationSystems.h"
#include "combat/attack/AttackHelper.h"
#include "combat/attack/DamageCalculators.h"
#include "combat/reactions/AttackAlarmSystems.h"
#include "combat/reactions/AttackAnalyticsSystem.h"
#include "combat/reactions/AttackBuffSystems.h"
#include "combat/reactions/AttackWearSystems.h"
#include "combat/reactions/DamageSystems.h"
#include "ecs/Attack/AttackCleanupSystem.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/configuration/clothes/ClothItem.h"
#include "items/configuration/weapons/WeaponItem.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/entities/timers/Timers.h"
#include "items/storekeeper/CellModel.h"
#include "platform/engine/SeededRandom.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ReactionTests {

// Owns the contexts, the test doubles and the reaction systems, while ReactionWorld holds
// references into it. A creature is two entities under one id, a sheet in umpire and a body in
// game, and the helpers below find either half by that id. A test builds creatures and gear, deals
// hits through the attack helper, calls Frame() to run the chain over them, and then reads health,
// records or speech.
struct ReactionWorld::Impl {
    ::Contexts contexts;
    // Members are built top to bottom and destroyed in reverse, so the contexts come first and
    // outlive the systems that are constructed from them.
    AttackContext& attack = contexts.attack();
    UmpireContext& umpire = contexts.umpire();
    GameContext& game = contexts.game();
    FsmContext& fsm = contexts.fsm();
    FsmStateContext& states = contexts.fsmState();
    ItemsContext& items = contexts.items();
    StorekeeperContext& storekeeper = contexts.storekeeper();
    CommandContext& command = contexts.command();

    SteppedClock clock;
    SetRoll roll;
    Platform::Engine::SeededRandom seeded{7};
    RecordingAnalytics analytics;
    SessionStatistics statistics;
    Shared::SharedContextProvider shared{contexts.shared()};
    ::Storekeeper::Timers timers{clock, umpire, shared};
    AttackHelper helper{umpire, attack, items, game, fsm, states, seeded};
    RegularDamage regular{umpire};
    TrueDamage trueDamage;
    // Is given the addresses of the two calculators above, so they have to be declared before it.
    DamageCalculatorsProvider calculators{{{&regular, &trueDamage}}};

    // The systems stand in the order Frame() runs them; declaring a new one here does not run it
    // until it is added there too.
    RemoveStealthFromPlayerOnAttackSystem stealth{{game}, attack};
    IncreaseWarinessOnAttackSystem wariness{{game}, attack};
    SetFsmAttackedOnAttackSystem fsmAttacked{{game, fsm}, attack};
    SetSubordinatesSeniorAttackedOnAttackSystem seniorAttacked{{game, fsm}, attack};
    ApplyDamageTakenMultiplierOnAttackSystem damageTaken{{umpire}, attack};
    CriticalDamageBuffSystem critical{{umpire}, attack, game};
    DamageClothSystem clothWear{{items, storekeeper}, attack};
    EvasionSystem evasion{{umpire, game, roll}, attack};
    BlockBuffSystem block{{umpire}, attack, game};
    AttackAnalyticsSystem attackAnalytics{{game, analytics, statistics}, attack};
    DamageSystem damage{{umpire}, attack};
    HasBeenDamagedSystem damaged{{umpire, attack, clock, calculators, game}};
    Ecs::Umpire::HealthModificationSystem health{umpire};
    DamageWeaponSystem weaponWear{{game, items}, attack};
    FearBuffSystem fear{{umpire, game, timers}, attack};
    InterruptActionSystem interrupt{{command}, umpire};
    Ecs::Attack::AttackCleanupSystem cleanup{{attack}};

    // One number series for Worn and Wield, so no two item instances get the same number.
    std::int32_t next = 1;
};

// The references are bound through _impl, so it has to stay declared ahead of them in the class,
// as members are initialised in declaration order. clothWear, attackAnalytics, weaponWear and
// interrupt are not exposed and run only within Frame().
ReactionWorld::ReactionWorld()
    : _impl(std::make_unique<Impl>()), contexts(_impl->contexts), attack(_impl->attack), umpire(_impl->umpire),
      game(_impl->game), fsm(_impl->fsm), items(_impl->items), command(_impl->command), clock(_impl->clock),
      roll(_impl->roll), analytics(_impl->analytics), statistics(_impl->statistics), timers(_impl->timers),
      helper(_impl->helper), regular(_impl->regular), trueDamage(_impl->trueDamage), stealth(_impl->stealth),
      wariness(_impl->wariness), fsmAttacked(_impl->fsmAttacked), seniorAttacked(_impl->seniorAttacked),
      damageTaken(_impl->damageTaken), critical(_impl->critical), evasion(_impl->evasion), block(_impl->block),
      damage(_impl->damage), damaged(_impl->damaged), health(_impl->health), fear(_impl->fear),
      cleanup(_impl->cleanup) {}

// Defaulted here, where Impl is complete, because the unique_ptr has to delete it.
ReactionWorld::~ReactionWorld() = default;

// One pass of the chain, each system once. The order matters because the systems share the
// contexts: what one changes, the later ones meet in the same frame.
void ReactionWorld::Frame() {
    Impl& chain = *_impl;
    chain.stealth.Execute();
    chain.wariness.Execute();
    chain.fsmAttacked.Execute();
    chain.seniorAttacked.Execute();
    chain.damageTaken.Execute();
    chain.critical.Execute();
    chain.clothWear.Execute();
    chain.evasion.Execute();
    chain.block.Execute();
    chain.attackAnalytics.Execute();
    chain.damage.Execute();
    chain.damaged.Execute();
    chain.health.Execute();
    chain.weaponWear.Execute();
    chain.fear.Execute();
    chain.interrupt.Execute();
    // Last, because the systems above still work on the frame's Attack entities.
    chain.cleanup.Cleanup();
}

// The id is all that joins the two halves. This returns the sheet, unlike DeathScene::Creature,
// which returns the body; use Body(id) for the other half.
UmpireEntity& ReactionWorld::Creature(int id, const Character& sheet, ETeam team) {
    UmpireEntity& entity = Ecs::Umpire::UmpireContextExtension::CreateCharacter(umpire, sheet);
    entity.AddId(InstanceId(id));
    GameEntity& body = *game.CreateEntity();
    body.AddId(InstanceId(id));
    body.AddTeam(team);
    return entity;
}

UmpireEntity& ReactionWorld::Player(int id, const Character& sheet) {
    UmpireEntity& entity = Creature(id, sheet, ETeam::Player);
    // Both halves carry the flag, since some systems are given only one of the two contexts.
    entity.isPlayer(true);
    Body(id).isPlayer(true);
    return entity;
}

// The id has to belong to a creature already made, because the lookup result is dereferenced
// directly; the same goes for Body() and the readers built on these two.
UmpireEntity& ReactionWorld::Sheet(int id) { return *GetEntityWithId(umpire, InstanceId(id)); }

GameEntity& ReactionWorld::Body(int id) { return *GetEntityWithId(game, InstanceId(id)); }

Ecs::Umpire::BuffedCharacter& ReactionWorld::Buffed(int id) { return *Sheet(id).buffedCharacter().Reference; }

Character& ReactionWorld::Effective(int id) { return *Sheet(id).character().Reference; }

// Tests vary only the two ids and the power. Change the returned attack before Frame(), whose
// clean-up comes at the end of the chain.
AttackEntity& ReactionWorld::Hit(int from, int to, float power) {
    return helper.DealDamage(InstanceId(from), InstanceId(to), power, 0.0f, 1.0f, 0.0f);
}

ItemsEntity& ReactionWorld::Worn(int owner, std::vector<::Storekeeper::Clothes::ClothParameter> parameters,
                                 float durability) {
    using Ecs::Storekeeper::EContainerType;
    StorekeeperContext& storekeeper = _impl->storekeeper;
    std::int32_t& next = _impl->next;
    StorekeeperEntity* container = Ecs::Storekeeper::StorekeeperContextExtension::FindContainer(
        storekeeper, InstanceId(owner), EContainerType::Cloth);
    // The owner's first garment creates the container; later ones find it and add a cell, so
    // garments pile up instead of replacing each other.
    if (container == nullptr) {
        container = storekeeper.CreateEntity();
        container->AddOwner(InstanceId(owner));
        container->AddContainerType(EContainerType::Cloth);
        container->AddCells(std::make_shared<std::vector<Zelk::Storekeeper::CellPtr>>());
    }
    auto& cells = *container->cells().Array;
    // The size before the append: 0 for the owner's first cell, 1 for the second.
    const auto index = static_cast<std::int32_t>(cells.size());
    auto cell = std::make_shared<Zelk::Storekeeper::CellModel>(Zelk::Storekeeper::CellId(next),
                                                               Zelk::Storekeeper::ContainerId(owner), index);
    ItemsEntity& item = *items.CreateEntity();
    // The cell took the same number before this increment: in a new world the first call gives
    // cell 1 and Coat 1, and leaves 2 for the next item.
    const Zelk::Storekeeper::ItemInstanceId instance(Zelk::Storekeeper::ItemId("Coat"), next++);
    item.AddItemInstanceId(instance.Id, instance.Target);
    auto row = std::make_shared<::Storekeeper::Clothes::ClothItem>();
    row->Parameters = std::move(parameters);
    item.AddCloth(row);
    item.AddDurability(durability, durability);
    cell->Set(instance, 1);
    cells.push_back(cell);
    return item;
}

void ReactionWorld::EmptyClothCell(int owner) {
    // Worn makes sure the container exists and appends a cell, so the lookup below finds it and
    // back() is that new cell. Only the cell is reset; the coat's entity stays in the items
    // context.
    Worn(owner, {});
    auto& cells = *Ecs::Storekeeper::StorekeeperContextExtension::FindContainer(_impl->storekeeper, InstanceId(owner),
                                                                                Ecs::Storekeeper::EContainerType::Cloth)
                       ->cells()
                       .Array;
    cells.back()->Reset();
}

ItemsEntity& ReactionWorld::Wield(int owner, EWeaponType type, float selfDamage, float executionSelfDamage) {
    ItemsEntity& item = *items.CreateEntity();
    const Zelk::Storekeeper::ItemInstanceId instance(Zelk::Storekeeper::ItemId("Knife"), _impl->next++);
    item.AddItemInstanceId(instance.Id, instance.Target);
    auto row = std::make_shared<::Storekeeper::Weapons::WeaponItem>();
    row->TypeId = type;
    row->SelfDamage = selfDamage;
    row->ExecutionSelfDamage = executionSelfDamage;
    item.AddWeapon(row);
    item.AddDurability(100.0f, 100.0f);
    // Ties the body to the item by instance, without a container or cell. The body has to exist
    // already; a second call swaps the active weapon and leaves the earlier item entity in place.
    Body(owner).ReplaceWeaponActive(instance.Id, instance.Target, type);
    return item;
}

float ReactionWorld::Health(int id) { return Sheet(id).health().Value; }

const std::vector<Ecs::Umpire::DamageApplied>& ReactionWorld::Records(int id) {
    return *Sheet(id).appliedDamage().List;
}

int ReactionWorld::Attacks() { return attack.count(); }

std::vector<std::string> ReactionWorld::Speech(int id) {
    std::vector<std::string> said;
    // A body without a speak component has nothing to read, so the result stays empty.
    if (Body(id).hasSpeak()) {
        for (const auto& message : Body(id).speak().Messages) said.push_back(message.Value);
    }
    return said;
}

} // namespace ReactionTests
