#pragma once

// The Base chapter's arrival: a free revive kit in the stash and the next coin offer, the first
// dialogue and the rate-us prompt, the chest of starting loot (the holder run: joystick, the walk,
// the chest opened and emptied) and Dider's start dialogue. Once the basic backpack has been
// crafted, every step of the holder run passes at once.

#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "progression/tutorial/ITutorialStep.h"
#include "progression/tutorial/families/DialogueTutorialSteps.h"
#include "progression/tutorial/families/GotoTutorialSteps.h"
#include "progression/tutorial/families/InterfaceTutorialSteps.h"
#include "progression/tutorial/families/StationTutorialSteps.h"
#include "progression/tutorial/families/StepRow.h"
#include "progression/tutorial/families/WindowTutorialSteps.h"
#include "world/building/keys/BuildingId.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ecs::DeferredMessage {
class RateUsDeferredMessageHandler;
}
namespace Ecs::Offers {
class IOfferController;
}
namespace Ecs::Structures {
class LocationNavigator;
}
namespace Saves {
class ISaveBridge;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Trade {
class IStorage;
}
namespace Ui::Repair {
class OrganizerContextMenuPresenter;
}
namespace Zelk::Statistics {
class IStatistics;
}
namespace Zelk::Storekeeper {
class IContainerManipulator;
}

namespace Ecs::Tutorial::Base {

// The counter the crafting analytics raise when the basic backpack is crafted: above 0, the chest's
// holder run has nothing left to teach.
inline const std::string BackpackCraftedKey = "Crafted.Blueprint.Cloth.Backpack.Basic";
// The chest's window.
inline const std::string ChestWindow = "Root.Chest";

// Whether the basic backpack has been crafted at least once.
bool IsBackpackCrafted(const Zelk::Statistics::IStatistics& statistics);
// Whether the chest's window is open for the chest's structure; false without either.
bool IsChestOpen(DuderoContext& dudero, Structures::LocationNavigator& navigator);

} // namespace Ecs::Tutorial::Base

namespace Ecs::Duderos::Tutorial {

// The steps below, one row each.
inline const StepRow BaseGiveFreeReviveKitRow{900, "BaseGiveFreeReviveKit"};

// What BaseGiveFreeReviveKitTutorialStep keeps.
struct BaseGiveFreeReviveKitTutorialStepNeeds {
    ::Trade::IStorage& _stash;
    Zelk::Statistics::IStatistics& _statistics;
};

// One revive kit into the stash, shown without a claim button, a new mark or a highlight. The grant
// is counted, so a game resumed at this step gets no second kit.
class BaseGiveFreeReviveKitTutorialStep final : public ARowStep<ITutorialStep, BaseGiveFreeReviveKitRow>,
                                                private Platform::Di::Keeps<BaseGiveFreeReviveKitTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    // Raised once the kit is given; saved with the other statistics.
    static inline const std::string GivenKey = "Tutorial.Given.BaseGiveFreeReviveKit";
    static constexpr std::int32_t Quantity = 1;

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override {}
    EPathProcessResult Execute() override { return EPathProcessResult::Success; }
};

} // namespace Ecs::Duderos::Tutorial

namespace Ecs::Tutorial::Base {

// The steps below, one row each.
inline const StepRow ResetCoinsOfferRow{910, "ResetCoinsOffer"};
inline const StepRow BaseOpenFirstDialogueRow{1005, "BaseOpenFirstDialogue"};
inline const StepRow BaseWaitRateUsRow{1007, "BaseWaitRateUs"};
inline const StepRow BaseWaitRateUsCompleteRow{1008, "BaseWaitRateUsComplete"};
inline const StepRow BaseHolderHoldJoystickRow{1010, "BaseHolderHoldJoystick"};
inline const StepRow BaseGoToHolderRow{1020, "BaseGoToHolder"};
inline const StepRow BaseOpenHolderRow{1030, "BaseOpenHolder"};
inline const StepRow BaseHolderPickUpAllRow{1040, "BaseHolderPickUpAll", "Root.Chest.ChestPanel.TakeAllButton"};

using Duderos::EPathProcessResult;
using Duderos::Tutorial::ITutorialStep;

// What ResetCoinsOfferTutorialStep keeps.
struct ResetCoinsOfferTutorialStepNeeds {
    Offers::IOfferController& _offers;
};

// Starts the next queued offer of the coins group.
class ResetCoinsOfferTutorialStep final : public ARowStep<ITutorialStep, ResetCoinsOfferRow>,
                                          private Platform::Di::Keeps<ResetCoinsOfferTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override {}
    EPathProcessResult Execute() override { return EPathProcessResult::Success; }
};

// The Base's first dialogue, until it is closed.
class BaseOpenFirstDialogueTutorialStep final
    : public ARowStep<Duderos::Tutorial::AOpenDialogueTutorialStep, BaseOpenFirstDialogueRow> {
public:
    using ARowStep::ARowStep;
};

// What BaseWaitRateUsTutorialStep keeps.
struct BaseWaitRateUsTutorialStepNeeds {
    Zelk::Statistics::IStatistics& _statistics;
    DeferredMessage::RateUsDeferredMessageHandler& _rateUs;
    Saves::ISaveBridge& _saves;
};

// The rate-us prompt, once per player: the first entry counts it, posts it and asks for a save; any
// later entry passes at once. The step never sends the player back.
class BaseWaitRateUsTutorialStep final
    : public ARowStep<Duderos::Tutorial::AWaitOpenWindowTutorialStep, BaseWaitRateUsRow>,
      private Platform::Di::Keeps<BaseWaitRateUsTutorialStepNeeds> {
public:
    static inline const std::string WindowName = "Root.RateUs";
    static inline const std::string ActionName = "Dider#Quest";
    static inline const std::string ShownKey = "Tutorial.Show.RateUs.Window";

    BaseWaitRateUsTutorialStep(const Duderos::Tutorial::AWaitOpenWindowTutorialStepNeeds& needs,
                               const BaseWaitRateUsTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<BaseWaitRateUsTutorialStepNeeds>(own) {}

    const std::string& Window() const override { return WindowName; }
    const std::string& Action() const override { return ActionName; }
    void Enter() override;
    EPathProcessResult Execute() override;

private:
    // Set once an entry found the prompt shown before; never cleared.
    bool _isOpened = false;
};

// Until the rate-us prompt is closed and the HUD is back.
class BaseWaitRateUsCompleteTutorialStep final
    : public ARowStep<Duderos::Tutorial::AWaitOpenHudTutorialStep, BaseWaitRateUsCompleteRow> {
public:
    using ARowStep::ARowStep;
};

// What BaseHolderHoldJoystickTutorialStep keeps.
struct BaseHolderHoldJoystickTutorialStepNeeds {
    ActionsContext& _actions;
    Structures::LocationNavigator& _navigator;
    Zelk::Statistics::IStatistics& _statistics;
};

// Hold the joystick, the arrow on the chest's first action: done once that action is on screen.
class BaseHolderHoldJoystickTutorialStep final
    : public ARowStep<Duderos::Tutorial::AHoldJoystickToMoveTutorialStep, BaseHolderHoldJoystickRow>,
      private Platform::Di::Keeps<BaseHolderHoldJoystickTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    BaseHolderHoldJoystickTutorialStep(const Duderos::Tutorial::AHoldJoystickToMoveTutorialStepNeeds& needs,
                                       const BaseHolderHoldJoystickTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<BaseHolderHoldJoystickTutorialStepNeeds>(own) {}

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;

private:
    // The name of the chest's first action found at Enter (looked up again each frame, so an action
    // gone since holds nothing); empty without one.
    std::string _action;
};

// What BaseGoToHolderTutorialStep keeps.
struct BaseGoToHolderTutorialStepNeeds {
    Zelk::Statistics::IStatistics& _statistics;
};

// The walk to the chest, until its window is open for it.
class BaseGoToHolderTutorialStep final
    : public ARowStep<Duderos::Tutorial::AGotoBuildingTutorialStep, BaseGoToHolderRow>,
      private Platform::Di::Keeps<BaseGoToHolderTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string TargetWindowName = "Root.Station";

    BaseGoToHolderTutorialStep(const Duderos::Tutorial::AGotoBuildingTutorialStepNeeds& needs,
                               const BaseGoToHolderTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<BaseGoToHolderTutorialStepNeeds>(own) {}

    const Building::BuildingId& Station() const override;
    const std::string& TargetWindow() const override { return TargetWindowName; }
    bool IsNeedJoystick() const override { return false; }
    EPathProcessResult Execute() override;
};

// What BaseOpenHolderTutorialStep keeps.
struct BaseOpenHolderTutorialStepNeeds {
    Zelk::Statistics::IStatistics& _statistics;
};

// The chest opened: the chest's window open for the chest's structure.
class BaseOpenHolderTutorialStep final
    : public ARowStep<Duderos::Tutorial::AOpenBuildingStationTutorialStep, BaseOpenHolderRow>,
      private Platform::Di::Keeps<BaseOpenHolderTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    BaseOpenHolderTutorialStep(const Duderos::Tutorial::AOpenBuildingStationTutorialStepNeeds& needs,
                               const BaseOpenHolderTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<BaseOpenHolderTutorialStepNeeds>(own) {}

    const Building::BuildingId& Target() const override;
    EStationType Type() const override { return EStationType::Chest; }
    EPathProcessResult Execute() override;
};

// What BaseHolderPickUpAllTutorialStep keeps.
struct BaseHolderPickUpAllTutorialStepNeeds {
    DuderoContext& _dudero;
    StorekeeperContext& _storekeeper;
    Zelk::Storekeeper::IContainerManipulator& _containers;
    Structures::LocationNavigator& _navigator;
    Zelk::Statistics::IStatistics& _statistics;
    ::Ui::Repair::OrganizerContextMenuPresenter& _contextMenu;
    Tarvesk::Windows::IWindowOpener& _windows;
};

// Take everything out of the chest with Take All: the HUD opens once the chest is empty; an item's
// menu open in the chest moves the path to its close button; the chest closed with items left
// sends the player back to open it again.
class BaseHolderPickUpAllTutorialStep final : public ARowStep<ITutorialStep, BaseHolderPickUpAllRow>,
                                              private Platform::Di::Keeps<BaseHolderPickUpAllTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string& TakeAllButton = BaseHolderPickUpAllRow.target;

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

} // namespace Ecs::Tutorial::Base

namespace Ecs::Duderos::Tutorial {

// The steps below, one row each.
inline const StepRow BaseWaitHudStartDialogueRow{1029, "BaseWaitHudStartDialogue"};
inline const StepRow BaseDiderStartDialogueRow{1030, "BaseDiderStartDialogue"};
inline const StepRow BaseWaitOpenHudAfterDialogueDiderRow{1040, "BaseWaitOpenHud"};

// Until the HUD is shown, before Dider's start dialogue.
class BaseWaitHudStartDialogueTutorialStep final
    : public ARowStep<AClosePanelTutorialStep, BaseWaitHudStartDialogueRow> {
public:
    static inline const std::string Panel = "Root.Hud";

    using ARowStep::ARowStep;

    const std::string& OpenOrClosedPanel() const override { return Panel; }
    bool IsWaitOpen() const override { return true; }
};

// Dider's start dialogue, until it is closed.
class BaseDiderStartDialogueTutorialStep final : public ARowStep<AOpenDialogueTutorialStep, BaseDiderStartDialogueRow> {
public:
    using ARowStep::ARowStep;
};

// Until the dialogue window is closed after Dider's start dialogue.
class BaseWaitOpenHudAfterDialogueDiderTutorialStep final
    : public ARowStep<AClosePanelTutorialStep, BaseWaitOpenHudAfterDialogueDiderRow> {
public:
    static inline const std::string Panel = "Root.Dialogue";

    using ARowStep::ARowStep;

    const std::string& OpenOrClosedPanel() const override { return Panel; }
    bool IsWaitOpen() const override { return false; }
};

} // namespace Ecs::Duderos::Tutorial
