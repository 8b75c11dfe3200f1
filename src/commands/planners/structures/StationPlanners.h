#pragma once

// The planners that open a station or talk to a creature: the base's first opening of a ready
// station, the opening of stations, mailboxes, drops, chests and the like, a dialogue, the pet,
// and the talk during an incident.

#include "commands/planners/structures/StructureWork.h"
#include "platform/di/Injection.h"

class IncidentContext;

namespace Platform::Di {
class Container;
}

namespace Ecs::Handlers {

// What UnlockAndOpenStationPlanner keeps.
struct UnlockAndOpenStationPlannerNeeds {
    StructureContext& _structures;
};

// Unlocks the ready station in passing (only the base binds the fast unlock), then opens it.
class UnlockAndOpenStationPlanner final : public AStructurePlanner,
                                          private Platform::Di::Keeps<UnlockAndOpenStationPlannerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    UnlockAndOpenStationPlanner(const UnlockAndOpenStationPlannerNeeds& needs, CommandBuilder& builder);

    void Plan(CommandEntity& request, ActionsEntity* action) override;
};

// What OpenStationPlanner keeps.
struct OpenStationPlannerNeeds {
    StructureContext& _structures;
};

class OpenStationPlanner final : public AStructurePlanner, private Platform::Di::Keeps<OpenStationPlannerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    OpenStationPlanner(const OpenStationPlannerNeeds& needs, CommandBuilder& builder);

    void Plan(CommandEntity& request, ActionsEntity* action) override;
};

// The agent opens the dialogue; the creature spoken to turns to it.
class OpenDialogPlanner final : public AStructurePlanner {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    explicit OpenDialogPlanner(CommandBuilder& builder);

    void Plan(CommandEntity& request, ActionsEntity* action) override;
};

// The pet answers, the agent opens its window and the pet turns to the agent.
class OpenPetPlanner final : public AStructurePlanner {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    explicit OpenPetPlanner(CommandBuilder& builder);

    void Plan(CommandEntity& request, ActionsEntity* action) override;
};

// While an incident is current, a talk or a quest goes to the incident instead of the dialogue.
// The incident context is the project's; a scene whose project binds none has no incident.
class IncidentInProgressHumanPlanner final : public AStructurePlanner {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    IncidentInProgressHumanPlanner(CommandBuilder& builder, Platform::Di::Container& container);
    // For code that holds the incident context already (or none), such as a test's.
    IncidentInProgressHumanPlanner(CommandBuilder& builder, IncidentContext* incidents);

    bool Accepts(CommandEntity& request) override;
    void Plan(CommandEntity& request, ActionsEntity* action) override;

private:
    bool IsIncidentCurrent() const;

    IncidentContext* _incidents;
};

} // namespace Ecs::Handlers
