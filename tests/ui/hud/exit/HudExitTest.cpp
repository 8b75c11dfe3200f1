// The way out of a location: the receiver of the leave requests (first of a scene only, the map for
// none, nothing changed for a location without a scene), the go-to-exit model's commands, the
// death that greys the button, and the searches' analytics.

#include "ui/hud/exit/GotoLocationListener.h"
#include "ui/hud/exit/PlayerGotoModel.h"

#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Contexts.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Scene/SceneEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Sound/SoundContext.h"
#include "ecs/Structure/StructureContext.h"
#include "platform/core/Exception.h"
#include "platform/engine/Time.h"
#include "services/analytics/AnalyticsController.h"
#include "startup/scenes/ScenePreloadSystem.h"
#include "support/sound/SoundRequests.h"
#include "world/structures/signals/location/ExitCommands.h"
#include "world/structures/signals/location/OptimalExitFinder.h"

#include "support/services/analytics/NullStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Plan::LocationId;
using Ui::Hud::OnGotoLocation;

// A world with scenes for the map, the city and the forest, and a player who stands in the city.
// "Location.Moon" in the tests below is a location that has no scene.
struct HudExitWorld : ::testing::Test {
    HudExitWorld() {
        for (const char* location : {"Location.MapWorld", "Location.City", "Location.Forest"}) {
            SceneEntity& scene = *contexts.scene().CreateEntity();
            scene.AddLocation(LocationId(location));
        }
        SharedEntity& player = *contexts.shared().CreateEntity();
        player.isPlayer(true);
        player.AddLocation(LocationId("Location.City"));
        // Both locations start as the city, so a test can tell which of the two a request has
        // changed.
        player.AddCurrentLocation(LocationId("Location.City"));
        listener.Initialize();
    }
    // The listener is disposed while the bus and the contexts it was given are still alive; they
    // are members too and go only after this body has run.
    ~HudExitWorld() override { listener.Dispose(); }

    // Gives the first scene marked for loading, or null when there is none. It does not count the
    // marks.
    SceneEntity* Marked() {
        for (SceneEntity* scene : contexts.scene().GetEntities())
            if (scene->isMarkToLoad()) return scene;
        return nullptr;
    }
    // Needs a player in the shared context. The constructor makes one, and the pointer is not
    // checked here.
    SharedEntity& SharedPlayer() { return *contexts.shared().playerEntity(); }

    ::Contexts contexts;
    Platform::Di::SignalBus project{"Project"};
    // The scene's bus is a child of the project's, so these two members have to stay in this
    // order.
    Platform::Di::SignalBus bus{"Scene", &project};
    ::Shared::SharedContextProvider shared{contexts.shared()};
    ::Shared::SoundContextProvider sound{contexts};
    ::Shared::SceneContextProvider scenes{contexts};
    // Declared last because it is built from the bus and the three providers above.
    Ui::Hud::GotoLocationListener listener{{bus}, shared, sound, scenes};
};

TEST_F(HudExitWorld, TwoRequestsInOneFrameLoadOnlyTheFirstTarget) {
    // Made before the first request, so that there is a source for the listener to stop.
    SoundEntity& source = Support::Sound::Source(contexts.sound());
    bus.Fire(OnGotoLocation{LocationId("Location.Forest")});
    // Fired with nothing run in between. The first request has already blocked the listener, so
    // this one changes neither the mark nor the player's locations.
    bus.Fire(OnGotoLocation{LocationId("Location.MapWorld")});
    ASSERT_NE(Marked(), nullptr);
    EXPECT_EQ(Marked()->location().Name, LocationId("Location.Forest"));
    // For an ordinary target both locations move to the forest. Leaving for the map is different:
    // there the first of them stays behind.
    EXPECT_EQ(SharedPlayer().location().Name, LocationId("Location.Forest"));
    EXPECT_EQ(SharedPlayer().currentLocation().Name, LocationId("Location.Forest"));
    EXPECT_TRUE(listener.IsBlocked());
    EXPECT_TRUE(source.isStopped()) << "the sounds stop";
}

TEST_F(HudExitWorld, NoneOrTheMapLoadsTheMapAndKeepsTheLocationLeft) {
    // The two targets are two ways to ask for the map: no location at all, and the map by its
    // name. Both must end in the same state.
    for (const char* target : {"", "Location.MapWorld"}) {
        SCOPED_TRACE(target);
        ::Contexts fresh;
        // Each target in a scene of its own: the listener takes one request per scene.
        SceneEntity& map = *fresh.scene().CreateEntity();
        map.AddLocation(LocationId("Location.MapWorld"));
        SharedEntity& player = *fresh.shared().CreateEntity();
        // This player gets a location but no current one, so the request has to add the current
        // location and not merely replace it.
        player.isPlayer(true);
        player.AddLocation(LocationId("Location.City"));
        Platform::Di::SignalBus sceneBus{"Scene", &project};
        ::Shared::SharedContextProvider freshShared{fresh.shared()};
        ::Shared::SoundContextProvider freshSound{fresh};
        ::Shared::SceneContextProvider freshScenes{fresh};
        Ui::Hud::GotoLocationListener gotoListener{{sceneBus}, freshShared, freshSound, freshScenes};
        gotoListener.Initialize();
        // The empty entry of the loop is turned into LocationId::None() here; the other is passed
        // on under its own name.
        sceneBus.Fire(OnGotoLocation{target[0] == '\0' ? LocationId::None() : LocationId(target)});
        EXPECT_TRUE(map.isMarkToLoad());
        // The city is kept as the location while the current location becomes the map, so the
        // place the player left can still be read afterwards.
        EXPECT_EQ(player.location().Name, LocationId("Location.City"));
        EXPECT_EQ(player.currentLocation().Name, LocationId("Location.MapWorld"));
        // Disposed by hand at the end of each round, before the round's own bus and contexts are
        // destroyed.
        gotoListener.Dispose();
    }
}

TEST_F(HudExitWorld, ALocationWithoutASceneRaisesAndLeavesThePlayerFreeAndTheStateAsItWas) {
    SoundEntity& source = Support::Sound::Source(contexts.sound());
    // The inner catch checks the text and throws the same exception on, because EXPECT_THROW can
    // check the type but not the message. Without the rethrow the outer check would see no
    // exception.
    EXPECT_THROW(
        {
            try {
                bus.Fire(OnGotoLocation{LocationId("Location.Moon")});
            } catch (const Platform::Exception& error) {
                EXPECT_STREQ(error.what(), "IEnumerable is Empty!");
                throw;
            }
        },
        Platform::Exception);
    // The scene has to be looked up before anything is written. Were the block, the locations or
    // the sounds changed first, the exception would leave the player locked in or half moved.
    EXPECT_FALSE(listener.IsBlocked());
    EXPECT_EQ(SharedPlayer().location().Name, LocationId("Location.City"));
    EXPECT_EQ(SharedPlayer().currentLocation().Name, LocationId("Location.City"));
    EXPECT_EQ(Marked(), nullptr);
    EXPECT_FALSE(source.isStopped());
    // Not locked in: the next request goes through.
    bus.Fire(OnGotoLocation{LocationId("Location.Forest")});
    // This request gets through because the failed one did not block the listener.
    ASSERT_NE(Marked(), nullptr);
    EXPECT_EQ(Marked()->location().Name, LocationId("Location.Forest"));
}

TEST_F(HudExitWorld, APreloadMarksTheLocationsSceneAndAMissingOneRaises) {
    bus.Fire(Zelk::Scenes::OnPreloadSceneSignal{LocationId("Location.Forest")});
    // The check inside the loop is skipped for a scene without the flag, so with no preload at all
    // it would pass unnoticed. The count closes that gap and also catches a second flagged scene.
    int preloaded = 0;
    for (SceneEntity* scene : contexts.scene().GetEntities()) {
        if (!scene->isPreload()) continue;
        ++preloaded;
        EXPECT_EQ(scene->location().Name, LocationId("Location.Forest"));
    }
    EXPECT_EQ(preloaded, 1);
    EXPECT_THROW(bus.Fire(Zelk::Scenes::OnPreloadSceneSignal{LocationId("Location.Moon")}), Platform::Exception);
}

TEST_F(HudExitWorld, ASignalDeclaredBeforeTheListenerIsHeardAndADisposedListenerHearsNothing) {
    Platform::Di::SignalBus other{"Other", &project};
    // The signal is declared before the listener starts, so Initialize() has to cope with finding
    // it there. The optional subscriber is what lets the later Fire() pass with nobody listening.
    other.DeclareSignal<OnGotoLocation>().OptionalSubscriber();
    Ui::Hud::GotoLocationListener late{{other}, shared, sound, scenes};
    late.Initialize();
    late.Dispose();
    EXPECT_NO_THROW(other.Fire(OnGotoLocation{LocationId("Location.Forest")}));
    // Two listeners are covered: the disposed one, and the fixture's own, which sits on a sibling
    // bus under the same project and must not hear this one.
    EXPECT_EQ(Marked(), nullptr);
}

// ---- The go-to-exit model ----

// Knows no room: every address is unreachable.
class NoRoutes final : public Ecs::Structures::ILocationPathfinder {
public:
    using Injection = Platform::Di::Interfaces<Ecs::Structures::ILocationPathfinder>;
    Ecs::Structures::LocationPath GetPath(const Platform::Vector3&, const InstanceId&,
                                          const Ecs::Structures::LocationAddress&) override {
        return {};
    }
};

class CountingStatistics final : public Support::Analytics::NullStatistics {
public:
    void IncrementValue(const std::string& key, double amount) override {
        // The first increment of a key creates its entry at zero. Total adds up the amounts while
        // Count goes up by one per call, whatever the amount.
        auto& entry = entries[key];
        entry.Total += amount;
        ++entry.Count;
    }
    Zelk::Statistics::StatisticsEntry GetEntry(const std::string& key) const override {
        const auto found = entries.find(key);
        // An unknown key gives an empty entry and is not stored, so reading does not change what
        // the tests later find in entries.
        return found == entries.end() ? Zelk::Statistics::StatisticsEntry{} : found->second;
    }
    std::map<std::string, Zelk::Statistics::StatisticsEntry> entries;
};

// The player here is an entity of the game context. The shared context starts without one, and the
// test that needs a destination creates it itself.
struct GotoModelWorld : ::testing::Test {
    GotoModelWorld() {
        player.isPlayer(true);
        player.AddId(InstanceId(7));
        player.AddPosition(Platform::Vector3{});
    }

    // A fresh list on every call, so a list taken earlier does not grow when the model makes
    // another command.
    std::vector<CommandEntity*> Commands() {
        std::vector<CommandEntity*> list;
        for (CommandEntity* command : contexts.command().GetEntities()) list.push_back(command);
        return list;
    }

    ::Contexts contexts;
    // Created while the members are being initialised, so contexts has to be declared above it.
    // The constructor's body then gives it the id and position.
    GameEntity& player = *contexts.game().CreateEntity();
    ::Shared::SharedContextProvider shared{contexts.shared()};
    NoRoutes paths; // no exit is reachable
    Ecs::Structures::OptimalExitFinder exits{{paths, contexts.structure(), shared}};
    Support::Analytics::RecordingAnalyticsProvider provider;
    Platform::Engine::EngineTime time;
    Zelk::Analytics::AnalyticsController analytics{provider, time};
    CountingStatistics statistics;
    Ui::Hud::FindExitPathAnalytics searches{statistics, analytics};
    // The model and the death listener work on this one presenter, and IsMoving is the state they
    // share.
    Ui::Hud::PlayerGoToExitPresenter presenter;
    Ui::Hud::PlayerGotoModel model{
        {contexts.game(), contexts.command(), contexts.dudero(), contexts.actions(), exits, searches, presenter},
        shared};
};

TEST_F(GotoModelWorld, APressMakesAGoToExitCommandAndTheWalkThatStartedIgnoresTheNext) {
    // Pressing leaves IsMoving as it was, so nothing holds the second press back.
    model.GoToOptimalExit();
    // A second press before the walk's state began is a second command.
    model.GoToOptimalExit();
    std::vector<CommandEntity*> commands = Commands();
    ASSERT_EQ(commands.size(), 2u);
    for (CommandEntity* command : commands) {
        EXPECT_EQ(command->owner().Id, InstanceId(7));
        EXPECT_EQ(command->interactAction().Type, Plan::EActionType::GoToExit);
        // No exit can be reached here: the walk goes to the zero point all the same.
        EXPECT_EQ(command->position().Vector, Platform::Vector3{});
        EXPECT_TRUE(command->hasId());
    }
    // Both commands have the same owner and action, but each has an id of its own.
    EXPECT_NE(commands[0]->id().Value, commands[1]->id().Value);
    EXPECT_TRUE(player.hasSpeak()) << "the player says where it goes";

    // Set by hand in place of the walk that would set it. From here on a press adds nothing, and
    // the number of commands stays at two.
    presenter.IsMoving.Value(true);
    model.GoToOptimalExit();
    EXPECT_EQ(Commands().size(), 2u);
}

TEST_F(GotoModelWorld, TheFirstFourSearchesSendTheirCountTheFifthFivePlusAndLaterOnesNothing) {
    // IsMoving stays false, so all seven presses count as searches. Presses one to four report
    // their own number, the fifth reports "5+", and the sixth and seventh raise the counter
    // without a report.
    for (int i = 0; i < 7; ++i) model.GoToOptimalExit();
    EXPECT_EQ(statistics.entries["FindExitPath"].Count, 7) << "the counter keeps counting";
    std::vector<std::string> reports;
    // Calls about other events are left out, so the order and the number of the search reports are
    // what is compared.
    for (const std::string& call : provider.calls)
        if (call.find("FindExitPath") != std::string::npos) reports.push_back(call);
    EXPECT_EQ(reports,
              (std::vector<std::string>{R"(Log(FindExitPath, {"Count": "1"}))", R"(Log(FindExitPath, {"Count": "2"}))",
                                        R"(Log(FindExitPath, {"Count": "3"}))", R"(Log(FindExitPath, {"Count": "4"}))",
                                        R"(Log(FindExitPath, {"Count": "5+"}))"}));
}

TEST_F(GotoModelWorld, GoToTargetWalksToTheArrowElseTheDestinationElseNowhere) {
    model.GoToTarget();
    EXPECT_TRUE(Commands().empty()) << "no arrow, no destination";

    SharedEntity& sharedPlayer = *contexts.shared().CreateEntity();
    sharedPlayer.isPlayer(true);
    // The destination is an address and not a point. "Gate" is looked up among the action
    // entities, and the position of the one with that name becomes the target.
    sharedPlayer.AddDestinationAddress(LocationId("Location.City"), "Gate", Ecs::Shared::EAddressType::Action);
    ActionsEntity& gate = *contexts.actions().CreateEntity();
    gate.AddName("Gate");
    gate.AddPosition(Platform::Vector3{3, 0, 4});
    // GetPoint() tells the target without starting a walk. The single command counted at the end
    // confirms that none of these reads made one.
    EXPECT_EQ(model.GetPoint(), (Platform::Vector3{3, 0, 4}));

    DuderoEntity& arrow = *contexts.dudero().CreateEntity();
    // The first value is whether the arrow is enabled. While it is false the point stays at the
    // gate's 3, 0, 4; once it is true the arrow's 9, 0, 9 takes over although the destination is
    // still there.
    arrow.AddSceneArrow(false, Platform::Vector3{9, 0, 9});
    EXPECT_EQ(model.GetPoint(), (Platform::Vector3{3, 0, 4})) << "a disabled arrow";
    arrow.ReplaceSceneArrow(true, Platform::Vector3{9, 0, 9});
    EXPECT_EQ(model.GetPoint(), (Platform::Vector3{9, 0, 9}));
    model.GoToTarget();
    ASSERT_EQ(Commands().size(), 1u);
    EXPECT_EQ(Commands()[0]->position().Vector, (Platform::Vector3{9, 0, 9}));
}

TEST_F(GotoModelWorld, DeathOnTheWayGreysTheButton) {
    Ui::Hud::PlayerGotoModelDieListener dying{presenter, contexts.game()};
    // Building the listener is not enough: OnCreatePlayer() is what registers it on the player
    // entity.
    dying.OnCreatePlayer();
    ASSERT_TRUE(player.hasOnDeadChangedListener());
    presenter.IsMoving.Value(true);
    // The registered listener is called directly, as no system runs here. The player is not dead
    // yet, so the call must look at the flag and not take every notice for a death.
    player.onDeadChangedListener().Reference->OnDeadChanged(player);
    EXPECT_TRUE(presenter.IsMoving.Value()) << "alive: still walking";
    player.isDead(true);
    player.onDeadChangedListener().Reference->OnDeadChanged(player);
    EXPECT_FALSE(presenter.IsMoving.Value());
    // The player entity outlives this local listener, so a registration left on it would point at
    // an object that is gone.
    dying.Dispose();
    EXPECT_FALSE(player.hasOnDeadChangedListener()) << "no registration outlives the listener";
}

} // namespace
