// The result screen's parts: the lines and the rank, the location's icon, the leave buttons and
// the report of a return.

#include "platform/core/Exception.h"
#include "platform/di/SignalBus.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "services/analytics/AnalyticsController.h"
#include "support/services/analytics/NullStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "world/map/ui/results/LocationResultScreenFixture.h"
#include "world/results/LocationResultBlockers.h"
#include "world/structures/signals/location/ExitCommands.h"

#include "ecs/Contexts.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Raid/RaidContext.h"
#include "ecs/Raid/RaidEntity.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace LocationResultTests::LocationResultSubPanelsTest {
namespace {

using namespace Ui::LocationResult;
using Ecs::Maps::EMapPointType;

std::vector<std::string> Names(const std::vector<LocationParameterAnimatedBehaviour*>& lines) {
    std::vector<std::string> names;
    for (const auto* line : lines) names.push_back(line->NameKey());
    return names;
}

// Shows the screen's parts as the panel does: the lines and rank, all icons hidden, then the kind's icon.
void Show(ResultScreen& screen, ILocationResultSubPanel& kindIcon) {
    // Hides every icon, so it has to come before the part that shows the one for this kind of
    // location. In the other order the icon just shown would be hidden again.
    LocationIconSubPanel hideIcons;
    std::vector<ILocationResultSubPanel*> parts{&screen.Rank(), &hideIcons, &kindIcon};
    // All parts are initialized before any is shown, since a later part may need what an earlier
    // one set up: the rank icon reads the rank panel.
    for (ILocationResultSubPanel* part : parts) part->Initialize(*screen.view);
    for (ILocationResultSubPanel* part : parts) part->OnShow(*screen.view);
}

TEST(LocationResultRank, ARegularLocationShowsItsFourLinesAndTheRankIcon) {
    ResultScreen screen;
    screen.RegularResults(0.3f); // rank 2 each
    // The icon's name is "Rank" followed by the mean rank, so only this sprite is needed here.
    screen.icons.Add("Rank2");
    RankIconSubPanel rankIcon(screen.Rank(), screen.icons, screen.style);
    Show(screen, rankIcon);
    // Without this the lines would still show numbers from the start of their count.
    screen.CountToTheEnd();

    const auto lines = screen.ShownLines();
    EXPECT_EQ(Names(lines),
              (std::vector<std::string>{"Ui.LocationResult.EnemyKills", "Ui.LocationResult.Stealth",
                                        "Ui.LocationResult.LootFound", "Ui.LocationResult.LocationExplored"}));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]->ValueText(), "3");
    EXPECT_EQ(lines[1]->ValueText(), "50%");
    EXPECT_EQ(lines[2]->ValueText(), "25%");
    EXPECT_EQ(screen.calculator.GetResultRank(), 2);

    LocationIconBehaviour& rank = screen.Icon(0);
    EXPECT_TRUE(rank.Owner().ActiveSelf());
    // The very sprite added above must arrive; an empty one would mean that the name was built
    // differently.
    EXPECT_EQ(rank.Image.Get()->GetSprite(), screen.icons.sprites["Rank2"]);
    EXPECT_EQ(rank.Background.Get()->GetColor(), RedText);
    EXPECT_FALSE(screen.Icon(1).Owner().ActiveSelf()) << "the raid icon stays hidden";
    EXPECT_EQ(screen.view->IconLabelKey(), "Ui.LocationResult.Rank");
    EXPECT_EQ(screen.view->IconColor.Get()->Type, Ui::Styles::ETextType::Red);
}

// Numbers are written as text, a string takes its key as the text, and a key goes to ValueKey and
// leaves the text empty. Bool and Count write neither, even when the result has a key.
TEST(LocationResultRank, EachValueKindShowsItsOwnWay) {
    struct Case {
        Value valueType;
        float value;
        std::string key;
        std::string text;
        std::string valueKey;
    };
    const Case cases[] = {
        {Value::Percent, 0.333f, "", "34%", ""}, // the shown number is the ceiling
        {Value::Number, 7.2f, "", "8", ""},
        {Value::String, 0.0f, "2/5", "2/5", ""},
        {Value::Key, 0.0f, "Ui.LocationResult.Complete", "", "Ui.LocationResult.Complete"},
        {Value::Bool, 1.0f, "ignored", "", ""},
        {Value::Count, 4.0f, "ignored", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.valueType));
        // A new screen for each case, because the rank panel keeps the results it was first built
        // with.
        ResultScreen screen;
        screen.Result(Type::EnemyKills, c.valueType, c.value, 0.7f, c.key);
        // The other three kinds need a result too, as ranking a line without one throws. A share
        // of 0.7 gives them rank 0, like the line under test.
        screen.Result(Type::Stealth, Value::Number, 0.0f, 0.7f);
        screen.Result(Type::LootFound, Value::Number, 0.0f, 0.7f);
        screen.Result(Type::LocationExplored, Value::Number, 0.0f, 0.7f);
        screen.Rank().Initialize(*screen.view);
        screen.Rank().OnShow(*screen.view);
        screen.CountToTheEnd();
        // EnemyKills is the first kind of a regular location, so the line under test is the front
        // one.
        LocationParameterAnimatedBehaviour& line = *screen.ShownLines().front();
        EXPECT_EQ(line.NameKey(), "Ui.LocationResult.EnemyKills");
        EXPECT_EQ(line.ValueText(), c.text);
        EXPECT_EQ(line.ValueKey(), c.valueKey);
        // Every line ranks by the share its reading left, whatever its kind.
        EXPECT_EQ(screen.calculator.GetResultRank(), 0);
    }
}

// Shares of 0.9 give rank 0. Were the ranks taken before the lines are read, each share would
// still be 0 and the result would be 4.
TEST(LocationResultRank, TheRankComesFromThisShowingsShares) {
    // A line's share is only known once it is read: the first showing must not rank a share of 0.
    ResultScreen screen;
    screen.RegularResults(0.9f);
    screen.Rank().Initialize(*screen.view);
    screen.Rank().OnShow(*screen.view);
    EXPECT_EQ(screen.calculator.GetResultRank(), 0);

    // Hiding forgets the rank; the next showing ranks the new shares.
    screen.Rank().OnHide();
    // The panel holds pointers to these same results, so it sees the new share at the next showing
    // without being built again.
    for (const auto& result : screen.owned) result->share = 0.05f;
    // OnShow alone is enough to read and rank again. The rank of 4 also shows that OnHide dropped
    // the old ones: a kind keeps its first rank until the calculator is cleared.
    screen.Rank().OnShow(*screen.view);
    EXPECT_EQ(screen.calculator.GetResultRank(), 4);
}

// The ranks are 0, 1, 0 and 1, so the mean is 2 / 4 = 0.5, which is cut to 0 and not rounded up.
TEST(LocationResultRank, RanksZeroAndOneMakeRankZero) {
    ResultScreen screen;
    screen.Result(Type::EnemyKills, Value::Number, 1.0f, 0.7f);         // rank 0
    screen.Result(Type::Stealth, Value::Percent, 0.5f, 0.5f);           // rank 1
    screen.Result(Type::LootFound, Value::Percent, 0.0f, 0.7f);         // rank 0
    screen.Result(Type::LocationExplored, Value::Percent, 0.0f, 0.45f); // rank 1
    screen.Rank().Initialize(*screen.view);
    screen.Rank().OnShow(*screen.view);
    EXPECT_EQ(screen.calculator.GetResultRank(), 0) << "0.5 is truncated";
}

// A forcing result counts only if its value is above zero; then its share alone gives the rank and
// the lines are left out of it. Its value is just a switch and does not affect which rank comes
// out.
TEST(LocationResultRank, AForcingResultAboveZeroAloneDecidesTheRank) {
    struct Case {
        std::vector<float> forces; // value of each forcing result, its share 0.3 + 0.3 * index
        int rank;
    };
    const Case cases[] = {
        {{}, 0},           // the four lines at rank 0
        {{0.0f}, 0},       // a forcing result of 0 changes nothing
        {{1.0f}, 2},       // share 0.3: rank 2, whatever the lines show
        {{1.0f, 1.0f}, 1}, // the later one wins: share 0.6 is rank 1
        {{1.0f, 0.0f}, 2}, // a later one of 0 leaves the earlier one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.forces.size());
        ResultScreen screen;
        // All four lines have rank 0, so any other rank can only come from a forcing result.
        screen.RegularResults(0.9f);
        // The share differs by position, 0.3 for the first and 0.6 for the second, so the rank
        // tells which one was used. For {1, 0} the second has share 0.6 but value 0, and the rank
        // stays 2 from the first.
        for (std::size_t i = 0; i < c.forces.size(); ++i)
            screen.Result(Type::ForceValue, Value::Number, c.forces[i], 0.3f + 0.3f * static_cast<float>(i));
        screen.Rank().Initialize(*screen.view);
        screen.Rank().OnShow(*screen.view);
        EXPECT_EQ(screen.calculator.GetResultRank(), c.rank);
    }
}

// Choosing the lines needs no results, so Initialize still shows all four. The gap is found only
// when a line is ranked or its value is asked for.
TEST(LocationResultRank, ALineWithoutAResultFailsNamingItsKind) {
    ResultScreen screen;
    screen.Result(Type::EnemyKills, Value::Number, 1.0f, 0.7f);
    screen.Rank().Initialize(*screen.view);
    EXPECT_EQ(screen.ShownLines().size(), 4u);
    try {
        // EnemyKills has a result and passes; Stealth is the next line and the first without one,
        // so the message names it and not LootFound.
        screen.Rank().RefreshRank();
        // FAIL records the failure and returns from the test, so the catch below does not take it
        // for the expected exception.
        FAIL() << "a line without a result was ranked";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "No provider for Stealth");
    }
    try {
        (void)screen.Rank().GetParameter(Type::LootFound);
        FAIL() << "a kind without a result was read";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "No provider for LootFound");
    }
    // A missing neighbour does not affect a kind that has its result: its value is still read.
    EXPECT_FLOAT_EQ(screen.Rank().GetParameter(Type::EnemyKills), 1.0f);
}

// When the view has fewer lines than the location has kinds, the first kinds get them and the rest
// are left out without an error.
TEST(LocationResultRank, KindsBeyondTheLinesGetNone) {
    ResultScreen screen;
    screen.RegularResults(0.9f);
    // Two of the four lines are in use elsewhere already.
    screen.view->ResultParameters[0].Get()->Owner().SetActive(true);
    // Two lines remain for four kinds, so LootFound and LocationExplored get none. The first line
    // being switched on beforehand does not cost EnemyKills its place.
    screen.view->ResultParameters.resize(2);
    screen.Rank().Initialize(*screen.view);
    EXPECT_EQ(screen.Rank().ShownTypes(), (std::vector<Type>{Type::EnemyKills, Type::Stealth}));
    // Chosen once: a second build keeps them.
    screen.Rank().Initialize(*screen.view);
    // A second Initialize that added to the list instead of keeping it would give four entries
    // here.
    EXPECT_EQ(screen.Rank().ShownTypes().size(), 2u);
}

// The type of the map point selects another set of four lines, and the icon's label names the
// camp's host instead of the rank.
TEST(LocationResultIcons, ARaidCampShowsItsIconAndHostInsteadOfARank) {
    ResultScreen screen(EMapPointType::Raid);
    screen.Result(Type::HostKilled, Value::Key, 0.0f, 1.0f, "Ui.LocationResult.Complete");
    screen.Result(Type::RaidEnemyKills, Value::Percent, 0.5f, 0.5f);
    screen.Result(Type::DoorsOpened, Value::Percent, 0.5f, 0.5f);
    screen.Result(Type::ChestsOpened, Value::Percent, 0.5f, 0.5f);
    // The attacked camp is the Raid context's Current one.
    ::Contexts contexts;
    Shared::RaidContextProvider raids{contexts};
    RaidEntity& camp = *contexts.raid().CreateEntity();
    camp.AddIconId("Camp7");
    camp.AddHostName(Ecs::Npc::NpcId("Npc.Bandit"));
    // A second camp that is never Current, so the test would notice an icon taken from some other
    // raid entity.
    contexts.raid().CreateEntity()->AddIconId("Camp8");
    camp.isCurrent(true);
    // The icon's name is the camp's icon id between "Location." and ".Icon".
    screen.icons.Add("Location.Camp7.Icon");
    RaidIconSubPanel raidIcon(RaidIconSubPanelNeeds{raids, screen.icons, screen.style});
    Show(screen, raidIcon);

    EXPECT_EQ(Names(screen.ShownLines()),
              (std::vector<std::string>{"Ui.LocationResult.HostKilled", "Ui.LocationResult.RaidEnemyKills",
                                        "Ui.LocationResult.DoorsOpened", "Ui.LocationResult.ChestsOpened"}));
    // The rank icon's part is not among those shown for a raid, so slot 0 stays as the hiding part
    // left it.
    EXPECT_FALSE(screen.Icon(0).Owner().ActiveSelf()) << "no rank icon";
    LocationIconBehaviour& raid = screen.Icon(1);
    EXPECT_TRUE(raid.Owner().ActiveSelf());
    EXPECT_EQ(raid.Image.Get()->GetSprite(), screen.icons.sprites["Location.Camp7.Icon"]);
    // White leaves the sprite's own colours as they are; the orange style applies to the label
    // only.
    EXPECT_EQ(raid.Background.Get()->GetColor(), (Platform::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(screen.view->IconLabelKey(), "Npc.Bandit");
    EXPECT_EQ(screen.view->IconColor.Get()->Type, Ui::Styles::ETextType::Orange);

    // Without a camp under attack the icons stay hidden.
    camp.isCurrent(false);
    // The second showing hides the raid icon left over from the first, and with no current camp
    // nothing switches it on again.
    Show(screen, raidIcon);
    EXPECT_FALSE(screen.Icon(1).Owner().ActiveSelf());
}

// Each icon stands for a set of kinds held as bits, and the first match is by any bit in common,
// not by equality. Arena finds the rank's icon in slot 0.
TEST(LocationResultIcons, AnIconIsFoundByASharedBit) {
    ResultScreen screen;
    const LocationIconSubPanelView& icons = *screen.view->LocationIcon.Get();
    EXPECT_EQ(icons.GetBehaviour(ELocationResultType::Arena), &screen.Icon(0));
    EXPECT_EQ(icons.GetBehaviour(ELocationResultType::Raid), &screen.Icon(1));
    // Base and None share no bit with either icon. The answer is then null, which a caller has to
    // check for.
    EXPECT_EQ(icons.GetBehaviour(ELocationResultType::Base), nullptr);
    EXPECT_EQ(icons.GetBehaviour(ELocationResultType::None), nullptr);
    // 6 is 4 + 2, two bits at once; having one of them in common with Raid is enough.
    EXPECT_TRUE(EResultTypeExtensions::Has(static_cast<ELocationResultType>(6), ELocationResultType::Raid));
    EXPECT_FALSE(EResultTypeExtensions::Has(ELocationResultType::Regular, ELocationResultType::Raid));
}

// Writes down each return, into the same log as the travels.
struct ReturnLog final : IReturnToBaseAnalytics {
    // Keeps a reference to the log, so the log must outlive this object.
    ReturnLog(std::vector<std::string>& into, std::string called) : log(into), name(std::move(called)) {}
    void OnReturn() override { log.push_back(name); }
    std::vector<std::string>& log;
    std::string name;
};

// The log gathers both the reported returns and the travel signals, so a single comparison checks
// what happened and in which order.
struct Buttons : ::testing::Test {
    explicit Buttons(EMapPointType point = EMapPointType::Location) : screen(point) {}

    // The blockers are passed as plain pointers to objects in the test body, which must exist for
    // as long as the buttons are used.
    void Start(std::vector<Saves::ILocationResultButtonBlocker*> blockers) {
        // The signal is declared and subscribed to before the buttons exist, so no click can fire
        // it unheard.
        signals.DeclareSignal<Ui::Hud::OnGotoLocation>();
        signals.Subscribe<Ui::Hud::OnGotoLocation>(
            [this](const Ui::Hud::OnGotoLocation& signal) { log.push_back("go " + signal.Location.ToString()); });
        provider = std::make_unique<LocationResultButtonsProvider>(LocationResultButtonsProviderNeeds{
            std::vector<IReturnToBaseAnalytics*>{&first, &second}, std::move(blockers), opener, signals});
        provider->Initialize(*screen.view);
        provider->OnShow(*screen.view);
    }
    // Clicks the inner button, so the test goes through the handler the provider attached and does
    // not call it directly.
    static void Click(Ui::Styles::UiButtonLocalizedBehaviour* button) { button->Button.Get()->Click(); }
    static bool Shown(Ui::Styles::UiButtonLocalizedBehaviour* button) { return button->Owner().ActiveSelf(); }

    ResultScreen screen;
    // Declared before the two return logs, which take a reference to it when they are built.
    std::vector<std::string> log;
    ReturnLog first{log, "first return"};
    ReturnLog second{log, "second return"};
    Support::Windows::RecordingWindowOpener opener;
    Platform::Di::SignalBus signals{"Gameplay"};
    std::unique_ptr<LocationResultButtonsProvider> provider;
};

TEST_F(Buttons, BothTravelButtonsReportTheReturnFirstAndStayReportsNone) {
    Saves::StayButtonBlocker stay(screen.sharedProvider, screen.mapProvider);
    // No raid blocker is passed, so the map button stays. The stay blocker hides its button
    // because the player's map point is a plain location.
    Start({&stay});
    LocationResultPanelView& view = *screen.view;
    EXPECT_TRUE(Shown(view.GoMapButton.Get()));
    EXPECT_TRUE(Shown(view.GoBaseButton.Get()));
    EXPECT_FALSE(Shown(view.StayButton.Get())) << "a regular location can't be stayed in";

    Click(view.GoBaseButton.Get());
    // Both reports come before the travel signal, in the order in which they were handed to the
    // provider.
    EXPECT_EQ(log, (std::vector<std::string>{"first return", "second return", "go Location.Base"}));
    log.clear();
    Click(view.GoMapButton.Get());
    EXPECT_EQ(log, (std::vector<std::string>{"first return", "second return", "go Location.MapWorld"}));
    // Travelling goes by signal alone; opening a root window belongs to the stay button.
    EXPECT_EQ(opener.roots, 0);

    // Disposed, the buttons are no longer heard.
    log.clear();
    provider->Dispose();
    Click(view.GoBaseButton.Get());
    EXPECT_TRUE(log.empty());
}

struct RaidButtons : Buttons {
    RaidButtons() : Buttons(EMapPointType::Raid) {}
};

// The two blockers work together: the raid blocker takes away the map, while the stay blocker lets
// its button through because the map point is a raid.
TEST_F(RaidButtons, ARaidOffersStayingAndNoMap) {
    Saves::StayButtonBlocker stay(screen.sharedProvider, screen.mapProvider);
    Saves::RaidButtonBlocker raid;
    Start({&stay, &raid});
    EXPECT_FALSE(Shown(screen.view->GoMapButton.Get()));
    EXPECT_TRUE(Shown(screen.view->GoBaseButton.Get()));
    EXPECT_TRUE(Shown(screen.view->StayButton.Get()));

    // Staying goes back to the play screen and reports no return.
    Click(screen.view->StayButton.Get());
    EXPECT_EQ(opener.roots, 1);
    EXPECT_TRUE(log.empty());
    // Staying does not use up the buttons: going to the base afterwards still reports each return
    // once and then travels.
    Click(screen.view->GoBaseButton.Get());
    EXPECT_EQ(log, (std::vector<std::string>{"first return", "second return", "go Location.Base"}));
}

TEST_F(Buttons, TheScrollButtonJumpsToTheOtherEnd) {
    Start({});
    Platform::Ui::ScrollRect& scroll = *screen.view->Scroll.Get();
    // A strip of loot four times as wide as its view, so it can scroll.
    scroll.Owner().GetBehaviour<Platform::Ui::RectTransform>()->SizeDelta({100.0f, 100.0f});
    scroll.Content()->SizeDelta({400.0f, 100.0f});
    // Starts at the left end, so the first click has to go to 1 and the second back to 0.
    scroll.NormalizedPosition({0.0f, 0.0f});
    Platform::Ui::Button& button = *screen.view->ScrollButton.Get();
    // Switched on by hand, so the test does not depend on whether the panel would show the button
    // for this content.
    button.Owner().SetActive(true);
    button.Click();
    EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), 1.0f, 1e-4f);
    button.Click();
    EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), 0.0f, 1e-4f);
}

class CountingStatistics final : public Support::Analytics::NullStatistics {
public:
    // Adds to the total as a real counter would; a parameter not seen before starts from 0.
    void IncrementValue(const std::string& parameter, double value) override { totals[parameter] += value; }
    // An unknown key gives a default entry instead of failing, and leaves the totals as they were.
    Zelk::Statistics::StatisticsEntry GetEntry(const std::string& key) const override {
        const auto found = totals.find(key);
        return found == totals.end() ? Zelk::Statistics::StatisticsEntry{}
                                     : Zelk::Statistics::StatisticsEntry{found->second, 1, found->second};
    }
    std::map<std::string, double> totals;
};

// The stored scene name forms both the counter's key and the event's name. The count is raised
// before it is sent, so 2 becomes 3 and the event carries "3"; the share 0.4567 goes out as a
// percentage with two decimals, "45.67".
TEST(ReturnAnalytics, AReturnCountsTheSceneAndSendsTheLootShare) {
    ResultScreen screen;
    screen.Result(Type::LootFound, Value::Percent, 0.4567f, 0.4567f);
    Support::Analytics::RecordingAnalyticsProvider recorded;
    Platform::Engine::EngineTime time;
    Zelk::Analytics::AnalyticsController analytics{recorded, time};
    analytics.StoreValue("SceneName", "City");
    CountingStatistics statistics;
    statistics.totals["$SceneCityResultCount"] = 2;
    // The rank panel serves only as the source of the LootFound value here, so it is neither
    // initialized nor shown.
    RegularReturnToBaseAnalyticsProcessor processor(analytics, statistics, screen.Rank());

    processor.OnReturn();
    EXPECT_EQ(statistics.totals["$SceneCityResultCount"], 3);
    ASSERT_EQ(recorded.calls.size(), 1u);
    EXPECT_EQ(recorded.calls.front(), "Log(SceneCity, {\"Reset\": {\"3\": \"45.67\"}})");
}

// A number counts up on unscaled time: each shown number the ceiling of the share of the way, done
// once it passes the value; one that lands on its value keeps being written.
TEST(LocationResultCount, ANumberCountsUpToItsValue) {
    struct Case {
        float value;
        std::vector<std::string> texts; // after each step of an eighth of the duration
        bool complete;
    };
    // An eighth of 25.5 is 3.1875, shown as 4, and two eighths are 6.375, shown as 7. At the end
    // 26 is above 25.5, so the count is complete; 25 only equals its value, so that count is not.
    const Case cases[] = {
        {25.5f, {"0", "4", "7", "10", "13", "16", "20", "23", "26"}, true},
        {25.0f, {"0", "4", "7", "10", "13", "16", "19", "22", "25"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        ResultScreen screen;
        LocationParameterAnimatedBehaviour& line = *screen.view->ResultParameters.front().Get();
        line.SetValue(c.value, "");
        EXPECT_TRUE(line.Owner().ActiveSelf());
        EXPECT_FALSE(line.Complete());
        std::vector<std::string> texts;
        // Nine steps for eight eighths: a step writes the time counted before it, so the first
        // shows 0 and the ninth shows the full value.
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            line.Step(line._duration / 8.0f);
            texts.push_back(line.ValueText());
        }
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(line.Complete(), c.complete);
        // Time beyond the duration must not carry the number past its end, even for the count that
        // is not complete and is still being written.
        line.Step(1.0f);
        EXPECT_EQ(line.ValueText(), c.complete ? "26" : "25") << "the end value stays";
    }
}

// The text arrives while a number is still counting. Setting it has to end the count, or the next
// step would write a percentage in its place.
TEST(LocationResultCount, ATextEndsTheCountAtOnce) {
    ResultScreen screen;
    LocationParameterAnimatedBehaviour& line = *screen.view->ResultParameters.front().Get();
    line.SetValue(10.0f, "%");
    line.Step(0.5f);
    line.SetString("2/5");
    EXPECT_TRUE(line.Complete());
    line.Step(0.5f);
    EXPECT_EQ(line.ValueText(), "2/5") << "no later frame writes the number over the text";
}

} // namespace
} // namespace LocationResultTests::LocationResultSubPanelsTest
