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

class GameplayDeferredActivateProcessor final : public Games::IOnCreatePlayerListener {
public:
    using Injection = Platform::Di::Interfaces<Games::IOnCreatePlayerListener>;
    explicit GameplayDeferredActivateProcessor(DeferredMessageContext& context) : _context(context) {}

    void OnCreatePlayer() override { ActivateQueue(_context); }

private:
    DeferredMessageContext& _context;
};

class MapDeferredActivateProcessor final : public Ui::IOnSplashStateChangedListener {
public:
    using Injection = Platform::Di::Interfaces<Ui::IOnSplashStateChangedListener>;
    explicit MapDeferredActivateProcessor(DeferredMessageContext& context) : _context(context) {}

    // Only HideBegin switches the queue on.
    void OnSplashStateChanged(Ui::ESplashState state) override;

private:
    DeferredMessageContext& _context;
};

} // namespace Ecs::DeferredMessage
