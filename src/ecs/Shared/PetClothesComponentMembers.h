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

struct PetClothesComponent;

// The hand-written members of Ecs.Shared.PetClothesComponent. Its stored form is empty.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct PetClothesComponentMembers : Fields {
    using Fields::Bag;
    using Fields::Body;
    using Fields::BodyMask;
    using Fields::Head;

    void Serialize(QuorvelLib::Utils::NetDataWriter&) const override {}
    void Deserialize(QuorvelLib::Utils::NetDataReader&) override {}

    // A new object, not from a pool, sharing nothing with this one.
    // A template so that the component, declared after this header, is complete where it is used.
    template <class Self = PetClothesComponent>
    std::unique_ptr<Self> Copy() const {
        auto copy = std::make_unique<Self>();
        copy->BodyMask = BodyMask;
        copy->Head = Head;
        copy->Body = Body;
        copy->Bag = Bag;
        return copy;
    }

    // Puts a model into a pet's slot; a person's slot is refused and nothing changes.
    void SetCloth(::Ecs::Shared::ECloth type, std::int32_t model) {
        switch (type) {
        case ::Ecs::Shared::ECloth::PetBag:
            Bag = model;
            return;
        case ::Ecs::Shared::ECloth::PetBody:
            Body = model;
            return;
        case ::Ecs::Shared::ECloth::PetMask:
            Head = model;
            return;
        default:
            throw ::Platform::Exception("[PetClothesComponent] Cloth type " +
                                        std::to_string(static_cast<std::int32_t>(type)) + " is out of range");
        }
    }
};

} // namespace Ecs::Shared
