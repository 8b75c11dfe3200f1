#pragma once

#include "items/storekeeper/Clothes/EBodyMask.h"
#include "items/storekeeper/Clothes/ECloth.h"
#include "persistence/dataservice/IBinarySerializableObject.h"
#include "platform/core/Exception.h"
#include "platform/ecs/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Ecs::Shared {

struct ClothesComponent;

// The hand-written members of Ecs.Shared.ClothesComponent. Its stored form is empty: a read component
// keeps the values it was made with.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct ClothesComponentMembers : Fields {
    using Fields::Bag;
    using Fields::BodyMask;
    using Fields::Boots;
    using Fields::Glasses;
    using Fields::Hat;
    using Fields::Jacket;
    using Fields::Straps;
    using Fields::Trousers;

    void Serialize(QuorvelLib::Utils::NetDataWriter&) const override {}
    void Deserialize(QuorvelLib::Utils::NetDataReader&) override {}

    // A new object, not from a pool, sharing nothing with this one.
    // A template so that the component, declared after this header, is complete where it is used.
    template <class Self = ClothesComponent>
    std::unique_ptr<Self> Copy() const {
        auto copy = std::make_unique<Self>();
        copy->BodyMask = BodyMask;
        copy->Hat = Hat;
        copy->Glasses = Glasses;
        copy->Bag = Bag;
        copy->Jacket = Jacket;
        copy->Trousers = Trousers;
        copy->Boots = Boots;
        copy->Straps = Straps;
        return copy;
    }

    // Puts a model into a person's slot; a pet's slot is refused and nothing changes.
    void SetCloth(::Ecs::Shared::ECloth type, std::int32_t model) {
        switch (type) {
        case ::Ecs::Shared::ECloth::Head:
            Hat = model;
            return;
        case ::Ecs::Shared::ECloth::Body:
            Jacket = model;
            Straps = model;
            return;
        case ::Ecs::Shared::ECloth::Legs:
            Trousers = model;
            return;
        case ::Ecs::Shared::ECloth::Foot:
            Boots = model;
            return;
        case ::Ecs::Shared::ECloth::Bag:
            Bag = model;
            return;
        default:
            throw ::Platform::Exception("[ClothesComponent] Cloth type " +
                                        std::to_string(static_cast<std::int32_t>(type)) + " is out of range");
        }
    }
};

} // namespace Ecs::Shared
