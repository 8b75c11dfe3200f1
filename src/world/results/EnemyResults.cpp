#include "world/results/EnemyResults.h"

#include "core/strings/StringExtensions.h"
#include "ecs/Game/GameMatcher.h"

#include <algorithm>

namespace Saves {

namespace {

using Ecs::Games::ECharacterType;
using Ecs::Umpire::ETeam;

bool Lists(const GameEntity& self, const GameEntity& other) {
    return self.hasHostileTeams() && other.hasTeam() && self.hostileTeams().IsHostileTo(other.team().Value);
}

bool IsNest(const GameEntity& entity) {
    return entity.hasCharacterType() && entity.characterType().Type == ECharacterType::Nest;
}

} // namespace

bool PlayerEnemies::IsHostileToPlayer(GameContext& game, const GameEntity& entity) {
    const GameEntity* player = game.playerEntity();
    return player != nullptr && (Lists(*player, entity) || Lists(entity, *player));
}

std::int32_t PlayerEnemies::CountHostileNpcs(GameContext& game) {
    std::int32_t count = 0;
    for (GameEntity* npc : game.GetGroup(GameMatcher::Npc()))
        if (IsHostileToPlayer(game, *npc)) ++count;
    return count;
}

float EnemyKillsResult::GetValue() {
    if (_location.GetSave() == nullptr) return 0;
    const GameEntity* player = _game.playerEntity();
    const ETeam playerTeam = player != nullptr && player->hasTeam() ? player->team().Value : ETeam::Player;

    // Sums in 64 bits: the spawn counts come from the save file.
    std::int64_t total = 0;
    std::int64_t available = 0;
    if (const GameEntity* creatures = _game.locationCreaturesEntity()) {
        for (const Ecs::Games::CreatureSpawn& spawn : creatures->locationCreatures().List) {
            // The NPC kind's own team decides, whatever team the spawn order gave.
            const ETeam team = _database.GetNpc(spawn.Id).Team;
            const std::vector<ETeam>& hostile = _database.GetFriendship(team).Hostile;
            if (std::find(hostile.begin(), hostile.end(), playerTeam) == hostile.end()) continue;
            total += spawn.Maximum;
            available += spawn.Available;
        }
    }
    std::int64_t alive = 0;
    for (GameEntity* npc : _game.GetGroup(GameMatcher::Npc()))
        if (!npc->isDead() && PlayerEnemies::IsHostileToPlayer(_game, *npc)) ++alive;

    const float value = total == 0 ? 0.0f : static_cast<float>(total - available - alive) / static_cast<float>(total);
    Percent(value);
    return value;
}

float StealthResult::GetValue() {
    const std::int32_t hostile = PlayerEnemies::CountHostileNpcs(_game);
    const auto found = static_cast<std::int64_t>(_enemies.Count());
    const float value = static_cast<float>(hostile - found) / static_cast<float>(std::max(hostile, 1));
    Percent(value);
    return value;
}

EnemyFoundPlayerSystem::EnemyFoundPlayerSystem(const EnemyFoundPlayerSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::FoundPlayer())), Keeps(needs) {}

void EnemyFoundPlayerSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) _listener.EnemyFoundPlayer(entity->id().Value);
}

float RaidEnemyKillsResult::GetValue() {
    std::int32_t dead = _game.GetGroup(GameMatcher::Dead()).count();
    auto& npcs = _game.GetGroup(GameMatcher::Npc());
    auto first = npcs.begin();
    if (first != npcs.end() && (*first)->isDead()) --dead;
    Percent(1);
    return static_cast<float>(dead);
}

std::string HostKilledResult::GetKey() {
    const std::string name = _host.HostName();
    const GameEntity* host = name.empty() ? nullptr : GetEntityWithName(_game, name);
    const bool killed = host != nullptr && host->isDead();
    Percent(killed ? 1.0f : 0.0f);
    return killed ? "Ui.Buttons.Yes" : "Ui.Buttons.No";
}

std::string NestDestroyedResult::GetKey() {
    std::int32_t dead = 0;
    std::int32_t total = 0;
    for (GameEntity* npc : _game.GetGroup(GameMatcher::Npc())) {
        if (!IsNest(*npc)) continue;
        ++total;
        if (npc->isDead()) ++dead;
    }
    Percent(1);
    return Zelk::Extensions::StringExtensions::FormatFrom("{0}/{1}", dead, total);
}

float EnemyKilledCountResult::GetValue() {
    std::int32_t count = 0;
    for (GameEntity* npc : _game.GetGroup(GameMatcher::Npc()))
        if (npc->isDead() && !IsNest(*npc) && PlayerEnemies::IsHostileToPlayer(_game, *npc)) ++count;
    Percent(1);
    return static_cast<float>(count);
}

} // namespace Saves
