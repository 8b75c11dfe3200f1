/*
 * Keeps a highlight entity for each flagged action and lends it a pooled view while the action's
 * target is in the camera frustum. The factory system creates the entity with the action's id as
 * owner; the frustum systems go from target to actions to highlights and let the helper attach or
 * return views. Each frame another system fades the attached views by action visibility and
 * building mode, and retires highlights whose action is gone. The Behaviour component marks a
 * highlight that holds a view, so it must be removed whenever the view goes back to the pool.
 */
#include "world/structures/view/Backlights.h"

#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Actions/ActionsMatcher.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Structure/ActionRules.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/tween/SceneTweens.h"
#include "world/building/keys/EBuildingMode.h"
#include "world/structures/keys/EOwnerType.h"

#include <memory>

namespace Ecs::Views::Backlights {

using Platform::Vector3;

namespace Backlights {

// Shares of the highlight's radius: with a radius of 2 a shown view scales to 1.6, a hidden one to
// 0.6 and a highlighted one to the full 2.
constexpr float ShownScale = 0.8f;
constexpr float HiddenScale = 0.3f;

// Asks for Behaviour as well as the flag, so highlights without a view stay out of the per-frame
// group.
const Platform::Ecs::Matcher& ShownBacklights() {
    static const Platform::Ecs::Matcher matcher =
        Platform::Ecs::Matcher()
            .AllOf({GameComponentsLookup::Backlight, GameComponentsLookup::Behaviour})
            .WithComponentNames(&GameComponentsLookup::componentNames());
    return matcher;
}

// Either component is enough to trigger an update; the system's filter then demands both.
const Platform::Ecs::Matcher& MovedStructures() {
    static const Platform::Ecs::Matcher matcher =
        Platform::Ecs::Matcher()
            .AnyOf({StructureComponentsLookup::Position, StructureComponentsLookup::Rotation})
            .WithComponentNames(&StructureComponentsLookup::componentNames());
    return matcher;
}

BacklightBehaviour* BehaviourOf(const GameEntity& backlight) {
    if (!backlight.hasBehaviour()) return nullptr;
    // The cast gives null for a behaviour of another kind, so callers have to check the result.
    return dynamic_cast<BacklightBehaviour*>(backlight.behaviour().Component.Get());
}

// The flagged highlights of one action, copied: showing or hiding one may change the set.
template <typename TVisit>
void ForEachBacklight(GameContext& game, const ActionsEntity& action, TVisit visit) {
    if (!action.hasId()) return;
    std::vector<GameEntity*> owned;
    for (GameEntity* entity : GetEntitiesWithOwner(game, action.id().Value)) owned.push_back(entity);
    for (GameEntity* backlight : owned) {
        if (backlight->isBacklight()) visit(*backlight);
    }
}

// Copies the index result into the caller's buffer, dropping what the buffer held, so one buffer
// serves a whole loop over targets.
void CopyActions(ActionsContext& actions, const InstanceId& target, std::vector<ActionsEntity*>& buffer) {
    buffer.clear();
    for (ActionsEntity* action : GetEntitiesWithActionTarget(actions, target)) buffer.push_back(action);
}

} // namespace Backlights

// Behaviour ---------------------------------------------------------------------------------------

void BacklightBehaviour::Link(GameEntity& entity) { AEcsBehaviour::Link(entity); }

// Has to run before Show, because every scale is derived from the radius stored here. The position
// is local, so the parent should be set first.
void BacklightBehaviour::Initialize(const Vector3& position, float radius) {
    Owner().LocalPosition(position);
    _radius = Vector3{radius, radius, radius};
}

void BacklightBehaviour::Show() {
    // The flag changes at the start of the fade, so IsHidden tells where the view is heading, not
    // what is on screen yet.
    _isHidden = false;
    KillTweens();
    Scale(_radius * Backlights::ShownScale, FadeSeconds, true);
    const Platform::Color start = _gradient.Evaluate(0.0f);
    Run(0.0f, 1.0f, FadeSeconds, [this, start](float value) {
        Platform::Color colour = start;
        // Alpha climbs from the gradient's first colour to 1. Starting at 0.5, a tween value of
        // 0.8 gives 0.9, and past that an inactive object is switched on.
        colour.a = start.a + (1.0f - start.a) * value;
        Colour(colour);
        if (colour.a > 0.9f && !Owner().ActiveSelf()) Owner().SetActive(true);
    });
}

void BacklightBehaviour::Hide() {
    _isHidden = true;
    KillTweens();
    Scale(_radius * Backlights::HiddenScale, FadeSeconds, true);
    const Platform::Color end = _gradient.Evaluate(1.0f);
    Run(0.0f, 1.0f, FadeSeconds, [this, end](float value) {
        Platform::Color colour = end;
        // Alpha falls from the gradient's last colour to 0. Starting at 0.5, a tween value of 0.8
        // gives 0.1, and below that the object is switched off.
        colour.a = end.a + (0.0f - end.a) * value;
        Colour(colour);
        if (colour.a < 0.1f && Owner().ActiveSelf()) Owner().SetActive(false);
    });
}

void BacklightBehaviour::SetHighlight(bool value) {
    // A hidden view ignores highlighting, otherwise the gradient colours would cancel its fade
    // out.
    if (_isHidden) return;
    KillTweens();
    Scale(value ? _radius : _radius * Backlights::ShownScale, HighlightSeconds, false);
    // Walks the gradient forwards when highlighted and backwards when not, over the same time.
    Run(value ? 0.0f : 1.0f, value ? 1.0f : 0.0f, HighlightSeconds,
        [this](float at) { Colour(_gradient.Evaluate(at)); });
}

void BacklightBehaviour::SetParent(Platform::Engine::SceneObject*) {
    // Resets the local placement, so the view sits at its parent's origin until Initialize gives
    // it a position.
    Owner().LocalPosition(Vector3{});
    Owner().LocalRotation(Platform::Quaternion::Identity());
}

void BacklightBehaviour::Clear() {
    if (_tweens != nullptr) _tweens->KillTarget(&Owner());
}

void BacklightBehaviour::KillTweens() {
    // Scale tweens are found by their target and the colour tween by its handle, as Run sets no
    // target on it. Both must stop before new ones start, or the old ones would go on writing
    // scale and colour.
    if (_tweens != nullptr) _tweens->KillTarget(&Owner());
    if (_tweener.IsActive()) _tweener.Kill();
    _tweener = {};
}

void BacklightBehaviour::Scale(const Vector3& end, float seconds, bool eased) {
    // Without a tween service the final scale is set at once.
    if (_tweens == nullptr) {
        Owner().LocalScale(end);
        return;
    }
    Platform::Tween::TweenHandle scale = Platform::Tween::LocalScale(*_tweens, Owner(), end, seconds);
    // The target is what lets KillTweens find this tween, whose handle is not kept.
    scale.SetTarget(&Owner());
    if (eased) scale.SetEase(_curve);
}

void BacklightBehaviour::Run(float from, float to, float seconds, std::function<void(float)> apply) {
    if (_tweens == nullptr) {
        // Applying only the end value still brings Show and Hide to their final colour and active
        // state.
        apply(to);
        return;
    }
    // The getter and setter outlive this call, so they share the current number through a shared
    // pointer. The start value is applied straight away rather than with the first tween step.
    auto value = std::make_shared<float>(from);
    apply(from);
    _tweener = _tweens->To<float>([value] { return *value; },
                                  [value, apply](const float& next) {
                                      *value = next;
                                      apply(next);
                                  },
                                  to, seconds);
    // The callbacks passed in capture the behaviour itself, so the tween is tied to the object
    // that carries it.
    _tweener.SetLink(Owner().GetRef());
}

void BacklightBehaviour::Colour(const Platform::Color& colour) {
    if (Platform::Render::Disc* shape = _shape.Get()) shape->ShapeColor = colour;
}

// Pool and factory ----------------------------------------------------------------------------------

BacklightBehaviour& BacklightFactory::Create(Platform::Engine::SceneObject* parent) {
    BacklightBehaviour& made = _container.Resolve<BacklightBehaviour>();
    if (parent != nullptr) made.Owner().SetParent(parent);
    return made;
}

void BacklightPool::Return(BacklightBehaviour& item) {
    // The object goes dark at once, whether or not a fade is still running, and moves under the
    // pool's parent before the base class takes it back.
    item.Owner().SetActive(false);
    _parentProvider.SetParent(item.Owner());
    APrefabPool::Return(item);
}

// Helper --------------------------------------------------------------------------------------------

void BacklightsActivateHelper::SwitchActionBacklightsActive(std::span<ActionsEntity* const> actions, bool inView) {
    for (ActionsEntity* action : actions) {
        // Actions without the flag are skipped before their highlights are looked up.
        if (!action->isBacklight()) continue;
        Backlights::ForEachBacklight(_game, *action, [&](GameEntity& backlight) {
            if (inView) {
                InitializeAndShow(backlight);
            } else {
                ReturnToPool(backlight);
            }
        });
    }
}

void BacklightsActivateHelper::InitializeAndShow(GameEntity& backlight) {
    // A highlight that already holds a view must not take a second one from the pool. One without
    // position or radius, as the factory leaves it when no target was found, has nothing to be
    // placed by.
    if (backlight.hasBehaviour() || !backlight.hasPosition() || !backlight.hasRadius()) return;
    BacklightBehaviour& view = _pool.Get(nullptr);
    _parentProvider.SetParent(view.Owner());
    backlight.AddBehaviour(view.Owner().GetBehaviourRef(view));
    // Parent first, then placement and radius, then the fade, since each step builds on the one
    // before.
    view.Initialize(backlight.position().Vector, backlight.radius().Value);
    view.Show();
}

void BacklightsActivateHelper::ReturnToPool(GameEntity& backlight) {
    if (!backlight.hasBehaviour()) return;
    if (BacklightBehaviour* view = Backlights::BehaviourOf(backlight)) {
        // Hide leaves the view marked hidden, and Return switches it off without waiting for the
        // fade. The next Show stops whatever tween is left.
        view->Hide();
        _pool.Return(*view);
    }
    // Removed even when the view itself could not be reached, so that InitializeAndShow can attach
    // a new one later.
    backlight.RemoveBehaviour();
}

// Systems -------------------------------------------------------------------------------------------

Vector3 StructureBacklightPosition(const StructureEntity& structure) {
    const Vector3 offset = structure.hasOffset() ? structure.offset().Vector : Vector3{};
    const Vector3 backlight = structure.hasBacklightOffset() ? structure.backlightOffset().Vector : Vector3{};
    // Both offsets are summed in the structure's local space before the matrix is applied. Offsets
    // (1, 0, 0) and (0, 2, 0) give (1, 2, 0), which a matrix that only moves by (10, 0, 5) turns
    // into (11, 2, 5). Without a matrix the local sum is the result.
    const Vector3 local = offset + backlight;
    return structure.hasMatrix() ? structure.matrix().Value.MultiplyPoint(local) : local;
}

BacklightFactorySystem::BacklightFactorySystem(const BacklightFactorySystemNeeds& needs, ActionsContext& actions)
    : AReactiveSystem(actions.CreateCollector(ActionsMatcher::Backlight(), Platform::Ecs::GroupEvent::Added)),
      Keeps(needs) {}

// The flag is checked again because it may have been taken off between the event and React, which
// reads the id unchecked.
bool BacklightFactorySystem::Filter(ActionsEntity* entity) { return entity->isBacklight() && entity->hasId(); }

void BacklightFactorySystem::React(std::vector<ActionsEntity*>& entities) {
    for (ActionsEntity* action : entities) {
        GameEntity& backlight = *_game.CreateEntity();
        backlight.AddOwner(action->id().Value);
        backlight.AddId(Gaming::InstanceIdGenerator::GetNext());
        // An action without an owner type counts as View, which matches neither branch below. Its
        // highlight is still created, but without a radius it never gets a view from the helper.
        const Structures::EOwnerType owner =
            action->hasOwnerType() ? action->ownerType().Type : Structures::EOwnerType::View;
        if (owner == Structures::EOwnerType::Game && action->hasActionTarget()) {
            if (GameEntity* creature = GetEntityWithId(_game, action->actionTarget().Id);
                creature != nullptr && creature->hasPosition()) {
                // A creature's highlight stands 2 units off along each axis from where the
                // creature is at this moment.
                backlight.AddPosition(creature->position().Vector + Vector3{2.0f, 2.0f, 2.0f});
                backlight.AddRadius(1.0f);
            }
        } else if (owner == Structures::EOwnerType::Structure && action->hasActionTarget()) {
            if (StructureEntity* structure = GetEntityWithId(_structures, action->actionTarget().Id)) {
                backlight.AddPosition(StructureBacklightPosition(*structure));
                backlight.AddRadius(structure->hasBacklightRadius() ? structure->backlightRadius().Value : 1.0f);
            }
        }
        backlight.AddRotation(0.0f);
        // Set last, so whatever responds to the flag finds the other components already in place.
        backlight.isBacklight(true);
    }
}

BacklightUpdatePositionSystem::BacklightUpdatePositionSystem(const BacklightUpdatePositionSystemNeeds& needs,
                                                             StructureContext& structures)
    : AReactiveSystem(structures.CreateCollector(Backlights::MovedStructures(), Platform::Ecs::GroupEvent::Added)),
      Keeps(needs) {}

bool BacklightUpdatePositionSystem::Filter(StructureEntity* entity) {
    return entity->hasPosition() && entity->hasRotation() && entity->hasId();
}

void BacklightUpdatePositionSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* structure : entities) {
        const Vector3 position = StructureBacklightPosition(*structure);
        // The index is walked directly, without a copy, since replacing a highlight's position
        // does not change any action's target. All actions of the structure share the one position
        // computed above.
        for (ActionsEntity* action : GetEntitiesWithActionTarget(_actions, structure->id().Value)) {
            Backlights::ForEachBacklight(_game, *action,
                                         [&](GameEntity& backlight) { backlight.ReplacePosition(position); });
        }
    }
}

InCameraFrustumChangedBacklightsStructureSystem::InCameraFrustumChangedBacklightsStructureSystem(
    const InCameraFrustumChangedBacklightsSystemNeeds& needs, StructureContext& structures)
    : AReactiveSystem(
          structures.CreateCollector(StructureMatcher::InCameraFrustum(), Platform::Ecs::GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

// The frustum flag is not tested here, because leaving the view matters as much as entering it.
bool InCameraFrustumChangedBacklightsStructureSystem::Filter(StructureEntity* entity) { return entity->hasId(); }

void InCameraFrustumChangedBacklightsStructureSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* structure : entities) {
        Backlights::CopyActions(_actions, structure->id().Value, _buffer);
        // Reads the flag as it is now, not the event: a structure that left and came back before
        // this run counts as in view.
        _helper.SwitchActionBacklightsActive(_buffer, structure->isInCameraFrustum());
    }
    _buffer.clear();
}

InCameraFrustumChangedBacklightsGameSystem::InCameraFrustumChangedBacklightsGameSystem(
    const InCameraFrustumChangedBacklightsSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::InCameraFrustum(), Platform::Ecs::GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

bool InCameraFrustumChangedBacklightsGameSystem::Filter(GameEntity* entity) { return entity->hasId(); }

void InCameraFrustumChangedBacklightsGameSystem::React(std::vector<GameEntity*>& entities) {
    // Takes the same path as for structures, with creature ids as the action targets.
    for (GameEntity* creature : entities) {
        Backlights::CopyActions(_actions, creature->id().Value, _buffer);
        _helper.SwitchActionBacklightsActive(_buffer, creature->isInCameraFrustum());
    }
    _buffer.clear();
}

StartActiveBacklightSystem::StartActiveBacklightSystem(const StartActiveBacklightSystemNeeds& needs)
    : Keeps(needs), _shown(needs._game.GetGroup(Backlights::ShownBacklights())) {}

void StartActiveBacklightSystem::Execute() {
    // Works on a copy, because removing a Behaviour below takes that highlight out of the group
    // during the loop.
    _shown.GetEntities(_buffer);
    // A missing building mode counts as not building.
    const bool building =
        _building.hasBuildingMode() && _building.buildingMode().Value != ::Ecs::Building::EBuildingMode::None;
    for (GameEntity* backlight : _buffer) {
        BacklightBehaviour* view = Backlights::BehaviourOf(*backlight);
        if (view == nullptr || !backlight->hasOwner()) continue;
        const ActionsEntity* action = GetEntityWithId(_actions, backlight->owner().Id);
        // The view goes back and its component is removed before the highlight is marked
        // destroyed, so the pooled view is no longer tied to the entity.
        if (action == nullptr) {
            // Its action is gone (a crate taken): nothing would hide it again.
            view->Hide();
            _pool.Return(*view);
            backlight->RemoveBehaviour();
            backlight->isDestroyed(true);
            continue;
        }
        // An action without a visibility component counts as visible.
        const bool visible = !action->hasActionVisibility() || action->actionVisibility().IsVisible();
        const bool hidden = view->IsHidden();
        // Show and Hide are called only when the state has to change; calling them each frame
        // would restart the fade and it would never finish. Building mode hides even visible
        // actions.
        if (visible && hidden && !building) {
            view->Show();
        } else if (!hidden && (!visible || building)) {
            view->Hide();
        }
    }
    _buffer.clear();
}

void PoolBacklightsInitializeSystem::Initialize() {
    std::vector<BacklightBehaviour*> made;
    made.reserve(PooledCount);
    // All views are taken before the first is returned. Returning each one straight away would let
    // the pool hand out the same view again instead of making PooledCount of them.
    for (int i = 0; i < PooledCount; ++i) made.push_back(&_pool.Get(nullptr));
    for (BacklightBehaviour* backlight : made) _pool.Return(*backlight);
}

} // namespace Ecs::Views::Backlights
