#pragma once

#include "ecs/Umpire/UmpireValueTypes.h"
#include "platform/core/Assert.h"
#include "platform/ecs/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Umpire {

// The hand-written members of Ecs.Umpire.BonusSetsComponent: the tiers a wearer counts items for.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct BonusSetsComponentMembers : Fields {
    using Fields::List;

    operator const std::shared_ptr<std::vector<BonusSetElementRef>>&() const { return List; }

    // The first element of the sample's set and required count; null when none.
    BonusSetElementRef Find(const ::Ecs::Storekeeper::BonusSetElement& sample) const {
        if (!List) return nullptr;
        for (const BonusSetElementRef& element : *List) {
            if (element->Id == sample.Id && element->CountRequired == sample.CountRequired) return element;
        }
        return nullptr;
    }

    // Appends a copy of the sample, its item count included; the copy shares the sample's buffs.
    BonusSetElementRef Create(const ::Ecs::Storekeeper::BonusSetElement& sample) {
        VARNHOLT_ASSERT(List != nullptr, "a BonusSets component holds a list");
        return List->emplace_back(std::make_shared<::Ecs::Storekeeper::BonusSetElement>(sample));
    }

    BonusSetElementRef Increase(const ::Ecs::Storekeeper::BonusSetElement& sample) {
        BonusSetElementRef element = Find(sample);
        if (!element) element = Create(sample);
        ++element->CountItems;
        return element;
    }

    // Neither removes the element nor stops at 0: the caller removes the elements whose count fell
    // below 1. Null when there is none.
    BonusSetElementRef Decrease(const ::Ecs::Storekeeper::BonusSetElement& sample) {
        BonusSetElementRef element = Find(sample);
        if (element) --element->CountItems;
        return element;
    }
};

} // namespace Ecs::Umpire
