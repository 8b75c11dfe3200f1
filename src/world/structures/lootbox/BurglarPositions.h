#pragma once

// The burglar station's crate spots in the world: each spot shows the crate model of its slot's
// grade, plays the slot's state on the model's animator, and blocks paths while a crate stands on
// it. The station links its spots to its Structure entity; the drone hovering over the station
// spins its propellers.

#include "ecs/Lootbox/LootboxFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "items/storekeeper/EGrade.h"
#include "platform/anim/Animator.h"
#include "platform/di/Injection.h"
#include "platform/engine/AssetReference.h"
#include "platform/engine/SceneObject.h"
#include "platform/nav/NavCutBehaviour.h"
#include "platform/ui/FrameStep.h"
#include "world/structures/keys/Lootbox/BurglarPositionBehaviour.h"
#include "world/structures/plan/StructureBehaviours.h"

#include <vector>

namespace Platform {
class IRandom;
}
namespace Platform::Engine {
class FrameLoop;
class ITime;
} // namespace Platform::Engine

namespace Ecs::Lootbox {

// One crate model a spot can show.
struct BurglarChest {
    ::Zelk::Storekeeper::EGrade Grade = ::Zelk::Storekeeper::EGrade::None;
    Platform::Engine::Ref<Platform::Engine::SceneObject> Link;
    Platform::Engine::AssetReference Reference;
    Platform::Engine::Ref<Platform::Anim::Animator> Animator;
};

// One spot beside the station where a slot's crate stands.
class BurglarPositionBehaviour : public Platform::Engine::ABehaviour {
public:
    static constexpr const char* StateParameter = "State";

    // The model of the slot's grade shows, the others hide; a shown model's animator plays the
    // slot's state.
    void Refresh(const LootboxEntity& slot);
    // The model of the grade shows, without touching the animators.
    void SetVisual(::Zelk::Storekeeper::EGrade grade);

    Platform::Engine::Ref<Platform::Nav::NavCutBehaviour> _cut;
    std::vector<BurglarChest> _chests;

private:
    void ShowGrade(::Zelk::Storekeeper::EGrade grade);
};

// Gives the station's Structure entity its spots, in their order (a spot per slot index).
class BurglarPositionsBehaviour final : public ::Ecs::Structures::AStructureChildBehaviour {
public:
    void Link(StructureEntity& entity, StructureContext& context) override;

    std::vector<BurglarPositionBehaviourRef> _positions;
};

// What BurglarDronePropsBehaviour keeps.
struct BurglarDronePropsBehaviourNeeds {
    Platform::Engine::FrameLoop& _loop;
    const Platform::Engine::ITime& _time;
    Platform::IRandom& _randomSource;
};

// A propeller of the drone: turns about its vertical axis at _speed degrees a second, jittered by
// up to _random each frame.
class BurglarDronePropsBehaviour final : public Platform::Engine::ABehaviour,
                                         private Platform::Di::Keeps<BurglarDronePropsBehaviourNeeds> {
public:
    using Keeps::Keeps;

    float _speed = 1000.0f;
    float _random = 100.0f;

    void Step();

protected:
    void OnEnable() override;
    void OnDisable() override { _step.Stop(); }

private:
    Platform::Ui::FrameStep _step;
};

} // namespace Ecs::Lootbox
