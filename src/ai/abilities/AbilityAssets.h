#pragma once

// The authored form of ability graphs: state nodes joined by ports, each node carrying component
// nodes whose settings are their kind's own text. Position and the port formats serve the editor.

#include "combat/keys/Abilities/AbilityComponentId.h"
#include "combat/keys/Abilities/AbilityId.h"
#include "combat/keys/Abilities/AbilityStateId.h"
#include "combat/keys/Abilities/EAbilityStateExecution.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ecs::Abilities {

enum class EPortDirection : std::int32_t { Input = 0, Output = 1 };
enum class EPortOrientation : std::int32_t { Horizontal = 0, Vertical = 1 };
enum class EPortCapacity : std::int32_t { Single = 0, Multi = 1 };
enum class EAbilityMathOperation : std::int32_t { Plus = 0, Minus = 1, Multiply = 2, Divide = 3, Modulo = 4 };

// One port of a node or a component, with the uids of the ports it is linked to.
struct PortConnection {
    std::string Name;
    EPortDirection Direction = EPortDirection::Input;
    std::int32_t Parent = 0;
    std::int32_t Id = 0;
    std::vector<std::int32_t> Connections;
};

// One state node; "Start" as its kind marks the graph's entry.
struct AbilityState {
    std::string Name;
    std::int32_t Uid = 0;
    Platform::Vector2 Position;
    AbilityStateId StateId;
    EAbilityStateExecution Execution = EAbilityStateExecution::Parallel;
    std::vector<PortConnection> Connections;
};

// One component node on a state node; Json holds its kind's settings.
struct AbilityStateComponent {
    std::string Name;
    AbilityComponentId ComponentId;
    std::int32_t Uid = 0;
    std::int32_t Parent = 0;
    std::string Json;
};

struct PortData {
    std::int32_t Uid = 0;
    std::int32_t Parent = 0;
    std::string Name;
    std::string Label;
    Platform::Color Color;
    std::string Type;
    EPortDirection Direction = EPortDirection::Input;
    EPortOrientation Orientation = EPortOrientation::Horizontal;
    EPortCapacity Capacity = EPortCapacity::Single;
};

struct NodeFormatData {
    std::string Id;
    std::vector<PortData> Ports;
};

struct AbilityAsset {
    AbilityId Id;
    std::vector<AbilityState> States;
    std::vector<AbilityStateComponent> Components;

    // The node of that uid; a DataException when there is none.
    const AbilityState& GetState(std::int32_t uid) const;
    // The first node, in States order, that owns a port of that uid; a DataException otherwise.
    const AbilityState& GetStateWithPort(std::int32_t portUid) const;
    // The components of that node, in list order.
    std::vector<const AbilityStateComponent*> GetComponentsFor(std::int32_t nodeUid) const;
};

struct AbilitiesDatabaseAsset {
    std::vector<AbilityAsset> Abilities;
    std::vector<NodeFormatData> NodeFormats;

    // The first of that id; a DataException naming it otherwise.
    const AbilityAsset& Get(const AbilityId& id) const;
    const NodeFormatData& GetNodeFormat(const std::string& id) const;
};

} // namespace Ecs::Abilities
