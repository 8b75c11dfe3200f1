/*
 * Throws loot on the ground as piles that fly from a starting point to separate spots. Deaths
 * arrive through the reactive system and inventory drops through the handler, and both end in
 * CreateCharacterLoot. That method picks one spot per item, pushes the spots apart and starts one
 * coroutine per pile, which creates the structure, locks it and hands it to its animators. The
 * spot and loot vectors are reused between calls, while the coroutines work on copies.
 */
#include "commands/loot/LootDrop.h"

#include "ai/navigation/NavGraphPathExtensions.h"
#include "commands/loot/LootBehaviours.h"
#include "commands/loot/LootFactory.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Random.h"
#include "platform/math/Quaternion.h"
#include "platform/tasks/Task.h"
#include "services/logging/D.h"

#include <string>
#include <utility>

namespace Ecs::Loot {

using Platform::Vector3;

namespace {

// Only a reservation: a longer loot list makes the vector grow.
constexpr std::size_t SpotCapacity = 5;
// Where loot goes when nobody stands off the spot to fling it away from.
constexpr Vector3 WorldLeft{-1.0f, 0.0f, 0.0f};

} // namespace

LootCreateAtEarthProcessor::LootCreateAtEarthProcessor(const LootCreateAtEarthProcessorNeeds& needs) : Keeps(needs) {
    _spots.reserve(SpotCapacity);
}

// Gives a flat unit vector pointing from the player to the spawn point. A player at the origin and
// a spawn at (3, 1, 4) give (3, 0, 4), of length 5, and so (0.6, 0, 0.8).
Vector3 LootCreateAtEarthProcessor::BaseDirection(const Vector3& spawnPosition, const GameEntity* player) {
    if (player == nullptr || !player->hasPosition()) return WorldLeft;
    Vector3 direction = spawnPosition - player->position().Vector;
    direction.y = 0.0f;
    // A vector of almost no length has no usable direction. DropAtPlayer relies on this test,
    // because it spawns at the player's own position.
    if (direction.SqrMagnitude() < MinDirectionSqr) return WorldLeft;
    return direction.Normalized();
}

Vector3 LootCreateAtEarthProcessor::Snap(const Vector3& point) const {
    return _navigation.ClosestPointOnNavmesh(_active.Service(), point);
}

void LootCreateAtEarthProcessor::CreateCharacterLoot(const Vector3& spawnPosition,
                                                     const std::vector<::Blueprints::Ingredient>& lootList,
                                                     GameEntity* player) {
    const Vector3 direction = BaseDirection(spawnPosition, player);
    _spots.clear();
    for (std::size_t i = 0; i < lootList.size(); ++i) {
        // Each item gets its own turn, up to the configured angle to either side of the base
        // direction.
        const float yaw = _random.Range(-_config.Angle, _config.Angle);
        const Vector3 offset = Platform::Quaternion::AngleAxis(yaw, Vector3::Up()) * (direction * _config.Radius);
        _spots.push_back(Snap(spawnPosition + offset));
    }
    if (_spots.size() > 1) {
        const auto snap = [this](const Vector3& point) { return Snap(point); };
        // Each run may bring other spots too close again, so passes repeat until one reports no
        // push. The limit ends the loop even when the spots cannot all be separated.
        for (int run = 0; run < MaxPushRuns; ++run) {
            if (!PushApart(_spots, snap)) break;
        }
    }
    for (std::size_t i = 0; i < lootList.size(); ++i) {
        // Entry i of the spots belongs to entry i of the list. CreateLoot takes its arguments by
        // value, so the vectors can be cleared while piles are still being created.
        auto spawn = CreateLoot(i, lootList[i], spawnPosition, _spots[i]);
        // One pile that fails does not stop the others.
        spawn.OnFailed([item = lootList[i].Item.Value()](std::exception_ptr error) {
            D::Error("[LootCreateAtEarthProcessor] The loot " + item +
                     " was not created: " + Platform::Tasks::DescribeException(error));
        });
    }
    _spots.clear();
}

Platform::Tasks::Task<> LootCreateAtEarthProcessor::CreateLoot(std::size_t index, ::Blueprints::Ingredient loot,
                                                               Vector3 from, Vector3 to) {
    StructureEntity* structure = co_await _factory.Create(loot.Item, loot.Quantity, to);
    // Locked for as long as the pile flies; the animator lets it go when it lands.
    structure->isLocked(true);
    if (!structure->hasAdditionalBehaviours() || !structure->additionalBehaviours().References) co_return;
    // A copy: an animator that lands at once changes the entity while we walk.
    const std::vector<Games::SceneBehaviourRef> behaviours = *structure->additionalBehaviours().References;
    for (const Games::SceneBehaviourRef& reference : behaviours) {
        if (auto* animator = dynamic_cast<LootAnimatorBehaviour*>(reference.Get())) {
            // The lock has to be set before this call, because an animator without a scheduler
            // lands inside it and unlocks the pile there.
            animator->OnSpawn(*structure, SpawnDelay(index), from, to);
        }
    }
}

LootCreateSystem::LootCreateSystem(const LootCreateSystemNeeds& needs)
    : AReactiveSystem(needs._game.CreateCollector(GameMatcher::Dead())), Keeps(needs) {}

// The collector reacts to every death, so entities that carry no loot are dropped here before
// React reads their list.
bool LootCreateSystem::Filter(GameEntity* entity) { return entity->hasLoot(); }

void LootCreateSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        const Vector3 position = entity->hasPosition() ? entity->position().Vector : Vector3{};
        _drop.CreateCharacterLoot(position, entity->loot().List, _game.playerEntity());
    }
}

// The cell is emptied either way; the flag only decides whether its contents reach the ground or
// vanish. The item and quantity must be read before ClearCell, and an empty cell creates no pile.
void DropItemToEarthHandler::Drop(Zelk::Storekeeper::CellId cellId, bool drop) {
    if (drop) {
        const Zelk::Storekeeper::CellPtr& cell = _cells.Get(cellId);
        if (!cell->IsEmpty()) DropAtPlayer(cell->Item().Target, cell->Quantity());
    }
    _manipulator.ClearCell(cellId);
}

void DropItemToEarthHandler::Drop(const Storekeeper::AddResult& left) {
    if (left.Fits()) return;
    D::Warning("[DropItemToEarthHandler]", "No room in the inventory for " + std::to_string(left.Left) + " of \"" +
                                               left.Item.Value() + "\": dropped at the player");
    // Only the part that did not fit is dropped: with 3 left over, one pile of 3 is created.
    DropAtPlayer(left.Item, left.Left);
}

void DropItemToEarthHandler::DropAtPlayer(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) {
    GameEntity* player = _game.playerEntity();
    // Without a player or a position the loot starts at the world origin and is flung to the
    // world's left.
    const Vector3 position = player != nullptr && player->hasPosition() ? player->position().Vector : Vector3{};
    _loot.clear();
    _loot.push_back({item, quantity});
    _drop.CreateCharacterLoot(position, _loot, player);
    _loot.clear();
}

} // namespace Ecs::Loot
