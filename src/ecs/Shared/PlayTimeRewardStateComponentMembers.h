#pragma once

#include "economy/offers/keys/PlayTimeReward/EPlayTimeRewardsState.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Shared {

// The hand-written members of Ecs.Shared.PlayTimeRewardStateComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct PlayTimeRewardStateComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override {
        return "PlayTimeRewardState[" + ::Ui::PlayTimeReward::ToString(Value) + "]";
    }
};

} // namespace Ecs::Shared
