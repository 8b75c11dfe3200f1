/*
 * Builds the weapon tables an agent carries and prepares a view to have its weapons placed by
 * hand. Link fills two local maps, models by name and positions by item id, and writes to the
 * agent only once both are complete, so a throw halfway changes nothing on it. AddWeaponHandling
 * is a separate path: it creates a child object with a WeaponHandlingBehaviour, and MarkHand uses
 * Find to locate each hand bone by name and put a grip point on it.
 */
#include "combat/weapons/WeaponsBehaviour.h"

#include "creatures/views/GameBehaviours.h"
#include "creatures/views/GameTemplates.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/Exception.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Ecs::Games::Weapons {

void WeaponsBehaviour::Link(GameEntity& agent) {
    Platform::InsertionOrderedMap<std::string, WeaponBehaviourRef> models;
    for (const auto& child : Children) {
        const Platform::Engine::SceneObject* object = child.Get();
        // An empty reference is passed over, but an object that exists without a weapon model
        // stops the whole link.
        if (object == nullptr) continue;
        const WeaponBehaviourRef model = object->GetBehaviourRef<IWeaponBehaviour>();
        const IWeaponBehaviour* found = model.Get();
        if (found == nullptr) {
            throw Platform::Exception("[WeaponsBehaviour] \"" + object->Name() + "\" holds no weapon model");
        }
        // One model goes in under each of its names: a model named A and B takes two keys, and a
        // second model that also lists B makes the link throw.
        for (const Zelk::Storekeeper::ItemId& name : found->Names()) {
            if (!models.Insert(name.Value(), model)) {
                throw Platform::Exception("[WeaponsBehaviour] The weapon \"" + name.Value() + "\" has two models");
            }
        }
    }
    // Ids must be unique across all entries as well as within one; an entry with three ids is
    // stored three times, once under each.
    Platform::InsertionOrderedMap<Zelk::Storekeeper::ItemId, WeaponPositionEntry> positions;
    for (const WeaponPositionEntry& entry : Positions) {
        for (const Zelk::Storekeeper::ItemId& id : entry.Ids) {
            if (!positions.Insert(id, entry)) {
                throw Platform::Exception("[WeaponsBehaviour] The weapon \"" + id.Value() + "\" has two positions");
            }
        }
    }
    agent.ReplaceWeapons(models);
    agent.ReplaceActivatedWeapons({});
    agent.ReplaceWeaponPositions(positions);
}

namespace WeaponsBehaviourParts {

// The first object of that name under the view, depth first.
Platform::Engine::SceneObject* Find(Platform::Engine::SceneObject& under, std::string_view name) {
    // The starting object itself is not compared. A child's whole subtree is searched before its
    // next sibling, so a match deep under child 0 wins over child 1.
    for (std::size_t i = 0; i < under.ChildCount(); ++i) {
        Platform::Engine::SceneObject& child = under.Child(i);
        if (child.Name() == name) return &child;
        if (Platform::Engine::SceneObject* found = Find(child, name)) return found;
    }
    return nullptr;
}

// Without such a bone the returned reference is empty and no behaviour is added.
Platform::Engine::Ref<HandPointBehaviour> MarkHand(Platform::Engine::SceneObject& view, std::string_view bone,
                                                   bool isLeft) {
    Platform::Engine::SceneObject* hand = Find(view, bone);
    if (hand == nullptr) return {};
    auto& point = hand->AddBehaviour<HandPointBehaviour>();
    point.IsLeft = isLeft;
    return hand->GetBehaviourRefTo(point);
}

} // namespace WeaponsBehaviourParts

void AddWeaponHandling(Platform::Engine::SceneObject& view, Platform::Engine::FrameLoop* loop) {
    Platform::Engine::SceneObject& object = view.CreateChild("WeaponHandling");
    auto& handling = object.AddBehaviour<WeaponHandlingBehaviour>(loop);
    handling.Right = WeaponsBehaviourParts::MarkHand(view, Views::RightHandBone, false);
    handling.Left = WeaponsBehaviourParts::MarkHand(view, Views::LeftHandBone, true);
    // A view without a creature behaviour keeps the new child object; only this hand-over to the
    // creature is left out.
    if (auto* creature = view.GetBehaviour<Behaviours::ACreatureBehaviour>()) creature->AddChild(object);
}

} // namespace Ecs::Games::Weapons
