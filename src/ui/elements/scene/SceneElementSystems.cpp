/*
 * Carries scene state into interface elements: camera projection moves rectangles, the last loaded
 * location decides joint names, and clicks start sounds. The three classes share no state. The
 * scene listener only records the location and the reactive pass reads it later, so a joint is
 * resolved by the location known at that moment.
 */
#include "ui/elements/scene/SceneElementSystems.h"

#include "camera/CameraModel.h"
#include "creatures/sound/SoundContextExtensions.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Dudero/DuderoMatcher.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Scene/SceneEntity.h"
#include "platform/ui/RectTransform.h"
#include "startup/scenes/SceneNames.h"
#include "ui/elements/GroupSnapshot.h"

namespace Ecs::Duderos {

WorldPositionSystem::WorldPositionSystem(const WorldPositionSystemNeeds& needs)
    : Keeps(needs), _group(needs._context.GetGroup(DuderoMatcher::WorldPosition())) {}

void WorldPositionSystem::CameraUpdate(const Platform::Rect& canvas) {
    for (DuderoEntity* element : GroupSnapshot(_group, _buffer)) {
        if (!element->isEnabled() || !element->isActive() || !element->hasWorldPosition()) continue;
        if (!element->hasRectTransform()) continue;
        Platform::Ui::RectTransform* rect = element->rectTransform().Reference.Get();
        if (rect == nullptr) continue; // its object is gone
        const Platform::Vector3 viewport =
            _camera.GetScreenPositionAndVisibility(element->worldPosition().Position).Position;
        // A viewport point of (0.5, 0.25) on a 1920 by 1080 canvas gives (960, 270); values
        // outside 0 to 1 are not clamped.
        rect->AnchoredPosition(Platform::Vector2(canvas.width * viewport.x, canvas.height * viewport.y));
    }
}

DuderoJointTypeSelectSystem::DuderoJointTypeSelectSystem(DuderoContext& context)
    : AReactiveSystem(context.CreateCollector(DuderoMatcher::Joint(), Platform::Ecs::GroupEvent::Added)) {}

void DuderoJointTypeSelectSystem::OnSceneStateChanged(SceneEntity& scene, Zelk::Scenes::ESceneState state) {
    if (state != Zelk::Scenes::ESceneState::Loaded) return;
    // A loaded scene without a location resets this to None, so an earlier map no longer counts.
    _location = scene.hasLocation() ? scene.location().Name : Plan::LocationId::None();
}

bool DuderoJointTypeSelectSystem::Filter(DuderoEntity* entity) {
    return entity->hasJoint() && entity->joint().Value == CurrentHud;
}

void DuderoJointTypeSelectSystem::React(std::vector<DuderoEntity*>& entities) {
    const bool onMap = _location.Value() == Databases::LocationName::Map;
    // The new name fails Filter, so replacing the joint cannot make the system process the element
    // again, and a later scene change leaves it as resolved.
    for (DuderoEntity* element : entities) element->ReplaceJoint(onMap ? RootMap : RootHud);
}

SoundClickListener::SoundClickListener(const SoundClickListenerNeeds& needs)
    : Keeps(needs), _context(needs._sound.Context()) {}

void SoundClickListener::OnClick(DuderoEntity& element) {
    if (!element.hasSound()) return;
    Sound::SoundContextExtensions::Play(_context, element.sound().Value, Sound::ESoundType::Sound, 0.0f);
}

} // namespace Ecs::Duderos
