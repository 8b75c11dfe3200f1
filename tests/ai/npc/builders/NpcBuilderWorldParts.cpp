/*
 * Fills the tables from which the scene's NpcDatabase is made, and gives the fakes and the entity
 * helpers their bodies. DefaultTables starts its NPC rows from the common values in Entry and then
 * changes what sets a row apart. The fakes either record what they are asked, as RecordingIdle and
 * FixedLevels do, or answer from what the test stored in them. The helpers of NpcBuilderWorld look
 * up or create entities in the world's own contexts.
 */
#include "NpcBuilderWorldImpl.h"

#include "ai/npc/entities/NpcContextExtensions.h"
#include "ai/npc/keys/NpcIdConstant.h"
#include "ecs/FsmState/FsmStateEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "platform/core/Exception.h"
#include "support/items/ContainerWorld.h"

#include <memory>

namespace NpcBuilderTests {

namespace {

std::shared_ptr<NpcParameters> Parameters(std::int32_t level, std::int32_t health, std::vector<ItemId> weapons = {}) {
    auto parameters = std::make_shared<NpcParameters>();
    parameters->Level = level;
    parameters->Health = health;
    parameters->Speed = 2.5f;
    parameters->DefaultWeapons = std::move(weapons);
    return parameters;
}

// Gives a row the common values. The machine name is filled in even when brain is false, so
// UseStateMachine is what tells such rows apart.
NpcEntry Entry(const std::string& id, ETeam team, bool brain) {
    NpcEntry entry;
    entry.Id = NpcId(id);
    entry.Team = team;
    entry.Type = Ecs::Games::ECharacterType::Mutant;
    entry.Prefab = "Creature." + id;
    entry.PushForce = 0.5f;
    entry.UseStateMachine = brain;
    entry.StateMachineName = "Mutant.Fsm";
    entry.HealthBarShowType = Ecs::Games::EHealthBarShowType::IfEnemy;
    entry.TargetPointType = Ecs::Games::ECharacterTargetPointType::NpcTarget;
    entry.AttackSeniorRange = 3.0f;
    entry.IsImmune = true;
    entry.IsExecutable = true;
    // Two levels with different health and weapons show which one was picked: level 1 has 40
    // health and the knife, level 5 has 90 and the rifle. FixedLevels answers 1 unless a test
    // changes it.
    entry.Settings = {Parameters(1, 40, {ItemId("Weapon.Knife")}), Parameters(5, 90, {ItemId("Weapon.Rifle")})};
    return entry;
}

} // namespace

NpcDatabase::Tables DefaultTables() {
    NpcDatabase::Tables tables;
    NpcEntry mutant = Entry("Mutant", ETeam::Mutants, true);
    mutant.IsOverlord = true;
    mutant.ReactOnlyToHostileNoises = true;
    // The list takes a copy, so changes to a row must be made before it is pushed.
    tables.List.push_back(mutant);
    tables.List.push_back(Entry("Trader", ETeam::Survivors, false));
    NpcEntry dog = Entry("Dog", ETeam::Pet, false);
    // Replaces both common levels with a single one that has no default weapons.
    dog.Settings = {Parameters(1, 60)};
    tables.List.push_back(dog);
    NpcEntry turret = Entry("Turret", ETeam::Military, false);
    // The one row with two weapons at the same level, the ranged one listed first.
    turret.Settings = {Parameters(1, 100, {ItemId("Weapon.Rifle"), ItemId("Weapon.Knife")})};
    tables.List.push_back(turret);
    NpcEntry bare = Entry("Bare", ETeam::Military, false);
    bare.Settings = {Parameters(1, 100)};
    tables.List.push_back(bare);
    NpcEntry lost = Entry("Lost", ETeam::Mutants, true);
    lost.StateMachineName = "Nothing.Fsm";
    tables.List.push_back(lost);

    NpcAdditionalEntry trader;
    trader.Id = NpcId("Trader");
    trader.IsUnique = true;
    trader.DefaultAction = Ecs::Structures::ActionId("Action.Trade");
    trader.GenericSkin.Enabled = true;
    // Hair and jacket get different numbers, so a mix-up of the two would show.
    trader.GenericSkin.Skin.Hair = 3;
    trader.GenericSkin.Clothes.Jacket = 7;
    tables.Additional.push_back(trader);
    NpcAdditionalEntry dogRow;
    // Has an additional row in which everything but the id keeps its default, unlike Turret or
    // Bare, which have no such row.
    dogRow.Id = NpcId("Dog");
    tables.Additional.push_back(dogRow);
    // A unique character that offers nothing names no default action.
    NpcEntry loner = Entry("Loner", ETeam::Mutants, false);
    loner.Settings = {Parameters(1, 100)};
    tables.List.push_back(loner);
    NpcAdditionalEntry lonerRow;
    lonerRow.Id = NpcId("Loner");
    lonerRow.IsUnique = true;
    tables.Additional.push_back(lonerRow);

    // The lists run one way: Pet names Mutants, but Mutants names only Player and Survivors.
    // Mutants and Survivors name each other.
    tables.Friendship.push_back({ETeam::Mutants, {ETeam::Player, ETeam::Survivors}});
    tables.Friendship.push_back({ETeam::Survivors, {ETeam::Mutants}});
    tables.Friendship.push_back({ETeam::Military, {ETeam::Player}});
    tables.Friendship.push_back({ETeam::Pet, {ETeam::Mutants}});

    NpcLootEntry loot;
    loot.Id = NpcId("Mutant");
    tables.Loot.push_back(loot);
    return tables;
}

void RecordingIdle::Enter(FsmEntity&, FsmStateEntity& state, GameEntity& agent) {
    // The timestamp is read only when the state has one; hadTimestamp keeps an absent one distinct
    // from a real 0.
    _entered.push_back({state.stateName().Value, state.hasTransitionChangedAt(),
                        state.hasTransitionChangedAt() ? state.transitionChangedAt().Timestamp : 0.0f,
                        agent.id().Value});
}

std::int32_t FixedLevels::GetLevel(const NpcId& id) {
    // Notes the id of each query, then gives the same level whatever the id.
    asked.push_back(id.ToString());
    return level;
}

const Ecs::AssetReference& Prefabs::Get(std::string_view name) const {
    const auto found = _held.find(std::string(name));
    // Throws for a name that was not loaded and also for one held with an empty reference, whereas
    // Has looks at the name alone.
    if (found == _held.end() || found->second.IsEmpty())
        throw Platform::Exception("No template \"" + std::string(name) + "\"");
    return found->second;
}

bool Prefabs::Has(std::string_view name) const { return _held.contains(std::string(name)); }

void Prefabs::Load(const std::string& name, const std::string& key) { _held[name] = Ecs::AssetReference{key}; }

Zelk::Statistics::StatisticsEntry Statistics::GetEntry(const std::string& key) const {
    const auto found = counts.find(key);
    Zelk::Statistics::StatisticsEntry entry;
    // A key without a count yields a default entry; for a known key just Count is filled in.
    if (found != counts.end()) entry.Count = found->second;
    return entry;
}

void ThrowingBuilder::Build(const NpcEntry& entry, const NpcParameters&, GameEntity&, UmpireEntity&) {
    // Other NPCs pass through untouched, so one world can hold both a failed creation and
    // successful ones.
    if (entry.Id == NpcId(failFor)) throw Platform::Exception("builder failed");
}

StorekeeperEntity* NpcBuilderWorld::Container(const GameEntity& agent, EContainerType type) {
    return Ecs::Storekeeper::StorekeeperContextExtension::FindContainer(items.storekeeper, agent.id().Value, type);
}

std::string NpcBuilderWorld::CellItem(const GameEntity& agent, EContainerType type) {
    StorekeeperEntity* found = Container(agent, type);
    if (found == nullptr) return "<none>";
    // Reached only with a container, and it must have at least one cell, because front() on an
    // empty array is undefined.
    const auto& cell = *found->cells().Array->front();
    return cell.IsEmpty() ? "" : cell.Item().Target.Value();
}

NpcEntity& NpcBuilderWorld::DogRecord(ENpcState state) {
    NpcEntity& record = NpcContextExtensions::Create(contexts.npc(), NpcIdConstant::Dog());
    record.AddNpcState(state);
    record.AddWhereabouts(Plan::LocationId("Location.Base"), "Kennel");
    return record;
}

GameEntity& NpcBuilderWorld::Player() {
    GameEntity& player = *game.CreateEntity();
    // The id is fixed, so a second call in the same world would make another player with the same
    // id.
    player.AddId(InstanceId(9000));
    player.isPlayer(true);
    return player;
}

} // namespace NpcBuilderTests
