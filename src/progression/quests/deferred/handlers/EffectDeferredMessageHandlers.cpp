/*
 * Starts effects that need no further care from the queue: a signal, a spoken line, a prompt, a
 * sound or a character effect. The first three handlers wait for a main window through the flag
 * OnWindowChange keeps, while the level-up and the sound are taken at once. Missing message data
 * makes Apply throw, which ends the message; a missing player is only logged, and the message
 * counts as shown.
 */
#include "progression/quests/deferred/handlers/EffectDeferredMessageHandlers.h"

#include "creatures/GameContextExtensions.h"
#include "creatures/sound/SoundContextExtensions.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/Exception.h"
#include "progression/quests/deferred/handlers/OpenNeedCraftItemProcessor.h"
#include "services/logging/D.h"
#include "ui/framework/windows/keys/WindowMarkers.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <string>

namespace Ecs::DeferredMessage {

void ARootDeferredMessageHandler::OnWindowChange(Tarvesk::Windows::IWindow* window) {
    // The cast gives null both for a null window and for one that is not an IMainWindow, so in
    // either case Accept refuses until a main window is reported.
    _isRoot = dynamic_cast<Tarvesk::Windows::IMainWindow*>(window) != nullptr;
}

ConvoyFailDeferredMessageHandler::ConvoyFailDeferredMessageHandler(const ConvoyFailDeferredMessageHandlerNeeds& needs)
    : Keeps(needs) {
    // The signal may already be declared on this bus by someone else, and then that declaration
    // stays as it is.
    if (!_signals.IsDeclared<Ui::Hud::OnGotoLocation>()) {
        _signals.DeclareSignal<Ui::Hud::OnGotoLocation>().OptionalSubscriber();
    }
}

void ConvoyFailDeferredMessageHandler::Apply(DeferredMessageEntity&) {
    _signals.Fire(Ui::Hud::OnGotoLocation{Plan::LocationId(std::string(BaseLocation))});
}

void NoFreeSpaceDeferredMessageHandler::Apply(DeferredMessageEntity&) {
    GameEntity* player = _game.playerEntity();
    // Returning normally lets TryShowMessage answer Shown, so the line is not tried again once a
    // player exists.
    if (player == nullptr) {
        D::Error("[NoFreeSpaceDeferredMessageHandler] No player to say that the inventory is full");
        return;
    }
    Games::GameContextExtensions::Speak(*player, Games::EMessageType::Error, MessageKey, false, Duration);
}

void OpenNeedCraftDeferredMessageHandler::Apply(DeferredMessageEntity& message) {
    // The component can be there with a null pointer in it, and the call below dereferences that
    // pointer.
    if (!message.hasOpenNeedCraftItemData() || message.openNeedCraftItemData().Value == nullptr)
        throw Platform::Exception("Inconsistent data!");
    _processor.Execute(*message.openNeedCraftItemData().Value);
}

void LevelUpDeferredMessageHandler::Apply(DeferredMessageEntity&) {
    // Played before the player is looked up, so the sound comes even when there is nobody to carry
    // the effect.
    Sound::SoundContextExtensions::Play(_sound.Context(), ::Audio::SoundId(std::string(SoundName)),
                                        Sound::ESoundType::Sound, 0.0f);
    GameEntity* player = _game.playerEntity();
    if (player == nullptr) {
        D::Error("[LevelUpDeferredMessageHandler] No player to show the level-up effect on");
        return;
    }
    player->ReplaceCharacterEffect(std::string(Effect));
}

void SoundDeferredMessageHandler::Apply(DeferredMessageEntity& message) {
    // Accept takes the message without checking for a Sound, so this is the first place where a
    // missing one is noticed.
    if (!message.hasSound()) {
        throw Platform::Exception("[SoundDeferredMessageHandler] The message " + message.id().Value.ToString() +
                                      " has no Sound",
                                  "Add it when the message is posted");
    }
    Sound::SoundContextExtensions::Play(_sound.Context(), message.sound().Value, Sound::ESoundType::Sound, 0.0f);
}

} // namespace Ecs::DeferredMessage
