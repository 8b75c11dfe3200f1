/*
 * Builds ground piles in two asynchronous stages, first the structure under its parent and then
 * the visual hung on it. The parent comes from matching a physics overlap against collider ids
 * gathered when the plan is initialized, so before that, and after disposal, every spot falls to
 * the outdoor structure. A built pile carries its stack as stored items, and a reactive system on
 * containers has the filler put that stack into the first cell. A second reactive system passes
 * prefab ids back to the pool.
 */
#include "commands/loot/LootFactory.h"

#include "commands/loot/LootBehaviours.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "items/entities/builders/ItemsContextFactory.h"
#include "items/storekeeper/EContainerType.h"
#include "platform/core/Exception.h"
#include "platform/physics/Collider.h"

#include <memory>
#include <string>
#include <utility>

namespace Ecs::Loot {

using Platform::Vector3;

LootFactory::LootFactory(const LootFactoryNeeds& needs)
    : Keeps(needs), _interiorMask(needs._layers.GetMask({InteriorTriggerLayer})) {}

// Clearing first makes a repeated call replace the list instead of growing it. Entities without an
// id are left out because the list is only ever resolved by id.
void CollectColliderStructures(StructureContext& structures, std::vector<InstanceId>& colliders) {
    colliders.clear();
    for (StructureEntity* entity : structures.GetGroup(StructureMatcher::Collider())) {
        if (entity->hasId()) colliders.push_back(entity->id().Value);
    }
}

// The box is centred 0.5 above the spot and reaches 0.2 each way, so for a spot at height 1 it
// covers heights 1.3 to 1.7 and does not touch the floor. When several listed structures match,
// the earliest in the list wins, whatever the order of the hits.
const StructureEntity* FindInteriorZone(StructureContext& structures, const std::vector<InstanceId>& colliders,
                                        Platform::Physics::IPhysics& physics, Platform::Physics::LayerMask interiorMask,
                                        std::span<Platform::Physics::ACollider*> hits, const Vector3& position) {
    Platform::Physics::QueryOptions options;
    options.layerMask = interiorMask;
    // Makes the query report trigger colliders too, so a zone marked by a trigger can be hit.
    options.triggers = Platform::Physics::EQueryTriggerInteraction::Collide;
    const float half = LootFactory::BoxHalfExtent;
    const Platform::Physics::QueryCount count =
        physics.OverlapBox(position + Vector3{0.0f, LootFactory::BoxLift, 0.0f}, Vector3{half, half, half},
                           Platform::Quaternion::Identity(), hits, options);
    if (count.written == 0) return nullptr;
    for (const InstanceId& id : colliders) {
        // Ids, so a structure destroyed since the list was made is skipped rather than read.
        const StructureEntity* structure = GetEntityWithId(structures, id);
        if (structure == nullptr || !structure->hasCollider()) continue;
        const Platform::Physics::ACollider* collider = structure->collider().Component.Get();
        if (collider == nullptr) continue;
        // Slots past count.written may still hold pointers from an earlier query, since callers
        // reuse the buffer.
        for (std::size_t i = 0; i < count.written; ++i) {
            // Owners are compared, not colliders, so a zone object with several colliders matches
            // through any of them.
            if (hits[i] != nullptr && &hits[i]->Owner() == &collider->Owner()) return structure;
        }
    }
    return nullptr;
}

void LootFactory::OnPlanInitialized() { CollectColliderStructures(_structures, _colliders); }

void LootFactory::Dispose() {
    // Cancels through the token that Create ties to each build.
    _lifetime.Cancel();
    _colliders.clear();
}

const StructureEntity* LootFactory::InteriorAt(const Vector3& position) {
    return FindInteriorZone(_structures, _colliders, _physics, _interiorMask, _hits, position);
}

// The result is the parent of the matched zone, not the zone itself. A zone that has no parent
// counts as no match and the outdoor structure is taken.
InstanceId LootFactory::FindParent(const Vector3& position) {
    if (const StructureEntity* interior = InteriorAt(position); interior != nullptr && interior->hasParent()) {
        return interior->parent().Id;
    }
    StructureEntity* outdoor = GetEntityWithName(_structures, std::string(OutdoorName));
    if (outdoor == nullptr) {
        throw Platform::Exception("[LootFactory] No structure named \"Outdoor\" takes the loot lying at (" +
                                  std::to_string(position.x) + ", " + std::to_string(position.y) + ", " +
                                  std::to_string(position.z) + ")");
    }
    return outdoor->id().Value;
}

// The arguments are taken by value because the coroutine may still need them after the caller has
// gone on.
Platform::Tasks::Task<StructureEntity*> LootFactory::Create(Zelk::Storekeeper::ItemId itemId, std::int32_t count,
                                                            Vector3 position) {
    auto task = Build(std::move(itemId), count, position);
    task.Own(_lifetime.Token());
    return task;
}

Platform::Tasks::Task<StructureEntity*> LootFactory::Build(Zelk::Storekeeper::ItemId itemId, std::int32_t count,
                                                           Vector3 position) {
    // Done before anything is requested, so a spot without a parent fails with nothing built.
    const InstanceId parent = FindParent(position);
    StructureEntity* built =
        co_await _builder.Instantiate(parent, itemId.Value(), std::string(EnemyLootTemplate), position);
    // The id is kept because the entity pointer cannot be relied on across the next wait.
    const InstanceId id = built->id().Value;
    // All piles share one template, so the id tells their names apart: EnemyLoot with an id
    // printed as 42 becomes EnemyLoot.42.
    built->ReplaceName(built->name().Value + "." + id.ToString());
    // Stored before the wait for the visual, so a container made in the meantime already finds its
    // stack.
    built->AddStoredItems(std::make_shared<std::vector<::Blueprints::Ingredient>>(
        std::vector<::Blueprints::Ingredient>{{itemId, count}}));
    built->AddActionSoundType(Sound::EActionSoundType::FreeLoot);

    // Checked before the visual is requested, so a pile that could not hold one fails without
    // taking an instance.
    auto* behaviour =
        built->hasBehaviour() ? dynamic_cast<LootBehaviour*>(built->behaviour().Component.Get()) : nullptr;
    if (behaviour == nullptr) {
        throw Platform::Exception("[LootFactory] The pile \"" + built->name().Value + "\" has no loot behaviour");
    }
    // The key is kept for the whole build, as a visual that comes too late must go back under the
    // same key it was taken with.
    const std::string key = _pool.Has(itemId.Value()) ? itemId.Value() : std::string(DefaultLootVisual);
    Platform::Engine::Ref<Platform::Engine::SceneObject> visualRef = co_await _instances.Get(key);
    Platform::Engine::SceneObject* visual = visualRef.Get();
    if (visual == nullptr) {
        throw Platform::Exception("[LootFactory] The visual \"" + key + "\" was destroyed before use");
    }
    // The pile may have been picked up or reset while its visual was on the way.
    StructureEntity* structure = GetEntityWithId(_structures, id);
    behaviour = structure != nullptr && structure->hasBehaviour()
                    ? dynamic_cast<LootBehaviour*>(structure->behaviour().Component.Get())
                    : nullptr;
    if (behaviour == nullptr) {
        // At this point the visual has no pile to belong to, so it is returned before the throw
        // ends the build.
        _returns.Return(key, *visual);
        throw Platform::Exception("[LootFactory] The pile " + id.ToString() + " of " + itemId.Value() +
                                  " went before its visual arrived");
    }
    visual->SetParent(&behaviour->Owner());
    // The value written is the one already held; what counts is the replacement itself, made once
    // the visual hangs under the pile.
    structure->ReplacePosition(structure->position().Vector);
    if (structure->hasRotation()) structure->ReplaceRotation(structure->rotation().Angle);
    if (structure->hasAdditionalBehaviours() && structure->additionalBehaviours().References) {
        for (const Games::SceneBehaviourRef& reference : *structure->additionalBehaviours().References) {
            if (auto* animator = dynamic_cast<LootAnimatorBehaviour*>(reference.Get())) animator->SetVisual(*visual);
        }
    }
    co_return structure;
}

// Needs a pile with at least one stack and a container with at least one cell, and throws
// otherwise. Only the front stack and the front cell are used, which fits the single stack Build
// stores.
void LootFiller::Fill(StorekeeperEntity& container, StructureEntity& structure) {
    if (!structure.hasStoredItems() || !structure.storedItems().Items || structure.storedItems().Items->empty()) {
        throw Platform::Exception(
            "[LootFiller] The pile " +
            (structure.hasName() ? "\"" + structure.name().Value + "\"" : std::string("without a name")) +
            " has no stored items");
    }
    if (!container.hasCells() || !container.cells().Array || container.cells().Array->empty()) {
        throw Platform::Exception("[LootFiller] The container of \"" + structure.name().Value + "\" has no cell");
    }
    const ::Blueprints::Ingredient& stack = structure.storedItems().Items->front();
    // The cell refers to an item by instance id, so an item entity has to exist before the cell
    // can be set.
    ItemsEntity& item = _items.Create(stack.Item);
    container.cells().Array->front()->Set(item.itemInstanceId().Value, stack.Quantity);
}

LootItemCreatedSystem::LootItemCreatedSystem(const LootItemCreatedSystemNeeds& needs, StorekeeperContext& storekeeper)
    : AReactiveSystem(storekeeper.CreateCollector(StorekeeperMatcher::Container())), Keeps(needs) {}

bool LootItemCreatedSystem::Filter(StorekeeperEntity* entity) {
    return entity->hasContainerType() && entity->containerType().Value == Storekeeper::EContainerType::EnemyLoot;
}

void LootItemCreatedSystem::React(std::vector<StorekeeperEntity*>& entities) {
    for (StorekeeperEntity* container : entities) {
        // A container without an owner, or whose pile is already gone, is passed over quietly. A
        // pile whose stored list is present but empty still reaches Fill and throws there.
        StructureEntity* pile = container->hasOwner() ? GetEntityWithId(_structures, container->owner().Id) : nullptr;
        if (pile != nullptr && pile->hasStoredItems()) _filler.Fill(*container, *pile);
    }
}

ReturnPrefabSystem::ReturnPrefabSystem(const ReturnPrefabSystemNeeds& needs, StructureContext& structures)
    : AReactiveSystem(structures.CreateCollector(StructureMatcher::ReturnToPool())), Keeps(needs) {}

// Tests the component again at reaction time, since React reads it without checking.
bool ReturnPrefabSystem::Filter(StructureEntity* entity) { return entity->hasReturnToPool(); }

void ReturnPrefabSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities) {
        // The prefab id is read before the component holding it is removed.
        _pool.Return(entity->returnToPool().PrefabId);
        entity->RemoveReturnToPool();
    }
}

} // namespace Ecs::Loot
