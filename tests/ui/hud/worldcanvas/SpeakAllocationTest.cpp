// After warm-up a frame that shows three speech lines on reused elements allocates nothing: no
// element, buffer or text builder, and the formatter writes each line into the system's own text.

#include "support/core/CountingScope.h"
#include "support/ui/hud/SpeechScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Ecs::Games::EMessageType;

// Hands the markup back as it stands, in place when asked to, as the game's formatter does.
class CountedFormatter final : public Zelk::BbCode::IBbCodeFormatter {
public:
    std::string Parse(std::string_view value) override { return std::string(value); }
    void ParseInto(std::string_view value, std::string& into) override { into.assign(value); }
    std::string Localize(std::string_view domainKey) override { return Parse(domainKey); }
    std::string Localize(std::string_view, std::string_view key) override { return Parse(key); }
};

struct CountedScene : Support::WorldCanvas::SpeechScene {
    CountedFormatter counted;
    Ecs::WorldCanvas::SpeakWorldCanvasSystem countedSystem{{counted, icons, actions, dudero, game, worldCanvas}};
};

TEST(SpeakAllocation, ThreeLinesOnReusedElementsAllocateNothing) {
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

    std::size_t all = 0;
    {
        Support::Counting::Scope scope;
        show();
        all = scope.Count();
    }
    EXPECT_EQ(scene.OfTemplate("SpeakMessage").size(), 3u) << "no element made";
    EXPECT_EQ(scene.Lines(creature).size(), 3u) << "all three show";
    std::vector<std::string> labels;
    for (const WorldCanvasEntity* line : scene.Lines(creature)) labels.push_back(line->label().Value);
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, (std::vector<std::string>{"[Dialogue]Ha[/Dialogue]", "[Dialogue]Hm[/Dialogue]",
                                                "[Dialogue]Ho[/Dialogue]"}));
    EXPECT_EQ(all, 0u);
}

} // namespace
