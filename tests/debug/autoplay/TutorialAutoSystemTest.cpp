// The automatic tutor: off it starts nothing; on, a second of real time after a step change that
// has not been followed by another it answers the dialogue, walks to the arrow and clicks what the
// tutorial points at; a routine still waiting when its scene is gone does nothing.

#include "debug/autoplay/TutorialAutoSystem.h"

#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Contexts.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Tutorial/TutorialContext.h"
#include "ecs/Tutorial/TutorialEntity.h"
#include "platform/core/LogSink.h"
#include "platform/tasks/Scheduler.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TemplateParts.h"
#include "progression/dialogues/runtime/window/DialoguePanelPresenter.h"
#include "progression/dialogues/runtime/window/DialoguePanelView.h"
#include "services/analytics/AnalyticsController.h"
#include "support/engine/HeadlessEngine.h"
#include "support/services/analytics/NullStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/guidance/LocationAddressDereferencer.h"
#include "ui/guidance/keys/LocationAddress.h"
#include "ui/hud/exit/PlayerGotoModel.h"
#include "world/structures/signals/location/OptimalExitFinder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace TutorialAutoSystemTest {
namespace {

using Platform::Vector3;
using Ui::Cheats::TutorialAutoSystem;

// Finds no path to anywhere. The exit finder needs a pathfinder to be built, while the walks in
// these tests go straight to a point.
class NoRoutes final : public Ecs::Structures::ILocationPathfinder {
public:
    Ecs::Structures::LocationPath GetPath(const Vector3&, const InstanceId&,
                                          const Ecs::Structures::LocationAddress&) override {
        return {};
    }
};

// Answers every address with one position and keeps the last address asked for.
class FixedAddresses final : public Ui::Guidance::ILocationAddressDereferencer {
public:
    InstanceId GetTargetId(const Ecs::Structures::LocationAddress&) override { return InstanceId::None(); }
    Vector3 GetTargetPosition(const Ecs::Structures::LocationAddress& address) override {
        asked = address;
        return position;
    }

    Vector3 position{};
    // Empty until the first position is looked up, so a test can also show that no lookup took
    // place.
    std::optional<Ecs::Structures::LocationAddress> asked;
};

// Stands in for a clickable view and counts how often it was clicked.
class CountingView final : public Dialogs::IClickableView {
public:
    void OnClicked() override { ++clicks; }
    int clicks = 0;
};

// The smallest world in which the tutor can act: a player in a known location, a current tutorial
// step, a dialogue, and a model that turns a walk into a command entity.
struct AutoWorld {
    AutoWorld() {
        player.isPlayer(true);
        player.AddId(InstanceId(7));
        player.AddPosition(Vector3{});
        sharedPlayer.isPlayer(true);
        sharedPlayer.AddCurrentLocation(Plan::LocationId("Location.Base"));
        // The first step is there before the system is activated, so StepTo is a change from a
        // known state.
        tutorialState.AddTutorial(10, 10, "First", false);
        // The tutor's switch is an entity found by this name. It starts without the current flag,
        // which means off until TurnOn.
        autoTutor.AddName(TutorialAutoSystem::Key);
        system.Activate();
    }
    // One test disposes the system itself, so Dispose has to bear being called twice.
    ~AutoWorld() { system.Dispose(); }

    void TurnOn(bool on = true) { autoTutor.isCurrent(on); }
    // Only the step's name changes; the numbers stay as they were.
    void StepTo(const std::string& step) { tutorialState.ReplaceTutorial(10, 10, step, false); }
    // The frame loop's step: time moves, the system reacts, waits that are due resume.
    void Frame(double seconds) {
        // The order matters. The clock moves first, so a routine started by Execute counts its
        // second from the new time, and the scheduler comes last to resume the waits that are now
        // due. Frame(0.0) after StepTo therefore starts the wait without using up any of it.
        engine.time.AdvanceRealtime(seconds);
        system.Execute();
        scheduler.Update();
    }
    std::vector<Vector3> Walks() {
        std::vector<Vector3> walks;
        // Takes each command entity for a walk and reads its position, so it fits only while walks
        // are the only commands made here.
        for (CommandEntity* command : contexts.command().GetEntities()) walks.push_back(command->position().Vector);
        return walks;
    }
    // A reply button with its engine button; a click of it records the reply's id.
    Dialogs::OptionBehaviour& Reply(const std::string& name) {
        Platform::Engine::SceneObject& object = engine.host.CreateObject(name);
        auto& button = object.AddBehaviour<Platform::Ui::Button>();
        auto& styled = object.AddBehaviour<Ui::Styles::UiButtonBehaviour>();
        // The reply is wired in two steps, the engine button into the styled one and that into the
        // option, before anyone subscribes.
        styled.Button = Platform::Ui::TemplateParts::RefTo(button);
        auto& option = object.AddBehaviour<Dialogs::OptionBehaviour>(Dialogs::OptionBehaviourNeeds{engine.loop});
        option._button = Platform::Ui::TemplateParts::RefTo(styled);
        // The name is captured by copy, because the parameter is gone by the time of the click.
        // What Subscribe returns is kept for as long as the world lives.
        subscriptions.push_back(option.Subscribe([this, name](std::int32_t) { chosen.push_back(name); }));
        return option;
    }
    DuderoEntity& Element(const std::string& name, bool active = true) {
        DuderoEntity& element =
            *Ecs::Duderos::DuderoContextExtensions::Create(contexts.dudero(), name, Ecs::Duderos::EUiType::Panel);
        // Set either way, so an element can exist and still be inactive, as the hidden dialogue
        // window does.
        element.isActive(active);
        return element;
    }

    // Members are built in this order and destroyed in reverse. The engine and the contexts come
    // first because the rest refers to them.
    Support::Engine::HeadlessEngine engine;
    ::Contexts contexts;
    GameEntity& player = *contexts.game().CreateEntity();
    SharedEntity& sharedPlayer = *contexts.shared().CreateEntity();
    SharedEntity& tutorialState = *contexts.shared().CreateEntity();
    TutorialEntity& autoTutor = *contexts.tutorial().CreateEntity();
    ::Shared::SharedContextProvider shared{contexts.shared()};
    ::Shared::TutorialContextProvider tutorial{contexts};
    NoRoutes paths;
    Ecs::Structures::OptimalExitFinder exits{{paths, contexts.structure(), shared}};
    Support::Analytics::RecordingAnalyticsProvider provider;
    Zelk::Analytics::AnalyticsController analytics{provider, engine.time};
    Support::Analytics::NullStatistics statistics;
    Ui::Hud::FindExitPathAnalytics searches{statistics, analytics};
    Ui::Hud::PlayerGoToExitPresenter presenter;
    Ui::Hud::PlayerGotoModel gotoModel{
        {contexts.game(), contexts.command(), contexts.dudero(), contexts.actions(), exits, searches, presenter},
        shared};
    FixedAddresses addresses;
    Dialogs::DialoguePanelPresenter dialogue;
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    std::vector<std::string> chosen;
    std::vector<std::function<void()>> subscriptions;
    // Last, because it refers to the members above, and so it is also the first to be destroyed.
    TutorialAutoSystem system{shared, contexts.dudero(), gotoModel, addresses, tutorial, dialogue, scheduler};
};

TEST(TutorialAutoSystem, OffAChangeOfStepStartsNothing) {
    AutoWorld world;
    // An arrow and a pointed-at button are both ready, so the switch is the only thing that keeps
    // the tutor still.
    world.contexts.dudero().SetSceneArrow(true, Vector3{3.0f, 0.0f, 4.0f});
    DuderoEntity& pointed = world.Element("Root.Hud.Button");
    pointed.isPointAt(true);
    world.StepTo("Second");
    world.Frame(0.0);
    // Two seconds is twice the delay, so a routine started by the change would have acted by now.
    world.Frame(2.0);
    EXPECT_TRUE(world.Walks().empty());
    EXPECT_FALSE(pointed.isClicked());
    // Being off must not even start a routine that waits and then gives up.
    EXPECT_EQ(world.scheduler.WaitingCount(), 0u);
}

TEST(TutorialAutoSystem, ActsOneSecondAfterTheLastOfTwoQuickChanges) {
    AutoWorld world;
    world.TurnOn();
    world.contexts.dudero().SetSceneArrow(true, Vector3{3.0f, 0.0f, 4.0f});
    DuderoEntity& pointed = world.Element("Root.Hud.Button");
    pointed.isPointAt(true);

    // The clock of this test: Second is seen at 0 and Third at 0.6. At 1.1 the first routine is
    // due, at 1.5 the second has waited 0.9, and at 1.7 it has waited 1.1 and acts.
    world.StepTo("Second");
    world.Frame(0.0);
    world.Frame(0.6);
    world.StepTo("Third");
    world.Frame(0.0);
    // A second after the first change: the step moved on, so its routine does nothing.
    world.Frame(0.5);
    // The first routine has woken by now, found another step in place and left without walking or
    // clicking.
    EXPECT_TRUE(world.Walks().empty());
    EXPECT_FALSE(pointed.isClicked());
    // Still short of a second after the second change.
    world.Frame(0.4);
    EXPECT_TRUE(world.Walks().empty());
    world.Frame(0.2);
    // Exactly one walk, so the routine of the first change added none of its own.
    EXPECT_EQ(world.Walks(), (std::vector<Vector3>{{3.0f, 0.0f, 4.0f}}));
    EXPECT_TRUE(pointed.isClicked());
}

TEST(TutorialAutoSystem, NothingToAnswerWalkToOrClickDoesNothing) {
    AutoWorld world;
    world.TurnOn();
    // An active element that nothing points at, so it must not be taken for the button to click.
    world.Element("Root.Hud.Button");
    // An arrow switched off, a target switched off, a dialogue hidden.
    world.contexts.dudero().SetSceneArrow(false, Vector3{3.0f, 0.0f, 4.0f});
    world.contexts.dudero().SetSceneArrowTarget(false, "Dider", Ecs::Shared::EAddressType::Location);
    // The reply below is offered, but the window it belongs to is inactive, and that alone must
    // keep it from being chosen.
    world.Element(TutorialAutoSystem::DialogueWindow, false);
    Dialogs::OptionBehaviour& reply = world.Reply("Reply");
    world.dialogue.Options.Value({Platform::Ui::TemplateParts::RefTo(reply)});

    world.StepTo("Second");
    world.Frame(0.0);
    world.Frame(1.5);
    EXPECT_TRUE(world.Walks().empty());
    EXPECT_TRUE(world.chosen.empty());
    // A target that is switched off isn't even looked up.
    EXPECT_FALSE(world.addresses.asked.has_value());
    EXPECT_EQ(world.system.GetButton(), nullptr);
}

TEST(TutorialAutoSystem, TheOpenDialoguesFirstReplyIsChosen) {
    AutoWorld world;
    world.TurnOn();
    // The same window as in the test before, now active, which is what makes its replies count.
    world.Element(TutorialAutoSystem::DialogueWindow);
    Dialogs::OptionBehaviour& first = world.Reply("First");
    Dialogs::OptionBehaviour& second = world.Reply("Second");
    world.dialogue.Options.Value(
        {Platform::Ui::TemplateParts::RefTo(first), Platform::Ui::TemplateParts::RefTo(second)});

    world.StepTo("Second");
    world.Frame(0.0);
    // Exactly one second is enough: the wait is due when the time is reached, not only once it has
    // passed.
    world.Frame(1.0);
    // The whole list is compared, so the second reply must stay unclicked and the first must be
    // clicked just once.
    EXPECT_EQ(world.chosen, std::vector<std::string>{"First"});
}

TEST(TutorialAutoSystem, TheEnabledArrowWinsOverTheTargetAndAZeroPointMeansNoWalk) {
    // An empty arrow means that none is set at all, which differs from an arrow set at the zero
    // point. The walks are the ones expected after a single try.
    struct Row {
        const char* what;
        std::optional<Vector3> arrow;
        bool targetOn;
        Vector3 targetAt;
        std::vector<Vector3> walks;
    };
    const Vector3 arrowAt{3.0f, 0.0f, 4.0f};
    const Vector3 targetAt{-5.0f, 0.0f, 1.0f};
    // The zero point stands for no place, whether it comes from the looked-up target or from the
    // arrow itself.
    const std::vector<Row> rows = {
        {"arrow and target", arrowAt, true, targetAt, {arrowAt}},
        {"the target alone", std::nullopt, true, targetAt, {targetAt}},
        {"a target at no place", std::nullopt, true, Vector3{}, {}},
        {"an arrow at the zero point", Vector3{}, false, targetAt, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A fresh world for each row, so the walks of one row don't show up in the next.
        AutoWorld world;
        if (row.arrow) world.contexts.dudero().SetSceneArrow(true, *row.arrow);
        world.contexts.dudero().SetSceneArrowTarget(row.targetOn, "Dider", Ecs::Shared::EAddressType::Location);
        world.addresses.position = row.targetAt;
        // Called directly, with the tutor off and no step change: the switch and the delay belong
        // to the routine, not to this method.
        world.system.TryGoToPosition();
        EXPECT_EQ(world.Walks(), row.walks);
    }

    // The target is looked up in the player's location.
    AutoWorld world;
    world.contexts.dudero().SetSceneArrowTarget(true, "Dider", Ecs::Shared::EAddressType::Location);
    // The point itself doesn't matter here. The call is made for the address that it leaves in the
    // recorder.
    world.system.GetPoint();
    ASSERT_TRUE(world.addresses.asked.has_value());
    EXPECT_EQ(world.addresses.asked->Target, "Dider");
    // The scene target names only Dider. The location comes from the shared player entity, which
    // AutoWorld puts in Location.Base.
    EXPECT_EQ(world.addresses.asked->Location.Value(), "Location.Base");
}

TEST(TutorialAutoSystem, ARoutineStillWaitingWhenTheSceneGoesDoesNothing) {
    auto world = std::make_unique<AutoWorld>();
    world->TurnOn();
    world->contexts.dudero().SetSceneArrow(true, Vector3{3.0f, 0.0f, 4.0f});
    DuderoEntity& pointed = world->Element("Root.Hud.Button");
    pointed.isPointAt(true);
    world->StepTo("Second");
    // Starts the routine's wait, so there is one under way when the system is disposed.
    world->Frame(0.0);
    // The scene's container lets the system go; its second is up later.
    world->system.Dispose();
    // Runs Execute on the disposed system, which must do nothing, and then lets the scheduler
    // resume the routine, whose second is over.
    world->Frame(1.5);
    EXPECT_TRUE(world->Walks().empty());
    EXPECT_FALSE(pointed.isClicked());
    // The routine has ended and is not left waiting in a scheduler that outlives the system.
    EXPECT_EQ(world->scheduler.WaitingCount(), 0u);
}

TEST(TutorialAutoSystem, CallMethodKnowsOnlyOnClicked) {
    CountingView view;
    Platform::LogCapture capture;
    // Called on the class, so it needs neither a system nor a world. The method is chosen by its
    // name given as text.
    TutorialAutoSystem::CallMethod(view, "OnClicked");
    EXPECT_EQ(view.clicks, 1);
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Warning), 0u);
    // An unknown name leaves the view alone and logs one warning. It doesn't fall back to a click.
    TutorialAutoSystem::CallMethod(view, "OnPressed");
    EXPECT_EQ(view.clicks, 1);
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Warning), 1u);
}

} // namespace
} // namespace TutorialAutoSystemTest
