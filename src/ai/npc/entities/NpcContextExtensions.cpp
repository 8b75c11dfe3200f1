/*
 * Builds and edits the records of named characters. A record starts with an empty variable map,
 * and typed variables are found or made in it on demand. The number, boolean and string setters
 * share one path: look the entry up, write the field that matches its type, then replace the
 * component with a copy of its own map. The remaining helpers put a pet back on the base and turn
 * a record into a spawn order.
 */
#include "ai/npc/entities/NpcContextExtensions.h"

#include "platform/core/Exception.h"

namespace Ecs::Npc::NpcContextExtensions {

namespace {

[[noreturn]] void ThrowWrongType(const std::string& name, ValueType stored, ValueType requested) {
    throw Platform::Exception("Variable '" + name + "' has value '" + ::Orvantis::Languages::Talmis::ToString(stored) +
                              "', but '" + ::Orvantis::Languages::Talmis::ToString(requested) + "' requested!");
}

void ReplaceWithSameMap(NpcEntity& record) {
    // Copied first: the replace hands the old component back to its pool.
    const auto dictionary = record.variables().Dictionary;
    record.ReplaceVariables(dictionary);
}

} // namespace

NpcEntity& Create(NpcContext& context, const NpcId& id) {
    NpcEntity& record = *context.CreateEntity();
    record.AddNpcId(id);
    // CreateSpawn rebuilds the id from this name, so the two must keep the same text.
    record.AddName(id.ToString());
    record.AddVariables({});
    record.AddLevel(1);
    return record;
}

// Needs a record that already has its Variables component, as Create gives it. Asking for a Number
// under a name that holds a String throws and leaves the map untouched.
SerializableValue& GetVariable(NpcEntity& record, const std::string& name, ValueType type) {
    auto& dictionary = record.variables().Dictionary;
    if (SerializableValue* found = dictionary.Find(name)) {
        if (found->Type != type) ThrowWrongType(name, found->Type, type);
        return *found;
    }
    SerializableValue created;
    created.Type = type;
    // The map is searched again because the caller needs a reference to the stored element; one to
    // the local value would dangle.
    dictionary.Insert(name, created);
    return *dictionary.Find(name);
}

NpcEntity& SetNumber(NpcEntity& record, const std::string& name, double value) {
    GetVariable(record, name, ValueType::Number).Number = value;
    // The write comes first, since the replacement is copied from the map as it stands; the
    // reference is not used afterwards.
    ReplaceWithSameMap(record);
    return record;
}

NpcEntity& SetBoolean(NpcEntity& record, const std::string& name, bool value) {
    GetVariable(record, name, ValueType::Bool).Boolean = value;
    ReplaceWithSameMap(record);
    return record;
}

NpcEntity& SetString(NpcEntity& record, const std::string& name, const std::string& value) {
    GetVariable(record, name, ValueType::String).String = value;
    ReplaceWithSameMap(record);
    return record;
}

void SetVariable(NpcEntity& record, const std::string& name, const SerializableValue& value) {
    SerializableValue& stored = GetVariable(record, name, value.Type);
    switch (value.Type) {
    case ValueType::Bool:
        stored.Boolean = value.Boolean;
        break;
    case ValueType::String:
        stored.String = value.String;
        break;
    case ValueType::Number:
        stored.Number = value.Number;
        break;
    // A value of another type still gets its entry through the lookup above, but no content is
    // copied.
    default:
        break;
    }
}

void ReturnPetNpcToBase(NpcEntity& record) {
    const ::Plan::LocationId base("Location.Base");
    record.ReplaceNpcState(ENpcState::Stay);
    record.ReplacePetLocation(base);
    record.ReplaceWhereabouts(base, "PetDefault");
}

::Ecs::Games::CreatureSpawn CreateSpawn(const NpcEntity& record) {
    ::Ecs::Games::CreatureSpawn spawn;
    spawn.Group = "Npc";
    spawn.Id = NpcId(record.name().Value);
    spawn.Team = ::Ecs::Umpire::ETeam::Any;
    spawn.Maximum = 1;
    spawn.Available = 1;
    spawn.Unique = true;
    return spawn;
}

} // namespace Ecs::Npc::NpcContextExtensions
