/*
 * Turns JSON documents into a database of state machine blueprints that can name each other. Each
 * document is first read alone: its nodes with their arrows and conditions, then its variables,
 * while the names of other blueprints are only collected. Once all are read, those names are
 * looked up, cycles are refused, and only then are the blueprints linked. Any failure throws, so a
 * caller gets the whole database or none. Parse and Load differ only in where the documents come
 * from.
 */
#include "ai/fsm/FsmBlueprintsDatabase.h"

#include "ai/fsm/keys/Scenario/IScenarioFsmTransition.h"
#include "platform/core/Exception.h"
#include "platform/engine/Files.h"
#include "services/databases/ContentFields.h"
#include "services/databases/ContentTable.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace Ecs::Fsm {

namespace {

using Json = nlohmann::json;
using Databases::Content::Fields;
using Databases::Content::Quoted;

constexpr Keys::EnumMember FsmTypes[] = {{0, "AI"}, {1, "Scenario"}};

// Creature and scenario nodes are separate classes, each with its own Any kind, so both are tried.
// Arrows and the root must not lead to such a node, since no state is built for it.
bool IsAnyNode(const AFsmStateBlueprint& node) {
    if (const auto* scenario = dynamic_cast<const Scenario::AScenarioFsmStateBlueprint*>(&node))
        return scenario->Type() == Scenario::EScenarioFsmState::Any;
    const auto* creature = dynamic_cast<const FsmStateBlueprint*>(&node);
    return creature != nullptr && creature->Type() == EFsmState::Any;
}

// A blueprint being read, and the blueprints its nodes name, resolved once every file is read.
struct Reading {
    std::shared_ptr<FsmBlueprint> blueprint;
    // Runs in step with linkWhere: entry l here was named at the place in linkWhere[l].
    // FsmFieldsReading::Blueprint appends to both.
    std::vector<std::pair<std::string, FsmFieldsReading::Link>> links;
    std::vector<std::string> linkWhere;
};

std::shared_ptr<ABaseFsmTransitionCondition> ReadCondition(const Json& json, const std::string& where,
                                                           const FsmBlueprintReaders& readers, Reading& reading,
                                                           EFsmType machine) {
    // Tested before the fields are opened, so a null entry or one without a kind is reported as an
    // empty condition.
    if (!json.is_object() || !json.contains("Kind")) throw Platform::DataException(where + ": empty condition");
    Fields fields(json, where);
    std::string kind;
    fields.Required("Kind", kind);
    // A scenario machine tries its own conditions first, so a class name found in both tables
    // gives the scenario reader. A creature machine never looks in the scenario table.
    const auto* reader = machine == EFsmType::Scenario ? readers.FindScenarioCondition(kind) : nullptr;
    if (reader == nullptr) reader = readers.FindCondition(kind);
    // Refuse has to end the read, because the reader is dereferenced below.
    if (reader == nullptr) fields.Refuse("Kind", "unknown condition " + Quoted(kind));
    // A condition without a name goes by its kind, so log lines still have something to show.
    std::string name = kind;
    fields.Read("Name", name);
    FsmFieldsReading context(fields, reading.links, reading.linkWhere);
    auto condition = (*reader)(context);
    if (!condition) throw Platform::DataException(where + ": empty condition");
    // A scenario machine asks its conditions through the scenario contract only; any other kind would
    // sit in the arrow's list as an entry that cannot be asked.
    if (machine == EFsmType::Scenario &&
        dynamic_cast<const Scenario::ScenarioFsmTransitionCondition*>(condition.get()) == nullptr)
        fields.Refuse("Kind", Quoted(kind) + " is no scenario condition");
    // Set after the reader has run, so it replaces any name the reader gave.
    condition->Name = name;
    // Comes last, since fields that neither this function nor the reader has read are refused
    // here.
    fields.Done();
    return condition;
}

// Unlike conditions, nodes have no fallback from one machine type to the other. An unknown kind is
// refused on the node's fields, where Kind stands, not on the Settings that context reads.
std::shared_ptr<AFsmStateBlueprint> ReadSettings(EFsmType machine, const std::string& kind, Fields& node,
                                                 FsmFieldsReading& context, const FsmBlueprintReaders& readers) {
    if (machine == EFsmType::Scenario) {
        const auto* reader = readers.FindScenarioNode(kind);
        if (reader == nullptr) node.Refuse("Kind", "unknown scenario state kind " + Quoted(kind));
        return (*reader)(context);
    }
    const auto* reader = readers.FindNode(kind);
    if (reader == nullptr) node.Refuse("Kind", "unknown state kind " + Quoted(kind));
    return (*reader)(context);
}

std::shared_ptr<AFsmStateBlueprint> ReadNode(const Json& json, const std::string& fileName, std::size_t index,
                                             const FsmBlueprintReaders& readers, Reading& reading, EFsmType machine) {
    // Opened only to get the id, with the index as the place until then. The node is then opened
    // again under its id, so later messages say "node 7" rather than "States[2]".
    Fields unnamed(json, fileName + ": States[" + std::to_string(index) + "]");
    std::uint32_t id = 0;
    unnamed.Required("Id", id);
    Fields node(json, fileName + ": node " + std::to_string(id));
    // Read a second time because this is the object whose Done is called; without it Id would
    // count as unread.
    node.Required("Id", id);
    std::string kind;
    node.Required("Kind", kind);
    std::string name;
    node.Read("Name", name);

    // Stands in for missing Settings, so the reader runs all the same and a required field is
    // still reported. It is static so that it outlives the Fields made from it.
    static const Json noSettings = Json::object();
    const Json* settingsJson = node.Object("Settings");
    Fields settings(settingsJson != nullptr ? *settingsJson : noSettings, node.Where() + ", Settings");
    FsmFieldsReading context(settings, reading.links, reading.linkWhere);
    std::shared_ptr<AFsmStateBlueprint> state = ReadSettings(machine, kind, node, context, readers);
    // Thrown as a plain Exception, not a DataException: the registered reader failed here, not the
    // file.
    if (!state) throw Platform::Exception("[FsmBlueprintsDatabase] The reader of " + Quoted(kind) + " made nothing");
    settings.Done();
    // Id and name belong to the node, not its Settings, so they are filled in here and readers
    // need not set them.
    state->Id = id;
    state->Name = name;

    const Json& arrows = node.Array("Transitions");
    for (std::size_t a = 0; a < arrows.size(); ++a) {
        Fields arrow(arrows[a], node.Where() + ", Transitions[" + std::to_string(a) + "]");
        FsmTransitionBlueprint transition;
        // Whether the target exists is checked in ReadBlueprint, since it may be a node further
        // down the list.
        arrow.Required("To", transition.To);
        arrow.Read("Trigger", transition.Trigger);
        const Json& conditions = arrow.Array("Conditions");
        for (std::size_t c = 0; c < conditions.size(); ++c) {
            transition.Conditions.push_back(ReadCondition(
                conditions[c], arrow.Where() + ", Conditions[" + std::to_string(c) + "]", readers, reading, machine));
        }
        arrow.Done();
        state->Transitions.push_back(std::move(transition));
    }
    node.Done();
    return state;
}

BlackboardVariableRef ReadVariable(const Json& json, const std::string& where, const FsmBlueprintReaders& readers,
                                   Reading& reading) {
    Fields fields(json, where);
    auto variable = std::make_shared<BlackboardVariable>();
    fields.Required("Name", variable->Name);
    std::string kind;
    fields.Required("Kind", kind);
    const auto* reader = readers.FindValue(kind);
    if (reader == nullptr) fields.Refuse("Kind", "unknown value " + Quoted(kind));
    // The reader gets the same fields that hold Name and Kind, as a variable has no Settings
    // object of its own. Those two are read beforehand, so Done below refuses only what the reader
    // left.
    FsmFieldsReading context(fields, reading.links, reading.linkWhere);
    variable->Value = (*reader)(context);
    if (!variable->Value)
        throw Platform::Exception("[FsmBlueprintsDatabase] The reader of " + Quoted(kind) + " made nothing");
    fields.Done();
    return variable;
}

Reading ReadBlueprint(const Json& document, const std::string& name, const std::string& fileName,
                      const FsmBlueprintReaders& readers) {
    Reading reading;
    reading.blueprint = std::make_shared<FsmBlueprint>();
    FsmBlueprint& blueprint = *reading.blueprint;
    blueprint.Name = name;
    Fields root(document, fileName);
    root.Required("Root", blueprint.Root);
    // Must be read before the states, because the machine type picks the tables that their kinds
    // and conditions are looked up in.
    root.Enum("Type", blueprint.Type, FsmTypes, "machine type");

    // The plain pointers stay good after a node is moved into States: only the shared pointer
    // moves, not the node.
    std::unordered_map<std::uint32_t, const AFsmStateBlueprint*> byId;
    const Json& states = root.RequiredArray("States");
    for (std::size_t i = 0; i < states.size(); ++i) {
        auto node = ReadNode(states[i], fileName, i, readers, reading, blueprint.Type);
        if (!byId.emplace(node->Id, node.get()).second)
            throw Platform::DataException(fileName + ": node " + std::to_string(node->Id) + ": duplicate id");
        blueprint.States.push_back(std::move(node));
    }
    // A second pass, once every id is known, so an arrow may lead to a later node. With nodes 1
    // and 2, an arrow from 1 to 2 passes and one from 1 to 9 throws.
    for (const auto& node : blueprint.States) {
        for (const FsmTransitionBlueprint& arrow : node->Transitions) {
            auto target = byId.find(arrow.To);
            if (target == byId.end())
                throw Platform::DataException(fileName + ": node " + std::to_string(node->Id) + ": an arrow to node " +
                                              std::to_string(arrow.To) + ", which is not in the blueprint");
            if (IsAnyNode(*target->second))
                throw Platform::DataException(fileName + ": node " + std::to_string(node->Id) + ": an arrow to node " +
                                              std::to_string(arrow.To) + ", the any-state node");
        }
    }
    auto start = byId.find(blueprint.Root);
    // Both tests are needed: the id must exist, and it must be a node that becomes a state, as the
    // brain starts there.
    if (start == byId.end() || IsAnyNode(*start->second))
        throw Platform::DataException(fileName + ": node " + std::to_string(blueprint.Root) +
                                      ": the root is not a state of the blueprint");

    const Json& variables = root.Array("Variables");
    for (std::size_t i = 0; i < variables.size(); ++i) {
        blueprint.Variables.push_back(
            ReadVariable(variables[i], fileName + ": Variables[" + std::to_string(i) + "]", readers, reading));
    }
    root.Done();
    return reading;
}

// A blueprint that runs itself, directly or through others, would build inner machines without end.
void RefuseCycles(const std::vector<Reading>& readings) {
    std::unordered_map<const FsmBlueprint*, std::size_t> indexOf;
    for (std::size_t i = 0; i < readings.size(); ++i) indexOf.emplace(readings[i].blueprint.get(), i);
    std::vector<int> mark(readings.size(), 0); // 0 unseen, 1 on the path, 2 done
    // Walks depth first along the named blueprints. If A runs B and B runs A, A is marked 1, then
    // B, and B's link meets A still at 1 and throws. A blueprint that names itself is caught at
    // its own link.
    std::function<void(std::size_t)> visit = [&](std::size_t i) {
        mark[i] = 1;
        for (std::size_t l = 0; l < readings[i].links.size(); ++l) {
            for (std::size_t j = 0; j < readings.size(); ++j) {
                // Takes the first blueprint of that name, as Find does, and the break below ends
                // the search there.
                if (readings[j].blueprint->Name != readings[i].links[l].first) continue;
                if (mark[j] == 1)
                    throw Platform::DataException(readings[i].linkWhere[l] + ": runs " +
                                                  Quoted(readings[j].blueprint->Name) +
                                                  ", which runs this state machine again");
                if (mark[j] == 0) visit(j);
                break;
            }
        }
        // Done, no longer on the path, so a blueprint may be shared. If A runs B and C, and both
        // run D, the link from C finds D at 2 and passes.
        mark[i] = 2;
    };
    // Starts from each blueprint not yet seen, since a cycle need not be reachable from the first
    // one.
    for (std::size_t i = 0; i < readings.size(); ++i)
        if (mark[i] == 0) visit(i);
}

} // namespace

namespace {

struct Document {
    // The name other blueprints use to refer to this one; fileName only serves the messages.
    std::string name;
    std::string fileName;
    Json json;
};

std::unique_ptr<FsmBlueprintsDatabase> FromDocuments(const std::vector<Document>& documents,
                                                     const FsmBlueprintReaders& readers) {
    std::vector<Reading> readings;
    std::vector<FsmBlueprintRef> all;
    for (const Document& document : documents) {
        readings.push_back(ReadBlueprint(document.json, document.name, document.fileName, readers));
        // Shares the blueprint with its reading, so the links made at the end show in the database
        // as well.
        all.push_back(readings.back().blueprint);
    }
    auto database = std::make_unique<FsmBlueprintsDatabase>(std::move(all));
    // Checks every name before any link runs, so no link is called with null.
    for (const Reading& reading : readings) {
        for (std::size_t l = 0; l < reading.links.size(); ++l) {
            if (!database->Find(reading.links[l].first))
                throw Platform::DataException(reading.linkWhere[l] + ": no state machine is named " +
                                              Quoted(reading.links[l].first));
        }
    }
    // Before the links are made: a refused cycle must not keep its blueprints alive.
    RefuseCycles(readings);
    for (Reading& reading : readings) {
        for (auto& [name, link] : reading.links) link(database->Find(name));
    }
    return database;
}

} // namespace

std::unique_ptr<FsmBlueprintsDatabase>
FsmBlueprintsDatabase::Parse(const std::vector<std::pair<std::string, std::string>>& namedTexts,
                             const FsmBlueprintReaders& readers) {
    std::vector<Document> documents;
    for (const auto& [name, text] : namedTexts) {
        std::string fileName = name + ".json";
        // Parsed in a statement of its own, because fileName is moved away on the next line.
        Json json = Databases::Content::ParseText(text, fileName);
        documents.push_back(Document{name, std::move(fileName), std::move(json)});
    }
    return FromDocuments(documents, readers);
}

std::unique_ptr<FsmBlueprintsDatabase> FsmBlueprintsDatabase::Load(const std::filesystem::path& folder,
                                                                   const FsmBlueprintReaders& readers) {
    namespace Files = Platform::Engine::Files;
    auto files = Files::ListFiles(folder, ".json");
    if (!files) throw Platform::DataException(folder.generic_string() + ": can't be listed (" + files.Error() + ")");
    std::vector<Document> documents;
    // The file name without its extension becomes the blueprint's name: "Guard.json" is found as
    // "Guard".
    for (const std::filesystem::path& file : *files)
        documents.push_back(Document{file.stem().string(), file.generic_string(), Databases::Content::ReadFile(file)});
    return FromDocuments(documents, readers);
}

// Compares names exactly, case included, and returns null when none matches.
FsmBlueprintRef FsmBlueprintsDatabase::Find(std::string_view name) const {
    for (const FsmBlueprintRef& blueprint : _all) {
        if (blueprint->Name == name) return blueprint;
    }
    return nullptr;
}

} // namespace Ecs::Fsm
