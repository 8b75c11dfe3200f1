#pragma once

// The day-cycle settings of the locations and the rows of their lights.

#include "world/structures/keys/TimesOfDay/GlobalIlluminationEntry.h"
#include "world/structures/keys/TimesOfDay/LocalIlluminationEntry.h"
#include "world/structures/keys/TimesOfDay/TimeOfDaySettings.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Structures::TimesOfDay {

// Content: "structures/time_of_day.json"
//
//   {"Settings": [{"Id", "LoopTime" (real seconds a day lasts, above 0),
//                  "TimesOfDay": [{"Value": part of the day, "Amount": 0..1}] (ascending)}],
//    "GlobalIlluminations": [{"Id", "Color": gradient, "IntensityCurve", "RotationCurve",
//                             "RotationOffsetCurve": curve, "DayRotation", "NightRotation",
//                             "RotationOffset": [x, y, z] (degrees)}],
//    "LocalIlluminations": [{"Id", "Color": gradient, "IntensityCurve": curve,
//                            "WorkingTime": [parts of the day]}]}
//   curve:    [[time, value], ...] (times rising; straight segments)
//   gradient: [[time, r, g, b, a], ...] (times rising)
class TimeOfDayDatabase {
public:
    static constexpr std::string_view FileName = "time_of_day.json";

    std::vector<TimeOfDaySettings> Settings;
    std::vector<GlobalIlluminationEntry> GlobalIlluminations;
    std::vector<LocalIlluminationEntry> LocalIlluminations;

    // The first settings of that id; none throws "Can't find settings with '{0}'!".
    const TimeOfDaySettings& Get(const TimeOfDaySettingsId& id) const;
    // The one row of that id; none, or more than one, throws.
    const GlobalIlluminationEntry& Get(const GlobalIlluminationId& id) const;
    const LocalIlluminationEntry& Get(const LocalIlluminationId& id) const;

    // Throws Platform::DataException naming the file, the row and the field on the first fault.
    static std::shared_ptr<TimeOfDayDatabase> Load(const std::filesystem::path& file);
    static std::shared_ptr<TimeOfDayDatabase> Parse(std::string_view text, const std::string& fileName);
};

} // namespace Ecs::Structures::TimesOfDay
