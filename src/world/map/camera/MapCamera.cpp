/*
 * Sets up the world map's camera when the map is initialized and passes each zoom change on.
 * MapCameraInitialize picks a place and creates the camera entity; once that entity gets its
 * behaviour, MapCreateZoomPointSystem makes a second entity whose position stands for the zoom.
 * MapOnZoomSystem then sends that entity's height to the listeners, which turn it into a 0..1
 * fraction through MapConfig and interpolate the camera limits and marker sizes. Quests, NPCs, the
 * player and the map are looked up by name or owner, so a missing one leads to a fallback or a
 * logged error.
 */
#include "world/map/camera/MapCamera.h"

#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Map/MapMatcher.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RectTransform.h"
#include "services/logging/D.h"
#include "world/map/BuildingMapElement.h"
#include "world/map/MapKeys.h"
#include "world/map/camera/MapConfig.h"

#include <algorithm>
#include <string>

namespace Ecs::Maps {

// ---- MapCameraBehaviour ----

void MapCameraBehaviour::Link(GameEntity& entity) {
    AEcsBehaviour::Link(entity);
    Platform::InsertionOrderedMap<std::string, Games::VirtualCameraRef> cameras;
    for (const Games::VirtualCameraRef& camera : _cameras) {
        Platform::Cameras::VirtualCamera* live = camera.Get();
        if (live == nullptr) continue;
        cameras.Set(live->Owner().Name(), camera);
    }
    // Replace, so that linking again puts the new set in place of the old one.
    entity.ReplaceVirtualCameras(cameras);
}

// The order of calls matters: CreateZoom takes the first camera added as the one whose position
// sets the zoom.
void MapCameraBehaviour::AddCamera(Platform::Cameras::VirtualCamera& camera) {
    _cameras.push_back(camera.Owner().GetBehaviourRefTo(camera));
}

void MapCameraBehaviour::AddChild(Platform::Engine::SceneObject& object) {
    auto child = object.GetBehaviourRef<Games::AGameChildBehaviour>();
    if (!child) {
        // Thrown before the push, so _children never holds an empty reference.
        throw Platform::Exception("[MapCameraBehaviour] \"" + object.Name() + "\" has no child part",
                                  "Add the part to the object before adding it to the view.");
    }
    _children.push_back(child);
}

// ---- MapCameraInitialize ----

MapCameraInitialize::MapCameraInitialize(const MapCameraInitializeNeeds& needs, ::Shared::SharedContextProvider& shared)
    : Keeps(needs), _shared(shared.Context()),
      _group(needs._quests.GetGroup(QuestMatcher::AllOf({QuestComponentsLookup::QuestId}))) {}

// A quest without a type does not count.
bool MapCameraInitialize::Counts(const QuestEntity& quest) const {
    return quest.hasQuestType() && std::find(_types.begin(), _types.end(), quest.questType().Type) != _types.end();
}

void MapCameraInitialize::OnMapInitialized() {
    for (QuestEntity* quest : _group) _buffer.push_back(quest);
    // Clears the buffer on every way out, the early return included, so no quest pointer is kept
    // after the call.
    struct ClearBuffer {
        std::vector<QuestEntity*>& buffer;
        ~ClearBuffer() { buffer.clear(); }
    } clear{_buffer};

    std::optional<Plan::LocationId> location = GetQuestLocation();
    // None is treated like no answer. From here on location holds a value, which the lookups and
    // the error text below dereference.
    if (!location || *location == Plan::LocationId::None()) {
        const SharedEntity* player = _shared.playerEntity();
        location = player != nullptr && player->hasLocation() ? player->location().Name : Plan::LocationId::None();
    }
    MapEntity* place = ::GetEntityWithName(_scene, location->ToString());
    if (place == nullptr) place = ::GetEntityWithName(_scene, BaseLocation);
    if (place == nullptr || !place->hasPosition()) {
        D::Error("[MapCameraInitialize] Neither [" + location->ToString() + "] nor [" + BaseLocation +
                 "] stands on the map: the map has no camera");
        return;
    }
    const Platform::Vector3 position = place->position().Vector;

    GameEntity& camera = *_game.CreateEntity();
    camera.AddId(Gaming::InstanceIdGenerator::GetNext());
    camera.AddPrefab(CameraPrefab);
    // Only the camera entity is raised: for a place at (10, 0, 5) it stands at (10, 1.5, 5), while
    // the target below gets (10, 0, 5).
    camera.AddPosition(position + Platform::Vector3{0.0f, Height, 0.0f});
    camera.AddRotation(0.0f);
    camera.isCamera(true);
    camera.isRotationLocked(true);
    camera.isZoomLocked(false);

    // The target is looked up, not created, so it has to exist before the map is initialized.
    // Without it the camera entity still stands.
    if (GameEntity* target = ::GetEntityWithName(_game, BuildingTarget)) {
        target->ReplacePosition(position);
    } else {
        D::Error("[MapCameraInitialize] No camera target [" + std::string(BuildingTarget) +
                 "]: dragging starts from the map's origin");
    }
}

// Both helpers read _buffer, so OnMapInitialized fills it first.
std::optional<Plan::LocationId> MapCameraInitialize::GetQuestLocation() {
    Plan::LocationId location;
    if (GetTrackedQuestLocation(location)) return location;
    if (GetOtherQuestLocation(location)) return location;
    return std::nullopt;
}

// Only the first tracked quest that counts is looked at. When it yields nothing, the search goes
// on with the untracked quests.
bool MapCameraInitialize::GetTrackedQuestLocation(Plan::LocationId& location) {
    QuestEntity* tracked = nullptr;
    for (QuestEntity* quest : _buffer) {
        if (quest->isTracked() && Counts(*quest)) {
            tracked = quest;
            break;
        }
    }
    if (tracked == nullptr) return false;
    // A quest ready to be handed in leads to its claimer and not to its conditions. If that NPC is
    // not found or has no whereabouts, the conditions are not tried either.
    if (tracked->isReadyToComplete() && tracked->hasQuestClaimer()) {
        const NpcEntity* npc = ::GetEntityWithName(_npcs, tracked->questClaimer().Value);
        if (npc == nullptr || !npc->hasWhereabouts()) return false;
        // This may be None. The result is still true, so the other quests are skipped and
        // OnMapInitialized falls back to the player's location.
        location = npc->whereabouts().Name;
        return true;
    }
    return GetDestinationAddressLocation(*tracked, location);
}

bool MapCameraInitialize::GetOtherQuestLocation(Plan::LocationId& location) {
    for (QuestEntity* quest : _buffer) {
        if (quest->isTracked() || !Counts(*quest)) continue;
        if (GetDestinationAddressLocation(*quest, location)) return true;
    }
    return false;
}

// Conditions are quest entities too, found by the id of the quest that owns them; the group behind
// _buffer requires that id. The first incomplete condition with a real destination wins, and
// location is written only when the result is true.
bool MapCameraInitialize::GetDestinationAddressLocation(QuestEntity& quest, Plan::LocationId& location) {
    for (QuestEntity* condition : ::GetEntitiesWithConditionOwner(_quests, quest.questId().Value)) {
        if (condition->isComplete() || !condition->hasDestinationAddress()) continue;
        const Plan::LocationId& destination = condition->destinationAddress().Location;
        if (destination == Plan::LocationId::None()) continue;
        location = destination;
        return true;
    }
    return false;
}

// ---- MapCreateZoomPointSystem ----

MapCreateZoomPointSystem::MapCreateZoomPointSystem(const MapCreateZoomPointSystemNeeds& needs)
    : AReactiveSystem(needs._game.CreateCollector(GameMatcher::Behaviour())), Keeps(needs) {}

// The two steps are independent: a camera that cannot zoom still gets its main view.
void MapCreateZoomPointSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* camera : entities) {
        CreateZoom(*camera);
        MakeMainLive(*camera);
    }
}

void MapCreateZoomPointSystem::CreateZoom(GameEntity& camera) {
    // The cast gives null both for a view that is gone and for one of another type.
    auto* view = dynamic_cast<MapCameraBehaviour*>(camera.behaviour().Component.Get());
    Platform::Cameras::VirtualCamera* first =
        view != nullptr && !view->Cameras().empty() ? view->Cameras().front().Get() : nullptr;
    if (first == nullptr) {
        D::Error("[MapCreateZoomPointSystem] The camera " + camera.ToString() +
                 " has no map camera view with a first virtual camera: the map does not zoom");
        return;
    }
    const Platform::Vector3 local = first->Owner().LocalPosition();
    if (local.z == 0.0f) {
        // The pinch keeps z = y / Radius, which has no answer here.
        D::Error("[MapCreateZoomPointSystem] The first virtual camera \"" + first->Owner().Name() +
                 "\" stands at local z 0: the map does not zoom");
        return;
    }
    GameEntity& zoom = *_game.CreateEntity();
    zoom.AddName(MapKeys::CameraZoom);
    zoom.AddPosition(local);
    // The slope of the line through the view's origin. A camera at (0, 40, -20) gives 40 / -20 =
    // -2, so a height of 30 belongs to z = 30 / -2 = -15.
    zoom.AddRadius(local.y / local.z);
    // This matches the system's own collector as well; Filter drops the zoom entity because it is
    // not marked as a camera.
    zoom.AddBehaviour(view->Cameras().front());
}

// Finds the camera by name in the map that MapCameraBehaviour::Link put on the entity, so the view
// has to be linked first.
void MapCreateZoomPointSystem::MakeMainLive(GameEntity& camera) {
    const Games::VirtualCameraRef* main =
        camera.hasVirtualCameras() ? camera.virtualCameras().Cameras.Find(MapCameraBehaviour::MainCamera) : nullptr;
    Platform::Cameras::VirtualCamera* live = main != nullptr ? main->Get() : nullptr;
    if (live == nullptr) {
        D::Error("[MapCreateZoomPointSystem] The camera " + camera.ToString() + " has no virtual camera \"" +
                 MapCameraBehaviour::MainCamera + "\": the map's view stays as it is");
        return;
    }
    live->Priority(MapCameraBehaviour::MainPriority);
}

// ---- MapOnZoomSystem ----

MapOnZoomSystem::MapOnZoomSystem(const MapOnZoomSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Position())), Keeps(needs) {}

// The collector gathers every game entity whose position changes, the camera's included; the name
// picks out the zoom entity. Position is checked again because React reads it unconditionally.
bool MapOnZoomSystem::Filter(GameEntity* entity) {
    return entity->hasPosition() && entity->hasName() && entity->name().Value == MapKeys::CameraZoom;
}

void MapOnZoomSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* zoom : entities) {
        const float height = zoom->position().Vector.y;
        for (IOnCameraZoom* listener : _listeners) listener->OnZoom(height);
    }
}

// ---- CameraLimitActualizerProcessor ----

void CameraLimitActualizerProcessor::OnZoom(float zoom) {
    const float t = _config.ZoomFraction(zoom);
    BuildingEntity* settings = _building.buildingSettingsEntity();
    if (settings == nullptr || !settings->hasCameraLimits()) {
        D::Error("[CameraLimitActualizerProcessor] The map has no camera bounds: the camera limit stays as it is");
        return;
    }
    const auto& limits = settings->cameraLimits();
    // Max comes first because t is 0 at the lowest height. With a zoom range of 20..60, a height
    // of 30 gives t = 0.25, a quarter of the way from Max to Min.
    const Building::CameraLimit value = Building::CameraLimit::Lerp(limits.Max, limits.Min, t);
    // Replace sets the whole component, so the two values that do not change are copied out first
    // and handed back.
    const bool enabled = settings->buildingSettings().Enabled;
    const Platform::Vector2Int area = settings->buildingSettings().Area;
    settings->ReplaceBuildingSettings(enabled, area, value);
}

// ---- MapElementsProcessor ----

namespace {

// The entity must have an icon behaviour, which the _markers group ensures. Null means that the
// view is gone or is of another type.
BuildingMapElementBehaviour* MarkerView(const MapEntity& entity) {
    return dynamic_cast<BuildingMapElementBehaviour*>(entity.iconBehaviour().Component.Get());
}

// Does not clamp t; the caller passes a fraction already held to 0..1.
float Lerp(float from, float to, float t) { return from + (to - from) * t; }

} // namespace

MapElementsProcessor::MapElementsProcessor(const MapElementsProcessorNeeds& needs)
    : Keeps(needs), _markers(needs._scene.GetGroup(MapMatcher::IconBehaviour())) {}

// Clearing first keeps entries left by an interrupted call from appearing twice.
void MapElementsProcessor::Fill() {
    _buffer.clear();
    for (MapEntity* entity : _markers) _buffer.push_back(entity);
}

void MapElementsProcessor::OnZoom(float zoom) {
    Fill();
    const float t = _config.ZoomFraction(zoom);
    // For a range of 10..30 and t = 0.25 this gives 30 + (10 - 30) * 0.25 = 25.
    const float space = Lerp(static_cast<float>(_config.IconSpace.Max), static_cast<float>(_config.IconSpace.Min), t);
    const float width = Lerp(static_cast<float>(_config.IconWidth.Max), static_cast<float>(_config.IconWidth.Min), t);
    for (MapEntity* entity : _buffer) {
        BuildingMapElementBehaviour* view = MarkerView(*entity);
        if (view == nullptr) continue; // its view went with its object
        // The spacer and the body are checked separately, so a marker with only one of them is
        // still sized.
        if (auto* spacer = view->VerticalSpace.Get())
            spacer->SetSizeWithCurrentAnchors(Platform::Ui::EAxis::Vertical, space);
        if (auto* body = view->Width.Get()) body->SetSizeWithCurrentAnchors(Platform::Ui::EAxis::Horizontal, width);
    }
    _buffer.clear();
}

// Reaches only the markers present now. The flag is not stored, so a marker added later keeps its
// own button state until the next call.
void MapElementsProcessor::SetInteractable(bool interactable) {
    Fill();
    for (MapEntity* entity : _buffer) {
        BuildingMapElementBehaviour* view = MarkerView(*entity);
        if (view == nullptr) continue;
        for (const auto& button : view->EnterButtons) {
            if (auto* live = button.Get()) live->Interactable(interactable);
        }
    }
    _buffer.clear();
}

} // namespace Ecs::Maps
