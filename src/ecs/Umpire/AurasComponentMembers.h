#pragma once

#include "combat/keys/Umpire/IAura.h"
#include "platform/ecs/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Umpire {

// The hand-written members of Ecs.Umpire.AurasComponent.
// The count, or nothing when the list is absent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct AurasComponentMembers : Fields {
    using Fields::List;

    std::string ToString(std::string_view) const override {
        return "Auras[" + (List ? std::to_string(List->size()) : std::string()) + "]";
    }
    operator const std::shared_ptr<std::vector<std::shared_ptr<::Ecs::Umpire::IAura>>>&() const { return List; }
    // True when an aura of the list has that id.
    bool Contains(std::string_view auraId) const { return Get(auraId) != nullptr; }
    // The first aura with that id, or none.
    std::shared_ptr<::Ecs::Umpire::IAura> Get(std::string_view auraId) const {
        if (!List) return nullptr;
        for (const auto& aura : *List)
            if (aura && aura->Id().Value() == auraId) return aura;
        return nullptr;
    }
};

} // namespace Ecs::Umpire
