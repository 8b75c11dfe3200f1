/*
 * Works off the location's list of creature orders. The first system reacts to a changed list by
 * splitting orders for several creatures into singles and shuffling them. The second waits for the
 * plan to be ready, then on each run tries to place what is still available and lowers the counts
 * in that same list. After a run that created something it sets the list again, which wakes the
 * first system; by then the list normally holds only singles and passes through unchanged.
 */
#include "ai/npc/spawn/LocationCreatureSystems.h"
#include "platform/core/Exception.h"

#include "core/collections/ListExtensions.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Structure/StructureEntity.h"
#include "services/logging/D.h"

#include <algorithm>
#include <exception>
#include <string>

namespace Ecs::Npc {

using ::Ecs::Games::CreatureSpawn;

namespace {

constexpr const char* FactoryTag = "[LocationCreatureFactorySystem]";

} // namespace

// --- LocationCreatureFlatListSystem ---

LocationCreatureFlatListSystem::LocationCreatureFlatListSystem(const LocationCreatureFlatListSystemNeeds& needs,
                                                               GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::LocationCreatures())), Keeps(needs) {}

// Orders with Available 3 and 1 become four entries: the second is kept as it is, the first turns
// into three with Maximum 1 and Available 1, and then all four are shuffled. Orders with Available
// 0 stay in the list too. When nothing exceeds 1 the order of the list is left alone, so repeated
// calls do not reshuffle it.
bool LocationCreatureFlatListSystem::Flatten(std::vector<CreatureSpawn>& list, Platform::IRandom& random) {
    // Every placing pass replaces the list; a list of singles costs no copy.
    if (std::none_of(list.begin(), list.end(), [](const CreatureSpawn& order) { return order.Available > 1; }))
        return false;
    std::vector<CreatureSpawn> kept;
    std::vector<CreatureSpawn> singles;
    kept.reserve(list.size());
    for (const CreatureSpawn& order : list) {
        if (order.Available <= 1) {
            kept.push_back(order);
            continue;
        }
        CreatureSpawn single;
        single.Group = order.Group;
        single.Id = order.Id;
        single.Team = order.Team;
        single.Unique = order.Unique;
        single.Maximum = 1;
        single.Available = 1;
        for (std::int32_t i = 0; i < order.Available; ++i) singles.push_back(single);
    }
    if (singles.empty()) return false;
    kept.insert(kept.end(), singles.begin(), singles.end());
    list = std::move(kept);
    Zelk::Extensions::ListExtensions::Shuffle(list, random);
    return true;
}

bool LocationCreatureFlatListSystem::Filter(GameEntity* entity) {
    return entity->hasLocationCreatures() && !entity->locationCreatures().List.empty();
}

// Edits the list inside the component without replacing the component, so the split does not
// trigger this system again.
void LocationCreatureFlatListSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) Flatten(entity->locationCreatures().List, _random);
}

// --- LocationCreatureFactorySystem ---

void LocationCreatureFactorySystem::Execute() {
    // Orders may exist before the plan does; they simply wait in the list until OnPlanInitialized
    // has been called.
    if (!_canSpawn || !_game.hasLocationCreatures()) return;
    _spawnPoints.Prepare();

    bool created = false;
    // By index and looked up again after each creature: a builder may replace the list.
    for (std::size_t index = 0; _game.hasLocationCreatures() && index < _game.locationCreatures().List.size();
         ++index) {
        if (_game.locationCreatures().List[index].Available < 1) continue;
        if (PlaceOrder(index)) created = true;
    }

    if (created && _game.hasLocationCreatures()) {
        // The same list again, so that its watchers learn of the placed creatures.
        const std::vector<CreatureSpawn> list = _game.locationCreatures().List;
        // Handed over as a separate copy, because the source would otherwise live inside the very
        // component being replaced.
        _game.ReplaceLocationCreatures(list);
    }
}

bool LocationCreatureFactorySystem::PlaceOrder(std::size_t index) {
    // A builder that replaces the list invalidates pointers into it, so the order is looked up
    // afresh before each use. Null means that the component is gone or the list has become shorter
    // than the index.
    const auto order = [&]() -> CreatureSpawn* {
        if (!_game.hasLocationCreatures()) return nullptr;
        std::vector<CreatureSpawn>& list = _game.locationCreatures().List;
        return index < list.size() ? &list[index] : nullptr;
    };

    bool created = false;
    const CreatureSpawn* first = order();
    if (first == nullptr) return false;
    // Fixed before the loop, since Available falls with each creature placed: an order for 3 gets
    // up to three tries, not two.
    const std::int32_t count = first->Available;
    for (std::int32_t i = 0; i < count; ++i) {
        // A copy: the builders get the order as it was asked for, whatever happens to the list.
        const CreatureSpawn* current = order();
        if (current == nullptr) break;
        const CreatureSpawn spawn = *current;
        try {
            const NpcSpawnPoint point = _spawnPoints.FindSpawnPoint(spawn);
            // Without a point the order's turn ends but Available keeps its value, so the next run
            // tries again.
            if (point.first == nullptr) break;
            StructureEntity& structure = *point.first;
            // A team set on the point wins over the order's team.
            const ::Ecs::Umpire::ETeam team = structure.hasTeam() ? structure.team().Value : spawn.Team;
            // Its template is not loaded yet: a later frame.
            if (!_builder.CanCreate(spawn.Id)) break;
            GameEntity* agent = _builder.Create(point.second.Position, point.second.Angle, spawn.Id, team).first;
            // Set before the builders run, so a creature whose builder then throws still counts
            // and the list is still announced.
            created = true;
            // Each Accepts is asked after the earlier builders have run, so a later step sees what
            // they changed on the point and the creature.
            for (ILocationCreatureBuilder* builder : _creatureBuilders) {
                if (builder->Accepts(spawn, structure, *agent)) builder->Build(spawn, structure, *agent);
            }
        } catch (const Platform::Exception& error) {
            // One bad order must not hold up every order after it, frame after frame.
            D::Error(FactoryTag,
                     "Can't spawn \"" + spawn.Id.ToString() + "\" of group \"" + spawn.Group + "\": " + error.what());
            if (CreatureSpawn* failed = order()) failed->Available = 0;
            break;
        }
        CreatureSpawn* placed = order();
        if (placed == nullptr) break;
        // The list may have changed while the builders ran, so the count is tested again and never
        // drops below zero here.
        if (placed->Available > 0) --placed->Available;
    }
    return created;
}

} // namespace Ecs::Npc
