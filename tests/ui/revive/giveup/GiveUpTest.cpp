// The regular give-up: the losses leave the worn bag, then the listeners run in binding order; the
// base's notice lives until the next location has loaded.

#include "GiveUpWorld.h"

#include "platform/core/LogSink.h"
#include "platform/di/SignalBus.h"
#include "services/analytics/reporters/trade/RaidAnalytics.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/RecordingAnalytics.h"
#include "ui/revive/HealProcessor.h"
#include "ui/revive/giveup/GiveUpProcessor.h"
#include "ui/revive/giveup/PunishmentCollectors.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <gtest/gtest.h>

namespace GiveUpTests {
namespace {

using Ui::Dead::GiveUpPunishment;

// Follows a give-up through its two stages: the processor removes the handed losses from the worn
// bag and then calls its listeners, and the main listener heals the player, breaks the bag, counts
// the death, runs the commands, leaves the notice and sends the player home. Most checks compare
// one log of strings, to which the fakes add a line when they are called, so a single comparison
// shows both that a step ran and when. Notices are counted in the shared context, where a second
// listener clears them at the next load. The raid's listener is tested apart, by the event it
// sends.
class Listener final : public Ui::Dead::IOnGiveUpListener {
public:
    Listener(Log& log, std::string name) : _log(log), _name(std::move(name)) {}
    void OnGiveUp() override { _log.push_back(_name); }

private:
    Log& _log;
    std::string _name;
};

// A punishment made by hand with nothing but losses, so the removal is tested without a collector.
GiveUpPunishment Taking(std::vector<Blueprints::Ingredient> losses) {
    GiveUpPunishment punishment;
    punishment.Loses = std::move(losses);
    return punishment;
}

// The log comes before the two listeners because they keep a reference to it.
struct Processor : ::testing::Test, GiveUpWorld {
    Log log;
    Listener first{log, "first"};
    Listener second{log, "second"};
    Ui::Death::GiveUpProcessorProcessor processor{{{&first, &second}, game, items.storekeeper, stacks}};
};

TEST_F(Processor, TheShownLossesLeaveTheWornBagBeforeTheListenersRunInOrder) {
    StorekeeperEntity& backpack = Wearing({{"F", 60}, {"F", 40}, {"C", 40}, {"A", 3}});
    processor.GiveUp(Taking({{ItemId("F"), 25}, {ItemId("C"), 10}}));
    // F lies in two stacks, 60 + 40 = 100, and Count sums the container: 100 - 25 = 75, whichever
    // stack gave the units. C goes from 40 to 30, and A, which is no loss, keeps its 3.
    EXPECT_EQ(Count(backpack, "F"), 75);
    EXPECT_EQ(Count(backpack, "C"), 30);
    EXPECT_EQ(Count(backpack, "A"), 3);
    EXPECT_EQ(log, (Log{"first", "second"}));
}

TEST_F(Processor, WithoutABagNothingIsRemovedAndTheListenersStillRun) {
    // The spine container exists but holds no bag. The backpack's C must then stay at 40, even
    // though the punishment names it.
    Spine("");
    StorekeeperEntity& backpack = Backpack();
    items.Put(backpack, 0, "C", 40);
    processor.GiveUp(Taking({{ItemId("C"), 10}}));
    EXPECT_EQ(Count(backpack, "C"), 40);
    EXPECT_EQ(log, (Log{"first", "second"}));
}

TEST_F(Processor, AMissingContainerSkipsTheRemovalWithOneErrorAndTheListenersStillRun) {
    // One capture spans both give-ups, so the error counts below add up: 1 after the first, 2
    // after the second.
    Platform::LogCapture capture;
    processor.GiveUp(Taking({{ItemId("C"), 10}}));
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
    // From here the spine and its bag are found, and it is the backpack container that is missing.
    Spine();
    processor.GiveUp(Taking({{ItemId("C"), 10}}));
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 2u);
    EXPECT_EQ(log, (Log{"first", "second", "first", "second"}));
}

// The on-death step and the give-up command, each checking what the steps before it left.
struct Steps final : Ecs::Storekeeper::IOnDeathProcessor, Ecs::IGiveUpCommand {
    void Process() override {
        // The health equals the sheet's maximum of 100 only if the heal ran before this step;
        // Listeners starts the player at 0.
        const UmpireEntity& player = *umpire->playerEntity();
        log.push_back(std::string("bag broken: healed ") + (player.health().Value == 100.0f ? "yes" : "no") +
                      ", dead " + (player.isDead() ? "yes" : "no"));
    }
    // Apply reads the id, so a player without one has to be turned down here.
    bool Accept(GameEntity& player) override { return player.hasId(); }
    void Apply(GameEntity& player) override {
        // Reading the count and the notice at this moment pins the order: the death is already
        // counted, the notice not yet made.
        log.push_back("command for " + std::to_string(static_cast<std::int32_t>(player.id().Value)) + ": deaths " +
                      std::to_string(statistics->GetEntry("Player.Dead.Death").Count) + ", notice " +
                      (GetEntityWithName(*shared, "ReviveOnBaseNotice") != nullptr ? "yes" : "no"));
    }

    Log log;
    // These pointers are null until the Listeners constructor fills them, and Process and Apply
    // use them unchecked, so no give-up may run before that.
    UmpireContext* umpire = nullptr;
    Support::Analytics::EntryStatistics* statistics = nullptr;
    SharedContext* shared = nullptr;
};

struct Listeners : ::testing::Test, GiveUpWorld {
    Listeners() {
        Ecs::Umpire::Character sheet;
        sheet.HealthMaximum = 100;
        UmpireEntity& player = Ecs::Umpire::UmpireContextExtension::CreateCharacter(contexts.umpire(), sheet);
        player.AddId(InstanceId(PlayerId));
        player.isPlayer(true);
        // Health and the dead flag are set separately, which lets the test see that the heal
        // restores the one and leaves the other.
        player.ReplaceHealth(0);
        player.isDead(true);
        steps.umpire = &contexts.umpire();
        steps.statistics = &statistics;
        steps.shared = &contexts.shared();
        signals.DeclareSignal<Ui::Hud::OnGotoLocation>();
        // Logs whether the notice is already there when the signal fires, since the give-up has to
        // make it before it leaves for the base.
        token = signals.Subscribe<Ui::Hud::OnGotoLocation>([this](const Ui::Hud::OnGotoLocation& signal) {
            steps.log.push_back("goto " + signal.Location.Value() + ": notice " +
                                (GetEntityWithName(contexts.shared(), "ReviveOnBaseNotice") != nullptr ? "yes" : "no"));
        });
    }

    std::size_t Notices() {
        std::size_t count = 0;
        // An entity flagged as destroyed can still be in the context, so it is left out: a cleared
        // notice counts as gone at once.
        for (SharedEntity* entity : contexts.shared().GetEntities())
            if (entity->hasName() && entity->name().Value == "ReviveOnBaseNotice" && !entity->isDestroyed()) ++count;
        return count;
    }

    Steps steps;
    Support::Analytics::EntryStatistics statistics;
    Platform::Di::SignalBus signals{"Gameplay"};
    Platform::Di::SignalToken token = 0;
    ::Shared::SharedContextProvider shared{contexts.shared()};
    Ui::Dead::HealProcessor heal{{contexts.umpire()}};
    Ecs::GiveUpProcessorStrategy strategy{{&steps}};
    // Holds the collaborators declared above it and so has to stay below them. The one steps
    // object is used twice, directly as the on-death step and through the strategy as a command.
    Ui::Dead::OnGiveUpListener listener{{heal, statistics, signals, steps, strategy, game, shared}};
    Ui::Dead::ClearReviveOnBaseNoticeListener clear{{shared}};
};

TEST_F(Listeners, TheGiveUpHealsBreaksCountsRunsTheCommandsLeavesTheNoticeAndGoesHome) {
    listener.OnGiveUp();
    // The 1 after "command for" is PlayerId, and the one after "deaths" is the count this give-up
    // has just raised.
    EXPECT_EQ(steps.log, (Log{"bag broken: healed yes, dead yes", "command for 1: deaths 1, notice no",
                              "goto Location.Base: notice yes"}));
    EXPECT_TRUE(contexts.umpire().playerEntity()->isDead()) << "the player stays dead until the base loads";
    EXPECT_EQ(Notices(), 1u);
}

TEST_F(Listeners, TheNoticeIsMadeOnceAndClearedAtTheNextLoad) {
    listener.OnGiveUp();
    listener.OnGiveUp();
    // Two give-ups without a load between them share one notice, while the deaths below still rise
    // to 2.
    EXPECT_EQ(Notices(), 1u);
    EXPECT_EQ(statistics.GetEntry("Player.Dead.Death").Count, 2);
    clear.OnLocationLoaded();
    EXPECT_EQ(Notices(), 0u);
    clear.OnLocationLoaded(); // none left: nothing to do
    // A give-up before the destroyed notice is gone keeps it for the base.
    listener.OnGiveUp();
    EXPECT_EQ(Notices(), 1u);
}

TEST(RaidOnGiveUpListener, AGiveUpInARaidIsReportedAsAReturnToTheBase) {
    Support::Analytics::RecordingAnalytics sent;
    Support::Analytics::EntryStatistics counts;
    Ecs::Analytics::RaidAnalytics analytics{counts, sent};
    Ui::Dead::RaidOnGiveUpListener listener{{analytics}};
    listener.OnGiveUp();
    // The whole list is compared, so a second event would fail the test too.
    EXPECT_EQ(sent.events, (std::vector<std::string>{"Raid RaidDeath=Yes"}));
}

} // namespace
} // namespace GiveUpTests
