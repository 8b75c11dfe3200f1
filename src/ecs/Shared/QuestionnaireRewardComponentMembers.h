#pragma once

#include "economy/offers/keys/EQuestionnaireRewardState.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Shared {

// The hand-written members of Ecs.Shared.QuestionnaireRewardComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct QuestionnaireRewardComponentMembers : Fields {
    using Fields::State;

    std::string ToString(std::string_view) const override {
        return "QuestionnaireReward[" + ::Ecs::Shared::ToString(State) + "]";
    }
};

} // namespace Ecs::Shared
