/*
 * Runs a sequence player on a world with a fixed frame step of 0.1 s and checks which markers
 * arrive, in what order, and how often the stop is reported. The fixture puts a marker log on the
 * player's own object and counts stop reports, so the tests read the log's ids and the counter.
 * Time moves in two ways: by running engine frames, or by calling Evaluate with a step in seconds.
 */
#include "platform/anim/SequencePlayer.h"
#include "platform/core/Exception.h"
#include "support/anim/AnimFakes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace SequencePlayerTest {

namespace {

using Platform::Anim::SequencePlayer;
using testing::ElementsAre;

// Records the markers that reach its object, and what it is told to do on one.
class MarkerLog final : public Platform::Engine::ABehaviour, public Platform::Anim::INotificationReceiver {
public:
    // The id is stored before the hook runs, so a hook that stops or replays the sequence still
    // leaves its marker in the log.
    void OnNotify(SequencePlayer& origin, const Platform::Anim::SequenceMarker& marker) override {
        Ids.push_back(marker.id);
        if (OnMarker) OnMarker(origin, marker.id);
    }
    std::vector<std::string> Ids;
    std::function<void(SequencePlayer&, const std::string&)> OnMarker;
};

class SequencePlayerTest : public testing::Test {
protected:
    // The markers are listed out of time order (0.5, 0.2, 1.0) so that a player sending them in
    // list order would fail. The last sits exactly on the sequence's end at 1.0 s.
    SequencePlayerTest()
        : table(
              Support::Anim::ClipTableBuilder()
                  .Sequence("Intro", 1.0f, {"Camera", "Door"}, {{0.5f, "B"}, {0.2f, "A"}, {1.0f, "CompleteAnimation"}})
                  .Build()),
          director(world.Object("Director").AddBehaviour<SequencePlayer>(world.clock)),
          markers(director.Owner().AddBehaviour<MarkerLog>()) {
        director.Stopped().Subscribe([this](SequencePlayer&) { ++stopped; });
        director.Asset(table->Sequence("Intro"));
    }

    // Declaration order matters here: members are built in this order, the director needs the
    // world, and the marker log is added to the director's owner.
    Support::Anim::AnimWorld world{0.1};
    std::shared_ptr<const Platform::Anim::AnimationTable> table;
    SequencePlayer& director;
    MarkerLog& markers;
    int stopped = 0;
};

TEST_F(SequencePlayerTest, ListsTracksAndBindsThemToSceneObjects) {
    EXPECT_THAT(std::vector<std::string>(director.Tracks().begin(), director.Tracks().end()),
                ElementsAre("Camera", "Door"));
    auto& door = world.Object("Door");
    EXPECT_TRUE(director.SetBinding("Door", door.GetRef()));
    // Binding a name that is not a track of the asset is refused with false.
    EXPECT_FALSE(director.SetBinding("Window", door.GetRef()));
    EXPECT_EQ(director.GetBinding("Door").Get(), &door);
    // A track that exists but was never bound gives an empty reference.
    EXPECT_FALSE(director.GetBinding("Camera"));
    // Taking the asset away drops the tracks and the bindings made for them.
    director.Asset(nullptr);
    EXPECT_TRUE(director.Tracks().empty());
    EXPECT_FALSE(director.GetBinding("Door"));
}

TEST_F(SequencePlayerTest, MarkersArriveInTimeOrderAndStoppedFiresOnceAtTheEnd) {
    director.Play();
    // Three frames of 0.1 s reach 0.3 s, past "A" at 0.2 and short of "B" at 0.5.
    world.engine.loop.RunFrames(3);
    EXPECT_THAT(markers.Ids, ElementsAre("A"));
    EXPECT_NEAR(director.Time(), 0.3, 1e-6);
    world.engine.loop.RunFrames(10);
    EXPECT_THAT(markers.Ids, ElementsAre("A", "B", "CompleteAnimation"));
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(director.IsPlaying());
    director.Stop(); // not playing: no second report
    EXPECT_EQ(stopped, 1);
}

TEST_F(SequencePlayerTest, OneLargeStepSendsEveryMarkerItCovers) {
    director.Play();
    director.Evaluate(5.0f);
    EXPECT_THAT(markers.Ids, ElementsAre("A", "B", "CompleteAnimation"));
    EXPECT_EQ(stopped, 1);
}

// The second run must log "A" again. Had the time gone on from 0.3, the step to 0.6 would have
// logged "B" instead.
TEST_F(SequencePlayerTest, StopWhilePlayingReportsOnceAndPlayAgainStartsOver) {
    director.Play();
    director.Evaluate(0.3f);
    director.Stop();
    director.Stop();
    EXPECT_EQ(stopped, 1);
    director.Play();
    director.Evaluate(0.3f);
    EXPECT_THAT(markers.Ids, ElementsAre("A", "A"));
}

TEST_F(SequencePlayerTest, AReceiverThatStopsOrReplaysEndsTheStaleStep) {
    markers.OnMarker = [](SequencePlayer& origin, const std::string& id) {
        if (id == "A") {
            origin.Stop();
            origin.Play();
        }
    };
    director.Play();
    director.Evaluate(0.6f); // "A" replays from 0: "B" is not reached in this step
    EXPECT_THAT(markers.Ids, ElementsAre("A"));
    EXPECT_EQ(stopped, 1);
    EXPECT_TRUE(director.IsPlaying());
    EXPECT_DOUBLE_EQ(director.Time(), 0.0);
}

TEST_F(SequencePlayerTest, MovingTheTimeSkipsTheMarkersOnTheWay) {
    director.Play();
    // Setting the time to 0.4 jumps over "A" at 0.2 without sending it. The step of 0.2 then runs
    // to 0.6 and passes "B" at 0.5.
    director.Time(0.4);
    director.Evaluate(0.2f);
    EXPECT_THAT(markers.Ids, ElementsAre("B"));
    EXPECT_THROW(director.Time(NAN), Platform::Exception);
}

TEST_F(SequencePlayerTest, WithoutAnAssetNothingPlays) {
    auto& empty = world.Object("Empty").AddBehaviour<SequencePlayer>(world.clock);
    empty.Play();
    EXPECT_FALSE(empty.IsPlaying());
    // Nothing is asserted here because the call merely has to return: an exception would fail the
    // test.
    empty.Evaluate(1.0f);
}

} // namespace

} // namespace SequencePlayerTest
