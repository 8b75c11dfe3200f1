#pragma once

// How the world map's plan announces itself and how the announcement reaches the scene: the plan
// behaviour, the two signals of the map's start and the handler that fans them out to the
// listeners in binding order.

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/SceneObject.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "startup/scenes/keys/LocationId.h"
#include "world/map/IOnMapInitializedListener.h"
#include "world/map/MapKeys.h"
#include "world/map/MapMarkerInterfaces.h"
#include "world/map/keys/IOnMapLoadedListener.h"

#include <functional>
#include <vector>

class MapEntity;

namespace Platform::Tasks {
class MainThreadScheduler;
}

namespace Ecs::Maps {

// The authored layout of the world map. When the scene starts it waits a frame, then once per frame
// looks whether the project bus has the plan-loaded signal declared with a handler listening, and
// fires it once carrying itself. The routine ends with the behaviour.
class MapPlanBehaviour final : public Platform::Engine::ABehaviour {
public:
    // The project container's bus, or nullptr while there is none.
    using BusSource = std::function<Platform::Di::SignalBus*()>;

    MapPlanBehaviour(Platform::Tasks::MainThreadScheduler& scheduler, BusSource projectBus);

    // One per location marker; each is an IMapLocationMarker.
    std::vector<Platform::Engine::Ref<Platform::Engine::ABehaviour>> _locations;
    // The places where incidents can appear.
    std::vector<Platform::Engine::Ref<Platform::Engine::ABehaviour>> _eventPoints;
    // Its world position is the camera holder's.
    Platform::Engine::Ref<Platform::Engine::SceneObject> _cameraPoint;
    // The map's path renderer.
    Platform::Engine::Ref<Platform::Engine::ABehaviour> PathRenderer;
    // Nothing reads it.
    Platform::Engine::Ref<Platform::Engine::ABehaviour> Point;
    // Their position and scale describe two rectangles on the ground.
    Platform::Engine::Ref<Platform::Engine::SceneObject> CameraPositionLimitMin;
    Platform::Engine::Ref<Platform::Engine::SceneObject> CameraPositionLimitMax;

    const std::vector<Platform::Engine::Ref<Platform::Engine::ABehaviour>>& Locations() const { return _locations; }
    const std::vector<Platform::Engine::Ref<Platform::Engine::ABehaviour>>& EventPoints() const { return _eventPoints; }
    Platform::Engine::SceneObject* CameraPoint() const { return _cameraPoint.Get(); }

    // Whether the plan has been handed to the bus.
    bool Announced() const { return _announced; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    Platform::Tasks::Task<> Announce();

    Platform::Tasks::MainThreadScheduler& _scheduler;
    BusSource _projectBus;
    Platform::Tasks::CancellationSource _lifetime;
    Platform::Tasks::Task<> _announcement;
    bool _started = false;
    bool _announced = false;
};

struct OnMapPlanLoadedSignal {
    MapPlanBehaviour* Plan = nullptr;
};

struct OnMapPlanInitializedSignal {};

// What OnMapPlanLoadedSignalHandler keeps.
struct OnMapPlanLoadedSignalHandlerNeeds {
    std::vector<IOnMapLoadedListener*> _loaded;
    std::vector<IOnMapInitializedListener*> _initialized;
};

// Hands the two rounds of the map's start to their listeners. The signals are declared on the
// project bus once, for every later visit; this scene's subscriptions go with the scene.
class OnMapPlanLoadedSignalHandler final : public Platform::Di::IInitializable,
                                           public Platform::Di::IDisposable,
                                           private Platform::Di::Keeps<OnMapPlanLoadedSignalHandlerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::IDisposable>;

    // The bus is the scene's; the project's is the root of its parents.
    OnMapPlanLoadedSignalHandler(const OnMapPlanLoadedSignalHandlerNeeds& needs, Platform::Di::SignalBus& bus)
        : Keeps(needs), _bus(Root(bus)) {}
    ~OnMapPlanLoadedSignalHandler() override;

    void Initialize() override;
    void Dispose() override;

private:
    static Platform::Di::SignalBus& Root(Platform::Di::SignalBus& bus) {
        Platform::Di::SignalBus* root = &bus;
        while (root->Parent() != nullptr) root = root->Parent();
        return *root;
    }

    // Each listener in list order; a failing one stops the rest and its failure goes on.
    void ProcessLoaded(const OnMapPlanLoadedSignal& signal);
    void ProcessInitialized(const OnMapPlanInitializedSignal& signal);

    Platform::Di::SignalBus& _bus;
    Platform::Di::SignalToken _loadedToken = 0;
    Platform::Di::SignalToken _initializedToken = 0;
};

} // namespace Ecs::Maps
