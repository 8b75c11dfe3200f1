#pragma once

// The world-space points of the map: the player's home point and position at start, one point per
// quest when the map is initialised, the base's and the convoy's points as their locations appear,
// and the home point following the player's current location.

#include "ecs/ContextProviders.h"
#include "ecs/Incident/IncidentFwd.h"
#include "ecs/Map/MapFwd.h"
#include "ecs/Npc/NpcFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Quest/QuestFwd.h"
#include "ecs/Shared/SharedFwd.h"
#include "ecs/Systems.h"
#include "ecs/WorldCanvas/WorldCanvasFwd.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/ReactiveSystem.h"
#include "world/map/IOnMapInitializedListener.h"
#include "world/map/scene/MapPlan.h"

#include <vector>

namespace Ui {
class IIconDatabase;
}

namespace Ecs::Maps {

// What CreatePlayerHomePointSystem keeps.
struct CreatePlayerHomePointSystemNeeds {
    WorldCanvasContext& _worldCanvas;
    const Ui::IIconDatabase& _icons;
    MapContext& _scene;
};

// The border mark of the player's location, named "PlayerPoint". A player on no known location gets
// none.
class CreatePlayerHomePointSystem final : public IOnMapLoadedListener,
                                          private Platform::Di::Keeps<CreatePlayerHomePointSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOnMapLoadedListener>;

    static constexpr const char* Icon = "UiIcons.Man";

    using Keeps::Keeps;

    void OnMapLoaded(MapPlanBehaviour& plan) override;
};

// What CreatePlayerPointSystem keeps.
struct CreatePlayerPointSystemNeeds {
    WorldCanvasContext& _worldCanvas;
    MapContext& _scene;
};

// The marker of the player's position ("MapPlayerPosition") at the current location, its timer
// hidden. A player on no known location is reported and gets none.
class CreatePlayerPointSystem final : public IOnMapLoadedListener,
                                      private Platform::Di::Keeps<CreatePlayerPointSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOnMapLoadedListener>;

    static constexpr const char* Prefab = "MapPlayerPosition";

    using Keeps::Keeps;

    void OnMapLoaded(MapPlanBehaviour& plan) override;
};

// What QuestLocationSystem keeps.
struct QuestLocationSystemNeeds {
    QuestContext& _quests;
    MapContext& _scene;
    NpcContext& _npcs;
    WorldCanvasContext& _worldCanvas;
    const Ui::IIconDatabase& _icons;
};

// When the map is initialised: a point at the location of every quest ready to be handed in (where
// its claimer is) and of every open condition with a destination, one per quest, and those
// locations flagged as quest locations.
class QuestLocationSystem final : public IOnMapInitializedListener,
                                  private Platform::Di::Keeps<QuestLocationSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOnMapInitializedListener>;

    explicit QuestLocationSystem(const QuestLocationSystemNeeds& needs);

    void OnMapInitialized() override;

    // Nothing when a point of the quest exists already.
    void CreatePoint(MapEntity& location, QuestEntity& quest);

private:
    Platform::Ecs::Group<QuestEntity>& _ready;
    Platform::Ecs::Group<QuestEntity>& _conditions;
    std::vector<QuestEntity*> _readyBuffer;
    std::vector<QuestEntity*> _conditionsBuffer;
};

// What CreateHomePointSystem keeps.
struct CreateHomePointSystemNeeds {
    WorldCanvasContext& _worldCanvas;
    const Ui::IIconDatabase& _icons;
};

// The base's home point, once its location or map point appears.
class CreateHomePointSystem final : public Ecs::AReactiveSystem<MapEntity>,
                                    private Platform::Di::Keeps<CreateHomePointSystemNeeds> {
public:
    static constexpr const char* Icon = "FilterIcon.Structure";

    CreateHomePointSystem(const CreateHomePointSystemNeeds& needs, MapContext& scene);

protected:
    bool Filter(MapEntity* entity) override;
    void React(std::vector<MapEntity*>& entities) override;
};

// What CreateConvoyPointSystem keeps.
struct CreateConvoyPointSystemNeeds {
    WorldCanvasContext& _worldCanvas;
    const Ui::IIconDatabase& _icons;
};

// The convoy's point, once its location appears visible.
class CreateConvoyPointSystem final : public Ecs::AReactiveSystem<MapEntity>,
                                      private Platform::Di::Keeps<CreateConvoyPointSystemNeeds> {
public:
    static constexpr const char* Convoy = "Location.Convoy";

    CreateConvoyPointSystem(const CreateConvoyPointSystemNeeds& needs, MapContext& scene);

protected:
    bool Filter(MapEntity* entity) override;
    void React(std::vector<MapEntity*>& entities) override;
};

// The convoy's point: an active escort shows it over its location.
struct ConvoyPoint {
    static constexpr const char* Icon = "Incident.Escort";

    // Whether the incident shows a convoy point.
    static bool Shows(const IncidentEntity& incident);
    static WorldCanvasEntity& Create(WorldCanvasContext& worldCanvas, const Ui::IIconDatabase& icons,
                                     const MapEntity& location);
};

// A nest's point: an active nest that is not cooling down shows it over its location.
struct NestPoint {
    static constexpr const char* Icon = "Incident.Nest.Preview";

    // Whether the incident shows a nest point.
    static bool Shows(const IncidentEntity& incident);
    static WorldCanvasEntity& Create(WorldCanvasContext& worldCanvas, const Ui::IIconDatabase& icons,
                                     const MapEntity& location);
};

// The point of an incident at the location it moves to, for every incident with a location that the
// kind of point shows. An incident whose location the scene lacks makes none.
template <typename TPoint>
class AIncidentPointByActiveSystem : public Ecs::AReactiveSystem<IncidentEntity> {
public:
protected:
    AIncidentPointByActiveSystem(::Shared::IncidentContextProvider& incidents, MapContext& scene,
                                 WorldCanvasContext& worldCanvas, const Ui::IIconDatabase& icons);

    bool Filter(IncidentEntity* entity) override;
    void React(std::vector<IncidentEntity*>& entities) override;

private:
    MapContext& _scene;
    WorldCanvasContext& _worldCanvas;
    const Ui::IIconDatabase& _icons;
};

extern template class AIncidentPointByActiveSystem<ConvoyPoint>;
extern template class AIncidentPointByActiveSystem<NestPoint>;

// The convoy's point at the location an active escort moves to.
class CreateConvoyPointByActiveSystem final : public AIncidentPointByActiveSystem<ConvoyPoint> {
public:
    CreateConvoyPointByActiveSystem(::Shared::IncidentContextProvider& incidents, MapContext& scene,
                                    WorldCanvasContext& worldCanvas, const Ui::IIconDatabase& icons);
    ~CreateConvoyPointByActiveSystem() override;
};

// A nest's point at the location an active nest, not cooling down, moves to.
class CreateNestPointByActiveSystem final : public AIncidentPointByActiveSystem<NestPoint> {
public:
    CreateNestPointByActiveSystem(::Shared::IncidentContextProvider& incidents, MapContext& scene,
                                  WorldCanvasContext& worldCanvas, const Ui::IIconDatabase& icons);
    ~CreateNestPointByActiveSystem() override;
};

// What CreateNestPointByLoadSystem keeps.
struct CreateNestPointByLoadSystemNeeds {
    WorldCanvasContext& _worldCanvas;
    const Ui::IIconDatabase& _icons;
};

// A nest's point as its location or map point appears, when the first incident at that location is
// an active nest not cooling down.
class CreateNestPointByLoadSystem final : public Ecs::AReactiveSystem<MapEntity>,
                                          private Platform::Di::Keeps<CreateNestPointByLoadSystemNeeds> {
public:
    CreateNestPointByLoadSystem(const CreateNestPointByLoadSystemNeeds& needs, MapContext& scene,
                                ::Shared::IncidentContextProvider& incidents);

protected:
    bool Filter(MapEntity* entity) override;
    void React(std::vector<MapEntity*>& entities) override;

private:
    IncidentContext& _incidents;
};

// What UpdatePlayerHomePointSystem keeps.
struct UpdatePlayerHomePointSystemNeeds {
    MapContext& _scene;
    WorldCanvasContext& _worldCanvas;
};

// Moves the player's home point to the new current location. Without the point, or without the
// location in the scene, nothing changes.
class UpdatePlayerHomePointSystem final : public Ecs::AReactiveSystem<SharedEntity>,
                                          private Platform::Di::Keeps<UpdatePlayerHomePointSystemNeeds> {
public:
    UpdatePlayerHomePointSystem(const UpdatePlayerHomePointSystemNeeds& needs, ::Shared::SharedContextProvider& shared);

protected:
    bool Filter(SharedEntity* entity) override;
    void React(std::vector<SharedEntity*>& entities) override;
};

} // namespace Ecs::Maps
