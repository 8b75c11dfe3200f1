// The multi-touch record: fingers by id in arrival order, the latest record of a finger, and the
// anchor finger dropped when only one finger is left on the screen.

#include "ui/controls/TouchController.h"
#include "platform/core/Exception.h"
#include "platform/engine/Input.h"

#include <gtest/gtest.h>

namespace {

using Ui::Controls::TouchController;
using Ui::Hud::ETouchState;
using Ui::Hud::TouchEvent;

// Builds a record with y at 0. The state defaults to Drag, so a test names a state only where it
// matters.
TouchEvent Finger(int finger, float x, ETouchState state = ETouchState::Drag) {
    TouchEvent e;
    e.Finger = finger;
    e.State = state;
    e.Position = {x, 0.0f};
    return e;
}

class TouchControllerTest : public ::testing::Test {
protected:
    // Sets how many touches the input reports. This is separate from the number of records in the
    // controller, and PutAnchor is tested on the difference between the two.
    void Screen(int touches) { input.SetTouches(std::vector<Behaviours::Touch>(static_cast<std::size_t>(touches))); }

    Behaviours::HeadlessInput input;
    // Built from the input, which is therefore declared first.
    TouchController controller{input};
};

TEST_F(TouchControllerTest, FingersKeepTheirArrivalOrderAndTheLatestRecordWins) {
    controller.SetTouch(Finger(7, 1.0f));
    controller.SetTouch(Finger(3, 2.0f));
    // A second record for finger 7 replaces the first in its place: position 5 and EndDrag are
    // kept, while the count stays at 2 and the order at 7, 3.
    controller.SetTouch(Finger(7, 5.0f, ETouchState::EndDrag));

    EXPECT_EQ(controller.Count(), 2);
    EXPECT_EQ(controller.TouchA().Finger, 7) << "the first to arrive stays first";
    EXPECT_EQ(controller.TouchA().Position.x, 5.0f);
    EXPECT_EQ(controller.TouchA().State, ETouchState::EndDrag);
    EXPECT_EQ(controller.TouchB().Finger, 3);

    // Position and state differ from the stored record here, so the finger id alone decides what
    // is removed.
    controller.RemoveTouch(Finger(7, 0.0f));
    EXPECT_EQ(controller.Count(), 1);
    EXPECT_EQ(controller.TouchA().Finger, 3) << "the second finger moves up";
    controller.RemoveTouch(Finger(9, 0.0f));
    EXPECT_EQ(controller.Count(), 1) << "an unknown finger is no error";
}

TEST_F(TouchControllerTest, AskingForAMissingFingerFailsClearly) {
    EXPECT_THROW((void)controller.TouchA(), Platform::Exception);
    controller.SetTouch(Finger(0, 1.0f));
    EXPECT_NO_THROW((void)controller.TouchA());
    try {
        (void)controller.TouchB();
        FAIL() << "TouchB with one finger";
    } catch (const Platform::Exception& e) {
        // The message gives the place asked for and then the number of records held: the second of
        // one.
        EXPECT_EQ(e.Message(), "[TouchController] TouchB asked for finger 2 of 1");
    }
}

TEST_F(TouchControllerTest, PutAnchorDropsFingerOneOnlyWithOneTouchOnTheScreen) {
    struct Case {
        int touchesOnScreen;
        int lifted;
        // The number of records left in the controller, not of touches on the screen.
        int expectedCount;
    };
    // With one touch on the screen finger 1 goes, even when the record passed in is finger 0's.
    // With two touches or none both records stay, even when it is finger 1's.
    for (const Case& c : {Case{1, 0, 1}, Case{1, 1, 1}, Case{2, 0, 2}, Case{0, 1, 2}}) {
        SCOPED_TRACE(testing::Message() << c.touchesOnScreen << " on screen, record of finger " << c.lifted);
        // A new controller for each row, since a removed finger would otherwise be missing in the
        // next one.
        TouchController fresh{input};
        fresh.SetTouch(Finger(0, 1.0f));
        fresh.SetTouch(Finger(1, 2.0f));
        Screen(c.touchesOnScreen);
        fresh.PutAnchor(Finger(c.lifted, 0.0f, ETouchState::Click));
        // Fatal on purpose: TouchA below throws when there is no record.
        ASSERT_EQ(fresh.Count(), c.expectedCount);
        EXPECT_EQ(fresh.TouchA().Finger, 0) << "finger 0 is never the one removed";
        EXPECT_EQ(fresh.Touches.contains(1), c.expectedCount == 2);
    }
}

} // namespace
