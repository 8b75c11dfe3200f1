#pragma once

#include "creatures/keys/EGender.h"
#include "persistence/dataservice/IBinarySerializableObject.h"
#include "platform/ecs/Component.h"
#include "platform/math/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Ecs::Shared {

struct SkinComponent;

// The hand-written members of Ecs.Shared.SkinComponent: its stored form (35 bytes) and copy.
// Hair and facial hair keep only their low 8 bits in the stored form.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct SkinComponentMembers : Fields {
    using Fields::FacialHair;
    using Fields::Hair;
    using Fields::HairColor;
    using Fields::IsFemale;
    using Fields::SkinColor;

    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override {
        writer.Put(IsFemale);
        writer.Put(static_cast<std::uint8_t>(static_cast<std::uint32_t>(Hair)));
        writer.Put(static_cast<std::uint8_t>(static_cast<std::uint32_t>(FacialHair)));
        for (const ::Platform::Color* color : {&SkinColor, &HairColor}) {
            writer.Put(color->r);
            writer.Put(color->g);
            writer.Put(color->b);
            writer.Put(color->a);
        }
    }
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override {
        IsFemale = reader.GetBool();
        Hair = reader.GetByte();
        FacialHair = reader.GetByte();
        for (::Platform::Color* color : {&SkinColor, &HairColor}) {
            color->r = reader.GetFloat();
            color->g = reader.GetFloat();
            color->b = reader.GetFloat();
            color->a = reader.GetFloat();
        }
    }
    // A new object, not from a pool, sharing nothing with this one.
    // A template so that the component, declared after this header, is complete where it is used.
    template <class Self = SkinComponent>
    std::unique_ptr<Self> Copy() const {
        auto copy = std::make_unique<Self>();
        copy->IsFemale = IsFemale;
        copy->Hair = Hair;
        copy->FacialHair = FacialHair;
        copy->SkinColor = SkinColor;
        copy->HairColor = HairColor;
        return copy;
    }
    ::Ecs::Shared::EGender Gender() const {
        return IsFemale ? ::Ecs::Shared::EGender::Female : ::Ecs::Shared::EGender::Male;
    }
};

} // namespace Ecs::Shared
