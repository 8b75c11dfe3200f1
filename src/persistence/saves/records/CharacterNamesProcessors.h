#pragma once

// The names the player gave to characters, stored as one JSON text under "CharacterNamesSave".
// The load runs once when the project container starts and makes the Shared character-names
// entity, which the HUD's name label and the renames read; the save writes it back.

#include "character/CharacterName.h"
#include "persistence/saves/records/OpenedStateProcessors.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <vector>

namespace Saves {

struct CharacterNamesSave {
    static constexpr const char* Key = "CharacterNamesSave";
    std::vector<Ecs::Shared::CharacterName> List;

    // What a new game starts with: the player named "Player".
    static CharacterNamesSave Default();
};

// {"List": [{"Character", "Name", "OldName"}, ...]}. A missing member keeps its default; a value
// of the wrong kind is refused with Platform::DataException.
void to_json(nlohmann::ordered_json& json, const CharacterNamesSave& save);
void from_json(const nlohmann::ordered_json& json, CharacterNamesSave& save);

// Adds the stored names, or the default, to a new Shared entity. A record that cannot be read is
// logged, kept under its key with ".bak" and read as the default, so the game still starts.
class CharacterNamesLoadProcessor final : public AFeatureLoadProcessor {
public:
    using Injection = FeatureLoadInjection;
    using AFeatureLoadProcessor::AFeatureLoadProcessor;
    void Initialize() override;
};

class CharacterNamesSaveProcessor final : public AFeatureSaveProcessor {
public:
    static constexpr std::int32_t SaveOrder = 15000;
    using Injection = FeatureSaveInjection;
    using AFeatureSaveProcessor::AFeatureSaveProcessor;
    std::int32_t Order() const override { return SaveOrder; }
    // Writes the names of the character-names entity; nothing while there is none.
    void Save() override;
};

} // namespace Saves
