#pragma once

// What switches a scene's queue on: the player's creation in a gameplay location, the splash
// beginning to hide on the world map. Nothing switches it off again.

#include "creatures/IOnCreatePlayerListener.h"
#include "platform/di/Injection.h"
#include "startup/splash/SplashState.h"

class DeferredMessageContext;

namespace Ecs::DeferredMessage {

// Sets Active on the queue entity, making it when the scene has none yet.
void ActivateQueue(DeferredMessageContext& context);

// What GameplayDeferredActivateProcessor keeps.
struct GameplayDeferredActivateProcessorNeeds {
    DeferredMessageContext& _context;
};

class GameplayDeferredActivateProcessor final : public Games::IOnCreatePlayerListener,
                                                private Platform::Di::Keeps<GameplayDeferredActivateProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Games::IOnCreatePlayerListener>;
    using Keeps::Keeps;

    void OnCreatePlayer() override { ActivateQueue(_context); }
};

// What MapDeferredActivateProcessor keeps.
struct MapDeferredActivateProcessorNeeds {
    DeferredMessageContext& _context;
};

class MapDeferredActivateProcessor final : public Ui::IOnSplashStateChangedListener,
                                           private Platform::Di::Keeps<MapDeferredActivateProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Ui::IOnSplashStateChangedListener>;
    using Keeps::Keeps;

    // Only HideBegin switches the queue on.
    void OnSplashStateChanged(Ui::ESplashState state) override;
};

} // namespace Ecs::DeferredMessage
