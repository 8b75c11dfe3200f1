#pragma once

#include "economy/offers/keys/EOfferRefuseCondition.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Offers {

// The hand-written members of Ecs.Offers.RefuseConditionComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct RefuseConditionComponentMembers : Fields {
    using Fields::Condition;

    std::string ToString(std::string_view) const override {
        return "RefuseCondition[" + Ecs::Offers::ToString(Condition) + "]";
    }
    // The showing ends at the offer's end time.
    bool TimeDependent() const {
        return Condition == EOfferRefuseCondition::Time || Condition == EOfferRefuseCondition::ShowWithTime;
    }
    // Each ended showing uses up one of the offer's shows.
    bool ShowDependent() const {
        return Condition == EOfferRefuseCondition::Show || Condition == EOfferRefuseCondition::ShowWithTime;
    }
};

} // namespace Ecs::Offers
