#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ui::Hud {

// The kinds of the HUD's paid buttons. Questionnaire and Vip have no button of their own.
enum class EHudPaidButton : std::int32_t {
    Shop = 0,
    AdContainer = 1,
    Questionnaire = 2,
    Offer = 3,
    Vip = 4,
    ChestVip = 5,
    PurchaseGift = 6,
    PlayTimeReward = 7,
    Subscription = 8,
    BackpackOffer = 9,
    MutantAttack = 10,
};

inline constexpr ::Ecs::Keys::EnumMember EHudPaidButtonMembers[] = {
    {0, "Shop"},         {1, "AdContainer"},   {2, "Questionnaire"}, {3, "Offer"},
    {4, "Vip"},          {5, "ChestVip"},      {6, "PurchaseGift"},  {7, "PlayTimeReward"},
    {8, "Subscription"}, {9, "BackpackOffer"}, {10, "MutantAttack"}};

inline std::string ToString(EHudPaidButton value) {
    return ::Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EHudPaidButtonMembers);
}

} // namespace Ui::Hud
