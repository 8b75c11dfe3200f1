// The scenes' pooled widget, styled button and rain templates: the shipped interface assets name each one,
// each copy carries its widget with every part the widget reads, a template whose widget moves refuses
// to build without its clock, and an asset that leaves a widget's field out stops the scene naming
// the installer and the field.

#include "composition/SceneWidgetTemplates.h"
#include "economy/store/shop/deals/DailyDropDealButton.h"
#include "economy/store/shop/deals/DealButtonTemplates.h"
#include "economy/store/shop/deals/DealButtonViews.h"
#include "economy/store/shop/deals/TimedDealButtonTemplates.h"
#include "economy/store/shop/deals/TimedDealButtonViews.h"

#include "composition/GameContent.h"
#include "composition/ProjectContent.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/di/Container.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/dialogues/runtime/window/DialogueItemViews.h"
#include "progression/dialogues/runtime/window/DialoguePanelTemplate.h"
#include "services/localization/LocalizedBehaviours.h"
#include "support/engine/HeadlessEngine.h"
#include "ui/elements/scene/SceneElementBehaviours.h"
#include "ui/elements/widgets/ItemWidgets.h"
#include "ui/elements/widgets/LocalizedWidgets.h"
#include "ui/elements/widgets/RewardWidgets.h"
#include "ui/framework/popups/pools/ElementPools.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/StyledButtonBehaviour.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/hud/shared/FilterButtonBehaviour.h"
#include "ui/hud/shared/IconCountableViewBehaviour.h"
#include "ui/hud/shared/QuestListButton.h"
#include "ui/hud/shared/StorageButtonBehaviour.h"
#include "ui/inventory/dropboxes/DropboxTemplates.h"
#include "ui/inventory/dropboxes/SelectDropboxCountTemplates.h"
#include "ui/inventory/window/InventoryWindowTemplates.h"
#include "ui/inventory/window/UnlockCellWidgets.h"
#include "ui/stations/StationBlueprintPanels.h"
#include "ui/stations/StationPanelTemplates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Ecs::Scenes::InterfaceServices;
using Ecs::Scenes::SettingsAssets;
using Platform::Engine::SceneObject;
using Platform::Ui::Image;
using Platform::Ui::Label;

// Initializes the entity indices in its constructor, so the context held by the fixture is already
// indexed when a test body creates its first entity.
struct IndexedDudero : DuderoContext {
    IndexedDudero() { InitializeEntityIndices(); }
};

// googletest makes a new fixture for each test, so objects, tweens and entities do not carry over
// from one test to the next; only the project content is shared. The members depend on their
// declaration order: tweens takes the engine's time, and services keeps raw pointers to tweens and
// to the engine's loop. Moving services or tweens above what they use would hand out members that
// are not yet constructed.
class SceneWidgetTemplatesTest : public ::testing::Test {
protected:
    // The constructor body runs after the members are built and before the test body, so the scene
    // is in the host by the time the first object is created.
    SceneWidgetTemplatesTest() { engine.host.AddScene("Ui"); }

    // The content is loaded on the first call and kept for the rest of the run, so the tests pay
    // for the load once. Pointers taken from it, such as Styles.get(), therefore stay the same,
    // which the tests rely on when they check that a widget holds this very style table.
    static const Ecs::Bootstrap::ProjectContent& Project() {
        static const Ecs::Bootstrap::ProjectContent project =
            Ecs::Bootstrap::ProjectContent::Load(VARNHOLT_CONTENT_DIR);
        return project;
    }
    // Reads the shipped file anew on each call and returns the rows by value, so a test may erase
    // fields from its copy without changing what another call sees.
    static std::vector<Ecs::Scenes::SettingsAssetDescription> ShippedRows() {
        return SettingsAssets::Load(std::filesystem::path(VARNHOLT_CONTENT_DIR) / "scenes" / "settings_assets.json");
    }

    // A copy of the template at the address, built with every service the scenes give.
    SceneObject& Build(std::string_view address) {
        // A template does not create an object, it fills the one it is given. The object takes the
        // address as its name, which PartOf later repeats in its error, so a missing part is
        // reported together with the template it belongs to.
        SceneObject& object = engine.host.CreateObject(std::string(address));
        Ecs::Scenes::GameInterfaceTemplates().at(std::string(address))(object, services);
        return object;
    }

    // The child of the copy by name, with its behaviour of T.
    template <typename T>
    static T& PartOf(SceneObject& object, const std::string& name) {
        // Only direct children are searched; a part that sits deeper is reached by calling this
        // again on the child in between, as the mailbox test does with its item. A child with the
        // right name but without a T is passed over and the search goes on, so the result needs
        // both to match. Throwing when nothing matches lets callers use the reference at once, and
        // googletest reports the exception as a failure of that test.
        for (std::size_t i = 0; i < object.ChildCount(); ++i) {
            SceneObject& child = object.Child(i);
            if (child.Name() != name) continue;
            if (T* part = child.GetBehaviour<T>()) return *part;
        }
        throw Platform::Exception("no part " + name + " on " + object.Name());
    }

    // Each call makes a new sprite. A test that later checks which sprite a picture holds has to
    // keep the pointer it passed in, because a second call would give a different one.
    static std::shared_ptr<const Platform::Ui::Sprite> Sprite() {
        return std::make_shared<Platform::Ui::Sprite>("icon_axe", 32.0f, 32.0f);
    }

    Support::Engine::HeadlessEngine engine;
    // The tween manager is built on the engine's time, so the engine has to be declared before it.
    Platform::Tween::TweenManager tweens{engine.time};
    // The values go in by position, following the field order of InterfaceServices. The style
    // table, the tween manager, the frame loop and the tween animations are given, and the other
    // five slots are null. A field added in the middle of that struct shifts the values here.
    InterfaceServices services{
        nullptr,      Project().Styles.get(),         nullptr, nullptr, nullptr, nullptr, &tweens,
        &engine.loop, Project().TweenAnimations.get()};
    IndexedDudero dudero;
};

// Each widget field of the gameplay and the map interface assets names one of these templates.
TEST_F(SceneWidgetTemplatesTest, TheShippedInterfaceAssetsNameEachWidgetTemplate) {
    // The table pairs an asset and a field with the address expected there. The same field can
    // appear under several assets, as _helpMessageWidget does under the gameplay and the map ones,
    // and each pairing is checked separately, so correcting one asset does not cover the other.
    const struct {
        const char* asset;
        const char* field;
        std::string_view address;
    } rows[] = {
        {"GameplayUiPrefabs", "_helpMessageWidget", Ecs::Scenes::HelpMessageWidgetAddress},
        {"GameplayUiPrefabs", "_uiButtonBehaviour", Ecs::Scenes::UiButtonAddress},
        {"GameplayUiPrefabs", "_uiButtonLocalizedBehaviour", Ecs::Scenes::UiButtonLocalizedAddress},
        {"GameplayUiPrefabs", "_rewardItemWidget", Ecs::Scenes::RewardItemWidgetAddress},
        {"GameplayUiPrefabs", "_filterButtonBehaviour", Ecs::Scenes::FilterButtonAddress},
        {"GameplayUiPrefabs", "_blueprintIngredientCostWidget", Ecs::Scenes::BlueprintIngredientCostWidgetAddress},
        {"GameplayUiPrefabs", "_colorizableTextWidget", Ecs::Scenes::ColorizableTextWidgetAddress},
        {"GameplayUiPrefabs", "_itemParameterWidget", Ecs::Scenes::ItemParameterWidgetAddress},
        {"GameplayUiPrefabs", "_repairButtonWidget", Ecs::Scenes::RepairButtonWidgetAddress},
        {"GameplayUiPrefabs", "_selectDropboxCountWidget", Ui::Dropboxes::SelectDropboxCountWidgetAddress},
        {"MapUiPrefabs", "_selectDropboxCountWidget", Ui::Dropboxes::SelectDropboxCountWidgetAddress},
        {"GameplayUiPrefabs", "_dropboxRewardWidget", Ui::Dropboxes::DropboxRewardWidgetAddress},
        {"MapUiPrefabs", "_helpMessageWidget", Ecs::Scenes::HelpMessageWidgetAddress},
        {"MapUiPrefabs", "_uiButtonBehaviour", Ecs::Scenes::UiButtonAddress},
        {"MapUiPrefabs", "_uiButtonLocalizedBehaviour", Ecs::Scenes::UiButtonLocalizedAddress},
        {"MapUiPrefabs", "_filterButtonBehaviour", Ecs::Scenes::FilterButtonAddress},
        {"GameplayUiPrefabs", "_questListButtonBehaviour", Ecs::Scenes::QuestListButtonAddress},
        {"MapUiPrefabs", "_questListButtonBehaviour", Ecs::Scenes::QuestListButtonAddress},
        {"GameplayUiPrefabs", "_storageButtonBehaviour", Ecs::Scenes::StorageButtonAddress},
        {"MapUiPrefabs", "_storageButtonBehaviour", Ecs::Scenes::StorageButtonAddress},
        {"GameplayPrefabs", "_rainBehaviour", Ecs::Scenes::RainAddress},
        {"GameplayUiPrefabs", "_blueprintButtonBehaviour", Stations::Ui::BlueprintButtonAddress},
        {"BaseUiPrefabs", "_buildStationCellDrawerView", Dialogs::IngredientCellAddress},
        {"CityUiPrefabs", "_buildStationCellDrawerView", Dialogs::IngredientCellAddress},
        {"RaidUiPrefabs", "_buildStationCellDrawerView", Dialogs::IngredientCellAddress},
        {"GameplayUiPrefabs", "_unlockCellWidget", Ui::Organizers::UnlockCellAddress},
        {"GameplayUiPrefabs", "_unlockCellBigWidget", Ui::Organizers::UnlockCellBigAddress},
        {"GameplayUiPrefabs", "_unlockCellSmallWidget", Ui::Organizers::UnlockCellSmallAddress},
        {"GameplayUiPrefabs", "_chestVipDealButtonBehaviour", Ui::Store::ChestVipDealButtonAddress},
        {"GameplayUiPrefabs", "_coinsDealButtonBehaviour", Ui::Store::CoinsDealButtonAddress},
        {"GameplayUiPrefabs", "_dropboxDealButtonBehaviour", Ui::Store::DropboxDealButtonAddress},
        {"GameplayUiPrefabs", "_emptyDealButtonBehaviour", Ui::Store::EmptyDealButtonAddress},
        {"GameplayUiPrefabs", "_itemDealButtonBehaviour", Ui::Store::ItemDealButtonAddress},
        {"GameplayUiPrefabs", "_motorcycleDealButtonBehaviour", Ui::Store::MotorcycleDealButtonAddress},
        {"GameplayUiPrefabs", "_pack3DealButtonBehaviour", Ui::Store::Pack3DealButtonAddress},
        {"GameplayUiPrefabs", "_pack6DealButtonBehaviour", Ui::Store::Pack6DealButtonAddress},
        {"GameplayUiPrefabs", "_purchaseGiftButtonBehaviour", Ui::Store::PurchaseGiftButtonAddress},
        {"GameplayUiPrefabs", "_subscriptionDealButtonBehaviour", Ui::Store::SubscriptionDealButtonAddress},
        {"GameplayUiPrefabs", "_specialDealButtonBehaviour", Ui::Store::SpecialDealButtonAddress},
        {"GameplayUiPrefabs", "_petSpecialDealButtonBehaviour", Ui::Store::PetSpecialDealButtonAddress},
        {"GameplayUiPrefabs", "_backpackDealButtonBehaviour", Ui::Store::BackpackDealButtonAddress},
        {"GameplayUiPrefabs", "_dailyDropDealButtonBehaviour", Ui::Store::DailyDropDealButtonAddress},
        {"GameplayUiPrefabs", "_dailyDealButtonBehaviour", Ui::Store::FreeDealButtonAddress},
        {"MapUiPrefabs", "_chestVipDealButtonBehaviour", Ui::Store::ChestVipDealButtonAddress},
        {"MapUiPrefabs", "_coinsDealButtonBehaviour", Ui::Store::CoinsDealButtonAddress},
        {"MapUiPrefabs", "_dropboxDealButtonBehaviour", Ui::Store::DropboxDealButtonAddress},
        {"MapUiPrefabs", "_emptyDealButtonBehaviour", Ui::Store::EmptyDealButtonAddress},
        {"MapUiPrefabs", "_itemDealButtonBehaviour", Ui::Store::ItemDealButtonAddress},
        {"MapUiPrefabs", "_motorcycleDealButtonBehaviour", Ui::Store::MotorcycleDealButtonAddress},
        {"MapUiPrefabs", "_pack3DealButtonBehaviour", Ui::Store::Pack3DealButtonAddress},
        {"MapUiPrefabs", "_pack6DealButtonBehaviour", Ui::Store::Pack6DealButtonAddress},
        {"MapUiPrefabs", "_purchaseGiftButtonBehaviour", Ui::Store::PurchaseGiftButtonAddress},
        {"MapUiPrefabs", "_subscriptionDealButtonBehaviour", Ui::Store::SubscriptionDealButtonAddress},
        {"MapUiPrefabs", "_specialDealButtonBehaviour", Ui::Store::SpecialDealButtonAddress},
        {"MapUiPrefabs", "_petSpecialDealButtonBehaviour", Ui::Store::PetSpecialDealButtonAddress},
        {"MapUiPrefabs", "_backpackDealButtonBehaviour", Ui::Store::BackpackDealButtonAddress},
        {"MapUiPrefabs", "_dailyDropDealButtonBehaviour", Ui::Store::DailyDropDealButtonAddress},
        {"MapUiPrefabs", "_dailyDealButtonBehaviour", Ui::Store::FreeDealButtonAddress},
    };
    // The file is read once for the whole table, since this test only looks at the rows and leaves
    // them unchanged.
    const auto shipped = ShippedRows();
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.asset) + "." + row.field);
        // Gathers each matching value instead of stopping at the first. The comparison with a
        // one-element list then fails for a field that is absent (no values), for one that is
        // given twice (two values) and for a wrong address.
        std::vector<std::string> given;
        for (const auto& asset : shipped) {
            if (asset.Id != row.asset) continue;
            // A field is a list of strings, and only one with exactly two entries, name and value,
            // is counted. The size is tested first, so the name is not read from an empty list.
            for (const auto& field : asset.Fields)
                if (field.size() == 2 && field[0] == row.field) given.push_back(field[1]);
        }
        EXPECT_EQ(given, std::vector<std::string>{std::string(row.address)});
    }
}

// Each deal view carries its press target, its ribbon (hidden until a type shows it), the style it
// colours the ribbon from and the cells its kind fills.
TEST_F(SceneWidgetTemplatesTest, EachDealViewCarriesItsPartsAndCells) {
    // The cells number is the size the view's Items() must have: one for the single item deal,
    // three for the pack of three, six for the dropbox. The daily drop has zero here because its
    // days are kept in Deals, which the test of the timed views checks.
    const struct {
        std::string_view address;
        std::size_t cells;
    } rows[] = {{Ui::Store::ChestVipDealButtonAddress, 0}, {Ui::Store::CoinsDealButtonAddress, 0},
                {Ui::Store::DropboxDealButtonAddress, 6},  {Ui::Store::EmptyDealButtonAddress, 0},
                {Ui::Store::ItemDealButtonAddress, 1},     {Ui::Store::MotorcycleDealButtonAddress, 0},
                {Ui::Store::Pack3DealButtonAddress, 3},    {Ui::Store::Pack6DealButtonAddress, 6},
                {Ui::Store::PurchaseGiftButtonAddress, 6}, {Ui::Store::SubscriptionDealButtonAddress, 0},
                {Ui::Store::SpecialDealButtonAddress, 3},  {Ui::Store::PetSpecialDealButtonAddress, 3},
                {Ui::Store::BackpackDealButtonAddress, 3}, {Ui::Store::DailyDropDealButtonAddress, 0},
                {Ui::Store::FreeDealButtonAddress, 3}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.address));
        SceneObject& object = Build(row.address);
        // Asking for the shared base class finds whichever view the template added, so one loop
        // can check the common parts of all the kinds in the table.
        auto* view = object.GetBehaviour<Ui::Store::ADealButtonBehaviour>();
        ASSERT_NE(view, nullptr);
        EXPECT_NE(view->_button.Get(), nullptr);
        EXPECT_NE(view->_style, nullptr);
        // This check is an ASSERT because the next line goes through the pointer. When it fails it
        // leaves the test at once, so the rows after it are not tried in that run.
        ASSERT_NE(view->_offerLineImage.Get(), nullptr);
        EXPECT_FALSE(view->_offerLineImage.Get()->Owner().ActiveSelf());
        EXPECT_NE(view->_offerNameText.Get(), nullptr);
        EXPECT_NE(view->_price.Get(), nullptr);
        EXPECT_EQ(view->Items().size(), row.cells);
        // The cells have to exist but be hidden in a new copy; one that started visible would show
        // before it had any content.
        for (const auto& cell : view->Items()) EXPECT_FALSE(cell.Get()->Owner().ActiveSelf());
        // Not every deal has a coin price. Views that are not priced give null here and skip these
        // checks without failing, while a priced one must carry both price texts and both buttons.
        if (auto* priced = dynamic_cast<Ui::Store::APricedDealButtonBehaviour*>(view)) {
            EXPECT_NE(priced->_coinsPrice.Get(), nullptr);
            EXPECT_NE(priced->_fakePrice.Get(), nullptr);
            EXPECT_TRUE(priced->CoinButton.IsAlive() && priced->PaidButton.IsAlive());
        }
    }
}

// The timed deal views carry their timers and the parts their kinds switch, and start hidden.
TEST_F(SceneWidgetTemplatesTest, EachTimedDealViewCarriesItsTimerAndSwitchedParts) {
    SceneObject& special = Build(Ui::Store::SpecialDealButtonAddress);
    auto& set = *special.GetBehaviour<Ui::Store::SpecialDealButtonBehaviour>();
    EXPECT_TRUE(set.Timer.IsAlive() && set._fakePrice.IsAlive() && set.DiscountImage.IsAlive());
    // The whole object starts inactive, not only some of its parts, so the deal stays out of sight
    // until something turns it on.
    EXPECT_FALSE(special.ActiveSelf());

    SceneObject& pet = Build(Ui::Store::PetSpecialDealButtonAddress);
    auto& petView = *pet.GetBehaviour<Ui::Store::PetSpecialDealButtonBehaviour>();
    EXPECT_TRUE(petView.Timer.IsAlive() && petView.CoinsLabel.IsAlive() && petView.NonDiscountPrice.IsAlive());
    // The pet deal keeps two lists of parts, one for a discounted state and one for the plain one.
    // Each must hold exactly one part, so an empty list or a part added twice fails.
    EXPECT_EQ(petView.DiscountElements.size(), 1u);
    EXPECT_EQ(petView.NonDiscountElements.size(), 1u);

    SceneObject& backpack = Build(Ui::Store::BackpackDealButtonAddress);
    auto& backpackView = *backpack.GetBehaviour<Ui::Store::BackpackDealButtonBehaviour>();
    EXPECT_TRUE(backpackView.Timer.IsAlive() && backpackView.DiscountImage.IsAlive());

    SceneObject& daily = Build(Ui::Store::DailyDropDealButtonAddress);
    auto& dailyView = *daily.GetBehaviour<Ui::Store::DailyDropDealButtonBehaviour>();
    // The number of day cells is tied to DailyDropDayCount instead of a literal, so changing that
    // constant without changing the template fails here. The cast brings the constant to the
    // unsigned type that size() returns.
    EXPECT_EQ(dailyView.Deals.size(), static_cast<std::size_t>(Ui::Store::DailyDropDayCount));
    for (const auto& day : dailyView.Deals) {
        // Each day starts hidden, yet its icon, label and claimed mark must already be wired, so
        // filling a day needs no further lookup.
        EXPECT_FALSE(day.Get()->Owner().ActiveSelf());
        EXPECT_TRUE(day.Get()->Icon.IsAlive() && day.Get()->Label.IsAlive() && day.Get()->Claimed.IsAlive());
    }
    EXPECT_TRUE(dailyView.DailyReady.IsAlive() && dailyView.DailyNotReady.IsAlive() && dailyView.Timer.IsAlive());

    SceneObject& free = Build(Ui::Store::FreeDealButtonAddress);
    auto& freeView = *free.GetBehaviour<Ui::Store::DailyDealButtonBehaviour>();
    EXPECT_TRUE(freeView._timer.IsAlive() && freeView.TimerText.IsAlive() && freeView.ButtonImage.IsAlive() &&
                freeView.ClaimText.IsAlive());
    // The template leaves the panel empty in a fresh copy, and this line holds it to that.
    EXPECT_EQ(freeView._panel, nullptr);
}

// The texts: what the element holds shows in the part the widget reads.
TEST_F(SceneWidgetTemplatesTest, TheTextWidgetsWriteIntoTheirLabels) {
    // One element carries the values for all three widgets below. The tests call the On...Changed
    // handlers by hand after the values are set, so nothing here depends on the widgets listening
    // to the entity. A handler called before its value was added would have nothing to read.
    DuderoEntity& element = *dudero.CreateEntity();
    element.AddLocalizationValue("Damage");
    element.AddString("12");
    element.AddLabel("Tap the chest");
    element.AddColor(Platform::Color{1.0f, 0.0f, 0.0f, 1.0f});

    SceneObject& colorizable = Build(Ecs::Scenes::ColorizableTextWidgetAddress);
    auto* text = colorizable.GetBehaviour<Ecs::Duderos::ColorizableTextWidget>();
    ASSERT_NE(text, nullptr);
    // Text and colour arrive through separate handlers but land on the same label, so both are
    // called before that label is checked.
    text->OnLocalizationValueChanged(element);
    text->OnColorChanged(element);
    EXPECT_EQ(PartOf<Label>(colorizable, "Label").Text(), "Damage");
    EXPECT_EQ(PartOf<Label>(colorizable, "Label").GetColor(), (Platform::Color{1.0f, 0.0f, 0.0f, 1.0f}));

    SceneObject& help = Build(Ecs::Scenes::HelpMessageWidgetAddress);
    auto* message = help.GetBehaviour<Dudero::HelpMessageWidget>();
    ASSERT_NE(message, nullptr);
    message->OnLabelChanged(element);
    EXPECT_EQ(PartOf<Label>(help, "Label").Text(), "Tap the chest");

    SceneObject& parameter = Build(Ecs::Scenes::ItemParameterWidgetAddress);
    auto* row = parameter.GetBehaviour<Dudero::ItemParameterWidget>();
    ASSERT_NE(row, nullptr);
    row->OnLocalizationValueChanged(element);
    row->OnStringChanged(element);
    // In the parameter row the colour belongs to the value: red is expected on the label showing
    // 12, while for the label showing Damage only the text is checked.
    row->OnColorChanged(element);
    EXPECT_EQ(PartOf<Label>(parameter, "Parameter").Text(), "Damage");
    EXPECT_EQ(PartOf<Label>(parameter, "Value").Text(), "12");
    EXPECT_EQ(PartOf<Label>(parameter, "Value").GetColor(), (Platform::Color{1.0f, 0.0f, 0.0f, 1.0f}));
}

// The locked cells' widgets in their three sizes: a button of the cell kind whose text shows the
// element's value.
TEST_F(SceneWidgetTemplatesTest, TheLockedCellWidgetsAreButtonsThatShowTheirText) {
    DuderoEntity& element = *dudero.CreateEntity();
    element.AddLocalizationValue("Open 5");
    // The three sizes have their own templates but share one widget class, so the same checks run
    // for each, and the trace names the size that failed.
    for (const std::string_view address : {Ui::Organizers::UnlockCellAddress, Ui::Organizers::UnlockCellBigAddress,
                                           Ui::Organizers::UnlockCellSmallAddress}) {
        SCOPED_TRACE(std::string(address));
        SceneObject& object = Build(address);
        auto* widget = object.GetBehaviour<Ui::Organizers::UnlockCellWidget>();
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->Type(), Ecs::Duderos::EUiType::Cell);
        EXPECT_NE(object.GetBehaviour<Platform::Ui::Button>(), nullptr);
        // PartOf throws when the copy has no child called Icon with an image, so this line first
        // of all demands that the picture is there.
        EXPECT_NE(PartOf<Image>(object, "Icon").Owner().Parent(), nullptr);
        widget->OnLocalizationValueChanged(element);
        EXPECT_EQ(PartOf<Label>(object, "Text").Text(), "Open 5");
    }
}

// The repair choice, the reward item and the ingredient cost: every picture, text and mark they
// switch is there.
TEST_F(SceneWidgetTemplatesTest, TheItemWidgetsShowTheirIconsCountsAndMarks) {
    // The sprite is kept in a variable because the checks below compare shared pointers: they pass
    // only when the picture holds this same object, not one that merely looks alike.
    const auto sprite = Sprite();
    DuderoEntity& element = *dudero.CreateEntity();
    element.AddIcon(sprite);
    element.AddLocalizationValue("Repair");
    element.AddLevel(3);
    // The level and the boolean serve two widgets. The reward and the ingredient cost both show 3
    // as their count, and false keeps the reward's check mark and the cost's Enough mark hidden.
    element.AddBoolean(false);

    SceneObject& repair = Build(Ecs::Scenes::RepairButtonWidgetAddress);
    auto* choice = repair.GetBehaviour<Dudero::RepairButtonWidget>();
    ASSERT_NE(choice, nullptr);
    EXPECT_NE(repair.GetBehaviour<Platform::Ui::Button>(), nullptr);
    choice->OnIconChanged(element);
    choice->OnLocalizationValueChanged(element);
    // The flag has to be set before the handler runs, since the handler takes the state from the
    // element. It is false for the repair choice and is switched to true further down for the
    // reward, so moving the blocks around changes what each one sees.
    element.isSelected(false);
    choice->OnSelectedChanged(element);
    EXPECT_EQ(PartOf<Image>(repair, "Icon").GetSprite(), sprite);
    EXPECT_EQ(PartOf<Label>(repair, "Text").Text(), "Repair");
    EXPECT_FALSE(PartOf<Image>(repair, "SelectImage").Owner().ActiveSelf());

    SceneObject& reward = Build(Ecs::Scenes::RewardItemWidgetAddress);
    auto* item = reward.GetBehaviour<Dudero::RewardItemWidget>();
    ASSERT_NE(item, nullptr);
    item->OnIconChanged(element);
    item->OnLevelChanged(element);
    item->OnBooleanChanged(element);
    element.isSelected(true);
    item->OnSelectedChanged(element);
    EXPECT_EQ(PartOf<Image>(reward, "Item").GetSprite(), sprite);
    EXPECT_EQ(PartOf<Label>(reward, "Count").Text(), "3");
    EXPECT_TRUE(PartOf<Label>(reward, "Count").Owner().ActiveSelf());
    // The check mark follows the boolean, and the outline on the next line follows the selection.
    // With false for one and true for the other, a widget that mixed the two up would fail both
    // checks.
    EXPECT_FALSE(PartOf<Image>(reward, "CheckMark").Owner().ActiveSelf());
    EXPECT_TRUE(PartOf<Image>(reward, "Outline").Owner().ActiveSelf());
    // The ring turns a step each frame.
    const Platform::Quaternion before = PartOf<Image>(reward, "Selection").Owner().LocalRotation();
    // The earlier rotation was copied by value, so running one frame cannot change it, and any
    // turn shows up as a difference. The test asks only that the ring has moved, not by how much,
    // so its speed can be tuned freely.
    engine.loop.RunFrame();
    EXPECT_NE(PartOf<Image>(reward, "Selection").Owner().LocalRotation(), before);

    SceneObject& cost = Build(Ecs::Scenes::BlueprintIngredientCostWidgetAddress);
    auto* ingredient = cost.GetBehaviour<Dudero::BlueprintIngredientCostWidget>();
    ASSERT_NE(ingredient, nullptr);
    ingredient->OnLevelChanged(element);
    ingredient->OnBooleanChanged(element);
    EXPECT_EQ(PartOf<Label>(cost, "Count").Text(), "3");
    EXPECT_FALSE(PartOf<Image>(cost, "Enough").Owner().ActiveSelf());
}

// Each part is checked through the field the class itself uses, so a child that exists but was not
// assigned to its field still fails. The plain and the localized button then go through the same
// checks, with one more for the localized one.
TEST_F(SceneWidgetTemplatesTest, TheFilterTabAndTheStyledButtonsCarryEveryPart) {
    SceneObject& tabObject = Build(Ecs::Scenes::FilterButtonAddress);
    auto* tab = tabObject.GetBehaviour<Ui::Hud::FilterButtonBehaviour>();
    ASSERT_NE(tab, nullptr);
    EXPECT_NE(tab->Background.Get(), nullptr);
    EXPECT_NE(tab->Icon.Get(), nullptr);
    EXPECT_NE(tab->Label.Get(), nullptr);
    EXPECT_NE(tab->NewMark.Get(), nullptr);
    EXPECT_NE(tab->QuestCount.Get(), nullptr);
    // Selecting the tab must resize its background to exactly ActiveSize. The expected value is
    // read from the class, so the constant can change without touching this test.
    tab->SetSelected(true);
    EXPECT_EQ(tab->Background.Get()->Owner().GetBehaviour<Platform::Ui::RectTransform>()->SizeDelta(),
              Ui::Hud::FilterButtonBehaviour::ActiveSize);

    for (std::string_view address : {Ecs::Scenes::UiButtonAddress, Ecs::Scenes::UiButtonLocalizedAddress}) {
        SCOPED_TRACE(std::string(address));
        SceneObject& object = Build(address);
        auto* button = object.GetBehaviour<Ui::Styles::UiButtonBehaviour>();
        ASSERT_NE(button, nullptr);
        EXPECT_NE(button->Button.Get(), nullptr);
        EXPECT_NE(button->_background.Get(), nullptr);
        EXPECT_NE(button->_border.Get(), nullptr);
        EXPECT_NE(button->_image.Get(), nullptr);
        EXPECT_NE(button->_countText.Get(), nullptr);
        EXPECT_NE(button->_buttonText.Get(), nullptr);
        EXPECT_NE(button->_group.Get(), nullptr);
        // Compares pointers: the button must refer to the project's own style table, not to a copy
        // of it.
        EXPECT_EQ(button->_style, Project().Styles.get());
        // The text is written through the button and read back from the child named Label, which
        // shows that the method reaches the label that is displayed.
        button->Label("Buy");
        EXPECT_EQ(PartOf<Label>(object, "Label").Text(), "Buy");
        // The search by base class also accepts a plain button, so the cast is what shows that the
        // localized address builds the derived class. The plain address skips this block.
        if (address == Ecs::Scenes::UiButtonLocalizedAddress) {
            auto* localized = dynamic_cast<Ui::Styles::UiButtonLocalizedBehaviour*>(button);
            ASSERT_NE(localized, nullptr);
            EXPECT_NE(localized->_localization.Get(), nullptr);
        }
    }
}

// The quest-list button's copy carries every part its view reads; each field is named as the view
// names it, so a template that loses one fails naming the template and the field.
TEST_F(SceneWidgetTemplatesTest, TheQuestListButtonCarriesEveryPartItsViewReads) {
    // The copy is built once and then used in two stages: first that its parts are all there, then
    // that the view's operations run on them.
    SceneObject& object = Build(Ecs::Scenes::QuestListButtonAddress);
    auto* view = object.GetBehaviour<Ui::Hud::QuestListButtonBehaviour>();
    ASSERT_NE(view, nullptr);
    const std::pair<const char*, bool> fields[] = {
        {"_completeMark", view->_completeMark.Get() != nullptr},
        {"_unavailableMark", view->_unavailableMark.Get() != nullptr},
        {"_noticeMark", view->_noticeMark.Get() != nullptr},
        {"_select", view->_select.Get() != nullptr},
        {"_trackMark", view->_trackMark.Get() != nullptr},
        {"_captionLabel", view->_captionLabel.Get() != nullptr},
        {"Caption", view->Caption.Get() != nullptr},
        {"_styleConfig", view->_styleConfig == Project().Styles.get()},
        {"_background", view->_background.Get() != nullptr},
        {"_border", view->_border.Get() != nullptr},
        {"_addGroup", view->_addGroup.Get() != nullptr},
        {"_addIcon", view->_addIcon.Get() != nullptr},
        {"_addLabel1", view->_addLabel1.Get() != nullptr},
        {"_addLabel2", view->_addLabel2.Get() != nullptr},
        {"_label1Localization", view->_label1Localization.Get() != nullptr},
        {"_label2Localization", view->_label2Localization.Get() != nullptr},
        {"_backgroundUnavailable", view->_backgroundUnavailable.Get() != nullptr},
        {"Icon", view->Icon.Get() != nullptr},
        {"Button", view->Button.Get() != nullptr},
    };
    // EXPECT goes on after a failure, so a single run lists each missing field by name instead of
    // stopping at the first.
    for (const auto& [field, found] : fields)
        EXPECT_TRUE(found) << Ecs::Scenes::QuestListButtonAddress << ": the view finds no " << field;
    // The caption's text and its localization sit on one label; the additional row starts hidden.
    EXPECT_EQ(&view->Caption.Get()->Owner(), &view->_captionLabel.Get()->Owner());
    // This must be checked before SetAddInfo, which is expected to switch the same row on further
    // down.
    EXPECT_FALSE(view->_addGroup.Get()->ActiveSelf());
    // Every operation runs on the shipped style's colours.
    view->IsSelected(true);
    // The selected, main and unavailable states are applied one after another to the same view,
    // and the caption's colour is checked only at the end. Changing the order of these calls may
    // change the colour that is expected.
    view->IsMain(true);
    view->SetUnavailable();
    // Passes a text colour and a localization key for each of the two labels, then the icon. This
    // is the call after which the hidden row has to be visible.
    view->SetAddInfo(Ui::Styles::ETextType::LightGreen, "Ui.Quest.Reward", Ui::Styles::ETextType::Red,
                     "Ui.Quest.Locked", Sprite());
    EXPECT_TRUE(view->_addGroup.Get()->ActiveSelf());
    // The colour is looked up in the shipped style instead of written as numbers, so a new shade
    // of orange does not break the test.
    EXPECT_EQ(view->_captionLabel.Get()->GetColor(), Project().Styles->GetColor(Ui::Styles::ETextType::Orange));
}

// The mailbox entry's copy: its caption, description, item count and checkmark show on their parts,
// its claim button is painted from the shipped style and takes a press only while claimable.
TEST_F(SceneWidgetTemplatesTest, TheMailboxEntryShowsItsItemAndPaintsItsClaimButton) {
    SceneObject& object = Build(Ecs::Scenes::StorageButtonAddress);
    auto* entry = object.GetBehaviour<Ui::Hud::StorageButtonBehaviour>();
    ASSERT_NE(entry, nullptr);
    entry->Caption("Crate");
    entry->Description("From the shop");
    EXPECT_EQ(PartOf<Label>(object, "Caption").Text(), "Crate");
    EXPECT_EQ(PartOf<Label>(object, "Description").Text(), "From the shop");

    // Children are taken by index, the claim button first and the item second. The name checks
    // after each lookup stop the test if the template changes that order, before the wrong object
    // is used.
    SceneObject& item = object.Child(1);
    ASSERT_EQ(item.Name(), "Item");
    auto* icon = item.GetBehaviour<Ui::Hud::IconCountableViewBehaviour>();
    ASSERT_NE(icon, nullptr);
    // The count and the checkmark are children of the item, not of the entry, so the search has to
    // start at the item.
    Label& count = PartOf<Label>(item, "Count");
    Image& checkmark = PartOf<Image>(item, "Checkmark");
    EXPECT_FALSE(checkmark.Owner().ActiveSelf()) << "the parts wait hidden until the entry fills them";
    // Setting the count does two things: it writes the number as text and makes the label visible,
    // which had been hidden in the fresh copy.
    entry->Count(3);
    EXPECT_EQ(count.Text(), "3");
    EXPECT_TRUE(count.Owner().ActiveSelf());
    entry->SetCheckmark(true);
    EXPECT_TRUE(checkmark.Owner().ActiveSelf());
    entry->Show();
    EXPECT_TRUE(item.ActiveSelf());
    // Showing the item does not bring up its background, which has to stay hidden.
    EXPECT_FALSE(PartOf<Image>(item, "Background").Owner().ActiveSelf());

    SceneObject& claim = object.Child(0);
    ASSERT_EQ(claim.Name(), "ClaimButton");
    auto* button = claim.GetBehaviour<Ui::Styles::StyledButtonBehaviour>();
    ASSERT_NE(button, nullptr);
    int presses = 0;
    // The counter is captured by reference and lives until the end of the test. Subscribing before
    // the type is set also shows that changing the type keeps the handler.
    entry->Subscribe([&presses] { ++presses; });
    // The suspended state comes first so that the change to claimable is seen to unlock the
    // button, not merely find it unlocked. The expected background is read from the shipped style
    // under SolidGray.
    entry->SetType(Ui::Hud::EStorageType::Suspended);
    EXPECT_EQ(button->Type(), Ui::Styles::EUiButtonType::SolidGray);
    EXPECT_EQ(button->Background()->GetColor(),
              Project().Styles->GetButtonStyle(Ui::Styles::EUiButtonType::SolidGray).Background);
    EXPECT_FALSE(button->Button->Interactable());
    entry->SetType(Ui::Hud::EStorageType::Claimable);
    EXPECT_TRUE(button->Button->Interactable());
    // One click must reach the subscriber exactly once; a handler registered twice would make the
    // counter 2.
    button->Button->Click();
    EXPECT_EQ(presses, 1);
}

// The recipe tile's button: every field the blueprint rows set, each on its own part.
TEST_F(SceneWidgetTemplatesTest, TheRecipeButtonCarriesEveryFieldARowSets) {
    SceneObject& object = Build(Stations::Ui::BlueprintButtonAddress);
    auto* button = object.GetBehaviour<Stations::Ui::BlueprintButtonBehaviour>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Button.Get(), object.GetBehaviour<Platform::Ui::Button>());
    // Each field is compared with the address of the part it should hold. A check for null would
    // not notice the label and the duration being swapped, since both are labels.
    EXPECT_EQ(button->Label.Get(), &PartOf<Label>(object, "Label"));
    EXPECT_EQ(button->Duration.Get(), &PartOf<Label>(object, "Duration"));
    EXPECT_EQ(button->Icon.Get(), &PartOf<Image>(object, "Icon"));
    // A fresh copy is neither available nor selected, so a row has to set both states itself.
    EXPECT_FALSE(button->IsAvailable());
    EXPECT_FALSE(button->IsSelected());
}

// The ingredient cell waits hidden; given an item it shows, the amount held coloured as incomplete
// while it is below the amount asked for.
TEST_F(SceneWidgetTemplatesTest, TheIngredientCellShowsTheAmountHeldAgainstTheAmountAskedFor) {
    SceneObject& object = Build(Dialogs::IngredientCellAddress);
    auto* cell = object.GetBehaviour<Dialogs::BuildStationCellDrawerView>();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Icon.Get(), &PartOf<Image>(object, "Icon"));
    EXPECT_EQ(cell->Amount.Get(), &PartOf<Label>(object, "Amount"));
    EXPECT_EQ(cell->Demand.Get(), &PartOf<Label>(object, "Demand"));
    // This comes before any value is given, which makes the later visible state the result of the
    // calls in between.
    EXPECT_FALSE(cell->IsShown());
    cell->SetIcon(Sprite());
    // The first number is the amount asked for and the second the amount held. With 5 and 2, the
    // demand reads 5, the amount reads 2, and the cell is not complete because 2 is below 5.
    // Swapping the arguments would swap both texts.
    cell->SetAmount(5, 2);
    EXPECT_TRUE(cell->IsShown());
    EXPECT_EQ(cell->AmountText(), "2");
    EXPECT_EQ(cell->DemandText(), "5");
    EXPECT_FALSE(cell->IsComplete());
    // Clearing hides the cell again, so it returns to the state it had before it was given an
    // item.
    cell->Clear();
    EXPECT_FALSE(cell->IsShown());
}

// The rain waits stopped in its template; handed out it rains at its pool's place, taken back it
// stops and leaves its parent.
TEST_F(SceneWidgetTemplatesTest, TheRainPlaysOnlyWhileHandedOut) {
    SceneObject& rain = Build(Ecs::Scenes::RainAddress);
    auto* effect = rain.GetBehaviour<Platform::Render::ParticleSystem>();
    auto* behaviour = rain.GetBehaviour<Ecs::Duderos::RainBehaviour>();
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(behaviour, nullptr);
    // The effect is set to loop but must not be playing yet, so a copy waiting in its pool draws
    // no rain.
    EXPECT_TRUE(effect->Settings().Loop);
    EXPECT_FALSE(effect->IsPlaying());

    SceneObject& place = engine.host.CreateObject("RainPlace");
    // This is the scene object's own SetParent, which only places the rain. The behaviour's method
    // of the same name, called below, is the one that must also start the effect.
    rain.SetParent(&place);
    // The rain is moved off the origin on purpose. Without this, a position of zero after the
    // hand-over could simply be the default and would not show that the behaviour resets it.
    rain.LocalPosition(Platform::Vector3(4.0f, 2.0f, -1.0f));
    behaviour->SetParent(&place);
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_EQ(rain.LocalPosition(), Platform::Vector3(0.0f, 0.0f, 0.0f));

    // Taking the rain back must undo both halves of the hand-over: the effect stops and the object
    // has no parent any more, so it no longer hangs on the place it was lent to.
    behaviour->Clear();
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_EQ(rain.Parent(), nullptr);
}

// The templates are called directly with an empty set of services, not through Build, which would
// supply the style table. The whole message is compared, so its wording is part of what the test
// fixes.
TEST_F(SceneWidgetTemplatesTest, TheStyledWidgetsRefuseToBuildWithoutTheStyleNamingTheirAddress) {
    for (std::string_view address : {Ecs::Scenes::QuestListButtonAddress, Ecs::Scenes::StorageButtonAddress}) {
        SCOPED_TRACE(std::string(address));
        // The object is not named after the address, so the address in the message can only come
        // from the template itself.
        SceneObject& object = engine.host.CreateObject("Early");
        try {
            Ecs::Scenes::GameInterfaceTemplates().at(std::string(address))(object, {});
            // Reached only when the template returns normally. An exception of another type is not
            // caught here and fails the test as well, so a refusal has to be a
            // Platform::Exception.
            ADD_FAILURE() << "built without the style table";
        } catch (const Platform::Exception& error) {
            EXPECT_EQ(error.Message(), "[" + std::string(address) + "] The interface's style table was not given");
        }
    }
}

// Works like the test of the missing style, but looks only for the address in square brackets
// inside the message. The rest of the wording may differ between the two templates and can be
// changed without breaking this test.
TEST_F(SceneWidgetTemplatesTest, AMovingWidgetsTemplateRefusesToBuildWithoutItsClockNamingItsAddress) {
    for (std::string_view address : {Ecs::Scenes::RewardItemWidgetAddress, Ecs::Scenes::FilterButtonAddress}) {
        SCOPED_TRACE(std::string(address));
        SceneObject& object = engine.host.CreateObject("Early");
        try {
            Ecs::Scenes::GameInterfaceTemplates().at(std::string(address))(object, {});
            ADD_FAILURE() << "built without its clock";
        } catch (const Platform::Exception& error) {
            EXPECT_NE(std::string(error.what()).find("[" + std::string(address) + "]"), std::string::npos)
                << error.what();
        }
    }
}

// With the class bound, an asset that leaves the widget's field out stops the scene's container,
// naming the installer and the field, rather than leave a pool that can make nothing.
TEST_F(SceneWidgetTemplatesTest, AnAssetWithoutAWidgetFieldStopsTheSceneNamingInstallerAndField) {
    // Each row names the asset to cut down, the installer expected in the error and the field to
    // remove. The rows are a sample of the widget fields, taken from the gameplay and the map
    // assets.
    const struct {
        const char* asset;
        const char* installer;
        const char* field;
    } rows[] = {
        {"GameplayUiPrefabs", "GameplayUiPrefabsInstaller", "_helpMessageWidget"},
        {"GameplayUiPrefabs", "GameplayUiPrefabsInstaller", "_rewardItemWidget"},
        {"GameplayUiPrefabs", "GameplayUiPrefabsInstaller", "_repairButtonWidget"},
        {"MapUiPrefabs", "MapUiPrefabsInstaller", "_uiButtonLocalizedBehaviour"},
        {"MapUiPrefabs", "MapUiPrefabsInstaller", "_filterButtonBehaviour"},
        {"GameplayUiPrefabs", "GameplayUiPrefabsInstaller", "_questListButtonBehaviour"},
        {"MapUiPrefabs", "MapUiPrefabsInstaller", "_questListButtonBehaviour"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.field);
        // The rows are loaded again on every pass because the list is edited here and then moved
        // into the assets. Each pass therefore lacks just its own field, and earlier removals do
        // not add up.
        auto shipped = ShippedRows();
        for (auto& asset : shipped) {
            if (asset.Id != row.asset) continue;
            // Removes every entry with that name from the one asset and leaves the other assets
            // whole, so the error can be traced to this field.
            std::erase_if(asset.Fields, [&](const auto& field) { return field[0] == row.field; });
        }
        SettingsAssets assets(std::move(shipped), Ecs::Bootstrap::GameContent::SettingsAssetsOf(Project()));
        // A new container for each row keeps bindings from an earlier, partly finished install out
        // of the next one.
        Platform::Di::Container container{"Scene"};
        try {
            // Making the installer and installing it both happen inside the try, so the test
            // accepts the refusal from either step.
            container.Install(assets.Make(row.asset, services));
            ADD_FAILURE() << "installed without the field";
        } catch (const Platform::Exception& error) {
            const std::string message = error.what();
            // The brackets and the quotes are part of the search. For the map asset's filter
            // button the message must contain [MapUiPrefabsInstaller] and
            // '_filterButtonBehaviour', so a longer name that merely contains one of them does not
            // count.
            EXPECT_NE(message.find(std::string("[") + row.installer + "]"), std::string::npos) << message;
            EXPECT_NE(message.find(std::string("'") + row.field + "'"), std::string::npos) << message;
        }
    }
}

} // namespace
