// The experience panel: the level and its bar, the level's reward icons, the level-up button, the
// level-up marker and the next level's preview on real time.

#include "ui/hud/panels/ExperiencePanel.h"
#include "HudScene.h"
#include "HudSceneImpl.h"
#include "character/Character.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Scheduler.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/hud/HudWindow.h"
#include "ui/hud/feed/HudPresenters.h"
#include "ui/hud/levelup/LevelUpWindow.h"
#include "ui/hud/tracking/HudTrackingPresenter.h"
#include "world/stations/databases/BlueprintDatabase.h"

#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using HudTests::HudScene;

// Checks the experience panel from two sides. This fixture builds the HUD, gives it a player and
// reads the label, bar and icons off the elements, while the later ExperiencePanelToggles builds
// the model alone on a clock it steps itself. In both, values go into the presenter, and the scene
// tests also follow them on to the elements. Tests that expect the player's values on opening make
// the player before they open the window.
class ExperiencePanelScene : public ::testing::Test {
protected:
    // The level is written straight into the character, while the experience is a component of the
    // entity. The bar's share comes from the two floats, as in 10 / 40 = 0.25.
    UmpireEntity& Player(std::int32_t level, float experience, float maximum) {
        UmpireEntity& player = hud.Player(100.0f, maximum);
        player.character().Reference->Level = level;
        player.ReplaceExperience(experience);
        return player;
    }

    // A missing element reads as hidden, so false does not tell the two apart.
    bool Visible(const std::string& child) {
        DuderoEntity* element = hud.Find("Root.Hud.ExperiencePanel." + child);
        return element != nullptr && element->isVisible();
    }

    Ui::Hud::ExperiencePanelPresenter& Presenter() { return hud.Get<Ui::Hud::ExperiencePanelPresenter>(); }

    HudScene hud;
};

TEST_F(ExperiencePanelScene, OpeningTheHudShowsTheLevelTheProgressAndTheLevelsRewards) {
    Player(4, 10.0f, 40.0f);
    hud.Open<Ui::Hud::HudWindow>();
    EXPECT_EQ(hud.String("Root.Hud.ExperiencePanel.LevelLabel"), "4");
    EXPECT_FLOAT_EQ(hud.Find("Root.Hud.ExperiencePanel.ExperienceBar")->float_().Value, 0.25f);
    EXPECT_EQ(hud.Find("Root.Hud.ExperiencePanel.Image.0")->iconId().Value, "Item.4.0");
    EXPECT_EQ(hud.Find("Root.Hud.ExperiencePanel.Image.4")->iconId().Value, "Item.4.4");
    // The marker and the preview start hidden.
    EXPECT_FALSE(Visible("LevelUpVisible"));
    EXPECT_FALSE(Visible("LevelUpHelpContainer"));
}

TEST_F(ExperiencePanelScene, UpToFiveRewardsShowAsTheyAreAndMoreShowFourAndTheRest) {
    struct Row {
        std::int32_t level;
        std::int32_t images;
        bool overflow;
        std::string count;
    };
    // The row for level 4 is the limit, where five rewards still fill the five images. Level 5 has
    // six, so four images show and the label counts the other 6 - 4 = 2. Level 6 has seven and
    // shows "+3".
    hud.Prebuild();
    auto& model = hud.Get<Ui::Hud::ExperiencePanelModel>();
    for (const Row& row : std::vector<Row>{
             {2, 0, false, ""}, {3, 1, false, ""}, {4, 5, false, ""}, {5, 4, true, "+2"}, {6, 4, true, "+3"}}) {
        SCOPED_TRACE(row.level);
        model.RefillRewards(row.level);
        for (std::int32_t i = 0; i < Ui::Hud::ExperiencePanel::ImageCount; ++i)
            EXPECT_EQ(Visible("Image." + std::to_string(i)), i < row.images) << i;
        EXPECT_EQ(Visible("OverflowCount"), row.overflow);
        // The count's text is compared only while its label shows. What a hidden label holds is
        // left open.
        if (row.overflow) {
            EXPECT_EQ(hud.String("Root.Hud.ExperiencePanel.OverflowCount"), row.count);
        }
    }
    // Each image shows the reward of its place, in blueprint order.
    model.RefillRewards(6);
    // Image 3 is the last one shown when there are too many rewards. The icon's name carries the
    // level and the place counted from 0.
    EXPECT_EQ(hud.Find("Root.Hud.ExperiencePanel.Image.3")->iconId().Value, "Item.6.3");
}

TEST_F(ExperiencePanelScene, TheListenerWritesTheLabelEveryTimeTheRefreshOnlyWhenTheLevelChanged) {
    Player(3, 0.0f, 50.0f);
    hud.Open<Ui::Hud::HudWindow>();
    DuderoEntity* label = hud.Find("Root.Hud.ExperiencePanel.LevelLabel");
    ASSERT_NE(label, nullptr);
    // The panel never writes this text itself, so finding it later proves that no write took
    // place, and losing it proves that one did.
    label->ReplaceString("scribbled");
    Presenter().OnRefresh.Fire();
    EXPECT_EQ(hud.String("Root.Hud.ExperiencePanel.LevelLabel"), "scribbled");
    // The feed sets the same level again: written anyway.
    Presenter().Level.Value(3);
    EXPECT_EQ(hud.String("Root.Hud.ExperiencePanel.LevelLabel"), "3");
    hud.Find("Root.Hud.ExperiencePanel.LevelLabel")->ReplaceString("scribbled");
    // The level changes on the character alone and the presenter is not told, so the new number
    // can only come from the refresh.
    hud.contexts.umpire().playerEntity()->character().Reference->Level = 5;
    Presenter().OnRefresh.Fire();
    EXPECT_EQ(hud.String("Root.Hud.ExperiencePanel.LevelLabel"), "5");
}

TEST_F(ExperiencePanelScene, AMaximumOfNoExperienceShowsNoProgressRatherThanNaN) {
    for (float maximum : {0.0f, -5.0f}) {
        SCOPED_TRACE(maximum);
        Player(2, 10.0f, maximum);
        // Half a bar is planted first, so the 0 read below must have been written. Plain division
        // would give infinity for a maximum of 0 and -2 for one of -5.
        Presenter().ExperienceProgress.Value(0.5f);
        hud.Open<Ui::Hud::HudWindow>();
        Presenter().OnRefresh.Fire();
        EXPECT_EQ(hud.Find("Root.Hud.ExperiencePanel.ExperienceBar")->float_().Value, 0.0f);
        // The player goes before the next round makes another, so playerEntity finds the one just
        // made.
        hud.contexts.umpire().playerEntity()->Destroy();
    }
}

TEST_F(ExperiencePanelScene, ASecondBuildReturnsTheFirstElement) {
    hud.Prebuild();
    auto* panel = dynamic_cast<Ui::Hud::ExperiencePanel*>(&hud.Get<Ui::Hud::ExperiencePanel>());
    ASSERT_NE(panel, nullptr);
    DuderoEntity* first = panel->UiElement();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(panel->BuildHierarchy(hud.scene.dudero, nullptr), first);
}

TEST_F(ExperiencePanelScene, ThePanelsEndStopsItsMarkerWithoutAnotherWrite) {
    hud.Prebuild();
    int writes = 0;
    // With false as the last argument, subscribing makes no call of its own, so `writes` counts
    // real changes. The first level-up brings it to 1.
    Presenter().LevelUpShow.Subscribe(
        Dudero::Delegate<void(const bool&)>::Of(writes, [&writes](const bool&) { ++writes; }), false);
    Presenter().OnLevelUp.Fire(3);
    EXPECT_TRUE(Visible("LevelUpVisible"));
    // Ten frames leave the marker up with its hiding still to come. The hundred frames after
    // Dispose would be ample for that hiding to run.
    hud.scene.Frames(10);
    hud.Get<Ui::Hud::ExperiencePanel>().Dispose();
    hud.scene.Frames(100);
    EXPECT_EQ(writes, 1);
    // Dispose drops the waiting step without running it early, so the value stays true.
    EXPECT_TRUE(Presenter().LevelUpShow.Value());
}

// The model on its own clock: what the toggles do in real time.
class RecordingOpener final : public Tarvesk::Windows::IWindowOpener {
public:
    // One note covers both conditions: "level-up" is written only for that window's key together
    // with the default way of opening, and anything else shows up as "other".
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::EOpenWindowType openType) override {
        opened.push_back(type == Ui::WindowTypeKey::Of<Ui::Hud::LevelUpWindow>() &&
                                 openType == Tarvesk::Windows::EOpenWindowType::Default
                             ? "level-up"
                             : "other");
    }
    void OpenWindow(const Ui::WindowTypeKey&, Tarvesk::Windows::WindowArgument,
                    Tarvesk::Windows::EOpenWindowType) override {
        opened.push_back("with argument");
    }
    void RootWindow() override {}
    void BackWindow() override {}
    std::vector<std::string> opened;
};

// Holds the model without a HUD around it. Nothing moves until a test calls Seconds, so the
// moments just before and just after a limit can both be checked.
class ExperiencePanelToggles : public ::testing::Test {
protected:
    // Real time passes in steps of 50 ms.
    void Seconds(double seconds) {
        // Adding 0.5 rounds to the nearest step, so 2.8 s makes 56 steps and a slightly low
        // product does not lose one.
        for (int i = 0; i < static_cast<int>(seconds * 20.0 + 0.5); ++i) {
            // The clock moves before the scheduler looks at it, so a wait that falls due in this
            // step ends in this step.
            time.AdvanceRealtime(0.05);
            scheduler.Update();
        }
    }

    Platform::Engine::EngineTime time;
    // The scheduler is built on `time`, and the model further down on nearly everything here, so
    // the order of these members must be kept.
    Platform::Tasks::MainThreadScheduler scheduler{time};
    Ui::Hud::ExperiencePanelPresenter presenter;
    RecordingOpener opener;
    UmpireContext umpire;
    ::Blueprints::BlueprintDatabase blueprints{HudTests::HudBlueprints()};
    Ui::Hud::Tracking::HudTrackingPresenter tracking;
    Ui::Hud::ExperiencePanelModel model{{presenter, opener, umpire, blueprints, tracking, scheduler}};
};

TEST_F(ExperiencePanelToggles, TheMarkerShowsForThreeSecondsAndTheRewardsAreTheNewLevels) {
    model.OnLevelUp(5);
    EXPECT_TRUE(presenter.LevelUpShow.Value());
    // Level 5 has six rewards. The presenter gets them all, and cutting them down to four images
    // and a count is left to the panel.
    EXPECT_EQ(presenter.Rewards.Value().size(), 6u);
    Seconds(2.8);
    EXPECT_TRUE(presenter.LevelUpShow.Value());
    // This brings the total to 3.1 s. Together with the check at 2.8 s it puts the hiding close to
    // three seconds.
    Seconds(0.3);
    EXPECT_FALSE(presenter.LevelUpShow.Value());
    // No task is left waiting in the scheduler once the marker is hidden.
    EXPECT_EQ(scheduler.WaitingCount(), 0u);
}

TEST_F(ExperiencePanelToggles, TwoLevelUpsWithinThreeSecondsHideTheMarkerThreeSecondsAfterTheFirst) {
    model.OnLevelUp(3);
    Seconds(1.5);
    model.OnLevelUp(4);
    // It is now 3.1 s after the first level-up and 1.6 s after the second. A wait begun anew by
    // the second would keep the marker up until 4.5 s.
    Seconds(1.6);
    EXPECT_FALSE(presenter.LevelUpShow.Value());
    // The run goes on to 6.1 s, past the point where the second level-up's own three seconds end,
    // and the marker must not come back.
    Seconds(3.0);
    EXPECT_FALSE(presenter.LevelUpShow.Value());
    EXPECT_EQ(scheduler.WaitingCount(), 0u);
}

TEST_F(ExperiencePanelToggles, APausedGameStillHidesTheMarkerOnRealTime) {
    // Game time stands still at this scale, so only a wait counted in real time can end.
    time.TimeScale(0.0f);
    model.OnLevelUp(3);
    Seconds(3.1);
    EXPECT_FALSE(presenter.LevelUpShow.Value());
}

TEST_F(ExperiencePanelToggles, ThePreviewFoldsTheTrackedQuestsForFiveSeconds) {
    // Two quests are tracked, so folding and opening must reach the whole list and not just its
    // first entry.
    tracking.Presenters = {std::make_shared<Ui::Hud::Tracking::TrackedQuestPanelPresenter>(),
                           std::make_shared<Ui::Hud::Tracking::TrackedQuestPanelPresenter>()};
    model.OnShowNextLevel();
    EXPECT_TRUE(presenter.NextLevelRewardsShow.Value());
    for (const auto& quest : tracking.Presenters) EXPECT_FALSE(quest->IsOpen.Value());
    Seconds(4.8);
    EXPECT_TRUE(presenter.NextLevelRewardsShow.Value());
    EXPECT_FALSE(tracking.Presenters[1]->IsOpen.Value());
    // 4.8 s and 5.1 s enclose the five seconds. When they are over, the preview hides and the
    // quests open again together.
    Seconds(0.3);
    EXPECT_FALSE(presenter.NextLevelRewardsShow.Value());
    for (const auto& quest : tracking.Presenters) EXPECT_TRUE(quest->IsOpen.Value());
}

TEST_F(ExperiencePanelToggles, AToggleWhosePanelEndedNeverWritesAgain) {
    int writes = 0;
    auto count = Dudero::Delegate<void(const bool&)>::Of(writes, [&writes](const bool&) { ++writes; });
    presenter.LevelUpShow.Subscribe(count, false);
    model.OnLevelUp(3);
    EXPECT_EQ(writes, 1);
    Seconds(1.0);
    // Stopped after one second, the hiding never comes, although the test runs to four seconds.
    // The marker is left as it was, and the single write is the one that showed it.
    model.StopToggles();
    Seconds(3.0);
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(presenter.LevelUpShow.Value());
    // A later level-up runs again.
    model.OnLevelUp(4);
    // StopToggles ends only what was running then: the next level-up gets its full three seconds
    // and hides as usual.
    Seconds(3.1);
    EXPECT_FALSE(presenter.LevelUpShow.Value());
}

TEST_F(ExperiencePanelToggles, TheButtonOpensTheLevelUpWindow) {
    model.OnOpenLevelUp();
    EXPECT_EQ(opener.opened, (std::vector<std::string>{"level-up"}));
}

// The feed writes the progress and the level on every change: once written, neither allocates.
TEST_F(ExperiencePanelScene, TheProgressAndTheLevelWrittenAgainAllocateNothing) {
    Player(3, 10.0f, 50.0f);
    hud.Open<Ui::Hud::HudWindow>();
    // These writes before the count let the label and the bar set up what they need once. The
    // claim is about writing again, not about the first write.
    Presenter().ExperienceProgress.Value(0.1f);
    Presenter().Level.Value(4);
    std::size_t allocations = 0;
    {
        const Support::Counting::Scope counted;
        // Each round changes both values, so none can be skipped as equal. The level alternates
        // between 3 and 4, and the last round, i = 9, leaves 4 and 0.9.
        for (int i = 0; i < 10; ++i) {
            Presenter().ExperienceProgress.Value(static_cast<float>(i) / 10.0f);
            Presenter().Level.Value(3 + i % 2);
        }
        allocations = counted.Count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(hud.String("Root.Hud.ExperiencePanel.LevelLabel"), "4");
    EXPECT_FLOAT_EQ(hud.Find("Root.Hud.ExperiencePanel.ExperienceBar")->float_().Value, 0.9f);
}

} // namespace
