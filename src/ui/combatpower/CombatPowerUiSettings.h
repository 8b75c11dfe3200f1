#pragma once

// The combat power window's suggestions, in display order: what each suggests and the texts and
// icon it shows. Read from the content's settings file; an unknown kind of suggestion is refused
// there, so the panel never meets one in play.

#include "core/text/EnumText.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ui::CombatPowerPanel {

enum class ECombatPowerElementType : std::int32_t {
    ItemUpgrades = 0,
    Mutations = 1,
    Abilities = 2,
};

inline constexpr Ecs::Keys::EnumMember ECombatPowerElementTypeMembers[] = {
    {0, "ItemUpgrades"},
    {1, "Mutations"},
    {2, "Abilities"},
};

inline std::string ToString(ECombatPowerElementType value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), ECombatPowerElementTypeMembers);
}

struct CombatPowerUiElementData {
    ECombatPowerElementType Type = ECombatPowerElementType::ItemUpgrades;
    // An icon of the icon database.
    std::string IconId;
    // Localization keys of the suggestion's text and of its button's label.
    std::string DescriptionKey;
    std::string ButtonLabelKey;
};

class CombatPowerUiSettings {
public:
    static constexpr const char* FileName = "combat_power_ui.json";

    std::vector<CombatPowerUiElementData> Elements;

    // Throws Platform::DataException, naming the file and the row, for a malformed document or an
    // unknown element type.
    static std::shared_ptr<CombatPowerUiSettings> Read(const nlohmann::json& document, const std::string& fileName);
};

} // namespace Ui::CombatPowerPanel
