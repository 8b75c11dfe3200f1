// The accumulator that holds the scene's signals while a dialogue or the movie mode is up.

#include "ui/framework/simpleui/SignalAccumulator.h"
#include "platform/di/SignalBus.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Held {
    int value;
};

// A bus with one subscriber that writes down what reaches it, and an accumulator in front of the
// bus. The bus is declared first because the accumulator is built from it.
struct AccumulatorWorld {
    AccumulatorWorld() {
        bus.DeclareSignal<Held>();
        token = bus.Subscribe<Held>([this](const Held& signal) {
            heard.push_back(signal.value);
            // Disables the accumulator from inside a delivery. The default of 0 matches no signal
            // here, since the values fired start at 1.
            if (signal.value == disableAt) accumulator.Disable();
        });
    }
    Platform::Di::SignalBus bus{"Gameplay"};
    Ui::Dead::SignalAccumulator accumulator{{bus}};
    Platform::Di::SignalToken token;
    std::vector<int> heard;
    int disableAt = 0;
};

// 1 passes straight through; 2 and 3 are held. Enabling with false leaves them held, so 4
// overtakes them, and 5 joins the queue behind. Enabling with true then delivers 2, 3, 5. Clear
// drops 6, so the last enable has nothing to replay.
TEST(SignalAccumulator, HeldSignalsStayThroughAnEnableWithoutFiringAndComeOutInOrderLater) {
    AccumulatorWorld world;
    world.accumulator.Fire(Held{1});
    world.accumulator.Disable();
    world.accumulator.Fire(Held{2});
    world.accumulator.Fire(Held{3});
    world.accumulator.Enable(false);
    EXPECT_EQ(world.heard, std::vector<int>{1});
    EXPECT_EQ(world.accumulator.HeldCount(), 2u);
    world.accumulator.Fire(Held{4});
    world.accumulator.Disable();
    world.accumulator.Fire(Held{5});
    world.accumulator.Enable(true);
    EXPECT_EQ(world.heard, (std::vector<int>{1, 4, 2, 3, 5}));
    EXPECT_EQ(world.accumulator.HeldCount(), 0u);
    world.accumulator.Disable();
    world.accumulator.Fire(Held{6});
    world.accumulator.Clear();
    world.accumulator.Enable(true);
    EXPECT_EQ(world.heard, (std::vector<int>{1, 4, 2, 3, 5}));
}

// A receiver that opens another held screen while the replay runs keeps the rest for later.
TEST(SignalAccumulator, AReplayStoppedByADisableKeepsTheRestInOrder) {
    AccumulatorWorld world;
    // The subscriber disables on 2, which leaves 3 and 4 held. 5 joins behind them, making three,
    // and the second replay doesn't meet a 2 again, so it runs to the end.
    world.disableAt = 2;
    world.accumulator.Disable();
    for (int value = 1; value <= 4; ++value) world.accumulator.Fire(Held{value});
    world.accumulator.Enable(true);
    EXPECT_EQ(world.heard, (std::vector<int>{1, 2}));
    world.accumulator.Fire(Held{5});
    EXPECT_EQ(world.accumulator.HeldCount(), 3u);
    world.accumulator.Enable(true);
    EXPECT_EQ(world.heard, (std::vector<int>{1, 2, 3, 4, 5}));
}

} // namespace
