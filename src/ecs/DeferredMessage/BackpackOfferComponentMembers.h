#pragma once

#include "economy/offers/keys/EBackpackOfferOpenType.h"
#include "ecs/DeferredMessage/DeferredMessageFieldTypes.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::DeferredMessage {

// The hand-written members of Ecs.DeferredMessage.BackpackOfferComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct BackpackOfferComponentMembers : Fields {
    using Fields::MaskAsShowed;
    using Fields::Offer;
    using Fields::OpenFrom;
    using Fields::SetActive;

    std::string ToString(std::string_view) const override {
        return "BackpackOffer[" + ::Ui::Offers::ToString(OpenFrom) + "]";
    }
};

} // namespace Ecs::DeferredMessage
