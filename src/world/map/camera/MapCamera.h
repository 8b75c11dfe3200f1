#pragma once

// The world map's camera: where it starts, the zoom entity that carries its height, and the two
// listeners a zoom change reaches (the camera limits and the location markers' size).

#include "creatures/keys/ViewReferences.h"
#include "ecs/Building/BuildingFwd.h"
#include "ecs/ContextProviders.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Map/MapFwd.h"
#include "ecs/Npc/NpcFwd.h"
#include "ecs/Quest/QuestFwd.h"
#include "ecs/Systems.h"
#include "ecs/views/AEcsBehaviour.h"
#include "ecs/views/IGameBehaviour.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/engine/SceneObject.h"
#include "progression/quests/keys/EQuestType.h"
#include "startup/scenes/keys/LocationId.h"
#include "world/map/IOnMapInitializedListener.h"

#include <optional>
#include <vector>

namespace Platform::Cameras {
class VirtualCamera;
}

namespace Ecs::Maps {

class MapConfig;

// The map camera's view: the rig's virtual cameras, handed to its entity by object name.
class MapCameraBehaviour final : public AEcsBehaviour, public IGameBehaviour {
public:
    using AEcsBehaviour::Link;

    // The name of the camera that the map makes live.
    static constexpr const char* MainCamera = "MapMain";
    // The priority that makes it live.
    static constexpr int MainPriority = 750;
    // The close camera that entering a location makes live.
    static constexpr const char* NearCamera = "MapNear";

    const ChildList& Children() const override { return _children; }
    const std::vector<Games::VirtualCameraRef>& Cameras() const { return _cameras; }

    // Adds VirtualCameras: each camera by its object's name, a later one of a name replacing an
    // earlier one. A camera whose object went is left out.
    void Link(GameEntity& entity) override;

    // Template set-up.
    void AddCamera(Platform::Cameras::VirtualCamera& camera);
    void AddChild(Platform::Engine::SceneObject& object);

protected:
    // The cameras stay with the entity until it goes.
    void Unlink() override {}

private:
    ChildList _children;
    std::vector<Games::VirtualCameraRef> _cameras;
};

// What MapCameraInitialize keeps.
struct MapCameraInitializeNeeds {
    GameContext& _game;
    QuestContext& _quests;
    NpcContext& _npcs;
    MapContext& _scene;
};

// Where the map camera starts: over the tracked NPC quest's place, else the first open NPC quest's
// destination, else where the player stands, else the base. Makes the camera entity and moves the
// camera model's target there.
class MapCameraInitialize final : public IOnMapInitializedListener,
                                  private Platform::Di::Keeps<MapCameraInitializeNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOnMapInitializedListener>;

    static constexpr const char* CameraPrefab = "Camera";
    static constexpr const char* BuildingTarget = "BuildingTarget";
    static constexpr const char* BaseLocation = "Location.Base";
    // The camera stands this high above the location.
    static constexpr float Height = 1.5f;

    MapCameraInitialize(const MapCameraInitializeNeeds& needs, ::Shared::SharedContextProvider& shared);

    void OnMapInitialized() override;

private:
    std::optional<Plan::LocationId> GetQuestLocation();
    bool GetTrackedQuestLocation(Plan::LocationId& location);
    bool GetOtherQuestLocation(Plan::LocationId& location);
    bool GetDestinationAddressLocation(QuestEntity& quest, Plan::LocationId& location);
    bool Counts(const QuestEntity& quest) const;

    SharedContext& _shared;
    Platform::Ecs::Group<QuestEntity>& _group;
    std::vector<QuestEntity*> _buffer;
    const std::vector<Quests::EQuestType> _types{Quests::EQuestType::Npc};
};

// What MapCreateZoomPointSystem keeps.
struct MapCreateZoomPointSystemNeeds {
    GameContext& _game;
};

// Once the camera's view is linked: the zoom entity "CameraZoom" at the first virtual camera's
// local position, and the rig's "MapMain" camera made live.
class MapCreateZoomPointSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                       private Platform::Di::Keeps<MapCreateZoomPointSystemNeeds> {
public:
    explicit MapCreateZoomPointSystem(const MapCreateZoomPointSystemNeeds& needs);

protected:
    bool Filter(GameEntity* entity) override { return entity->isCamera(); }
    void React(std::vector<GameEntity*>& entities) override;

private:
    void CreateZoom(GameEntity& camera);
    static void MakeMainLive(GameEntity& camera);
};

// Told the zoom height whenever the zoom entity moves.
class IOnCameraZoom {
public:
    virtual ~IOnCameraZoom() = default;
    virtual void OnZoom(float zoom) = 0;
};

// What MapOnZoomSystem keeps.
struct MapOnZoomSystemNeeds {
    std::vector<IOnCameraZoom*> _listeners;
};

// Hands every move of the zoom entity to the zoom listeners, in binding order.
class MapOnZoomSystem final : public Ecs::AReactiveSystem<GameEntity>,
                              private Platform::Di::Keeps<MapOnZoomSystemNeeds> {
public:
    MapOnZoomSystem(const MapOnZoomSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// What CameraLimitActualizerProcessor keeps.
struct CameraLimitActualizerProcessorNeeds {
    BuildingContext& _building;
    const MapConfig& _config;
};

// The camera's roaming rectangle follows the zoom: the Max rectangle at the lowest height, the Min
// one at the highest.
class CameraLimitActualizerProcessor final : public IOnCameraZoom,
                                             private Platform::Di::Keeps<CameraLimitActualizerProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOnCameraZoom>;

    using Keeps::Keeps;

    void OnZoom(float zoom) override;
};

// The location markers as the camera sees them.
class IMapElementsProcessor {
public:
    virtual ~IMapElementsProcessor() = default;
    // The enter buttons of every marker.
    virtual void SetInteractable(bool interactable) = 0;
};

// What MapElementsProcessor keeps.
struct MapElementsProcessorNeeds {
    MapContext& _scene;
    const MapConfig& _config;
};

// Sizes the markers by the zoom and switches their enter buttons.
class MapElementsProcessor final : public IMapElementsProcessor,
                                   public IOnCameraZoom,
                                   private Platform::Di::Keeps<MapElementsProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IMapElementsProcessor, IOnCameraZoom>;

    explicit MapElementsProcessor(const MapElementsProcessorNeeds& needs);

    void OnZoom(float zoom) override;
    void SetInteractable(bool interactable) override;

private:
    void Fill();

    Platform::Ecs::Group<MapEntity>& _markers;
    // Both operations copy the group here first and clear it after.
    std::vector<MapEntity*> _buffer;
};

} // namespace Ecs::Maps
