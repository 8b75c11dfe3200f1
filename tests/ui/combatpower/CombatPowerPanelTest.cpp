// The combat power window on a scene's window stack: the suggestions each settings entry gives
// while it can be acted on, named by the entry's index, what their buttons open, the power and the
// level, the close to the main window and the redraw when the equipped gear's upgrades change.

#include "ui/combatpower/CombatPowerPanel.h"
#include "character/Character.h"
#include "character/entities/UmpireContextExtension.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/equip/UpgradeItemHelper.h"
#include "platform/core/Exception.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/ui/framework/windows/CommonPanelScene.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/combatpower/CombatPowerTemplates.h"
#include "ui/combatpower/CombatPowerUiSettings.h"
#include "ui/combatpower/CombatPowerWidget.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/keys/IOpenWindow.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

namespace CombatPowerPanelTest {

using Ecs::Duderos::DuderoContextExtensions;
using Ui::CombatPowerPanel::CombatPowerElementsDataProvider;
using Ui::CombatPowerPanel::CombatPowerPanelModel;
using Ui::CombatPowerPanel::CombatPowerPanelPresenter;
using Ui::CombatPowerPanel::CombatPowerUiSettings;
using Ui::CombatPowerPanel::CombatPowerWindow;
using Ui::CombatPowerPanel::ECombatPowerElementType;

// The behaviour a reference holds; a test fails loudly on one that is gone.
template <typename T>
T& Live(const Platform::Engine::Ref<T>& ref) {
    T* live = ref.Get();
    // GoogleTest reports an exception that leaves a test body as a failure, so a part that is gone
    // fails one test and the rest still run.
    if (live == nullptr) throw std::runtime_error("a part of the view is gone");
    return *live;
}

// Elements are named by their full dotted path. Element() puts this prefix before a short name,
// and the expected lists spell it out: the entry at index 1 is
// Root.CombatPower.CombatPowerPanel.CombatElement.1.
constexpr const char* Panel = "Root.CombatPower.CombatPowerPanel";

// Builds the entity indices as part of construction, so a context held as a member is ready before
// the constructor body of its owner creates entities in it. The this-> is needed because the base
// is a template parameter.
template <class TContext>
struct Indexed : TContext {
    Indexed() { this->InitializeEntityIndices(); }
};

// Upgrades exactly the items the test names.
class ChosenUpgrades final : public Ui::UpgradeItems::IUpgradeItemHelper {
public:
    ItemsEntity* Upgrade(const ::Blueprints::BlueprintEntry&, ItemsEntity&) override { return nullptr; }
    ::Blueprints::ECanProduce CanUpgrade(const ::Blueprints::BlueprintEntry&) override { return {}; }
    // Compares addresses, so an item counts only if the test put that very entity into the set;
    // two items of one owner stay distinct.
    bool CanUpgrade(const ItemsEntity& item) override { return upgradable.count(&item) > 0; }
    void SetCanUpgrade() override {}
    bool CellAccepts(const ItemsEntity&, const Zelk::Storekeeper::ItemId&) const override { return false; }
    // Starts empty: until a test fills it, no item can be upgraded, whatever the flag on the items
    // context says.
    std::set<const ItemsEntity*> upgradable;
};

// The item-upgrade popup as the panel finds it, by name; it keeps the item it opened for.
class UpgradeItemWindow final : public Tarvesk::Windows::AWindow, public Tarvesk::Windows::IOpenWindow<ItemsEntity*> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<ItemsEntity*>>;
    const std::string& Name() const override { return _name; }
    void Open(ItemsEntity* const& item) override { opened = item; }
    // Stays null until Open runs. The pointer is not owned; the item lives in the items context of
    // the screen.
    ItemsEntity* opened = nullptr;

protected:
    void AddControllers() override {}

private:
    std::string _name = "UpgradeItem";
};

// Serves two ends: it is the screen that the Mutations suggestion opens, and a plain second window
// that other tests put below or above the power window.
class PlayerMutationWindow final : public Tarvesk::Windows::AWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override {}

private:
    std::string _name = "PlayerMutation";
};

// Calls a copy of the subscriber list, because a callback may close the window and change the
// element's own list while the loop is still running.
void Tap(DuderoEntity& element) {
    const auto subscribers = element.onClickedSubscribers().List;
    for (const auto& callback : subscribers) callback(element);
}

// Not a GoogleTest fixture but an object that each test builds itself, since the settings entries
// differ from test to test. The constructor goes from settings and texts through templates and
// bindings to the windows, and ends with the open main window and a player; the test then sets its
// flags and calls ShowPower().
class CombatPowerScreen : public CommonPanels::CommonPanelScene {
public:
    explicit CombatPowerScreen(std::vector<ECombatPowerElementType> types) {
        // The keys and texts all derive from the type's name: Mutations gets the key
        // Ui.Power.Mutations with the text "Text of Mutations", and Ui.Power.Mutations.Button with
        // "Button of Mutations". The position in the list passed in becomes the number in the
        // element's name.
        for (const ECombatPowerElementType type : types) {
            const std::string name = Ui::CombatPowerPanel::ToString(type);
            settings.Elements.push_back({type, "Icon." + name, "Ui.Power." + name, "Ui.Power." + name + ".Button"});
            localization.texts["Ui.Power." + name] = "Text of " + name;
            localization.texts["Ui.Power." + name + ".Button"] = "Button of " + name;
        }
        auto& container = scene.container;
        auto& assets = scene.engine.assets;
        // The address must be the one BindPanel is given below, or the binding finds no template.
        assets.RegisterTemplate("Ui/BackgroundPanel", [this](Platform::Engine::SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            object.AddBehaviour<Tarvesk::Windows::PanelView>(scene.tweens, scene.scheduler);
        });
        Ui::CombatPowerPanel::RegisterCombatPowerScreens(assets, scene.tweens, scene.scheduler);
        scene.BindPanel<Ui::Hud::BackgroundPanel>("Ui/BackgroundPanel");
        scene.BindPanel<Ui::CombatPowerPanel::CombatPowerPanel>(
            std::string(Ui::CombatPowerPanel::CombatPowerPanelAddress));
        container.BindInstance(scene.engine.host);
        auto widget = container.Bind<Ui::CombatPowerPanel::CombatPowerWidget>();
        Platform::Di::FromComponentInNewTemplate(widget, [](Platform::Engine::SceneObject& object) {
            Ui::CombatPowerPanel::BuildCombatPowerWidget(object);
        });
        // Each suggestion needs a widget of its own, so the widget must not be bound as a single
        // shared instance.
        widget.AsTransient();
        // The type is given explicitly so that the binding is made for UmpireContext; deduced, it
        // would be made for Indexed<UmpireContext>, which the classes under test do not ask for.
        // The same goes for the items context and the upgrade helper.
        container.BindInstance<UmpireContext>(umpire);
        container.BindInstance<ItemsContext>(items);
        container.BindInstance<Ui::UpgradeItems::IUpgradeItemHelper>(upgrades);
        container.BindInstance(settings);
        container.Bind<CombatPowerPanelPresenter>();
        container.Bind<CombatPowerPanelModel>();
        container.Bind<CombatPowerElementsDataProvider>();
        container.Bind<Ui::CombatPowerPanel::CombatPowerWidgetPool::CombatPowerWidgetFactory>();
        container.Bind<Ui::CombatPowerPanel::CombatPowerWidgetPool>();
        container.Bind<CombatPowerWindow>();
        container.Bind<UpgradeItemWindow>();
        container.Bind<PlayerMutationWindow>();
        // Resolves the three windows, so it has to come after the bindings they are built from,
        // and before the first window is opened.
        Tarvesk::Windows::WindowsInitializer(
            {controller,
             {&container.Resolve<CombatPowerWindow>(), &container.Resolve<UpgradeItemWindow>(),
              &container.Resolve<PlayerMutationWindow>()},
             container,
             scene.dudero})
            .Initialize();
        // The main window goes to the bottom of the stack. It is what closing returns to, and it
        // counts in the stack sizes the tests expect.
        Open<CommonPanels::HudWindow>();

        Ecs::Umpire::Character sheet;
        sheet.HealthMaximum = 100;
        // The level that PlayerLevelLabel is expected to show as "7".
        sheet.Level = 7;
        player = &Ecs::Umpire::UmpireContextExtension::CreateCharacter(umpire, sheet);
        // Ties the player to his items: Item(1) makes one of his, Item(2) one of somebody else's.
        player->AddId(InstanceId(1));
        player->isPlayer(true);
        // A starting value; the test that reads the power label replaces it before the window is
        // shown.
        player->ReplacePower(41);
    }
    // A destructor's body runs before the members are destroyed, so the scene ends while the
    // contexts, the helper and the settings given to its container still exist.
    ~CombatPowerScreen() { scene.EndScene(); }

    // Tests set flags, power and items before this call, so that the first drawing already sees
    // them.
    void ShowPower() {
        Finish(controller.OnOpenWindow(Ui::WindowTypeKey::Of<CombatPowerWindow>(),
                                       Tarvesk::Windows::EOpenWindowType::Default, {}));
        scene.Frames(5);
    }
    // Gives null when there is no such element, which the tests of an empty list rely on; others
    // assert that it is there before they use it.
    DuderoEntity* Element(const std::string& suffix) {
        return DuderoContextExtensions::Find(scene.dudero, std::string(Panel) + "." + suffix);
    }
    // Relies on the binding giving one shared instance: Shown() must read the very model that the
    // open window fills.
    CombatPowerPanelModel& Model() { return scene.container.Resolve<CombatPowerPanelModel>(); }
    CombatPowerPanelPresenter& Presenter() { return scene.container.Resolve<CombatPowerPanelPresenter>(); }
    // The names of the suggestions on screen, in order.
    std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (DuderoEntity* element : Model().Elements()) names.push_back(element->name().Value);
        return names;
    }
    // The order of the calls matters: the test of the first upgradable item expects the one
    // created earliest.
    ItemsEntity& Item(std::int32_t owner) {
        ItemsEntity& item = *items.CreateEntity();
        item.AddOwner(InstanceId(owner));
        return item;
    }

    Indexed<UmpireContext> umpire;
    Indexed<ItemsContext> items;
    ChosenUpgrades upgrades;
    CombatPowerUiSettings settings;
    // Owned by the umpire context, and set at the end of the constructor, after the windows are
    // initialised.
    UmpireEntity* player = nullptr;
};

const std::vector<ECombatPowerElementType> AllThree{
    ECombatPowerElementType::ItemUpgrades, ECombatPowerElementType::Mutations, ECombatPowerElementType::Abilities};

TEST(CombatPowerPanel, WithNothingToActOnTheListIsEmpty) {
    CombatPowerScreen screen(AllThree);
    screen.ShowPower();
    EXPECT_EQ(screen.Top(), "CombatPower");
    EXPECT_TRUE(screen.Shown().empty());
    // Looks in the element context as well as in the model, so an element that was created but
    // left out of the model's list would also be noticed.
    for (const char* name : {"CombatElement.0", "CombatElement.1", "CombatElement.2"})
        EXPECT_EQ(screen.Element(name), nullptr) << name;
}

TEST(CombatPowerPanel, AShownSuggestionKeepsItsEntrysIndexAndTextsAndOpensItsScreen) {
    CombatPowerScreen screen(AllThree);
    // Makes the second entry alone available. It is still named CombatElement.1 although it is the
    // first on screen: the number comes from the settings, not from the visible list.
    screen.player->isEnoughCoinsForMutations(true);
    screen.ShowPower();
    // An ASSERT, because the next line dereferences the element.
    ASSERT_EQ(screen.Shown(), (std::vector<std::string>{std::string(Panel) + ".CombatElement.1"}));
    DuderoEntity& mutations = *screen.Element("CombatElement.1");
    EXPECT_EQ(mutations.localizationValue().Value, "Text of Mutations");
    EXPECT_EQ(mutations.label().Value, "Button of Mutations");
    ASSERT_TRUE(mutations.hasIcon());
    // The widget writes both texts into its labels, as the element's listeners call it.
    auto& object = Live(mutations.rectTransform().Reference).Owner();
    auto* widget = object.GetBehaviour<Ui::CombatPowerPanel::CombatPowerWidget>();
    ASSERT_NE(widget, nullptr);
    widget->OnLocalizationValueChanged(mutations);
    widget->OnLabelChanged(mutations);
    // Gathers the labels in child order and skips children without one, so the description has to
    // come before the button's text.
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (const auto* label = object.Child(i).GetBehaviour<Platform::Ui::Label>()) texts.push_back(label->Text());
    EXPECT_EQ(texts, (std::vector<std::string>{"Text of Mutations", "Button of Mutations"}));

    Tap(mutations);
    // Leaves time for the change of windows that the tap sets off before the top of the stack is
    // read.
    screen.scene.Frames(20);
    EXPECT_EQ(screen.Top(), "PlayerMutation");
}

TEST(CombatPowerPanel, TheUpgradeSuggestionOpensTheFirstUpgradableItemOfThePlayer) {
    CombatPowerScreen screen({ECombatPowerElementType::ItemUpgrades});
    // Each item but one rules out a wrong choice: plain is the player's but cannot be upgraded,
    // others can be upgraded but has owner 2, and second qualifies but was created after first.
    ItemsEntity& plain = screen.Item(1);
    ItemsEntity& others = screen.Item(2);
    ItemsEntity& first = screen.Item(1);
    ItemsEntity& second = screen.Item(1);
    (void)plain;
    // The set sorts by address and says nothing of the order of creation, so "first" has to come
    // from the items context.
    screen.upgrades.upgradable = {&others, &first, &second};
    // This flag brings the suggestion on screen; which item opens is settled by the owner and the
    // helper.
    screen.items.isCanUpgradeEquipped(true);
    screen.ShowPower();
    ASSERT_NE(screen.Element("CombatElement.0"), nullptr);
    Tap(*screen.Element("CombatElement.0"));
    screen.scene.Frames(20);
    EXPECT_EQ(screen.Top(), "UpgradeItem");
    EXPECT_EQ(screen.scene.container.Resolve<UpgradeItemWindow>().opened, &first);
}

TEST(CombatPowerPanel, TheUpgradeSuggestionDoesNothingWithoutAnUpgradableItem) {
    CombatPowerScreen screen({ECombatPowerElementType::ItemUpgrades});
    screen.Item(1);
    // Flag and items disagree on purpose: the suggestion is shown, yet the helper accepts no item,
    // so the tap must leave the power window on top.
    screen.items.isCanUpgradeEquipped(true);
    screen.ShowPower();
    ASSERT_NE(screen.Element("CombatElement.0"), nullptr);
    Tap(*screen.Element("CombatElement.0"));
    screen.scene.Frames(20);
    EXPECT_EQ(screen.Top(), "CombatPower");
}

TEST(CombatPowerPanel, ThePowerIsTheWholeNumberAndTheLevelIsTheSheets) {
    CombatPowerScreen screen(AllThree);
    // Seven digits, because a stream with its default precision of six would write 1.23457e+06. A
    // float still holds this number exactly.
    screen.player->ReplacePower(1234567);
    screen.ShowPower();
    EXPECT_EQ(screen.Element("PowerLabel")->label().Value, "1234567");
    EXPECT_EQ(screen.Element("PlayerLevelLabel")->label().Value, "7");

    struct Case {
        float power;
        const char* text;
    };
    // 2.5 tells the kinds of rounding apart: half to even would give 2. 16777216 is 2 to the power
    // of 24, up to which a float holds each whole number exactly.
    for (const Case& c : {Case{0.0f, "0"}, Case{41.0f, "41"}, Case{2.5f, "3"}, Case{16777216.0f, "16777216"}})
        EXPECT_EQ(Ui::CombatPowerPanel::CombatPowerPanel::PowerText(c.power), c.text) << c.power;
}

TEST(CombatPowerPanel, ClosingGoesToTheMainWindowNotTheOneBelow) {
    CombatPowerScreen screen(AllThree);
    // Puts a window between the main one and the power window, so the stack is Hud,
    // PlayerMutation, CombatPower. Taking off just the top would leave two windows with
    // PlayerMutation in front; the expected size of 1 shows that both went.
    screen.Finish(screen.controller.OnOpenWindow(Ui::WindowTypeKey::Of<PlayerMutationWindow>(),
                                                 Tarvesk::Windows::EOpenWindowType::Default, {}));
    screen.ShowPower();
    ASSERT_EQ(screen.controller.Stack().size(), 3u);
    Tap(*screen.Element("CloseButton"));
    screen.scene.Frames(20);
    EXPECT_EQ(screen.Top(), "Hud");
    EXPECT_EQ(screen.controller.Stack().size(), 1u);
}

TEST(CombatPowerPanel, TheUpgradeFlagRedrawsTheShownWindowOnly) {
    CombatPowerScreen screen({ECombatPowerElementType::ItemUpgrades});
    ItemsEntity& item = screen.Item(1);
    screen.upgrades.upgradable = {&item};
    // Built by hand on the presenter the window uses and run by an explicit Execute(), so the test
    // decides when the change of the flag is noticed.
    Ui::CombatPowerPanel::CanUpgradeEquippedChangePowerUiSystem system{{screen.items, screen.Presenter()}};
    screen.ShowPower();
    // The item can be upgraded already, but without the flag its suggestion stays away.
    EXPECT_TRUE(screen.Shown().empty());

    screen.items.isCanUpgradeEquipped(true);
    system.Execute();
    EXPECT_EQ(screen.Shown(), (std::vector<std::string>{std::string(Panel) + ".CombatElement.0"}));

    // Hidden, the flag's change draws nothing: the list is as the last showing left it.
    screen.Finish(screen.controller.OnOpenWindow(Ui::WindowTypeKey::Of<PlayerMutationWindow>(),
                                                 Tarvesk::Windows::EOpenWindowType::Default, {}));
    screen.scene.Frames(5);
    // Were the hidden window redrawn, the cleared flag would empty the list; the entry that
    // remains proves that nothing was drawn.
    screen.items.isCanUpgradeEquipped(false);
    system.Execute();
    EXPECT_EQ(screen.Shown(), (std::vector<std::string>{std::string(Panel) + ".CombatElement.0"}));
}

TEST(CombatPowerPanel, AnUnknownElementTypeIsRefused) {
    CombatPowerScreen screen(AllThree);
    // Caught by hand rather than with EXPECT_THROW because the message matters too: it has to
    // carry the number, as the value has no name. FAIL() returns from the test and does not throw,
    // so the handler cannot swallow it.
    try {
        screen.scene.container.Resolve<CombatPowerElementsDataProvider>().GetData(
            static_cast<ECombatPowerElementType>(7));
        FAIL() << "an unknown type was accepted";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Type for elementType '7' not handled!");
    }
}

TEST(CombatPowerUiSettings, TheEntriesAreReadInOrderAndAnUnknownTypeIsRefused) {
    // Abilities comes before ItemUpgrades, the reverse of AllThree, so the expected order can only
    // be that of the document.
    const auto settings = CombatPowerUiSettings::Read(nlohmann::json::parse(R"({"Elements": [
        {"Type": "Abilities", "IconId": "I.A", "DescriptionKey": "D.A", "ButtonLabelKey": "B.A"},
        {"Type": "ItemUpgrades", "IconId": "I.I", "DescriptionKey": "D.I", "ButtonLabelKey": "B.I"}]})"),
                                                      "power.json");
    ASSERT_EQ(settings->Elements.size(), 2u);
    EXPECT_EQ(settings->Elements[0].Type, ECombatPowerElementType::Abilities);
    EXPECT_EQ(settings->Elements[1].IconId, "I.I");
    EXPECT_EQ(settings->Elements[1].ButtonLabelKey, "B.I");

    // One document for each kind of mistake: a type name that does not exist, a missing
    // ButtonLabelKey, and a type given as a number instead of a string.
    for (const char* document :
         {R"({"Elements": [{"Type": "Pets", "IconId": "I", "DescriptionKey": "D", "ButtonLabelKey": "B"}]})",
          R"({"Elements": [{"Type": "Mutations", "IconId": "I", "DescriptionKey": "D"}]})",
          R"({"Elements": [{"Type": 1, "IconId": "I", "DescriptionKey": "D", "ButtonLabelKey": "B"}]})"}) {
        EXPECT_THROW(CombatPowerUiSettings::Read(nlohmann::json::parse(document), "power.json"),
                     Platform::DataException)
            << document;
    }
    // The loop above shows that such a document is refused; here the wording counts, which must
    // name both the offending value and the document it stands in.
    try {
        CombatPowerUiSettings::Read(nlohmann::json::parse(R"({"Elements": [
            {"Type": "Pets", "IconId": "I", "DescriptionKey": "D", "ButtonLabelKey": "B"}]})"),
                                    "power.json");
    } catch (const Platform::DataException& error) {
        EXPECT_NE(std::string(error.what()).find("unknown element type \"Pets\""), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("power.json"), std::string::npos) << error.what();
    }
}

} // namespace CombatPowerPanelTest
