#pragma once

// The Base chapter's third talk with Dider and the first mutation: his dialogue that ends the
// second quest, the walk to him, the level-up (experience up to the next level), the mutations
// window opened, a mutation point given, the Second Heart chosen, upgraded and the window closed.
// A player who owns a mutation already passes the whole mutation stage untouched.

#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/di/Injection.h"
#include "progression/tutorial/ITutorialStep.h"
#include "progression/tutorial/chapters/base/BaseCampfireTutorialSteps.h"
#include "progression/tutorial/families/DialogueTutorialSteps.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Trade {
class IInventory;
}

namespace Ecs::Tutorial::Base {

// The elements of the level-up and mutation windows the stage leads through.
namespace Mutations {
inline const std::string LevelUp = "Root.LevelUp";
// The level-up panel's OK button is the one that opens the mutations.
inline const std::string OpenMutationsButton = "Root.LevelUp.LevelUpPanel.OkButton";
inline const std::string HudMutations = "Root.Hud.OrganizersPanel.Mutations";
inline const std::string Window = "Root.PlayerMutation";
inline const std::string SecondHeart =
    "Root.PlayerMutation.Mutations.Icons.Mutation.Branch.Assasin.Mutation.SecondHeart";
inline const std::string ImproveButton = "Root.PlayerMutation.Mutations.ImproveMutationButton";
inline const std::string Upgrade = "Root.MutationUpgrade";
inline const std::string UpgradeButton = "Root.MutationUpgrade.UpgradeMutations.ImproveMutationButton";
inline const std::string Hud = "Root.Hud";

// The player's body holds one mutation or more; no body holds none.
bool HasMutation(UmpireContext& umpire);
} // namespace Mutations

class BaseGoToDiderHoldJoystick3TutorialStep final : public ADiderHoldJoystickStep {
public:
    static constexpr std::int32_t StepIndex = 7010;
    static inline const std::string StepId = "BaseGoToDiderHoldJoystick3";

    using ADiderHoldJoystickStep::ADiderHoldJoystickStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
};

class BaseGoToDider3TutorialStep final : public ADiderGotoStep {
public:
    static constexpr std::int32_t StepIndex = 7020;
    static inline const std::string StepId = "BaseGoToDider3";

    using ADiderGotoStep::ADiderGotoStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
};

class BasePauseOpenDiderDialogue3TutorialStep final : public Duderos::Tutorial::APauseTutorialStep {
public:
    static constexpr std::int32_t StepIndex = 7029;
    static inline const std::string StepId = "BasePauseOpenDiderDialogue3";

    using APauseTutorialStep::APauseTutorialStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    float Pause() const override { return 1.0f; }
};

class BaseOpenDiderDialogue3TutorialStep final : public ADiderDialogueStep {
public:
    static constexpr std::int32_t StepIndex = 7030;
    static inline const std::string StepId = "BaseOpenDiderDialogue3";

    using ADiderDialogueStep::ADiderDialogueStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
};

class BaseWaitCloseDialogue3TutorialStep final : public Duderos::Tutorial::AWaitOpenHudTutorialStep {
public:
    static constexpr std::int32_t StepIndex = 7040;
    static inline const std::string StepId = "BaseWaitCloseDialogue3";

    using AWaitOpenHudTutorialStep::AWaitOpenHudTutorialStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
};

// What BaseAddExpToNewLevelTutorialStep keeps.
struct BaseAddExpToNewLevelTutorialStepNeeds {
    UmpireContext& _umpire;
};

// A player of level 1 without a mutation gets the experience that fills the level, so the next
// one comes; anyone else gets nothing. Passes in every case.
class BaseAddExpToNewLevelTutorialStep final : public ITutorialStep,
                                               private Platform::Di::Keeps<BaseAddExpToNewLevelTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 7110;
    static inline const std::string StepId = "BaseAddExpToNewLevel";

    using Keeps::Keeps;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    void Enter() override {}
    void Exit() override {}
    EPathProcessResult Execute() override;
};

// What the mutation-window steps keep.
struct BaseMutationWindowStepNeeds {
    DuderoContext& _dudero;
    UmpireContext& _umpire;
};

// From the level-up window (or the HUD's mutations button, which wins when both show) to the
// mutations window.
class BaseSelectOpenMutationsTutorialStep final : public ITutorialStep,
                                                  private Platform::Di::Keeps<BaseMutationWindowStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 7120;
    static inline const std::string StepId = "BaseSelectOpenMutations";

    using Keeps::Keeps;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    std::vector<std::string> PointsAt() const override { return {Mutations::OpenMutationsButton}; }
    void Enter() override {}
    void Exit() override;
    EPathProcessResult Execute() override;
};

// What BaseAddMutationPointTutorialStep keeps.
struct BaseAddMutationPointTutorialStepNeeds {
    UmpireContext& _umpire;
    Trade::IInventory& _inventory;
};

// One mutation point for a player without a mutation; passes in every case.
class BaseAddMutationPointTutorialStep final : public ITutorialStep,
                                               private Platform::Di::Keeps<BaseAddMutationPointTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 7210;
    static inline const std::string StepId = "BaseAddMutationPoint";

    using Keeps::Keeps;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    void Enter() override {}
    void Exit() override {}
    EPathProcessResult Execute() override;
};

// What BaseOpenMutationWindowTutorialStep keeps.
struct BaseOpenMutationWindowTutorialStepNeeds {
    DuderoContext& _dudero;
    UmpireContext& _umpire;
    Trade::IInventory& _inventory;
};

// The HUD's mutations button until the mutations window shows. Only a point count below zero
// sends the player back: at zero the player may still be spending one.
class BaseOpenMutationWindowTutorialStep final : public ITutorialStep,
                                                 private Platform::Di::Keeps<BaseOpenMutationWindowTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 7220;
    static inline const std::string StepId = "BaseOpenMutationWindow";

    using Keeps::Keeps;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    std::vector<std::string> PointsAt() const override { return {Mutations::HudMutations}; }
    void Enter() override {}
    void Exit() override;
    EPathProcessResult Execute() override;
};

// The Second Heart chosen in the mutations window; the window closed steps back.
class BaseSelectMutationTutorialStep final : public ITutorialStep,
                                             private Platform::Di::Keeps<BaseMutationWindowStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 7230;
    static inline const std::string StepId = "BaseSelectMutation";

    using Keeps::Keeps;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    std::vector<std::string> PointsAt() const override { return {Mutations::SecondHeart}; }
    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

// The improve button until the upgrade window shows; the Second Heart deselected steps back.
class BaseUpgradeMutationTutorialStep final : public ITutorialStep,
                                              private Platform::Di::Keeps<BaseMutationWindowStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 7240;
    static inline const std::string StepId = "BaseUpgradeMutation";

    using Keeps::Keeps;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    std::vector<std::string> PointsAt() const override { return {Mutations::ImproveButton}; }
    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

// What BaseSelectUpgradeMutationButtonTutorialStep keeps.
struct BaseSelectUpgradeMutationButtonTutorialStepNeeds {
    DuderoContext& _dudero;
    Trade::IInventory& _inventory;
    UmpireContext& _umpire;
};

// The upgrade window's button until the point is spent.
class BaseSelectUpgradeMutationButtonTutorialStep final
    : public ITutorialStep,
      private Platform::Di::Keeps<BaseSelectUpgradeMutationButtonTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 7250;
    static inline const std::string StepId = "BaseSelectUpgradeMutationButton";

    using Keeps::Keeps;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    std::vector<std::string> PointsAt() const override { return {Mutations::UpgradeButton}; }
    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

// What BaseMutationCloseTutorialStep keeps.
struct BaseMutationCloseTutorialStepNeeds {
    DuderoContext& _dudero;
};

// Back to the HUD.
class BaseMutationCloseTutorialStep final : public ITutorialStep,
                                            private Platform::Di::Keeps<BaseMutationCloseTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 7260;
    static inline const std::string StepId = "BaseMutationClose";

    using Keeps::Keeps;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

} // namespace Ecs::Tutorial::Base

namespace Ecs::Duderos::Tutorial {

// Dider's dialogue that closes the second quest.
class BaseEndQuest2TutorialStep final : public AOpenDialogueTutorialStep {
public:
    static constexpr std::int32_t StepIndex = 7010;
    static inline const std::string StepId = "BaseEndQuest2";

    using AOpenDialogueTutorialStep::AOpenDialogueTutorialStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
};

} // namespace Ecs::Duderos::Tutorial
