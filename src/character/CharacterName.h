#pragma once

#include <string>

namespace Ecs::Shared {

// The name the player gave a character ("Player" or "Dog"), with the one it had before.
struct CharacterName {
    std::string Character;
    std::string Name;
    std::string OldName;

    friend bool operator==(const CharacterName&, const CharacterName&) = default;
};

} // namespace Ecs::Shared
