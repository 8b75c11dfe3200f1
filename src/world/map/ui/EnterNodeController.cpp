/*
 * Takes the player from the map into a location. Open looks up the marker and the location by
 * name, silences the sounds, fills the splash, starts the camera flight and schedules the signal
 * that asks for the location. The flight and the signal are independent delayed callbacks, and
 * both test the same weak token before they act, because they can run after the controller is
 * gone. The entering flag lets a single entry through.
 */
#include "world/map/ui/EnterNodeController.h"

#include "character/CharacterDatabase.h"
#include "creatures/sound/SoundContextExtensions.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/di/SignalBus.h"
#include "platform/tween/TweenManager.h"
#include "services/logging/D.h"
#include "startup/splash/SplashScreenController.h"
#include "startup/splash/SplashScreenProvider.h"
#include "world/map/camera/BuildingCameraModel.h"
#include "world/map/markers/LocationPreviewSettings.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <algorithm>
#include <memory>

namespace Map::Ui {

namespace {

constexpr const char* PlayerCharacter = "Player";

} // namespace

Ecs::Umpire::PlayerStats GetPlayerStats(SharedContext& shared, const Ecs::Umpire::CharacterDatabase& characters) {
    SharedEntity* player = shared.playerEntity();
    if (player == nullptr || !player->hasSaveCharacter()) return {};
    const auto& saved = player->saveCharacter();
    // Levels count from 1 and rows from 0, so level 3 reads index 2. Level 0 would give -1 and is
    // raised to 0.
    const std::shared_ptr<Ecs::Umpire::Character> sheet =
        characters.GetCharacterSafe(PlayerCharacter, std::max(saved.Level - 1, 0));
    return {saved.Hunger, sheet->HungerMaximum, saved.Thirst, sheet->ThirstMaximum, saved.Psyche, sheet->Psyche};
}

void EnterNodeController::Open(const std::string& name) {
    if (_entering) return;
    // The name is looked up in two contexts: the marker supplies the id and the position, the
    // location the danger. Both are checked before anything changes, so a failed lookup leaves the
    // flag unset and a later call can still enter.
    MapEntity* marker = ::GetEntityWithName(_scene, name);
    MapEntity* location = ::GetEntityWithName(_map.Context(), name);
    if (marker == nullptr || location == nullptr || !marker->hasLocation()) {
        D::Error("[EnterNodeController]", "No map location [" + name + "] to enter:",
                 marker == nullptr ? "no marker" : (location == nullptr ? "no location" : "its marker has no id"));
        return;
    }
    Ecs::Sound::SoundContextExtensions::StopAllSounds(_sound.Context());

    // A copy, since the delayed callback needs the id after this call has returned.
    const Plan::LocationId id = marker->location().Name;
    const int danger = location->hasDanger() ? location->danger().Level : 0;
    _splash.GetSplash().OnOverrideScreen(name + ".Preview", "Map." + name, "Map." + name + ".Description", false, true,
                                         danger, GetPlayerStats(_shared, _characters),
                                         _previews.Get(id).PreviewYPosition);
    // May return early when there is no camera or position to work with; the splash and the
    // delayed signal go ahead all the same.
    Fly(*marker);
    // The callback captures the bus and the token instead of this, so it reads no member of a
    // controller that no longer exists.
    Platform::Di::SignalBus& bus = _bus;
    std::weak_ptr<int> alive = _alive;
    _tweens.DelayedCall(
        GotoDelay,
        [alive, &bus, id] {
            if (!alive.expired()) bus.Fire(::Ui::Hud::OnGotoLocation{id});
        },
        true);
    // Never cleared: the location replaces the map scene.
    _entering = true;
}

void EnterNodeController::Fly(MapEntity& marker) {
    // Raising the priority is optional: without the cameras entity, the named entry or a live
    // camera the step is skipped and the flight still starts.
    if (_game.hasVirtualCameras()) {
        if (auto* near = _game.virtualCamerasEntity()->virtualCameras().Cameras.Find(NearCamera)) {
            if (Platform::Cameras::VirtualCamera* camera = near->Get()) camera->Priority(NearPriority);
        }
    }
    // The map's drag camera coasts no more, so it does not pull the flight back.
    _camera.Stop();
    GameEntity* camera = _game.cameraEntity();
    if (camera == nullptr || !camera->hasPosition() || !marker.hasPosition()) {
        D::Warning("[EnterNodeController]", "No camera to fly to", marker.name().Value);
        return;
    }
    // Start and destination are copied, so the path stays a fixed straight line whatever becomes
    // of the marker during the flight.
    const Platform::Vector3 start = camera->position().Vector;
    const Platform::Vector3 destination = marker.position().Vector;
    // The tweens outlive the scene: a flight whose controller is gone moves nothing.
    std::weak_ptr<int> alive = _alive;
    GameContext& game = _game;
    // The tween runs a progress value from 0 to 1, not the position itself.
    _tweens.To<float>([] { return 0.0f; },
                      [alive, &game, start, destination](const float& value) {
                          if (alive.expired()) return;
                          // Looked up again at each step, because the camera entity may have been
                          // removed or replaced since the flight began.
                          GameEntity* target = game.cameraEntity();
                          if (target == nullptr) return;
                          // Keeps the camera between the two ends. From x 2 to x 10, a value of
                          // 0.5 puts it at x 6.
                          const float t = std::clamp(value, 0.0f, 1.0f);
                          target->ReplacePosition(start + (destination - start) * t);
                      },
                      1.0f, FlightDuration);
}

} // namespace Map::Ui
