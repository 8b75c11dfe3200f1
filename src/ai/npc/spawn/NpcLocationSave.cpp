/*
 * Keeps the location's creatures in step with its save and with the records of named characters.
 * On saving, the processor tallies first the living agents and then the waiting orders into
 * save.Npc, one entry for each pair of group and id. During play, the reactive system watches the
 * whereabouts of records and appends an order to the location's list when a character arrives. The
 * two meet at that list: orders added by the system are marked unique, and the tally passes over
 * unique orders.
 */
#include "ai/npc/spawn/NpcLocationSave.h"

#include "ai/npc/keys/ENpcState.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Npc/NpcMatcher.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "services/logging/D.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

namespace Ecs::Npc {

using ::Ecs::Games::CreatureSpawn;
using ::Ecs::Umpire::ETeam;

namespace {

// The groups of the orders a character's own record gives: the load's and a move's.
constexpr std::string_view RecordGroup = "Npc";
constexpr std::string_view MovedGroup = "Unique";

} // namespace

// --- NpcLocationSaveProcessor ---

void NpcLocationSaveProcessor::Process(::Saves::LocationSave& save) {
    // The indexes refer to one save's Npc list. Left over from an earlier save, they would silence
    // the error for whichever record now has the same index.
    _capped.clear();
    _game.GetGroup(GameMatcher::Npc()).GetEntities(_agents);
    for (GameEntity* agent : _agents) {
        // Named characters keep their own records; the dead come back no more.
        if (!agent->hasSpawnGroup() || agent->isDead() || ComesBackByItsRecord(*agent, save)) continue;
        Count(save, agent->spawnGroup().Value, agent->npc().Id, agent->hasTeam() ? agent->team().Value : ETeam::Any);
    }
    // Cleared ahead of the early return below, so no entity pointers are held between saves on
    // either path.
    _agents.clear();

    // The agents are already counted here, so a location without an order list still saves the
    // creatures walking in it.
    if (!_game.hasLocationCreatures()) {
        D::Log(Tag, "Нет существ!");
        return;
    }
    for (const CreatureSpawn& order : _game.locationCreatures().List) {
        // One per order, however many it still holds: the loader gives each stored count back.
        if (order.Available == 0 || order.Unique) continue;
        Count(save, order.Group, order.Id, order.Team);
    }
}

// True leaves the agent out of the tally. The caller must have checked hasSpawnGroup, since the
// group is read here without a test. For example, an injured character of group "Yard" whose
// record places it in "House" gives false in a save with Id "Camp" and is counted there; in the
// save of "House" it gives true.
bool NpcLocationSaveProcessor::ComesBackByItsRecord(const GameEntity& agent, const ::Saves::LocationSave& save) {
    if (!agent.hasName()) return false;
    const NpcEntity* record = GetEntityWithNpcId(_records.Context(), NpcId(agent.name().Value));
    if (record == nullptr || !record->hasNpcState() || record->npcState().Value != ENpcState::Injured) return true;
    // Its own record's group, or its record's place here: the record brings it back.
    const std::string& group = agent.spawnGroup().Value;
    if (group == RecordGroup || group == MovedGroup) return true;
    return !record->hasWhereabouts() || record->whereabouts().Name.ToString() == save.Id;
}

// Looks for the entry with this group and id and adds one to it, or appends an entry that starts
// at 1. The team is written only when the entry is made, so creatures of another team under the
// same group and id raise the count without changing it. Counts add to whatever entries the save
// already holds on entry.
void NpcLocationSaveProcessor::Count(::Saves::LocationSave& save, const std::string& group, const NpcId& id,
                                     ETeam team) {
    const std::string key = id.ToString();
    for (std::size_t i = 0; i < save.Npc.size(); ++i) {
        ::Saves::NpcSave& record = save.Npc[i];
        if (record.Group != group || record.Id != key) continue;
        if (record.Available < std::numeric_limits<std::int16_t>::max()) {
            ++record.Available;
        } else if (std::find(_capped.begin(), _capped.end(), i) == _capped.end()) {
            // Remembering the index logs the error once for each full record instead of once for
            // each surplus creature. Indexes stay valid because entries are only appended during
            // the tally.
            _capped.push_back(i);
            D::Error(Tag, "Location \"" + save.Id + "\": more creatures of \"" + key + "\" in group \"" + group +
                              "\" than its record holds; kept " +
                              std::to_string(std::numeric_limits<std::int16_t>::max()));
        }
        return;
    }
    ::Saves::NpcSave record;
    record.Version = 1;
    record.Group = group;
    record.Id = key;
    record.Max = 1;
    record.Available = 1;
    record.Team = static_cast<std::int32_t>(team);
    save.Npc.push_back(std::move(record));
}

// --- NpcOnLocationChangedSystem ---

NpcOnLocationChangedSystem::NpcOnLocationChangedSystem(const NpcOnLocationChangedSystemNeeds& needs,
                                                       NpcContextProvider& records)
    : AReactiveSystem(
          records.Context().CreateCollector(NpcMatcher::Whereabouts(), Platform::Ecs::GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

// The collector also reports removals. A record whose whereabouts are gone is dropped here,
// because React reads them without a test.
bool NpcOnLocationChangedSystem::Filter(NpcEntity* entity) { return entity->hasWhereabouts(); }

void NpcOnLocationChangedSystem::React(std::vector<NpcEntity*>& entities) {
    SharedEntity* player = _shared.Context().playerEntity();
    if (player == nullptr || !player->hasCurrentLocation() || !_game.hasLocationCreatures()) return;
    for (NpcEntity* record : entities) {
        if (!(record->whereabouts().Name == player->currentLocation().Name) || !record->hasName()) continue;
        const NpcId id(record->name().Value);
        // Already walking about here.
        if (GetEntitiesWithNpc(_game, id).Count() > 0) continue;
        // Fetched anew for each record, because the end of the loop body replaces the list. When
        // two characters arrive in one batch, the second must extend the list that already holds
        // the first one's order, or that order would be lost.
        const std::vector<CreatureSpawn>& orders = _game.locationCreatures().List;
        if (std::any_of(orders.begin(), orders.end(), [&](const CreatureSpawn& order) { return order.Id == id; }))
            continue;

        CreatureSpawn spawn;
        spawn.Group = std::string(MovedGroup);
        spawn.Id = id;
        spawn.Team = ETeam::Any;
        spawn.Maximum = 1;
        spawn.Available = 1;
        spawn.Unique = true;
        std::vector<CreatureSpawn> list = orders;
        list.push_back(spawn);
        _game.ReplaceLocationCreatures(list);
    }
}

} // namespace Ecs::Npc
