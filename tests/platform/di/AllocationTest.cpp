// The frame phases walk prebuilt lists: once initialized, a tick allocates nothing.

#include "support/core/CountingScope.h"

#include "platform/di/Container.h"

#include <gtest/gtest.h>

namespace AllocationTest {

namespace {

namespace Di = Platform::Di;

// Listed under four interfaces, one object is reached by each of the four phases, and they share a
// single count.
class Counter : public Di::ITickable, public Di::ILateTickable, public Di::IFixedTickable, public Di::IGuiRenderable {
public:
    using Injection = Di::Interfaces<Di::ITickable, Di::ILateTickable, Di::IFixedTickable, Di::IGuiRenderable>;
    void Tick() override { ++calls; }
    void LateTick() override { ++calls; }
    void FixedTick() override { ++calls; }
    void GuiRender() override { ++calls; }
    int calls = 0;
};

// Each number gives a distinct type, so the container holds three separate bindings.
template <int N>
class Numbered final : public Counter {};

TEST(AllocationTest, FramePhasesAllocateNothing) {
    Di::Container container("Scene");
    container.Bind<Numbered<1>>();
    container.Bind<Numbered<2>>();
    container.Bind<Numbered<3>>();
    container.Build();
    container.Kernel().Initialize();

    // Starts after Initialize, so what building and initializing allocate is not counted.
    Support::Counting::Scope scope;
    for (int frame = 0; frame < 10; ++frame) {
        container.Kernel().FixedTick();
        container.Kernel().Tick();
        container.Kernel().LateTick();
        container.Kernel().Gui();
    }
    EXPECT_EQ(scope.Count(), 0u);
    // 10 frames of 4 phases make 40 calls on the one instance, which shows the phases did run and
    // the zero above is not that of empty lists.
    EXPECT_EQ(container.Resolve<Numbered<2>>().calls, 40);
}

} // namespace

} // namespace AllocationTest
