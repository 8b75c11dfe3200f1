/*
 * Carries out the drone's delivery for one deferred message. Accept holds it back while a help
 * message is active; Apply then finds the chest and the caller by the ids in the message, and each
 * step checks for what it needs. The chest's part and the caller's line are independent, so either
 * can happen without the other.
 */
#include "economy/lootbox/open/DroneDeferredMessageHandler.h"

#include "creatures/GameContextExtensions.h"
#include "creatures/sound/ActionSounds.h"
#include "creatures/sound/SoundContextExtensions.h"
#include "economy/lootbox/LootboxFactory.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/anim/Animator.h"

namespace Ecs::Lootbox {

namespace {

constexpr const char* DeliveredMessage = "Burglar.Message.Delivered";
constexpr float SpeechSeconds = 2.0f;

// The hash is worked out on the first call and kept for later ones.
std::int32_t PlayTrigger() {
    static const std::int32_t play = Platform::Anim::Animator::StringToHash("Play");
    return play;
}

} // namespace

DroneDeferredMessageHandler::DroneDeferredMessageHandler(const DroneDeferredMessageHandlerNeeds& needs,
                                                         ::Shared::SoundContextProvider& sound)
    : Keeps(needs), _sound(sound.Context()) {}

Ecs::DeferredMessage::EDeferredMessageType DroneDeferredMessageHandler::Type() const {
    return Ecs::DeferredMessage::EDeferredMessageType::Drone;
}

// The message itself plays no part in the answer.
bool DroneDeferredMessageHandler::Accept(DeferredMessageEntity& /*message*/) {
    return !_helpMessagePresenter.IsActive();
}

void DroneDeferredMessageHandler::Apply(DeferredMessageEntity& message) {
    // The message holds an id and not a pointer, so the entity is looked up now and may be null.
    StructureEntity* chest = message.hasOwner() ? GetEntityWithId(_structure, message.owner().Id) : nullptr;
    if (chest != nullptr) {
        if (chest->hasBehaviour()) {
            // Neither a view nor an animator is needed for the delivery: without them the sound
            // and the crate still follow.
            if (Platform::Engine::ABehaviour* view = chest->behaviour().Component.Get()) {
                if (auto* animator = view->Owner().GetBehaviour<Platform::Anim::Animator>())
                    animator->SetTrigger(PlayTrigger());
            }
        }
        const Sound::ActionSounds::Entry* sounds = nullptr;
        // TryGet sets the entry pointer, so sounds is read just after it succeeded.
        if (chest->hasActionSoundType() && _actionSounds.TryGet(chest->actionSoundType().Type, sounds)) {
            if (sounds->Has(Sound::EActionSoundName::LootboxDronePickup)) {
                // A chest without a position plays its sound at the zero vector.
                const Platform::Vector3 position =
                    chest->hasPosition() ? chest->position().Vector : Platform::Vector3{};
                Sound::SoundContextExtensions::Play(_sound, sounds->Get(Sound::EActionSoundName::LootboxDronePickup),
                                                    Sound::ESoundType::Sound, position, 0.0f);
            }
        }
        // Every slot full: no crate, but the drone still came.
        if (chest->hasGrade()) (void)_factory.TryGiveLootbox(chest->grade().Value);
    }
    // Outside the chest's block, so the caller speaks even when the chest is gone or no slot was
    // free.
    GameEntity* caller = message.hasTarget() ? GetEntityWithId(_game, message.target().Id) : nullptr;
    if (caller != nullptr)
        Games::GameContextExtensions::Speak(*caller, Games::EMessageType::Info, DeliveredMessage, false, SpeechSeconds);
}

} // namespace Ecs::Lootbox
