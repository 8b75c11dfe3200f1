/*
 * Reads and writes the variables of a scenario state machine, and registers the readers that make
 * them from blueprint fields. Stored kinds keep their value in the machine's own blackboard and
 * fall back to a start value; the others work their value out from the game or structure context,
 * or from the random source, at each Get. Of those, only the structure position accepts a Set,
 * which goes to the structure itself. Wrong kinds, absent contexts and failed set searches end in
 * a Platform::Exception.
 */
#include "ai/fsm/BlackboardValues.h"

#include "ecs/Game/GameContext.h"
#include "ecs/ScenarioFsm/ScenarioFsmEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"

#include <type_traits>
#include <utility>
#include <vector>

namespace Ecs::Fsm {

namespace {

// The names stand in the order of the alternatives of BlackboardObject and are picked by index. An
// alternative added or moved there needs the same change here, or messages name the wrong kind and
// a new last one reads past the array.
const char* KindOf(const BlackboardObject& value) {
    static constexpr const char* Names[] = {"nothing", "a bool",   "a float",    "a double",    "an id",
                                            "a text",  "a vector", "a creature", "a structure", "a creature set"};
    return Names[value.index()];
}

// Covers the four types instantiated below. Any other type falls through to "a vector", so a new
// stored type needs a branch of its own.
template <typename T>
const char* KindName() {
    if constexpr (std::is_same_v<T, bool>)
        return "a bool";
    else if constexpr (std::is_same_v<T, double>)
        return "a double";
    else if constexpr (std::is_same_v<T, std::string>)
        return "a text";
    else
        return "a vector";
}

// For a text met where a bool is wanted, the message ends in "holds a text, not a bool". Set uses
// it too, and there the kind found is that of the value offered, not of the one stored.
[[noreturn]] void WrongKind(const std::string& name, const char* found, const char* wanted) {
    throw Platform::Exception("[ABlackboardVariableValue] The blackboard variable '" + name + "' holds " + found +
                              ", not " + wanted);
}

[[noreturn]] void NotSettable(const std::string& message) { throw Platform::Exception(message); }

GameContext& Game(const FsmDependencies& dependencies) {
    if (dependencies.Game == nullptr) throw Platform::Exception("[FsmDependenciesProvider] No Game context");
    return *dependencies.Game;
}

StructureContext& Structures(const FsmDependencies& dependencies) {
    if (dependencies.Structure == nullptr) throw Platform::Exception("[FsmDependenciesProvider] No Structure context");
    return *dependencies.Structure;
}

// Copies the pointers out, so the result does not change when entities later enter or leave the
// set. The entities themselves are not owned by the list.
std::vector<GameEntity*> Collect(const Platform::Ecs::EntitySet<GameEntity>& set) {
    std::vector<GameEntity*> entities;
    for (GameEntity* entity : set) entities.push_back(entity);
    return entities;
}

// Guards the callers that take front(), which is undefined on an empty vector, and makes a search
// for a set fail when nothing matches.
std::vector<GameEntity*> NonEmpty(std::vector<GameEntity*> entities) {
    if (entities.empty()) throw Platform::Exception("IEnumerable is Empty!");
    return entities;
}

[[noreturn]] void UnknownSearch(std::int32_t value) {
    throw Platform::Exception("Specified argument was out of the range of valid values. (Parameter '_searchType', " +
                              std::to_string(value) + ")");
}

} // namespace

// The start value answers both when the machine has no blackboard yet and when the blackboard
// lacks the name. It is returned without being written, so a Get never creates an entry.
template <typename T, EBlackboardType TType>
BlackboardObject AStoredBlackboardVariableValue<T, TType>::Get(ScenarioFsmEntity& fsm, const std::string& name) const {
    if (fsm.hasScenarioBlackboard()) {
        if (const BlackboardValue* stored = fsm.scenarioBlackboard().Dictionary.Find(name)) {
            if (const T* value = std::get_if<T>(stored)) return *value;
            // The stored variant is repacked as a BlackboardObject because KindOf names kinds by
            // that variant's index.
            WrongKind(name, KindOf(std::visit([](const auto& v) { return BlackboardObject(v); }, *stored)),
                      KindName<T>());
        }
    }
    return _startValue;
}

// The value is checked and converted before the machine is touched, so a refused one neither
// creates a blackboard nor changes an entry. Kinds must match exactly, with one exception: a float
// offered to a double variable is widened, so 0.5f is stored as 0.5.
template <typename T, EBlackboardType TType>
void AStoredBlackboardVariableValue<T, TType>::Set(ScenarioFsmEntity& fsm, const std::string& name,
                                                   const BlackboardObject& value) const {
    BlackboardValue stored;
    if (const T* exact = std::get_if<T>(&value)) {
        stored = *exact;
    } else if constexpr (std::is_same_v<T, double>) {
        // A single-precision number widens as the stored kind asks.
        if (const float* single = std::get_if<float>(&value))
            stored = static_cast<double>(*single);
        else
            WrongKind(name, KindOf(value), KindName<T>());
    } else {
        WrongKind(name, KindOf(value), KindName<T>());
    }
    // The blackboard is made on the first Set, since a machine may start without one.
    if (!fsm.hasScenarioBlackboard()) fsm.AddScenarioBlackboard({});
    fsm.scenarioBlackboard().Dictionary.Set(name, std::move(stored));
}

// The member templates are defined in this source only, so each stored type must be instantiated
// here for other sources to link against it.
template class AStoredBlackboardVariableValue<bool, EBlackboardType::Boolean>;
template class AStoredBlackboardVariableValue<double, EBlackboardType::Double>;
template class AStoredBlackboardVariableValue<std::string, EBlackboardType::String>;
template class AStoredBlackboardVariableValue<Platform::Vector3, EBlackboardType::Vector3>;

// Draws again at each call and stores nothing, so two reads of the same variable may differ. To
// keep a number, the caller has to store it elsewhere.
BlackboardObject RandomDoubleBlackboardVariableValue::Get(ScenarioFsmEntity&, const std::string&) const {
    if (_dependencies.Random == nullptr) throw Platform::Exception("[FsmDependenciesProvider] No random source");
    return _minimum + _maximum * static_cast<double>(_dependencies.Random->Value());
}

void RandomDoubleBlackboardVariableValue::Set(ScenarioFsmEntity&, const std::string&, const BlackboardObject&) const {
    NotSettable("It's not possible, to set random value.");
}

// Passes on whatever the lookup finds. Unlike Structure below, it does not refuse a name without a
// match, so a reader of the variable has to allow for a null structure.
BlackboardObject StructureByNameBlackboardVariableValue::Get(ScenarioFsmEntity&, const std::string&) const {
    return GetEntityWithName(Structures(_dependencies), _structureName.Name);
}

void StructureByNameBlackboardVariableValue::Set(ScenarioFsmEntity&, const std::string&,
                                                 const BlackboardObject&) const {
    NotSettable("It's not possible, to set structure by name.");
}

// Looks the structure up again at each call instead of keeping a pointer, so Get and Set act on
// whichever structure has the name at that moment. The name parameter is the variable's and serves
// only the message.
StructureEntity& StructurePositionByNameBlackboardVariableValue::Structure(const std::string& name) const {
    StructureEntity* structure = GetEntityWithName(Structures(_dependencies), _structureName);
    if (structure == nullptr)
        throw Platform::Exception("[StructurePositionByNameBlackboardVariableValue] No structure named '" +
                                  _structureName + "' for the variable '" + name + "'");
    return *structure;
}

BlackboardObject StructurePositionByNameBlackboardVariableValue::Get(ScenarioFsmEntity&,
                                                                     const std::string& name) const {
    return Structure(name).position().Vector;
}

// Moves the structure itself; nothing goes into the blackboard. The kind is checked before the
// lookup, so a wrong value is reported even when the structure does not exist either.
void StructurePositionByNameBlackboardVariableValue::Set(ScenarioFsmEntity&, const std::string& name,
                                                         const BlackboardObject& value) const {
    const auto* vector = std::get_if<Platform::Vector3>(&value);
    if (vector == nullptr) WrongKind(name, KindOf(value), "a vector");
    Structure(name).ReplacePosition(*vector);
}

BlackboardObject FindGameEntityBlackboardVariableValue::Get(ScenarioFsmEntity&, const std::string&) const {
    GameContext& game = Game(_dependencies);
    // The player flag wins: the search type and the name are then ignored.
    if (_isPlayer) return game.playerEntity();
    switch (_searchType) {
    case ESearchType::Name:
        return GetEntityWithName(game, _name);
    case ESearchType::NpcId:
        // Several entities may share an NPC id, a spawn group or a spawn point; the first one the
        // set yields is taken. The list is a temporary, but the pointer is copied out of it before
        // it goes.
        return NonEmpty(Collect(GetEntitiesWithNpc(game, Npc::NpcId(_name)))).front();
    case ESearchType::SpawnGroup:
        return NonEmpty(Collect(GetEntitiesWithSpawnGroup(game, _name))).front();
    case ESearchType::SpawnPoint:
        return NonEmpty(Collect(GetEntitiesWithSpawnPoint(game, _name))).front();
    }
    // Reached only by a number that is no member of the enum, for instance one cast from data.
    // UnknownSearch never returns, which is why no return follows the switch.
    UnknownSearch(static_cast<std::int32_t>(_searchType));
}

void FindGameEntityBlackboardVariableValue::Set(ScenarioFsmEntity&, const std::string& name,
                                                const BlackboardObject&) const {
    NotSettable("[FindGameEntityBlackboardVariableValue] The variable '" + name + "' can't be set");
}

// Gives every match as a list, where the single-entity search above takes the first. An empty
// match is an error here too, so a reader never gets an empty set.
BlackboardObject FindNpcsBlackboardVariableValue::Get(ScenarioFsmEntity&, const std::string&) const {
    GameContext& game = Game(_dependencies);
    switch (_searchType) {
    case ESearchType::NpcId:
        return NonEmpty(Collect(GetEntitiesWithNpc(game, Npc::NpcId(_name))));
    case ESearchType::SpawnGroup:
        return NonEmpty(Collect(GetEntitiesWithSpawnGroup(game, _name)));
    case ESearchType::SpawnPoint:
        return NonEmpty(Collect(GetEntitiesWithSpawnPoint(game, _name)));
    }
    UnknownSearch(static_cast<std::int32_t>(_searchType));
}

void FindNpcsBlackboardVariableValue::Set(ScenarioFsmEntity&, const std::string&, const BlackboardObject&) const {
    NotSettable("It's not possible, to set.");
}

namespace {

// The two tables number the same words differently: 1 is "NpcId" for the single-entity search but
// "SpawnGroup" for the set search. The numbers are cast to each class's own enum, so the tables
// cannot be shared.
constexpr Keys::EnumMember GameSearchTypes[] = {{0, "Name"}, {1, "NpcId"}, {2, "SpawnGroup"}, {3, "SpawnPoint"}};
constexpr Keys::EnumMember NpcSearchTypes[] = {{0, "NpcId"}, {1, "SpawnGroup"}, {2, "SpawnPoint"}};

template <typename TValue>
FsmBlueprintReaders::ValueReader Stored() {
    return [](FsmFieldsReading& reading) {
        // The type of the start value comes from the return type of StartValue, without const and
        // reference, so one reader serves all kinds held this way. The braces give it a defined
        // value before the field is read.
        typename std::remove_cvref_t<decltype(std::declval<TValue>().StartValue())> start{};
        reading.Fields().Read("_startValue", start);
        return std::make_shared<TValue>(std::move(start));
    };
}

} // namespace

// The readers capture the dependencies by reference, so that object must outlive them. Its
// pointers are not looked at here; an absent context shows only when a variable is read or set.
void RegisterBlackboardValueReaders(FsmBlueprintReaders& readers, const FsmDependencies& dependencies) {
    readers.Value("BooleanBlackboardVariableValue", Stored<BooleanBlackboardVariableValue>());
    readers.Value("FloatBlackboardVariableValue", Stored<FloatBlackboardVariableValue>());
    readers.Value("StringBlackboardVariableValue", Stored<StringBlackboardVariableValue>());
    readers.Value("Vector3BlackboardVariableValue", [](FsmFieldsReading& reading) {
        std::vector<float> xyz{0, 0, 0};
        reading.Fields().Read("_startValue", xyz);
        // Checked before the elements are used: a list of two numbers would otherwise be read past
        // its end at xyz[2].
        if (xyz.size() != 3) reading.Fields().Refuse("_startValue", "expected three numbers");
        return std::make_shared<Vector3BlackboardVariableValue>(Platform::Vector3{xyz[0], xyz[1], xyz[2]});
    });
    readers.Value("RandomDoubleBlackboardVariableValue", [&dependencies](FsmFieldsReading& reading) {
        double minimum = 0;
        double maximum = 0;
        reading.Fields().Read("_minimum", minimum);
        reading.Fields().Read("_maximum", maximum);
        return std::make_shared<RandomDoubleBlackboardVariableValue>(minimum, maximum, dependencies);
    });
    readers.Value("StructureByNameBlackboardVariableValue", [&dependencies](FsmFieldsReading& reading) {
        StructureReference structure;
        reading.Fields().Required("_structureName", structure.Name);
        return std::make_shared<StructureByNameBlackboardVariableValue>(std::move(structure), dependencies);
    });
    readers.Value("StructurePositionByNameBlackboardVariableValue", [&dependencies](FsmFieldsReading& reading) {
        std::string structure;
        reading.Fields().Required("_structureName", structure);
        return std::make_shared<StructurePositionByNameBlackboardVariableValue>(std::move(structure), dependencies);
    });
    readers.Value("FindGameEntityBlackboardVariableValue", [&dependencies](FsmFieldsReading& reading) {
        // These defaults stand before the fields are read: not the player, a search by name, and
        // an empty name.
        bool isPlayer = false;
        auto searchType = FindGameEntityBlackboardVariableValue::ESearchType::Name;
        std::string name;
        reading.Fields().Read("_isPlayer", isPlayer);
        reading.Fields().Enum("_searchType", searchType, GameSearchTypes, "search type");
        reading.Fields().Read("_name", name);
        return std::make_shared<FindGameEntityBlackboardVariableValue>(isPlayer, searchType, std::move(name),
                                                                       dependencies);
    });
    readers.Value("FindNpcsBlackboardVariableValue", [&dependencies](FsmFieldsReading& reading) {
        auto searchType = FindNpcsBlackboardVariableValue::ESearchType::NpcId;
        std::string name;
        reading.Fields().Enum("_searchType", searchType, NpcSearchTypes, "search type");
        reading.Fields().Read("_name", name);
        return std::make_shared<FindNpcsBlackboardVariableValue>(searchType, std::move(name), dependencies);
    });
}

} // namespace Ecs::Fsm
