#pragma once

// After the battle zones: the second wall closes and Ellie speaks, Ellie and Eva walk to the
// helicopter, and the player finds, opens and empties the tool crate on the helicopter pad.

#include "progression/tutorial/chapters/city/CityEscortSteps.h"
#include "progression/tutorial/families/DialogueTutorialSteps.h"
#include "progression/tutorial/families/GotoTutorialSteps.h"
#include "progression/tutorial/families/LootTutorialSteps.h"
#include "progression/tutorial/families/WindowTutorialSteps.h"

#include <cstdint>
#include <string>

namespace Ecs::Tutorial::City {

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
    : public Duderos::Tutorial::AOpenDialogueTutorialStep,
      private Platform::Di::Keeps<CityOpenDialogueAfterFollowToEllieTutorialStepNeeds> {
public:
    static constexpr std::int32_t StepIndex = 3050;
    static inline const std::string StepId = "CityOpenDialogueAfterFollowToEllie";

    CityOpenDialogueAfterFollowToEllieTutorialStep(const Duderos::Tutorial::AOpenDialogueTutorialStepNeeds& needs,
                                                   const CityOpenDialogueAfterFollowToEllieTutorialStepNeeds& own)
        : AOpenDialogueTutorialStep(needs), Platform::Di::Keeps<CityOpenDialogueAfterFollowToEllieTutorialStepNeeds>(
                                                own) {}

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    // Switches the second wall on, then queues the dialogue.
    void Enter() override;
};

class CityWaitCloseDialogue3TutorialStep final : public Duderos::Tutorial::AWaitOpenHudTutorialStep {
public:
    static constexpr std::int32_t StepIndex = 3060;
    static inline const std::string StepId = "CityWaitCloseDialogue3";

    using AWaitOpenHudTutorialStep::AWaitOpenHudTutorialStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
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

class CityEllieMoveToHelicopterTutorialStep final : public ACityMoveToHelicopterStep {
public:
    static constexpr std::int32_t StepIndex = 3070;
    static inline const std::string StepId = "CityEllieMoveToHelicopter";

    using ACityMoveToHelicopterStep::ACityMoveToHelicopterStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    const Npc::NpcId& Agent() const override { return CityEscortWorld::Ellie(); }
    const std::string& Point() const override { return CityEscortNames::EllieHelicopterPosition; }
};

class CityEvaMoveToHelicopterTutorialStep final : public ACityMoveToHelicopterStep {
public:
    static constexpr std::int32_t StepIndex = 3071;
    static inline const std::string StepId = "CityEvaMoveToHelicopter";

    using ACityMoveToHelicopterStep::ACityMoveToHelicopterStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    const Npc::NpcId& Agent() const override { return CityEscortWorld::Eva(); }
    const std::string& Point() const override { return CityEscortNames::EvaHelicopterPosition; }
    // Stops Eva where she is (no pursuit, no destination, her path let go unfinished), then sends
    // her to the helicopter.
    void Enter() override;
};

class CityFindNearestToolsHolderTutorialStep final : public AGoToStructureTutorialStep {
public:
    using Injection = Platform::Di::Interfaces<Duderos::Tutorial::ITutorialStep>;
    static constexpr std::int32_t StepIndex = 3080;
    static inline const std::string StepId = "CityFindNearestToolsHolder";

    using AGoToStructureTutorialStep::AGoToStructureTutorialStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    const std::string& LootStructure() const override { return CityToolCrateNames::Crate; }
    const std::string& LootAction() const override { return CityToolCrateNames::SearchAction; }
    // Unblocks the crate, then the family's Enter.
    void Enter() override;
    // The family's result, a step back waiting instead: the escort behind is not walked again.
    Duderos::EPathProcessResult Execute() override;
};

class CityOpenNearestToolsHolderTutorialStep final : public Duderos::Tutorial::AWaitOpenWindowTutorialStep {
public:
    static constexpr std::int32_t StepIndex = 3085;
    static inline const std::string StepId = "CityOpenNearestToolsHolder";

    using AWaitOpenWindowTutorialStep::AWaitOpenWindowTutorialStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    const std::string& Window() const override { return CityToolCrateNames::Window; }
    const std::string& Action() const override { return CityToolCrateNames::SearchAction; }
};

class CityPickUpAllToolsHolderTutorialStep final : public Duderos::Tutorial::ACratePickUpAllTutorialStep {
public:
    static constexpr std::int32_t StepIndex = 3090;
    static inline const std::string StepId = "CityPickUpAllToolsHolder";

    using ACratePickUpAllTutorialStep::ACratePickUpAllTutorialStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    const std::string& Name() const override { return CityToolCrateNames::Crate; }
};

} // namespace Ecs::Tutorial::City
