/*
 * Loads the projectile table from JSON into ProjectileEntry rows and looks rows up by id. Load
 * reads the file and hands the parsed document to Read, which fills one entry per row and sends
 * each damage and effect object to its own reader. A bad value goes to Fields::Refuse with the
 * name of its field. The readers carry on as if Refuse never returns, so it has to leave by
 * throwing. Checks that need several fields run after those fields are read.
 */
#include "combat/projectiles/ProjectileDatabase.h"

#include "services/databases/ContentFields.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <string_view>

namespace Ecs::Combat {

namespace {

using ::Databases::Content::Fields;
using Platform::Tween::AnimationCurve;
using Platform::Tween::Keyframe;

// The Type field is read through this table, so the numbers have to match the values of
// EDamageType.
constexpr Ecs::Keys::EnumMember DamageTypeMembers[] = {{0, "Regular"}, {1, "True"}};

// An absent field leaves out untouched, so the default set by the entry struct survives. A field
// that is present must hold exactly three numbers, because all three are indexed below.
void ReadVector(Fields& fields, std::string_view name, Platform::Vector3& out) {
    std::vector<float> values;
    fields.Read(name, values);
    if (!fields.Has(name)) return;
    if (values.size() != 3) fields.Refuse(name, "expected 3 numbers, found " + std::to_string(values.size()));
    out = {values[0], values[1], values[2]};
}

// Points joined by straight lines: each key's tangents are the slopes of its two segments.
void ReadCurve(Fields& fields, std::string_view name, CurveRef& out) {
    std::vector<std::vector<float>> points;
    fields.Read(name, points);
    if (!fields.Has(name)) return;
    // An empty list is refused, while an absent field keeps the entry's default curve.
    if (points.empty()) fields.Refuse(name, "expected at least one point");
    std::vector<Keyframe> keys;
    keys.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i].size() != 2) fields.Refuse(name, "point [" + std::to_string(i) + "]: expected [time, value]");
        // Equal times would make the slope below divide by zero: times 0, 0.5, 0.5 are refused at
        // point [2]. Written as a negated "greater than", the test refuses a NaN time as well.
        if (i > 0 && !(points[i][0] > points[i - 1][0]))
            fields.Refuse(name, "point [" + std::to_string(i) + "]: times must rise");
        Keyframe& key = keys.emplace_back();
        key.time = points[i][0];
        key.value = points[i][1];
    }
    // Points [0, 0], [0.5, 1], [1, 0] give slopes 2 and -2, so the middle key enters at 2 and
    // leaves at -2. The first key's inTangent and the last key's outTangent keep their Keyframe
    // defaults, and a single point skips the loop.
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const float slope = (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
        keys[i].outTangent = slope;
        keys[i + 1].inTangent = slope;
    }
    // The default curve is replaced, not edited: curves are shared and const, so whoever holds the
    // old one keeps it unchanged.
    out = std::make_shared<const AnimationCurve>(std::move(keys));
}

void ReadDamage(Fields& fields, ProjectileDamageEntry& entry) {
    fields.Enum("AreaType", entry.AreaType, EAreaTypeMembers, "area type");
    ReadVector(fields, "AreaParameters", entry.AreaParameters);
    ReadCurve(fields, "Curve", entry.Curve);
    fields.Read("IsOverTime", entry.IsOverTime);
    fields.Read("Duration", entry.Duration);
    fields.Read("Period", entry.Period);
    fields.Enum("Type", entry.Type, DamageTypeMembers, "damage type");
    fields.Read("BasedOnCharacter", entry.BasedOnCharacter);
    ReadCurve(fields, "DamageCurve", entry.DamageCurve);
    fields.Read("CriticalChance", entry.CriticalChance);
    fields.Read("CriticalMultiplier", entry.CriticalMultiplier);
    fields.Read("Power", entry.Power);
    fields.Read("DamageOnlyEnemies", entry.DamageOnlyEnemies);
    fields.Read("HasAura", entry.HasAura);
    fields.Read("Aura", entry.Aura);
    fields.Read("AuraDuration", entry.AuraDuration);
    fields.Read("AuraParameter", entry.AuraParameter);
    // A damage over time of no length ends before its first tick, and one of no period would tick
    // without end within a frame; an aura of no length never shows.
    if (entry.IsOverTime && !(entry.Duration > 0))
        fields.Refuse("Duration", "a damage over time needs a duration above 0");
    // The negated comparison refuses a NaN period too, as it does for both durations. Without
    // IsOverTime, neither Duration nor Period is checked.
    if (entry.IsOverTime && !(entry.Period > 0)) fields.Refuse("Period", "a damage over time needs a period above 0");
    if (entry.HasAura && !(entry.AuraDuration > 0)) fields.Refuse("AuraDuration", "an aura needs a duration above 0");
}

// No field is checked against the effect type. Each factory takes what it needs from the entry,
// such as Impulse for the camera shake or Duration for the timed effects.
void ReadEffect(Fields& fields, ProjectileEffectEntry& entry) {
    fields.Enum("Type", entry.Type, EProjectileEffectMembers, "projectile effect");
    fields.Read("Impulse", entry.Impulse);
    fields.Read("Prefab", entry.Prefab);
    fields.Read("Duration", entry.Duration);
    fields.Read("Speed", entry.Speed);
    fields.Read("SpeedMultiplier", entry.SpeedMultiplier);
    fields.Read("OnCompleteListener", entry.OnCompleteListener);
}

} // namespace

// A linear scan. The pointer leads into Entries, so it holds only until that vector is changed.
const ProjectileEntry* ProjectileDatabase::Find(const ProjectileId& id) const {
    for (const ProjectileEntry& entry : Entries) {
        if (entry.Id == id) return &entry;
    }
    return nullptr;
}

std::shared_ptr<ProjectileDatabase> ProjectileDatabase::Read(const nlohmann::json& document,
                                                             const std::string& fileName) {
    auto database = std::make_shared<ProjectileDatabase>();
    database->Entries = ::Databases::Content::ReadRows<ProjectileEntry>(
        document, fileName, "Id", true, [](Fields& fields, ProjectileEntry& entry, const std::string& id) {
            entry.Id = ProjectileId(id);
            // Each helper returns a reader that appends a default entry and fills it in place. The
            // list is captured by reference and belongs to the row's entry, which must outlive the
            // reader.
            auto damage = [](std::vector<ProjectileDamageEntry>& list) {
                return [&list](Fields& item) { ReadDamage(item, list.emplace_back()); };
            };
            auto effects = [](std::vector<ProjectileEffectEntry>& list) {
                return [&list](Fields& item) { ReadEffect(item, list.emplace_back()); };
            };
            fields.Objects("OnCreateDamage", damage(entry.OnCreateDamage));
            fields.Objects("OnCreateEffects", effects(entry.OnCreateEffects));
            fields.Objects("OnSuccessDamage", damage(entry.OnSuccessDamage));
            fields.Objects("OnSuccessEffects", effects(entry.OnSuccessEffects));
            // A flight has no target creature, so a Target area on arrival would hit nothing
            // that exists; refuse the row rather than fail in the middle of a fight.
            for (std::size_t i = 0; i < entry.OnSuccessDamage.size(); ++i) {
                // OnCreateDamage needs no such check, since a request may carry a target and
                // ProjectileFactoryCombatSystem skips the entry when it doesn't. Target is also
                // the default AreaType, so an arrival entry has to name another area to pass.
                if (entry.OnSuccessDamage[i].AreaType == EAreaType::Target)
                    fields.Refuse("OnSuccessDamage[" + std::to_string(i) + "].AreaType",
                                  "a Target area on arrival has no target to take; projectile " +
                                      ::Databases::Content::Quoted(id) + " needs Circle, Cone or Box");
            }
        });
    return database;
}

std::shared_ptr<ProjectileDatabase> ProjectileDatabase::Load(const std::filesystem::path& file) {
    return Read(::Databases::Content::ReadFile(file), file.generic_string());
}

} // namespace Ecs::Combat
