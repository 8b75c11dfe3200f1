/*
 * Two reactive systems set up the location markers in turn. CreateUiLocationSystem answers an
 * added Location by spawning a pooled marker for the entity, and CreateLocationButtonSystem
 * answers an added icon behaviour by subscribing Click to the marker's enter buttons. The
 * subscriptions are held in _subscriptions together with their buttons, so that Dispose can end
 * them.
 */
#include "world/map/scene/MapMarkerStart.h"

#include "creatures/sound/SoundContextExtensions.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Map/MapMatcher.h"
#include "ecs/Sound/SoundContext.h"
#include "platform/core/Exception.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RectTransform.h"
#include "world/map/BuildingMapElement.h"

namespace Ecs::Maps {

using Platform::Ecs::GroupEvent;

CreateUiLocationSystem::CreateUiLocationSystem(const CreateUiLocationSystemNeeds& needs, MapContext& scene)
    : AReactiveSystem(scene.CreateCollector(MapMatcher::Location(), GroupEvent::Added)), Keeps(needs) {}

bool CreateUiLocationSystem::Filter(MapEntity* entity) {
    // The collector watches Location alone, so an entity whose point type is not set by the time
    // it is filtered gets no marker.
    return entity->hasLocation() && entity->hasMapPointType() && entity->mapPointType().Type == EMapPointType::Location;
}

void CreateUiLocationSystem::React(std::vector<MapEntity*>& entities) {
    DuderoEntity* element = ::GetEntityWithName(_dudero, Parent);
    Platform::Ui::RectTransform* parent =
        element != nullptr && element->hasRectTransform() ? element->rectTransform().Reference.Get() : nullptr;
    // The map's main window, opened at container start, holds the layer.
    if (parent == nullptr) {
        // Thrown before the loop, so no location of the batch is left half set up.
        throw Platform::Exception(std::string("[CreateUiLocationSystem] No interface element \"") + Parent +
                                  "\" to put the location markers under");
    }
    for (MapEntity* entity : entities) {
        _pool.SpawnLinked(*parent, *entity);
        if (entity->hasPosition()) entity->ReplaceActionIconPosition(entity->position().Vector);
        entity->isNeedRefresh(true);
    }
}

CreateLocationButtonSystem::CreateLocationButtonSystem(const CreateLocationButtonSystemNeeds& needs,
                                                       ::Shared::SoundContextProvider& sound)
    : AReactiveSystem(needs._scene.CreateCollector(MapMatcher::IconBehaviour(), GroupEvent::Added)), Keeps(needs),
      _sound(sound.Context()) {}

// After an earlier Dispose the list is empty and this call does nothing.
CreateLocationButtonSystem::~CreateLocationButtonSystem() { Dispose(); }

bool CreateLocationButtonSystem::Filter(MapEntity* entity) {
    // dynamic_cast gives null for a null pointer, so an icon that is gone fails here just like one
    // of another kind.
    return entity->hasLocation() && entity->hasIconBehaviour() && entity->hasId() &&
           dynamic_cast<BuildingMapElementBehaviour*>(entity->iconBehaviour().Component.Get()) != nullptr;
}

void CreateLocationButtonSystem::React(std::vector<MapEntity*>& entities) {
    for (MapEntity* entity : entities) {
        Platform::Engine::ABehaviour* icon = entity->iconBehaviour().Component.Get();
        if (const auto* marker = dynamic_cast<const BuildingMapElementBehaviour*>(icon)) {
            const InstanceId id = entity->id().Value;
            for (const auto& slot : marker->EnterButtons) {
                Platform::Ui::Button* button = slot.Get();
                if (button == nullptr) continue;
                // The handler captures this and must not outlive the system, so its token is
                // stored with the button. A marker with three slots, one of them empty, adds two
                // entries.
                const auto token = button->OnClick().Subscribe([this, id] { Click(id); });
                _subscriptions.push_back({slot, token});
            }
        }
        entity->isNeedRefresh(true);
    }
}

void CreateLocationButtonSystem::Click(const InstanceId& location) {
    // Played before the lookup, so the click is heard even when the location is gone.
    Sound::SoundContextExtensions::Play(_sound, ::Audio::SoundId(ClickSound), Sound::ESoundType::Sound, 0.0f);
    // Looked up by id: a location gone since its marker was wired is not touched.
    if (MapEntity* entity = ::GetEntityWithId(_scene, location)) entity->isClicked(true);
}

void CreateLocationButtonSystem::Dispose() {
    for (const Subscription& subscription : _subscriptions) {
        // A button destroyed before the system gives null here and needs no unsubscribing.
        if (Platform::Ui::Button* button = subscription.Button.Get()) {
            [[maybe_unused]] const bool subscribed = button->OnClick().Unsubscribe(subscription.Token);
        }
    }
    _subscriptions.clear();
}

} // namespace Ecs::Maps
