/*
 * Produces the location's list of spawn orders and stores it on the game context. Build draws
 * counts from the preset's groups, Load takes them from the save, and both end in Finish, which
 * passes the one list through the named-character processors before moving it into the component.
 * Those processors get the current location from the shared player entity and their characters
 * from indexes over the character records. They add orders, and the follower one also removes
 * some, so their sequence matters.
 */
#include "ai/npc/spawn/NpcBuildAndLoadProcessor.h"

#include "ai/npc/entities/NpcContextExtensions.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/Random.h"
#include "platform/ecs/EntityIndex.h"
#include "world/structures/plan/PresetProviders.h"

#include <algorithm>
#include <utility>

namespace Ecs::Npc {

using ::Ecs::Games::CreatureSpawn;

namespace {

// Spawn orders of a location rarely exceed this.
constexpr std::size_t UsualOrders = 10;

// The location the player is in; null before the player exists.
const ::Plan::LocationId* CurrentLocation(::Shared::SharedContextProvider& shared) {
    // The result points into the player's component, so it is good only while that component stays
    // in place. A player without a current location gives null as well.
    const SharedEntity* player = shared.Context().playerEntity();
    return player != nullptr && player->hasCurrentLocation() ? &player->currentLocation().Name : nullptr;
}

} // namespace

// --- NpcBuildAndLoadProcessor ---

NpcBuildAndLoadProcessor::NpcBuildAndLoadProcessor(const NpcBuildAndLoadProcessorNeeds& needs) : Keeps(needs) {
    // Sorted once, here, for all later runs. The three processors below have the orders 0, 100 and
    // 500, so followers come last and can drop what the earlier ones added.
    std::stable_sort(
        _processors.begin(), _processors.end(),
        [](const INpcLocationProcessor* a, const INpcLocationProcessor* b) { return a->Order() < b->Order(); });
}

void NpcBuildAndLoadProcessor::Build() {
    std::vector<CreatureSpawn> orders;
    orders.reserve(UsualOrders);
    // Without a preset the list starts empty, but Finish still runs, so named characters appear
    // all the same.
    if (const ::Plan::LocationContainersDatabase::Preset* preset = _presets.GetLocationContainerPreset()) {
        for (const auto& group : preset->Creatures) {
            for (const auto& entry : group.List) {
                // Up to but not including the maximum; the minimum when the two meet.
                const std::int32_t count = _random.Range(entry.Minimum, entry.Maximum);
                // The drawn count fills both fields: a range of 2 to 5 yields 2, 3 or 4, and a
                // draw of 4 means Maximum 4 with all 4 still to place.
                CreatureSpawn order;
                order.Group = group.Id;
                order.Id = entry.Id;
                order.Team = group.Team;
                order.Maximum = count;
                order.Available = count;
                orders.push_back(std::move(order));
            }
        }
    }
    Finish(orders);
}

void NpcBuildAndLoadProcessor::Load(const ::Saves::LocationSave& save) {
    // The marker counts only as the sole record; among others it is read as an ordinary order.
    if (save.Npc.size() == 1 && save.Npc.front().Group == RestoredGroup) {
        Build();
        return;
    }
    std::vector<CreatureSpawn> orders;
    orders.reserve(std::max(UsualOrders, save.Npc.size()));
    for (const ::Saves::NpcSave& record : save.Npc) {
        CreatureSpawn order;
        order.Group = record.Group;
        order.Id = NpcId(record.Id);
        order.Team = static_cast<::Ecs::Umpire::ETeam>(record.Team);
        order.Available = record.Available;
        // Keeps Maximum from falling below Available: a record with Max 2 and Available 3 gives
        // Maximum 3.
        order.Maximum = std::max<std::int32_t>(record.Max, record.Available);
        orders.push_back(std::move(order));
    }
    Finish(orders);
}

void NpcBuildAndLoadProcessor::Finish(std::vector<CreatureSpawn>& orders) {
    for (INpcLocationProcessor* processor : _processors) processor->Load(orders);
    // The list is moved out, so callers must not read it afterwards. An empty list is stored too.
    _game.SetLocationCreatures(std::move(orders));
}

// --- The named characters ---

void UniqueNpcLocationProcessor::Load(std::vector<CreatureSpawn>& orders) {
    const ::Plan::LocationId* here = CurrentLocation(_shared);
    if (here == nullptr) return;
    for (NpcEntity* record : GetEntitiesWithWhereabouts(_records.Context(), *here)) {
        orders.push_back(NpcContextExtensions::CreateSpawn(*record));
    }
}

void IncidentNpcLocationProcessor::Load(std::vector<CreatureSpawn>& orders) {
    const ::Plan::LocationId* here = CurrentLocation(_shared);
    if (here == nullptr) return;
    NpcContext& records = _records.Context();
    const auto& living = GetEntitiesWithWhereabouts(records, *here);
    for (NpcEntity* record : GetEntitiesWithIncidentWhereabouts(records, *here)) {
        // Such a character already got its order from UniqueNpcLocationProcessor, which runs
        // earlier; a second one would place it twice.
        if (living.Contains(record)) continue;
        orders.push_back(NpcContextExtensions::CreateSpawn(*record));
    }
}

void FollowerNpcLocationProcessor::Load(std::vector<CreatureSpawn>& orders) {
    const ::Plan::LocationId* here = CurrentLocation(_shared);
    if (here == nullptr) return;
    // Copied first: a new whereabouts moves the record between the index's sets.
    _followers.clear();
    for (NpcEntity* record : GetEntitiesWithNpcState(_records.Context(), ENpcState::Follow))
        _followers.push_back(record);
    for (NpcEntity* record : _followers) {
        CreatureSpawn spawn = NpcContextExtensions::CreateSpawn(*record);
        // Drops every order with this id, such as one added because the character's whereabouts
        // were already here, so that only the follower order remains.
        std::erase_if(orders, [&](const CreatureSpawn& order) { return order.Id == spawn.Id; });
        spawn.IsFollower = true;
        orders.push_back(std::move(spawn));
        record->ReplaceWhereabouts(*here, FollowerPoint);
    }
    // Leaves no record pointers behind between loads, while the vector keeps its capacity for the
    // next one.
    _followers.clear();
}

} // namespace Ecs::Npc
