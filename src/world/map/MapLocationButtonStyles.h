#pragma once

// How a location marker looks in each of its states: the states and requirement icons a marker can
// show, and the map's table of marker styles, one row per state.

#include "core/text/EnumText.h"
#include "ui/framework/styles/keys/ETextType.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Ecs::Maps {

// The marker state of a location; it keys the style table.
enum class ELocationState : std::int32_t {
    None = 0,
    Open = 1,
    Current = 2,
    CloseByUpdate = 3,
    CloseByLevel = 4,
    CloseByVehicle = 5,
    CloseByQuest = 6,
    Incident = 7,
    IncidentAtBase = 8,
};

inline constexpr Ecs::Keys::EnumMember ELocationStateMembers[] = {
    {0, "None"},           {1, "Open"},         {2, "Current"},  {3, "CloseByUpdate"}, {4, "CloseByLevel"},
    {5, "CloseByVehicle"}, {6, "CloseByQuest"}, {7, "Incident"}, {8, "IncidentAtBase"}};

inline std::string ToString(ELocationState value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), ELocationStateMembers);
}

// The requirement icon of a marker. ResourceStation is never chosen and shows no container.
enum class ELocationIconType : std::int32_t {
    None = 0,
    Locked = 1,
    Level = 2,
    Vehicle = 3,
    Incident = 4,
    ResourceStation = 5,
};

inline constexpr Ecs::Keys::EnumMember ELocationIconTypeMembers[] = {
    {0, "None"}, {1, "Locked"}, {2, "Level"}, {3, "Vehicle"}, {4, "Incident"}, {5, "ResourceStation"}};

inline std::string ToString(ELocationIconType value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), ELocationIconTypeMembers);
}

enum class ELocationCaptionSide : std::int32_t {
    Top = 0,
    Bottom = 1,
};

inline constexpr Ecs::Keys::EnumMember ELocationCaptionSideMembers[] = {{0, "Top"}, {1, "Bottom"}};

// One row of the style table.
struct MapLocationButtonStyle {
    ELocationState State = ELocationState::None;
    // The caption's colour.
    Ui::Styles::ETextType TextType = Ui::Styles::ETextType::White;
    ELocationCaptionSide CaptionSide = ELocationCaptionSide::Top;
    // The enter button is shown.
    bool EnterButton = false;
    // The base sign and the danger container are shown.
    bool BaseOrDangerousContainer = false;
    // The countdown is shown.
    bool TimerContainer = false;
};

// The map scene's marker styles, bound into the scene's container as an instance.
class MapLocationButtonStyles {
public:
    static constexpr const char* FileName = "map_location_button_styles.json";

    std::vector<MapLocationButtonStyle> Styles;

    // The first row of that state; throws "No style for [{0}]" with the state's name when none.
    const MapLocationButtonStyle& GetStyle(ELocationState state) const;

    // {"Styles": [{"State", "TextType", "CaptionSide", "EnterButton", "BaseOrDangerousContainer",
    // "TimerContainer"}]}, State and TextType required, a state given once. The player's marker is
    // redrawn every frame, so a table that lacks a row for a state a marker can take is refused at
    // load, naming the state, rather than failing on every redraw.
    static std::shared_ptr<MapLocationButtonStyles> Parse(const nlohmann::json& document, const std::string& fileName);
    static std::shared_ptr<MapLocationButtonStyles> Load(const std::filesystem::path& file);
};

} // namespace Ecs::Maps
