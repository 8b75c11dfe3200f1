// The touch surface: pointer events recorded as touch records and handed over once a frame, in
// order, when something changed or a drag goes on.

#include "ui/controls/DragBehaviour.h"
#include "platform/ui/RectTransform.h"
#include "support/engine/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Platform::Ui::PointerEventData;
using Ui::Hud::ETouchState;
using Ui::Hud::TouchEvent;

class DragBehaviourTest : public ::testing::Test {
protected:
    DragBehaviourTest() {
        Platform::Engine::SceneObject& object = engine.host.CreateObject("Surface");
        object.AddBehaviour<Platform::Ui::RectTransform>();
        // The surface hangs on the engine's loop, so a recorded event reaches the subscriber when
        // a test calls RunFrame().
        surface = &object.AddBehaviour<Ui::Controls::DragBehaviour>(engine.loop);
    }
    PointerEventData& At(float x, float y, int finger = 3) {
        data.pointerId = finger;
        // Must come before the position is overwritten, since the delta is measured from the
        // previous event: from (12, 10) to (20, 15) gives (8, 5).
        data.delta = {x - data.position.x, y - data.position.y};
        data.position = {x, y};
        return data;
    }
    // The surface keeps one subscriber; a further Subscribe() replaces it.
    void Subscribe() {
        surface->Subscribe([this](const TouchEvent& e) { heard.push_back(e); });
    }
    std::vector<ETouchState> States() const {
        std::vector<ETouchState> states;
        for (const TouchEvent& e : heard) states.push_back(e.State);
        return states;
    }

    Support::Engine::HeadlessEngine engine;
    Ui::Controls::DragBehaviour* surface = nullptr;
    PointerEventData data;
    std::vector<TouchEvent> heard;
};

TEST_F(DragBehaviourTest, EventsReachTheSubscriberInOrderAtTheNextFrame) {
    Subscribe();
    surface->OnPointerDown(At(10, 10));
    surface->OnBeginDrag(At(12, 10));
    surface->OnDrag(At(20, 15));
    EXPECT_TRUE(heard.empty()) << "nothing during the event itself";
    engine.loop.RunFrame();
    EXPECT_EQ(States(), (std::vector<ETouchState>{ETouchState::Pressed, ETouchState::BeginDrag, ETouchState::Drag}));
    EXPECT_EQ(heard.back().Finger, 3);
    EXPECT_EQ(heard.back().Position, (Platform::Vector2{20, 15}));
    EXPECT_EQ(heard.back().Delta, (Platform::Vector2{8, 5}));
    EXPECT_FALSE(heard.back().Target.IsAlive());

    heard.clear();
    surface->OnDrag(At(30, 15));
    engine.loop.RunFrame();
    EXPECT_EQ(States(), (std::vector<ETouchState>{ETouchState::Drag})) << "the same state, but dragging";

    heard.clear();
    // Ends the drag, and the lift follows in the same frame. Both records are handed over, not
    // just the latest state.
    surface->OnEndDrag(At(31, 15));
    surface->OnPointerUp(At(31, 15));
    engine.loop.RunFrame();
    EXPECT_EQ(States(), (std::vector<ETouchState>{ETouchState::EndDrag, ETouchState::Released}));
    heard.clear();
    // With no new record and no drag there is nothing to hand over, even though a subscriber is
    // listening.
    engine.loop.RunFrame();
    EXPECT_TRUE(heard.empty());
}

TEST_F(DragBehaviourTest, WithoutASubscriberEventsWaitAndTheLastOneDecides) {
    surface->OnPointerDown(At(1, 1));
    surface->OnPointerUp(At(1, 1));
    surface->OnPointerClick(At(1, 1));
    engine.loop.RunFrame();
    // A frame without a subscriber must not throw records away: all three are still queued.
    EXPECT_EQ(surface->Pending(), 3u);
    Subscribe();
    // The last record, Click, decides for the whole queue. Nothing was handed over before, so it
    // counts as a change and all three go out in this one frame.
    engine.loop.RunFrame();
    EXPECT_EQ(States(), (std::vector<ETouchState>{ETouchState::Pressed, ETouchState::Released, ETouchState::Click}));
}

TEST_F(DragBehaviourTest, AnUnchangedStateWithoutADragIsHeldUntilTheStateChanges) {
    Subscribe();
    surface->OnPointerDown(At(1, 1));
    engine.loop.RunFrame();
    heard.clear();
    // Pressed again, as last handed over, and no drag: it waits.
    surface->OnPointerDown(At(2, 2));
    engine.loop.RunFrame();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(surface->Pending(), 1u);
    // Released differs from the Pressed last handed over, so the queue is let go, and the waiting
    // Pressed goes out ahead of it.
    surface->OnPointerUp(At(2, 2));
    engine.loop.RunFrame();
    EXPECT_EQ(States(), (std::vector<ETouchState>{ETouchState::Pressed, ETouchState::Released}));
    EXPECT_EQ(surface->Pending(), 0u);
}

TEST_F(DragBehaviourTest, ASubscriberReplacedDuringAHandOverHearsItToTheEnd) {
    int later = 0;
    surface->Subscribe([&](const TouchEvent& e) {
        heard.push_back(e);
        // Replaces the callback while it is running. The hand-over therefore has to keep the one
        // it began with, or Released would go to the new subscriber and the running function would
        // lose its captures.
        surface->Subscribe([&](const TouchEvent&) { ++later; });
    });
    surface->OnPointerDown(At(1, 1));
    surface->OnPointerUp(At(1, 1));
    engine.loop.RunFrame();
    EXPECT_EQ(States(), (std::vector<ETouchState>{ETouchState::Pressed, ETouchState::Released}));
    // Pressed differs from the Released that went out last, so the next frame hands it over
    // without waiting.
    surface->OnPointerDown(At(1, 1));
    engine.loop.RunFrame();
    EXPECT_EQ(later, 1) << "the new subscriber from the next hand-over on";
}

TEST_F(DragBehaviourTest, ASubscriberOfADestroyedSurfaceIsDropped) {
    Subscribe();
    surface->OnPointerDown(At(1, 1));
    // Comes between recording and hand-over: a record is queued and a subscriber set, yet the
    // frame must call nobody. The surface pointer is not used after this.
    surface->Owner().Destroy();
    engine.loop.RunFrame();
    EXPECT_TRUE(heard.empty());
}

} // namespace
