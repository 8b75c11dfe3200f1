#pragma once

// What the character creation screen offers and the look it starts with, read from the content's
// settings files.

#include "creatures/keys/EGender.h"
#include "platform/math/Color.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Ui::PlayerCreation {

// The choices on offer: the colour lists in swatch order and the numbers of styles.
class PlayerCreatingSettings {
public:
    static constexpr const char* FileName = "player_creating_settings.json";

    // Copied into the presenter; nothing reads it.
    bool AllowGender = false;
    std::vector<Platform::Color> HairColors;
    std::vector<Platform::Color> SkinColors;
    std::int32_t Hairstyles = 0;
    std::int32_t BeardStyles = 0;

    // Throws Platform::DataException, naming the file and the field, for a malformed document, a
    // channel outside 0..1 or a negative count.
    static std::shared_ptr<PlayerCreatingSettings> Read(const nlohmann::json& document, const std::string& fileName);
};

// The default look; its colours should be entries of the settings' lists.
class PlayerCreatingModel {
public:
    static constexpr const char* FileName = "player_creating_model.json";

    Ecs::Shared::EGender Gender = Ecs::Shared::EGender::Male;
    Platform::Color HairColor;
    Platform::Color SkinColor;
    std::int32_t Hairstyle = 0;
    std::int32_t BeardStyle = 0;

    // Throws Platform::DataException, naming the file and the field, for a malformed document.
    static std::shared_ptr<PlayerCreatingModel> Read(const nlohmann::json& document, const std::string& fileName);
};

} // namespace Ui::PlayerCreation
