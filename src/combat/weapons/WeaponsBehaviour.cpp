#include "combat/weapons/WeaponsBehaviour.h"

#include "creatures/views/GameBehaviours.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/Exception.h"

#include <string>

namespace Ecs::Games::Weapons {

void WeaponsBehaviour::Link(GameEntity& agent) {
    Platform::InsertionOrderedMap<std::string, WeaponBehaviourRef> models;
    for (const auto& child : Children) {
        const Platform::Engine::SceneObject* object = child.Get();
        if (object == nullptr) continue;
        const WeaponBehaviourRef model = object->GetBehaviourRef<IWeaponBehaviour>();
        const IWeaponBehaviour* found = model.Get();
        if (found == nullptr) {
            throw Platform::Exception("[WeaponsBehaviour] \"" + object->Name() + "\" holds no weapon model");
        }
        for (const Zelk::Storekeeper::ItemId& name : found->Names()) {
            if (!models.Insert(name.Value(), model)) {
                throw Platform::Exception("[WeaponsBehaviour] The weapon \"" + name.Value() + "\" has two models");
            }
        }
    }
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

void AddWeaponHandling(Platform::Engine::SceneObject& view) {
    Platform::Engine::SceneObject& handling = view.CreateChild("WeaponHandling");
    handling.AddBehaviour<WeaponHandlingBehaviour>();
    if (auto* creature = view.GetBehaviour<Behaviours::ACreatureBehaviour>()) creature->AddChild(handling);
}

} // namespace Ecs::Games::Weapons
