#pragma once

// A headless map scene for the trips under way: the project-wide and the scene Map contexts, the
// world-space points, the path renderer with its line template, two markers, an attack's map point,
// a clock whose real time the test moves, and the path systems as the map manifest binds them.

#include "world/map/MapStateSystems.h"
#include "world/map/PathSystems.h"
#include "world/map/SimpleMapPathCalculator.h"
#include "world/map/paths/MapPathRendererBehaviour.h"
#include "world/map/paths/MapPathSystems.h"
#include "world/map/paths/MapPointPositionUpdateHandlers.h"

#include "core/time/Clock.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "platform/engine/SceneHost.h"
#include "platform/render/Material.h"
#include "platform/render/Renderers.h"
#include "support/scene/ManifestScene.h"
#include "ui/elements/scene/MovableLineRenderer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace PathTests {

using Ecs::Duderos::MovableLineRenderer;
using Ecs::Maps::EMapPointPathType;
using Platform::Vector3;

inline constexpr Platform::Color Red{1.0f, 0.0f, 0.0f, 1.0f};

// Real time as the test sets it, in Unix seconds with a fraction.
class TestClock final : public Ecs::IClock {
public:
    float Time() const override { return 0.0f; }
    std::int64_t Timestamp() const override { return static_cast<std::int64_t>(now); }
    double RealtimeTimestamp() const override { return now; }
    std::int64_t GetTimestampWithOffset(float duration) const override {
        return Timestamp() + static_cast<std::int64_t>(duration);
    }
    std::int32_t GetTimeOffset(std::int64_t) const override { return 0; }

    double now = 1'700'000'000.0;
};

// The map scene's path renderer object: the renderer, its colours (red for the player's lines, none
// for the attacks') and an inactive line template that scrolls at speed 2.
struct Renderer {
    explicit Renderer(Platform::Engine::SceneHost& host) : object(host.CreateObject("PathRenderer")) {
        behaviour = &object.AddBehaviour<Ecs::Maps::MapPathRendererBehaviour>();
        colors = &object.AddBehaviour<Ecs::Maps::MapPathRendererColoredBehaviour>();
        colors->_colorsByTypes = {{EMapPointPathType::Player, Red}};
        behaviour->_coloredBehaviour = object.GetBehaviourRefTo(*colors);

        Platform::Engine::SceneObject& line = object.CreateChild("Line");
        auto& drawn = line.AddBehaviour<Platform::Render::LineRenderer>();
        drawn.SharedMaterial(std::make_shared<Platform::Render::Material>("MapPath"));
        auto& movable = line.AddBehaviour<MovableLineRenderer>();
        movable._line = line.GetBehaviourRefTo(drawn);
        movable._offset = {0.5f, 0.0f};
        movable.SetSpeed(2.0f);
        line.SetActive(false);
        behaviour->_lineRenderer = line.GetBehaviourRefTo(movable);
        templateLine = &movable;
    }

    // The lines made so far beside the template.
    std::size_t Copies() const { return object.ChildCount() - 1; }

    Platform::Engine::SceneObject& object;
    Ecs::Maps::MapPathRendererBehaviour* behaviour = nullptr;
    Ecs::Maps::MapPathRendererColoredBehaviour* colors = nullptr;
    MovableLineRenderer* templateLine = nullptr;
};

class PathWorld {
public:
    static constexpr const char* Base = "Location.Base";
    static constexpr const char* Forest = "Location.Forest";
    static constexpr const char* AttackPoint = "Incident.Attack";

    PathWorld() {
        project.InitializeEntityIndices();
        MapEntity* entity = scene.CreateEntity();
        entity->AddName(Ecs::Maps::MapPathRendererBehaviour::EntityName);
        entity->AddBehaviour(renderer.object.GetBehaviourRefTo(*renderer.behaviour));
        Marker(Base, Vector3(0, 0, 0));
        Marker(Forest, Vector3(10, 0, 0));
        Marker(AttackPoint, Vector3(-20, 0, 0));
        SharedEntity* you = shared.CreateEntity();
        you->isPlayer(true);
        you->AddLocation(Plan::LocationId(Base));
        // The kernel's start: the points initializer reads the queue.
        mapScene.Initialize();
    }

    MapEntity& Marker(const std::string& name, Vector3 position) {
        MapEntity* marker = scene.CreateEntity();
        marker->AddName(name);
        marker->AddLocation(Plan::LocationId(name));
        marker->AddPosition(position);
        return *marker;
    }

    WorldCanvasEntity& Element(Ecs::WorldCanvas::EWorldCanvasUiType type) {
        WorldCanvasEntity* element = worldCanvas.CreateEntity();
        element->AddElementType(type);
        return *element;
    }

    // A queued point along the arc between two markers, departing now.
    Ecs::Maps::MapPointPath Point(const std::string& name, EMapPointPathType type, const std::string& from,
                                  const std::string& to, std::int32_t duration) {
        Ecs::Maps::MapPointPath point;
        point.Name = name;
        point.Type = type;
        point.Reference = calculator.GetPath(::GetEntityWithName(scene, from)->position().Vector,
                                             ::GetEntityWithName(scene, to)->position().Vector);
        point.Duration = duration;
        point.DepartureTimestamp = clock.now;
        point.Departure = Plan::LocationId(from);
        point.Destination = Plan::LocationId(to);
        return point;
    }

    // Appends the points to the queue and replaces it with the same list, as the path creators do.
    void Queue(const std::vector<Ecs::Maps::MapPointPath>& points) {
        std::vector<Ecs::Maps::MapPointPath> queue = project.mapPathPoints().Points;
        queue.insert(queue.end(), points.begin(), points.end());
        project.ReplaceMapPathPoints(queue);
    }
    const std::vector<Ecs::Maps::MapPointPath>& Queued() { return project.mapPathPoints().Points; }

    MapEntity* Path(const std::string& name) { return ::GetEntityWithName(scene, name); }

    // One frame of the map scene's path systems, in their binding order.
    void Frame() {
        mapScene.Execute();
        mapScene.Cleanup();
    }

    // The map scene's path rows, with the path calculator, the arrival, the clearing and the entity
    // cleaner at their own places among them.
    static Support::Scene::ManifestScene Scene(PathWorld& world) {
        Support::Scene::ManifestScene scene({"world/map/paths"}, Support::Scene::MapScene());
        scene.AddRow("SimpleMapPathCalculator")
            .AddRow("PathCompleteSystem")
            .AddRow("PathClearOnCompleteSystem")
            .AddRow("MapEntityCleanerSystem");
        scene.Provide(world.provider).Provide(world.sharedProvider).Provide<Ecs::IClock>(world.clock).Build();
        return scene;
    }

    Platform::Engine::SceneHost host;
    MapContext project;
    SharedContext shared;
    ::Shared::MapContextProvider provider{Platform::Di::byHand, project};
    ::Shared::SharedContextProvider sharedProvider{shared};
    TestClock clock;
    Support::Scene::ManifestScene mapScene = Scene(*this);
    MapContext& scene = mapScene.Contexts().map();
    WorldCanvasContext& worldCanvas = mapScene.Contexts().worldCanvas();
    Renderer renderer{host};
    Ecs::Maps::SimpleMapPathCalculator& calculator = mapScene.Get<Ecs::Maps::SimpleMapPathCalculator>();
    Ecs::Maps::PlayerPointPositionUpdateHandler& player = mapScene.Get<Ecs::Maps::PlayerPointPositionUpdateHandler>();
    Ecs::Maps::MutantAttackPositionUpdateHandler& attack = mapScene.Get<Ecs::Maps::MutantAttackPositionUpdateHandler>();
    Ecs::Maps::MapPathSystemVisibilitySetter& setter = mapScene.Get<Ecs::Maps::MapPathSystemVisibilitySetter>();
    Ecs::Maps::MapPathPointsInitializer& initializer = mapScene.Get<Ecs::Maps::MapPathPointsInitializer>();
    Ecs::Maps::CreateMapPathSystem& create = mapScene.Get<Ecs::Maps::CreateMapPathSystem>();
    Ecs::Maps::ButtonPathAddedSystem& buttons = mapScene.Get<Ecs::Maps::ButtonPathAddedSystem>();
    Ecs::Maps::UpdateMapPathSystem& update = mapScene.Get<Ecs::Maps::UpdateMapPathSystem>();
};

} // namespace PathTests
