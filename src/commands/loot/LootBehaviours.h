#pragma once

// The loot pile's scene side: the structure behaviour a pile's template carries, and the animator
// that flings its visual from the body to its spot. Until the pile's own presentation is built,
// the animator lands the visual at once and hands it back to the pool.

#include "ecs/Structure/StructureFwd.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"
#include "ui/hud/radar/keys/RadarIconId.h"
#include "world/structures/containers/Shelves.h"
#include "world/structures/keys/EPointOfView.h"
#include "world/structures/plan/StructureBehaviours.h"

namespace Ecs::Loot {

class LootAnimatorBehaviour;

// A loot pile: a structure of kind Loot with the pile's action and a one-cell container, never saved
// by name (the loot save keeps it), and whose additional behaviours are the animators on its object.
class LootBehaviour final : public Structures::StructureBehaviour, public Structures::IPickUpBehaviour {
public:
    LootBehaviour() : StructureBehaviour(Structures::EStructureType::Loot, {}, false) {}

    void Link(StructureEntity& entity) override;
    using StructureBehaviour::Link;
    // Every animator of the pile hands back the visual it still holds.
    void OnPickUp() override;

    Structures::InteractionPlacement _placement = Structures::InteractionPlacement::WithoutPointOfInterest();
    float _backlightRadius = 1.0f;
    Platform::Vector3 _backlightOffset{};
    Structures::EPointOfView _pointOfView = Structures::EPointOfView::Any;
    Platform::Vector3 _offset{};
    Radar::RadarIconId _radarIcon;
};

class LootAnimatorBehaviour final : public Platform::Engine::ABehaviour {
public:
    void SetVisual(Platform::Engine::SceneObject& visual) { _visual = visual.GetRef(); }
    Platform::Engine::SceneObject* Visual() const { return _visual.Get(); }

    // Lands the visual on the spot at once, unlocks the pile and hands the visual back.
    void StartSpawnAnimation(StructureEntity& structure, float delay, const Platform::Vector3& from,
                             const Platform::Vector3& to);
    // Asks the pool to take back the visual still held, if any.
    void Return(StructureEntity& structure);

    // The last request, for whoever watches the pile land.
    float Delay() const { return _delay; }
    const Platform::Vector3& From() const { return _from; }
    const Platform::Vector3& To() const { return _to; }

private:
    Platform::Engine::Ref<Platform::Engine::SceneObject> _visual;
    float _delay = 0.0f;
    Platform::Vector3 _from{};
    Platform::Vector3 _to{};
};

} // namespace Ecs::Loot
