#pragma once

#include "ai/fsm/keys/BlackboardVariable.h"
#include "ai/fsm/keys/EFsmState.h"
#include "ai/fsm/keys/IFsmTransition.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Ecs::Fsm {

// The base of every condition asset of either machine; a blueprint holds them, shared read-only.
class IBaseFsmTransitionCondition {
public:
    virtual ~IBaseFsmTransitionCondition() = default;
};

class ABaseFsmTransitionCondition : public IBaseFsmTransitionCondition {
public:
    // The asset's name, shown by the debugging logs.
    std::string Name;
};

// The base of the creature machine's conditions: it holds unless a kind says otherwise.
class FsmTransitionCondition : public ABaseFsmTransitionCondition, public IFsmTransitionCondition {
public:
    bool Check(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity&) const override { return true; }
};

using FsmConditionAssetRef = std::shared_ptr<const ABaseFsmTransitionCondition>;

// One arrow of the graph: its destination node, its trigger word (empty: an ordered transition)
// and the conditions that must all hold.
struct FsmTransitionBlueprint {
    std::uint32_t To = 0;
    std::string Trigger;
    std::vector<FsmConditionAssetRef> Conditions;

    bool IsTrigger() const { return !Trigger.empty(); }
};

// One node of the graph, shared with the scenario machine. The editor's presentation of a node
// (its place, comment and colour) is not kept: nothing at run time reads it.
class AFsmStateBlueprint {
public:
    virtual ~AFsmStateBlueprint() = default;

    std::uint32_t Id = 0;
    std::string Name;
    std::vector<FsmTransitionBlueprint> Transitions;

    virtual EFsmType FsmType() const = 0;
};

// The settings of one creature-state node; each kind's class answers its kind.
class FsmStateBlueprint : public AFsmStateBlueprint {
public:
    EFsmType FsmType() const final { return EFsmType::AI; }
    virtual EFsmState Type() const = 0;
};

// A settings class of a fixed kind and no fields of its own.
template <EFsmState TKind>
class FixedFsmStateBlueprint : public FsmStateBlueprint {
public:
    EFsmState Type() const override { return TKind; }
};

// The authored asset a brain is built from, looked up by its asset name. The node order decides
// the order of copied any-state transitions. The editor's view of the graph is not kept.
class FsmBlueprint {
public:
    std::string Name;
    std::vector<std::shared_ptr<const AFsmStateBlueprint>> States;
    std::vector<BlackboardVariableRef> Variables;
    std::uint32_t Root = 0;
    EFsmType Type = EFsmType::AI;
};

// Components point at the shared assets; they never own copies.
using FsmBlueprintRef = std::shared_ptr<const FsmBlueprint>;
using FsmStateBlueprintRef = std::shared_ptr<const FsmStateBlueprint>;

} // namespace Ecs::Fsm
