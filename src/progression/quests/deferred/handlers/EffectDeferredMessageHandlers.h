#pragma once

// The handlers whose effect outlives their message, which ends the frame after it is applied: the
// convoy's way home, the full-inventory line, the need-item prompt, the level-up and a sound.

#include "ecs/ProjectContextProviders.h"
#include "platform/di/Injection.h"
#include "platform/di/SignalBus.h"
#include "progression/quests/deferred/IDeferredMessageHandler.h"
#include "ui/framework/windows/keys/IWindowsController.h"

class GameContext;

namespace Ecs::DeferredMessage {

class OpenNeedCraftItemProcessor;

// Waits until a main window (the HUD, the world map) is on top, so nothing else is open. Until the
// scene's first window change it waits.
class ARootDeferredMessageHandler : public IDeferredMessageHandler, public Tarvesk::Windows::IOnWindowChangeListener {
public:
    using Interfaces = Platform::Di::Interfaces<IDeferredMessageHandler, Tarvesk::Windows::IOnWindowChangeListener>;

    bool InProgress() const override { return false; }
    bool Accept(DeferredMessageEntity&) override { return _isRoot; }
    void OnWindowChange(Tarvesk::Windows::IWindow* window) override;

private:
    bool _isRoot = false;
};

// What ConvoyFailDeferredMessageHandler keeps.
struct ConvoyFailDeferredMessageHandlerNeeds {
    Platform::Di::SignalBus& _signals;
};

// Sends the player back to the base.
class ConvoyFailDeferredMessageHandler final : public ARootDeferredMessageHandler,
                                               private Platform::Di::Keeps<ConvoyFailDeferredMessageHandlerNeeds> {
public:
    static constexpr const char* BaseLocation = "Location.Base";

    using Injection = Interfaces;
    // Declares the go-to-location signal when nobody has, as optional: its listener comes with the
    // HUD's travel.
    explicit ConvoyFailDeferredMessageHandler(const ConvoyFailDeferredMessageHandlerNeeds& needs);

    EDeferredMessageType Type() const override { return EDeferredMessageType::ConvoyFail; }
    void Apply(DeferredMessageEntity& message) override;
};

// What NoFreeSpaceDeferredMessageHandler keeps.
struct NoFreeSpaceDeferredMessageHandlerNeeds {
    GameContext& _game;
};

// The player says the inventory is full.
class NoFreeSpaceDeferredMessageHandler final : public ARootDeferredMessageHandler,
                                                private Platform::Di::Keeps<NoFreeSpaceDeferredMessageHandlerNeeds> {
public:
    static constexpr const char* MessageKey = "Message.FullInventory";
    static constexpr float Duration = 6.0f;

    using Injection = Interfaces;
    using Keeps::Keeps;

    EDeferredMessageType Type() const override { return EDeferredMessageType::InventoryNoFreeSpace; }
    void Apply(DeferredMessageEntity& message) override;
};

// What OpenNeedCraftDeferredMessageHandler keeps.
struct OpenNeedCraftDeferredMessageHandlerNeeds {
    OpenNeedCraftItemProcessor& _processor;
};

// Hands the message's OpenNeedCraftItemData to the need-item prompt.
class OpenNeedCraftDeferredMessageHandler final
    : public ARootDeferredMessageHandler,
      private Platform::Di::Keeps<OpenNeedCraftDeferredMessageHandlerNeeds> {
public:
    using Injection = Interfaces;
    using Keeps::Keeps;

    EDeferredMessageType Type() const override { return EDeferredMessageType::OpenNeedCraftItem; }
    // Throws "Inconsistent data!" for a message without its data.
    void Apply(DeferredMessageEntity& message) override;
};

// What LevelUpDeferredMessageHandler keeps.
struct LevelUpDeferredMessageHandlerNeeds {
    ::Shared::SoundContextProvider& _sound;
    GameContext& _game;
};

// Plays "NewLvl", then gives the player the level-up effect.
class LevelUpDeferredMessageHandler final : public IDeferredMessageHandler,
                                            private Platform::Di::Keeps<LevelUpDeferredMessageHandlerNeeds> {
public:
    static constexpr const char* SoundName = "NewLvl";
    static constexpr const char* Effect = "PlayerLevelUpEffect";

    using Injection = Platform::Di::Interfaces<IDeferredMessageHandler>;
    using Keeps::Keeps;

    EDeferredMessageType Type() const override { return EDeferredMessageType::LevelUp; }
    bool InProgress() const override { return false; }
    bool Accept(DeferredMessageEntity&) override { return true; }
    void Apply(DeferredMessageEntity& message) override;
};

// What SoundDeferredMessageHandler keeps.
struct SoundDeferredMessageHandlerNeeds {
    ::Shared::SoundContextProvider& _sound;
};

// Plays the message's Sound.
class SoundDeferredMessageHandler final : public IDeferredMessageHandler,
                                          private Platform::Di::Keeps<SoundDeferredMessageHandlerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IDeferredMessageHandler>;
    using Keeps::Keeps;

    EDeferredMessageType Type() const override { return EDeferredMessageType::Sound; }
    bool InProgress() const override { return false; }
    bool Accept(DeferredMessageEntity&) override { return true; }
    void Apply(DeferredMessageEntity& message) override;
};

} // namespace Ecs::DeferredMessage
