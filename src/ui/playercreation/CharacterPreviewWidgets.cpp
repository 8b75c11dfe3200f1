/*
 * Shows one character figure at a time and lets input turn the platform, which eases back to its
 * rest rotation after a quiet spell. Both widgets are driven through their elements: the preview's
 * index picks the figure, and the platform's float and boolean carry turning and dragging. Each
 * float change stops a running return and notes the time, and one waiting task at a time decides
 * from that time and the drag flag when to start the return.
 */
#include "ui/playercreation/CharacterPreviewWidgets.h"

#include "creatures/views/GameBehaviours.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorldPose.h"
#include "platform/math/Quaternion.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Rotation.h"
#include "platform/tween/TweenManager.h"
#include "services/logging/D.h"
#include "ui/elements/widgets/WidgetParts.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace Ui::PlayerCreation {

// Preview -----------------------------------------------------------------------------------------

DuderoEntity* CharacterPreviewBehaviour::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (_characters.empty()) {
        // The view asset should give at least one figure; without one the element still stands.
        if (!_toldNoCharacters) D::Warning("[CharacterPreviewBehaviour]", Name(), "has no characters to show");
        // Remembered so that building again does not repeat the warning.
        _toldNoCharacters = true;
        _currentCharacter = {};
    } else {
        _currentCharacter = _characters.front();
    }
    DuderoEntity* element = CreateElement(context, parent);
    // Index 0 agrees with the current character chosen above, so the two start out in step.
    element->AddIndex(0);
    element->AddOnIndexChangedListener(this);
    element->AddBoolean(false);
    element->AddOnBooleanChangedListener(this);
    // The platform's element goes under the same parent, beside this one and not inside it.
    if (RotatePlatformBehaviour* rotate = Rotate.Get()) rotate->BuildHierarchy(context, parent);
    return element;
}

void CharacterPreviewBehaviour::OnBooleanChanged(DuderoEntity& element) {
    // The boolean acts as a pulse: true is put back to false at once, and the change to false ends
    // here, so there is no endless loop.
    if (element.boolean().Value) element.ReplaceBoolean(false);
}

// Figures are moved, not switched off: the chosen one goes to the local origin and the others to
// _space. With three figures, index 5 moves them all away and leaves no current character.
void CharacterPreviewBehaviour::OnIndexChanged(DuderoEntity& element) {
    const std::int32_t index = element.index().Value;
    for (std::size_t i = 0; i < _characters.size(); ++i) {
        Ecs::Games::Behaviours::PlayerBehaviour* character = _characters[i].Get();
        if (character == nullptr) continue;
        const bool shown = static_cast<std::int32_t>(i) == index;
        character->Owner().LocalPosition(shown ? Platform::Vector3{0.0f, 0.0f, 0.0f} : _space);
    }
    const bool inList = index >= 0 && static_cast<std::size_t>(index) < _characters.size();
    _currentCharacter = inList ? _characters[static_cast<std::size_t>(index)]
                               : Platform::Engine::Ref<Ecs::Games::Behaviours::PlayerBehaviour>{};
}

// Has to come before BuildHierarchy, which builds the platform's element only if one is set.
void CharacterPreviewBehaviour::SetRotate(RotatePlatformBehaviour& rotate) {
    Rotate = Dudero::WidgetParts::RefTo(rotate);
}

// The order of adding gives each figure its index, and the first one added before BuildHierarchy
// is the starting character.
void CharacterPreviewBehaviour::AddCharacter(Ecs::Games::Behaviours::PlayerBehaviour& character) {
    _characters.push_back(Dudero::WidgetParts::RefTo(character));
}

// Platform ----------------------------------------------------------------------------------------

DuderoEntity* RotatePlatformBehaviour::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = CreateElement(context, parent);
    element->AddFloat(0.0f);
    element->AddBoolean(false);
    element->AddOnFloatChangedListener(this);
    element->AddOnBooleanChangedListener(this);
    return element;
}

void RotatePlatformBehaviour::OnBooleanChanged(DuderoEntity& element) { _isDragging = element.boolean().Value; }

// The value is a step, not an angle: 10 with a sensitivity of 0.5 turns the platform 5 degrees
// further about its own Y axis.
void RotatePlatformBehaviour::OnFloatChanged(DuderoEntity& element) {
    // A return still running would overwrite the new rotation, so it is stopped first.
    StopTween();
    if (Platform::Engine::SceneObject* platform = _platform.Get()) {
        const float degrees = element.float_().Value * _sensitivity;
        platform->LocalRotation(platform->LocalRotation() * Platform::Tween::FromEuler({0.0f, degrees, 0.0f}));
    }
    if (!_resetRotation) return;
    // Updated even while a wait is running, since that wait reads it to see how long input has
    // been idle.
    _lastTime = static_cast<float>(_time.RealtimeSinceStartup());
    // The wait runs on its own; it clears _wait when it ends.
    if (!_wait) (void)WaitForReset();
}

Platform::Tasks::Task<> RotatePlatformBehaviour::WaitForReset() {
    _wait = true;
    // Seconds become whole milliseconds: 2.5 gives 2500.
    const auto pause = static_cast<std::int64_t>(std::lround(static_cast<double>(_pause) * 1000.0));
    for (;;) {
        co_await _scheduler.WaitMilliseconds(pause, Platform::Tasks::ETimeKind::Real, _lifetime.Token());
        // A finger still down, or input since the last look, keeps the platform where it is.
        const float idle = static_cast<float>(_time.RealtimeSinceStartup()) - _lastTime;
        // With a pause of 2, input 1.5 seconds into the wait leaves 0.5 idle at the first look,
        // below 1.8, so it waits again; at the second look 2.5 is enough. The 0.9 factor keeps a
        // slightly early wake-up from costing another full pause.
        if (!_isDragging && idle >= 0.9f * _pause) break;
        _wait = true;
    }
    // Cleared before the return starts, so input during the return can begin a new wait.
    _wait = false;
    StopTween();
    // The tween's functions capture this copy instead of the behaviour, and each looks the object
    // up again before using it.
    Platform::Engine::Ref<Platform::Engine::SceneObject> platform = _platform;
    if (platform.Get() == nullptr) co_return;
    _tween = _tweens
                 .ToRotation(
                     [platform] {
                         const Platform::Engine::SceneObject* live = platform.Get();
                         return live == nullptr ? Platform::Quaternion{} : Platform::Engine::PoseOf(*live).rotation;
                     },
                     [platform](const Platform::Quaternion& rotation) {
                         if (Platform::Engine::SceneObject* live = platform.Get())
                             Platform::Engine::SetWorldRotation(*live, rotation);
                     },
                     Platform::Quaternion{}, _duration)
                 .SetEase(Platform::Tween::EEase::InOutSine)
                 .SetLink(platform);
}

// Sensitivity is in degrees per unit of input, and pause is in seconds.
void RotatePlatformBehaviour::Tuning(float sensitivity, float duration, bool resetRotation, float pause) {
    _sensitivity = sensitivity;
    _duration = duration;
    _resetRotation = resetRotation;
    _pause = pause;
}

void RotatePlatformBehaviour::StopTween() {
    if (_tween) _tween.Kill();
    _tween = {};
}

void RotatePlatformBehaviour::OnDestroy() {
    // Cancels the token the reset wait was given, before the tween and the base class are taken
    // down.
    _lifetime.Cancel();
    StopTween();
    AOwnElementBehaviour::OnDestroy();
}

} // namespace Ui::PlayerCreation
