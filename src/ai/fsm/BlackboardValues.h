#pragma once

#include "ai/fsm/FsmBlueprintReaders.h"
#include "ai/fsm/FsmDependencies.h"
#include "ai/fsm/keys/BlackboardVariable.h"
#include "platform/core/Random.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <string>

namespace Ecs::Fsm {

// The kinds that keep their value in the scenario brain's blackboard under the variable's name and
// read as their start value until something is stored there. A stored value of another kind is
// refused, naming the variable, as is a write of another kind.
template <typename T, EBlackboardType TType>
class AStoredBlackboardVariableValue : public ABlackboardVariableValue {
public:
    explicit AStoredBlackboardVariableValue(T startValue) : _startValue(std::move(startValue)) {}

    EBlackboardType Type() const override { return TType; }
    BlackboardObject Get(ScenarioFsmEntity& fsm, const std::string& name) const override;
    void Set(ScenarioFsmEntity& fsm, const std::string& name, const BlackboardObject& value) const override;

    const T& StartValue() const { return _startValue; }

private:
    T _startValue;
};

using BooleanBlackboardVariableValue = AStoredBlackboardVariableValue<bool, EBlackboardType::Boolean>;
using FloatBlackboardVariableValue = AStoredBlackboardVariableValue<double, EBlackboardType::Double>;
using StringBlackboardVariableValue = AStoredBlackboardVariableValue<std::string, EBlackboardType::String>;
using Vector3BlackboardVariableValue = AStoredBlackboardVariableValue<Platform::Vector3, EBlackboardType::Vector3>;

// A new draw on every read: _minimum plus _maximum times a uniform number in [0, 1], so the values
// lie in [_minimum, _minimum + _maximum].
class RandomDoubleBlackboardVariableValue final : public ABlackboardVariableValue {
public:
    RandomDoubleBlackboardVariableValue(double minimum, double maximum, const FsmDependencies& dependencies)
        : _minimum(minimum), _maximum(maximum), _dependencies(dependencies) {}

    EBlackboardType Type() const override { return EBlackboardType::Double; }
    BlackboardObject Get(ScenarioFsmEntity& fsm, const std::string& name) const override;
    void Set(ScenarioFsmEntity& fsm, const std::string& name, const BlackboardObject& value) const override;

private:
    double _minimum;
    double _maximum;
    const FsmDependencies& _dependencies;
};

// The name of a blueprint variable, as scenario conditions and actions hold it.
struct BlackboardReference {
    std::string Variable;
    friend bool operator==(const BlackboardReference&, const BlackboardReference&) = default;
};

// The name of a structure of the location.
struct StructureReference {
    std::string Name;
    friend bool operator==(const StructureReference&, const StructureReference&) = default;
};

// The structure of that name, or null.
class StructureByNameBlackboardVariableValue final : public ABlackboardVariableValue {
public:
    StructureByNameBlackboardVariableValue(StructureReference structure, const FsmDependencies& dependencies)
        : _structureName(std::move(structure)), _dependencies(dependencies) {}

    EBlackboardType Type() const override { return EBlackboardType::StructureEntity; }
    BlackboardObject Get(ScenarioFsmEntity& fsm, const std::string& name) const override;
    void Set(ScenarioFsmEntity& fsm, const std::string& name, const BlackboardObject& value) const override;

private:
    StructureReference _structureName;
    const FsmDependencies& _dependencies;
};

// The position of the structure of that name; a write moves it.
class StructurePositionByNameBlackboardVariableValue final : public ABlackboardVariableValue {
public:
    StructurePositionByNameBlackboardVariableValue(std::string structureName, const FsmDependencies& dependencies)
        : _structureName(std::move(structureName)), _dependencies(dependencies) {}

    EBlackboardType Type() const override { return EBlackboardType::Vector3; }
    BlackboardObject Get(ScenarioFsmEntity& fsm, const std::string& name) const override;
    void Set(ScenarioFsmEntity& fsm, const std::string& name, const BlackboardObject& value) const override;

private:
    StructureEntity& Structure(const std::string& name) const;

    std::string _structureName;
    const FsmDependencies& _dependencies;
};

// The player, or the Game entity found by name, or the first one of an NPC id, spawn group or spawn point.
class FindGameEntityBlackboardVariableValue final : public ABlackboardVariableValue {
public:
    enum class ESearchType : std::int32_t { Name = 0, NpcId = 1, SpawnGroup = 2, SpawnPoint = 3 };

    FindGameEntityBlackboardVariableValue(bool isPlayer, ESearchType searchType, std::string name,
                                          const FsmDependencies& dependencies)
        : _isPlayer(isPlayer), _searchType(searchType), _name(std::move(name)), _dependencies(dependencies) {}

    EBlackboardType Type() const override { return EBlackboardType::GameEntity; }
    BlackboardObject Get(ScenarioFsmEntity& fsm, const std::string& name) const override;
    void Set(ScenarioFsmEntity& fsm, const std::string& name, const BlackboardObject& value) const override;

private:
    bool _isPlayer;
    ESearchType _searchType;
    std::string _name;
    const FsmDependencies& _dependencies;
};

// The Game entities of an NPC id, spawn group or spawn point; this finder counts its kinds from 0.
class FindNpcsBlackboardVariableValue final : public ABlackboardVariableValue {
public:
    enum class ESearchType : std::int32_t { NpcId = 0, SpawnGroup = 1, SpawnPoint = 2 };

    FindNpcsBlackboardVariableValue(ESearchType searchType, std::string name, const FsmDependencies& dependencies)
        : _searchType(searchType), _name(std::move(name)), _dependencies(dependencies) {}

    EBlackboardType Type() const override { return EBlackboardType::GameEntity; }
    BlackboardObject Get(ScenarioFsmEntity& fsm, const std::string& name) const override;
    void Set(ScenarioFsmEntity& fsm, const std::string& name, const BlackboardObject& value) const override;

private:
    ESearchType _searchType;
    std::string _name;
    const FsmDependencies& _dependencies;
};

// Readers of the nine kinds by class name, with the fields they keep.
void RegisterBlackboardValueReaders(FsmBlueprintReaders& readers, const FsmDependencies& dependencies);

} // namespace Ecs::Fsm

template <>
struct std::hash<Ecs::Fsm::BlackboardReference> {
    std::size_t operator()(const Ecs::Fsm::BlackboardReference& reference) const noexcept {
        return std::hash<std::string>{}(reference.Variable);
    }
};
template <>
struct std::hash<Ecs::Fsm::StructureReference> {
    std::size_t operator()(const Ecs::Fsm::StructureReference& reference) const noexcept {
        return std::hash<std::string>{}(reference.Name);
    }
};
