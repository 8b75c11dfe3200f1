#pragma once

// The count-downs on action icons: a structure with Clock and Timestamp gives each of its actions a
// TimeTick (seconds left), which runs down every frame, shows on the action's icon and clears the
// structure's Clock once it reaches zero.

#include "core/time/Clock.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Platform::Engine {
class ITime;
}

namespace Ecs::Structures {

// What the systems that hand a structure's clock to its actions keep.
struct StructureClockSystemNeeds {
    ActionsContext& _actions;
    const ::Ecs::IClock& _clock;
};

// A structure that gets Clock (and has Timestamp and Id): each of its actions gets the seconds left.
class StructureClockAddedSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                        private Platform::Di::Keeps<StructureClockSystemNeeds> {
public:
    StructureClockAddedSystem(const StructureClockSystemNeeds& needs, StructureContext& structures);

    // Every action of the structure gets TimeTick = its Timestamp less the clock's whole seconds.
    static void SetTimeTicks(ActionsContext& actions, const ::Ecs::IClock& clock, const StructureEntity& structure);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// The same after a running clock's end moved (Timestamp added or replaced).
class StructureTimerChangeSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                         private Platform::Di::Keeps<StructureClockSystemNeeds> {
public:
    StructureTimerChangeSystem(const StructureClockSystemNeeds& needs, StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// What StructureClockRemovedSystem keeps.
struct StructureClockRemovedSystemNeeds {
    ActionsContext& _actions;
};

// A structure's clock stopped: its actions lose their TimeTick.
class StructureClockRemovedSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                          private Platform::Di::Keeps<StructureClockRemovedSystemNeeds> {
public:
    StructureClockRemovedSystem(const StructureClockRemovedSystemNeeds& needs, StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// What TimeTickDecrementSystem keeps.
struct TimeTickDecrementSystemNeeds {
    ActionsContext& _actions;
    StructureContext& _structures;
    const Platform::Engine::ITime& _time;
};

// Every frame each TimeTick runs down by the frame's time; one that reaches zero clears its
// structure's Clock and goes. An action whose structure is gone only loses its TimeTick.
class TimeTickDecrementSystem final : public Ecs::AExecuteSystem,
                                      private Platform::Di::Keeps<TimeTickDecrementSystemNeeds> {
public:
    explicit TimeTickDecrementSystem(const TimeTickDecrementSystemNeeds& needs);

    void Execute() override;

private:
    Platform::Ecs::Group<ActionsEntity>& _ticks;
    std::vector<ActionsEntity*> _buffer;
};

// An action's TimeTick set or replaced (every count-down): its icon shows the timer with the time
// left.
class TimeTickAddedSystem final : public Ecs::AReactiveSystem<ActionsEntity> {
public:
    explicit TimeTickAddedSystem(ActionsContext& actions);

protected:
    bool Filter(ActionsEntity* entity) override;
    void React(std::vector<ActionsEntity*>& entities) override;
};

// An action's TimeTick gone: its icon hides the timer.
class TimeTickRemovedSystem final : public Ecs::AReactiveSystem<ActionsEntity> {
public:
    explicit TimeTickRemovedSystem(ActionsContext& actions);

protected:
    bool Filter(ActionsEntity* entity) override;
    void React(std::vector<ActionsEntity*>& entities) override;
};

} // namespace Ecs::Structures
