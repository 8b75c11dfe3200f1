// The favourites of the cheat panel: the button and popup they are chosen in, the stored selection
// and what the panel's refresh shows; the information label's systems and the text channels.

#include "debug/cheats/CheatConfig.h"
#include "debug/cheats/CheatsPopup.h"
#include "debug/cheats/CheatsSystems.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/LogSink.h"
#include "platform/core/TypeText.h"
#include "platform/engine/Preferences.h"
#include "support/debug/cheats/CheatFixture.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/testhelpers/TestHelperPanel.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace CheatConfigTest {

using CheatFixture::Must;
using CheatFixture::Panel;
using Platform::Engine::SceneObject;
using Ui::Cheats::CheatConfig;

// Preferences held in a map for the length of one test. Only strings are stored: integers and
// floats are dropped when set and read back as the default passed in.
class MemoryPreferences final : public Platform::Engine::IPreferences {
public:
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        // The map is keyed by std::string and has no lookup by view, so the key is copied for each
        // search.
        const auto found = strings.find(std::string(key));
        return found != strings.end() ? found->second : std::string(defaultValue);
    }
    std::int32_t GetInt(std::string_view, std::int32_t defaultValue) const override { return defaultValue; }
    float GetFloat(std::string_view, float defaultValue) const override { return defaultValue; }
    void SetString(std::string_view key, std::string_view value) override {
        strings[std::string(key)] = std::string(value);
    }
    void SetInt(std::string_view, std::int32_t) override {}
    void SetFloat(std::string_view, float) override {}
    bool HasKey(std::string_view key) const override { return strings.contains(std::string(key)); }
    void DeleteKey(std::string_view key) override { strings.erase(std::string(key)); }
    void DeleteAll() override { strings.clear(); }
    bool Save() override {
        // Nothing is written anywhere; the count lets a test tell how often the code asked for a
        // save.
        ++saves;
        return true;
    }
    const Platform::Result<>& ReadAtStart() const override { return _read; }

    // Public, so that a test can plant a stored selection before the panel is drawn and compare
    // the exact text afterwards.
    std::map<std::string, std::string> strings;
    int saves = 0;

private:
    Platform::Result<> _read;
};

// Opens no window and only notes what was asked for, so a click on the favourites button can be
// checked without a window system.
class Opener final : public Tarvesk::Windows::IWindowOpener {
public:
    // Counts the call and leaves the two notes about the argument as they were.
    void OpenWindow(const Ui::WindowTypeKey&, Tarvesk::Windows::EOpenWindowType) override { ++opened; }
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::WindowArgument argument,
                    Tarvesk::Windows::EOpenWindowType) override {
        ++opened;
        // Overwritten by each call with an argument, so it describes the latest opening and not
        // whether the popup was ever opened.
        popupOpened = type == Ui::WindowTypeKey::Of<Ui::CheatsPopupWindow>();
        argumentType = argument.TypeName();
    }
    void RootWindow() override {}
    void BackWindow() override {}

    int opened = 0;
    bool popupOpened = false;
    std::string argumentType;
};

// A cheat of two controls: a button that asks to show, and one whose condition says no.
class PlayerCheats final : public Ui::ICheat {
public:
    // The stored selection holds this full name, while the popup's toggle reads only its last
    // part, "PlayerCheats".
    std::string_view FullName() const override { return "Ui.Cheats.PlayerCheats"; }
    void Create(Ui::Cheats::CheatPanelDrawer& drawer) override {
        drawer.AddButton("Heal", [] {});
        // BuildButton leaves the button pending, so the condition can be set before Apply draws
        // it. The condition is always false, which keeps this element out of every list of shown
        // buttons below.
        drawer.BuildButton([] {}).SetLabel("Hidden").SetCondition([] { return false; });
        drawer.Button().Apply();
    }
};

// A second cheat, so that marking one can be seen to leave the other one hidden.
class ItemCheats final : public Ui::ICheat {
public:
    std::string_view FullName() const override { return "Ui.Cheats.ItemCheats"; }
    void Create(Ui::Cheats::CheatPanelDrawer& drawer) override {
        drawer.AddButton("Give", [] {});
    }
};

class Favourites : public ::testing::Test, protected Panel {
protected:
    // Draws the panel as a game with cheats does: the favourites button under the marker, each cheat
    // under its own name, and an element of no cheat; then the refresh.
    void DrawPanel() {
        // The favourites button is recorded under the marker that the stored selection also holds
        // while favourites mode is on, and it is still shown in that mode.
        layout.CurrentCheat = std::string(CheatConfig::FavoriteEnabled);
        config.Create(drawer);
        for (Ui::ICheat* cheat : cheats) {
            layout.CurrentCheat = std::string(cheat->FullName());
            cheat->Create(drawer);
        }
        // With no current cheat the next button gets no family. It shows while favourites mode is
        // off and disappears when it is on.
        layout.CurrentCheat.reset();
        drawer.AddButton("Nobody's", [] {});
        // Has to come last: it decides what shows among the elements drawn so far, and "Hidden"
        // would still be visible without it.
        config.ReOpen();
    }
    // The labels of the panel's buttons that show.
    std::vector<std::string> Shown() const {
        // Looks at the root's direct children only, in drawing order. A button is named after its
        // label, so the names can be compared with the captions.
        std::vector<std::string> shown;
        for (const SceneObject* object : Children(root))
            if (object->ActiveSelf()) shown.push_back(object->Name());
        return shown;
    }
    // The popup's toggle of that label, off or on.
    SceneObject* PopupToggle(const std::string& reads) {
        for (const Ui::Cheats::CheatElementData& element : popupLayout.Elements().Values()) {
            // Records outlive their objects once the popup's content is cleared, so the object may
            // be gone. Groups have a record too but no button view, and are skipped in the same
            // way.
            SceneObject* object = element.SceneObject.Get();
            const auto* view = object != nullptr ? object->GetBehaviour<Ui::Styles::UiButtonBehaviour>() : nullptr;
            // The mark is part of the text: a toggle that is off is found as "PlayerCheats [ ]",
            // and after a tap only as "PlayerCheats [X]".
            if (view != nullptr && view->LabelText() == reads) return object;
        }
        return nullptr;
    }
    void Tap(const std::string& reads) {
        SceneObject* shown = PopupToggle(reads);
        // The assertion leaves Tap only, not the test that called it; here it keeps a null object
        // from being clicked.
        ASSERT_NE(shown, nullptr) << reads;
        Click(*shown);
    }

    MemoryPreferences preferences;
    Opener opener;
    PlayerCheats player;
    ItemCheats items;
    // The order here is the order in which the cheats are drawn, and so the order of the labels in
    // Shown.
    std::vector<Ui::ICheat*> cheats{&player, &items};
    // Built from the members above, so it has to stay declared after them: members are initialised
    // in order of declaration.
    CheatConfig config{Ui::Cheats::CheatConfigNeeds{popupDrawer, cheats, opener, drawer, preferences}};
};

TEST_F(Favourites, AFirstRunShowsEveryCheatAndThePopupStartsAllOff) {
    DrawPanel();
    EXPECT_FALSE(config.IsFavoriteEnabled());
    // "Hidden" is missing although favourites mode is off, because a condition that says no counts
    // in both modes.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"FAVORITE CHEATS", "Heal", "Give", "Nobody's"}));
    Click(root.Child(0));
    EXPECT_TRUE(opener.popupOpened);
    EXPECT_EQ(opener.argumentType, Platform::TypeText(typeid(std::pair<std::string, std::string>)));
    EXPECT_NE(PopupToggle("Favorite cheats [ ]"), nullptr);
    EXPECT_NE(PopupToggle("PlayerCheats [ ]"), nullptr);
    EXPECT_NE(PopupToggle("ItemCheats [ ]"), nullptr);
    // The cheats' toggles sit in a grid of their own; the favourites toggle above it.
    ASSERT_EQ(popupRoot.ChildCount(), 2u);
    SceneObject& grid = popupRoot.Child(1);
    EXPECT_EQ(grid.Name(), "Cheats.Group");
    const auto& cells = Must(grid.GetBehaviour<Platform::Ui::GridLayoutGroup>());
    EXPECT_EQ(cells.CellSize().x, 512.0f);
    EXPECT_EQ(cells.CellSize().y, 80.0f);
    EXPECT_EQ(cells.Spacing().x, 2.0f);
    EXPECT_EQ(ViewOf(Must(PopupToggle("PlayerCheats [ ]"))).Type(), Ui::Styles::EUiButtonType::SolidGray);
}

TEST_F(Favourites, FavouritesModeWithNoneMarkedLeavesOnlyItsButton) {
    DrawPanel();
    Click(root.Child(0));
    Tap("Favorite cheats [ ]");
    EXPECT_TRUE(config.IsFavoriteEnabled());
    // "Nobody's" goes as well: it belongs to no cheat and so can't be a favourite.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"FAVORITE CHEATS"}));
    EXPECT_EQ(preferences.strings.at("FavoriteCheatsConfig"), R"({"Data":["FavoriteEnabled"]})");
}

TEST_F(Favourites, AMarkedCheatShowsItsRequestedElementsWhoseConditionHolds) {
    DrawPanel();
    Click(root.Child(0));
    // Marked while favourites mode is still off: the choice is stored at once, and the mode is
    // switched on afterwards.
    Tap("PlayerCheats [ ]");
    EXPECT_EQ(preferences.strings.at("FavoriteCheatsConfig"), R"({"Data":["Ui.Cheats.PlayerCheats"]})");
    Tap("Favorite cheats [ ]");
    // "Hidden" belongs to the marked cheat but its condition is false; "Give" belongs to a cheat
    // that isn't marked.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"FAVORITE CHEATS", "Heal"}));
    EXPECT_EQ(preferences.strings.at("FavoriteCheatsConfig"),
              R"({"Data":["Ui.Cheats.PlayerCheats","FavoriteEnabled"]})");
    // One save for each of the two taps so far.
    EXPECT_EQ(preferences.saves, 2);
    // Unmarked again: favourites mode shows only its button.
    Tap("PlayerCheats [X]");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"FAVORITE CHEATS"}));
}

TEST_F(Favourites, NamesOfNoBoundCheatAreKeptAndTheSelectionComesBack) {
    // Planted after the fixture has built config and still picked up, so the selection is read
    // while the panel is drawn and not in the constructor.
    preferences.strings["FavoriteCheatsConfig"] = R"({"Data":["Ui.Cheats.Gone","FavoriteEnabled"]})";
    DrawPanel();
    EXPECT_TRUE(config.IsFavoriteEnabled());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"FAVORITE CHEATS"}));
    Click(root.Child(0));
    EXPECT_NE(PopupToggle("Favorite cheats [X]"), nullptr);
    Tap("ItemCheats [ ]");
    // The new name is added behind the stored ones, and the name that matches no cheat is written
    // back unchanged.
    EXPECT_EQ(preferences.strings.at("FavoriteCheatsConfig"),
              R"({"Data":["Ui.Cheats.Gone","FavoriteEnabled","Ui.Cheats.ItemCheats"]})");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"FAVORITE CHEATS", "Give"}));
}

TEST_F(Favourites, AnUnreadableSelectionIsKeptAsideAndStartsEmpty) {
    // Four kinds of damage: text that isn't JSON, a list where an object is expected, "Data" as a
    // single string, and a list holding a number instead of a name.
    const char* stored[] = {"not json", "[\"FavoriteEnabled\"]", R"({"Data":"FavoriteEnabled"})", R"({"Data":[1]})"};
    for (const char* text : stored) {
        SCOPED_TRACE(text);
        // Replaces the whole map, so the copy set aside for the previous text can't satisfy the
        // check for this one.
        preferences.strings = {{"FavoriteCheatsConfig", text}};
        // A new capture for each text, so the single error counted below comes from this load
        // alone.
        Platform::LogCapture log;
        config.LoadFavorites();
        EXPECT_FALSE(config.IsFavoriteEnabled());
        EXPECT_EQ(config.Config().Favorites.Count(), 0u);
        EXPECT_EQ(preferences.strings.at("FavoriteCheatsConfig.bak"), text);
        EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
        // The stored bytes stay until the player chooses anew.
        EXPECT_EQ(preferences.strings.at("FavoriteCheatsConfig"), text);
    }
    // A record without "Data" is an empty selection, not a damaged one.
    preferences.strings = {{"FavoriteCheatsConfig", "{}"}};
    config.LoadFavorites();
    EXPECT_FALSE(preferences.strings.contains("FavoriteCheatsConfig.bak"));
}

TEST_F(Favourites, AHiddenPopupLosesItsContentAndTheNextOpeningDrawsOnlyItsOwn) {
    DrawPanel();
    Click(root.Child(0));
    ASSERT_EQ(popupRoot.ChildCount(), 2u);
    const std::size_t recorded = popupLayout.Elements().Count();
    Ui::CheatsPopupPanel::ClearContent(popupRoot);
    EXPECT_EQ(popupRoot.ChildCount(), 0u);
    // The records stay, their objects gone.
    EXPECT_EQ(popupLayout.Elements().Count(), recorded);
    EXPECT_EQ(PopupToggle("Favorite cheats [ ]"), nullptr);
    Click(root.Child(0));
    EXPECT_EQ(popupRoot.ChildCount(), 2u);
    // One toggle for each cheat: the second opening drew a new grid and didn't add to what the
    // first had recorded.
    EXPECT_EQ(popupRoot.Child(1).ChildCount(), cheats.size());
    EXPECT_EQ(opener.opened, 2);
}

TEST_F(Favourites, AContinuedGroupWhoseObjectWentIsMadeAnew) {
    popupDrawer.ContinueVerticalGroup("List");
    popupDrawer.EndGroup();
    Ui::CheatsPopupPanel::ClearContent(popupRoot);
    // The name is still known from the first time but its object has been destroyed, so the group
    // must be created again instead of being reopened.
    popupDrawer.ContinueVerticalGroup("List");
    popupDrawer.AddLabel("Again");
    popupDrawer.EndGroup();
    ASSERT_EQ(popupRoot.ChildCount(), 1u);
    EXPECT_EQ(popupRoot.Child(0).Name(), "List.Group");
    EXPECT_EQ(popupRoot.Child(0).ChildCount(), 1u);
}

// Both label systems run over the same context and presenter. The members stay in this order
// because the provider takes the context, and the systems take the provider and the presenter.
class InformationLabel : public ::testing::Test {
protected:
    SharedContext shared;
    ::Shared::SharedContextProvider provider{shared};
    Ui::TestHelperPanelPresenter presenter;
    Ui::Cheats::GearScoreInfoCheatSystem gearScore{provider, presenter};
    Ui::Cheats::TutorialInfoCheatSystem tutorial{provider, presenter};
    SharedEntity* player = shared.CreateEntity();

    // Runs both systems each time, so the one that isn't selected also gets its chance to write.
    void Run() {
        gearScore.Execute();
        tutorial.Execute();
    }
};

TEST_F(InformationLabel, OnlyTheSelectedKindWritesTheLabel) {
    presenter.LabelType.Value(Ui::ECheatLabelType::Tutorial);
    player->AddTutorial(12, 12, "Base.Chest", false);
    player->AddMaxGearScore(40);
    Run();
    EXPECT_EQ(presenter.LabelText.Value(), "[12] Base.Chest");
    presenter.LabelType.Value(Ui::ECheatLabelType::GearScore);
    player->ReplaceTutorial(13, 13, "Base.Fight", false);
    Run();
    // Choosing the other kind rewrites nothing by itself: the old text stays, neither the new
    // tutorial step nor the score of 40 appears, and only the replaced score of 55 changes the
    // label.
    EXPECT_EQ(presenter.LabelText.Value(), "[12] Base.Chest");
    player->ReplaceMaxGearScore(55);
    Run();
    EXPECT_EQ(presenter.LabelText.Value(), "Gear score: 55");
}

// The analytics lines wait for a list to show them; the character sheet is only ever the latest,
// so nothing of it waits.
TEST(CheatTextChannels, CallOnlyTheCallbacksSetAndForgetThemWhenTakenOff) {
    Ui::Cheats::TextCheatController text;
    Ui::Cheats::CharacterInfoCheatController info;
    EXPECT_NO_THROW(text.AddText("nobody listens"));
    EXPECT_NO_THROW(info.UpdateInfo("old sheet"));
    int owner = 0;
    std::vector<std::string> lines;
    std::vector<std::string> sheets;
    bool shown = false;
    // Kept in variables because Unsubscribe needs the same two callbacks that were subscribed.
    const auto show = Ui::Cheats::ACheatTextChannel::SetActiveCallback::Of(owner, [&shown](bool on) { shown = on; });
    const auto write = Ui::Cheats::ACheatTextChannel::SendTextCallback::Of(
        owner, [&lines](const std::string& line) { lines.push_back(line); });
    text.Subscribe(show, write);
    // The callback for showing is left empty, which the channel accepts.
    info.Subscribe({}, Ui::Cheats::ACheatTextChannel::SendTextCallback::Of(
                           owner, [&sheets](const std::string& sheet) { sheets.push_back(sheet); }));
    EXPECT_TRUE(sheets.empty());
    text.SetActive(true);
    text.AddText("one");
    text.Unsubscribe(show, write);
    // Comes after Unsubscribe and reaches nobody, which is why shown is still true below.
    text.SetActive(false);
    text.AddText("two");
    EXPECT_TRUE(shown);
    EXPECT_EQ(lines, (std::vector<std::string>{"nobody listens", "one"}));
    // What came while nobody listened goes to the next list; a disposed channel keeps nothing.
    text.Subscribe(show, write);
    EXPECT_EQ(lines, (std::vector<std::string>{"nobody listens", "one", "two"}));
    text.Unsubscribe(show, write);
    text.AddText("three");
    text.Dispose();
    text.Subscribe(show, write);
    // "three" was waiting when the channel was disposed and is dropped, so the new subscription
    // delivers nothing and the count stays at three.
    EXPECT_EQ(lines.size(), 3u);
}

} // namespace CheatConfigTest
