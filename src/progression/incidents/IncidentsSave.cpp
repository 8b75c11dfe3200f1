/*
 * Turns the incidents' saved records into JSON and back, with one to_json and from_json pair per
 * struct. The pairs nest: the list holds incident records, an incident holds its attack and convoy
 * parts, and the attack part holds the kill counts, so a refusal deep inside passes up through the
 * outer readers. Each reader fills a fresh local record and moves it into the caller's only at the
 * end, so a failed read leaves the caller's record as it was. Field names stand once in the writer
 * and once in the reader and must agree.
 */
#include "progression/incidents/IncidentsSave.h"

#include "persistence/saves/JsonFields.h"

#include <nlohmann/json.hpp>

#include <string_view>
#include <utility>

namespace Ecs::Incidents {

using namespace ::Saves::JsonFields;

namespace {

// A stored number that names no member would slip past every comparison of the state machine.
template <class E>
E EnumValue(const Json& value, std::string_view record, std::string_view field, std::int32_t last) {
    // Int comes first, so a value of the wrong kind is refused before the range is looked at.
    const std::int32_t number = Int(value, record, field);
    // The bound is inclusive and the members are taken to run from 0 without gaps. With last = 7,
    // the stored numbers 0 and 7 pass, while 8 and -1 are refused. A new enum member needs the
    // bound raised where the field is read.
    if (number < 0 || number > last) Refuse(record, field, "holds " + std::to_string(number) + ", no member");
    return static_cast<E>(number);
}

} // namespace

// Walks the list from the front and compares ids exactly, so the cost grows with the number of
// records. The pointer goes into Saves itself: adding or removing records, or assigning the list,
// can leave it dangling.
const IncidentSave* IncidentsSave::Get(const std::string& id) const {
    for (const IncidentSave& save : Saves)
        if (save.Id == id) return &save;
    return nullptr;
}

void to_json(Json& json, const EnemiesKilledSave& save) {
    // Starts from an empty object, so keys the caller's value held before do not survive. The
    // ordered JSON type then keeps the keys in the order they are assigned.
    json = Json::object();
    json["NpcIds"] = save.NpcIds;
    json["Counts"] = save.Counts;
}

void from_json(const Json& json, EnemiesKilledSave& save) {
    constexpr std::string_view R = "EnemiesKilledSave";
    Object(json, R, "record");
    // Fields absent from the JSON take the defaults of this new record, not what the caller's
    // record held before.
    EnemiesKilledSave read;
    ReadField(json, "NpcIds", [&](const Json& v) {
        // Elements are appended in stored order, here and for Counts, which keeps each count at
        // the index of its creature.
        ReadArray(v, R, "NpcIds", [&](const Json& e) { read.NpcIds.push_back(String(e, R, "NpcIds")); });
    });
    ReadField(json, "Counts", [&](const Json& v) {
        ReadArray(v, R, "Counts", [&](const Json& e) { read.Counts.push_back(Int(e, R, "Counts")); });
    });
    save = std::move(read);
}

void to_json(Json& json, const MutantAttackData& save) {
    json = Json::object();
    json["Id"] = IdJson(save.Id);
    json["Groups"] = save.Groups;
    // The conversion finds the to_json of EnemiesKilledSave by its argument type.
    json["EnemiesKilled"] = Json(save.EnemiesKilled);
}

void from_json(const Json& json, MutantAttackData& save) {
    constexpr std::string_view R = "MutantAttackData";
    Object(json, R, "record");
    MutantAttackData read;
    ReadField(json, "Id", [&](const Json& v) { read.Id = NullableIdValue(v, R, "Id"); });
    ReadField(json, "Groups", [&](const Json& v) {
        ReadArray(v, R, "Groups", [&](const Json& e) { read.Groups.push_back(String(e, R, "Groups")); });
    });
    // There is no null test here, unlike for the two parts of IncidentSave: a null goes on to the
    // nested reader and its Object check.
    ReadField(json, "EnemiesKilled", [&](const Json& v) { read.EnemiesKilled = v.get<EnemiesKilledSave>(); });
    save = std::move(read);
}

void to_json(Json& json, const ConvoyData& save) {
    json = Json::object();
    json["Id"] = IdJson(save.Id);
    json["AliveEnemies"] = save.AliveEnemies;
    json["IsConvoyLocationVisited"] = save.IsConvoyLocationVisited;
}

void from_json(const Json& json, ConvoyData& save) {
    constexpr std::string_view R = "ConvoyData";
    Object(json, R, "record");
    ConvoyData read;
    ReadField(json, "Id", [&](const Json& v) { read.Id = NullableIdValue(v, R, "Id"); });
    ReadField(json, "AliveEnemies", [&](const Json& v) { read.AliveEnemies = Int(v, R, "AliveEnemies"); });
    ReadField(json, "IsConvoyLocationVisited",
              [&](const Json& v) { read.IsConvoyLocationVisited = Bool(v, R, "IsConvoyLocationVisited"); });
    save = std::move(read);
}

void to_json(Json& json, const IncidentSave& save) {
    json = Json::object();
    json["Id"] = IdJson(save.Id);
    // Enums are stored as bare numbers, so reordering or renumbering their members would change
    // the meaning of records already saved.
    json["PreviousState"] = static_cast<std::int32_t>(save.PreviousState);
    json["State"] = static_cast<std::int32_t>(save.State);
    json["Result"] = static_cast<std::int32_t>(save.Result);
    json["ResultType"] = static_cast<std::int32_t>(save.ResultType);
    // JSON has no notation for NaN or infinity, and nlohmann would write them as null, which is
    // not a number on the way back.
    json["Timestamp"] = Finite(save.Timestamp, 0.0);
    json["IsActive"] = save.IsActive;
    json["IsStartIncidentActivated"] = save.IsStartIncidentActivated;
    json["isCooldown"] = save.IsCooldown;
    json["Cooldown"] = save.Cooldown;
    json["NextIncident"] = IdJson(save.NextIncident);
    json["IsPoint"] = save.IsPoint;
    json["PointId"] = save.PointId;
    json["LocationId"] = IdJson(save.LocationId);
    json["QuestId"] = save.QuestId;
    json["StartTime"] = save.StartTime;
    // Both parts are written for every incident, also when it has none; the empty Id inside then
    // tells the reader that the part is absent.
    json["MutantAttackData"] = Json(save.MutantAttackData);
    json["ConvoyData"] = Json(save.ConvoyData);
    json["QuestSelectedIndex"] = save.QuestSelectedIndex;
}

void from_json(const Json& json, IncidentSave& save) {
    constexpr std::string_view R = "IncidentSave";
    Object(json, R, "record");
    IncidentSave read;
    ReadField(json, "Id", [&](const Json& v) { read.Id = NullableIdValue(v, R, "Id"); });
    // PreviousState and State share one enum and so the same upper bound, 7; Result and ResultType
    // have their own, 2 and 4.
    ReadField(json, "PreviousState",
              [&](const Json& v) { read.PreviousState = EnumValue<EIncidentState>(v, R, "PreviousState", 7); });
    ReadField(json, "State", [&](const Json& v) { read.State = EnumValue<EIncidentState>(v, R, "State", 7); });
    ReadField(json, "Result", [&](const Json& v) { read.Result = EnumValue<EIncidentResult>(v, R, "Result", 2); });
    ReadField(json, "ResultType",
              [&](const Json& v) { read.ResultType = EnumValue<EIncidentResultType>(v, R, "ResultType", 4); });
    ReadField(json, "Timestamp", [&](const Json& v) { read.Timestamp = Double(v, R, "Timestamp"); });
    ReadField(json, "IsActive", [&](const Json& v) { read.IsActive = Bool(v, R, "IsActive"); });
    ReadField(json, "IsStartIncidentActivated",
              [&](const Json& v) { read.IsStartIncidentActivated = Bool(v, R, "IsStartIncidentActivated"); });
    // The key must match the writer's letter for letter: "IsCooldown" would count as a missing
    // field and leave the flag false.
    ReadField(json, "isCooldown", [&](const Json& v) { read.IsCooldown = Bool(v, R, "isCooldown"); });
    ReadField(json, "Cooldown", [&](const Json& v) { read.Cooldown = Long(v, R, "Cooldown"); });
    ReadField(json, "NextIncident", [&](const Json& v) { read.NextIncident = NullableIdValue(v, R, "NextIncident"); });
    ReadField(json, "IsPoint", [&](const Json& v) { read.IsPoint = Bool(v, R, "IsPoint"); });
    // A null is taken as the empty string, the same value a missing field leaves.
    ReadField(json, "PointId",
              [&](const Json& v) { read.PointId = v.is_null() ? std::string{} : String(v, R, "PointId"); });
    ReadField(json, "LocationId", [&](const Json& v) { read.LocationId = NullableIdValue(v, R, "LocationId"); });
    ReadField(json, "QuestId",
              [&](const Json& v) { read.QuestId = v.is_null() ? std::string{} : String(v, R, "QuestId"); });
    ReadField(json, "StartTime", [&](const Json& v) { read.StartTime = Long(v, R, "StartTime"); });
    // A null leaves the default part, whose empty Id makes IsPresent false; any other value must
    // be a readable record.
    ReadField(json, "MutantAttackData", [&](const Json& v) {
        if (!v.is_null()) read.MutantAttackData = v.get<MutantAttackData>();
    });
    ReadField(json, "ConvoyData", [&](const Json& v) {
        if (!v.is_null()) read.ConvoyData = v.get<ConvoyData>();
    });
    // Records without this field keep -1, so they do not read as a choice of task 0.
    ReadField(json, "QuestSelectedIndex",
              [&](const Json& v) { read.QuestSelectedIndex = Int(v, R, "QuestSelectedIndex"); });
    save = std::move(read);
}

void to_json(Json& json, const IncidentsSave& save) {
    json = Json::object();
    json["Saves"] = RecordsJson(save.Saves);
}

void from_json(const Json& json, IncidentsSave& save) {
    constexpr std::string_view R = "IncidentsSave";
    Object(json, R, "record");
    IncidentsSave read;
    // Fills the local list first; a refusal that leaves this call therefore does not leave the
    // caller with half a list.
    ReadRecords(json, R, "Saves", read.Saves);
    save = std::move(read);
}

} // namespace Ecs::Incidents
