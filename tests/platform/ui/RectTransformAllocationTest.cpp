// A rectangle (with its image) resized every frame, as a damage number's background is on every hit, tells its
// listeners and moves its children without allocating.

#include "support/core/CountingScope.h"
#include "support/ui/UiFixture.h"

#include "platform/ui/RectTransform.h"

namespace RectTransformAllocationTest {
namespace {

using namespace Platform::Ui;

struct CountingListener final : Platform::Engine::ABehaviour, IRectDimensionsListener {
    void OnRectTransformDimensionsChange() override { ++heard; }
    int heard = 0;
};

class RectTransformAllocation : public Tests::UiFixture {};

TEST_F(RectTransformAllocation, AResizedRectangleWithListenersAndChildrenAllocatesNothing) {
    auto& background = Box(*canvasObject, "Background", 500, 500, 60, 20);
    auto& listener = background.AddBehaviour<CountingListener>();
    auto& text = Box(background, "Text", 0, 0, 40, 10);
    text.AddBehaviour<CountingListener>(); // a child moved with its parent tells its own
    auto* rect = background.GetBehaviour<RectTransform>();
    ASSERT_NE(rect, nullptr);
    rect->SizeDelta({61.0f, 20.0f}); // warm

    const int heard = listener.heard;
    std::size_t allocations = 0;
    {
        const Support::Counting::Scope counting;
        for (int hit = 0; hit < 100; ++hit) rect->SizeDelta({62.0f + static_cast<float>(hit % 30), 20.0f});
        allocations = counting.Count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(listener.heard - heard, 100) << "every new size is heard";
}

} // namespace
} // namespace RectTransformAllocationTest
