#pragma once

// The location markers' part of the map's start: a pooled marker under the map's icon layer for
// every location, and the marker's enter buttons wired to the location window.

#include "core/ids/InstanceId.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Map/MapFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/engine/SceneObject.h"
#include "world/map/MapMarkerInterfaces.h"

#include <vector>

class SoundContext;

namespace Platform::Ui {
class Button;
class RectTransform;
} // namespace Platform::Ui

namespace Ecs::Maps {

// What CreateUiLocationSystem keeps.
struct CreateUiLocationSystemNeeds {
    ILocationMarkerPool& _pool;
    DuderoContext& _dudero;
};

// Every new location of the scene (not its paths, raids or points) gets a marker under
// "Root.Map.MapIcon", its action-icon position, and a redraw.
class CreateUiLocationSystem final : public Ecs::AReactiveSystem<MapEntity>,
                                     private Platform::Di::Keeps<CreateUiLocationSystemNeeds> {
public:
    static constexpr const char* Parent = "Root.Map.MapIcon";

    CreateUiLocationSystem(const CreateUiLocationSystemNeeds& needs, MapContext& scene);

protected:
    bool Filter(MapEntity* entity) override;
    void React(std::vector<MapEntity*>& entities) override;
};

// What CreateLocationButtonSystem keeps.
struct CreateLocationButtonSystemNeeds {
    MapContext& _scene;
};

// A linked marker's enter buttons each play "MapBtn" and flag the location Clicked, which opens its
// window; the marker is redrawn. The subscriptions end with the system.
class CreateLocationButtonSystem final : public ::Ecs::AReactiveSystem<MapEntity, Platform::Di::IDisposable>,
                                         private Platform::Di::Keeps<CreateLocationButtonSystemNeeds> {
public:
    static constexpr const char* ClickSound = "MapBtn";

    CreateLocationButtonSystem(const CreateLocationButtonSystemNeeds& needs, ::Shared::SoundContextProvider& sound);
    ~CreateLocationButtonSystem() override;

    void Dispose() override;

protected:
    bool Filter(MapEntity* entity) override;
    void React(std::vector<MapEntity*>& entities) override;

private:
    struct Subscription {
        Platform::Engine::Ref<Platform::Ui::Button> Button;
        std::uint64_t Token = 0;
    };

    void Click(const InstanceId& location);

    SoundContext& _sound;
    std::vector<Subscription> _subscriptions;
};

} // namespace Ecs::Maps
