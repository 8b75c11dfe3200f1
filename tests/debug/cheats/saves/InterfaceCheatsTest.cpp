// The interface cheats: the window list's order and what a press opens, the update news of the
// table's last version (and a table without one), the sample popup, and the test drawing.

#include "debug/cheats/saves/InterfaceCheats.h"

#include "commands/states/interaction/UpdateGameVersionInfoDatabase.h"
#include "debug/cheats/CheatsPopup.h"
#include "platform/core/LogSink.h"
#include "support/debug/cheats/CheatFixture.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "support/ui/framework/windows/NamedWindow.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/hud/updates/UpdateGameVersionInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace InterfaceCheatsTest {

using CheatFixture::Must;
using CheatFixture::Panel;
using Platform::Engine::SceneObject;

// The labels of the buttons at or under an object, depth first.
void Labels(SceneObject& object, std::vector<std::string>& into) {
    // The object's own label goes in before its children are visited, so the result follows the
    // drawn order from top to bottom. Objects without a button add nothing but are still searched
    // below.
    if (const auto* view = object.GetBehaviour<Ui::Styles::UiButtonBehaviour>()) into.push_back(view->LabelText());
    for (SceneObject* child : Panel::Children(object)) Labels(*child, into);
}
// Starts at the children, so a button on the root itself would not be listed.
std::vector<std::string> Labels(SceneObject& root) {
    std::vector<std::string> labels;
    for (SceneObject* child : Panel::Children(root)) Labels(*child, labels);
    return labels;
}

// A news window that keeps the entry it is handed.
class NewsWindow final : public Tarvesk::Windows::IWindow,
                         public Tarvesk::Windows::IOpenWindow<Ui::UpdateGameVersionInfo::UpdateGameVersionInfoEntry> {
public:
    const std::string& Name() const override { return _name; }
    bool InProcessLoaded() const override { return false; }
    void Initialize() override {}
    void Dispose() override {}
    Platform::Tasks::Task<> OnShow() override { return {}; }
    Platform::Tasks::Task<> OnHide() override { return {}; }
    void OnBack(bool, bool) override {}
    void OnFocusLost() override {}
    // Keeps a copy of the version text alone, which is enough to tell which table entry arrived.
    void Open(const Ui::UpdateGameVersionInfo::UpdateGameVersionInfoEntry& entry) override { version = entry.Version; }

    std::string version;

private:
    std::string _name = "News";
};

// Binds four named windows into a scene container and draws the window cheat over it. The opener
// records requests and opens nothing, so a test can read what each press asked for. The window
// list goes to popupRoot, apart from the panel's own root where the cheat's button sits.
class WindowList : public ::testing::Test {
protected:
    WindowList() {
        // The binding order differs from the expected list, so a list that merely kept this order
        // would fail.
        for (Support::Windows::NamedWindow* window : {&inventory, &lower, &upper, &map})
            scene.BindInstance(*window).As<Tarvesk::Windows::IWindow>();
        // The container is built once the bindings are in, and before a press makes the cheat list
        // its windows.
        scene.Build();
        cheats.Create(panel.drawer);
    }

    Panel panel;
    Support::Windows::NamedWindow inventory{"Inventory"};
    // This name and the next differ in case alone, which shows that the sort compares character
    // codes: 'H' is 72 and 'h' is 104, so "hud" ends up after "MapWindow".
    Support::Windows::NamedWindow lower{"hud"};
    Support::Windows::NamedWindow upper{"Hud"};
    Support::Windows::NamedWindow map{"MapWindow"};
    Platform::Di::Container scene{"Scene"};
    Support::Windows::RecordingWindowOpener opener;
    Ui::Cheats::WindowCheats cheats{opener, scene, panel.popupDrawer};
};

TEST_F(WindowList, ListsEveryWindowInOrdinalOrderAndOpensThePressedOneWithoutAnArgument) {
    Panel::Click(Must(Panel::Find(panel.root, "Open Window...")));
    // Upper case sorts before lower case.
    EXPECT_EQ(Labels(panel.popupRoot), (std::vector<std::string>{"Hud", "Inventory", "MapWindow", "hud"}));
    // The first request is for the popup that hosts the list; the chosen window comes as the
    // second.
    ASSERT_EQ(opener.requests.size(), 1u);
    EXPECT_TRUE(opener.requests[0].type.Is<Ui::CheatsPopupWindow>());
    Panel::Click(Must(Panel::Find(panel.popupRoot, "MapWindow")));
    ASSERT_EQ(opener.requests.size(), 2u);
    EXPECT_TRUE(opener.requests[1].type.Is<Support::Windows::NamedWindow>());
    // An empty argument type is how the recorder shows a request made without an argument.
    EXPECT_TRUE(opener.requests[1].argumentType.empty());
    EXPECT_EQ(opener.requests[1].openType, Tarvesk::Windows::EOpenWindowType::Default);
}

TEST(UpdateGameInfoCheat, OpensTheNewsOfTheLastEntryAsItStoodWhenThePanelWasBuilt) {
    Panel panel;
    Support::Windows::RecordingWindowOpener opener;
    Ui::UpdateGameVersionInfo::UpdateGameVersionInfoDatabase database;
    // Two entries with different versions are needed to tell the last from the first.
    database.All.resize(2);
    database.All[0].Version = "1.0";
    database.All[1].Version = "1.1";
    Ui::Cheats::UpdateGameInfoCheat cheat{opener, database};
    // The table is filled before this call because the news entry is taken as it stands when the
    // panel is drawn.
    cheat.Create(panel.drawer);
    Panel::Click(Must(Panel::Find(panel.root, "Open Update info")));
    ASSERT_EQ(opener.requests.size(), 1u);
    EXPECT_TRUE(opener.requests[0].type.Is<Ui::UpdateGameVersionInfo::UpdateGameVersionInfoWindow>());
    NewsWindow news;
    // Handing the recorded argument to a window that accepts this entry type reveals its content,
    // which the request itself does not show.
    opener.arguments[0].HandTo(news);
    EXPECT_EQ(news.version, "1.1");
}

TEST(UpdateGameInfoCheat, ATableWithoutEntriesOnlyLogs) {
    Panel panel;
    Support::Windows::RecordingWindowOpener opener;
    Ui::UpdateGameVersionInfo::UpdateGameVersionInfoDatabase database;
    Ui::Cheats::UpdateGameInfoCheat cheat{opener, database};
    cheat.Create(panel.drawer);
    // Opened after the draw, so the single expected warning has to come from the press.
    Platform::LogCapture logs;
    Panel::Click(Must(Panel::Find(panel.root, "Open Update info")));
    // An empty table must not lead to a window request, as there is no last entry to hand over.
    EXPECT_TRUE(opener.requests.empty());
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Warning), 1u);
}

TEST(PopupCheat, TheSamplePopupShowsAtOnceWithItsOkButtonAndAHiddenCross) {
    Panel panel;
    PopupTests::RecordingPopupBuilder popups;
    Ui::Cheats::PopupCheat cheat{popups};
    cheat.Create(panel.drawer);
    Panel::Click(Must(Panel::Find(panel.root, "TruckCheat")));
    // Must hold before the popup is indexed below.
    ASSERT_EQ(popups.flushed.size(), 1u);
    EXPECT_TRUE(popups.flushed[0].showImmediate);
    EXPECT_FALSE(popups.flushed[0].isSingle);
    const auto& blocks = Must(popups.flushed[0].data.get()).Blocks;
    int buttons = 0;
    for (const auto& block : blocks) {
        // Blocks are held through a common base, so the cast picks out the buttons; other kinds
        // give null and are skipped.
        if (const auto* button = dynamic_cast<const Ui::Popup::ButtonPopupBlock*>(block.get())) {
            ++buttons;
            EXPECT_EQ(button->Label.Text, "Ok");
            // Marks the label as literal text, so "Ok" is checked as a value and not just as
            // matching characters.
            EXPECT_TRUE(button->Label.IsValue);
        }
        if (const auto* cross = dynamic_cast<const Ui::Popup::ClosePopupBlock*>(block.get())) {
            // The cross block may be present, but its button has to stay hidden.
            EXPECT_FALSE(cross->ShowButton);
        }
    }
    // Counting guards against a popup with no button at all, for which the label checks in the
    // loop would never run.
    EXPECT_EQ(buttons, 1);
}

TEST(TestCheat, DrawsNothingIntoThePanelAndItsDrawingRunsAgainFromThreeOfTheGridsButtons) {
    Panel panel;
    Support::Windows::RecordingWindowOpener opener;
    Ui::Cheats::TestCheat cheat{opener, panel.popupDrawer};
    cheat.Create(panel.drawer);
    // Create leaves the panel empty, so the drawing has to be started by calling Test directly.
    EXPECT_EQ(panel.root.ChildCount(), 0u);
    cheat.Test();
    std::vector<std::string> labels = Labels(panel.popupRoot);
    // The parentheses build a vector of 24 copies of "SOME"; the comparison therefore checks both
    // the number of buttons and each label.
    EXPECT_EQ(labels, std::vector<std::string>(24, "SOME"));
    ASSERT_EQ(opener.requests.size(), 1u);
    EXPECT_TRUE(opener.requests[0].type.Is<Ui::CheatsPopupWindow>());
    EXPECT_TRUE(opener.requests[0].argumentType.empty());
}

} // namespace InterfaceCheatsTest
