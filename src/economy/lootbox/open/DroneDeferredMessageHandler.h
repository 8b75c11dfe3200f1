#pragma once

// The burglar drone's visit after the player took a loot-crate chest: the chest plays its drone, its
// pick-up sound sounds, a crate of its grade fills the first free slot and the player says so.

#include "creatures/sound/ActionSounds.h"
#include "platform/di/Injection.h"
#include "progression/quests/deferred/IDeferredMessageHandler.h"

class GameContext;
class SoundContext;
class StructureContext;

namespace Shared {
class SoundContextProvider;
}
namespace Ecs::Lootbox {

class LootboxFactory;

// Whether a help message is on screen; a drone waits behind it.
class IHelpMessageActivity {
public:
    virtual ~IHelpMessageActivity() = default;
    virtual bool IsActive() const = 0;
};

// What DroneDeferredMessageHandler keeps.
struct DroneDeferredMessageHandlerNeeds {
    StructureContext& _structure;
    GameContext& _game;
    LootboxFactory& _factory;
    Ecs::Sound::IActionSounds& _actionSounds;
    const IHelpMessageActivity& _helpMessagePresenter;
};

class DroneDeferredMessageHandler final : public Ecs::DeferredMessage::IDeferredMessageHandler,
                                          private Platform::Di::Keeps<DroneDeferredMessageHandlerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Ecs::DeferredMessage::IDeferredMessageHandler>;

    // The help is the help message panel's presenter in a scene.
    DroneDeferredMessageHandler(const DroneDeferredMessageHandlerNeeds& needs, ::Shared::SoundContextProvider& sound);

    Ecs::DeferredMessage::EDeferredMessageType Type() const override;
    bool InProgress() const override { return false; }
    bool Accept(DeferredMessageEntity& message) override;
    // The chest (Owner) and the caller (Target) may be gone by now: what is missing is skipped.
    void Apply(DeferredMessageEntity& message) override;

private:
    SoundContext& _sound;
};

} // namespace Ecs::Lootbox
