#pragma once

#include "creatures/sound/keys/Sound/EActionSoundType.h"
#include "ecs/Structure/StructureTexts.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.ActionSoundTypeComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct ActionSoundTypeComponentMembers : Fields {
    using Fields::Type;

    std::string ToString(std::string_view) const override {
        return "SoundType[" + ::Ecs::Structures::Texts::ActionSoundTypeText(Type) + "]";
    }
    operator ::Ecs::Sound::EActionSoundType() const { return Type; }
};

} // namespace Ecs::Structures
