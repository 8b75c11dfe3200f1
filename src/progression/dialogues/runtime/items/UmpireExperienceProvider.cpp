/*
 * Answers experience questions from the player's effective sheet, which is looked up again on each
 * call, so nothing read earlier is reused. The absence of a sheet is answered with -1 rather than
 * an error, so a caller tests the sign before using a result.
 */
#include "progression/dialogues/runtime/items/UmpireExperienceProvider.h"

#include "economy/store/keys/ISubscriptionProvider.h"
#include "ecs/Umpire/UmpireContext.h"

namespace Dialogs {

namespace {

// The player's effective sheet; none without a player or before its character is made.
const Ecs::Umpire::Character* PlayerSheet(UmpireContext& umpire) {
    const UmpireEntity* player = umpire.playerEntity();
    if (player == nullptr || !player->hasCharacter()) return nullptr;
    return player->character().Reference.get();
}

} // namespace

float UmpireExperienceProvider::GetByValue(float value) const {
    const Ecs::Umpire::Character* sheet = PlayerSheet(_umpire);
    return sheet != nullptr ? sheet->ExperienceMultiplier * value : -1.0f;
}

float UmpireExperienceProvider::GetMultiplier() const {
    const Ecs::Umpire::Character* sheet = PlayerSheet(_umpire);
    return sheet != nullptr ? sheet->ExperienceMultiplier : -1.0f;
}

std::int32_t UmpireExperienceProvider::GetSubscriptionMultiplier() const {
    // The sheet is tested first, so the subscriptions are not asked without one.
    return PlayerSheet(_umpire) != nullptr && _subscriptions.HasAnySubscription() ? 2 : -1;
}

} // namespace Dialogs
