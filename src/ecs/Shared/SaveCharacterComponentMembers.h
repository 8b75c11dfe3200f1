#pragma once

#include "combat/keys/Umpire/MutationElement.h"
#include "persistence/dataservice/IBinarySerializableObject.h"
#include "platform/ecs/Component.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Shared {

// The hand-written members of Ecs.Shared.SaveCharacterComponent: its stored form (26 bytes). The level
// keeps its low 16 bits; the mutations are not part of it (they are stored by MutationsComponent).
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct SaveCharacterComponentMembers : Fields {
    using Fields::Experience;
    using Fields::Health;
    using Fields::Hunger;
    using Fields::Level;
    using Fields::Mutations;
    using Fields::Psyche;
    using Fields::Stamina;
    using Fields::Thirst;

    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override {
        writer.Put(static_cast<std::uint16_t>(static_cast<std::uint32_t>(Level)));
        for (float value : {Health, Experience, Hunger, Psyche, Stamina, Thirst}) writer.Put(value);
    }
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override {
        Level = reader.GetUShort();
        for (float* value : {&Health, &Experience, &Hunger, &Psyche, &Stamina, &Thirst}) *value = reader.GetFloat();
    }
};

} // namespace Ecs::Shared
