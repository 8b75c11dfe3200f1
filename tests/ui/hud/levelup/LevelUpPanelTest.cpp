// The level-up window's panel: the level, the row of what the level gives and the two buttons.

#include "character/Character.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/TweenManager.h"
#include "support/engine/HeadlessEngine.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/hud/PlayerMutationWindow.h"
#include "ui/hud/levelup/LevelUpPanelTemplate.h"
#include "ui/hud/levelup/LevelUpWindow.h"
#include "ui/icons/IIconDatabase.h"
#include "world/stations/databases/BlueprintDatabase.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Platform::Engine::SceneObject;
using Strings = std::vector<std::string>;

// Every name has a picture of that name, except those listed as missing.
class Icons final : public Ui::IIconDatabase {
public:
    // The id overloads all end in the one that takes a string, so an entry in missing affects
    // items and trade items alike, and Find() returns null just where Has() says no.
    Ui::IconSprite Find(const ::Zelk::Storekeeper::ItemId& id) const override { return Find(id.Value()); }
    Ui::IconSprite Find(const ::Trade::TradeItemId& id) const override { return Find(id.Value()); }
    Ui::IconSprite Find(const std::string& name) const override {
        if (missing.contains(name)) return nullptr;
        return std::make_shared<Platform::Ui::Sprite>(name, 8.0f, 8.0f);
    }
    bool Has(const ::Zelk::Storekeeper::ItemId& id) const override { return Has(id.Value()); }
    bool Has(const ::Trade::TradeItemId& id) const override { return Has(id.Value()); }
    bool Has(const std::string& name) const override { return !missing.contains(name); }
    std::set<std::string> missing;
};

class Drawings final : public Ui::Hud::IBlueprintDrawings {
public:
    // True means that the blueprint is learned from a drawing, and the panel then leaves it out of
    // the level's row.
    bool TryGet(const ::Blueprints::BlueprintId& id) const override { return drawn.contains(id.Value()); }
    std::set<std::string> drawn;
};

class Opener final : public Tarvesk::Windows::IWindowOpener {
public:
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::EOpenWindowType) override {
        // Windows are told apart by their type key. Any other window is recorded as "open other",
        // so opening the wrong one fails the comparison.
        calls.push_back(type == Ui::WindowTypeKey::Of<Ui::PlayerMutationWindow>() ? "open mutations" : "open other");
    }
    void OpenWindow(const Ui::WindowTypeKey&, Tarvesk::Windows::WindowArgument,
                    Tarvesk::Windows::EOpenWindowType) override {
        // Has its own text, so that an opening with an argument cannot pass for a plain one.
        calls.push_back("open with argument");
    }
    void RootWindow() override { calls.push_back("root"); }
    void BackWindow() override { calls.push_back("back"); }
    Strings calls;
};

::Blueprints::BlueprintRef Blueprint(const std::string& id, const std::string& result, std::int32_t level) {
    auto blueprint = std::make_shared<::Blueprints::Blueprint>();
    blueprint->Id = ::Blueprints::BlueprintId(id);
    ::Blueprints::BlueprintEntry entry;
    ::Blueprints::RangeIngredient made;
    // The row shows the item that is made, while drawings go by the blueprint's id: "Item.Knife"
    // appears in the row and "Knife" is what goes into drawn.
    made.Item = ::Zelk::Storekeeper::ItemId(result);
    made.Quantity = 1;
    entry.Result.push_back(made);
    // The level at which the blueprint opens. The panel shows it at exactly this level, so a
    // blueprint of level 4 is absent at level 5.
    entry.RequiredPlayerLevel = level;
    blueprint->Levels.push_back(entry);
    return blueprint;
}

// Searches depth first and checks a child before what lies below it. The root's own name is not
// compared, the first match wins, and null means that there is none.
SceneObject* FindBelow(SceneObject& root, const std::string& name) {
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        SceneObject& child = root.Child(i);
        if (child.Name() == name) return &child;
        if (SceneObject* below = FindBelow(child, name)) return below;
    }
    return nullptr;
}

// The part the panel must have below root; a missing one fails the case.
SceneObject& PartBelow(SceneObject& root, const std::string& name) {
    SceneObject* found = FindBelow(root, name);
    if (found == nullptr) throw Platform::Exception("no \"" + name + "\" below " + root.Name());
    return *found;
}

class LevelUpPanelTest : public ::testing::Test {
protected:
    LevelUpPanelTest() {
        // The loop gets a plain pointer to the tween manager. That member is destroyed before the
        // engine, so the destructor takes the pointer back first.
        engine.loop.Tweens(&tweens);
        Ui::Hud::BuildLevelUpPanel(object, tweens, scheduler);
        // The view belongs to the object that the template has just built; the fixture merely
        // points at it.
        view = object.GetBehaviour<Ui::Hud::LevelUpPanelView>();
    }
    ~LevelUpPanelTest() override { engine.loop.Tweens(nullptr); }

    // Meant to be called once per test, as it creates a new player entity each time. The sheet is
    // shared with the entity, so its level can be changed later through the character component.
    void Player(std::int32_t level) {
        auto sheet = std::make_shared<Ecs::Umpire::Character>();
        sheet->Level = level;
        UmpireEntity* player = umpire.CreateEntity();
        player->isPlayer(true);
        player->AddCharacter(sheet);
    }

    // What each icon of the row shows, as the player reads it.
    Strings Row() {
        Strings shown;
        for (const auto& ref : view->Icons) {
            Ui::Hud::IconCountableViewBehaviour& icon = *ref;
            SceneObject& owner = icon.Owner();
            // A hidden icon is reported without reading its parts, since a picture left from an
            // earlier showing does not matter there.
            if (!owner.ActiveSelf()) {
                shown.push_back("hidden");
                continue;
            }
            std::string text = icon.Image() ? icon.Image()->Name() : "no picture";
            SceneObject& count = PartBelow(owner, "Count");
            // The count is read only while its object is active. That is why a blueprint's item
            // appears without a number and a single soup as "Soup x1".
            if (count.ActiveSelf()) text += " x" + count.GetBehaviourRef<Platform::Ui::Label>()->Text();
            if (PartBelow(owner, "Background").ActiveSelf()) text += " background";
            shown.push_back(text);
        }
        return shown;
    }

    std::string Level() const { return view->Level->Text(); }

    // Declared first, as the tween manager and the scheduler take its clock and the panel's object
    // is created in its host.
    Support::Engine::HeadlessEngine engine{0.5};
    Platform::Tween::TweenManager tweens{engine.time};
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    SceneObject& object = engine.host.CreateObject("LevelUpPanel");
    Ui::Hud::LevelUpPanelView* view = nullptr;

    UmpireContext umpire;
    Opener opener;
    Icons icons;
    Drawings drawings;
    ::Blueprints::BlueprintDatabase blueprints{std::vector<::Blueprints::BlueprintRef>{
        Blueprint("Knife", "Item.Knife", 5), Blueprint("Map", "Item.Map", 5), Blueprint("Axe", "Item.Axe", 4),
        Blueprint("Bow", "Item.Bow", 5), Blueprint("Trap", "Item.Trap", 6), Blueprint("Rope", "Item.Rope", 6),
        Blueprint("Pot", "Item.Pot", 6), Blueprint("Net", "Item.Net", 6)}};
    // Rows exist for levels 5 and 6 alone. Each gives two items and some coins, so every row needs
    // three icons besides its blueprints.
    Ecs::Umpire::LevelUpRewards rewards = Ecs::Umpire::LevelUpRewards::From(nlohmann::json::parse(R"([
        {"Id": "Player", "Rewards": [
            {"Level": 5, "Coins": 25, "Items": [{"Item": "Water", "Quantity": 2}, {"Item": "Soup", "Quantity": 1}]},
            {"Level": 6, "Coins": 30, "Items": [{"Item": "Water", "Quantity": 3}, {"Item": "Soup", "Quantity": 4}]}
        ]}])"));
    // The last argument is a list of drawings, here with one entry; a test below passes an empty
    // list.
    Ui::Hud::LevelUpPanel panel{{opener, umpire, blueprints, icons, rewards, {&drawings}}};
};

TEST_F(LevelUpPanelTest, BlueprintsThenItemsThenCoinsFillTheRowInOrderAndOnlyTheCoinsLackTheBackground) {
    Player(5);
    // The map is learned from a drawing, the axe opens at another level.
    drawings.drawn.insert("Map");
    // Level 5 has the knife, the map and the bow. Without the map, two blueprints, two items and
    // the coins take five icons, and the sixth stays hidden.
    panel.Refresh(*view);
    EXPECT_EQ(Level(), "5");
    EXPECT_EQ(Row(), (Strings{"Item.Knife background", "Item.Bow background", "Water x2 background",
                              "Soup x1 background", "Coins x25", "hidden"}));
}

TEST_F(LevelUpPanelTest, WithoutAnyDrawingsBoundEveryBlueprintOfTheLevelShows) {
    Player(5);
    // With no drawings to ask, nothing is left out: three blueprints, two items and the coins fill
    // the six icons exactly.
    Ui::Hud::LevelUpPanel alone{{opener, umpire, blueprints, icons, rewards, {}}};
    alone.Refresh(*view);
    EXPECT_EQ(Row(), (Strings{"Item.Knife background", "Item.Map background", "Item.Bow background",
                              "Water x2 background", "Soup x1 background", "Coins x25"}));
}

TEST_F(LevelUpPanelTest, ARowTooShortIsFilledAndTheRestLeftOutWithOneErrorNamingTheLevel) {
    Player(6);
    // Has to exist before Refresh(), as it collects what is logged from then on.
    Platform::LogCapture capture;
    // Four blueprints, two items and the coins: seven for six icons.
    panel.Refresh(*view);
    // The coins come last in the order, so they are the part that finds no icon.
    EXPECT_EQ(Row(), (Strings{"Item.Trap background", "Item.Rope background", "Item.Pot background",
                              "Item.Net background", "Water x3 background", "Soup x4 background"}));
    // Lines of other levels are skipped. One error is expected for the whole showing, and it must
    // name the level.
    int errors = 0;
    for (const auto& line : capture.Lines()) {
        if (line.level != Platform::ELogLevel::Error) continue;
        ++errors;
        EXPECT_NE(line.text.find("level 6"), std::string::npos) << line.text;
    }
    EXPECT_EQ(errors, 1);
}

TEST_F(LevelUpPanelTest, EachShowClearsTheRowFirstAndGivesTheCoinsSlotItsBackgroundBack) {
    Player(5);
    // Level 5 is left with the bow, so its coins stand in the fourth icon. Level 6 is left with
    // the pot and the net, which moves its soup into that fourth icon and the coins to the fifth.
    drawings.drawn = {"Knife", "Map", "Trap", "Rope"};
    panel.Refresh(*view);
    EXPECT_EQ(Row(), (Strings{"Item.Bow background", "Water x2 background", "Soup x1 background", "Coins x25", "hidden",
                              "hidden"}));
    // Level 6 puts an item where level 5's coins were.
    umpire.playerEntity()->character().Reference->Level = 6;
    panel.Refresh(*view);
    EXPECT_EQ(Level(), "6");
    // The fourth icon must have its background again after the coins went without one, and the
    // coins' new place must lose it.
    EXPECT_EQ(Row(), (Strings{"Item.Pot background", "Item.Net background", "Water x3 background", "Soup x4 background",
                              "Coins x30", "hidden"}));
}

TEST_F(LevelUpPanelTest, ALevelWithoutARewardRowThrowsItsText) {
    Player(9);
    try {
        panel.Refresh(*view);
        // Reached only if Refresh() returns, since a try block that throws nothing would otherwise
        // pass.
        ADD_FAILURE() << "no error";
    } catch (const Platform::Exception& error) {
        // Searches within the message, so words around this part do not matter.
        EXPECT_NE(std::string(error.what()).find("This level[9] does not exist"), std::string::npos);
    }
}

TEST_F(LevelUpPanelTest, WithoutThePlayerTheRowStaysEmpty) {
    // Player() is not called here, so there is no level to look up. Refresh() has to return
    // without an exception and leave all six icons hidden.
    panel.Refresh(*view);
    EXPECT_EQ(Row(), Strings(6, "hidden"));
}

TEST_F(LevelUpPanelTest, OkGoesToTheHudThenTheMutationsAndCloseGoesBackOneWindow) {
    panel.OnMutations();
    // The order matters: going to the root after opening the mutations would close them again.
    EXPECT_EQ(opener.calls, (Strings{"root", "open mutations"}));
    opener.calls.clear();
    panel.OnClose();
    // Cleared before, so this is all that closing does: one step back, and neither the root nor
    // another window.
    EXPECT_EQ(opener.calls, (Strings{"back"}));
}

} // namespace
