/*
 * Builds UI objects from JSON templates and checks the three ways this can go. A template file
 * registered with the assets is instantiated over frames, laid out and clicked; a template added
 * as text is copied at once, in its parent's space or at its world place; and a faulty template is
 * refused with a message that says where and why. The tests share the fixture's canvas and the
 * template store, which has to know a template before a copy is asked for.
 */
#include "support/ui/UiFixture.h"

#include "platform/core/Exception.h"
#include "platform/engine/WorldPose.h"
#include "platform/ui/Controls.h"
#include "platform/ui/UiDump.h"
#include "platform/ui/ViewTemplate.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace TemplateTest {
namespace {

using namespace Platform::Ui;

class TemplateTest : public Tests::UiFixture {
protected:
    // Built anew for each test, so a template added in one is unknown in the next.
    ViewTemplates templates;
};

TEST_F(TemplateTest, APanelFromContentIsInstantiatedLaidOutAndClicked) {
    templates.AddFile(std::filesystem::path(VARNHOLT_CONTENT_DIR) / "ui" / "QuestPanel.json");
    // Lets the asset system find the template by name; the request below goes to the assets and
    // not to the store.
    templates.RegisterWith(engine.assets);
    auto handle = engine.assets.InstantiateAsync("QuestPanel", canvasObject);
    EXPECT_EQ(canvasObject->ChildCount(), 0u); // not before the next frame
    engine.loop.RunFrame();
    ASSERT_TRUE(handle.Succeeded());
    auto* panel = handle.Result().Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Parent(), canvasObject);
    // The tap further down aims at the button's rectangle, so the layout has to be finished first.
    engine.loop.RunFrame(); // laid out at the end of a frame

    auto& close = panel->Child(1);
    auto& closeRect = *close.GetBehaviour<RectTransform>();
    EXPECT_EQ(closeRect.Size(), (Platform::Vector2{380, 60}));
    auto* button = close.GetBehaviour<Button>();
    ASSERT_NE(button, nullptr);
    int clicks = 0;
    button->OnClick().Subscribe([&] { ++clicks; });
    driver.Tap(close);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(DumpTree(*panel), ::testing::HasSubstr("  Title active rect=("));
    EXPECT_THAT(DumpTree(*panel), ::testing::HasSubstr("text=\"<b>Quests</b>\""));
}

TEST_F(TemplateTest, ACopyIsMadeAtOnceKeepingItsWorldPlaceWhenAsked) {
    // Copies made directly by the store need a host to create their objects in, so it is set
    // before the first one.
    templates.Host(&engine.host);
    templates.Add("Dot", R"({"name": "Dot", "components": [{"kind": "RectTransform", "anchoredPosition": [5, 6]}]})");
    auto& local = templates.Instantiate("Dot", canvasObject);
    EXPECT_EQ(local.GetBehaviour<RectTransform>()->AnchoredPosition(), (Platform::Vector2{5, 6}));
    auto& holder = canvasObject->CreateChild("Holder");
    holder.LocalPosition({100, 0, 0});
    auto& kept = templates.Instantiate("Dot", &holder, true);
    // The template's place is read as a world place: the holder sits 1060 pixels right on the screen.
    EXPECT_EQ(kept.LocalPosition().x, 5 - 1060);
    EXPECT_EQ(Platform::Engine::PoseOf(kept).position, (Platform::Vector3{5, 6, 0}));
}

TEST_F(TemplateTest, ABadTemplateIsRefusedWithItsName) {
    // Each row pairs a faulty template with a part of the message it must cause. Places inside a
    // template use its own names, as in "P/C:Label", while the name it was added under is checked
    // separately. The last row stops before the column number, so just the line is fixed.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": "P", "components": [{"kind": "Hologram"}]})", "unknown component kind \"Hologram\""},
        {R"({"name": "P", "components": [{"kind": "Image", "color": [1, 2]}]})", "\"color\" is not a list of 4"},
        {R"({"name": "P", "components": [{"kind": "Image", "sprite": "nope"}]})", "unknown sprite \"nope\""},
        {R"({"name": "P", "children": [{"name": "C", "components": [{"kind": "Label", "fontSize": 1.5}]}]})",
         "at \"P/C:Label\": \"fontSize\" is not a whole number"},
        {R"({"name": "P", "colour": 1})", "unknown key \"colour\""},
        {R"({"name": )", "is not JSON"},
        {R"({"name": "P", "name": "Q"})", "gives a key twice: line 1, column "},
    };
    for (const auto& [json, why] : cases) {
        SCOPED_TRACE(json);
        // Caught by hand because the message is checked as well as the type. If the template is
        // accepted, FAIL leaves the whole test and the rows after it don't run.
        try {
            templates.Add("BrokenPanel", json);
            FAIL() << "accepted";
        } catch (const Platform::DataException& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr("\"BrokenPanel\""));
            EXPECT_THAT(error.what(), ::testing::HasSubstr(why));
        }
        // A refused template must leave nothing behind, which also keeps the name free for the
        // next row.
        EXPECT_FALSE(templates.Has("BrokenPanel"));
    }
}

} // namespace

} // namespace TemplateTest
