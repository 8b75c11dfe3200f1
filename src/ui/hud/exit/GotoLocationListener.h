#pragma once

// The one receiver of the requests to leave the location: the first request of a scene stops the
// sounds, records the target in the Shared state and marks its scene to load; the requests to
// preload a location mark its scene to load in the background.

#include "ecs/ProjectContextProviders.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/di/SignalBus.h"
#include "startup/scenes/keys/LocationId.h"

class SceneEntity;

namespace Ui::Hud {
struct OnGotoLocation;
}
namespace Zelk::Scenes {
struct OnPreloadSceneSignal;
}

namespace Ui::Hud {

// What GotoLocationListener keeps.
struct GotoLocationListenerNeeds {
    Platform::Di::SignalBus& _bus;
};

class GotoLocationListener final : public Platform::Di::IInitializable,
                                   public Platform::Di::IDisposable,
                                   private Platform::Di::Keeps<GotoLocationListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::IDisposable>;

    // The first-element look-up's failure when a location has no scene.
    static constexpr const char* EmptyError = "IEnumerable is Empty!";

    GotoLocationListener(const GotoLocationListenerNeeds& needs, ::Shared::SharedContextProvider& shared,
                         ::Shared::SoundContextProvider& sound, ::Shared::SceneContextProvider& scenes);
    ~GotoLocationListener() override;
    GotoLocationListener(const GotoLocationListener&) = delete;
    GotoLocationListener& operator=(const GotoLocationListener&) = delete;

    // Declares both signals where nobody has yet and subscribes to them.
    void Initialize() override;
    void Dispose() override;

    // Blocked after the first accepted request of the scene.
    bool IsBlocked() const { return _blockInput; }

private:
    // The target's scene is looked up before anything changes: a location without one raises
    // "IEnumerable is Empty!" and leaves the player free and the Shared state as it was.
    void OnGotoMap(const OnGotoLocation& signal);
    void OnPreload(const Zelk::Scenes::OnPreloadSceneSignal& signal);
    SceneEntity& FirstScene(const Plan::LocationId& location) const;

    bool _blockInput = false;
    SharedContext& _shared;
    SoundContext& _sound;
    SceneContext& _scenes;
    Platform::Di::SignalToken _preloadToken = 0;
    Platform::Di::SignalToken _gotoToken = 0;
    bool _subscribed = false;
};

} // namespace Ui::Hud
