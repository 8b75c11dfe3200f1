/*
 * Turns the JSON text of an ability database into plain structs, checking each entry as it is
 * copied. ReadAbilitiesDatabaseAsset parses the text and hands each list entry to ReadAbility or
 * ReadNodeFormat, and ReadAbility passes each port of a node on to ReadPort. One FieldReader
 * travels through all of them and carries the name of the current entry, so Entry has to be called
 * before the fields it should be blamed for are read. Uids are tracked in sets that live for one
 * ability, so two graphs may use the same numbers.
 */
#include "ai/abilities/AbilitiesDatabaseAssetReader.h"

#include "platform/core/JsonFields.h"
#include "platform/core/JsonReader.h"

#include <set>
#include <string>

namespace Ecs::Abilities {

namespace AbilitiesDatabaseAssetReader {

using Json = nlohmann::json;
using Platform::Json::FieldReader;

// Expects enumerators numbered from 0 up to last without gaps, because only the two ends are
// checked. With EPortDirection::Output as last, 1 is accepted and 2 fails. A key that is left out
// reads as 0, whatever default the target struct declares. Adding an enumerator at the end means
// changing the last value at the call sites too.
template <class TEnum>
TEnum Enumeration(const FieldReader& reader, const Json& object, const char* key, TEnum last) {
    const int value = reader.Integer(object, key, 0);
    if (value < 0 || value > static_cast<int>(last))
        reader.Fail(std::string("\"") + key + "\" " + std::to_string(value) + " is out of range");
    return static_cast<TEnum>(value);
}

// One uid per kind of thing in a graph: a second would make the look-ups find the wrong one.
void Claim(const FieldReader& reader, std::set<std::int32_t>& taken, std::int32_t uid, const char* what) {
    if (!taken.insert(uid).second) reader.Fail(std::string(what) + " uid " + std::to_string(uid) + " is given twice");
}

// The set of taken ids comes from the caller and spans every node of the ability, not just the one
// that owns this port. GetStateWithPort depends on that, since it finds a node from a port id
// alone.
PortConnection ReadPort(FieldReader& reader, const Json& entry, std::set<std::int32_t>& ports) {
    reader.Object(entry, "a port");
    PortConnection port;
    port.Name = reader.Text(entry, "Name");
    port.Direction = Enumeration(reader, entry, "Direction", EPortDirection::Output);
    port.Parent = reader.Integer(entry, "Parent");
    port.Id = reader.Integer(entry, "Id");
    Claim(reader, ports, port.Id, "port");
    for (const Json& linked : reader.List(entry, "Connections")) {
        // The list holds bare numbers, while the reader looks fields up by key. Wrapping the
        // element 7 as {"Connections": 7} gives it the same type check and an error that names the
        // list.
        const Json wrapped = {{"Connections", linked}};
        port.Connections.push_back(reader.Integer(wrapped, "Connections"));
    }
    return port;
}

// Nodes, ports and components each have their own set, so a node and a port may share a number
// while two nodes may not.
AbilityAsset ReadAbility(FieldReader& reader, const Json& entry) {
    reader.Entry("an ability");
    reader.Object(entry, "an ability");
    AbilityAsset ability;
    ability.Id = AbilityId(reader.Text(entry, "Id"));
    const std::string named = "ability \"" + ability.Id.Value() + "\"";
    std::set<std::int32_t> nodes;
    std::set<std::int32_t> ports;
    std::set<std::int32_t> components;
    for (const Json& stateEntry : reader.List(entry, "States")) {
        // The entry is named twice: loosely until the uid is known, then exactly. A node with a
        // missing uid is thus still traced to its ability.
        reader.Entry(named + ", a node");
        reader.Object(stateEntry, "a node");
        AbilityState& state = ability.States.emplace_back();
        state.Uid = reader.Integer(stateEntry, "Uid");
        reader.Entry(named + ", node " + std::to_string(state.Uid));
        Claim(reader, nodes, state.Uid, "node");
        state.Name = reader.Text(stateEntry, "Name", false);
        state.StateId = AbilityStateId(reader.Text(stateEntry, "StateId"));
        state.Execution = Enumeration(reader, stateEntry, "Execution", EAbilityStateExecution::Sequence);
        // Position is optional and a missing coordinate counts as 0, but a Position that is
        // present must be an object.
        if (const auto position = stateEntry.find("Position"); position != stateEntry.end()) {
            reader.Object(*position, "\"Position\"");
            state.Position = {reader.Number(*position, "x", 0.0f), reader.Number(*position, "y", 0.0f)};
        }
        for (const Json& port : reader.List(stateEntry, "Connections"))
            state.Connections.push_back(ReadPort(reader, port, ports));
    }
    for (const Json& componentEntry : reader.List(entry, "Components")) {
        reader.Entry(named + ", a component");
        reader.Object(componentEntry, "a component");
        AbilityStateComponent& component = ability.Components.emplace_back();
        component.Uid = reader.Integer(componentEntry, "Uid");
        reader.Entry(named + ", component " + std::to_string(component.Uid));
        Claim(reader, components, component.Uid, "component");
        component.Name = reader.Text(componentEntry, "Name", false);
        component.ComponentId = AbilityComponentId(reader.Text(componentEntry, "ComponentId"));
        component.Parent = reader.Integer(componentEntry, "Parent");
        // Kept as text and not parsed here, because its fields depend on the component's kind.
        // Mistakes inside it surface when the kind's Load reads it.
        component.Json = reader.Text(componentEntry, "Json", false);
    }
    return ability;
}

// Port uids are not claimed here, as the rule against repeated uids covers graphs and not the
// editor's layouts.
NodeFormatData ReadNodeFormat(FieldReader& reader, const Json& entry) {
    reader.Entry("a node format");
    reader.Object(entry, "a node format");
    NodeFormatData format;
    format.Id = reader.Text(entry, "Id");
    reader.Entry("node format \"" + format.Id + "\"");
    for (const Json& portEntry : reader.List(entry, "Ports")) {
        reader.Object(portEntry, "a port");
        PortData& port = format.Ports.emplace_back();
        port.Uid = reader.Integer(portEntry, "Uid");
        port.Parent = reader.Integer(portEntry, "Parent");
        port.Name = reader.Text(portEntry, "Name");
        port.Label = reader.Text(portEntry, "Label", false);
        port.Type = reader.Text(portEntry, "Type", false);
        port.Direction = Enumeration(reader, portEntry, "Direction", EPortDirection::Output);
        port.Orientation = Enumeration(reader, portEntry, "Orientation", EPortOrientation::Vertical);
        port.Capacity = Enumeration(reader, portEntry, "Capacity", EPortCapacity::Multi);
        // Without a color the port keeps its default. In a partial one the missing channels are 0
        // and alpha is 1, so {"r": 1} is opaque red.
        if (const auto color = portEntry.find("Color"); color != portEntry.end()) {
            reader.Object(*color, "\"Color\"");
            port.Color = {reader.Number(*color, "r", 0.0f), reader.Number(*color, "g", 0.0f),
                          reader.Number(*color, "b", 0.0f), reader.Number(*color, "a", 1.0f)};
        }
    }
    return format;
}

} // namespace AbilitiesDatabaseAssetReader

AbilitiesDatabaseAsset ReadAbilitiesDatabaseAsset(std::string_view fileName, std::string_view json) {
    using namespace AbilitiesDatabaseAssetReader;
    FieldReader reader("[AbilitiesDatabaseAsset]", fileName);
    const Json root = Platform::Json::Parse(json, fileName);
    reader.Object(root, "the top level");
    AbilitiesDatabaseAsset database;
    // File order is kept, and it matters to look-ups such as AbilitiesDatabaseAsset::Get, which
    // return the first match.
    for (const Json& entry : reader.List(root, "Abilities")) database.Abilities.push_back(ReadAbility(reader, entry));
    for (const Json& entry : reader.List(root, "NodeFormats"))
        database.NodeFormats.push_back(ReadNodeFormat(reader, entry));
    return database;
}

} // namespace Ecs::Abilities
