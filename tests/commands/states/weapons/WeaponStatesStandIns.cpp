// The weapon states tests' stand-ins and makers of creatures, weapons, tools and actions.

#include "WeaponStatesWorld.h"

#include "ai/npc/NpcDatabase.h"
#include "commands/IHumanState.h"
#include "commands/states/HumanStateRules.h"
#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/anim/AnimationClip.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace WeaponStatesTests {

// Backs the weapon state tests with in-memory doubles and entity makers. The doubles answer the
// states' questions from plain fields and note down what was asked, so a test can compare lists
// and maps afterwards. The makers tie a creature's sheet, weapon, commands and containers together
// by the creature's instance id, so the creature has to be made first. Containers must also run
// before Carry, which looks up the container ids stored there. A test then calls a state's steps
// itself or leaves them to Run, which moves the shared clock between polls.
void Switches::SwitchToAny(GameEntity&) { asked.push_back("Any"); }
// Notes the type's name, so a switch to the fists reads as "Fists" and differs from "Any". The
// creature's active weapon stays as it was.
void Switches::SwitchToOther(GameEntity&, EWeaponType type) { asked.push_back(Ecs::Shared::ToString(type)); }
bool Switches::Has(const GameEntity&, EWeaponType) { return false; }
ItemId Switches::GetNextWeaponItem(const GameEntity&) { return ItemId("None"); }
ItemId Switches::GetWeaponItem(const GameEntity&, EWeaponType) { return ItemId("None"); }

ItemsEntity* Equipment::GetEquippedCloth(InstanceId, Ecs::Shared::ECloth) { return nullptr; }
bool Equipment::IsEquipped(InstanceId, const ItemInstanceId&) { return false; }
// Returns the test's own pointer whatever owner or type is asked for; askedType lets the test
// check the question itself. Null stands for an empty slot.
ItemsEntity* Equipment::GetEquippedWeapon(InstanceId, EWeaponType type) {
    askedType = type;
    return equipped;
}

Ecs::Storekeeper::AddResult Goods::Add(const ItemId& item, std::int32_t quantity) {
    held[item.Value()] += quantity;
    return {item, 0};
}
void Goods::Remove(const ItemId& item, std::int32_t quantity) {
    // Notes the full quantity asked for, while the stock below stops at zero: removing 10 from 7
    // held notes 10 and leaves 0.
    removed[item.Value()] += quantity;
    held[item.Value()] -= std::min(quantity, held[item.Value()]);
}
// Looking up an unknown item adds a zero entry to held but leaves removed alone, so a test may
// still check that removed is empty.
std::int32_t Goods::Count(const ItemId& item) { return held[item.Value()]; }
bool Goods::Has(const ItemId& item) { return Count(item) > 0; }
bool Goods::IsEnoughSpace(const ItemId&, std::int32_t) { return true; }
ItemInstanceId Goods::Find(const ItemId&) { return ItemInstanceId::None(); }

namespace {

Ecs::Games::AnimationClipRef Clip(const std::string& name, float length) {
    Platform::Anim::AnimationClipData data;
    data.name = name;
    data.length = length;
    return std::make_shared<const Platform::Anim::AnimationClip>(data);
}

} // namespace

// A type that was not added gives null, which is how a test plays a creature without animation
// sets.
Ecs::Games::Weapons::WeaponAnimationRecordRef Sets::Get(const EWeaponAnimationType& type) const {
    const auto found = sets.find(type);
    return found == sets.end() ? nullptr : found->second;
}

void Sets::Add(EWeaponAnimationType type, float equip, float unequip) {
    auto record = std::make_shared<Ecs::Games::Weapons::WeaponAnimationRecord>();
    record->Type = type;
    // A length of zero or less leaves the clip unset instead of making one with no length.
    if (equip > 0.0f) record->Equip = Clip("Equip", equip);
    if (unequip > 0.0f) record->Unequip = Clip("Unequip", unequip);
    sets[type] = record;
}

const WeaponRows::Row& WeaponRows::Get(const ItemId& id) const {
    for (const Row& row : rows)
        if (row->ParentId == id) return row;
    // The result is a reference, so there is no empty value to return; an unknown id throws with
    // the id as its message.
    throw std::out_of_range(id.Value());
}
const std::vector<WeaponRows::Row>& WeaponRows::All() const { return rows; }
bool WeaponRows::Has(const ItemId& id) const {
    return std::any_of(rows.begin(), rows.end(), [&](const Row& row) { return row->ParentId == id; });
}
void WeaponRows::Add(const std::string& id, EWeaponType type) {
    auto row = std::make_shared<Storekeeper::Weapons::WeaponItem>();
    row->ParentId = ItemId(id);
    row->TypeId = type;
    // Duplicates are not rejected, and Get returns the first match. Growing the vector can
    // invalidate a row reference that Get returned earlier.
    rows.push_back(row);
}

Ecs::Handlers::ToolsForAction ToolList::GetToolsFor(::Plan::EActionType) { return {tools, ItemId("None")}; }

void AttackListener::Enter(GameEntity&, CommandEntity&) { calls.push_back("Enter"); }
void AttackListener::Exit(GameEntity&, CommandEntity&, bool success) {
    calls.push_back(success ? "Exit success" : "Exit failure");
}
// Notes the completion flag it was handed but returns the test's answer, so the two can disagree.
bool AttackListener::UntilComplete(GameEntity&, CommandEntity&, bool complete) {
    calls.push_back(complete ? "Until complete" : "Until running");
    return answer;
}

Ecs::Npc::NpcDatabase Npcs() {
    Ecs::Npc::NpcDatabase::Tables tables;
    // Two kinds with opposite marks, so that both setting and clearing the executable mark can be
    // tested.
    tables.List.resize(2);
    tables.List[0].Id = Ecs::Npc::NpcId("Bandit");
    tables.List[0].IsExecutable = true;
    tables.List[1].Id = Ecs::Npc::NpcId("Guard");
    tables.List[1].IsExecutable = false;
    return Ecs::Npc::NpcDatabase(std::move(tables));
}

// Uses the rules' own reading of the clock, so a pause's start can be compared with it for exact
// equality.
float WeaponStatesWorld::Now() const { return HumanStateRules::Now(time); }

GameEntity& WeaponStatesWorld::Creature(const Vector3& position, float angle) {
    GameEntity& agent = *game.CreateEntity();
    const InstanceId id = Gaming::InstanceIdGenerator::GetNext();
    agent.AddId(id);
    agent.AddPosition(position);
    agent.AddRotation(angle);
    // The reach of 1 decides whether an attacker walks: targets at 0.5 or 0.8 are within it, one
    // at 5 is not.
    agent.AddWeaponParameters(1.0f, 1.0f, 0.85f, 0.6f);
    UmpireEntity& sheet = *umpire.CreateEntity();
    // The sheet carries the creature's own id, which is what SheetOf searches by.
    sheet.AddId(id);
    sheet.AddCharacter(std::make_shared<Ecs::Umpire::Character>());
    return agent;
}

// The lookup is dereferenced unchecked, so the agent must come from Creature or have a sheet of
// its own.
UmpireEntity& WeaponStatesWorld::SheetOf(const GameEntity& agent) { return *GetEntityWithId(umpire, agent.id().Value); }

ItemsEntity& WeaponStatesWorld::Hold(GameEntity& agent, const std::string& id, EWeaponType type) {
    ItemsEntity& weapon = *items.CreateEntity();
    weapon.AddItemInstanceId(++nextItem, ItemId(id));
    weapon.AddItemId(ItemId(id));
    weapon.AddOwner(agent.id().Value);
    // Points the creature at the item just made, using the same number. A second Hold replaces
    // this link, but the earlier item stays in the context with its owner.
    agent.ReplaceWeaponActive(nextItem, ItemId(id), type);
    return weapon;
}

ItemsEntity& WeaponStatesWorld::Firearm(GameEntity& agent, std::int32_t value, std::int32_t max, std::int32_t extra,
                                        std::int32_t extraMax) {
    ItemsEntity& weapon = Hold(agent, "Pistol", EWeaponType::Ranged);
    // Tests stock goods under this same name; with another one the reload would find no rounds.
    weapon.AddWeaponAmmo(ItemId("Ammo.Pistol"));
    weapon.AddWeaponMagazine(value, max);
    weapon.AddAdditionalWeaponMagazine(extra, extraMax);
    weapon.AddReloadTime(2.0f);
    return weapon;
}

CommandEntity& WeaponStatesWorld::Command(const GameEntity& agent, EHumanState state) {
    CommandEntity& command = *commands.CreateEntity();
    command.AddId(Gaming::InstanceIdGenerator::GetNext());
    command.AddOwner(agent.id().Value);
    command.AddAction(state);
    // Starts as Running because Run stops polling once the status is anything else. Targets and
    // other arguments are added by the test.
    command.AddStateStatus(EStateStatus::Running);
    return command;
}

void WeaponStatesWorld::Containers(const GameEntity& agent) {
    for (const EContainerType type : Ecs::Handlers::ToolFinder::Containers) {
        StorekeeperEntity& container = *containers.CreateEntity();
        container.AddOwner(agent.id().Value);
        container.AddContainerType(type);
        // Kept by type alone, so calling this for a second creature redirects later Carry calls to
        // that creature's containers.
        containerIds[type] = ++nextContainer;
        container.AddContainer(Zelk::Storekeeper::ContainerId(nextContainer));
    }
}

ItemInstanceId WeaponStatesWorld::Carry(EContainerType type, const std::string& id) {
    ItemsEntity& item = *items.CreateEntity();
    item.AddItemInstanceId(++nextItem, ItemId(id));
    item.AddItemId(ItemId(id));
    item.AddDurability(10.0f, 10.0f);
    const ItemInstanceId instance = item.itemInstanceId().Value;
    // at() throws if Containers has not made a container of this type, rather than filling a cell
    // that belongs to nobody.
    stacks.cells[containerIds.at(type)].push_back(instance);
    return instance;
}

ActionsEntity& WeaponStatesWorld::Action(bool needsTool) {
    ActionsEntity& action = *actions.CreateEntity();
    action.AddId(Gaming::InstanceIdGenerator::GetNext());
    action.AddAction(::Plan::EActionType::UnblockByPicklock);
    // Without a tool the component is left out altogether, not set to an empty type.
    if (needsTool) action.AddTool(Storekeeper::Tools::EToolType::Picklock);
    return action;
}

int WeaponStatesWorld::Run(Ecs::Humans::IHumanState& state, GameEntity& agent, CommandEntity& command, float step,
                           int limit) {
    state.Enter(agent, command);
    // The first poll happens before the clock moves, so a state that is done at once returns 1.
    // With a limit of 3, a state that stays unfinished is polled at 0, 1 and 2 steps and returns
    // 3.
    int polls = 1;
    while (!state.UntilComplete(agent, command) && command.stateStatus().Value == EStateStatus::Running &&
           polls < limit) {
        time.AdvanceRealtime(step);
        ++polls;
    }
    // Runs however the loop ended, the limit included, so cleanup can be checked after a failure
    // too. An exception from the state skips it.
    state.Exit(agent, command);
    return polls;
}

std::vector<Ecs::Games::SpeakMessage> WeaponStatesWorld::Said(const GameEntity& agent) {
    // A creature without the speak component has said nothing, so callers can check the list
    // without testing for the component first.
    return agent.hasSpeak() ? agent.speak().Messages : std::vector<Ecs::Games::SpeakMessage>{};
}

} // namespace WeaponStatesTests
