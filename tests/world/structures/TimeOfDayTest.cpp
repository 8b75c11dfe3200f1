// The clock of the day: the part of the day from the fraction gone, the table of settings and
// lights, the clock's frame step and its tutorial stop, the plan's settings starting the clock, and
// the lights following the day.

#include "StructureFixture.h"

#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/Exception.h"
#include "platform/tween/Rotation.h"
#include "world/structures/lights/IlluminationBehaviours.h"
#include "world/structures/lights/TimeOfDayDatabase.h"
#include "world/structures/lights/TimeOfDaySystems.h"
#include "world/structures/signals/StructureListenerSystems.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace StructuresTest {
namespace TimeOfDayTest {

using namespace Ecs::Structures::TimesOfDay;
namespace Extensions = Ecs::Shared::SharedContextExtensions;

// A day whose parts are listed by the fraction at which each begins. The default loop of 1440
// seconds runs through the 86400 seconds of a day at 60 clock seconds per second; a test passes
// another loop time to change that speed alone.
TimeOfDaySettings DaySettings(float loopTime = 1440.0f) {
    TimeOfDaySettings settings;
    settings.Id = TimeOfDaySettingsId(std::string("Day"));
    settings.LoopTime = loopTime;
    // Listed in rising order, the order the table's parser also insists on.
    settings.TimesOfDay = {{ETimeOfDay::Morning, 0.25f},
                           {ETimeOfDay::Afternoon, 0.5f},
                           {ETimeOfDay::Evening, 0.75f},
                           {ETimeOfDay::Night, 0.9f}};
    return settings;
}

struct PeriodCase {
    float percent;
    ETimeOfDay expected;
};

class PartOfTheDay : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(PartOfTheDay, IsTheLastPartBegunStrictlyBelowAndTheNightWrapsPastMidnight) {
    EXPECT_EQ(DaySettings().GetTime(GetParam().percent), GetParam().expected) << GetParam().percent;
}

INSTANTIATE_TEST_SUITE_P(TimeOfDay, PartOfTheDay,
                         ::testing::Values(PeriodCase{0.1f, ETimeOfDay::Night}, PeriodCase{0.25f, ETimeOfDay::Night},
                                           PeriodCase{0.3f, ETimeOfDay::Morning},
                                           PeriodCase{0.6f, ETimeOfDay::Afternoon},
                                           PeriodCase{0.8f, ETimeOfDay::Evening},
                                           PeriodCase{0.95f, ETimeOfDay::Night}));

TEST(TimeOfDaySettingsTest, WithoutPartsTheDayHasNoneAndTheSpeedComesFromTheLoopTime) {
    TimeOfDaySettings empty;
    empty.LoopTime = 1440.0f;
    EXPECT_EQ(empty.GetTime(0.5f), ETimeOfDay::None);
    // 86400 seconds of the day divided by a loop of 1440 seconds.
    EXPECT_FLOAT_EQ(empty.TimeSpeed(), 60.0f);
    // A loop time of zero gives a standing clock instead of a division by zero.
    EXPECT_FLOAT_EQ(DaySettings(0.0f).TimeSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(DaySettings().GetPercent(ETimeOfDay::Evening), 0.75f);
    // A part that is not listed reads as the start of the day, the same number a part beginning at
    // 0 would give.
    EXPECT_FLOAT_EQ(empty.GetPercent(ETimeOfDay::Evening), 0.0f);
}

// The table shared by the tests and both fixtures below. A curve key is a time and a value; a
// colour key is a time and then red, green, blue and alpha. So the sun goes from black to white
// with its intensity from 0 to 2, and the lamp from red to blue. Fast leaves out its parts of the
// day, which the parser accepts.
constexpr const char* TableText = R"({
  "Settings": [{"Id": "Day", "LoopTime": 1440,
                "TimesOfDay": [{"Value": "Morning", "Amount": 0.25}, {"Value": "Afternoon", "Amount": 0.5},
                               {"Value": "Evening", "Amount": 0.75}, {"Value": "Night", "Amount": 0.9}]},
               {"Id": "Fast", "LoopTime": 60}],
  "GlobalIlluminations": [{"Id": "Sun", "Color": [[0, 0, 0, 0, 1], [1, 1, 1, 1, 1]],
                           "IntensityCurve": [[0, 0], [1, 2]], "RotationCurve": [[0, 0], [1, 1]],
                           "RotationOffsetCurve": [[0, 1], [1, 1]], "DayRotation": [90, 0, 0],
                           "NightRotation": [10, 0, 0], "RotationOffset": [0, 40, 0]}],
  "LocalIlluminations": [{"Id": "Lamp", "Color": [[0, 1, 0, 0, 1], [1, 0, 0, 1, 1]],
                          "IntensityCurve": [[0, 4], [1, 0]], "WorkingTime": ["Evening", "Night"]}]
})";

TEST(TimeOfDayTable, FindsSettingsAndTheOneRowOfALight) {
    const auto table = TimeOfDayDatabase::Parse(TableText, "time_of_day.json");
    // The shorter the loop, the faster the clock: 86400 / 60 = 1440.
    EXPECT_FLOAT_EQ(table->Get(TimeOfDaySettingsId(std::string("Fast"))).TimeSpeed(), 1440.0f);
    EXPECT_EQ(table->Get(GlobalIlluminationId(std::string("Sun"))).Id.Value(), "Sun");
    // The list of working periods is folded into one value of bit flags. The casts through int
    // build the same combination for the comparison.
    EXPECT_EQ(table->Get(LocalIlluminationId(std::string("Lamp"))).WorkingTime,
              static_cast<ETimeOfDay>(static_cast<int>(ETimeOfDay::Evening) | static_cast<int>(ETimeOfDay::Night)));
    // Caught by hand because the exact message matters here, including the id that was asked for,
    // and not only the type of the exception.
    try {
        (void)table->Get(TimeOfDaySettingsId(std::string("Dusk")));
        FAIL() << "no settings Dusk";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Can't find settings with 'Dusk'!");
    }
    EXPECT_THROW((void)table->Get(LocalIlluminationId(std::string("Torch"))), Platform::Exception);

    // Works on a copy so that the parsed table stays as it was. The second Lamp row is added past
    // the parser, which shows that the lookup itself insists on exactly one row for a light and
    // does not settle for the first.
    TimeOfDayDatabase twice = *table;
    twice.LocalIlluminations.push_back(twice.LocalIlluminations.front());
    EXPECT_THROW((void)twice.Get(LocalIlluminationId(std::string("Lamp"))), Platform::Exception);
}

TEST(TimeOfDayTable, RefusesBrokenRowsNamingTheField) {
    // Each text breaks one rule, and the second string must appear in the error: a loop time of
    // zero, parts out of order (0.9 before 0.2), an unknown part name, an id used twice, a colour
    // key with four numbers instead of five, and a key the table does not know.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"Settings": [{"Id": "A", "LoopTime": 0}]})", "LoopTime"},
        {R"({"Settings": [{"Id": "A", "LoopTime": 1, "TimesOfDay": [{"Value": "Night", "Amount": 0.9},
                                                                   {"Value": "Morning", "Amount": 0.2}]}]})",
         "Amount"},
        {R"({"Settings": [{"Id": "A", "LoopTime": 1, "TimesOfDay": [{"Value": "Dusk", "Amount": 0.9}]}]})", "Value"},
        {R"({"Settings": [{"Id": "A", "LoopTime": 1}, {"Id": "A", "LoopTime": 2}]})", "duplicate id"},
        {R"({"Settings": [], "LocalIlluminations": [{"Id": "L", "Color": [[0, 1, 1, 1]], "IntensityCurve": [[0, 1]],
                                                     "WorkingTime": []}]})",
         "Color"},
        {R"({"Settings": [], "Extra": 1})", "Extra"},
    };
    for (const auto& [text, field] : cases) {
        try {
            (void)TimeOfDayDatabase::Parse(text, "time_of_day.json");
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted " << text;
        } catch (const Platform::DataException& error) {
            EXPECT_NE(std::string(error.what()).find(field), std::string::npos) << error.what();
        }
    }
}

// A frame time the test sets.
class StepTime final : public Platform::Engine::ITime {
public:
    // Scaled and unscaled frame times are the same number, so the clock's step gives one result
    // whichever of them it reads.
    float DeltaTime() const override { return delta; }
    float UnscaledDeltaTime() const override { return delta; }
    float FixedDeltaTime() const override { return 0.02f; }
    float TimeScale() const override { return 1.0f; }
    // Ignored: the scale stays at 1 whatever is set.
    void TimeScale(float) override {}
    std::int64_t FrameCount() const override { return 0; }
    double ScaledTimeSinceStart() const override { return 0.0; }
    double UnscaledTimeSinceStart() const override { return 0.0; }
    double RealtimeSinceStartup() const override { return 0.0; }
    std::int64_t UtcNowSeconds() const override { return 0; }
    std::int64_t UtcNowMilliseconds() const override { return 0; }

    // Zero until a test sets it, so that a step taken before then moves nothing.
    float delta = 0.0f;
};

// The project's Shared context with its clock at noon, a player in the base and the base's chapter.
struct Clock : ::testing::Test {
    // Noon is 43200 of the day's 86400 seconds. The speed starts at zero and no settings are on
    // the clock, so it stands until SetPlan gives it some. The clock is active and the chapter
    // complete, which leaves nothing to hold it back afterwards; a test that wants a stopped clock
    // changes one of these two.
    Clock() {
        clock.AddGlobalTime(43200.0f);
        clock.AddTimeSpeed(0.0f);
        clock.AddGameTime(0.0f);
        clock.AddTimeOfDayProgress(0.0f);
        clock.isActive(true);
        player.isPlayer(true);
        player.AddCurrentLocation(Plan::LocationId(std::string("Location.Base")));
        // The chapter's name is built from the same location id that the player carries, which
        // ties the chapter to the place where the player is.
        chapter.AddName(Extensions::TutorialName("Location.Base"));
        chapter.AddTutorial(Complete, Complete, std::string(), false);
    }

    // Loads a plan as the game would meet it: the settings id is put on the behaviour first,
    // because the initializer reads it in OnPlanLoaded. Each call makes a new object, so a test
    // can load a second plan.
    void SetPlan(const std::string& settings) {
        Platform::Engine::SceneObject& object = engine.host.CreateObject("Plan");
        auto& plan = object.AddBehaviour<PlanBehaviour>(scheduler, [] { return nullptr; });
        plan.TimeOfDaySettings = TimeOfDaySettingsId(settings);
        planInitializer.OnPlanLoaded(plan);
    }

    float Speed() const { return clock.timeSpeed().Value; }
    // The chapter counts as unfinished because its numbers differ from Complete.
    void Unfinished() { chapter.ReplaceTutorial(3, 3, std::string(), false); }

    static constexpr std::int32_t Complete = std::numeric_limits<std::int32_t>::max();

    // Members are built in the order they are declared, and the later ones hold references to the
    // earlier: the scheduler takes the engine's time, the provider the shared context, and the
    // systems the provider, the table and the step time. Moving a system above what it takes would
    // hand it something not yet built.
    Support::Engine::HeadlessEngine engine;
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    SharedContext shared;
    Shared::SharedContextProvider provider{shared};
    SharedEntity& clock = *shared.CreateEntity();
    SharedEntity& player = *shared.CreateEntity();
    SharedEntity& chapter = *shared.CreateEntity();
    std::shared_ptr<TimeOfDayDatabase> table = TimeOfDayDatabase::Parse(TableText, "time_of_day.json");
    StepTime time;
    UpdateGlobalTimeSystem step{UpdateGlobalTimeSystemNeeds{provider, time}};
    ActivateGlobalTimeByTutorialSystem tutorial{ActivateGlobalTimeByTutorialSystemNeeds{provider}};
    SetTimeSpeedByActiveSystem speed{provider};
    ChangeTimeOfDaySystem partOfDay{provider};
    TimeOfDayPlanInitializer planInitializer{TimeOfDayPlanInitializerNeeds{provider, *table}};
};

TEST_F(Clock, PassesMidnightAndWrapsWholeSecondsIntoTheDay) {
    clock.ReplaceTimeSpeed(1.0f);
    // One step of 0.2 seconds at speed 1 reaches 86400.1, which wraps to 0.1. Floats near 86400
    // lie about 0.008 apart, hence the wide tolerance in the check.
    clock.ReplaceGlobalTime(86399.9f);
    time.delta = 0.2f;
    step.Execute();
    EXPECT_NEAR(clock.globalTime().Timestamp, 0.1f, 0.01f);

    // Whole seconds set from outside wrap in the same way: 90000 - 86400 = 3600.
    Extensions::UpdateGlobalTime(shared, 90000);
    EXPECT_FLOAT_EQ(clock.globalTime().Timestamp, 3600.0f);
}

TEST_F(Clock, StandsUntilThePlanGivesSettingsAndRunsAtTheirSpeedWhileActive) {
    time.delta = 1.0f;
    // A second passes at speed zero, so the clock stays at noon.
    step.Execute();
    EXPECT_FLOAT_EQ(clock.globalTime().Timestamp, 43200.0f);

    clock.isActive(false);
    React(speed);
    EXPECT_FLOAT_EQ(Speed(), 0.0f);

    // The plan does bring settings, but the active flag is still off, and the flag wins over the
    // speed they would give.
    SetPlan("Day");
    EXPECT_FLOAT_EQ(Speed(), 0.0f) << "an inactive clock stands";
    clock.isActive(true);
    // Turning the flag on is not enough by itself: the speed follows in this reaction, and the
    // step below needs it.
    React(speed);
    EXPECT_FLOAT_EQ(Speed(), 60.0f);
    step.Execute();
    EXPECT_FLOAT_EQ(clock.globalTime().Timestamp, 43260.0f);
    // 43260 / 86400 is about 0.5007, just past the 0.5 at which Afternoon begins. Before that step
    // the clock stood exactly on 0.5, which would still be Morning.
    React(partOfDay);
    EXPECT_EQ(clock.timeOfDay().Value, ETimeOfDay::Afternoon);
    EXPECT_NEAR(clock.gameTime().Timestamp, 43260.0f, 0.01f);
    EXPECT_NEAR(clock.timeOfDayProgress().Percent, 43260.0f / 86400.0f, 1e-6f);
}

TEST_F(Clock, ThePlanSettingsStartTheClockOnTheFirstLocationOfARun) {
    // 50000 / 86400 is about 0.579, inside Afternoon. No system is run after SetPlan: the
    // initializer sets the part of the day and the speed itself, so they are right before the
    // first frame.
    clock.ReplaceGlobalTime(50000.0f);
    SetPlan("Day");
    EXPECT_EQ(clock.timeOfDay().Value, ETimeOfDay::Afternoon);
    EXPECT_FLOAT_EQ(Speed(), 60.0f);
    // Settings missing from the table are an error, even though the clock already has usable ones
    // from the first plan.
    EXPECT_THROW(SetPlan("Dusk"), Platform::Exception);
}

TEST_F(Clock, ALocationEnteredWithItsChapterUnfinishedStandsAtNoon) {
    // Has to come before SetPlan, because the initializer looks at the chapter while the plan
    // loads. It then replaces the early hour set below with noon and switches the clock off
    // without any reaction.
    Unfinished();
    clock.ReplaceGlobalTime(1000.0f);
    SetPlan("Day");
    EXPECT_FLOAT_EQ(clock.globalTime().Timestamp, 43200.0f);
    EXPECT_FALSE(clock.isActive());
    EXPECT_FLOAT_EQ(Speed(), 0.0f);
    EXPECT_EQ(clock.timeOfDay().Value, ETimeOfDay::Morning) << "noon itself is still the morning";
}

TEST_F(Clock, APlanWithoutSettingsLeavesTheClockStanding) {
    // With no settings on the clock nothing gives it a speed, and it keeps the zero from the
    // fixture.
    SetPlan("");
    EXPECT_FALSE(clock.hasTimeOfDaySettings());
    EXPECT_FLOAT_EQ(Speed(), 0.0f);
}

TEST_F(Clock, AnUnfinishedChapterPutsNoonAndStopsTheClock) {
    // Loaded while the chapter is still complete, so the clock runs first and the stop below is a
    // real change.
    SetPlan("Day");
    clock.ReplaceGlobalTime(1000.0f);
    React(speed);
    Unfinished();
    chapter.isActive(true);
    // The stop takes two steps: this reaction sets noon and clears the active flag, and the
    // reaction of the speed system then turns the flag into a speed of zero. Finishing the chapter
    // goes back along the same way to 60.
    React(tutorial);
    EXPECT_FLOAT_EQ(clock.globalTime().Timestamp, 43200.0f);
    EXPECT_FALSE(clock.isActive());
    React(speed);
    EXPECT_FLOAT_EQ(Speed(), 0.0f);

    chapter.ReplaceTutorial(Complete, Complete, std::string(), false);
    chapter.isActive(false);
    React(tutorial);
    EXPECT_TRUE(clock.isActive());
    React(speed);
    EXPECT_FLOAT_EQ(Speed(), 60.0f);
}

struct SlerpCase {
    Platform::Vector3 from;
    Platform::Vector3 to;
    float t;
    Platform::Vector3 expected;
};

TEST(Illumination, RotationVectorsTurnSphericallyWithTheirLengthsLinear) {
    // Halfway through the quarter turn the vector keeps its length of 90, so both parts are 90 /
    // sqrt(2), about 63.6. Mixing the parts in a straight line would give 45 each and a shorter
    // vector.
    const float half = 90.0f / std::sqrt(2.0f);
    // Opposite vectors have no single plane to turn in. The last case therefore fixes which way
    // the turn goes: halfway it points along x, still with length 10.
    const std::vector<SlerpCase> cases = {
        {{90, 0, 0}, {0, 90, 0}, 0.5f, {half, half, 0}}, // a turn, not a chord
        {{10, 0, 0}, {90, 0, 0}, 0.5f, {50, 0, 0}},      // one direction: the length alone
        {{0, 40, 0}, {0, 0, 0}, 0.25f, {0, 30, 0}},      // to nothing: straight
        {{90, 0, 0}, {0, 90, 0}, 2.0f, {0, 90, 0}},      // clamped
        {{0, 0, 10}, {0, 0, -10}, 0.5f, {10, 0, 0}},     // opposite: about an axis across
    };
    for (const SlerpCase& c : cases) {
        const Platform::Vector3 got = SlerpVector(c.from, c.to, c.t);
        EXPECT_NEAR(got.x, c.expected.x, 1e-3f) << c.t;
        EXPECT_NEAR(got.y, c.expected.y, 1e-3f) << c.t;
        EXPECT_NEAR(got.z, c.expected.z, 1e-3f) << c.t;
    }
}

// A plan with a sun and a lamp, the shared clock with the day's settings, and the chain of the
// gameplay scene in its binding order with the structures' listener systems after it.
struct Lights : StructureFixture {
    // Puts the settings straight on the clock instead of loading them with a plan. The speed stays
    // zero because the tests set the time outright through At.
    Lights() {
        clock.AddGlobalTime(0.0f);
        clock.AddTimeSpeed(0.0f);
        clock.isActive(true);
        clock.AddTimeOfDaySettings(table->Get(TimeOfDaySettingsId(std::string("Day"))));
    }

    // The argument is the id of the lamp's row, while the object's name stays Lamp. A test can
    // thus ask for a row that does not exist and change nothing else.
    void Load(const std::string& lamp = "Lamp") {
        Initialize(Plan(R"({"Outdoor": {"Objects": [
            {"Kind": "GlobalIllumination", "Name": "Sun", "Illumination": "Sun"},
            {"Kind": "LocalIllumination", "Name": "Lamp", "Illumination": ")" +
                        lamp + R"("}]}})"));
    }

    // The order matters. The lamps check their period before the part of the day is worked out, so
    // they see the part from the frame before. The listener systems come last, so that the
    // fractions and switches set earlier in the frame reach the lights within it.
    void Frame() {
        React(visible);
        React(localRows);
        React(lightsTime);
        React(partOfDay);
        React(globalRows);
        React(floats);
        React(booleans);
    }

    // The clock set outright, and two frames: the lamps follow the part of the day a frame later.
    void At(float percent) {
        // Turns the fraction of the day into clock seconds: 0.5 becomes 43200.
        clock.ReplaceGlobalTime(percent * 86400.0f);
        Frame();
        Frame();
    }

    Platform::Render::Light& LightOf(const std::string& name) {
        // The entity holds its behaviour in a general form, and the light is only reachable
        // through the illumination base class. The name is the full one, with the parent in front,
        // as in Outdoor.Lamp.
        auto* light = dynamic_cast<AIlluminationBehaviour*>(Named(name).behaviour().Component.Get());
        EXPECT_NE(light, nullptr) << name;
        return *light->_light.Get();
    }

    // Declared in the order of use, as in Clock: the provider needs the shared context, and the
    // systems below need the provider, the table and the structures of the base fixture.
    SharedContext shared;
    Shared::SharedContextProvider provider{shared};
    SharedEntity& clock = *shared.CreateEntity();
    std::shared_ptr<TimeOfDayDatabase> table = TimeOfDayDatabase::Parse(TableText, "time_of_day.json");
    VisibleLocalIlluminationSystem visible{GlobalTimeFollowerNeeds{provider, structures}};
    LocalIlluminationInitializeSystem localRows{IlluminationInitializeSystemNeeds{*table}, structures};
    ChangeGlobalTimeOfStructuresSystem lightsTime{GlobalTimeFollowerNeeds{provider, structures}};
    ChangeTimeOfDaySystem partOfDay{provider};
    GlobalIlluminationInitializeSystem globalRows{IlluminationInitializeSystemNeeds{*table}, structures};
    OnFloatChangedStructureSystem floats{structures};
    OnBooleanChangedStructureSystem booleans{structures};
};

TEST_F(Lights, ALampIsOnInItsWorkingPeriodsOnly) {
    Load();
    // The lamp works in Evening and Night. The fractions run through the four parts in turn, and
    // 0.1 adds the hours after midnight, which still belong to Night, so the lamp has to stay on
    // there.
    const std::vector<std::pair<float, bool>> cases = {
        {0.3f, false}, {0.6f, false}, {0.8f, true}, {0.95f, true}, {0.1f, true}};
    for (const auto& [percent, on] : cases) {
        At(percent);
        EXPECT_EQ(LightOf("Outdoor.Lamp").IsEnabled(), on) << percent;
    }
}

TEST_F(Lights, TheMainLightFollowsItsCurvesAndTurnsBetweenNightAndDay) {
    Load();
    // The main light's row is set after the lights' fraction in the frame: it follows from the
    // clock's next change.
    Frame();
    At(0.5f);
    const Platform::Render::Light& sun = LightOf("Outdoor.Sun");
    // Half of the way from black to white, and below half of the way from intensity 0 to 2.
    EXPECT_NEAR(sun.LightColor.r, 0.5f, 1e-4f);
    EXPECT_NEAR(sun.LightColor.b, 0.5f, 1e-4f);
    EXPECT_NEAR(sun.Intensity, 1.0f, 1e-4f);
    // Halfway from the night's 10 to the day's 90 degrees about x; the offset is all gone.
    const Platform::Vector3 forward = sun.Owner().LocalRotation() * Platform::Vector3::Forward();
    // Compares where the rotations send the forward vector and not the quaternions, since two
    // quaternions of opposite sign stand for the same rotation.
    const Platform::Vector3 expected = Platform::Tween::FromEuler({50, 0, 0}) * Platform::Vector3::Forward();
    EXPECT_NEAR(forward.x, expected.x, 1e-4f);
    EXPECT_NEAR(forward.y, expected.y, 1e-4f);
    EXPECT_NEAR(forward.z, expected.z, 1e-4f);
}

TEST_F(Lights, ALampSwitchedOffKeepsItsLastColour) {
    Load();
    // 0.8 lies in Evening, so the lamp is on, and its colour is 0.8 of the way from red to blue.
    At(0.8f);
    Platform::Render::Light& lamp = LightOf("Outdoor.Lamp");
    ASSERT_TRUE(lamp.IsEnabled());
    EXPECT_NEAR(lamp.LightColor.b, 0.8f, 1e-4f);
    // Switched off on the entity itself. The clock is not touched again, so the working period,
    // which would have the lamp on, does not come back into it.
    Named("Outdoor.Lamp").ReplaceBoolean(false);
    Frame();
    // A lamp that still followed its fraction would now show a blue of 0.2; the check expects the
    // 0.8 from before it went off.
    Named("Outdoor.Lamp").ReplaceFloat(0.2f);
    Frame();
    EXPECT_FALSE(lamp.IsEnabled());
    EXPECT_NEAR(lamp.LightColor.b, 0.8f, 1e-4f);
}

TEST_F(Lights, ALightWithoutARowThrowsWhenItsIdIsSet) {
    Load("Torch");
    // Loading the plan goes through with the unknown id. The error comes from the reaction that
    // looks up the row, so only that system is run.
    EXPECT_THROW(React(localRows), Platform::Exception);
}

} // namespace TimeOfDayTest
} // namespace StructuresTest
