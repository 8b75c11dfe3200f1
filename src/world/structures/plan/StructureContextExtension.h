#pragma once

#include "core/strategies/OperateFlags.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "ecs/Structure/StructureListeners.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/math/Vector3.h"
#include "world/stations/keys/EStationType.h"
#include "world/stations/keys/StationId.h"
#include "world/stations/keys/StationProduct.h"
#include "world/structures/keys/EResourceName.h"
#include "world/structures/keys/EStructureType.h"
#include "world/structures/keys/PointEntry.h"
#include "world/structures/plan/StructureBehaviours.h"

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Platform {
class IRandom;
}
namespace Platform::Physics {
class ACollider;
}
namespace Platform::Engine {
class ABehaviour;
}

namespace Ecs::Structures {

class OutdoorBehaviour;

// Making Structure entities and registering listeners on them.
class StructureContextExtension {
public:
    // "Outdoor", the root of the name tree: no parent, no position.
    static StructureEntity& CreateOutdoor(StructureContext& context, const OutdoorBehaviour& outdoor);
    // Name, parent, the parent's level when it has one, a new id and the kind.
    static StructureEntity& Create(StructureContext& context, const std::string& name, StructureEntity& parent,
                                   EStructureType type);
    // The same for a scene object's component: Collider for a collider, Behaviour for any other
    // behaviour, and the object's instance id.
    static StructureEntity& Create(StructureContext& context, Platform::Engine::ABehaviour& component,
                                   const std::string& name, StructureEntity& parent, EStructureType type);
    // A structure behaviour found under a plan's active root, named "{parent}.{object}".
    static StructureEntity& Create(StructureContext& context, IStructureBehaviour& behaviour, StructureEntity& parent);
    // The same under a given full name, then linked with its children in order. An empty child slot
    // throws, with the slots before it linked and the entity left as it is.
    static StructureEntity& Create(StructureContext& context, IStructureBehaviour& behaviour, StructureEntity& parent,
                                   const std::string& fullName);

    // The behaviour itself when it is a T, else its first child that is one, else nullptr.
    template <typename T>
    static T* FindBehaviour(IStructureBehaviour& behaviour) {
        if (auto* self = dynamic_cast<T*>(&behaviour)) return self;
        for (const StructureChildRef& child : behaviour.Children()) {
            if (auto* found = dynamic_cast<T*>(child.Get())) return found;
        }
        return nullptr;
    }

    // Every entity with Reparent gets as parent the structure of that scene-object instance id. An id
    // that names no structure is logged and dropped, the parent left as it was.
    static void Reparent(StructureContext& context);

    // Each add makes the list when the entity has none and replaces the component, so its watchers
    // see a change; each remove does nothing without the component.
    static StructureEntity& AddTriggerListener(StructureEntity& entity, IOnStructureTriggerListener& listener);
    static StructureEntity& RemoveTriggerListener(StructureEntity& entity, IOnStructureTriggerListener& listener);
    static StructureEntity& AddSignalListener(StructureEntity& entity, IOnSignalChangedListener& listener);
    static StructureEntity& RemoveSignalListener(StructureEntity& entity, IOnSignalChangedListener& listener);
    static StructureEntity& AddOperateListener(StructureEntity& entity, IOnOperateChangedListener& listener);
    static StructureEntity& RemoveOperateListener(StructureEntity& entity, IOnOperateChangedListener& listener);

    // The operate bits with value turned on or off, Operate added with no bits first when absent;
    // always a replacement, so the operate watchers run even when nothing changes.
    static void SetOperate(StructureEntity& entity, bool isTurnOn, EStructureOperate value);
    // The same on the bits that hide the structure's scene object, VisualHide added with none and
    // NeedAllToHide off when absent.
    static void SetVisualHide(StructureEntity& entity, bool isTurnOn, EStructureOperate value);
    // Broken, Locked, Blocked, Hidden and Incident from the plain flags, in that order: Broken while
    // not built or broken. The other bits stay.
    static void ActualizeOperate(StructureEntity& entity);

    // Look-ups (StructureLookups.cpp).

    // The structure registered for the scene object a creature touched; none when the engine has
    // destroyed the collider or its object since the contact.
    static StructureEntity* GetTouched(StructureContext& context, const Platform::Physics::ACollider* collider);

    // The nearest Floor above the structure, which must have a parent; none past the outdoor, a
    // structure without kind or parent, or a parent id without an entity.
    static StructureEntity* GetFloor(StructureContext& context, StructureEntity& structure);
    // The heights differ by more than 1.
    static bool IsDifferentFloor(const StructureEntity& structure, const GameEntity& creature);

    // The nearest usable structure of a kind, a station or a resource; none without candidates.
    static StructureEntity* GetNearestStructure(StructureContext& context, const Platform::Vector3& position,
                                                EStructureType type);
    static StructureEntity* GetNearestStructure(StructureContext& context, const GameEntity& creature,
                                                EStructureType type);
    static StructureEntity* GetNearestStation(StructureContext& context, const Platform::Vector3& position,
                                              const ::Stations::StationId& station);
    static StructureEntity* GetNearestStation(StructureContext& context, const GameEntity& creature,
                                              const ::Stations::StationId& station);
    static StructureEntity* GetNearestResource(StructureContext& context, const Platform::Vector3& position,
                                               EResourceName resource);
    static StructureEntity* GetNearestResource(StructureContext& context, const GameEntity& creature,
                                               EResourceName resource);
    // Skips the invisible, the signalled and the used; of the rest the nearest, the first of equals.
    static StructureEntity* FindNearest(const Platform::Vector3& position,
                                        const Platform::Ecs::EntitySet<StructureEntity>& candidates);

    // Where the structure's next creature appears, by its spawn mode; without spawn points (or with
    // an empty list) its own place moved within radius on the ground. Throws an argument-out-of-range
    // error for an unknown mode.
    static PointEntry GetSpawnPoint(StructureEntity& structure, float radius, Platform::IRandom& random);
    // The point after LastSpawnPoint (none reads as -1), wrapping to the first; stored back. An empty
    // list throws.
    static PointEntry GetQueuePoint(StructureEntity& structure, const std::vector<PointEntry>& points);
    // Takes the structure out of the list and pairs it with a spawn point within 1.
    static std::pair<StructureEntity*, PointEntry>
    GetPointAndRemoveFromAvailable(StructureEntity& structure, std::vector<StructureEntity*>& available,
                                   Platform::IRandom& random);

    // The camera of that full name becomes the active one (unchanged when it is already).
    static StructureEntity& ActivateCamera(StructureContext& context, const std::string& name);
    static void DeactivateCamera(StructureContext& context);

    static StructureEntity* FindStationFirst(StructureContext& context, ::Stations::EStationType type);
    // The station of those types whose crafting ends last (after 0; the later of equals); none when
    // no station of them crafts.
    static StructureEntity* FindLongestStationBlueprint(StructureContext& context,
                                                        std::span<const ::Stations::EStationType> types);
    static StructureEntity* FindLongestStationBlueprint(StructureContext& context, ::Stations::EStationType type);
    // When the last order of the queue ends, on the queue's clock. The queue must not be empty.
    static double GetEndCraftTime(const StructureEntity& station);
    // Locked slots not yet unlocked, for good or for a while; never below 0.
    static std::int32_t LockedSlots(const StructureEntity& station);
    // The same count unclamped: below 0 when more slots were unlocked than the station locks.
    static std::int32_t LockedSlotsInForce(const StructureEntity& station);
    // The slot that unlocking opens next; an argument-out-of-range error past the end.
    static const ::Stations::StationProduct& FirstSlot(const StructureEntity& station);
};

} // namespace Ecs::Structures
