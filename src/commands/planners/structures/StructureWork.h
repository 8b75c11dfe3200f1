#pragma once

// What the planners of work on structures share: the accepted verbs, the walk up to the action and
// the steps most of their batches are made of.

#include "commands/keys/Plan/EActionType.h"
#include "commands/planners/CommandBuilder.h"
#include "commands/planners/IPlanner.h"
#include "ecs/Structure/StructureFwd.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace Zelk::Analytics {
class IAnalytics;
}
namespace Ecs::Humans {
class IAnimationStateListener;
}

namespace Ecs::Handlers {

// A planner that takes a fixed set of verbs and works at the action the request names.
class AStructurePlanner : public IPlanner {
public:
    bool Accepts(CommandEntity& request) override;

protected:
    AStructurePlanner(CommandBuilder& builder, const char* name, std::initializer_list<::Plan::EActionType> accepted)
        : _builder(builder), _name(name), _accepted(accepted) {}

    // The action the request names; a request without one is the caller's fault, refused by name
    // before any batch is open.
    ActionsEntity& RequireAction(ActionsEntity* action, const CommandEntity& request) const;

    CommandBuilder& _builder;
    const char* _name;

private:
    std::vector<::Plan::EActionType> _accepted;
};

namespace StructureWork {

using Approach = CommandBuilder::Approach;

// Where the walk up to the action ends and the angle the agent then faces (0 without a turn).
Platform::Vector3 WorkPosition(const Approach& approach);
float WorkAngle(const Approach& approach);
// Shows where the agent works and how it stands there; after Finish.
void Mark(CommandBuilder& builder, const Approach& approach);

// The structure behind the action, or null when there is none.
StructureEntity* StructureOf(StructureContext& structures, const ActionsEntity& action);
StructureEntity& RequireStructure(StructureContext& structures, const ActionsEntity& action, const char* planner);

// The structure's signal is on: it was searched before.
bool SearchedBefore(const StructureEntity& structure);

// Animation with the action's short animation.
CommandEntity& AddShortAnimation(CommandBuilder& builder, const ActionsEntity& action);
// The action's long animation at the work position, resumed from the action's progress and
// handed to the listener when one is given.
CommandEntity& AddLongAnimation(CommandBuilder& builder, const CommandEntity& request, const ActionsEntity& action,
                                const Approach& approach, bool resume,
                                Humans::IAnimationStateListener* listener = nullptr);
CommandEntity& AddWait(CommandBuilder& builder, float seconds);
CommandEntity& AddVisualDisarm(CommandBuilder& builder, const ActionsEntity& action);
CommandEntity& AddVisualArm(CommandBuilder& builder);
CommandEntity& AddVisualArm(CommandBuilder& builder, const ActionsEntity& action);

// "Action.<verb>" with no prefix, or in the current scene.
std::string ActionKey(const ActionsEntity& action);
void AddActionCount(CommandBuilder& builder, const ActionsEntity& action);
void AddActionCountInScene(CommandBuilder& builder, const ActionsEntity& action,
                           Zelk::Analytics::IAnalytics& analytics);
// "<station>.Opened" when the structure is a station.
void AddStationCount(CommandBuilder& builder, const StructureEntity* structure);

inline constexpr const char* ResourceStarted = "ResourceHolderStart";
inline constexpr const char* ResourceDone = "ResourceHolderDone";
// The "Loot" event of a resource holder, when the structure holds a named resource.
void AddResourceAnalytics(CommandBuilder& builder, const StructureEntity* structure, const char* name);

// A listener bound in the scene, as a command holds it. The scene's container owns the listener
// and outlives the scene's commands, so the command does not share its ownership.
std::shared_ptr<Humans::IAnimationStateListener> Held(Humans::IAnimationStateListener& listener);

} // namespace StructureWork

} // namespace Ecs::Handlers
