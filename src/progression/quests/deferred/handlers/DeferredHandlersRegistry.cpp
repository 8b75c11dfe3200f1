// The deferred message handlers and the least windows and prompt they open, as the scene

#include "platform/di/catalog/Registration.h"
#include "progression/quests/deferred/handlers/DailyRewardDeferredMessageHandler.h"
#include "progression/quests/deferred/handlers/EffectDeferredMessageHandlers.h"
#include "progression/quests/deferred/handlers/IncreaseLevelEffectSystem.h"
#include "progression/quests/deferred/handlers/OpenNeedCraftItemProcessor.h"
#include "progression/quests/deferred/handlers/RateUsDeferredMessageHandler.h"
#include "progression/quests/deferred/handlers/WindowDeferredMessageHandlers.h"

namespace Registries {

// The order of the handlers here does not decide which message is shown first: the provider finds
// a handler by its Type(), and the order comes from the ids in the queue's list.
void RegisterDeferredHandlers(Composition::Registry& registry) {
    registry.Add<Ecs::DeferredMessage::PopupDeferredMessageHandler>("PopupDeferredMessageHandler");
    // Besides the presenter in its needs, the constructor takes the window opener and the shared
    // context provider, so the scene has to offer those too.
    registry.Add<Ecs::DeferredMessage::DailyRewardPanelDeferredMessageHandler>(
        "DailyRewardPanelDeferredMessageHandler");
    registry.Add<Ecs::DeferredMessage::PopupGenericDeferredMessageHandler>("PopupGenericDeferredMessageHandler");
    registry.Add<Ecs::DeferredMessage::ShopDeferredMessageHandler>("ShopDeferredMessageHandler");
    registry.Add<Ecs::DeferredMessage::MotorcycleDeferredHandler>("MotorcycleDeferredHandler");
    registry.Add<Ecs::DeferredMessage::RateUsDeferredMessageHandler>("RateUsDeferredMessageHandler");
    // This handler and the four after it return false from InProgress, so their message ends at
    // the next HasCurrentMessage call and makes room for the one behind it.
    registry.Add<Ecs::DeferredMessage::ConvoyFailDeferredMessageHandler>("ConvoyFailDeferredMessageHandler");
    registry.Add<Ecs::DeferredMessage::NoFreeSpaceDeferredMessageHandler>("NoFreeSpaceDeferredMessageHandler");
    registry.Add<Ecs::DeferredMessage::OpenNeedCraftDeferredMessageHandler>("OpenNeedCraftDeferredMessageHandler");
    registry.Add<Ecs::DeferredMessage::LevelUpDeferredMessageHandler>("LevelUpDeferredMessageHandler");
    registry.Add<Ecs::DeferredMessage::SoundDeferredMessageHandler>("SoundDeferredMessageHandler");
    // Not a handler itself: OpenNeedCraftDeferredMessageHandler passes the message's data to its
    // Execute.
    registry.Add<Ecs::DeferredMessage::OpenNeedCraftItemProcessor>("OpenNeedCraftItemProcessor");
    // Lives in Ecs::Umpire, unlike the rest of this list.
    registry.Add<Ecs::Umpire::IncreaseLevelEffectSystem>("IncreaseLevelEffectSystem");
}

} // namespace Registries
