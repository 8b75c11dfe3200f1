/*
 * Reads the time-of-day tables from JSON and finds their rows by id. Load and Parse both end in
 * Read, which fills a new database with the day-cycle settings, the main lights and the lamps, in
 * that order. The rows of the lights go through small readers for curves, gradients and angles,
 * which refuse a value of the wrong shape under the name of its field. The Get methods then search
 * the filled lists and throw when no row has the id.
 */
#include "world/structures/lights/TimeOfDayDatabase.h"

#include "platform/core/Exception.h"
#include "services/databases/ContentFields.h"

#include <nlohmann/json.hpp>

namespace Ecs::Structures::TimesOfDay {

namespace TimeOfDayDatabaseReader {

using Fields = ::Databases::Content::Fields;

// Serves both the single part of a day-cycle entry and the bit set of a lamp. The numbers must
// match ETimeOfDay, and a part added there needs an entry here before a row can name it.
constexpr Ecs::Keys::EnumMember TimeMembers[] = {
    {0, "None"}, {1, "Morning"}, {2, "Afternoon"}, {4, "Evening"}, {8, "Night"}};

void ReadCurve(Fields& fields, std::string_view name, Platform::Tween::AnimationCurve& out) {
    std::vector<std::vector<float>> points;
    fields.Required(name, points);
    if (points.empty()) fields.Refuse(name, "expected at least one key");
    std::vector<Platform::Tween::Keyframe> keys(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Both numbers are indexed below, so Refuse must not return here.
        if (points[i].size() != 2) fields.Refuse(name, "key [" + std::to_string(i) + "]: expected [time, value]");
        // The negated test refuses equal times and NaN too; equal times would make the tangents
        // below divide by zero.
        if (i > 0 && !(points[i][0] > points[i - 1][0]))
            fields.Refuse(name, "key [" + std::to_string(i) + "]: times must rise");
        keys[i].time = points[i][0];
        keys[i].value = points[i][1];
    }
    // Straight segments: each key's tangents point at its neighbours.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Keys [0, 1] and [0.5, 3] give (3 - 1) / 0.5 = 4, both as the first key's out tangent and
        // as the second's in tangent. The first key's in tangent and the last key's out tangent
        // keep their defaults.
        if (i > 0) keys[i].inTangent = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
        if (i + 1 < keys.size())
            keys[i].outTangent = (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    }
    out = Platform::Tween::AnimationCurve(std::move(keys));
}

// Splits each [time, r, g, b, a] key into a colour key and an alpha key at the same time, since
// the gradient takes them as separate lists.
void ReadGradient(Fields& fields, std::string_view name, Platform::Tween::Gradient& out) {
    std::vector<std::vector<float>> points;
    fields.Required(name, points);
    if (points.empty()) fields.Refuse(name, "expected at least one key");
    std::vector<Platform::Tween::GradientColorKey> colors;
    std::vector<Platform::Tween::GradientAlphaKey> alphas;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::vector<float>& point = points[i];
        if (point.size() != 5) fields.Refuse(name, "key [" + std::to_string(i) + "]: expected [time, r, g, b, a]");
        if (i > 0 && !(point[0] > points[i - 1][0]))
            fields.Refuse(name, "key [" + std::to_string(i) + "]: times must rise");
        Platform::Tween::GradientColorKey color;
        // Alpha is fixed at 1 here; the key's own alpha, its fifth number, goes into the alpha
        // key.
        color.color = Platform::Color{point[1], point[2], point[3], 1.0f};
        color.time = point[0];
        colors.push_back(color);
        Platform::Tween::GradientAlphaKey alpha;
        alpha.alpha = point[4];
        alpha.time = point[0];
        alphas.push_back(alpha);
    }
    out = Platform::Tween::Gradient(std::move(colors), std::move(alphas));
}

void ReadAngles(Fields& fields, std::string_view name, Platform::Vector3& out) {
    std::vector<float> angles;
    fields.Required(name, angles);
    if (angles.size() != 3) fields.Refuse(name, "expected [x, y, z]");
    out = Platform::Vector3{angles[0], angles[1], angles[2]};
}

std::vector<TimeOfDaySettings> ReadSettings(Fields& document, const std::string& fileName) {
    return ::Databases::Content::ReadRows<TimeOfDaySettings>(
        document.RequiredArray("Settings"), fileName + ": Settings", "Id", true,
        [](Fields& row, TimeOfDaySettings& settings, const std::string& id) {
            settings.Id = TimeOfDaySettingsId(id);
            row.Required("LoopTime", settings.LoopTime, [](const float& value) -> Platform::Result<> {
                if (!(value > 0.0f)) return Platform::Fail("expected above 0");
                return {};
            });
            // Starts afresh for each settings row, and below the range 0..1 so that a first Amount
            // of 0 passes.
            float previous = -1.0f;
            row.Objects("TimesOfDay", [&](Fields& item) {
                TimeOfDay& time = settings.TimesOfDay.emplace_back();
                item.RequiredEnum("Value", time.Value, TimeMembers, "part of the day");
                item.Required("Amount", time.Amount, [](const float& value) -> Platform::Result<> {
                    if (!(value >= 0.0f && value <= 1.0f)) return Platform::Fail("expected 0..1");
                    return {};
                });
                // GetTime takes the last listed part whose Amount is below the given fraction, so
                // it needs this order. Amounts 0.25, 0.5, 0.5 pass; 0.5, 0.25 is refused.
                if (time.Amount < previous) item.Refuse("Amount", "the parts of the day must ascend");
                previous = time.Amount;
            });
        });
}

std::vector<GlobalIlluminationEntry> ReadGlobal(Fields& document, const std::string& fileName) {
    return ::Databases::Content::ReadRows<GlobalIlluminationEntry>(
        document.Array("GlobalIlluminations"), fileName + ": GlobalIlluminations", "Id", true,
        [](Fields& row, GlobalIlluminationEntry& entry, const std::string& id) {
            entry.Id = GlobalIlluminationId(id);
            ReadGradient(row, "Color", entry.Color);
            ReadCurve(row, "IntensityCurve", entry.IntensityCurve);
            ReadCurve(row, "RotationCurve", entry.RotationCurve);
            ReadCurve(row, "RotationOffsetCurve", entry.RotationOffsetCurve);
            ReadAngles(row, "DayRotation", entry.DayRotation);
            ReadAngles(row, "NightRotation", entry.NightRotation);
            ReadAngles(row, "RotationOffset", entry.RotationOffset);
        });
}

std::vector<LocalIlluminationEntry> ReadLocal(Fields& document, const std::string& fileName) {
    return ::Databases::Content::ReadRows<LocalIlluminationEntry>(
        document.Array("LocalIlluminations"), fileName + ": LocalIlluminations", "Id", true,
        [](Fields& row, LocalIlluminationEntry& entry, const std::string& id) {
            entry.Id = LocalIlluminationId(id);
            ReadGradient(row, "Color", entry.Color);
            ReadCurve(row, "IntensityCurve", entry.IntensityCurve);
            // A row without the key is refused, so that it can't pass for a lamp with no working
            // part, which is what the field's default None means.
            if (!row.Has("WorkingTime")) row.Refuse("WorkingTime", "missing");
            row.Flags("WorkingTime", entry.WorkingTime, TimeMembers);
        });
}

std::shared_ptr<TimeOfDayDatabase> Read(const nlohmann::json& document, const std::string& fileName) {
    auto database = std::make_shared<TimeOfDayDatabase>();
    Fields fields(document, fileName);
    database->Settings = ReadSettings(fields, fileName);
    database->GlobalIlluminations = ReadGlobal(fields, fileName);
    database->LocalIlluminations = ReadLocal(fields, fileName);
    fields.Done();
    return database;
}

// Goes on after a match, so that a second row with the same id throws instead of being passed
// over. The result refers into the list and is valid only until that list is changed or destroyed.
template <typename TEntry, typename TId>
const TEntry& Single(const std::vector<TEntry>& entries, const TId& id, std::string_view kind) {
    const TEntry* found = nullptr;
    for (const TEntry& entry : entries) {
        if (entry.Id != id) continue;
        if (found != nullptr)
            throw Platform::Exception("More than one " + std::string(kind) + " with '" + id.ToString() + "'!");
        found = &entry;
    }
    if (found == nullptr)
        throw Platform::Exception("Can't find " + std::string(kind) + " with '" + id.ToString() + "'!");
    return *found;
}

} // namespace TimeOfDayDatabaseReader

// The first match is returned without looking further, where the lights' Get also looks for
// duplicates.
const TimeOfDaySettings& TimeOfDayDatabase::Get(const TimeOfDaySettingsId& id) const {
    for (const TimeOfDaySettings& settings : Settings) {
        if (settings.Id == id) return settings;
    }
    throw Platform::Exception("Can't find settings with '" + id.ToString() + "'!");
}

const GlobalIlluminationEntry& TimeOfDayDatabase::Get(const GlobalIlluminationId& id) const {
    return TimeOfDayDatabaseReader::Single(GlobalIlluminations, id, "global illumination");
}

const LocalIlluminationEntry& TimeOfDayDatabase::Get(const LocalIlluminationId& id) const {
    return TimeOfDayDatabaseReader::Single(LocalIlluminations, id, "local illumination");
}

// The path, written with forward slashes, serves as the name the readers put before each table's.
std::shared_ptr<TimeOfDayDatabase> TimeOfDayDatabase::Load(const std::filesystem::path& file) {
    return TimeOfDayDatabaseReader::Read(::Databases::Content::ReadFile(file), file.generic_string());
}

// Takes the JSON as text; fileName labels the tables in the same way, as in "name: Settings".
std::shared_ptr<TimeOfDayDatabase> TimeOfDayDatabase::Parse(std::string_view text, const std::string& fileName) {
    return TimeOfDayDatabaseReader::Read(::Databases::Content::ParseText(text, fileName), fileName);
}

} // namespace Ecs::Structures::TimesOfDay
