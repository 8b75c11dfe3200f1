/*
 * Checks how an animation table is read, refused and handed out, and how a mixer spreads weight
 * over its children. Good tables come from a builder that returns a shared table, damaged ones
 * from JSON text given straight to the loader, and one from the shipped content. Clips, mixers and
 * sequences are then looked up by name, and the mixer that was looked up is asked for weights. No
 * clip is played here, so the checks concern stored data and pure calculation, not time.
 */
#include "platform/anim/AnimationTable.h"
#include "platform/core/Exception.h"
#include "support/anim/AnimFakes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Platform::Anim::AnimationTable;
using Platform::Anim::LinearMixerTransition;
using Support::Anim::ClipTableBuilder;

TEST(AnimationTableTest, ReadsClipsWithEventsInTimeOrderMixersAndSequences) {
    // The 0.75 s event and the 1.5 s marker are entered before the earlier ones, so finding FootL
    // and A at index 0 below proves sorting by time, not order of entry.
    const auto table = ClipTableBuilder()
                           .Clip("Walk", 1.0f, true)
                           .Event(0.75f, "FootR", "right")
                           .Event(0.25f, "FootL", "left")
                           .RootMotion(0.0f, 0.0f, 1.5f)
                           .Clip("Run", 0.8f, true)
                           .Mixer("Move", {{"Walk", 0.0f}, {"Run", 1.0f}}, 0.1f)
                           .Sequence("Intro", 2.0f, {"Camera", "Door"}, {{1.5f, "B"}, {0.5f, "A"}})
                           .Build();
    const auto walk = table->Clip("Walk");
    // A fatal check, because the lines after it dereference the pointer; the size check below
    // guards the index in the same way.
    ASSERT_TRUE(walk);
    EXPECT_FLOAT_EQ(walk->Length(), 1.0f);
    EXPECT_TRUE(walk->IsLooping());
    ASSERT_EQ(walk->Events().size(), 2u);
    EXPECT_EQ(walk->Events()[0].functionName, "FootL");
    EXPECT_EQ(walk->Events()[0].stringParameter, "left");
    EXPECT_FLOAT_EQ(walk->RootMotionVelocity().z, 1.5f);
    EXPECT_TRUE(table->Clip("Run")->IsLooping());

    const auto move = table->Mixer("Move");
    ASSERT_TRUE(move);
    EXPECT_FLOAT_EQ(move->FadeDuration(), 0.1f);
    ASSERT_EQ(move->Children().size(), 2u);
    EXPECT_EQ(move->Children()[1].clip, table->Clip("Run")); // shared, not copied

    const auto intro = table->Sequence("Intro");
    ASSERT_TRUE(intro);
    // Tracks have no time to sort by and must keep the order in which they were given.
    EXPECT_THAT(std::vector<std::string>(intro->Tracks().begin(), intro->Tracks().end()),
                testing::ElementsAre("Camera", "Door"));
    EXPECT_EQ(intro->Markers()[0].id, "A");
    // An unknown name gives null and does not throw, so a caller has to test the result before
    // using it.
    EXPECT_EQ(table->Clip("Nope"), nullptr);
}

// One refused table. The name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores.
struct BadTable {
    const char* name;
    const char* json;
    const char* message; // part of the error
};

class AnimationTableErrorTest : public testing::TestWithParam<BadTable> {};

// Loading must throw a DataException whose text names the file and says what is wrong. An
// exception of another type is not caught here and fails the test as well.
TEST_P(AnimationTableErrorTest, RefusesDamagedContentNamingFileAndEntry) {
    const BadTable& bad = GetParam();
    try {
        (void)AnimationTable::Load("clips.json", bad.json);
        // FAIL returns from the test at once, so a table that was accepted never reaches the
        // checks in the handler.
        FAIL() << "accepted " << bad.json;
    } catch (const Platform::DataException& error) {
        // The name is simply the first argument of Load, while the content comes from the second;
        // the error has to carry that name through.
        EXPECT_THAT(error.what(), testing::HasSubstr("clips.json"));
        EXPECT_THAT(error.what(), testing::HasSubstr(bad.message));
    }
}

// Each row breaks one rule. With a length of 1, for example, event times of 1.5 and -0.1 fall on
// either side of the clip. The number 1e300 is valid JSON and fits a double, but is far above the
// largest float, about 3.4e38. A length written as the string "1" is refused, not converted.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationTableErrorTest,
    testing::Values(
        BadTable{"NotJson", "{", "syntax error"}, BadTable{"KeyTwice", R"({"clips":[],"clips":[]})", "duplicate key"},
        BadTable{"NotObject", "[]", "not an object"},
        BadTable{"ZeroLength", R"({"clips":[{"name":"A","length":0}]})", "length must be above 0"},
        BadTable{"NegativeLength", R"({"clips":[{"name":"A","length":-1}]})", "length must be above 0"},
        BadTable{"HugeNumber", R"({"clips":[{"name":"A","length":1e300}]})", "not a finite number"},
        BadTable{"EventAfterEnd", R"({"clips":[{"name":"A","length":1,"events":[{"time":1.5,"function":"F"}]}]})",
                 "lies outside the clip"},
        BadTable{"EventBeforeStart", R"({"clips":[{"name":"A","length":1,"events":[{"time":-0.1,"function":"F"}]}]})",
                 "lies outside the clip"},
        BadTable{"EventWithoutName", R"({"clips":[{"name":"A","length":1,"events":[{"time":0.5,"function":""}]}]})",
                 "no function name"},
        BadTable{"PivotNotANumber",
                 R"({"clips":[{"name":"A","length":1,"events":[{"time":0.5,"function":"Pivot","parameter":"left"}]}]})",
                 "is not a weight from 0 to 1"},
        BadTable{"PivotAboveOne",
                 R"({"clips":[{"name":"A","length":1,"events":[{"time":0.5,"function":"Pivot","parameter":"1.5"}]}]})",
                 "is not a weight from 0 to 1"},
        BadTable{"PivotWithoutWeight",
                 R"({"clips":[{"name":"A","length":1,"events":[{"time":0.5,"function":"Pivot"}]}]})",
                 "is not a weight from 0 to 1"},
        BadTable{"PivotTrailingText",
                 R"({"clips":[{"name":"A","length":1,"events":[{"time":0.5,"function":"Pivot","parameter":"0.5x"}]}]})",
                 "is not a weight from 0 to 1"},
        BadTable{"TwiceNamed", R"({"clips":[{"name":"A","length":1},{"name":"A","length":2}]})", "listed twice"},
        BadTable{"RootMotionShape", R"({"clips":[{"name":"A","length":1,"rootMotion":[1,2]}]})", "list of 3 numbers"},
        BadTable{"UnknownChild", R"({"mixers":[{"name":"M","children":[{"clip":"X","threshold":0}]}]})",
                 "\"X\" is not in the table"},
        BadTable{"FallingThresholds",
                 R"({"clips":[{"name":"A","length":1},{"name":"B","length":1}],
                                 "mixers":[{"name":"M","children":[{"clip":"A","threshold":1},{"clip":"B","threshold":0}]}]})",
                 "thresholds must rise"},
        BadTable{"NegativeFade", R"({"mixers":[{"name":"M","fade":-1,"children":[]}]})", "fade must be 0 or more"},
        BadTable{"MarkerAfterEnd", R"({"sequences":[{"name":"S","duration":1,"markers":[{"time":2,"id":"X"}]}]})",
                 "lies outside the sequence"},
        BadTable{"TrackTwice", R"({"sequences":[{"name":"S","duration":1,"tracks":["T","T"]}]})", "listed twice"},
        BadTable{"StringLength", R"({"clips":[{"name":"A","length":"1"}]})", "not a number"}),
    [](const testing::TestParamInfo<BadTable>& param) { return std::string(param.param.name); });

TEST(AnimationTableTest, IsRegisteredAndLoadedByKeyThroughTheAssetSystem) {
    Support::Engine::HeadlessEngine engine;
    const auto table = ClipTableBuilder().Clip("Idle", 2.0f, true).Build();
    AnimationTable::Register(engine.assets, "Animation/Clips", table);
    auto load = engine.assets.LoadAssetAsync("Animation/Clips");
    // The load is asynchronous and is given two frames of the loop to finish; the result may only
    // be read once IsDone holds.
    engine.loop.RunFrames(2);
    ASSERT_TRUE(load.IsDone());
    const auto loaded = AnimationTable::FromAsset(load.Result());
    // This compares pointers, so the asset system must hand back the registered table itself and
    // not an equal one.
    ASSERT_EQ(loaded, table);
    EXPECT_FLOAT_EQ(loaded->Clip("Idle")->Length(), 2.0f);
    // An asset that holds something else, here an int, gives null and no exception.
    EXPECT_EQ(AnimationTable::FromAsset(std::any(5)), nullptr);
}

TEST(AnimationTableTest, ShippedContentTableLoads) {
    // An error while loading fails the test by itself. The counts are only compared with zero, so
    // content can grow or shrink without a change here.
    const auto table = AnimationTable::LoadFile(std::string(VARNHOLT_CONTENT_DIR) + "/animation/clips.json");
    EXPECT_GT(table.ClipCount(), 0u);
    EXPECT_GT(table.MixerCount(), 0u);
}

TEST(LinearMixerTransitionTest, WeightsAreLinearBetweenNeighboursAndClampedOutside) {
    // The thresholds 0, 1 and 3 are unevenly spaced on purpose, so a weight has to be measured
    // against the gap it lies in. At 2.5 the gap from 1 to 3 is 2 wide, so Run gets 1.5 / 2 = 0.75
    // and Walk the remaining 0.25.
    const auto table = ClipTableBuilder()
                           .Clip("Idle", 1.0f, true)
                           .Clip("Walk", 1.0f, true)
                           .Clip("Run", 1.0f, true)
                           .Mixer("Move", {{"Idle", 0.0f}, {"Walk", 1.0f}, {"Run", 3.0f}})
                           .Build();
    const auto move = table->Mixer("Move");
    struct Case {
        float parameter;
        std::vector<float> weights;
    };
    // In each row the weights add up to 1 and at most two neighbouring children have a share.
    const Case cases[] = {
        {-2.0f, {1.0f, 0.0f, 0.0f}},   // below the first threshold
        {0.0f, {1.0f, 0.0f, 0.0f}},    // on the first
        {0.25f, {0.75f, 0.25f, 0.0f}}, // between the first two
        {1.0f, {0.0f, 1.0f, 0.0f}},    // on a middle one
        {2.5f, {0.0f, 0.25f, 0.75f}},  // between the last two
        {3.0f, {0.0f, 0.0f, 1.0f}},    // on the last
        {9.0f, {0.0f, 0.0f, 1.0f}},    // above the last
    };
    for (const Case& c : cases) {
        // The caller provides the output, one slot for each child of the mixer.
        std::vector<float> weights(3);
        move->Weights(c.parameter, weights);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(weights[i], c.weights[i]) << c.parameter << " child " << i;
    }
}

} // namespace
