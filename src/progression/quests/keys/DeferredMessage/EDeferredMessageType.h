/*
 * Numbers the kinds of deferred message, from 0 to 27 without a gap.
 */
#pragma once

#include <cstdint>

namespace Ecs::DeferredMessage {

// Zero is Offer, a real kind, so a value-initialised variable reads as Offer and not as the
// absence of a message.
enum class EDeferredMessageType : std::int32_t {
    Offer = 0,
    DailyReward = 1,
    Popup = 2,
    PopupGeneric = 3,
    PopupGenericFullscreen = 4,
    ConvoyFail = 5,
    Shop = 6,
    Help = 7,
    Sound = 8,
    LevelUp = 9,
    ChestOffer = 10,
    Vip = 11,
    Subscription = 12,
    Discord = 13,
    PurchaseGift = 14,
    RateUs = 15,
    Dialogue = 16,
    MutantAttack = 17,
    OpenNeedCraftItem = 18,
    DailyRewardEvent = 19,
    AlertData = 20,
    CoverUpData = 21,
    Dead = 22,
    BackpackOffer = 23,
    Motorcycle = 24,
    InventoryNoFreeSpace = 25,
    Drone = 26,
    StationAdditionalSlotWindow = 27,
};

} // namespace Ecs::DeferredMessage
