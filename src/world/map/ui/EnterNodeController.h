#pragma once

// Entering a location from the map: the loading splash shows the location and the player's needs,
// the camera flies to the marker, and a moment later the location is asked for. Once per map scene.

#include "ecs/ContextProviders.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/di/Injection.h"
#include "startup/splash/PlayerStats.h"

#include <memory>
#include <string>

class GameContext;
class MapContext;
class MapEntity;
class SharedContext;

namespace Ecs::Building::Ui {
class BuildingCameraModel;
}
namespace Ecs::Umpire {
class CharacterDatabase;
}
namespace Map::Configs {
class LocationPreviewSettings;
}
namespace Platform::Di {
class SignalBus;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Zelk {
class SplashScreenProvider;
}

namespace Map::Ui {

// The player's saved needs, with the maxima of the player's character row at the saved level (the
// first row below level 1, the last past the table). All zero without a saved character.
Ecs::Umpire::PlayerStats GetPlayerStats(SharedContext& shared, const Ecs::Umpire::CharacterDatabase& characters);

// What EnterNodeController keeps.
struct EnterNodeControllerNeeds {
    Platform::Di::SignalBus& _bus;
    Zelk::SplashScreenProvider& _splash;
    ::Shared::SoundContextProvider& _sound;
    MapContext& _scene;
    ::Shared::MapContextProvider& _map;
    GameContext& _game;
    Ecs::Building::Ui::BuildingCameraModel& _camera;
    const Ecs::Umpire::CharacterDatabase& _characters;
    const Map::Configs::LocationPreviewSettings& _previews;
    Platform::Tween::TweenManager& _tweens;
};

class EnterNodeController final : private Platform::Di::Keeps<EnterNodeControllerNeeds> {
public:
    static constexpr const char* NearCamera = "MapNear";
    static constexpr int NearPriority = 1000;
    static constexpr float FlightDuration = 0.45f;
    // After the flight, in real time, so a paused map still goes.
    static constexpr float GotoDelay = 0.5f;

    EnterNodeController(const EnterNodeControllerNeeds& needs, ::Shared::SharedContextProvider& shared)
        : Keeps(needs), _shared(shared.Context()) {}

    // Enters the location of that name; ignored once an entry is under way. A name without its
    // markers on both maps is logged and enters nothing.
    void Open(const std::string& name);
    bool IsEntering() const { return _entering; }

private:
    void Fly(MapEntity& marker);

    bool _entering = false;
    // Tells the flight and the delayed signal, which outlive a scene, that this controller is gone.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    SharedContext& _shared;
};

} // namespace Map::Ui
