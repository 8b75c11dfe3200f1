#pragma once

#include "combat/keys/Umpire/MutationElement.h"
#include "persistence/dataservice/IBinarySerializableObject.h"
#include "platform/ecs/Component.h"
#include "services/logging/D.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Shared {

// The hand-written members of Ecs.Shared.MutationsComponent: its stored form. The count is written
// unsigned and read signed, so at most 32,767 mutations are written (exactly as many as the count
// says); a longer list is cut there, with a warning, rather than misreading the rest of the record.
// The list is one shared object: the player's character sheet holds the same list as its imposed
// mutations. No list reads as empty.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct MutationsComponentMembers : Fields {
    using Fields::List;

    static constexpr std::size_t MaxStoredMutations = 32767;

    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override {
        std::size_t count = List ? List->size() : 0;
        if (count > MaxStoredMutations) {
            D::Warning("[MutationsComponent] Only the first", static_cast<std::int64_t>(MaxStoredMutations), "of",
                       static_cast<std::int64_t>(count), "mutations are saved");
            count = MaxStoredMutations;
        }
        writer.Put(static_cast<std::uint16_t>(count));
        for (std::size_t i = 0; i < count; ++i) {
            writer.Put(std::string_view((*List)[i].Name.ToString()));
            writer.Put(static_cast<std::uint8_t>(static_cast<std::uint32_t>((*List)[i].Level)));
        }
    }
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override {
        const std::int16_t count = reader.GetShort();
        if (!List) List = std::make_shared<std::vector<::Ecs::Shared::MutationElement>>();
        for (std::int16_t i = 0; i < count; ++i) {
            ::Ecs::Shared::MutationElement element;
            element.Name = ::Ecs::Umpire::MutationId(reader.GetString());
            element.Level = reader.GetByte();
            List->push_back(std::move(element));
        }
    }
};

} // namespace Ecs::Shared
