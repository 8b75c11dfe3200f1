#pragma once

// The City's escort: Eva follows the player while Ellie leads both through the two battle zones of
// sleeping mutants. Ellie walks from waypoint to waypoint with the scene arrow on her; at each zone
// the mutants are put on the tutorial enemies' team, a wall closes behind the party and, once the
// group is dead, a blocker ahead opens.

#include "ai/npc/keys/NpcId.h"
#include "core/ids/InstanceId.h"
#include "platform/di/Injection.h"
#include "platform/math/Vector3.h"
#include "progression/tutorial/families/CameraTutorialSteps.h"
#include "progression/tutorial/families/FightTutorialSteps.h"
#include "progression/tutorial/families/MoveTutorialSteps.h"
#include "progression/tutorial/families/StepRow.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class DuderoContext;
class GameContext;
class GameEntity;
class StructureContext;

namespace Ecs::Npc {
class NpcContextProvider;
class NpcDatabase;
} // namespace Ecs::Npc

namespace Ecs::Tutorial::City {

// The steps below, one row each.
inline const StepRow CityEvaFollowToPlayerRow{3010, "CityEvaFollowToPlayer"};
inline const StepRow CityEllieMoveToPointRow{3020, "CityEllieMoveToPoint"};
inline const StepRow CityActivateEllieCameraRow{3024, "CityActivateEllieCamera"};
inline const StepRow CityFollowToEllieRow{3025, "CityFollowToEllie"};
inline const StepRow CityEllieMoveToPoint2Row{3028, "CityEllieMoveToPoint2"};
inline const StepRow CityFollowToEllie2Row{3029, "CityFollowToEllie2"};
inline const StepRow CitySleepingNpcGroupChangeTeam1Row{3030, "CitySleepingNpcGroupChangeTeam1"};
inline const StepRow CityKillAllSleepingMutants1Row{3031, "CityKillAllSleepingMutants1"};
inline const StepRow CityEllieMoveToPoint3Row{3032, "CityEllieMoveToPoint3"};
inline const StepRow CityFollowToEllie3Row{3033, "CityFollowToEllie3"};
inline const StepRow CitySleepingNpcGroupChangeTeam2Row{3034, "CitySleepingNpcGroupChangeTeam2"};
inline const StepRow CityKillAllSleepingMutants2Row{3035, "CityKillAllSleepingMutants2"};
inline const StepRow CityEllieMoveToPoint4Row{3036, "CityEllieMoveToPoint4"};
inline const StepRow CityFollowToEllie4Row{3037, "CityFollowToEllie4"};

// The names the escort's steps share.
struct CityEscortNames final {
    CityEscortNames() = delete;

    static inline const std::string Location = "Location.City";
    static inline const std::string Waypoint1 = "Outdoor.EllieWaypoint1";
    static inline const std::string Waypoint2 = "Outdoor.EllieWaypoint2";
    static inline const std::string Waypoint3 = "Outdoor.EllieWaypoint3";
    static inline const std::string ArmyPosition = "Outdoor.ArmyPosition";
    static inline const std::string EllieHelicopterPosition = "Helipad.Ground.Helipad_space.EllieHelicopterPosition";
    static inline const std::string EvaHelicopterPosition = "Helipad.Ground.Helipad_space.EvaHelicopterPosition";
    static inline const std::string EllieFirstKillMutantsPosition = "Outdoor.EllieFirstKillMutantsPosition";
    static inline const std::string EvaFirstKillMutantsPosition = "Outdoor.EvaFirstKillMutantsPosition";
    static inline const std::string FirstWall = "Outdoor.FirstWall";
    static inline const std::string SecondWall = "Outdoor.SecondWall";
    static inline const std::string FirstBlocker = "Outdoor.KillAllFirstMutantsBlocker";
    static inline const std::string SecondBlocker = "Outdoor.KillAllSecondMutantsBlocker";
    static inline const std::string Gate1Point1 = "Outdoor.BattleZoneGate1.1";
    static inline const std::string Gate1Point2 = "Outdoor.BattleZoneGate1.2";
    static inline const std::string Gate2Point1 = "Outdoor.BattleZoneGate2.1";
    static inline const std::string Gate2Point2 = "Outdoor.BattleZoneGate2.2";
    static inline const std::string FirstGroup = "OutdoorFight1";
    static inline const std::string FirstGroupRest = "OutdoorFight1_1";
    static inline const std::string SecondGroup = "OutdoorFight2";
    // The creatures led across a battle zone's gate line, by name.
    static inline const std::array<std::string, 3> Party = {"Player", "Ellie", "Npc.Eva"};
};

// What the escort's steps ask of the world.
struct CityEscortWorld final {
    CityEscortWorld() = delete;

    static const Npc::NpcId& Ellie();
    static const Npc::NpcId& Eva();
    // The structure's position, read now; the origin when the plan has no such structure.
    static Platform::Vector3 PositionOf(StructureContext& structures, const std::string& name);
    // Switches the structure on (1) or off (0); a structure missing from the plan is left alone.
    static void SetSignal(StructureContext& structures, const std::string& name, double value);
    // Writes the NPC's whereabouts in the City at the point; an NPC without a record is left alone.
    static void PlaceInCity(Npc::NpcContextProvider& npc, const Npc::NpcId& id, const std::string& point);
    // Clears the creature's Vigilant flag; a missing creature is left alone.
    static void CalmDown(GameEntity* creature);
};

// A step of the family with the scene arrow on Ellie: set after the family's Enter, taken away
// after its Exit. TNeeds is what the family keeps.
template <typename TFamily, typename TNeeds>
class AArrowAtEllieStep : public TFamily {
public:
    using Injection = Platform::Di::Interfaces<Duderos::Tutorial::ITutorialStep>;

    AArrowAtEllieStep(const TNeeds& needs, DuderoContext& dudero) : TFamily(needs), _arrow(dudero) {}

    void Enter() override {
        TFamily::Enter();
        AimAtEllie();
    }
    void Exit() override {
        TFamily::Exit();
        ResetArrow();
    }

protected:
    // Ellie's creature in the Game context the family keeps; none while she is not spawned.
    GameEntity* EllieCreature() const;

private:
    void AimAtEllie();
    void ResetArrow();

    DuderoContext& _arrow;
};

// Ellie sent to the structure Point of the plan, its position read at every use, with the scene
// arrow on her.
class ACityEllieMoveStep : public AArrowAtEllieStep<AAgentMoveToPointTutorialStep, AAgentMoveToPointTutorialStepNeeds> {
public:
    ACityEllieMoveStep(const AAgentMoveToPointTutorialStepNeeds& needs, DuderoContext& dudero,
                       StructureContext& structures)
        : AArrowAtEllieStep(needs, dudero), _structures(structures) {}

    const Npc::NpcId& Agent() const override { return CityEscortWorld::Ellie(); }
    Platform::Vector3 Position() const override { return CityEscortWorld::PositionOf(_structures, Point()); }

    // The structure Ellie walks to.
    virtual const std::string& Point() const = 0;

protected:
    StructureContext& _structures;
};

// The player follows Ellie until close to her and she has arrived, the arrow on her.
class ACityFollowEllieStep
    : public AArrowAtEllieStep<Interfaces::AFollowToTutorialStep, Interfaces::AFollowToTutorialStepNeeds> {
public:
    using AArrowAtEllieStep::AArrowAtEllieStep;

    // Ellie's creature's id, read at every use; none while she is not spawned.
    const InstanceId& Target() const override;
    bool IsWaitDestinationReached() const override { return true; }

private:
    mutable InstanceId _target = InstanceId::None();
};

// The player, Ellie and Eva led across a battle zone's gate line, the arrow on Ellie.
class ACityCrossGateStep : public AArrowAtEllieStep<Interfaces::ACharactersCrossLineTutorialStep,
                                                    Interfaces::ACharactersCrossLineTutorialStepNeeds> {
public:
    using AArrowAtEllieStep::AArrowAtEllieStep;

    std::span<const std::string> Targets() const override { return CityEscortNames::Party; }
};

// --- 3010 to 3029 ---

class CityEvaFollowToPlayerTutorialStep final
    : public ARowStep<Interfaces::APursueTutorialStep, CityEvaFollowToPlayerRow> {
public:
    using Injection = Platform::Di::Interfaces<Duderos::Tutorial::ITutorialStep>;

    using ARowStep::ARowStep;

    const Npc::NpcId& NpcId() const { return CityEscortWorld::Eva(); }
    // Eva's creature's id and the player's, read at every use; none while missing.
    const InstanceId& Agent() const override;
    const InstanceId& Target() const override;

private:
    mutable InstanceId _agent = InstanceId::None();
    mutable InstanceId _target = InstanceId::None();
};

class CityEllieMoveToPointTutorialStep final : public ARowStep<ACityEllieMoveStep, CityEllieMoveToPointRow> {
public:
    using ARowStep::ARowStep;

    const std::string& Point() const override { return CityEscortNames::Waypoint1; }
    bool IsWaitDestinationReached() const override { return false; }
};

// What CityActivateEllieCameraTutorialStep keeps.
struct CityActivateEllieCameraTutorialStepNeeds {
    GameContext& _game;
};

// A 3 s shot of Ellie through "Outdoor.EllieCamera", in movie mode.
class CityActivateEllieCameraTutorialStep final
    : public ARowStep<Interfaces::AActivateCameraTutorialStep, CityActivateEllieCameraRow>,
      private Platform::Di::Keeps<CityActivateEllieCameraTutorialStepNeeds> {
public:
    static inline const std::string CameraName = "Outdoor.EllieCamera";
    static constexpr float Seconds = 3.0f;

    CityActivateEllieCameraTutorialStep(const Interfaces::AActivateCameraTutorialStepNeeds& needs,
                                        const CityActivateEllieCameraTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<CityActivateEllieCameraTutorialStepNeeds>(own) {}

    const Npc::NpcId& Npc() const { return CityEscortWorld::Ellie(); }
    const std::string& Name() const override { return CameraName; }
    float Amount() const override { return Seconds; }
    bool IsMovieMode() const override { return true; }
    // The transform of Ellie's scene object; an empty handle while she has no view.
    Games::TransformRef Target() const override;
};

// What CityFollowToEllieTutorialStep keeps.
struct CityFollowToEllieTutorialStepNeeds {
    StructureContext& _structures;
};

class CityFollowToEllieTutorialStep final : public ARowStep<ACityFollowEllieStep, CityFollowToEllieRow>,
                                            private Platform::Di::Keeps<CityFollowToEllieTutorialStepNeeds> {
public:
    CityFollowToEllieTutorialStep(const Interfaces::AFollowToTutorialStepNeeds& needs, DuderoContext& dudero,
                                  const CityFollowToEllieTutorialStepNeeds& own)
        : ARowStep(needs, dudero), Platform::Di::Keeps<CityFollowToEllieTutorialStepNeeds>(own) {}

    // Also sends Ellie to the first waypoint again.
    void Enter() override;
};

// What CityEllieMoveToPoint2TutorialStep keeps.
struct CityEllieMoveToPoint2TutorialStepNeeds {
    Npc::NpcContextProvider& _npc;
};

class CityEllieMoveToPoint2TutorialStep final : public ARowStep<ACityEllieMoveStep, CityEllieMoveToPoint2Row>,
                                                private Platform::Di::Keeps<CityEllieMoveToPoint2TutorialStepNeeds> {
public:
    CityEllieMoveToPoint2TutorialStep(const AAgentMoveToPointTutorialStepNeeds& needs, DuderoContext& dudero,
                                      StructureContext& structures, const CityEllieMoveToPoint2TutorialStepNeeds& own)
        : ARowStep(needs, dudero, structures), Platform::Di::Keeps<CityEllieMoveToPoint2TutorialStepNeeds>(own) {}

    const std::string& Point() const override { return CityEscortNames::Waypoint2; }
    bool IsWaitDestinationReached() const override { return true; }
    // Also places Ellie and Eva at the first battle zone.
    void Enter() override;
};

class CityFollowToEllie2TutorialStep final : public ARowStep<ACityCrossGateStep, CityFollowToEllie2Row> {
public:
    using ARowStep::ARowStep;

    const std::string& GatePoint1() const override { return CityEscortNames::Gate1Point1; }
    const std::string& GatePoint2() const override { return CityEscortNames::Gate1Point2; }
    bool IsRight() const override { return true; }
};

// --- the battle zones, 3030 to 3037 ---

// Made with its values but bound by no installer: the fight step recolours the group itself.
class CitySleepingNpcGroupChangeTeam1TutorialStep final
    : public ARowStep<ANpcGroupChangeTeamTutorialStep, CitySleepingNpcGroupChangeTeam1Row> {
public:
    using ARowStep::ARowStep;

    const std::string& GroupName() const override { return CityEscortNames::FirstGroup; }
    Umpire::ETeam NewTeam() const override { return Umpire::ETeam::EnemyTutorial; }
};

// What a fight with sleeping mutants keeps besides its family's collaborators.
struct ACitySleepingMutantsFightNeeds {
    const Npc::NpcDatabase& _npcs;
    StructureContext& _structures;
};

// Kill the sleeping mutants of the groups: entering makes Ellie hostile to the tutorial enemies'
// team (once) and puts every member of the groups on it with that team's enemies; leaving, forward
// or back, takes the team out of Ellie's enemies again.
class ACitySleepingMutantsFight : public AKillAllBySpawnGroupTutorialStep,
                                  protected Platform::Di::Keeps<ACitySleepingMutantsFightNeeds> {
public:
    static constexpr Umpire::ETeam Enemies = Umpire::ETeam::EnemyTutorial;

    ACitySleepingMutantsFight(const AKillAllBySpawnGroupTutorialStepNeeds& family,
                              const ACitySleepingMutantsFightNeeds& needs)
        : AKillAllBySpawnGroupTutorialStep(family), Platform::Di::Keeps<ACitySleepingMutantsFightNeeds>(needs) {}

    // Throws "Friendship for id \"EnemyTutorial\" was not found!" when a member of a group is met
    // and the team has no friendship row.
    void Enter() override;
    void Exit() override;

protected:
    // Whether entering switches the first wall on first.
    virtual bool ClosesFirstWall() const { return false; }
};

class CityKillAllSleepingMutants1TutorialStep final
    : public ARowStep<ACitySleepingMutantsFight, CityKillAllSleepingMutants1Row> {
public:
    using ARowStep::ARowStep;

    const std::vector<std::string>& Group() const override { return _groups; }

protected:
    bool ClosesFirstWall() const override { return true; }

private:
    static inline const std::vector<std::string> _groups = {CityEscortNames::FirstGroup,
                                                            CityEscortNames::FirstGroupRest};
};

class CityEllieMoveToPoint3TutorialStep final : public ARowStep<ACityEllieMoveStep, CityEllieMoveToPoint3Row> {
public:
    using ARowStep::ARowStep;

    const std::string& Point() const override { return CityEscortNames::Waypoint3; }
    bool IsWaitDestinationReached() const override { return true; }
    // Also calms Ellie and opens the first zone's blocker.
    void Enter() override;
};

class CityFollowToEllie3TutorialStep final : public ARowStep<ACityCrossGateStep, CityFollowToEllie3Row> {
public:
    using ARowStep::ARowStep;

    const std::string& GatePoint1() const override { return CityEscortNames::Gate2Point1; }
    const std::string& GatePoint2() const override { return CityEscortNames::Gate2Point2; }
    bool IsRight() const override { return false; }
};

// Made with its values but bound by no installer: the fight step recolours the group itself.
class CitySleepingNpcGroupChangeTeam2TutorialStep final
    : public ARowStep<ANpcGroupChangeTeamTutorialStep, CitySleepingNpcGroupChangeTeam2Row> {
public:
    using ARowStep::ARowStep;

    const std::string& GroupName() const override { return CityEscortNames::SecondGroup; }
    Umpire::ETeam NewTeam() const override { return Umpire::ETeam::EnemyTutorial; }
};

class CityKillAllSleepingMutants2TutorialStep final
    : public ARowStep<ACitySleepingMutantsFight, CityKillAllSleepingMutants2Row> {
public:
    using ARowStep::ARowStep;

    const std::vector<std::string>& Group() const override { return _groups; }

private:
    static inline const std::vector<std::string> _groups = {CityEscortNames::SecondGroup};
};

// What CityEllieMoveToPoint4TutorialStep keeps.
struct CityEllieMoveToPoint4TutorialStepNeeds {
    Npc::NpcContextProvider& _npc;
};

class CityEllieMoveToPoint4TutorialStep final : public ARowStep<ACityEllieMoveStep, CityEllieMoveToPoint4Row>,
                                                private Platform::Di::Keeps<CityEllieMoveToPoint4TutorialStepNeeds> {
public:
    CityEllieMoveToPoint4TutorialStep(const AAgentMoveToPointTutorialStepNeeds& needs, DuderoContext& dudero,
                                      StructureContext& structures, const CityEllieMoveToPoint4TutorialStepNeeds& own)
        : ARowStep(needs, dudero, structures), Platform::Di::Keeps<CityEllieMoveToPoint4TutorialStepNeeds>(own) {}

    const std::string& Point() const override { return CityEscortNames::ArmyPosition; }
    bool IsWaitDestinationReached() const override { return true; }
    // Also calms Ellie, opens the second zone's blocker and places Ellie and Eva at the helicopter.
    void Enter() override;
};

class CityFollowToEllie4TutorialStep final : public ARowStep<ACityFollowEllieStep, CityFollowToEllie4Row> {
public:
    using ARowStep::ARowStep;
};

} // namespace Ecs::Tutorial::City
