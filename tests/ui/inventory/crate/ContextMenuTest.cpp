// The item context menu in the inventory window: which actions and notices it shows for an item,
// what its actions do, and how it follows an item that went away or a window that took it over.

#include "ContextMenuParts.h"
#include "CrateScreenFixture.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "services/localization/LocalizedBehaviours.h"
#include "support/items/ContainerWorld.h"
#include "support/ui/framework/windows/LabelKeyWriters.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/StyledButtonBehaviour.h"
#include "ui/framework/styles/keys/EUiButtonType.h"
#include "ui/inventory/dropboxes/DropboxWindow.h"
#include "ui/inventory/repair/RepairWindow.h"
#include "ui/inventory/window/InventoryWindow.h"
#include "ui/inventory/window/OrganizerContextMenuModel.h"
#include "ui/inventory/window/OrganizerContextMenuPanel.h"
#include "ui/stations/DrawingWindow.h"
#include "world/stations/craft/BlueprintOpenedNotice.h"
#include "world/stations/model/Blueprint.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using CrateScreens::ContextMenuParts;
using CrateScreens::CrateScreen;
using CrateScreens::ItemAnswers;
using Ecs::Storekeeper::EContainerType;
using Model = Ui::Organizers::OrganizerContextMenuModel;
using Ui::Styles::EUiButtonType;
using Zelk::Storekeeper::EItemType;
using Zelk::Storekeeper::ItemInstanceId;

// Element names are full paths joined by dots, so a button of the menu is found as this name plus
// a suffix such as ".UseButton".
const std::string MenuName = "Root.Inventory.ContextMenu";

// GoogleTest builds a new fixture for each TEST_F, so state can leak only between the rounds of a
// loop inside one test.
class ItemMenu : public ::testing::Test, public CrateScreen {
public:
    ItemMenu() {
        // Must come first: view() dereferences the presenter's view, which the next lines already
        // use.
        OpenInventory();
        // The notice line writes the key it shows; the parameter rows have their own tests.
        view().Label.Get()->Construct(keyWriters);
        view().Parameters = {};
    }

    Support::Localization::LabelKeyWriters keyWriters;

    // The menu's fakes, processors and presenter, reached through the screen fixture.
    ContextMenuParts& parts() { return Menu(); }
    Ui::Organizers::OrganizerContextMenuPanelView& view() { return *parts().presenter.View; }
    ItemsEntity* CurrentItem() {
        // The presenter keeps an instance id, not a pointer, so the entity is looked up anew on
        // each call. None stands for no item and gives null.
        const ItemInstanceId& id = parts().presenter.CurrentItem.Value();
        return id == ItemInstanceId::None() ? nullptr : GetEntityWithItemInstanceId(world.items, id);
    }

    // An item of the kind in the pockets' cell, selected as a tap would leave it.
    ItemsEntity& Put(const std::string& kind, EItemType type, std::int32_t cell = 0, ItemAnswers answers = {}) {
        // The kind serves as item id, as icon suffix and as key for the facade's answers, so it
        // must match the text a test puts in the drawings or blueprints.
        ItemsEntity& item = world.Put(*pockets, cell, kind, 1);
        item.ReplaceItemType(type);
        item.ReplaceIconId("Icon." + kind);
        item.ReplaceLevel(2);
        item.ReplaceContainerId(pockets->container().Id);
        // The tests call the menu's OnSelect directly, so the flag is set here; the close test
        // needs it up to see it cleared.
        item.isSelected(true);
        // Replaces the whole entry: putting the same kind again without answers turns all of them
        // back to false.
        parts().facade.answers[kind] = answers;
        return item;
    }
    void Select(ItemsEntity& item) { ContextMenu().OnSelect(item); }
    // What the element's subscribers do on a tap.
    void ClickElement(const std::string& name) {
        DuderoEntity* element = Element(name);
        // A failed ASSERT leaves only this helper, not the calling test, which goes on to its own
        // checks.
        ASSERT_NE(element, nullptr) << name;
        // Loops over a copy, so a subscriber that changes the element's list while it runs cannot
        // upset the iteration.
        const auto subscribers = element->onClickedSubscribers().List;
        for (const auto& subscriber : subscribers) subscriber(*element);
    }

    template <typename T>
    static bool Shown(const Platform::Engine::Ref<T>& part) {
        // An unset reference counts as hidden, so a part missing from the view does not crash the
        // check.
        return part.Get() != nullptr && part.Get()->Owner().ActiveSelf();
    }
    bool ElementVisible(const std::string& suffix) {
        // The suffix brings its own dot. The lookup works only while the menu hangs under the
        // inventory; after a move to another window the old path finds nothing and this gives
        // false.
        DuderoEntity* element = Element(MenuName + suffix);
        return element != nullptr && element->isVisible();
    }
    // The actions and notices the menu shows, in view order.
    std::vector<std::string> Visible() {
        auto& v = view();
        std::vector<std::string> shown;
        // The order of these rows is the order the expected lists must use: Use before Remove
        // before EquipConsumable, for example. The last rows are elements found by name, the
        // others are parts of the view.
        const std::vector<std::pair<const char*, bool>> parts_{
            {"Ok", Shown(v.OkButton)},
            {"Use", Shown(v.UseButton)},
            {"Equip", Shown(v.EquipButton)},
            {"Unequip", Shown(v.UnequipButton)},
            {"Split", Shown(v.SplitButton)},
            {"Remove", Shown(v.RemoveButton)},
            {"Recipe", Shown(v.RecipeButton)},
            {"Repair", Shown(v.RepairButton)},
            {"Disassembly", Shown(v.DisassemblyButton)},
            {"Erase", Shown(v.EraseButton)},
            {"Open", Shown(v.OpenButton)},
            {"Learn", Shown(v.LearnButton)},
            {"Equipped", Shown(v.Equipped)},
            {"EquipConsumable", ElementVisible(".EquipConsumableButton")},
            {"UnequipConsumable", ElementVisible(".UnequipConsumableButton")},
            {"CantUnequipConsumable", ElementVisible(".CantUnequipConsumable")},
            {"Upgrade", ElementVisible(".UpgradeButton")}};
        for (const auto& [name, visible] : parts_)
            if (visible) shown.push_back(name);
        return shown;
    }
    std::string Label() {
        auto* label = view().Label.Get();
        // The label holds the key itself, since the constructor gave it key writers, so it
        // compares directly with the model's label constants. A hidden label gives a fixed text,
        // which lets one string comparison cover both visibility and content.
        return label->Owner().ActiveSelf() ? label->Owner().GetBehaviour<Platform::Ui::Label>()->Text()
                                           : std::string("(hidden)");
    }
    // A broken repairable sword in the backpack and a kit row that repairs it.
    ItemsEntity& BrokenSword(bool withKit) {
        // Goes to the backpack, so it does not compete with Put for cell 0 of the pockets. It
        // bypasses Put, so item type, facade answers and selection are left to the caller.
        ItemsEntity& sword = world.Put(*backpack, 0, "Sword", 1);
        sword.isRepairable(true);
        sword.isBroken(true);
        sword.ReplaceDurability(0, 100);
        sword.ReplaceAdditionalDurability(0, 0);
        // Without the row the sword is just as broken, but no kit is known that could repair it.
        if (withKit) parts().repairScene.kits.Add("RepairKit", 60);
        return sword;
    }
    void MakeRepairKit(ItemsEntity& kit) {
        // Gives the item a durability parameter, which the kit cases add on top of the
        // Modification type.
        kit.ReplaceModificationParameters(
            std::make_shared<std::vector<::Storekeeper::ModificationKits::ModificationKitParameter>>(
                std::vector<::Storekeeper::ModificationKits::ModificationKitParameter>{
                    {::Storekeeper::ModificationKits::EModificationParameter::Durability, 25}}));
    }
};

struct MenuCase {
    std::string name;
    // Runs after the loop has emptied the shared state, and returns the item to select.
    std::function<ItemsEntity&(ItemMenu&)> setup;
    std::vector<std::string> visible;
    // A label key of the model, or "(hidden)" when no notice may show.
    std::string label;
};

TEST_F(ItemMenu, EachItemShowsItsActionsAndOnlyTheLastNotice) {
    const std::vector<MenuCase> cases{
        {"a worn jacket with no free cell",
         [](ItemMenu& t) -> ItemsEntity& {
             t.parts().facade.canUnequip = false;
             return t.Put("Jacket", EItemType::Cloth, 0, {.equippable = true, .equipped = true});
         },
         {"Equipped"},
         Model::NoSpaceLabel},
        {"a broken equippable that cannot be dismantled, the later notice winning over none",
         [](ItemMenu& t) -> ItemsEntity& {
             ItemsEntity& coat = t.Put("Coat", EItemType::Cloth, 0, {.equippable = true, .nonSeparable = true});
             // Being broken takes Equip off the list, although the facade calls the coat
             // equippable. An unbroken equippable such as Axe.2 further down does show it.
             coat.isBroken(true);
             return coat;
         },
         {},
         Model::CantDisassemblyLabel},
        {"a worn broken jacket without space: the no-space notice replaces the dismantle one",
         [](ItemMenu& t) -> ItemsEntity& {
             t.parts().facade.canUnequip = false;
             return t.Put("Jacket", EItemType::Cloth, 0,
                          {.equippable = true, .equipped = true, .nonSeparable = true, .repairable = true});
         },
         {"Repair", "Equipped"},
         Model::NoSpaceLabel},
        {"a repair kit while nothing needs repair",
         [](ItemMenu& t) -> ItemsEntity& {
             // The facade calls the kit usable, yet Use is not expected: with no broken item
             // around, the notice takes its place.
             ItemsEntity& kit = t.Put("RepairKit", EItemType::Modification, 0, {.usable = true});
             t.MakeRepairKit(kit);
             return kit;
         },
         {},
         Model::NoItemsToRepairLabel},
        {"a repair kit once a broken repairable item exists",
         [](ItemMenu& t) -> ItemsEntity& {
             // The sword and its kit row are the only difference from the case before, and they
             // turn the notice into a Use action.
             t.BrokenSword(true);
             ItemsEntity& kit = t.Put("RepairKit", EItemType::Modification, 0, {.usable = true});
             t.MakeRepairKit(kit);
             return kit;
         },
         {"Use"},
         "(hidden)"},
        {"a pet mask while the pet is elsewhere",
         [](ItemMenu& t) -> ItemsEntity& {
             return t.Put("DogMask", EItemType::Cloth, 0, {.petItem = true, .petPresent = false});
         },
         {},
         Model::NeedPetLabel},
        {"a learned drawing",
         [](ItemMenu& t) -> ItemsEntity& {
             // Same text as the item id below, since the fake looks drawings up by that text.
             // Learn stays on the list for a learned drawing; the next test checks that it is
             // grey.
             t.parts().drawings.learned.insert("Drawing.Axe");
             return t.Put("Drawing.Axe", EItemType::Drawing);
         },
         {"Erase", "Learn"},
         "(hidden)"},
        {"a drop box",
         [](ItemMenu& t) -> ItemsEntity& { return t.Put("Dropbox.Wood", EItemType::Dropbox); },
         {"Open"},
         "(hidden)"},
        {"a consumable on a quick slot with no free cell",
         [](ItemMenu& t) -> ItemsEntity& {
             t.parts().facade.canUnequip = false;
             ItemsEntity& soup = t.Put("Soup", EItemType::Consumable, 0, {.usable = true, .splitable = true});
             // The owner is what puts the soup on a quick slot. With canUnequip false the menu
             // then shows CantUnequipConsumable, where the soup without an owner in the next case
             // gets EquipConsumable.
             soup.ReplaceOwner(InstanceId(1));
             return soup;
         },
         {"Use", "Split", "CantUnequipConsumable"},
         "(hidden)"},
        {"a consumable in the pockets",
         [](ItemMenu& t) -> ItemsEntity& {
             return t.Put("Soup", EItemType::Consumable, 0, {.usable = true, .destructible = true});
         },
         {"Use", "Remove", "EquipConsumable"},
         "(hidden)"},
        {"an item at the top level of its blueprint",
         [](ItemMenu& t) -> ItemsEntity& {
             // Two levels, and the item is the second and last, so there is nothing to go up to.
             // The button still shows, and the loop below expects it grey and not interactable.
             t.parts().blueprints.Add({"Axe.1", "Axe.2"});
             return t.Put("Axe.2", EItemType::Tool, 0, {.equippable = true});
         },
         {"Equip", "Upgrade"},
         "(hidden)"},
        {"a broken upgradable item",
         [](ItemMenu& t) -> ItemsEntity& {
             t.parts().blueprints.Add({"Axe.1", "Axe.2"});
             ItemsEntity& axe = t.Put("Axe.1", EItemType::Tool, 0, {.equippable = true});
             // Axe.1 has a level above it, so only the damage can make the button grey here. The
             // next test selects the same axe unbroken and gets an orange one.
             axe.isBroken(true);
             return axe;
         },
         {"Upgrade"},
         "(hidden)"},
        {"a plain resource",
         [](ItemMenu& t) -> ItemsEntity& { return t.Put("Wood", EItemType::Resource); },
         {"Ok"},
         "(hidden)"},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so the menu lets go of the previous item before the cells
        // are emptied under it.
        ContextMenu().OnDeselect();
        // The setups only add or switch things, so whatever they touch is put back here. A
        // leftover canUnequip of false or an old blueprint would change the notices and actions of
        // later cases.
        parts().facade.Reset();
        parts().drawings.learned.clear();
        parts().blueprints.all.clear();
        parts().repairScene.kits.rows.clear();
        // Both containers, because Put fills the pockets and BrokenSword the backpack.
        for (auto* container : {pockets, backpack})
            for (auto& cell : *container->cells().Array) cell->Reset();
        ItemsEntity& item = c.setup(*this);
        Select(item);
        EXPECT_TRUE(view().Owner().ActiveSelf());
        EXPECT_EQ(Visible(), c.visible);
        EXPECT_EQ(Label(), c.label);
        EXPECT_EQ(Element(MenuName)->itemId().Id, item.itemId().Id) << "guidance sees the shown item";
        // The element exists even while hidden, so visibility decides whether to look further.
        // Both cases that show Upgrade have a reason to refuse it, hence one expectation for the
        // two.
        if (DuderoEntity* upgrade = Element(MenuName + ".UpgradeButton"); upgrade->isVisible()) {
            EXPECT_FALSE(upgrade->isInteractable());
            EXPECT_EQ(upgrade->buttonStyle().Value, EUiButtonType::SolidGray);
        }
    }
}

TEST_F(ItemMenu, AnUpgradableItemBelowTheTopLevelCanGoUpAndALearnedDrawingCannotBeLearnedAgain) {
    parts().blueprints.Add({"Axe.1", "Axe.2"});
    // First of two levels and not broken, so the upgrade is open.
    Select(Put("Axe.1", EItemType::Tool, 0, {.equippable = true}));
    DuderoEntity* upgrade = Element(MenuName + ".UpgradeButton");
    EXPECT_TRUE(upgrade->isVisible());
    EXPECT_TRUE(upgrade->isInteractable());
    EXPECT_EQ(upgrade->buttonStyle().Value, EUiButtonType::Orange);

    parts().drawings.learned.insert("Drawing.Saw");
    // A learned drawing in a cell of its own: Learn is present but grey and dead.
    Select(Put("Drawing.Saw", EItemType::Drawing, 1));
    EXPECT_EQ(view().LearnButton.Get()->Type(), EUiButtonType::SolidGray);
    EXPECT_FALSE(view().LearnButton.Get()->Button.Get()->Interactable());
    // Selected straight after the learned one with no deselect between, so the button must also
    // change back from grey to orange.
    Select(Put("Drawing.Hoe", EItemType::Drawing, 2));
    EXPECT_EQ(view().LearnButton.Get()->Type(), EUiButtonType::Orange);
    EXPECT_TRUE(view().LearnButton.Get()->Button.Get()->Interactable());
}

// Writes down each drawing whose notice is asked for.
class Notices final : public Blueprints::IBlueprintOpenedNotice {
public:
    void Open(const Zelk::Storekeeper::ItemId& drawing) override { opened.push_back(drawing.Value()); }
    std::vector<std::string> opened;
};

TEST_F(ItemMenu, LearningADrawingAsksForItsNoticeAfterTheLearn) {
    Notices notices;
    // Bound after the constructor has opened the inventory, so the menu has to find the notice
    // later than its own setup.
    scene.container.BindInstance<Blueprints::IBlueprintOpenedNotice>(notices);
    Select(Put("Drawing.Hoe", EItemType::Drawing, 0));
    view().LearnButton.Get()->Button.Get()->Click();
    // The whole list is compared, so a second learn from one click would fail too.
    EXPECT_EQ(parts().drawings.calls, std::vector<std::string>{"learn Drawing.Hoe"});
    EXPECT_EQ(notices.opened, std::vector<std::string>{"Drawing.Hoe"});
}

TEST_F(ItemMenu, ALevelTheBlueprintDoesNotListCannotGoUp) {
    // Asks the blueprint itself, without the menu. Axe.1 has Axe.2 above it and can go up, Axe.2
    // is last and cannot, and Axe.9 is on no level and must give false as well.
    Blueprints::Blueprint blueprint;
    for (const char* item : {"Axe.1", "Axe.2"})
        blueprint.Levels.emplace_back().Result.push_back({Zelk::Storekeeper::ItemId(item), 1, 1});
    EXPECT_TRUE(blueprint.CanUpgrade2(Zelk::Storekeeper::ItemId("Axe.1")));
    EXPECT_FALSE(blueprint.CanUpgrade2(Zelk::Storekeeper::ItemId("Axe.2")));
    EXPECT_FALSE(blueprint.CanUpgrade2(Zelk::Storekeeper::ItemId("Axe.9")));
}

TEST_F(ItemMenu, CloseClearsTheSelectionMarksTheContainerAndHidesTheMenu) {
    ItemsEntity& soup = Put("Soup", EItemType::Consumable, 0, {.usable = true});
    Select(soup);
    // Lowered by hand, so the true expected below can only come from the close.
    pockets->isChanged(false);
    view().CloseButton.Get()->Click();
    EXPECT_FALSE(soup.isSelected());
    EXPECT_TRUE(pockets->isChanged());
    EXPECT_EQ(parts().presenter.CurrentItem.Value(), ItemInstanceId::None());
    // The menu's element must drop the item along with the presenter, or guidance would still see
    // the old one.
    EXPECT_FALSE(Element(MenuName)->hasItemId());
    // The click empties the current item; that the menu is hidden is checked only after this
    // deselect.
    ContextMenu().OnDeselect();
    EXPECT_FALSE(view().Owner().ActiveSelf());
}

TEST_F(ItemMenu, ActionsReachTheFacadeAndCloseOrStayAsEachOneSays) {
    struct Action {
        std::string name;
        std::string kind;
        EItemType type;
        ItemAnswers answers;
        std::function<void(ItemMenu&)> press;
        // The one line expected in the facade's calls; empty means the action must not reach the
        // facade.
        std::string call;
        // Whether the item is still current after the press.
        bool staysOpen;
    };
    const ItemAnswers soup{.usable = true, .destructible = true, .splitable = true};
    const ItemAnswers jacket{.equippable = true, .equipped = true, .dismantable = true};
    // Turns a pointer to a view member into a press function. The generic parameter lets one
    // helper serve button members of different types, and the member pointer is copied into the
    // returned lambda, so it outlives this call.
    const auto click = [](auto member) { return [member](ItemMenu& t) { (t.view().*member).Get()->Click(); }; };
    using View = Ui::Organizers::OrganizerContextMenuPanelView;
    // The quick slot and unequip rows press named elements through their click subscribers, the
    // others a button of the view. The quick slot ends in the facade's plain Equip, so its line
    // reads "equip Soup".
    const std::vector<Action> actions{
        {"use", "Soup", EItemType::Consumable, soup, click(&View::UseButton), "use Soup", false},
        {"remove", "Soup", EItemType::Consumable, soup, click(&View::RemoveButton), "destroy Soup", true},
        {"split", "Soup", EItemType::Consumable, soup, click(&View::SplitButton), "split Soup", true},
        {"quick slot", "Soup", EItemType::Consumable, soup,
         [](ItemMenu& t) { t.ClickElement(MenuName + ".EquipConsumableButton"); }, "equip Soup", false},
        {"unequip", "Jacket", EItemType::Cloth, jacket,
         [](ItemMenu& t) { t.ClickElement(MenuName + ".UnequipButton"); }, "unequip Jacket", false},
        {"dismantle", "Jacket", EItemType::Cloth, jacket, click(&View::DisassemblyButton), "dismantle Jacket", true},
        {"ok", "Wood", EItemType::Resource, {}, click(&View::OkButton), "", false},
    };
    for (const Action& action : actions) {
        SCOPED_TRACE(action.name);
        // Clearing the calls is enough: no row changes canUnequip, and Put overwrites the answers
        // of its kind.
        parts().facade.calls.clear();
        ItemsEntity& item = Put(action.kind, action.type, 0, action.answers);
        Select(item);
        action.press(*this);
        EXPECT_EQ(parts().facade.calls,
                  action.call.empty() ? std::vector<std::string>{} : std::vector<std::string>{action.call});
        EXPECT_EQ(CurrentItem() != nullptr, action.staysOpen);
        // Split, remove and dismantle leave the menu open, so it is closed here before the next
        // item goes in.
        ContextMenu().OnDeselect();
    }
}

TEST_F(ItemMenu, ADropBoxOpensItsWindowAndStaysATubeOpensItsOwnAndCloses) {
    // The tube's popup is found by its name among the scene's windows.
    Tarvesk::Windows::StandInWindow<> tubeWindow{std::string(Ui::Drawings::DrawingWindow::WindowName)};
    // Has to be bound before the tube's Open is pressed, as the popup is looked up among the bound
    // windows.
    scene.container.BindInstance<Tarvesk::Windows::IWindow>(tubeWindow);
    Select(Put("Dropbox.Wood", EItemType::Dropbox));
    view().OpenButton.Get()->Click();
    ASSERT_EQ(parts().opener.requests.size(), 1u);
    EXPECT_TRUE(parts().opener.requests[0].type.Is<Ui::Dropboxes::DropboxWindow>());
    // The drop box keeps the menu on its item, unlike the tube below.
    EXPECT_NE(CurrentItem(), nullptr);
    EXPECT_EQ(parts().repairScene.analytics.GetValue(Model::LootBoxFunnelKey), Model::LootBoxFunnelValue);

    Select(Put("Tube", EItemType::DrawingTube, 1));
    view().OpenButton.Get()->Click();
    // The opener keeps its earlier requests, so the tube's is the second, at index 1.
    ASSERT_EQ(parts().opener.requests.size(), 2u);
    EXPECT_TRUE(parts().opener.requests[1].type.Is<Tarvesk::Windows::StandInWindow<>>());
    EXPECT_NE(parts().opener.requests[1].argumentType.find("ItemsEntity"), std::string::npos) << "opened with the tube";
    EXPECT_EQ(CurrentItem(), nullptr);
}

TEST_F(ItemMenu, RepairOpensTheRepairWindowOnlyWithAKit) {
    ItemsEntity& sword = BrokenSword(false);
    // BrokenSword sets neither type nor answers, so both are given here before the selection.
    sword.ReplaceItemType(EItemType::Weapon);
    parts().facade.answers["Sword"] = {.equippable = true, .repairable = true};
    Select(sword);
    view().RepairButton.Get()->Click();
    EXPECT_TRUE(parts().opener.requests.empty()) << "no kit: nothing to open";
    EXPECT_EQ(CurrentItem(), &sword) << "and the menu stays";
    EXPECT_TRUE(view().Owner().ActiveSelf());

    // Added without selecting the sword again, so the second press succeeds only if the menu looks
    // for kits at the moment of the click.
    parts().repairScene.kits.Add("RepairKit", 60);
    view().RepairButton.Get()->Click();
    ASSERT_EQ(parts().opener.requests.size(), 1u);
    EXPECT_TRUE(parts().opener.requests[0].type.Is<Ui::Repair::RepairWindow>());
    EXPECT_EQ(CurrentItem(), nullptr) << "the menu closes";
}

TEST_F(ItemMenu, AnActionOnAnItemGoneSinceDoesNothingAndLetsTheMenuGo) {
    ItemsEntity& soup = Put("Soup", EItemType::Consumable, 0, {.usable = true, .destructible = true});
    Select(soup);
    // The menu still holds the id of the destroyed soup, so each action has to cope with a lookup
    // that finds nothing.
    soup.Destroy();
    // Only the first press meets the stale id. It already resets the current item to None, so the
    // other two also cover an action with no item at all. Equip is fired on the presenter
    // directly, without a button.
    for (auto press : std::vector<std::function<void()>>{[this] { view().UseButton.Get()->Click(); },
                                                         [this] { view().RemoveButton.Get()->Click(); },
                                                         [this] { parts().presenter.Equip.Fire(); }}) {
        press();
        EXPECT_TRUE(parts().facade.calls.empty());
        EXPECT_EQ(parts().presenter.CurrentItem.Value(), ItemInstanceId::None());
        EXPECT_FALSE(view().Owner().ActiveSelf());
    }
}

TEST_F(ItemMenu, TheMenuTakesEverySelectionLastAndMovingItRenamesItsChildren) {
    EXPECT_EQ(ContextMenu().Order(), 1000);
    EXPECT_TRUE(ContextMenu().Available());
    ASSERT_NE(Element(MenuName + ".EquipButton"), nullptr);

    DuderoEntity* crate = Ecs::Duderos::DuderoContextExtensions::Create(scene.dudero, *Element("Root"), "Crate",
                                                                        Ecs::Duderos::EUiType::Window);
    ASSERT_NE(crate, nullptr);
    // Given another parent, the existing menu moves there instead of being built twice. Names are
    // full paths, so each child must be renamed with it: Root.Inventory.ContextMenu.EquipButton
    // becomes Root.Crate.ContextMenu.EquipButton.
    DuderoEntity* moved = ContextMenu().BuildHierarchy(scene.dudero, crate);
    EXPECT_EQ(moved->name().Value, "Root.Crate.ContextMenu");
    EXPECT_EQ(parts().presenter.PanelName.Value(), "Root.Crate.ContextMenu");
    // The old path must find nothing, or a lookup by name could reach a button left behind.
    EXPECT_EQ(Element(MenuName + ".EquipButton"), nullptr);
    ASSERT_NE(Element("Root.Crate.ContextMenu.EquipButton"), nullptr);
    // The element buttons still fire their events under the new name.
    ItemsEntity& jacket = Put("Jacket", EItemType::Cloth, 0, {.equippable = true});
    Select(jacket);
    ClickElement("Root.Crate.ContextMenu.EquipButton");
    EXPECT_EQ(parts().facade.calls, std::vector<std::string>{"equip Jacket"});

    // Back under the inventory, to show that a second move renames the children just as the first
    // did.
    ContextMenu().BuildHierarchy(scene.dudero, Element("Root.Inventory"));
    EXPECT_NE(Element(MenuName + ".UpgradeButton"), nullptr);
    EXPECT_EQ(Element("Root.Crate.ContextMenu.UpgradeButton"), nullptr);
    // After the way back this holds the menu's present name, not the Root.Crate one it just left.
    EXPECT_EQ(parts().presenter.OldPanelName.Value(), MenuName);
}

} // namespace
