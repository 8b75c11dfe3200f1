#include "ai/npc/builders/NpcBuilder.h"

#include "character/entities/UmpireContextExtension.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "services/logging/D.h"

#include <algorithm>
#include <exception>

namespace Ecs::Npc {

using ::Ecs::Games::GameContextExtensions;
using ::Ecs::Umpire::ETeam;

NpcBuilder::NpcBuilder(const NpcBuilderNeeds& needs) : Keeps(needs) {
    std::stable_sort(_builders.begin(), _builders.end(),
                     [](const INpcBuilder* a, const INpcBuilder* b) { return a->Order() < b->Order(); });
}

bool NpcBuilder::CanCreate(const NpcId& id) const {
    const NpcEntry& entry = _database.GetNpc(id);
    // The scene's template lists are installed with the scene; until then the name is unknown.
    if (!_prefabs.Has(entry.Prefab)) return false;
    // A known name without a reference is a configuration fault, and Get says so.
    return !_prefabs.Get(entry.Prefab).IsEmpty();
}

std::pair<GameEntity*, UmpireEntity*> NpcBuilder::Create(const Platform::Vector3& position, float angle,
                                                         const NpcId& id, ETeam team) {
    const NpcEntry& entry = _database.GetNpc(id);
    const std::int32_t level = _levels.GetLevel(id);
    const std::shared_ptr<NpcParameters>& parameters = entry.GetParametersToLevel(level);

    GameEntity* agent = _game.CreateEntity();
    UmpireEntity* character = nullptr;
    try {
        Fill(*agent, entry, *parameters, team, position, angle);
        character = &::Ecs::Umpire::UmpireContextExtension::CreateNpc(_umpire, agent->id().Value, entry, parameters);
        for (INpcBuilder* builder : _builders) builder->Build(entry, *parameters, *agent, *character);
    } catch (const std::exception& error) {
        // A half-built creature would stay in the world and its spawn order would make another.
        D::Error("[NpcBuilder]", "Can't create NPC \"" + id.ToString() + "\": " + error.what());
        agent->isDestroyed(true);
        if (character != nullptr) character->Destroy();
        throw;
    }
    return {agent, character};
}

void NpcBuilder::Fill(GameEntity& agent, const NpcEntry& entry, const NpcParameters& parameters, ETeam team,
                      const Platform::Vector3& position, float angle) {
    GameContextExtensions::FillCharacter(agent, position, angle, entry.Prefab, true);
    GameContextExtensions::CreateSensors(agent, parameters);

    agent.AddVisibility(1.0f);
    agent.AddPushForce(entry.PushForce);
    agent.AddPushRadius(PushRadius);
    // Lists are copies: the clean-up of a destroyed creature clears the lists its components hold,
    // and the table's rows must outlive every creature made from them.
    agent.AddNpcDefaultWeapons(std::vector<::Zelk::Storekeeper::ItemId>(parameters.DefaultWeapons));
    agent.AddInspectedNoiseSources({});
    agent.AddAttackSeniorRange(entry.AttackSeniorRange, entry.AttackSeniorRange * entry.AttackSeniorRange);
    agent.isReactOnlyToHostileNoises(entry.ReactOnlyToHostileNoises);
    agent.AddNpc(entry.Id);

    const FriendshipData& friendship = _database.GetFriendship(team == ETeam::Any ? entry.Team : team);
    agent.AddTeam(friendship.Id);
    agent.AddHostileTeams(std::vector<ETeam>(friendship.Hostile));

    agent.AddCharacterType(entry.Type);
    agent.isOverlord(entry.IsOverlord);
    agent.isInActionRadius(true);
}

} // namespace Ecs::Npc
