// The repair window on a scene's window stack, its panel built from the shipped view: what opening
// it draws on the list and the description, the parameter lines reused across selections, and the
// repair and close buttons.

#include "RepairScene.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/WindowOpenerFacade.h"
#include "ui/elements/pools/WidgetPools.h"
#include "ui/elements/widgets/ItemWidgets.h"
#include "ui/framework/simpleui/CanvasProvider.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/inventory/repair/RepairDescription.h"
#include "ui/inventory/repair/RepairList.h"
#include "ui/inventory/repair/RepairPanel.h"
#include "ui/inventory/repair/RepairPanelModel.h"
#include "ui/inventory/repair/RepairPanelPresenter.h"
#include "ui/inventory/repair/RepairPresenters.h"
#include "ui/inventory/repair/RepairWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace RepairScreenTest {

namespace {

using Ecs::Storekeeper::EContainerType;
using Platform::Engine::SceneObject;
using Storekeeper::Clothes::EClothParameter;
using Tarvesk::Windows::EOpenWindowType;
using Ui::Repair::RepairItemParameterPresenter;
using Ui::Styles::EParameterStyle;
using Zelk::Storekeeper::ItemId;
using Zelk::Storekeeper::ItemInstanceId;

// The window that lies under the repair window. Going back has to land somewhere, and its name
// "Hud" is what Top() reports once the repair window is gone.
class MainWindow final : public Tarvesk::Windows::AWindow, public Tarvesk::Windows::IMainWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IMainWindow>;
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override {}

private:
    std::string _name = "Hud";
};

// An opaque grey. Different values give different colours, so a line's colour shows which style
// was picked for it.
Platform::Color Shade(float value) { return {value, value, value, 1.0f}; }

// Defaults describe a plain melee weapon, so a test names just the fields it cares about. An empty
// ammo id goes with a hidden ammo container.
struct Weapon {
    Ecs::Shared::EWeaponType kind = Ecs::Shared::EWeaponType::Melee;
    std::int32_t attack = 12;
    float stealth = 1.5f;
    float range = 0;
    float duration = 0.5f;
    float cooldown = 0.25f;
    std::string ammo;
};

// Wires the whole window: the container builds the panels, models and presenters, while the repair
// scene supplies the items, kits and texts. Tests act through the window opener, the presenter or
// the buttons and read the result from the elements.
class RepairScreen : public ::testing::Test, protected RepairTests::RepairScene {
protected:
    RepairScreen() {
        // Each style gets its enum value divided by ten as its shade. The tests rely on the
        // results: None 0.0, Damage 0.1, Speed 0.2, Defense 0.3, Durability 0.4 and Capacity 0.5.
        for (EParameterStyle style : {EParameterStyle::None, EParameterStyle::Damage, EParameterStyle::Speed,
                                      EParameterStyle::Defense, EParameterStyle::Durability, EParameterStyle::Capacity})
            styles.Parameters.push_back({style, Shade(static_cast<float>(style) / 10.0f)});
        // The kit's power goes into the placeholder, so the kit of 60 added below reads "Repairs
        // 60".
        texts.texts["Ui.Repair.RepairPower"] = "Repairs {0}";
        kits.Add("KitA", 60);

        Ui::Repair::RegisterRepairPanel(scene.engine.assets, scene.tweens, scene.scheduler);
        auto& c = scene.container;
        c.BindInstance(scene.engine.host);
        auto button = c.Bind<Dudero::RepairButtonWidget>();
        Platform::Di::FromComponentInNewTemplate(button, [](SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            object.AddBehaviour<Platform::Ui::Button>();
            object.AddBehaviour<Dudero::RepairButtonWidget>().OnValidate();
        });
        button.AsTransient();
        auto line = c.Bind<Dudero::ItemParameterWidget>();
        Platform::Di::FromComponentInNewTemplate(line, [](SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            auto& name = object.CreateChild("Name").AddBehaviour<Platform::Ui::Label>();
            auto& value = object.CreateChild("Value").AddBehaviour<Platform::Ui::Label>();
            object.AddBehaviour<Dudero::ItemParameterWidget>().SetParts(name, value);
        });
        line.AsTransient();
        // The factories come first, as the pools are built on them, and both pools must exist
        // before they are dereferenced for binding further down.
        buttonFactory = std::make_unique<Ecs::Duderos::Pools::RepairButtonPool::RepairButtonFactory>(c);
        lineFactory = std::make_unique<Ecs::Duderos::Pools::ItemParameterFactory>(c);
        buttons =
            std::make_unique<Ecs::Duderos::Pools::RepairButtonPool>(*buttonFactory, scene.dudero, *scene.canvases);
        lines = std::make_unique<Ecs::Duderos::Pools::ItemParameterPool>(*lineFactory, scene.dudero, *scene.canvases);

        // Bound as instances that the fixture or its base owns, so a test that changes a held
        // count or a text changes what the window reads.
        c.BindInstance<Tarvesk::Windows::IWindowsController>(controller);
        c.Bind<Dudero::WindowOpenerFacade>();
        c.BindInstance(*buttons);
        c.BindInstance(*lines);
        c.BindInstance(repair);
        c.BindInstance(world.items);
        c.BindInstance<Ecs::Storekeeper::IPlayerInventoryAndChest>(inventory);
        c.BindInstance<Zelk::Localization::ILocalization>(texts);
        c.BindInstance<::Storekeeper::ModificationKits::IModificationKitItemsDatabase>(kits);
        c.BindInstance(styles);
        c.Bind<Ui::Repair::RepairPanelPresenter>();
        c.Bind<Ui::Repair::ItemsRepairPanelPresenter>();
        c.Bind<Ui::Repair::DescriptionRepairPanelPresenter>();
        c.Bind<Ui::Repair::OrganizerContextMenuPresenter>();
        c.Bind<Ui::Repair::RepairPanelModel>();
        c.Bind<Ui::Repair::RepairElementPool>();
        c.Bind<Ui::Repair::RepairItemParameterPool>();
        c.Bind<Ui::Repair::ItemsRepairPanelModel>();
        c.Bind<Ui::Repair::ItemsRepairPanel>();
        c.Bind<Ui::Repair::DescriptionRepairPanelBuilder>();
        c.Bind<Ui::Repair::DescriptionRepairPanelModel>();
        c.Bind<Ui::Repair::DescriptionRepairPanel>();
        scene.BindPanel<Ui::Repair::RepairPanel>(std::string(Ui::Repair::RepairPanelAddress));
        c.Bind<MainWindow>();
        c.Bind<Ui::Repair::RepairWindow>();
        // Runs after both windows are bound, because ResolveAll collects the windows known to the
        // container at that moment.
        Tarvesk::Windows::WindowsInitializer({controller, c.ResolveAll<Tarvesk::Windows::IWindow>(), c, scene.dudero})
            .Initialize();
        // The main window is set and opened first, so the stack has a bottom entry for the repair
        // window to return to.
        controller.SetMainWindow(Ui::WindowTypeKey::Of<MainWindow>());
        scene.Run(controller.OnOpenWindow(Ui::WindowTypeKey::Of<MainWindow>(), EOpenWindowType::Default,
                                          Tarvesk::Windows::WindowArgument()));
    }
    // Ends the scene in the destructor body, while the pools, the controller and the repair scene
    // that its objects refer to are all still alive.
    ~RepairScreen() override { scene.EndScene(); }

    template <typename T>
    T& Get() {
        return scene.container.Resolve<T>();
    }
    // Opens through the same opener and argument type that other code would use, then runs frames
    // so that the opening has finished before the test looks at the panel.
    void Open(const std::string& kit, ItemInstanceId target) {
        Get<Tarvesk::Windows::IWindowOpener>().OpenWindow<Ui::Repair::RepairWindow, Ui::Repair::RepairWindowArgument>(
            {ItemId(kit), target}, EOpenWindowType::Default);
        scene.Frames(60);
    }
    // Calls the click subscribers directly and then runs frames, so a closing that the click
    // starts is over on return. The name is a suffix such as ".CloseButton".
    void Press(const std::string& name) {
        DuderoEntity& pressed = Element(name);
        for (const auto& subscriber : pressed.onClickedSubscribers().List) subscriber(pressed);
        scene.Frames(60);
    }
    // The last entry of the stack is the window on top; an empty stack gives an empty name instead
    // of reading its missing last element.
    std::string Top() const { return controller.Stack().empty() ? std::string() : controller.Stack().back()->Name(); }
    // Takes the part after the panel's name, with its leading dot. A missing element throws with
    // its full name, so callers can use the reference unchecked.
    DuderoEntity& Element(const std::string& suffix) {
        DuderoEntity* element = Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, "Root.Repair.Panel" + suffix);
        if (element == nullptr) throw std::runtime_error("no element Root.Repair.Panel" + suffix);
        return *element;
    }
    // Returns the builder's own list, which changes as items are drawn. A test that compares two
    // moments must take a copy first.
    const std::vector<RepairItemParameterPresenter*>& Lines() {
        return Get<Ui::Repair::DescriptionRepairPanelBuilder>().Lines();
    }
    // Lists the visible lines as "key=value" in drawing order. Hidden lines are left out, since
    // the builder keeps surplus ones for later.
    std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        for (const RepairItemParameterPresenter* line : Lines())
            if (line->IsVisible.Value()) shown.push_back(line->Key.Value() + "=" + line->Value.Value());
        return shown;
    }
    // Hidden lines are skipped here too, as one could still match a key from an earlier item.
    const RepairItemParameterPresenter& Line(const std::string& key) {
        for (const RepairItemParameterPresenter* line : Lines())
            if (line->IsVisible.Value() && line->Key.Value() == key) return *line;
        throw std::runtime_error("no line " + key);
    }
    // Changes the selection as a click on a list button does, by writing to the presenter, so the
    // description redraws through its normal path.
    ItemInstanceId Select(ItemsEntity& item) {
        const ItemInstanceId id = item.itemInstanceId().Value;
        Get<Ui::Repair::RepairPanelPresenter>().Selected.Value(id);
        return id;
    }

    // The kind chooses the name as well: ranged weapons are "Rifle" and the others "Sword", which
    // is what the header and icon checks expect.
    ItemsEntity& MakeWeapon(std::int32_t cell, const Weapon& data) {
        ItemsEntity& item = Broken(pockets, cell, data.kind == Ecs::Shared::EWeaponType::Ranged ? "Rifle" : "Sword");
        auto row = std::make_shared<::Storekeeper::Weapons::WeaponItem>();
        row->TypeId = data.kind;
        row->Attack = data.attack;
        row->StealthMultiplier = data.stealth;
        row->Range = data.range;
        row->Duration = data.duration;
        row->AttackCooldown = data.cooldown;
        row->Ammo = ItemId(data.ammo);
        item.ReplaceItemType(Zelk::Storekeeper::EItemType::Weapon);
        item.ReplaceWeapon(row);
        return item;
    }
    // The lines appear in the order of these parameters, with the durability after them, so the
    // order passed in matters to the tests.
    ItemsEntity& MakeCloth(std::int32_t cell, std::vector<::Storekeeper::Clothes::ClothParameter> parameters) {
        ItemsEntity& item = Broken(pockets, cell, "Jacket");
        auto row = std::make_shared<::Storekeeper::Clothes::ClothItem>();
        row->Parameters = std::move(parameters);
        item.ReplaceItemType(Zelk::Storekeeper::EItemType::Cloth);
        item.ReplaceCloth(row);
        return item;
    }

    Ui::Styles::StyleConfig styles;
    StorekeeperEntity& pockets = Container(EContainerType::Pockets);
    Support::Windows::PanelScene scene{0.01};
    Tarvesk::Windows::WindowsController controller{{scene.scheduler}};
    // Declared before the pools, so the factories are destroyed after the pools that hold on to
    // them.
    std::unique_ptr<Ecs::Duderos::Pools::RepairButtonPool::RepairButtonFactory> buttonFactory;
    std::unique_ptr<Ecs::Duderos::Pools::ItemParameterFactory> lineFactory;
    std::unique_ptr<Ecs::Duderos::Pools::RepairButtonPool> buttons;
    std::unique_ptr<Ecs::Duderos::Pools::ItemParameterPool> lines;
};

TEST_F(RepairScreen, OpeningBuildsThePanelAndDrawsTheTargetTheListAndTheKit) {
    ItemsEntity& sword = MakeWeapon(0, {});
    Open("KitA", sword.itemInstanceId().Value);
    ASSERT_EQ(Top(), "Repair");
    auto& presenter = Get<Ui::Repair::RepairPanelPresenter>();
    EXPECT_EQ(presenter.PanelName.Value(), "Root.Repair.Panel");
    EXPECT_TRUE(presenter.IsActive.Value());
    // Covers the fixed parts of the panel and the button of the item in cell 0; the suffix in the
    // message tells which one is missing.
    for (const char* suffix :
         {".RepairButton", ".CloseButton", ".PocketContainer", ".ChestContainer", ".EquippedContainer",
          ".PocketItemsContainer", ".ChestItemsContainer", ".EquippedItemsContainer", ".ItemHeader", ".ItemDescription",
          ".ItemIcon", ".RepairPowerLabel", ".AmmoContainer", ".AmmoType", ".RepairKitIcon", ".RepairKitCount",
          ".ParamsContainer", ".RepairItem_0"})
        EXPECT_NO_THROW(Element(suffix)) << suffix;
    EXPECT_EQ(Element(".RepairItem_0").itemInstanceId().Value, sword.itemInstanceId().Value);
    // The sword lies in the pockets, so that section alone is switched on.
    EXPECT_TRUE(Element(".PocketContainer").boolean().Value);
    EXPECT_FALSE(Element(".EquippedContainer").boolean().Value);
    EXPECT_FALSE(Element(".ChestContainer").boolean().Value);
    EXPECT_EQ(Element(".ItemHeader").localizationKey().Value, "Sword.Name");
    EXPECT_EQ(Element(".ItemDescription").localizationKey().Value, "Sword.Description");
    EXPECT_EQ(Element(".ItemIcon").iconId().Value, "Sword");
    EXPECT_EQ(Element(".RepairKitIcon").iconId().Value, "KitA");
    EXPECT_EQ(Element(".RepairKitCount").label().Value, "+") << "none held";
    EXPECT_EQ(Element(".RepairPowerLabel").label().Value, "Repairs 60");
}

TEST_F(RepairScreen, TheKitCountFollowsTheHeldKits) {
    ItemsEntity& sword = MakeWeapon(0, {});
    inventory.held["KitA"] = 2;
    Open("KitA", sword.itemInstanceId().Value);
    EXPECT_EQ(Element(".RepairKitCount").label().Value, "2");
    inventory.held["KitA"] = 0;
    // The held count was changed behind the presenter's back and the kit id is still the same.
    // Firing the property announces it again and makes the count redraw.
    Get<Ui::Repair::RepairPanelPresenter>().RepairKit.Fire();
    EXPECT_EQ(Element(".RepairKitCount").label().Value, "+");
}

TEST_F(RepairScreen, WeaponLinesByKind) {
    ItemsEntity& sword = MakeWeapon(0, {});
    ItemsEntity& rifle = MakeWeapon(1, {.kind = Ecs::Shared::EWeaponType::Ranged,
                                        .attack = 30,
                                        .range = 25.5f,
                                        .duration = 0.1f,
                                        .cooldown = 1.2f,
                                        .ammo = "Ammo.Rifle"});
    Open("KitA", sword.itemInstanceId().Value);
    // Stealth attack is the attack times the multiplier, 12 * 1.5 = 18. Attack speed is the
    // duration plus the cooldown, 0.5 + 0.25 = 0.75. A melee weapon gets no range line.
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"EConsumableParameter.Attack=12", "EClothParameter.StealthAttack=18",
                                        "EClothParameter.AttackSpeed=0.75", "EClothParameter.Durability=0/100"}));
    EXPECT_EQ(Line("EConsumableParameter.Attack").Color.Value(), Shade(0.1f)) << "Damage";
    EXPECT_EQ(Line("EClothParameter.AttackSpeed").Color.Value(), Shade(0.2f)) << "Speed";
    EXPECT_EQ(Line("EClothParameter.Durability").Color.Value(), Shade(0.4f)) << "Durability";
    EXPECT_FALSE(Element(".AmmoContainer").boolean().Value);

    Select(rifle);
    // A ranged weapon shows its range where a melee weapon shows stealth, so there are still four
    // lines. The speed is 0.1 + 1.2 = 1.3.
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"EConsumableParameter.Attack=30", "Weapon.Range=25.5",
                                        "EClothParameter.AttackSpeed=1.3", "EClothParameter.Durability=0/100"}));
    EXPECT_TRUE(Element(".AmmoContainer").boolean().Value);
    EXPECT_EQ(Element(".AmmoType").localizationKey().Value, "Ammo.Rifle.Name");
    EXPECT_EQ(Element(".ItemHeader").localizationKey().Value, "Rifle.Name");
}

TEST_F(RepairScreen, AClothAfterAWeaponReusesTheLinesInOrderAndTakesOneMore) {
    ItemsEntity& sword = MakeWeapon(0, {});
    // Five parameters, one of which never shows: four lines and the durability.
    ItemsEntity& jacket = MakeCloth(1, {{EClothParameter::Defense, 0, -0.25f},
                                        {EClothParameter::HealthMaximum, 2.2f, 0},
                                        {EClothParameter::InventorySlots, 4, 0},
                                        {EClothParameter::Immunity, 0, 0},
                                        {EClothParameter::CriticalChance, 0, 0.15f}});
    Open("KitA", sword.itemInstanceId().Value);
    // A copy, because selecting the jacket changes the builder's list and a reference would
    // compare that list with itself.
    const std::vector<RepairItemParameterPresenter*> weaponLines = Lines();
    ASSERT_EQ(weaponLines.size(), 4u);

    Select(jacket);
    ASSERT_EQ(Lines().size(), 5u) << "one more line";
    // The same presenters in the same places: the first four lines are redrawn for the jacket and
    // just the fifth is taken from the pool.
    for (std::size_t i = 0; i < weaponLines.size(); ++i) EXPECT_EQ(Lines()[i], weaponLines[i]) << i;
    // InventorySlots is the parameter without a line. A percentage is shown as such, -0.25 as
    // "-25%"; an amount is rounded up, 2.2 to "+3"; and zero takes the minus sign.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"EClothParameter.Defense=-25%", "EClothParameter.HealthMaximum=+3",
                                                 "EClothParameter.Immunity=-0", "EClothParameter.CriticalChance=+15%",
                                                 "EClothParameter.Durability=0/100"}));
    EXPECT_EQ(Line("EClothParameter.Defense").Color.Value(), Shade(0.1f)) << "a loss shows as damage";
    EXPECT_EQ(Line("EClothParameter.Immunity").Color.Value(), Shade(0.1f)) << "zero shows as damage";
    EXPECT_EQ(Line("EClothParameter.HealthMaximum").Color.Value(), Shade(0.1f)) << "its kind's style";
    EXPECT_EQ(Line("EClothParameter.CriticalChance").Color.Value(), Shade(0.0f)) << "no style: the plain one";

    Select(sword);
    // Going back to four values leaves the fifth line in the list but hidden, so the next item
    // with five needs nothing from the pool.
    EXPECT_EQ(Lines().size(), 5u) << "kept for the next drawing";
    EXPECT_EQ(Shown().size(), 4u);
    EXPECT_FALSE(Lines()[4]->IsVisible.Value()) << "the fifth line hides";
    for (const RepairItemParameterPresenter* line : Lines()) EXPECT_FALSE(line->IsChanged.Value());
}

TEST_F(RepairScreen, AGainShowsInTheStyleOfItsKind) {
    // All values are gains, so each line takes the style of its own kind and none falls back to
    // the damage style that losses and zero get.
    ItemsEntity& coat = MakeCloth(0, {{EClothParameter::HungerRate, 0, 0.29f},
                                      {EClothParameter::Defense, 3, 0},
                                      {EClothParameter::LoadCapacity, 0.5f, 0},
                                      {EClothParameter::StaminaMaximum, 1, 0},
                                      {EClothParameter::GradeLevel, 1, 0}});
    Open("KitA", coat.itemInstanceId().Value);
    const struct {
        const char* key;
        float shade;
    } cases[] = {{"EClothParameter.HungerRate", 0.4f},
                 {"EClothParameter.Defense", 0.3f},
                 {"EClothParameter.LoadCapacity", 0.5f},
                 {"EClothParameter.StaminaMaximum", 0.2f},
                 {"EClothParameter.GradeLevel", 0.0f}};
    for (const auto& c : cases) EXPECT_EQ(Line(c.key).Color.Value(), Shade(c.shade)) << c.key;
    EXPECT_EQ(Line("EClothParameter.HungerRate").Value.Value(), "+29%");
}

TEST_F(RepairScreen, TheActiveBuffAddsItsDurability) {
    ItemsEntity& sword = MakeWeapon(0, {});
    sword.ReplaceAdditionalDurability(20, 50);
    ItemsEntity& axe = MakeWeapon(1, {});
    axe.ReplaceAdditionalDurability(20, 50);
    axe.ReplaceDurability(36.2f, 69.5f);
    sword.isActiveItemBuff(true);
    Open("KitA", sword.itemInstanceId().Value);
    // The buff counts on both sides: 0 + 20 of 100 + 50.
    EXPECT_EQ(Line("EClothParameter.Durability").Value.Value(), "20/150");
    Select(axe);
    // The axe has the same additional 20 and 50 but no active buff, so they are ignored. Its own
    // 36.2 of 69.5 is rounded up on both sides.
    EXPECT_EQ(Line("EClothParameter.Durability").Value.Value(), "37/70") << "no buff: its own, rounded up";
}

TEST_F(RepairScreen, RepairingWithAHeldKitClosesTheWindow) {
    ItemsEntity& sword = MakeWeapon(0, {});
    inventory.held["KitA"] = 1;
    Open("KitA", sword.itemInstanceId().Value);
    Press(".RepairButton");
    EXPECT_EQ(Top(), "Hud");
    // The kit restores 60 of 100, so even a partial repair uses it up and closes the window.
    EXPECT_FLOAT_EQ(sword.durability().Value, 60.0f);
    EXPECT_EQ(inventory.held["KitA"], 0);
    EXPECT_EQ(Get<Ui::Repair::RepairPanelPresenter>().Selected.Value(), ItemInstanceId::None());
    EXPECT_FALSE(Get<Ui::Repair::RepairPanelPresenter>().IsActive.Value());
    for (const RepairItemParameterPresenter* line : Lines()) EXPECT_FALSE(line->IsVisible.Value());
}

TEST_F(RepairScreen, RepairingWithoutTheKitKeepsTheWindowOpen) {
    ItemsEntity& sword = MakeWeapon(0, {});
    Open("KitA", sword.itemInstanceId().Value);
    Press(".RepairButton");
    // With no kit held the press changes neither the item nor the selection, and the repair window
    // stays on top.
    EXPECT_EQ(Top(), "Repair");
    EXPECT_FLOAT_EQ(sword.durability().Value, 0.0f);
    EXPECT_EQ(Get<Ui::Repair::RepairPanelPresenter>().Selected.Value(), sword.itemInstanceId().Value);
}

TEST_F(RepairScreen, ClosingReturnsTheLinesAndASecondOpeningReusesThem) {
    ItemsEntity& sword = MakeWeapon(0, {});
    Open("KitA", sword.itemInstanceId().Value);
    // Copied before closing, since closing empties the builder's list. The presenters go back to
    // the pool and are not destroyed, so the pointers can still be read.
    const std::vector<RepairItemParameterPresenter*> first = Lines();
    Press(".CloseButton");
    EXPECT_EQ(Top(), "Hud");
    EXPECT_TRUE(Lines().empty());
    for (const RepairItemParameterPresenter* line : first) {
        EXPECT_FALSE(line->IsVisible.Value());
        EXPECT_EQ(line->Value.Value(), "???");
    }
    // Texts stay as they were until the next opening writes them.
    EXPECT_EQ(Element(".ItemHeader").localizationKey().Value, "Sword.Name");

    // Counted after the close, when the lines and the button are back in their pools. A second
    // opening of the same size must manage with those.
    const std::size_t elements = scene.dudero.GetEntities().size();
    Open("KitA", sword.itemInstanceId().Value);
    ASSERT_EQ(Lines().size(), first.size());
    EXPECT_EQ(scene.dudero.GetEntities().size(), elements) << "no new line or button";
    EXPECT_EQ(Shown().size(), 4u);
}

TEST_F(RepairScreen, AShowWithoutANewPairDrawsNothingNew) {
    ItemsEntity& sword = MakeWeapon(0, {});
    Open("KitA", sword.itemInstanceId().Value);
    Press(".CloseButton");
    // Opens with no target item. The sword is still broken, yet neither the list nor the
    // description is drawn, and the selection stays empty.
    Open("KitA", ItemInstanceId::None());
    EXPECT_EQ(Top(), "Repair");
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(Get<Ui::Repair::ItemsRepairPanelModel>().Shown().empty());
    EXPECT_EQ(Get<Ui::Repair::RepairPanelPresenter>().Selected.Value(), ItemInstanceId::None());
}

TEST_F(RepairScreen, AnItemNeitherWeaponNorClothOrAnUnknownWeaponKindThrows) {
    ItemsEntity& sword = MakeWeapon(0, {});
    Open("KitA", sword.itemInstanceId().Value);
    auto& model = Get<Ui::Repair::DescriptionRepairPanelModel>();
    ItemsEntity& food = Broken(pockets, 1, "Stew");
    food.ReplaceItemType(Zelk::Storekeeper::EItemType::Consumable);
    try {
        // Calls the model directly, so the exception reaches the test without passing through the
        // presenter. It is caught by hand because the message has to name the item type.
        model.OnChangeItem(food.itemInstanceId().Value);
        FAIL() << "no throw";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Cant repair:[Consumable]");
    }
    // Its item type is Weapon, so it gets past the check that stops the food and fails on the
    // weapon kind, with a different exception.
    ItemsEntity& fists = MakeWeapon(2, {.kind = Ecs::Shared::EWeaponType::Fists, .ammo = {}});
    EXPECT_THROW(model.OnChangeItem(fists.itemInstanceId().Value), Platform::ArgumentOutOfRangeException);
}

// 0.125 and 0.375 are exact in binary, so they are true halves: 12.5 hundredths go to the even 12
// and 37.5 to the even 38. Trailing zeros are dropped, so 12 has no decimal point.
TEST(RepairDescriptionText, NumbersRoundToTwoDecimalsHalvesToEvenInTheirShortestForm) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{12.0f, "12"},    {1.5f, "1.5"},         {0.75f, "0.75"},   {0.125f, "0.12"},
                 {0.375f, "0.38"}, {2.0f / 3.0f, "0.67"}, {-4.25f, "-4.25"}, {0.0f, "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(Ui::Repair::DescriptionRepairPanelBuilder::FormatNumber(c.value), c.text) << c.value;
}

// A percentage wins over an amount, so 5 with 0.29 gives "+29%", but 0.0005 is too small to count
// and the amount 3 is shown. Percentages are cut, not rounded: 0.999 gives 99. 0.29f lies just
// under 0.29; multiplied by 100 as a float it is 29, while in double it would stay below and be
// cut to 28. Amounts round away from zero, -2.2 to -3, and the plus sign needs a value above zero.
TEST(RepairDescriptionText, AClothParameterShowsItsPercentElseItsAmountRoundedUp) {
    const struct {
        float amount;
        float percent;
        const char* text;
    } cases[] = {{0, -0.25f, "-25%"}, {0, 0.15f, "+15%"}, {5, 0.29f, "+29%"}, {2.2f, 0, "+3"},
                 {-2.2f, 0, "-3"},    {0, 0, "-0"},       {3, 0.0005f, "+3"}, {0, 0.999f, "+99%"}};
    for (const auto& c : cases)
        EXPECT_EQ(Ui::Repair::DescriptionRepairPanelModel::ClothValue(c.amount, c.percent), c.text)
            << c.amount << " " << c.percent;
}

} // namespace

} // namespace RepairScreenTest
