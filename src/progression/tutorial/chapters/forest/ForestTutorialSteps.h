#pragma once

// The Forest chapter, built around the story quest "Quest.7": the next regular offer and the
// start-up offer on arrival, the search for the nearest tree to fell, the tent walked to, opened
// and emptied, the wait for the quest to be ready, and the way home through the map button or the
// walk to the exit and the result screen's base button. Once the quest is ready or handed in, the
// steps that lead to it pass at once, so a chapter resumed late does not hold the player.

#include "progression/quests/keys/QuestId.h"
#include "progression/tutorial/ITutorialStep.h"
#include "progression/tutorial/LocationNavigators.h"
#include "progression/tutorial/chapters/base/BaseSearchLootTutorialStep.h"
#include "progression/tutorial/families/DialogueTutorialSteps.h"
#include "progression/tutorial/families/InterfaceTutorialSteps.h"
#include "progression/tutorial/families/LootTutorialSteps.h"
#include "progression/tutorial/families/MapTutorialSteps.h"
#include "progression/tutorial/families/RecipeTutorialSteps.h"
#include "progression/tutorial/families/StepRow.h"
#include "progression/tutorial/runner/TutorialUtilitySteps.h"

#include <cstdint>
#include <string>

class DuderoContext;
class GameContext;
class StructureContext;

namespace Ecs::Offers {
class IOfferController;
}
namespace Ecs::Quests {
class QuestContextProvider;
}
namespace Ui::Offers {
class OfferStartupWindow;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Tutorial::Forest {

// The names the chapter's steps share.
struct ForestNames final {
    ForestNames() = delete;

    static inline const ::Ecs::Quests::QuestId Quest7{std::string("Quest.7")};
    // The key of the quest's condition that counts the trees felled.
    static inline const std::string FellingTrees = "Forest.Action.FellingTrees";
    static inline const std::string Tent{ForestLocationNavigator::Tent};
    static inline const std::string OpenTent{ForestLocationNavigator::OpenTent};
    static inline const std::string Crate = "Root.Crate";
    static inline const std::string ResultPanel = "Root.LocationResult.LocationResultPanel";
    static inline const std::string GoBaseButton = "Root.LocationResult.LocationResultPanel.GoBaseButton";

    // "Quest.Complete.Quest.7" counted at least once.
    static bool IsQuest7Completed(const ::Zelk::Statistics::IStatistics& statistics);
    // The quest waits to be handed in, or has been.
    static bool IsQuest7Ready(::Ecs::Quests::QuestContextProvider& quests,
                              const ::Zelk::Statistics::IStatistics& statistics);
};

} // namespace Ecs::Tutorial::Forest

namespace Ecs::Duderos::Tutorial {

// The steps below, one row each.
inline const StepRow TakeRopeRow{375, "BaseTakeRope"};
inline const StepRow FindNearestTreeRow{1003, "FindNearestTree"};
inline const StepRow ForestGoToTentRow{1004, "ForestGoToTent"};
inline const StepRow ForestOpenTentRow{1005, "ForestOpenTent"};
inline const StepRow ForestPickUpAllTentRow{1030, "ForestPickUpAllTent"};
inline const StepRow ForestPressAutoGotoMapRow{1050, "ForestPressAutoGotoMap"};
inline const StepRow ForestGotoMapRow{1060, "ForestGotoMap"};

// --- 375: the rope taken from the workbench's queue; bound by no chapter ---

class TakeRopeTutorialStep final : public ARowStep<ATakeRecipeTutorialStep, TakeRopeRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string CraftedKey = "Station.Crafted.Resource.Rope";

    explicit TakeRopeTutorialStep(const ATakeRecipeTutorialStepNeeds& needs)
        : ARowStep(needs), _item(std::string("Resource.Rope")) {}

    const Zelk::Storekeeper::ItemId& Item() const override { return _item; }
    const std::string& Key() const override { return CraftedKey; }
    const Building::BuildingId& Station() const override;

private:
    Zelk::Storekeeper::ItemId _item;
};

// --- 1001: the next regular offer started and the start-up offer shown ---

// What StartForestTutorialTutorialStep keeps.
struct StartForestTutorialTutorialStepNeeds {
    Offers::IOfferController& _offers;
    ::Ui::Offers::OfferStartupWindow& _startupWindow;
};

class StartForestTutorialTutorialStep final : public AConstantTutorialStep<1001, EPathProcessResult::Success>,
                                              private Platform::Di::Keeps<StartForestTutorialTutorialStepNeeds> {
public:
    static inline const std::string StepId = "StartForestTutorial";

    using Keeps::Keeps;

    const std::string& Id() const override { return StepId; }
    // The regular group's next offer first, so that the start-up window sees it.
    void Enter() override;
};

// --- 1003: the nearest tree searched for until one is felled ---

// What FindNearestTreeTutorialStep keeps.
struct FindNearestTreeTutorialStepNeeds {
    ::Ecs::Quests::QuestContextProvider& _quests;
};

class FindNearestTreeTutorialStep final
    : public ARowStep<::Ecs::Tutorial::Base::BaseSearchLootTutorialStep, FindNearestTreeRow>,
      private Platform::Di::Keeps<FindNearestTreeTutorialStepNeeds> {
public:
    FindNearestTreeTutorialStep(const ::Ecs::Tutorial::Interfaces::ASearchLootTutorialStepNeeds& needs,
                                const FindNearestTreeTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<FindNearestTreeTutorialStepNeeds>(own),
          _questId(::Ecs::Tutorial::Forest::ForestNames::Quest7) {}

    bool FailAtNotHud() const override { return false; }
    // The quest's felling condition complete switches the arrow off and ends the search; otherwise
    // the search goes on.
    EPathProcessResult Execute() override;

private:
    ::Ecs::Quests::QuestId _questId;
};

// A wait for "Quest.7" that never steps back.
class AForestWaitQuest7Step : public AWaitReadyToCompleteQuestTutorialStep {
public:
    using AWaitReadyToCompleteQuestTutorialStep::AWaitReadyToCompleteQuestTutorialStep;

    const ::Ecs::Quests::QuestId& QuestId() const override { return ::Ecs::Tutorial::Forest::ForestNames::Quest7; }
    EPathProcessResult ResultIfFail() const override { return EPathProcessResult::InProgress; }
};

// --- 1004: the walk to the tent ---

// What ForestGoToTentTutorialStep keeps.
struct ForestGoToTentTutorialStepNeeds {
    StructureContext& _structures;
    GameContext& _game;
};

class ForestGoToTentTutorialStep final : public ARowStep<AForestWaitQuest7Step, ForestGoToTentRow>,
                                         private Platform::Di::Keeps<ForestGoToTentTutorialStepNeeds> {
public:
    static constexpr float Radius = 2.5f;

    ForestGoToTentTutorialStep(const AWaitReadyToCompleteQuestTutorialStepNeeds& needs,
                               const ForestGoToTentTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<ForestGoToTentTutorialStepNeeds>(own) {}

    // The quest ready, or the player within 2.5 of the tent. A tent without a place or a scene
    // without the player waits.
    EPathProcessResult Execute() override;
};

// --- 1005: the tent opened; no path and no arrow ---

// What ForestOpenTentTutorialStep keeps.
struct ForestOpenTentTutorialStepNeeds {
    ::Ecs::Quests::QuestContextProvider& _quests;
    ::Zelk::Statistics::IStatistics& _statistics;
};

class ForestOpenTentTutorialStep final : public ARowStep<AOpenTutorialStep, ForestOpenTentRow>,
                                         private Platform::Di::Keeps<ForestOpenTentTutorialStepNeeds> {
public:
    ForestOpenTentTutorialStep(const AOpenTutorialStepNeeds& needs, const ForestOpenTentTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<ForestOpenTentTutorialStepNeeds>(own) {}

    const std::string& Name() const override { return ::Ecs::Tutorial::Forest::ForestNames::Tent; }
    const std::string& ActionName() const override { return ::Ecs::Tutorial::Forest::ForestNames::OpenTent; }
    const std::string& DuderoElementName() const override { return ::Ecs::Tutorial::Forest::ForestNames::Crate; }
    bool IsLinkStructure() const override { return true; }

    // The tent is found by the player alone: entering and leaving touch no guidance.
    void Enter() override {}
    void Exit() override {}
    // The quest ready or handed in passes; otherwise the family's test.
    EPathProcessResult Execute() override;
};

// --- 1030: the tent emptied ---

class ForestPickUpAllTentTutorialStep final : public ARowStep<ACratePickUpAllTutorialStep, ForestPickUpAllTentRow> {
public:
    using ARowStep::ARowStep;

    const std::string& Name() const override { return ::Ecs::Tutorial::Forest::ForestNames::Tent; }
};

// --- 1050 and 1060: leaving, by the walk to the exit or the map button ---

class ForestPressAutoGotoMapTutorialStep final
    : public ARowStep<APressAutoGotoMapTutorialStep, ForestPressAutoGotoMapRow> {
public:
    using ARowStep::ARowStep;
};

class ForestGotoMapTutorialStep final : public ARowStep<AGotoMapTutorialStep, ForestGotoMapRow> {
public:
    using ARowStep::ARowStep;
};

} // namespace Ecs::Duderos::Tutorial

namespace Ecs::Tutorial::Forest {

// The steps below, one row each.
inline const StepRow ForestWaitCompleteQuest7Row{1010, "ForestWaitCompleteQuest7"};
inline const StepRow ForestGotoMapPressRow{1020, "ForestGotoMapPress"};
inline const StepRow ForestGoHomePressRow{1030, "ForestGoHomePress"};

using ::Ecs::Duderos::EPathProcessResult;

// --- 1010: the quest ready to hand in ---

class ForestWaitCompleteQuest7TutorialStep final
    : public ARowStep<Duderos::Tutorial::AForestWaitQuest7Step, ForestWaitCompleteQuest7Row> {
public:
    using ARowStep::ARowStep;
};

// --- 1020: the location's result screen ---

// What ForestGotoMapPressTutorialStep keeps.
struct ForestGotoMapPressTutorialStepNeeds {
    DuderoContext& _dudero;
    ::Zelk::Statistics::IStatistics& _statistics;
};

class ForestGotoMapPressTutorialStep final : public ARowStep<Duderos::Tutorial::ITutorialStep, ForestGotoMapPressRow>,
                                             private Platform::Di::Keeps<ForestGotoMapPressTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Duderos::Tutorial::ITutorialStep>;

    using Keeps::Keeps;

    void Enter() override {}
    void Exit() override {}
    // The quest handed in, or the result panel shown.
    EPathProcessResult Execute() override;
};

// --- 1030: home by the result screen's base button ---

// What ForestGoHomePressTutorialStep keeps.
struct ForestGoHomePressTutorialStepNeeds {
    ::Zelk::Statistics::IStatistics& _statistics;
};

class ForestGoHomePressTutorialStep final
    : public ARowStep<Duderos::Tutorial::ASelectUiElementTutorialStep, ForestGoHomePressRow>,
      private Platform::Di::Keeps<ForestGoHomePressTutorialStepNeeds> {
public:
    ForestGoHomePressTutorialStep(const Duderos::Tutorial::ASelectUiElementTutorialStepNeeds& needs,
                                  const ForestGoHomePressTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<ForestGoHomePressTutorialStepNeeds>(own) {}

    const std::string& Target() const override { return ForestNames::GoBaseButton; }
    const std::string* Window() const override { return &ForestNames::ResultPanel; }
    // The quest handed in passes; otherwise the family's wait, failed once the panel closed.
    EPathProcessResult Execute() override;
};

// --- 1040: nothing left to do ---

class ForestPreCompleteTutorialStep final
    : public Duderos::Tutorial::AConstantTutorialStep<1040, EPathProcessResult::Success> {
public:
    static inline const std::string StepId = "ForestPreComplete";

    const std::string& Id() const override { return StepId; }
};

} // namespace Ecs::Tutorial::Forest
