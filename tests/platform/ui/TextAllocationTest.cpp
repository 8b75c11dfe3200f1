// A label rewritten with short rich texts, as a damage number is on every hit, measures and draws
// them in its own storage: once it has shown the longest, it allocates nothing.

#include "support/core/CountingScope.h"
#include "support/ui/UiFixture.h"

#include "platform/ui/Label.h"

#include <string>

namespace TextAllocationTest {
namespace {

using namespace Platform::Ui;

class TextAllocation : public Tests::UiFixture {};

TEST_F(TextAllocation, ALabelRewrittenMeasuredAndDrawnAllocatesNothingOnceWarm) {
    auto& object = Box(*canvasObject, "Number", 500, 500, 60, 20);
    Label& label = object.AddBehaviour<Label>();
    label.FontSize(10);
    // Written from the same buffers every time, as the number's text is.
    std::string text;
    text.reserve(64);
    const auto show = [&](int number, bool critical) {
        text.assign(critical ? "<#FFB02E><b><size=30>" : "<#FFFFFF>");
        text.append(std::to_string(number));
        text.append(critical ? "</size></b></color>" : "</color>");
        label.SetCharArray(text);
        return label.PreferredSize().x + label.TextBounds().width + static_cast<float>(label.LineCount()) +
               static_cast<float>(label.Mesh().CurrentVertCount());
    };
    label.WordWrap(true);
    show(99999, true); // the longest text it will show
    float measured = 0.0f;
    std::size_t allocations = 0;
    {
        const Support::Counting::Scope counting;
        for (int hit = 0; hit < 200; ++hit) measured += show(hit * 37 % 100000, hit % 7 == 0);
        allocations = counting.Count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_GT(measured, 0.0f);
    EXPECT_EQ(label.VisibleTextString(), std::to_string(199 * 37 % 100000));
}

} // namespace
} // namespace TextAllocationTest
