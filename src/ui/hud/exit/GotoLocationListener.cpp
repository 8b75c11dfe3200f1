/*
 * Turns two bus signals into flags on scene entities: a goto request sets the mark to load, a
 * preload request the preload flag. Both find their scene through FirstScene, which throws when
 * the location has none. Initialize makes the subscriptions and Dispose ends them; the handlers
 * capture this, so they must not outlive the listener. An accepted goto sets _blockInput, which
 * nothing here clears, while preloads are still served.
 */
#include "ui/hud/exit/GotoLocationListener.h"

#include "creatures/sound/SoundContextExtensions.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Scene/SceneEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "startup/scenes/SceneNames.h"
#include "startup/scenes/ScenePreloadSystem.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <string>

namespace Ui::Hud {

GotoLocationListener::GotoLocationListener(const GotoLocationListenerNeeds& needs,
                                           ::Shared::SharedContextProvider& shared,
                                           ::Shared::SoundContextProvider& sound,
                                           ::Shared::SceneContextProvider& scenes)
    : Keeps(needs), _shared(shared.Context()), _sound(sound.Context()), _scenes(scenes.Context()) {}

// Covers an owner that never called Dispose; after an explicit call the _subscribed check makes
// this one do nothing.
GotoLocationListener::~GotoLocationListener() { Dispose(); }

void GotoLocationListener::Initialize() {
    // The declaration comes before the subscription and only where it is missing, since another
    // class may have declared the signal first.
    if (!_bus.IsDeclared<Zelk::Scenes::OnPreloadSceneSignal>()) {
        _bus.DeclareSignal<Zelk::Scenes::OnPreloadSceneSignal>().OptionalSubscriber();
    }
    _preloadToken = _bus.Subscribe<Zelk::Scenes::OnPreloadSceneSignal>(
        [this](const Zelk::Scenes::OnPreloadSceneSignal& signal) { OnPreload(signal); });
    // Those who leave declare it too, as optional, when they come first.
    if (!_bus.IsDeclared<OnGotoLocation>()) _bus.DeclareSignal<OnGotoLocation>().OptionalSubscriber();
    _gotoToken = _bus.Subscribe<OnGotoLocation>([this](const OnGotoLocation& signal) { OnGotoMap(signal); });
    _subscribed = true;
}

void GotoLocationListener::Dispose() {
    if (!_subscribed) return;
    _subscribed = false;
    // A token already gone is as unsubscribed as it needs to be.
    (void)_bus.Unsubscribe<Zelk::Scenes::OnPreloadSceneSignal>(_preloadToken);
    // False when the bus let the token go already: nothing left to undo.
    (void)_bus.Unsubscribe<OnGotoLocation>(_gotoToken);
}

// Takes the first scene the index yields; further scenes of the same location are ignored.
SceneEntity& GotoLocationListener::FirstScene(const Plan::LocationId& location) const {
    const auto& scenes = ::GetEntitiesWithLocation(_scenes, location);
    for (SceneEntity* scene : scenes) return *scene;
    throw Platform::Exception(EmptyError);
}

void GotoLocationListener::OnGotoMap(const OnGotoLocation& signal) {
    if (_blockInput) return;
    const Plan::LocationId map(std::string(Ecs::Databases::LocationName::Map));
    // No location and the map's own name both mean the map, so either request ends with the map as
    // target.
    const bool toMap = signal.Location == Plan::LocationId::None() || signal.Location == map;
    const Plan::LocationId& target = toMap ? map : signal.Location;
    SceneEntity& scene = FirstScene(target);

    _blockInput = true;
    Ecs::Sound::SoundContextExtensions::StopAllSounds(_sound);
    SharedEntity* player = _shared.playerEntity();
    if (player != nullptr) {
        // Going to the map leaves Location alone and changes only CurrentLocation: from location
        // A, Location stays A while CurrentLocation becomes the map. For another target, Location
        // is replaced only when it is absent or different.
        if (!toMap && (!player->hasLocation() || player->location().Name != target)) player->ReplaceLocation(target);
        player->ReplaceCurrentLocation(target);
    }
    scene.isMarkToLoad(true);
}

void GotoLocationListener::OnPreload(const Zelk::Scenes::OnPreloadSceneSignal& signal) {
    FirstScene(signal.LocationId).isPreload(true);
}

} // namespace Ui::Hud
