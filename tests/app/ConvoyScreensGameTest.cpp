// The convoy screens in a new game in the City, as the shipped scene binds them: the convoy window
// opened by name shows its panel and button, and the convoy death window opens with a cause.

#include "ScriptedCity.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "progression/incidents/IncidentHumanStates.h"
#include "progression/incidents/keys/IncidentSettingsEntries.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/events/ConvoyDeadWindow.h"
#include "ui/events/ConvoyPanel.h"
#include "ui/events/ConvoyPanelModel.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Tests::Script::ScriptedCity;

// Runs on the scripted City of its base class. The empty TestBody makes the fixture itself a
// concrete class, and each TEST_F puts its own body in its place.
class ConvoyScreensGameTest : public ScriptedCity {
protected:
    // The game must be up before this runs, as nothing is started here. A fatal failure in SetUp
    // makes the framework skip the test body, so the tests use gameplay without checking it again.
    void SetUp() override { ASSERT_NE(gameplay, nullptr); }
    void TestBody() override {}

    DuderoEntity* Find(const std::string& name) {
        // Looks the element up by its full dotted path at the time of the call. The tests treat
        // null as "no such element".
        return Ecs::Duderos::DuderoContextExtensions::Find(gameplay->Resolve<DuderoContext>(), name);
    }
};

TEST_F(ConvoyScreensGameTest, TheConvoyWindowOpensWithItsPanelAndLeavesTheWalkAlone) {
    // Nothing of the convoy is on screen at the start of a game.
    const DuderoEntity* before = Find("Root.Convoy");
    // Both states count as not shown: the window may not have been built yet, or be built and
    // inactive.
    EXPECT_TRUE(before == nullptr || !before->isActive());

    EXPECT_TRUE(Play("open-window Convoy\n"
                     "wait-until element Root.Convoy active 5\n"
                     "expect element Root.Convoy.Panel.EventButton active\n"))
        << Last();
    // The timer popup only has to exist. Unlike the button, it isn't required to be active.
    EXPECT_NE(Find("Root.Convoy.Panel.TimerPopup"), nullptr);
    // Opened without an escort, it has no task to show.
    EXPECT_TRUE(gameplay->Resolve<Ui::Convoy::ConvoyPanelModel>().Tasks().empty());
}

// The incident is put together by hand, then the command for a convoy in progress is applied to
// it, so the test needs no walk to the quest giver.
TEST_F(ConvoyScreensGameTest, TheQuestGiverOfARunningEscortOpensTheWindowWithItsTasks) {
    using namespace Ecs::Incidents;
    // The same id goes into the incident's quests and into the settings' spawn data, which ties
    // the two together.
    const Ecs::Quests::QuestId task(std::string("Quest.Incident.Nest.City"));
    IncidentEntity& incident = *gameplay->Resolve<::Shared::IncidentContextProvider>().Context().CreateEntity();
    incident.AddIncidentId(IncidentId(std::string("Incident.Convoy.Test")));
    incident.AddIncidentType(EIncidentType::Escort);
    incident.AddIncidentState(EIncidentState::Started, EIncidentState::InProgress);
    incident.AddTimestamp(4'000'000'000.0);
    incident.AddQuests(std::vector<QuestData>{{task, EIncidentQuestDifficulty::Hard}});
    auto settings = std::make_shared<ConvoyIncidentEntry>();
    settings->SpawnData = {{task, 1, 2, "Convoy"}};
    incident.AddIncidentSettings(settings);

    // Applied only once the incident has all its parts. The script below has no open-window line,
    // so the window has to come from this command.
    gameplay->Resolve<ConvoyInProgressHumanStateStateCommand>().Apply(incident);
    EXPECT_TRUE(Play("wait-until element Root.Convoy active 5\n"
                     "wait-until element Root.Convoy.Panel.Task_0 active 5\n"))
        << Last();
    const DuderoEntity* label = Find("Root.Convoy.Panel.ButtonLabel");
    ASSERT_NE(label, nullptr);
    // Compares the localization key, not the shown text, so the check doesn't depend on a
    // language.
    EXPECT_EQ(label->localizationFormat().Value, "Ui.Incident.Convoy.EventButton.Start");
    // One quest on the incident gives one task, the Task_0 awaited above.
    EXPECT_EQ(gameplay->Resolve<Ui::Convoy::ConvoyPanelModel>().Tasks().size(), 1u);
    incident.Destroy();
}

TEST_F(ConvoyScreensGameTest, TheConvoyDeathWindowOpensWithItsCause) {
    gameplay->Resolve<Tarvesk::Windows::IWindowOpener>().OpenWindow(
        Ui::WindowTypeKey::Of<Ui::Convoy::ConvoyDeadWindow>(),
        Tarvesk::Windows::WindowArgument::Of<std::string>("Unknown"), Tarvesk::Windows::EOpenWindowType::Default);
    // No script waits for this window, so the frames it needs to come up are run here by hand.
    engine.loop.RunFrames(20);
    const DuderoEntity* panel = Find("Root.ConvoyDeadWindow.Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isActive());
    auto& presenter = gameplay->Resolve<Ui::Convoy::ConvoyDeadPanelPresenter>();
    // The string given as the window's argument has to reach the presenter unchanged, while the
    // description stays hidden for this cause.
    EXPECT_EQ(presenter.DeathCause.Value(), "Unknown");
    EXPECT_FALSE(presenter.DeathDescriptionVisible.Value());
    ASSERT_NE(Find("Root.ConvoyDeadWindow.Panel.DieButton"), nullptr);
}

} // namespace
