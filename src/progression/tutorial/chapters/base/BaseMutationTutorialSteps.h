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
#include "progression/tutorial/families/StepRow.h"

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

// The steps below, one row each.
inline const StepRow BaseGoToDiderHoldJoystick3Row{7010, "BaseGoToDiderHoldJoystick3"};
inline const StepRow BaseGoToDider3Row{7020, "BaseGoToDider3"};
inline const StepRow BasePauseOpenDiderDialogue3Row{7029, "BasePauseOpenDiderDialogue3", {}, {}, 1.0f};
inline const StepRow BaseOpenDiderDialogue3Row{7030, "BaseOpenDiderDialogue3"};
inline const StepRow BaseWaitCloseDialogue3Row{7040, "BaseWaitCloseDialogue3"};
inline const StepRow BaseAddExpToNewLevelRow{7110, "BaseAddExpToNewLevel"};
inline const StepRow BaseSelectOpenMutationsRow{7120, "BaseSelectOpenMutations", Mutations::OpenMutationsButton};
inline const StepRow BaseAddMutationPointRow{7210, "BaseAddMutationPoint"};
inline const StepRow BaseOpenMutationWindowRow{7220, "BaseOpenMutationWindow", Mutations::HudMutations};
inline const StepRow BaseSelectMutationRow{7230, "BaseSelectMutation", Mutations::SecondHeart};
inline const StepRow BaseUpgradeMutationRow{7240, "BaseUpgradeMutation", Mutations::ImproveButton};
inline const StepRow BaseSelectUpgradeMutationButtonRow{7250, "BaseSelectUpgradeMutationButton",
                                                        Mutations::UpgradeButton};
inline const StepRow BaseMutationCloseRow{7260, "BaseMutationClose"};

class BaseGoToDiderHoldJoystick3TutorialStep final
    : public ARowStep<ADiderHoldJoystickStep, BaseGoToDiderHoldJoystick3Row> {
public:
    using ARowStep::ARowStep;
};

class BaseGoToDider3TutorialStep final : public ARowStep<ADiderGotoStep, BaseGoToDider3Row> {
public:
    using ARowStep::ARowStep;
};

class BasePauseOpenDiderDialogue3TutorialStep final
    : public ARowStep<Duderos::Tutorial::APauseTutorialStep, BasePauseOpenDiderDialogue3Row> {
public:
    using ARowStep::ARowStep;
};

class BaseOpenDiderDialogue3TutorialStep final : public ARowStep<ADiderDialogueStep, BaseOpenDiderDialogue3Row> {
public:
    using ARowStep::ARowStep;
};

class BaseWaitCloseDialogue3TutorialStep final
    : public ARowStep<Duderos::Tutorial::AWaitOpenHudTutorialStep, BaseWaitCloseDialogue3Row> {
public:
    using ARowStep::ARowStep;
};

// What BaseAddExpToNewLevelTutorialStep keeps.
struct BaseAddExpToNewLevelTutorialStepNeeds {
    UmpireContext& _umpire;
};

// A player of level 1 without a mutation gets the experience that fills the level, so the next
// one comes; anyone else gets nothing. Passes in every case.
class BaseAddExpToNewLevelTutorialStep final : public ARowStep<ITutorialStep, BaseAddExpToNewLevelRow>,
                                               private Platform::Di::Keeps<BaseAddExpToNewLevelTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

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
class BaseSelectOpenMutationsTutorialStep final : public ARowStep<ITutorialStep, BaseSelectOpenMutationsRow>,
                                                  private Platform::Di::Keeps<BaseMutationWindowStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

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
class BaseAddMutationPointTutorialStep final : public ARowStep<ITutorialStep, BaseAddMutationPointRow>,
                                               private Platform::Di::Keeps<BaseAddMutationPointTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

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
class BaseOpenMutationWindowTutorialStep final : public ARowStep<ITutorialStep, BaseOpenMutationWindowRow>,
                                                 private Platform::Di::Keeps<BaseOpenMutationWindowTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    void Enter() override {}
    void Exit() override;
    EPathProcessResult Execute() override;
};

// The Second Heart chosen in the mutations window; the window closed steps back.
class BaseSelectMutationTutorialStep final : public ARowStep<ITutorialStep, BaseSelectMutationRow>,
                                             private Platform::Di::Keeps<BaseMutationWindowStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

// The improve button until the upgrade window shows; the Second Heart deselected steps back.
class BaseUpgradeMutationTutorialStep final : public ARowStep<ITutorialStep, BaseUpgradeMutationRow>,
                                              private Platform::Di::Keeps<BaseMutationWindowStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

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
    : public ARowStep<ITutorialStep, BaseSelectUpgradeMutationButtonRow>,
      private Platform::Di::Keeps<BaseSelectUpgradeMutationButtonTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

// What BaseMutationCloseTutorialStep keeps.
struct BaseMutationCloseTutorialStepNeeds {
    DuderoContext& _dudero;
};

// Back to the HUD.
class BaseMutationCloseTutorialStep final : public ARowStep<ITutorialStep, BaseMutationCloseRow>,
                                            private Platform::Di::Keeps<BaseMutationCloseTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

} // namespace Ecs::Tutorial::Base

namespace Ecs::Duderos::Tutorial {

// The steps below, one row each.
inline const StepRow BaseEndQuest2Row{7010, "BaseEndQuest2"};

// Dider's dialogue that closes the second quest.
class BaseEndQuest2TutorialStep final : public ARowStep<AOpenDialogueTutorialStep, BaseEndQuest2Row> {
public:
    using ARowStep::ARowStep;
};

} // namespace Ecs::Duderos::Tutorial
