/*
 * Draws a loot-crate slot on its spot and turns the drone's propellers. Refresh and SetVisual both
 * go through ShowGrade, which keeps the models and the path cut in step; Refresh then also plays
 * the slot's state on the shown model. The spots reach other code through the list that Link puts
 * on the Structure entity.
 */
#include "world/structures/lootbox/BurglarPositions.h"

#include "ecs/Lootbox/LootboxEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Random.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Time.h"
#include "platform/math/Quaternion.h"

#include <memory>

namespace Ecs::Lootbox {

using ::Zelk::Storekeeper::EGrade;

void BurglarPositionBehaviour::ShowGrade(EGrade grade) {
    for (const BurglarChest& chest : _chests) {
        if (Platform::Engine::SceneObject* model = chest.Link.Get()) model->SetActive(chest.Grade == grade);
    }
    // A standing crate blocks the paths through its spot.
    if (Platform::Nav::NavCutBehaviour* cut = _cut.Get()) cut->enabled(grade != EGrade::None);
}

void BurglarPositionBehaviour::Refresh(const LootboxEntity& slot) {
    const EGrade grade = slot.hasGrade() ? slot.grade().Value : EGrade::None;
    ShowGrade(grade);
    if (slot.hasLootCrateState()) {
        const auto state = static_cast<std::int32_t>(slot.lootCrateState().Value);
        for (const BurglarChest& chest : _chests) {
            Platform::Anim::Animator* animator = chest.Animator.Get();
            // ShowGrade has to come first: it makes the slot's model active, and the animators of
            // hidden models are skipped here.
            if (animator != nullptr && animator->Owner().ActiveInHierarchy())
                animator->SetInteger(StateParameter, state);
        }
    }
    if (grade == EGrade::None) {
        if (Platform::Nav::NavCutBehaviour* cut = _cut.Get()) {
            if (auto* animator = cut->Owner().GetBehaviour<Platform::Anim::Animator>()) animator->IsEnabled(false);
        }
    }
}

void BurglarPositionBehaviour::SetVisual(EGrade grade) { ShowGrade(grade); }

// The entity gets a copy of the list, so later changes to _positions do not reach it.
void BurglarPositionsBehaviour::Link(StructureEntity& entity, StructureContext&) {
    entity.AddBurglarPositions(std::make_shared<std::vector<BurglarPositionBehaviourRef>>(_positions));
}

void BurglarDronePropsBehaviour::OnEnable() {
    _step.Start(_loop, [this] { Step(); });
}

void BurglarDronePropsBehaviour::Step() {
    // With the default speeds and a frame of 0.02 s the turn is between 18 and 22 degrees.
    const float degrees = (_speed + _randomSource.Range(-_random, _random)) * _time.DeltaTime();
    Platform::Engine::SceneObject& owner = Owner();
    owner.LocalRotation(owner.LocalRotation() * Platform::Quaternion::AngleAxis(degrees, Platform::Vector3::Up()));
}

} // namespace Ecs::Lootbox
