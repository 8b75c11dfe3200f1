#pragma once

// After the battle zones: the second wall closes and Ellie speaks, Ellie and Eva walk to the
// helicopter, and the player finds, opens and empties the tool crate on the helicopter pad.

#include "progression/tutorial/chapters/city/CityEscortSteps.h"
#include "progression/tutorial/families/DialogueTutorialSteps.h"
#include "progression/tutorial/families/GotoTutorialSteps.h"
#include "progression/tutorial/families/LootTutorialSteps.h"
#include "progression/tutorial/families/StepRow.h"
#include "progression/tutorial/families/WindowTutorialSteps.h"

#include <cstdint>
#include <string>

namespace Ecs::Tutorial::City {

// The steps below, one row each.
inline const StepRow CityOpenDialogueAfterFollowToEllieRow{3050, "CityOpenDialogueAfterFollowToEllie"};
inline const StepRow CityWaitCloseDialogue3Row{3060, "CityWaitCloseDialogue3"};
inline const StepRow CityEllieMoveToHelicopterRow{3070, "CityEllieMoveToHelicopter"};
inline const StepRow CityEvaMoveToHelicopterRow{3071, "CityEvaMoveToHelicopter"};
inline const StepRow CityFindNearestToolsHolderRow{3080, "CityFindNearestToolsHolder"};
inline const StepRow CityOpenNearestToolsHolderRow{3085, "CityOpenNearestToolsHolder"};
inline const StepRow CityPickUpAllToolsHolderRow{3090, "CityPickUpAllToolsHolder"};

// The tool crate's names.
struct CityToolCrateNames final {
    CityToolCrateNames() = delete;

    static inline const std::string Crate = "Helipad.Ground.Helipad_space.Crate_Rooms";
    static inline const std::string SearchAction = "Helipad.Ground.Helipad_space.Crate_Rooms#SearchShelf";
    static inline const std::string Window = "Root.Crate";
};

// What CityOpenDialogueAfterFollowToEllieTutorialStep keeps.
struct CityOpenDialogueAfterFollowToEllieTutorialStepNeeds {
    StructureContext& _structures;
};

class CityOpenDialogueAfterFollowToEllieTutorialStep final
    : public ARowStep<Duderos::Tutorial::AOpenDialogueTutorialStep, CityOpenDialogueAfterFollowToEllieRow>,
      private Platform::Di::Keeps<CityOpenDialogueAfterFollowToEllieTutorialStepNeeds> {
public:
    CityOpenDialogueAfterFollowToEllieTutorialStep(const Duderos::Tutorial::AOpenDialogueTutorialStepNeeds& needs,
                                                   const CityOpenDialogueAfterFollowToEllieTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<CityOpenDialogueAfterFollowToEllieTutorialStepNeeds>(own) {}

    // Switches the second wall on, then queues the dialogue.
    void Enter() override;
};

class CityWaitCloseDialogue3TutorialStep final
    : public ARowStep<Duderos::Tutorial::AWaitOpenHudTutorialStep, CityWaitCloseDialogue3Row> {
public:
    using ARowStep::ARowStep;
};

// A character sent to a point of the plan, its position read at every use, without waiting for it.
class ACityMoveToHelicopterStep : public AAgentMoveToPointTutorialStep {
public:
    using Injection = Platform::Di::Interfaces<Duderos::Tutorial::ITutorialStep>;

    ACityMoveToHelicopterStep(const AAgentMoveToPointTutorialStepNeeds& needs, StructureContext& structures)
        : AAgentMoveToPointTutorialStep(needs), _structures(structures) {}

    Platform::Vector3 Position() const override { return CityEscortWorld::PositionOf(_structures, Point()); }
    bool IsWaitDestinationReached() const override { return false; }

    // The structure the character walks to.
    virtual const std::string& Point() const = 0;

private:
    StructureContext& _structures;
};

class CityEllieMoveToHelicopterTutorialStep final
    : public ARowStep<ACityMoveToHelicopterStep, CityEllieMoveToHelicopterRow> {
public:
    using ARowStep::ARowStep;

    const Npc::NpcId& Agent() const override { return CityEscortWorld::Ellie(); }
    const std::string& Point() const override { return CityEscortNames::EllieHelicopterPosition; }
};

class CityEvaMoveToHelicopterTutorialStep final
    : public ARowStep<ACityMoveToHelicopterStep, CityEvaMoveToHelicopterRow> {
public:
    using ARowStep::ARowStep;

    const Npc::NpcId& Agent() const override { return CityEscortWorld::Eva(); }
    const std::string& Point() const override { return CityEscortNames::EvaHelicopterPosition; }
    // Stops Eva where she is (no pursuit, no destination, her path let go unfinished), then sends
    // her to the helicopter.
    void Enter() override;
};

class CityFindNearestToolsHolderTutorialStep final
    : public ARowStep<AGoToStructureTutorialStep, CityFindNearestToolsHolderRow> {
public:
    using Injection = Platform::Di::Interfaces<Duderos::Tutorial::ITutorialStep>;

    using ARowStep::ARowStep;

    const std::string& LootStructure() const override { return CityToolCrateNames::Crate; }
    const std::string& LootAction() const override { return CityToolCrateNames::SearchAction; }
    // Unblocks the crate, then the family's Enter.
    void Enter() override;
    // The family's result, a step back waiting instead: the escort behind is not walked again.
    Duderos::EPathProcessResult Execute() override;
};

class CityOpenNearestToolsHolderTutorialStep final
    : public ARowStep<Duderos::Tutorial::AWaitOpenWindowTutorialStep, CityOpenNearestToolsHolderRow> {
public:
    using ARowStep::ARowStep;

    const std::string& Window() const override { return CityToolCrateNames::Window; }
    const std::string& Action() const override { return CityToolCrateNames::SearchAction; }
};

class CityPickUpAllToolsHolderTutorialStep final
    : public ARowStep<Duderos::Tutorial::ACratePickUpAllTutorialStep, CityPickUpAllToolsHolderRow> {
public:
    using ARowStep::ARowStep;

    const std::string& Name() const override { return CityToolCrateNames::Crate; }
};

} // namespace Ecs::Tutorial::City
