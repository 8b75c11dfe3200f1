#pragma once

#include "ai/fsm/keys/BlackboardVariable.h"
#include "ai/fsm/keys/FsmBlueprint.h"
#include "ai/fsm/keys/Scenario/AScenarioFsmStateBlueprint.h"
#include "services/databases/ContentFields.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Ecs::Fsm {

// What a kind's reader gets: the node's, condition's or value's fields (every field it leaves
// unread is refused), and a way to name another blueprint that the database resolves once every
// file is read.
class FsmFieldsReading {
public:
    using Link = std::function<void(const FsmBlueprintRef&)>;

    FsmFieldsReading(::Databases::Content::Fields& fields, std::vector<std::pair<std::string, Link>>& links,
                     std::vector<std::string>& linkWhere)
        : _fields(fields), _links(links), _linkWhere(linkWhere) {}
    // The fields of an entry nested in what outer reads (an action of a node, say), naming
    // blueprints into the same load.
    FsmFieldsReading(::Databases::Content::Fields& fields, const FsmFieldsReading& outer)
        : _fields(fields), _links(outer._links), _linkWhere(outer._linkWhere) {}

    ::Databases::Content::Fields& Fields() { return _fields; }
    // Calls link with the blueprint of that name once all are read; a name that no file bears
    // fails the load here.
    void Blueprint(std::string name, Link link) {
        _links.emplace_back(std::move(name), std::move(link));
        _linkWhere.push_back(_fields.Where());
    }

private:
    ::Databases::Content::Fields& _fields;
    std::vector<std::pair<std::string, Link>>& _links;
    std::vector<std::string>& _linkWhere;
};

// The readers of the kinds that blueprint files name: nodes by their state kind (a creature machine's
// and a scenario machine's kinds apart), conditions and variable values by their class name. The
// scenario conditions are apart as well, since several share a class name with a creature
// condition; a scenario machine looks there first. Each kind registers its reader once.
class FsmBlueprintReaders {
public:
    using NodeReader = std::function<std::shared_ptr<FsmStateBlueprint>(FsmFieldsReading&)>;
    using ConditionReader = std::function<std::shared_ptr<ABaseFsmTransitionCondition>(FsmFieldsReading&)>;
    using ValueReader = std::function<std::shared_ptr<ABlackboardVariableValue>(FsmFieldsReading&)>;
    using ScenarioNodeReader = std::function<std::shared_ptr<Scenario::AScenarioFsmStateBlueprint>(FsmFieldsReading&)>;

    void Node(EFsmState kind, NodeReader reader);
    void ScenarioNode(Scenario::EScenarioFsmState kind, ScenarioNodeReader reader);
    void Condition(std::string kind, ConditionReader reader);
    void ScenarioCondition(std::string kind, ConditionReader reader);
    void Value(std::string kind, ValueReader reader);

    const NodeReader* FindNode(std::string_view kind) const;
    const ScenarioNodeReader* FindScenarioNode(std::string_view kind) const;
    const ConditionReader* FindCondition(std::string_view kind) const;
    const ConditionReader* FindScenarioCondition(std::string_view kind) const;
    const ValueReader* FindValue(std::string_view kind) const;

private:
    template <typename TMap, typename TReader>
    static void Register(TMap& map, std::string kind, TReader reader);

    std::unordered_map<std::string, NodeReader> _nodes;
    std::unordered_map<std::string, ScenarioNodeReader> _scenarioNodes;
    std::unordered_map<std::string, ConditionReader> _conditions;
    std::unordered_map<std::string, ConditionReader> _scenarioConditions;
    std::unordered_map<std::string, ValueReader> _values;
};

// The kinds of this framework: the log, nested and any-state nodes and the base condition.
void RegisterFrameworkReaders(FsmBlueprintReaders& readers);

} // namespace Ecs::Fsm
