// The item-upgrade popup's model: the stars, the ingredients and the reason text of the step from
// the item's level to the next, and the upgrade with its refusals.

#include "ui/stations/UpgradeItemPanelModel.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "items/entities/clothes/ClothChangeSystems.h"
#include "items/entities/equip/UpgradeItemHelper.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/engine/AssetSystem.h"
#include "support/services/analytics/RecordingAnalytics.h"
#include "support/ui/framework/windows/MainWindow.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/WindowOpenerFacade.h"
#include "ui/framework/styles/keys/EUiButtonType.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/stations/BlueprintParameterDrawers.h"
#include "ui/stations/IngredientPanel.h"
#include "ui/stations/StationPanelTemplates.h"
#include "ui/stations/StationPanelWindow.h"
#include "ui/stations/StationUiFixture.h"
#include "ui/stations/UpgradeItemWindow.h"
#include "world/stations/StationFixtures.h"
#include "world/stations/databases/BlueprintDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Blueprints::ECanProduce;
using StationTests::Item;
using StationTests::Level;
using Zelk::Storekeeper::ItemId;
using Zelk::Storekeeper::ItemInstanceId;

// Counts the steps back and ignores every other request, so a popup that closes itself shows as
// backs going up while no window moves.
class CountingOpener final : public Tarvesk::Windows::IWindowOpener {
public:
    void OpenWindow(const Ui::WindowTypeKey&, Tarvesk::Windows::EOpenWindowType) override {}
    void OpenWindow(const Ui::WindowTypeKey&, Tarvesk::Windows::WindowArgument,
                    Tarvesk::Windows::EOpenWindowType) override {}
    void RootWindow() override {}
    void BackWindow() override { ++backs; }
    int backs = 0;
};

// The craft check is the test's; an upgrade swaps the item for a new one of the result.
class ScriptedHelper final : public Ui::UpgradeItems::IUpgradeItemHelper {
public:
    // Works on the fixture's own items context, so the model can find the item made here by its
    // instance id.
    explicit ScriptedHelper(ItemsContext& items) : _items(items) {}
    ItemsEntity* Upgrade(const Blueprints::BlueprintEntry& entry, ItemsEntity& item) override {
        // Noted before the destroy, because the line reads the old item's id.
        upgrades.push_back(item.itemId().Id.Value() + " -> " + entry.ResultItem().Value());
        // The old item is gone when this returns. A caller that needs its owner, type or id must
        // have read it before the call.
        item.Destroy();
        ItemsEntity& made = *_items.CreateEntity();
        // New instances are numbered from 101, well apart from the ones Held() numbers from 1, so
        // the new item is never mistaken for the old. It gets only ids: no owner, type or parent.
        made.AddItemInstanceId(++_next, entry.ResultItem());
        made.AddItemId(entry.ResultItem());
        return &made;
    }
    // The same answer goes to every question until a test changes it; the model has to ask again
    // to notice.
    ECanProduce CanUpgrade(const Blueprints::BlueprintEntry&) override { return answer; }
    bool CanUpgrade(const ItemsEntity&) override { return true; }
    void SetCanUpgrade() override {}
    // Turned off by a single test, to refuse an upgrade that the craft check has allowed.
    bool CellAccepts(const ItemsEntity&, const ItemId&) const override { return accepts; }

    ECanProduce answer = ECanProduce::Success;
    bool accepts = true;
    std::vector<std::string> upgrades;

private:
    ItemsContext& _items;
    std::int32_t _next = 100;
};

// Takes the effects off, and notes whose.
class NotingWearer final : public Ecs::Storekeeper::IClothChangeListener {
public:
    // The id is kept as text, so the note can still be read after the item has been destroyed.
    void Add(ItemsEntity& item, InstanceId) override { added.push_back(item.itemId().Id.Value()); }
    void Remove(ItemsEntity& item, InstanceId) override { removed.push_back(item.itemId().Id.Value()); }
    std::vector<std::string> added;
    std::vector<std::string> removed;
};

// Three knives, the third needing level 7 over the blueprint's 4; a hat of one level.
std::vector<Blueprints::BlueprintRef> Shelf() {
    // Level i makes the knife numbered i + 1, so a step reads the level of its result: from
    // Knife.1 to Knife.2 it is Levels[1], from Knife.2 to Knife.3 it is Levels[2]. Stars count
    // from 0 in the same way: Knife.2 stands at index 1 and has one star.
    auto knives = StationTests::Recipe("Blueprint.Knife", {"Weapon.Knife.1", "Weapon.Knife.2", "Weapon.Knife.3"});
    // The first level's requirement holds for the later steps too: the step to Knife.2 asks for 4,
    // the step to Knife.3 for the greater of 4 and 7.
    knives->Levels[0].RequiredPlayerLevel = 4;
    knives->Levels[1].Ingredients = {Item("Iron", 2)};
    knives->Levels[2].RequiredPlayerLevel = 7;
    return {knives, StationTests::Recipe("Blueprint.Hat", {"Cloth.Hat"})};
}

class UpgradePopup : public ::testing::Test {
protected:
    UpgradePopup() {
        // Done before any item is created, since the model finds items by instance id.
        items.InitializeEntityIndices();
        for (const char* id : {"Weapon.Knife.1", "Weapon.Knife.2", "Weapon.Knife.3"})
            parts.items.Define(id, Zelk::Storekeeper::EItemType::Weapon);
        parts.items.Define("Cloth.Hat", Zelk::Storekeeper::EItemType::Cloth);
        // {0} takes the required level, so 7 gives "Needs level 7".
        parts.texts.texts["Ui.Station.NeedLevel"] = std::string("Needs level {0}");
        parts.texts.texts["Ui.Tasks.CompleteTheTask"] = std::string("Complete the task");
        // The key is the quest's id with ".Name" after it, which is how a block by "Quest.Forge"
        // comes to show "The forge".
        parts.texts.texts["Quest.Forge.Name"] = std::string("The forge");
        parts.texts.texts["Ui.ResourcePurchasing.CompleteTutorial.Label"] = std::string("Tutorial first");
        // The model is told to draw under this name, and with no window here to make the element,
        // the fixture makes it.
        Ecs::Duderos::DuderoContextExtensions::Create(parts.dudero, Stations::Ui::UpgradeItemPanelModel::PanelName,
                                                      Ecs::Duderos::EUiType::Panel);
    }
    // Instance ids run from 1, a new one per call, so two items with the same id stay distinct.
    // Every item is typed as a weapon, the hat included.
    ItemsEntity& Held(const std::string& id) {
        ItemsEntity& item = *items.CreateEntity();
        item.AddItemInstanceId(++next, ItemId(id));
        item.AddItemId(ItemId(id));
        item.AddItemType(Zelk::Storekeeper::EItemType::Weapon);
        return item;
    }
    // The item is set first and the popup opened after it. Setting it draws nothing while the
    // popup is closed; with a subscriber on the item the drawing comes with OnOpen, and a test
    // without one calls OnItem itself.
    void Show(const ItemsEntity& item) {
        presenter.Item.Value(item.itemInstanceId().Value);
        model.OnOpen();
    }

    // The model is declared last because it is given references to nearly all the others. The
    // helper needs items, and buffs needs the wearer, before it.
    StationUiTests::StationUiWorld parts;
    ItemsContext items;
    Blueprints::BlueprintDatabase recipes{Shelf()};
    std::int32_t next = 0;
    CountingOpener opener;
    ScriptedHelper helper{items};
    NotingWearer wearer;
    Ecs::Storekeeper::BuffChangeProcessor buffs{{{&wearer}}};
    Stations::Ui::UpgradeItemPanelPresenter presenter;
    Stations::Ui::BlueprintParameterDrawerProvider parameters{{parts.dudero, {}, parts.items}};
    Support::Analytics::RecordingAnalytics sent;
    Ecs::Analytics::UpgradeItemAnalytics analytics{sent};
    Stations::Ui::UpgradeItemPanelModel model{
        {opener, helper, parts.texts, items, parts.ingredients, presenter, parameters, analytics, recipes, buffs}};
};

TEST_F(UpgradePopup, NothingIsDrawnBeforeTheWindowShows) {
    ItemsEntity& knife = Held("Weapon.Knife.1");
    presenter.Item.Value(knife.itemInstanceId().Value);
    // The model already knows the item and is asked to draw it, yet ItemBefore must stay empty,
    // because OnOpen has not been called.
    model.OnItem(knife.itemInstanceId().Value, Stations::Ui::UpgradeItemPanelModel::PanelName);
    EXPECT_FALSE(presenter.ItemBefore.Value().HasValue());
    model.OnOpen();
    EXPECT_TRUE(presenter.IsActive.Value());
}

TEST_F(UpgradePopup, TheStepFromTheSecondLevelShowsStarsOneAndTwoAndClosesAfterTheUpgrade) {
    // The panel draws on every change of the item, as its binding does.
    presenter.Item.Subscribe(
        Dudero::Delegate<void(const ItemInstanceId&)>::Of(
            *this,
            [this](const ItemInstanceId& id) { model.OnItem(id, Stations::Ui::UpgradeItemPanelModel::PanelName); }),
        false);
    ItemsEntity& knife = Held("Weapon.Knife.2");
    // The icon is taken from the parent id, so "Weapon.Knife" is expected and not
    // "Weapon.Knife.2".
    knife.AddItemIdParent(ItemId("Weapon.Knife"));
    // With an owner set, the upgrade must hand the old knife to the wearer's Remove, which the
    // list of removed ids shows.
    knife.AddOwner(InstanceId(7));
    Show(knife);
    EXPECT_EQ(presenter.ItemBefore.Value().Value(), "Weapon.Knife.2");
    EXPECT_EQ(presenter.ItemAfter.Value().Value(), "Weapon.Knife.3");
    EXPECT_EQ(presenter.WeaponIcon.Value(), "Weapon.Knife");
    EXPECT_EQ(presenter.StarsBefore.Value(), 1);
    EXPECT_EQ(presenter.StarsAfter.Value(), 2);
    EXPECT_TRUE(presenter.CanCraft.Value());
    EXPECT_EQ(presenter.BlockReasonText.Value(), "");
    // The step's level has no ingredients set in Shelf(), yet the cells are all handed out; a cell
    // without an ingredient is still an entry.
    ASSERT_EQ(parts.ingredients.Entries().size(), 6u);
    for (DuderoEntity* entry : parts.ingredients.Entries()) EXPECT_TRUE(entry->isCloseCurrentWindow());

    model.OnUpgrade();
    EXPECT_EQ(helper.upgrades, (std::vector<std::string>{"Weapon.Knife.2 -> Weapon.Knife.3"}));
    // The id is that of the knife given up: the effects come off the old item and not the new one,
    // while the analytics line names the result.
    EXPECT_EQ(wearer.removed, (std::vector<std::string>{"Weapon.Knife.2"}));
    EXPECT_EQ(sent.events, (std::vector<std::string>{"ItemsUpgrades/Upgrade Weapon=Weapon.Knife.3"}));
    EXPECT_EQ(opener.backs, 1) << "the last level: the window closes";
}

// Knife.2 still has a level above it, so after the upgrade the popup moves on to the next step
// where the step to the last level closes it.
TEST_F(UpgradePopup, TheStepFromTheFirstLevelStaysAndShowsTheNextStep) {
    presenter.Item.Subscribe(
        Dudero::Delegate<void(const ItemInstanceId&)>::Of(
            *this,
            [this](const ItemInstanceId& id) { model.OnItem(id, Stations::Ui::UpgradeItemPanelModel::PanelName); }),
        false);
    ItemsEntity& knife = Held("Weapon.Knife.1");
    Show(knife);
    EXPECT_EQ(presenter.StarsBefore.Value(), 0);
    EXPECT_EQ(presenter.StarsAfter.Value(), 1);
    EXPECT_TRUE(parts.ingredients.Entries()[0]->isVisible()); // two iron
    model.OnUpgrade();
    EXPECT_EQ(opener.backs, 0);
    // The model puts the new item into the presenter, which fires the subscription and redraws:
    // the target becomes Knife.2, the stars go from 0 and 1 to 1 and 2, and the result becomes
    // Knife.3.
    EXPECT_EQ(presenter.Item.Value().Target.Value(), "Weapon.Knife.2");
    EXPECT_EQ(presenter.StarsBefore.Value(), 1);
    EXPECT_EQ(presenter.StarsAfter.Value(), 2);
    EXPECT_EQ(presenter.ItemAfter.Value().Value(), "Weapon.Knife.3");
}

TEST_F(UpgradePopup, TheReasonTextFollowsTheCheck) {
    // The second knife is used so that the level text comes from the step's own 7, which beats the
    // blueprint's 4.
    ItemsEntity& knife = Held("Weapon.Knife.2");
    struct Case {
        ECanProduce answer;
        const char* text;
        bool canCraft;
    };
    // Text and button are separate results. Two answers give a reason, two turn the button off
    // silently, and a lack of space leaves it on.
    const Case cases[] = {
        {ECanProduce::FailedDuePlayerLevel, "Needs level 7", false}, // the greater of 4 and 7
        {ECanProduce::FailedTutorialNotComplete, "Tutorial first", false},
        {ECanProduce::FailedDueTheResources, "", false}, // the cells show, the button is off
        {ECanProduce::FailedDueTheTools, "", false},
        {ECanProduce::FailedDueTheSpace, "", true},
    };
    for (const Case& c : cases) {
        // The enum is traced as a number, because a scoped enum does not convert to a printable
        // value by itself.
        SCOPED_TRACE(static_cast<int>(c.answer));
        // Set before the drawing, which is when the model asks. No one subscribes to the item
        // here, so OnItem is called by hand below.
        helper.answer = c.answer;
        Show(knife);
        model.OnItem(knife.itemInstanceId().Value, Stations::Ui::UpgradeItemPanelModel::PanelName);
        EXPECT_EQ(presenter.BlockReason.Value(), c.answer);
        EXPECT_EQ(presenter.BlockReasonText.Value(), c.text);
        EXPECT_EQ(presenter.CanCraft.Value(), c.canCraft);
    }
}

TEST_F(UpgradePopup, AQuestBlockNamesTheQuest) {
    ItemsEntity& knife = Held("Weapon.Knife.1");
    // The quest goes on the level of the result, Levels[1], and not on that of the knife in hand.
    // The recipe is found through any of the items it makes, here the first.
    recipes.Find(ItemId("Weapon.Knife.1"))->Levels[1].RequiredQuestId = Ecs::Quests::QuestId("Quest.Forge");
    helper.answer = ECanProduce::FailedQuestNotComplete;
    Show(knife);
    model.OnItem(knife.itemInstanceId().Value, Stations::Ui::UpgradeItemPanelModel::PanelName);
    // Two lines: the general text first, then the quest's name.
    EXPECT_EQ(presenter.BlockReasonText.Value(), "Complete the task\nThe forge");
}

TEST_F(UpgradePopup, AnItemAtItsLastLevelOrWithoutAnUpgradableBlueprintDrawsNothing) {
    // One has no level above it in a recipe of three, the other is the only level of its recipe;
    // both leave nothing to step to.
    for (const char* id : {"Weapon.Knife.3", "Cloth.Hat"}) {
        SCOPED_TRACE(id);
        ItemsEntity& item = Held(id);
        Show(item);
        model.OnItem(item.itemInstanceId().Value, Stations::Ui::UpgradeItemPanelModel::PanelName);
        EXPECT_FALSE(presenter.ItemAfter.Value().HasValue());
        // No cells at all are handed out here, unlike a step without ingredients, which still gets
        // its six.
        EXPECT_TRUE(parts.ingredients.Entries().empty());
    }
}

TEST_F(UpgradePopup, RefusedUpgradesChangeNothing) {
    ItemsEntity& knife = Held("Weapon.Knife.1");
    knife.AddOwner(InstanceId(7));
    // The popup is never opened in this test: OnUpgrade works from the presenter's item alone and
    // must check again for itself.
    presenter.Item.Value(knife.itemInstanceId().Value);
    // Of the refusals tried here, missing resources is the one that ends in an exception; the
    // player level and the cell return normally.
    helper.answer = ECanProduce::FailedDueTheResources;
    try {
        model.OnUpgrade();
        // Reached only if nothing was thrown, so a quiet return fails the test too.
        ADD_FAILURE() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Окно ResourcePurchasingWindow удалено!");
    }
    // Returns without a throw or an upgrade; the checks at the end cover this call together with
    // the others.
    helper.answer = ECanProduce::FailedDuePlayerLevel;
    model.OnUpgrade();
    // A cell that would not take the result: the effects stay on and nothing is upgraded.
    helper.answer = ECanProduce::Success;
    helper.accepts = false;
    // Capturing begins here, so the single error counted is that of the refused cell and not of
    // the earlier refusals.
    Platform::LogCapture log;
    model.OnUpgrade();
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_TRUE(helper.upgrades.empty());
    // The cell must be asked before the effects come off. In the other order a refused upgrade
    // would leave the owner holding the knife without its effects.
    EXPECT_TRUE(wearer.removed.empty());
    EXPECT_TRUE(knife.hasOwner());
    EXPECT_TRUE(sent.events.empty());
    EXPECT_EQ(opener.backs, 0);
}

TEST_F(UpgradePopup, AnUnknownItemThrowsNamingIt) {
    // The item id is a known one, but no instance numbered 42 was ever made, so the lookup by
    // instance has to fail.
    presenter.Item.Value(ItemInstanceId(ItemId("Weapon.Knife.1"), 42));
    try {
        model.OnUpgrade();
        ADD_FAILURE() << "no error";
    } catch (const Platform::Exception& error) {
        // The message names both the item and the instance number, and is compared in full.
        EXPECT_STREQ(error.what(), "Try to upgrade unknown item [InstanceOf(Weapon.Knife.1)[42]]!");
    }
}

TEST_F(UpgradePopup, HidingHandsTheIngredientCellsBackAndClosingGoesBack) {
    ItemsEntity& knife = Held("Weapon.Knife.1");
    Show(knife);
    model.OnItem(knife.itemInstanceId().Value, Stations::Ui::UpgradeItemPanelModel::PanelName);
    EXPECT_FALSE(parts.ingredients.Entries().empty());
    // Hiding must give back every cell drawn above; otherwise they would stay in the list for the
    // next item.
    model.OnHide();
    EXPECT_FALSE(presenter.IsActive.Value());
    EXPECT_TRUE(parts.ingredients.Entries().empty());
    model.OnClose();
    // One step back is the total for the hide and the close together.
    EXPECT_EQ(opener.backs, 1);
}

} // namespace

namespace {

// The popup itself on a window stack over the test's main window: its panel's elements stand under
// "Root.UpgradeItem.UpgradeItemPanel" and follow the model's presenter.
class UpgradeWindow : public UpgradePopup {
protected:
    // The base fixture is complete by now, so its model and presenter can be bound and the panel
    // works on the same ones the tests read.
    UpgradeWindow() {
        scene.engine.assets.RegisterTemplate(
            std::string(Stations::Ui::UpgradeItemPanelAddress), [this](Platform::Engine::SceneObject& object) {
                Stations::Ui::BuildUpgradeItemPanel(object, scene.tweens, scene.scheduler);
            });
        auto& container = scene.container;
        container.BindInstance<Tarvesk::Windows::IWindowsController>(controller);
        // Two openers are in play. The container gets stack, which moves real windows, while the
        // model keeps the counting opener, so its requests to go back are counted and the popup
        // stays on the stack.
        container.BindInstance<Tarvesk::Windows::IWindowOpener>(stack);
        container.BindInstance(model);
        container.BindInstance(presenter);
        scene.BindPanel<Stations::Ui::UpgradeItemPanel>(std::string(Stations::Ui::UpgradeItemPanelAddress));
        container.Bind<Support::Windows::MainWindow>();
        container.Bind<Stations::Ui::UpgradeItemWindow>();
        StationUiTests::OpenMainWindow(scene, controller);
    }
    // Ends the scene while the presenter and the model, members of the base, are still alive; they
    // are destroyed only after this class's own members.
    ~UpgradeWindow() override { scene.EndScene(); }

    // The window takes the item as its argument, so unlike Show() nothing is set on the presenter
    // by hand.
    void Open(ItemsEntity& item) {
        stack.OpenWindow<Stations::Ui::UpgradeItemWindow, ItemsEntity*>(&item,
                                                                        Tarvesk::Windows::EOpenWindowType::Default);
        scene.Frames(20);
    }
    // The suffix starts with a dot, as in ".UpgradeButton". The search is in the scene's own
    // context and not in that of parts, where the ingredient cells are made.
    DuderoEntity* Part(const std::string& suffix) {
        return Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, "Root.UpgradeItem.UpgradeItemPanel" + suffix);
    }
    // An empty stack gives a readable name, since back() may not be called on it.
    std::string Top() const {
        const auto& windows = controller.Stack();
        return windows.empty() ? std::string("(none)") : windows.back()->Name();
    }

    Support::Windows::PanelScene scene;
    Tarvesk::Windows::WindowsController controller{{scene.scheduler}};
    Dudero::WindowOpenerFacade stack{controller};
};

TEST_F(UpgradeWindow, OpenedOnTheFirstLevelItShowsTheStepAndAButtonThatFollowsTheCheck) {
    ItemsEntity& knife = Held("Weapon.Knife.1");
    knife.AddItemIdParent(ItemId("Weapon.Knife"));
    knife.AddOwner(InstanceId(7));
    // Set before the opening, so the very first drawing already meets a refusal.
    helper.answer = ECanProduce::FailedDueTheResources;
    Open(knife);
    ASSERT_EQ(Top(), "UpgradeItem");
    EXPECT_TRUE(presenter.IsActive.Value());
    for (const char* stars : {".StarsBefore", ".StarsAfter"}) {
        ASSERT_NE(Part(stars), nullptr) << stars;
        // level holds the number of star places, the same on both rows; index holds how many of
        // them are reached, 0 before and 1 after.
        EXPECT_EQ(Part(stars)->level().Value, Stations::Ui::UpgradeItemPanel::StarPlaces);
    }
    EXPECT_EQ(Part(".StarsBefore")->index().Value, 0);
    EXPECT_EQ(Part(".StarsAfter")->index().Value, 1);
    EXPECT_EQ(Part(".LevelBefore")->label().Value, "0");
    EXPECT_EQ(Part(".LevelAfter")->label().Value, "1");
    EXPECT_EQ(Part(".ItemIcon")->iconId().Value, "Weapon.Knife");
    // Missing resources: no reason, the ingredients shown, the button off and SolidGray.
    EXPECT_TRUE(Part(".ResourceContainer")->isVisible());
    EXPECT_FALSE(Part(".ConditionReasonLabel")->isVisible());
    DuderoEntity* button = Part(".UpgradeButton");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isInteractable());
    EXPECT_EQ(button->buttonStyle().Value, Ui::Styles::EUiButtonType::SolidGray);

    // A player-level block: the reason instead of the ingredients.
    helper.answer = ECanProduce::FailedDuePlayerLevel;
    // Changing the helper's answer tells no one. Fire() sends the same item round again, and that
    // makes the model ask and redraw.
    presenter.Item.Fire();
    EXPECT_FALSE(Part(".ResourceContainer")->isVisible());
    EXPECT_TRUE(Part(".ConditionReasonLabel")->isVisible());
    // The step to Knife.2 has no requirement of its own in Shelf(), so the blueprint's 4 applies,
    // where the step to Knife.3 would say 7.
    EXPECT_EQ(Part(".ConditionReasonLabel")->label().Value, "Needs level 4");
    EXPECT_FALSE(button->isInteractable());

    // Allowed: the button is on and Orange, and a press upgrades; the item stays in the popup.
    helper.answer = ECanProduce::Success;
    presenter.Item.Fire();
    // The pointer was taken before the redraws, so this also shows that the button is updated in
    // place and not made anew.
    EXPECT_TRUE(button->isInteractable());
    EXPECT_EQ(button->buttonStyle().Value, Ui::Styles::EUiButtonType::Orange);
    // Calls the handlers the panel has put on the element, which is the path a press takes from
    // the button to the model's upgrade.
    for (const auto& click : button->onClickedSubscribers().List) click(*button);
    EXPECT_EQ(helper.upgrades, (std::vector<std::string>{"Weapon.Knife.1 -> Weapon.Knife.2"}));
    EXPECT_EQ(Part(".StarsBefore")->index().Value, 1);
    EXPECT_EQ(Part(".StarsAfter")->index().Value, 2);
    // Knife.3 is still ahead, so the model has not asked to go back; the close button's request
    // below is the first.
    EXPECT_EQ(opener.backs, 0);
    // The close button goes back.
    DuderoEntity* close = Part(".CloseButton");
    ASSERT_NE(close, nullptr);
    for (const auto& click : close->onClickedSubscribers().List) click(*close);
    EXPECT_EQ(opener.backs, 1);
}

} // namespace
