#pragma once

// The step families that move other characters or wait for them: an NPC sent to a point or placed
// elsewhere, the player following a creature, one creature set on another and called off, a group
// led across a gate line, and the player walking into a trigger.

#include "ai/npc/keys/NpcId.h"
#include "core/ids/InstanceId.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "platform/math/Vector3.h"
#include "progression/tutorial/ITutorialStep.h"
#include "startup/scenes/keys/LocationId.h"

#include <span>
#include <string>

namespace Ecs::Npc {
class NpcContextProvider;
}
namespace Ecs::Structures {
class LocationNavigator;
}

namespace Ecs::Tutorial {

// What AAgentMoveToPointTutorialStep keeps.
struct AAgentMoveToPointTutorialStepNeeds {
    GameContext& _game;
    Structures::LocationNavigator& _navigator;
};

// Sends an NPC's first creature to a point and, if asked, waits for it to arrive there. Until the
// creature reports arrival the destination is given again every frame; a creature that stopped
// farther than ArrivalRadius keeps the step waiting without being sent again.
class AAgentMoveToPointTutorialStep : public Duderos::Tutorial::ITutorialStep,
                                      protected Platform::Di::Keeps<AAgentMoveToPointTutorialStepNeeds> {
public:
    static constexpr float ArrivalRadius = 1.0f;

    using Keeps::Keeps;

    virtual const Npc::NpcId& Agent() const = 0;
    // Read at every use: a concrete step may compute it.
    virtual Platform::Vector3 Position() const = 0;
    virtual bool IsWaitDestinationReached() const = 0;

    void Enter() override;
    void Exit() override {}
    Duderos::EPathProcessResult Execute() override;

private:
    void Send(GameEntity& creature) const;
};

// What AAgentChangeWhereaboutsTutorialStep keeps.
struct AAgentChangeWhereaboutsTutorialStepNeeds {
    Npc::NpcContextProvider& _npc;
};

// Places an NPC at another location and point (its whereabouts), then passes.
class AAgentChangeWhereaboutsTutorialStep : public Duderos::Tutorial::ITutorialStep,
                                            protected Platform::Di::Keeps<AAgentChangeWhereaboutsTutorialStepNeeds> {
public:
    using Keeps::Keeps;

    virtual const ::Ecs::Npc::NpcId& Npc() const = 0;
    virtual const ::Plan::LocationId& Location() const = 0;
    virtual const std::string& PointName() const = 0;

    void Enter() override;
    void Exit() override {}
    Duderos::EPathProcessResult Execute() override { return Duderos::EPathProcessResult::Success; }
};

} // namespace Ecs::Tutorial

namespace Ecs::Tutorial::Interfaces {

// What AFollowToTutorialStep keeps.
struct AFollowToTutorialStepNeeds {
    GameContext& _game;
    Structures::LocationNavigator& _navigator;
};

// Follow a walking creature until close to it (and, if asked, until it has arrived).
class AFollowToTutorialStep : public Duderos::Tutorial::ITutorialStep,
                              protected Platform::Di::Keeps<AFollowToTutorialStepNeeds> {
public:
    static constexpr float DefaultRadius = 2.5f;

    using Keeps::Keeps;

    virtual const InstanceId& Target() const = 0;
    virtual bool IsWaitDestinationReached() const = 0;

    void Enter() override {}
    void Exit() override {}
    Duderos::EPathProcessResult Execute() override;

protected:
    float _radius = DefaultRadius;
};

// What APursueTutorialStep and ARemovePursueTutorialStep keep.
struct APursueTutorialStepNeeds {
    GameContext& _game;
};

// Sets one creature on another, then passes.
class APursueTutorialStep : public Duderos::Tutorial::ITutorialStep,
                            protected Platform::Di::Keeps<APursueTutorialStepNeeds> {
public:
    using Keeps::Keeps;

    virtual const InstanceId& Agent() const = 0;
    virtual const InstanceId& Target() const = 0;

    void Enter() override;
    void Exit() override {}
    Duderos::EPathProcessResult Execute() override { return Duderos::EPathProcessResult::Success; }
};

// Calls a pursuit off, then passes.
class ARemovePursueTutorialStep : public Duderos::Tutorial::ITutorialStep,
                                  protected Platform::Di::Keeps<APursueTutorialStepNeeds> {
public:
    using Keeps::Keeps;

    virtual const InstanceId& Agent() const = 0;

    void Enter() override;
    void Exit() override {}
    Duderos::EPathProcessResult Execute() override { return Duderos::EPathProcessResult::Success; }
};

// What ACharactersCrossLineTutorialStep keeps.
struct ACharactersCrossLineTutorialStepNeeds {
    GameContext& _game;
    StructureContext& _structures;
};

// Waits until every named creature stands on one side of the line through two gate points, judged
// on the ground: left of the line from the first point toward the second, or (IsRight) not left of
// it, a creature on the line counting as not left.
class ACharactersCrossLineTutorialStep : public Duderos::Tutorial::ITutorialStep,
                                         protected Platform::Di::Keeps<ACharactersCrossLineTutorialStepNeeds> {
public:
    using Keeps::Keeps;

    virtual std::span<const std::string> Targets() const = 0;
    virtual const std::string& GatePoint1() const = 0;
    virtual const std::string& GatePoint2() const = 0;
    virtual bool IsRight() const = 0;

    void Enter() override {}
    void Exit() override {}
    Duderos::EPathProcessResult Execute() override;

    // Whether t is left of the line through g1 along the unit direction d (y ignored).
    static bool IsLeft(const Platform::Vector3& g1, const Platform::Vector3& d, const Platform::Vector3& t);
};

} // namespace Ecs::Tutorial::Interfaces

namespace Ecs::Tutorial::City {

// What AEnterTriggerTutorialStep keeps.
struct AEnterTriggerTutorialStepNeeds {
    StructureContext& _structures;
    DuderoContext& _dudero;
    GameContext& _game;
};

// Walk into a trigger: passes once the last collider the player entered belongs to the structure.
class AEnterTriggerTutorialStep : public Duderos::Tutorial::ITutorialStep,
                                  protected Platform::Di::Keeps<AEnterTriggerTutorialStepNeeds> {
public:
    using Keeps::Keeps;

    virtual const std::string& Target() const = 0;

    void Enter() override;
    void Exit() override;
    Duderos::EPathProcessResult Execute() override;
};

} // namespace Ecs::Tutorial::City
