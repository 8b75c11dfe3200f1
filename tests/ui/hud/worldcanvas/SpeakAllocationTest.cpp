// After warm-up a frame that shows three speech lines on reused elements allocates no element,
// buffer or text builder. The formatter hands back a new text for each line: those allocations are
// counted apart and reported.

#include "support/core/CountingScope.h"
#include "support/ui/hud/SpeechScene.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>

namespace {

using Ecs::Games::EMessageType;

// Counts what its Parse allocates, apart from the rest of the frame.
class CountedFormatter final : public Zelk::BbCode::IBbCodeFormatter {
public:
    std::string Parse(std::string_view value) override {
        const std::size_t before = Support::Counting::allocations;
        std::string text(value);
        allocations += Support::Counting::allocations - before;
        return text;
    }
    std::string Localize(std::string_view domainKey) override { return Parse(domainKey); }
    std::string Localize(std::string_view, std::string_view key) override { return Parse(key); }
    std::size_t allocations = 0;
};

struct CountedScene : Support::WorldCanvas::SpeechScene {
    CountedFormatter counted;
    Ecs::WorldCanvas::SpeakWorldCanvasSystem countedSystem{{counted, icons, actions, dudero, game, worldCanvas}};
};

TEST(SpeakAllocation, ThreeLinesOnReusedElementsAllocateNothingButTheFormattersTexts) {
    CountedScene scene;
    GameEntity& creature = scene.Creature();
    const auto show = [&] {
        // Short texts: the queue's strings need no room of their own.
        for (const char* text : {"Hm", "Ha", "Ho"})
            creature.speak().Messages.push_back({EMessageType::Dialogue, text, true, 2.0f});
        scene.countedSystem.Execute();
    };
    // Their views finish them.
    const auto finish = [&] {
        for (WorldCanvasEntity* line : scene.OfTemplate("SpeakMessage")) line->isRecycle(true);
    };
    Ecs::Games::GameContextExtensions::Speak(creature, EMessageType::Dialogue, "Hi", true, 2.0f);
    scene.countedSystem.Execute();
    finish();
    for (int i = 0; i < 3; ++i) {
        show();
        finish();
    }
    ASSERT_EQ(scene.OfTemplate("SpeakMessage").size(), 3u);

    scene.counted.allocations = 0;
    std::size_t all = 0;
    {
        Support::Counting::Scope scope;
        show();
        all = scope.Count();
    }
    EXPECT_EQ(scene.OfTemplate("SpeakMessage").size(), 3u) << "no element made";
    EXPECT_EQ(scene.Lines(creature).size(), 3u) << "all three show";
    std::cout << "[ formatter ] " << scene.counted.allocations << " allocations in Parse for 3 lines\n";
    RecordProperty("ParseAllocations", static_cast<int>(scene.counted.allocations));
    EXPECT_EQ(all - scene.counted.allocations, 0u) << "only the formatter's texts allocate";
}

} // namespace
