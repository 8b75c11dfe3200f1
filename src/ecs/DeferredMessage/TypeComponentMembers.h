/*
 * Turns a message type into its printed name and gives the type component a text form and a
 * conversion to the enum. ToString goes through TypeName, a free function, so code that holds only
 * the enum value gets the same name.
 */
#pragma once

#include "core/text/EnumText.h"
#include "platform/ecs/Component.h"
#include "progression/quests/keys/DeferredMessage/EDeferredMessageType.h"

#include <string>
#include <string_view>

namespace Ecs::DeferredMessage {

// The member's name ("Popup"), as the type's text form and the queue's errors print it.
inline std::string TypeName(EDeferredMessageType type) {
    // The rows run from 0 to 27 without a gap. They are written by hand, so a value added to the
    // enum needs its row here too. Being static constexpr, the table is not rebuilt on each call.
    static constexpr ::Ecs::Keys::EnumMember members[] = {{0, "Offer"},
                                                          {1, "DailyReward"},
                                                          {2, "Popup"},
                                                          {3, "PopupGeneric"},
                                                          {4, "PopupGenericFullscreen"},
                                                          {5, "ConvoyFail"},
                                                          {6, "Shop"},
                                                          {7, "Help"},
                                                          {8, "Sound"},
                                                          {9, "LevelUp"},
                                                          {10, "ChestOffer"},
                                                          {11, "Vip"},
                                                          {12, "Subscription"},
                                                          {13, "Discord"},
                                                          {14, "PurchaseGift"},
                                                          {15, "RateUs"},
                                                          {16, "Dialogue"},
                                                          {17, "MutantAttack"},
                                                          {18, "OpenNeedCraftItem"},
                                                          {19, "DailyRewardEvent"},
                                                          {20, "AlertData"},
                                                          {21, "CoverUpData"},
                                                          {22, "Dead"},
                                                          {23, "BackpackOffer"},
                                                          {24, "Motorcycle"},
                                                          {25, "InventoryNoFreeSpace"},
                                                          {26, "Drone"},
                                                          {27, "StationAdditionalSlotWindow"}};
    // The cast yields the number that the rows are keyed by: type 2 gives Popup and type 27 gives
    // StationAdditionalSlotWindow.
    return ::Ecs::Keys::EnumText(static_cast<std::int64_t>(type), members);
}

// The hand-written members of Ecs.DeferredMessage.TypeComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct TypeComponentMembers : Fields {
    using Fields::Value;

    // Value 8 gives Type[Sound]. The plain name Value works because of the using line above; names
    // in a base that depends on a template parameter are not found by ordinary lookup.
    std::string ToString(std::string_view) const override { return "Type[" + TypeName(Value) + "]"; }
    // Implicit, so the component can be passed where the enum is expected. It returns a copy,
    // which does not follow later changes to Value.
    operator ::Ecs::DeferredMessage::EDeferredMessageType() const { return Value; }
};

} // namespace Ecs::DeferredMessage
