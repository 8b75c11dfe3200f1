// The station window as a new game composes it in the home base: the shipped workbench opened
// through the scene's window opener, driven by its elements and buttons as the player drives them,
// over the shipped recipes and the player's own containers.

#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Scene/SceneEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/configuration/bonussets/BonusSet.h"
#include "items/entities/cells/TemporaryMessages.h"
#include "items/entities/clothes/BonusSetModel.h"
#include "items/entities/clothes/SetStyles.h"
#include "items/entities/durability/WearServices.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/use/BlueprintsWindow.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/ui/Controls.h"
#include "progression/quests/QuestContextProvider.h"
#include "services/analytics/statistics/IStatistics.h"
#include "support/startup/BootedProject.h"
#include "ui/elements/AUiElementBehaviour.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/popups/filler/StoreStandIns.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/framework/windows/keys/IWindow.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/stations/BlueprintCraftModel.h"
#include "ui/stations/BlueprintCraftPanel.h"
#include "ui/stations/BlueprintParameterDrawers.h"
#include "ui/stations/BlueprintsPanel.h"
#include "ui/stations/BlueprintsPanelModels.h"
#include "ui/stations/BonusSetDrawer.h"
#include "ui/stations/BuildStationPanel.h"
#include "ui/stations/FilterPanel.h"
#include "ui/stations/StationBlueprintPanels.h"
#include "ui/stations/StationBlueprintQueuePanel.h"
#include "ui/stations/StationPanel.h"
#include "ui/stations/StationUpgradeWindow.h"
#include "ui/stations/StationWindow.h"
#include "ui/stations/UpgradeStationPanelPresenter.h"
#include "world/stations/craft/DrawingsLearnProcessor.h"
#include "world/stations/craft/StationCraft.h"
#include "world/stations/drawings/DrawingsOpenProcessor.h"
#include "world/stations/keys/IBlueprintDrawings.h"

#include "ui/hud/shared/SharedWidgets.h"
#include "ui/inventory/window/OrganizerPanels.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Blueprints::BlueprintId;
using Ecs::Duderos::DuderoContextExtensions;
using Zelk::Storekeeper::ItemId;

struct StationBase : Support::Startup::BootedProject {
    // The new player's City loads from the start; the base follows it. Nullptr, with a failure,
    // when the base did not load.
    Platform::Di::Container* EnterBase() {
        if (!RunUntilCurrent(SceneOf("Location.City"))) {
            ADD_FAILURE() << "the City did not load";
            return nullptr;
        }
        SceneEntity& base = SceneOf("Location.Base");
        base.isMarkToLoad(true);
        if (!RunUntilCurrent(base)) {
            ADD_FAILURE() << "the base did not load";
            return nullptr;
        }
        return ManagerContainer();
    }

    // A built workbench of two slots in the base, as its scene's station links it (its action,
    // placement and models aside: the shipped content names no station action yet).
    StructureEntity& Workbench(Platform::Di::Container& gameplay) {
        auto& structures = gameplay.Resolve<StructureContext>();
        StructureEntity& station = *structures.CreateEntity();
        station.AddName("Outdoor.Workbench");
        station.AddId(Gaming::InstanceIdGenerator::GetNext());
        station.AddSlots(2);
        station.AddStation(Stations::StationId("Station.Workbench"));
        station.isBuilt(true);
        return station;
    }

    DuderoEntity* Element(Platform::Di::Container& gameplay, const std::string& name) {
        return DuderoContextExtensions::Find(gameplay.Resolve<DuderoContext>(), name);
    }

    // A tap on an element the panel listens to, heard on the next frame.
    void Click(Platform::Di::Container& gameplay, const std::string& name) {
        DuderoEntity* element = Element(gameplay, name);
        ASSERT_NE(element, nullptr) << name;
        element->isClicked(true);
        engine.loop.RunFrames(1);
    }

    // A recipe tile is the element "StationBlueprint.{id}"; a tap on it is a tap on the tile's
    // button that shows that recipe.
    void Tap(Platform::Di::Container& gameplay, const std::string& tileName) {
        DuderoEntity* tile = Element(gameplay, tileName);
        ASSERT_NE(tile, nullptr) << tileName;
        ASSERT_TRUE(tile->hasBlueprintId()) << tileName;
        for (const auto& row : gameplay.Resolve<Stations::Ui::StationBlueprintPanel>().Rows())
            for (Stations::Ui::BlueprintButtonBehaviour* button : row->Buttons())
                if (button->BlueprintId() == tile->blueprintId().Value && button->Owner().ActiveInHierarchy()) {
                    button->Button.Get()->Click();
                    return;
                }
        ADD_FAILURE() << "no shown tile lays out " << tileName;
    }

    static bool Visible(const DuderoEntity* element) { return element != nullptr && element->isVisible(); }
};

// The base's own craft queue: the workbench it links takes the player's planks for an axe and
// queues it; bandages wait for an axe.
TEST_F(StationBase, TheWorkbenchQueuesAnAxeFromThePlayersPlanks) {
    Platform::Di::Container* gameplay = EnterBase();
    ASSERT_NE(gameplay, nullptr);
    StructureEntity& station = Workbench(*gameplay);
    engine.loop.RunFrames(2);
    ASSERT_TRUE(station.hasBlueprints()) << "the station factory completes the linked workbench";
    // Two slots, one of them locked until its product is bought.
    EXPECT_EQ(station.blueprintQueueCapacity().Current, 1);
    auto& inventory = gameplay->Resolve<Ecs::Storekeeper::IPlayerInventoryAndChest>();
    ASSERT_TRUE(inventory.Add(ItemId("Planks"), 5).Fits());
    const std::int32_t planks = inventory.Count(ItemId("Planks"));
    // The station screen's parts are bound in the base.
    (void)gameplay->Resolve<Stations::Ui::StationPanel>();
    (void)gameplay->Resolve<Stations::Ui::StationPanelListener>();

    Platform::LogCapture log;
    auto& craft = gameplay->Resolve<Stations::StationCraft>();
    EXPECT_EQ(craft.CanCraft(station, BlueprintId("Blueprint.Bandage")), Blueprints::ECanProduce::FailedDueTheTools);
    ASSERT_EQ(craft.Craft(station, BlueprintId("Blueprint.Axe")), Blueprints::ECanProduce::Success);
    EXPECT_EQ(inventory.Count(ItemId("Planks")), planks - 3) << "the axe takes three planks";
    ASSERT_EQ(station.blueprintQueue().Queue->size(), 1u);
    EXPECT_EQ(station.blueprintQueue().Queue->front().Blueprint, BlueprintId("Blueprint.Axe"));
    EXPECT_EQ(craft.Craft(station, BlueprintId("Blueprint.Axe")), Blueprints::ECanProduce::FailedDueQueue);
    // The axe takes a minute on the game clock, which runs with the headless frames (a tenth of a
    // second each). No screen is open on the station, and nothing re-times an idle station's queue:
    // it completes when its queue is next replaced (a craft, a take, a load, an open queue panel).
    engine.loop.RunFrames(610);
    EXPECT_FALSE(station.blueprintQueue().Queue->front().IsComplete);
    station.ReplaceBlueprintQueue(station.blueprintQueue().Queue);
    engine.loop.RunFrames(1);
    EXPECT_TRUE(station.blueprintQueue().Queue->front().IsComplete);
    for (const auto& line : log.Lines())
        EXPECT_TRUE(line.level != Platform::ELogLevel::Error && line.level != Platform::ELogLevel::Exception)
            << line.text;
    EXPECT_EQ(containers.ExitCode(), 0);
}

// The station window over the same workbench, opened through the scene's window opener with the
// common panels it lists, and driven by element names as the player (and the tutorials) drive it:
// a recipe tile, the craft button, the first queue slot.
TEST_F(StationBase, ThePlayerCraftsAnAxeAtTheWorkbenchAndClaimsIt) {
    Platform::Di::Container* gameplay = EnterBase();
    ASSERT_NE(gameplay, nullptr);
    const auto windows = gameplay->ResolveAll<Tarvesk::Windows::IWindow>();
    ASSERT_TRUE(std::any_of(windows.begin(), windows.end(), [](Tarvesk::Windows::IWindow* window) {
        return dynamic_cast<Stations::Ui::StationWindow*>(window) != nullptr;
    })) << "the base binds the station window";
    StructureEntity& station = Workbench(*gameplay);
    engine.loop.RunFrames(2);
    ASSERT_TRUE(station.hasBlueprints()) << "the station factory completes the linked workbench";
    auto& inventory = gameplay->Resolve<Ecs::Storekeeper::IPlayerInventoryAndChest>();
    ASSERT_TRUE(inventory.Add(ItemId("Planks"), 5).Fits());
    const std::int32_t planks = inventory.Count(ItemId("Planks"));
    const std::int32_t axes = inventory.Count(ItemId("Axe"));

    Platform::LogCapture log;
    gameplay->Resolve<Tarvesk::Windows::IWindowOpener>().OpenWindow<Stations::Ui::StationWindow, StructureEntity*>(
        &station, Tarvesk::Windows::EOpenWindowType::Default);
    engine.loop.RunFrames(20);
    auto& presenter = gameplay->Resolve<Stations::Ui::StationPanelPresenter>();
    ASSERT_TRUE(presenter.IsActive.Value()) << "the station panel shows";
    // The window's title and the currency show with it.
    auto& title = gameplay->Resolve<Ui::Hud::TopLabelPanelPresenter>();
    EXPECT_EQ(title.Icon.Value(), Stations::Ui::StationWindow::TopIcon);
    EXPECT_EQ(title.LocalizationKey.Value(), Stations::Ui::StationWindow::TopKey);
    EXPECT_TRUE(gameplay->Resolve<Ui::Hud::CurrencyPanelPresenter>().IsActive.Value());
    DuderoEntity* window = Element(*gameplay, "Root.Station");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->hasLinkStructure());
    EXPECT_EQ(window->linkStructure().Id, station.id().Value);
    DuderoEntity* panel = Element(*gameplay, "Root.Station.Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->stationId().Value, Stations::StationId("Station.Workbench"));
    // Both recipes of the workbench are laid out as tiles and attached to the panel.
    for (const char* tile : {"StationBlueprint.Blueprint.Axe", "StationBlueprint.Blueprint.Bandage"}) {
        SCOPED_TRACE(tile);
        DuderoEntity* element = Element(*gameplay, tile);
        ASSERT_NE(element, nullptr);
        ASSERT_TRUE(panel->hasBlueprintButtons());
        const auto& attached = panel->blueprintButtons().List;
        EXPECT_NE(std::find(attached.begin(), attached.end(), element->id().Value), attached.end());
    }
    auto& listener = gameplay->Resolve<Stations::Ui::StationPanelListener>();
    EXPECT_EQ(listener.SelectedBlueprint(), BlueprintId("Blueprint.Axe")) << "the first recipe is chosen";

    // Bandages need an axe, which the player lacks: the craft button goes.
    Tap(*gameplay, "StationBlueprint.Blueprint.Bandage");
    engine.loop.RunFrames(1);
    EXPECT_EQ(listener.SelectedBlueprint(), BlueprintId("Blueprint.Bandage"));
    EXPECT_FALSE(Visible(Element(*gameplay, "Root.Station.Panel.CraftButton")));

    Tap(*gameplay, "StationBlueprint.Blueprint.Axe");
    engine.loop.RunFrames(1);
    EXPECT_EQ(listener.SelectedBlueprint(), BlueprintId("Blueprint.Axe"));
    ASSERT_TRUE(Visible(Element(*gameplay, "Root.Station.Panel.CraftButton")));
    Click(*gameplay, "Root.Station.Panel.CraftButton");
    ASSERT_EQ(station.blueprintQueue().Queue->size(), 1u);
    EXPECT_EQ(inventory.Count(ItemId("Planks")), planks - 3) << "the axe takes three planks";

    // The first queue slot is where the element "QueueFirst" sits.
    DuderoEntity* first = Element(*gameplay, "Root.Station.Panel.QueueFirst");
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->hasRectTransform());
    ASSERT_NE(first->rectTransform().Reference.Get(), nullptr);
    auto* slot = first->rectTransform().Reference->Owner().GetBehaviour<Stations::Ui::BlueprintQueueElementBehaviour>();
    ASSERT_NE(slot, nullptr);
    // A second and a half later the slot shows the axe under way.
    engine.loop.RunFrames(15);
    EXPECT_TRUE(slot->_progressBarRoot.Get()->ActiveSelf()) << "the slot shows the axe under way";
    EXPECT_FALSE(station.blueprintQueue().Queue->front().IsComplete);
    // The axe takes a minute; the headless frame lasts a tenth of a second.
    for (int i = 0; i < 700 && !station.blueprintQueue().Queue->front().IsComplete; ++i) engine.loop.RunFrames(1);
    ASSERT_TRUE(station.blueprintQueue().Queue->front().IsComplete);
    engine.loop.RunFrames(2);
    EXPECT_TRUE(slot->_getButton.Get()->ActiveSelf()) << "the slot offers the axe";
    EXPECT_EQ(inventory.Count(ItemId("Axe")), axes);

    slot->_claimButton.Get()->Click();
    engine.loop.RunFrames(2);
    EXPECT_TRUE(station.blueprintQueue().Queue->empty());
    // A new player holds its machete, so the claimed axe goes into the inventory beside it.
    GameEntity* player = gameplay->Resolve<GameContext>().playerEntity();
    ASSERT_NE(player, nullptr);
    ItemsEntity* held = gameplay->Resolve<Trade::IEquipmentProvider>().GetEquippedWeapon(
        player->id().Value, Ecs::Shared::EWeaponType::Melee);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->itemId().Id.Value(), "Weapon.Machete");
    EXPECT_EQ(inventory.Count(ItemId("Axe")), axes + 1);
    EXPECT_EQ(inventory.Count(ItemId("Planks")), planks - 3);
    EXPECT_TRUE(slot->_empty.Get()->ActiveSelf());

    for (const auto& line : log.Lines())
        EXPECT_TRUE(line.level != Platform::ELogLevel::Error && line.level != Platform::ELogLevel::Exception)
            << line.text;
    EXPECT_EQ(containers.ExitCode(), 0);
}

// Tracking at the workbench: the axe the player lacks planks for becomes a tracked quest that counts
// the planks as they come, the track button shows its tracked face; the quest ends once the planks
// are all there, or once the axe is crafted.
TEST_F(StationBase, TheTrackedAxeCountsItsPlanksAndEndsWhenTheyAreAllThereOrTheAxeIsCrafted) {
    Platform::Di::Container* gameplay = EnterBase();
    ASSERT_NE(gameplay, nullptr);
    StructureEntity& station = Workbench(*gameplay);
    engine.loop.RunFrames(2);
    auto& inventory = gameplay->Resolve<Ecs::Storekeeper::IPlayerInventoryAndChest>();
    inventory.Remove(ItemId("Planks"), inventory.Count(ItemId("Planks")));
    auto& quests = gameplay->Resolve<Ecs::Quests::QuestContextProvider>().Context();
    const Ecs::Quests::QuestId id(std::string("Blueprint.Axe#Axe"));

    Platform::LogCapture log;
    gameplay->Resolve<Tarvesk::Windows::IWindowOpener>().OpenWindow<Stations::Ui::StationWindow, StructureEntity*>(
        &station, Tarvesk::Windows::EOpenWindowType::Default);
    engine.loop.RunFrames(20);
    Tap(*gameplay, "StationBlueprint.Blueprint.Axe");
    engine.loop.RunFrames(1);
    DuderoEntity* track = Element(*gameplay, "Root.Station.Panel.TrackButton");
    ASSERT_TRUE(Visible(track)) << "without planks the axe can be tracked";
    EXPECT_EQ(track->buttonStyle().Value, Ui::Styles::EUiButtonType::BlackOrange);

    Click(*gameplay, "Root.Station.Panel.TrackButton");
    engine.loop.RunFrames(1);
    QuestEntity* quest = GetEntityWithQuestId(quests, id);
    ASSERT_NE(quest, nullptr);
    EXPECT_TRUE(quest->isTracked());
    EXPECT_EQ(track->buttonStyle().Value, Ui::Styles::EUiButtonType::BlackGray) << "the tracked face";
    const auto planksCondition = [&]() -> QuestEntity* {
        for (QuestEntity* condition : GetEntitiesWithConditionOwner(quests, id))
            if (condition->key().Value == "Planks") return condition;
        return nullptr;
    };
    const auto* planksCondition2 = planksCondition();
    ASSERT_NE(planksCondition2, nullptr);
    EXPECT_EQ(planksCondition2->value().Value, 0);

    ASSERT_TRUE(inventory.Add(ItemId("Planks"), 3).Fits());
    engine.loop.RunFrames(2);
    const auto* planksCondition3 = planksCondition();
    ASSERT_NE(planksCondition3, nullptr);
    EXPECT_EQ(planksCondition3->value().Value, 3) << "the quest counts the planks as they come";

    // Every ingredient held: the quest machinery completes the blueprint quest and takes it away.
    for (int i = 0; i < 20 && GetEntityWithQuestId(quests, id) != nullptr; ++i) engine.loop.RunFrames(1);
    EXPECT_EQ(GetEntityWithQuestId(quests, id), nullptr) << "gathering the planks ends the quest";

    // Tracked again without the planks, the quest ends when the axe is crafted: claiming a crafted
    // axe raises "Crafted.Blueprint.Axe", which its hidden condition watches.
    inventory.Remove(ItemId("Planks"), inventory.Count(ItemId("Planks")));
    Tap(*gameplay, "StationBlueprint.Blueprint.Axe");
    engine.loop.RunFrames(1);
    ASSERT_TRUE(Visible(track));
    Click(*gameplay, "Root.Station.Panel.TrackButton");
    engine.loop.RunFrames(2);
    ASSERT_NE(GetEntityWithQuestId(quests, id), nullptr);
    gameplay->Resolve<Zelk::Statistics::IStatistics>().IncrementValue("Crafted.Blueprint.Axe", 1);
    for (int i = 0; i < 20 && GetEntityWithQuestId(quests, id) != nullptr; ++i) engine.loop.RunFrames(1);
    EXPECT_EQ(GetEntityWithQuestId(quests, id), nullptr) << "crafting the axe ends the quest";

    for (const auto& line : log.Lines())
        EXPECT_TRUE(line.level != Platform::ELogLevel::Error && line.level != Platform::ELogLevel::Exception)
            << line.text;
}

// The base binds the parameter rows' provider with its seven drawers over the shipped tables: the
// machete's five rows are drawn on a panel's rows.
TEST_F(StationBase, TheCraftRowsDrawTheShippedMachete) {
    Platform::Di::Container* gameplay = EnterBase();
    ASSERT_NE(gameplay, nullptr);
    auto& dudero = gameplay->Resolve<DuderoContext>();
    for (int i = 0; i < 7; ++i) dudero.CreateEntity()->AddName("Root.Test.Parameter." + std::to_string(i));
    auto& provider = gameplay->Resolve<Stations::Ui::BlueprintParameterDrawerProvider>();
    provider.FindParameterEntities("Root.Test");
    provider.Draw(ItemId("Weapon.Machete"), ItemId("Weapon.Machete"), Stations::Ui::EDrawerType::Craft);
    std::vector<std::string> labels;
    for (int i = 0; i < 7; ++i)
        if (DuderoEntity* row = Element(*gameplay, "Root.Test.Parameter." + std::to_string(i)); row->isVisible())
            labels.push_back(row->label().Value);
    EXPECT_EQ(labels, (std::vector<std::string>{"EClothParameter.Attack", "EClothParameter.AttackSpeed", "Weapon.Range",
                                                "EClothParameter.DamagePerSecond", "EClothParameter.Durability"}));
}

// The base scene binds the bonus-set styles, so the craft panel's block draws the shipped Scout set
// in its colours, one row per tier; a set without a style throws; a third tier is left out.
TEST_F(StationBase, TheBonusSetBlockDrawsTheShippedSetInItsStyle) {
    Platform::Di::Container* gameplay = EnterBase();
    ASSERT_NE(gameplay, nullptr);
    auto& dudero = gameplay->Resolve<DuderoContext>();
    // The craft panel's bonus rows, which the blueprints window builds as the scene starts.
    const std::string prefix = "Root.Blueprints.BlueprintCraftPanel.BonusSetParameter.";
    for (const char* name : {"Header", "0", "1"}) ASSERT_NE(Element(*gameplay, prefix + name), nullptr) << name;
    auto& drawer = gameplay->Resolve<Stations::Ui::BonusSetDrawer>();
    auto& model = gameplay->Resolve<Ecs::Storekeeper::BonusSetModel>();
    const Storekeeper::BonusSetId scout(std::string("BonusSet.Scout"));

    drawer.Draw(scout);
    DuderoEntity* header = Element(*gameplay, prefix + "Header");
    ASSERT_TRUE(Visible(header));
    EXPECT_EQ(header->color().Value, model.GetStyle(scout).Color);
    EXPECT_EQ(header->color().Value, (Platform::Color{0.4353f, 0.7176f, 0.9098f, 1.0f}));
    EXPECT_EQ(header->icon().Sprite.lock(), model.GetStyle(scout).Icon);
    EXPECT_EQ(header->string().Value, model.GetLabel("BonusSet.Scout"));
    DuderoEntity* first = Element(*gameplay, prefix + "0");
    ASSERT_TRUE(Visible(first));
    EXPECT_EQ(first->level().Value, 2);
    EXPECT_EQ(first->iconId().Value, "Bonus.Scout");
    EXPECT_FALSE(first->string().Value.empty());
    EXPECT_FALSE(Visible(Element(*gameplay, prefix + "1"))) << "the Scout set has one tier";

    drawer.Draw(std::nullopt);
    EXPECT_FALSE(Visible(header));
    EXPECT_FALSE(Visible(first));
    try {
        drawer.Draw(Storekeeper::BonusSetId(std::string("BonusSet.Unstyled")));
        ADD_FAILURE() << "a set without a style throws";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Bonus Set Style for id 'BonusSet.Unstyled' not found!");
    }

    // A set of three tiers, over the scene's own services: two rows drawn, one error naming it.
    std::vector<Zelk::Storekeeper::RecordPtr<Storekeeper::BonusSet>> tiers;
    for (int count = 2; count <= 4; ++count) {
        auto tier = std::make_shared<Storekeeper::BonusSet>();
        tier->Id = scout;
        tier->CountRequired = count;
        tiers.push_back(tier);
    }
    const Storekeeper::BonusSetData data(
        std::make_shared<const std::vector<Zelk::Storekeeper::RecordPtr<Storekeeper::BonusSet>>>(tiers));
    Ecs::Storekeeper::BonusSetModel three{
        {gameplay->Resolve<Zelk::Localization::ILocalization>(), gameplay->Resolve<StorekeeperContext>(),
         gameplay->Resolve<UmpireContext>(), data, gameplay->Resolve<Ecs::Umpire::IBuffFactory>(),
         gameplay->ResolveAll<Ecs::Storekeeper::ISetStyles>(), gameplay->Resolve<Ui::IIconDatabase>()}};
    Stations::Ui::BonusSetDrawer threeDrawer{{dudero, three}};
    Platform::LogCapture log;
    threeDrawer.Draw(scout);
    EXPECT_EQ(first->level().Value, 2);
    EXPECT_EQ(Element(*gameplay, prefix + "1")->level().Value, 3);
    int errors = 0;
    for (const auto& line : log.Lines())
        if (line.level == Platform::ELogLevel::Error) {
            ++errors;
            EXPECT_NE(line.text.find("BonusSet.Scout"), std::string::npos) << line.text;
        }
    EXPECT_EQ(errors, 1);
}

} // namespace

namespace {

// The upgrade screen as the base composes it: its window and panels load over the shipped content,
// its element is linked to the station, and its panel's elements stand under it.
TEST_F(StationBase, TheUpgradeScreenOpensOnTheWorkbenchWithItsPanels) {
    Platform::Di::Container* gameplay = EnterBase();
    ASSERT_NE(gameplay, nullptr);
    StructureEntity& station = Workbench(*gameplay);
    engine.loop.RunFrames(2);
    Platform::LogCapture log;
    gameplay->Resolve<Tarvesk::Windows::IWindowOpener>()
        .OpenWindow<Stations::Ui::StationUpgradeWindow, StructureEntity*>(&station,
                                                                          Tarvesk::Windows::EOpenWindowType::Default);
    engine.loop.RunFrames(20);
    EXPECT_TRUE(gameplay->Resolve<Stations::Ui::UpgradeStationPanelPresenter>().IsActive.Value());
    EXPECT_EQ(gameplay->Resolve<Stations::Ui::UpgradeStationPanelPresenter>().StationId.Value(), station.id().Value);
    auto& title = gameplay->Resolve<Ui::Hud::TopLabelPanelPresenter>();
    EXPECT_EQ(title.Icon.Value(), Stations::Ui::StationUpgradeWindow::TopIcon);
    EXPECT_EQ(title.LocalizationKey.Value(), Stations::Ui::StationUpgradeWindow::TopKey);
    DuderoEntity* window = Element(*gameplay, "Root.StationUpgrade");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->hasLinkStructure());
    EXPECT_EQ(window->linkStructure().Id, station.id().Value);
    EXPECT_NE(Element(*gameplay, "Root.StationUpgrade.Upgrade"), nullptr);
    EXPECT_NE(Element(*gameplay, "Root.StationUpgrade.Upgrade.UpgradeButton"), nullptr);
    std::vector<std::string> panels;
    for (auto* builder : gameplay->Resolve<Stations::Ui::StationUpgradeWindow>().Builders())
        panels.push_back(dynamic_cast<Tarvesk::Windows::APanelBuilder&>(*builder).PanelName());
    EXPECT_EQ(panels, (std::vector<std::string>{"BackgroundBackPanel", "OrganizerBackgroundPanel", "TopBorderPanel",
                                                "TopLabelPanel", "Upgrade", "CurrencyPanel", "StorageButtonPanel",
                                                "ClosePanel", "TemporaryMessagePanel"}));
    // The back button moves under the window shown.
    EXPECT_NE(Element(*gameplay, "Root.StationUpgrade.ClosePanel.CloseButton"), nullptr);
    for (const auto& line : log.Lines())
        EXPECT_TRUE(line.level != Platform::ELogLevel::Error && line.level != Platform::ELogLevel::Exception)
            << line.text;
    EXPECT_EQ(containers.ExitCode(), 0);
}

} // namespace

namespace {

// The repair screen of a station not yet built, as the base composes it: its panels in their
// drawing order, the inventory's context menu and drag panel among them.
TEST_F(StationBase, TheRepairScreenHoldsItsPanelsInOrder) {
    Platform::Di::Container* gameplay = EnterBase();
    ASSERT_NE(gameplay, nullptr);
    StructureEntity& station = Workbench(*gameplay);
    station.isBuilt(false);
    engine.loop.RunFrames(2);
    gameplay->Resolve<Tarvesk::Windows::IWindowOpener>().OpenWindow<Stations::Ui::BuildStationWindow, StructureEntity*>(
        &station, Tarvesk::Windows::EOpenWindowType::Default);
    engine.loop.RunFrames(20);
    std::vector<std::string> panels;
    for (auto* builder : gameplay->Resolve<Stations::Ui::BuildStationWindow>().Builders())
        panels.push_back(dynamic_cast<Tarvesk::Windows::APanelBuilder&>(*builder).PanelName());
    EXPECT_EQ(panels,
              (std::vector<std::string>{"OrganizerBackgroundPanel", "OrganizerPanel", "TopBorderPanel", "TopLabelPanel",
                                        "InventoryPanel", "Panel", "ContextMenu", "DraggablePanel", "CurrencyPanel",
                                        "StorageButtonPanel", "ClosePanel"}));
}

} // namespace

namespace {

// The blueprints window's list and craft panel as the base binds them, over the shipped recipes:
// the rope is selected by its id and crafted from the player's cloth, and tracked.
TEST_F(StationBase, TheRopeIsCraftedAndTrackedFromTheBlueprintsList) {
    Platform::Di::Container* gameplay = EnterBase();
    ASSERT_NE(gameplay, nullptr);
    auto& provider = gameplay->Resolve<Stations::Ui::BlueprintsProviderPresenter>();
    auto& panelModel = gameplay->Resolve<Stations::Ui::BlueprintsPanelModel>();
    auto& craft = gameplay->Resolve<Stations::Ui::BlueprintCraftPresenter>();
    auto& craftModel = gameplay->Resolve<Stations::Ui::BlueprintCraftModel>();
    auto& filter = gameplay->Resolve<Stations::Ui::FilterPanelPresenter>();
    // The drawings' processors bind in the base too; the shipped content gates no blueprint.
    (void)gameplay->Resolve<Ui::Drawings::IDrawingsOpenProcessor>();
    EXPECT_TRUE(
        gameplay->Resolve<Blueprints::IDrawingsLearnProcessor>().IsDrawingNullOrLearnt(BlueprintId("Blueprint.Rope")));
    // The window's panels made their bindings as the scene started: the blueprints window is prebuilt.
    Platform::LogCapture log;

    // Selecting turns an Opened blueprint Viewed; one the map lacks stays out of it.
    auto& opened = gameplay->Resolve<Shared::SharedContextProvider>().Context().openedBlueprints().Dictionary;
    opened.Set(BlueprintId("Blueprint.Rope"), Ecs::Shared::EOpenedState::Opened);
    const bool axeListed = opened.Find(BlueprintId("Blueprint.Axe")) != nullptr;

    panelModel.Activate();
    EXPECT_EQ(opened.Find(BlueprintId("Blueprint.Axe")) != nullptr, axeListed);
    std::vector<std::string> listed;
    for (const auto& entry : provider.Filtered.Value()) listed.push_back(entry->Blueprint->Id.Value());
    EXPECT_EQ(listed, (std::vector<std::string>{"Blueprint.Axe", "Blueprint.Bandage", "Blueprint.Machete",
                                                "Blueprint.Rope", "Blueprint.Dog.Bag.Civil",
                                                "Blueprint.Cloth.Backpack.Basic", "Blueprint.GrilledMeat",
                                                "Blueprint.Nails", "Blueprint.Water", "Blueprint.DogHouse.DuctTape"}));
    EXPECT_EQ(filter.Filters.Value().size(), 5u);
    panelModel.Open(BlueprintId("Blueprint.Rope"));
    const auto value2 = craft.Blueprint.Value();
    ASSERT_NE(value2, nullptr);
    EXPECT_EQ(value2->Blueprint->Id.Value(), "Blueprint.Rope");
    EXPECT_FALSE(value2->IsNew);
    ASSERT_NE(opened.Find(BlueprintId("Blueprint.Rope")), nullptr);
    EXPECT_THAT(opened.Find(BlueprintId("Blueprint.Rope")), ::testing::Pointee(Ecs::Shared::EOpenedState::Viewed));

    auto& inventory = gameplay->Resolve<Ecs::Storekeeper::IPlayerInventoryAndChest>();
    const std::int32_t ropes = inventory.Count(ItemId("Resource.Rope"));
    inventory.Remove(ItemId("Resource.Cloth"), inventory.Count(ItemId("Resource.Cloth")));
    craft.Blueprint.Fire();
    EXPECT_EQ(craft.CanProduceState.Value(), Blueprints::ECanProduce::FailedDueTheResources);
    EXPECT_THROW(craftModel.OnCraft(), Platform::Exception);
    EXPECT_EQ(inventory.Count(ItemId("Resource.Rope")), ropes);

    // Tracking twice tracks and untracks.
    EXPECT_FALSE(craft.IsTracking.Value());
    craftModel.OnTrack();
    EXPECT_TRUE(craft.IsTracking.Value());
    craftModel.OnTrack();
    EXPECT_FALSE(craft.IsTracking.Value());

    ASSERT_TRUE(inventory.Add(ItemId("Resource.Cloth"), 2).Fits());
    craft.Blueprint.Fire();
    EXPECT_EQ(craft.CanProduceState.Value(), Blueprints::ECanProduce::Success);
    int progress = 0;
    craft.ShowProgress.Subscribe(Dudero::Delegate<void(const float&)>::Of(craft, [&](const float&) { ++progress; }));
    craftModel.OnCraft();
    EXPECT_EQ(inventory.Count(ItemId("Resource.Rope")), ropes + 1);
    EXPECT_EQ(inventory.Count(ItemId("Resource.Cloth")), 0);
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(craft.CanProduceState.Value(), Blueprints::ECanProduce::FailedDueTheResources) << "drawn again";
    const auto& toast = gameplay->Resolve<Ui::InventoryUi::TemporaryMessagePanelPresenter>().LastEntry();
    ASSERT_TRUE(toast.has_value());
    EXPECT_EQ(toast->Key, "Name");
    EXPECT_EQ(toast->Domain, "Resource.Rope");
    EXPECT_EQ(toast->Additional, "+1");
    EXPECT_EQ(toast->Style, Ui::Styles::ETextType::Orange);
    auto& statistics = gameplay->Resolve<Zelk::Statistics::IStatistics>();
    EXPECT_EQ(statistics.GetEntry("Crafted.Blueprint.Rope").Count, 1);
    EXPECT_EQ(statistics.GetEntry("Blueprint.Crafted.Resource.Rope").Count, 1);
    EXPECT_EQ(statistics.GetEntry("Blueprint.Crafted.Resource").Count, 1);
}

} // namespace

namespace {

std::vector<std::string> Ids(const Stations::Ui::BlueprintElements& entries) {
    std::vector<std::string> ids;
    for (const auto& entry : entries) ids.push_back(entry->Blueprint->Id.Value());
    return ids;
}

// The blueprints window as the base composes it: opened at the rope, its grid names a cell after each
// shown blueprint with the rope's selected, its filter buttons switch the grid, and a returned cell
// keeps no name.
TEST_F(StationBase, TheBlueprintsWindowOpensAtTheRopeWithACellPerBlueprintAndItsFilters) {
    using Ui::Blueprints::BlueprintsWindow;
    EXPECT_TRUE(BlueprintsWindow::MissingPanels().empty());
    Platform::Di::Container* gameplay = EnterBase();
    ASSERT_NE(gameplay, nullptr);
    engine.loop.RunFrames(2);
    Platform::LogCapture log;
    gameplay->Resolve<Tarvesk::Windows::IWindowOpener>().OpenWindow<BlueprintsWindow, BlueprintId>(
        BlueprintId("Blueprint.Rope"), Tarvesk::Windows::EOpenWindowType::Default);
    engine.loop.RunFrames(20);
    DuderoEntity* window = Element(*gameplay, "Root.Blueprints");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isActive());
    EXPECT_EQ(gameplay->Resolve<Ui::Organizers::OrganizerHeaderPanel>().CurrentType(),
              Ui::Hud::EOrganizerHeaderButtonsType::Blueprints)
        << "the organizer header shows the blueprints tab";

    auto& provider = gameplay->Resolve<Stations::Ui::BlueprintsProviderPresenter>();
    auto& panel = gameplay->Resolve<Stations::Ui::BlueprintsPanelPresenter>();
    auto& filter = gameplay->Resolve<Stations::Ui::FilterPanelPresenter>();
    auto& craft = gameplay->Resolve<Stations::Ui::BlueprintCraftPresenter>();
    const auto value3 = panel.Selected.Value();
    ASSERT_NE(value3, nullptr);
    EXPECT_EQ(value3->Blueprint->Id.Value(), "Blueprint.Rope");
    EXPECT_EQ(craft.Blueprint.Value(), panel.Selected.Value());
    EXPECT_EQ(
        Ids(provider.Filtered.Value()),
        (std::vector<std::string>{"Blueprint.Axe", "Blueprint.Bandage", "Blueprint.Machete", "Blueprint.Rope",
                                  "Blueprint.Dog.Bag.Civil", "Blueprint.Cloth.Backpack.Basic", "Blueprint.GrilledMeat",
                                  "Blueprint.Nails", "Blueprint.Water", "Blueprint.DogHouse.DuctTape"}));
    const std::string prefix = "Root.Blueprints.BlueprintsPanel.";
    // The scroll list builds a cell for each row it shows: the shipped window shows eight.
    const std::vector<std::string> ids = Ids(provider.Filtered.Value());
    for (const std::string& id :
         std::vector<std::string>(ids.begin(), ids.begin() + std::min<std::size_t>(8, ids.size()))) {
        SCOPED_TRACE(id);
        DuderoEntity* cell = Element(*gameplay, prefix + id);
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(cell->hasBlueprintId());
        EXPECT_EQ(cell->blueprintId().Value.Value(), id);
        EXPECT_EQ(cell->isSelected(), id == "Blueprint.Rope");
    }

    // The craft panel shows the rope: without cloth, the lack and the track button.
    const std::string craftPanel = "Root.Blueprints.BlueprintCraftPanel";
    const auto visible = [&](const std::string& suffix) {
        DuderoEntity* element = Element(*gameplay, craftPanel + suffix);
        return element != nullptr && element->isVisible();
    };
    const auto press = [&](const std::string& suffix) {
        DuderoEntity* element = Element(*gameplay, craftPanel + suffix);
        ASSERT_NE(element, nullptr) << suffix;
        for (const auto& click : element->onClickedSubscribers().List) click(*element);
    };
    DuderoEntity* recipeName = Element(*gameplay, craftPanel + ".RecipeName");
    ASSERT_NE(recipeName, nullptr);
    EXPECT_EQ(recipeName->localizationKey().Value, "Resource.Rope.Name");
    EXPECT_EQ(Element(*gameplay, craftPanel + ".RecipeIcon")->iconId().Value, "Resource.Rope");
    auto& inventory = gameplay->Resolve<Ecs::Storekeeper::IPlayerInventoryAndChest>();
    inventory.Remove(ItemId("Resource.Cloth"), inventory.Count(ItemId("Resource.Cloth")));
    craft.Blueprint.Fire();
    EXPECT_EQ(craft.CanProduceState.Value(), Blueprints::ECanProduce::FailedDueTheResources);
    EXPECT_TRUE(visible(".NotEnoughResources"));
    EXPECT_TRUE(visible(".TrackButton"));
    EXPECT_FALSE(visible(".CraftButton"));
    EXPECT_FALSE(visible(".RequireLevel"));
    // With the cloth, the craft button; a press crafts the rope and runs the bar.
    const std::int32_t ropes = inventory.Count(ItemId("Resource.Rope"));
    ASSERT_TRUE(inventory.Add(ItemId("Resource.Cloth"), 4).Fits());
    craft.Blueprint.Fire();
    EXPECT_TRUE(visible(".CraftButton"));
    EXPECT_FALSE(visible(".NotEnoughResources"));
    EXPECT_FALSE(visible(".TrackButton"));
    press(".CraftButton");
    EXPECT_EQ(inventory.Count(ItemId("Resource.Rope")), ropes + 1);
    EXPECT_EQ(inventory.Count(ItemId("Resource.Cloth")), 2);
    auto* craftView =
        gameplay->Resolve<Stations::Ui::BlueprintCraftPanel>().GetView<Stations::Ui::BlueprintCraftPanelView>();
    ASSERT_NE(craftView, nullptr);
    EXPECT_TRUE(craftView->Running());
    engine.loop.RunFrames(2);
    press(".CraftButton");
    EXPECT_EQ(inventory.Count(ItemId("Resource.Rope")), ropes + 2);
    EXPECT_TRUE(craftView->Running());
    EXPECT_TRUE(visible(".NotEnoughResources")) << "drawn again with the cloth gone";
    EXPECT_TRUE(visible(".TrackButton"));
    // Tracking twice switches the track button's face and back.

    DuderoEntity* track = Element(*gameplay, craftPanel + ".TrackButton");
    press(".TrackButton");
    EXPECT_TRUE(craft.IsTracking.Value());
    EXPECT_EQ(track->iconId().Value, "UiIcons.Untrack");
    EXPECT_EQ(track->buttonStyle().Value, Ui::Styles::EUiButtonType::BlackGray);
    press(".TrackButton");
    EXPECT_FALSE(craft.IsTracking.Value());
    EXPECT_EQ(track->iconId().Value, "UiIcons.Track");
    EXPECT_EQ(track->buttonStyle().Value, Ui::Styles::EUiButtonType::BlackOrange);
    // Five filter buttons: "all" by its text, the rest by their icons.
    for (std::size_t i = 0; i < Stations::Ui::BlueprintsPanelModel::FilterCount; ++i)
        EXPECT_NE(Element(*gameplay, "Root.Blueprints.FilterPanel." + Stations::Ui::FilterPanel::ButtonName(i)),
                  nullptr)
            << i;
    DuderoEntity* all = Element(*gameplay, "Root.Blueprints.FilterPanel.Filter0");
    DuderoEntity* weapons = Element(*gameplay, "Root.Blueprints.FilterPanel.Filter1");
    ASSERT_NE(all, nullptr);
    ASSERT_NE(weapons, nullptr);
    ASSERT_TRUE(all->hasLocalizationKey());
    EXPECT_EQ(all->localizationKey().Value, "Ui.Buttons.Filter.All");
    ASSERT_TRUE(weapons->hasIconId());
    EXPECT_EQ(weapons->iconId().Value, "FilterIcon.Weapons");

    // The weapons: only weapon cells are named; the rope's cell went back to the pool unnamed.
    for (const auto& click : weapons->onClickedSubscribers().List) click(*weapons);
    engine.loop.RunFrames(2);
    EXPECT_EQ(filter.Selected.Value(), 1);
    EXPECT_TRUE(weapons->isSelected()) << "the tapped filter is highlighted";
    EXPECT_FALSE(all->isSelected());
    std::vector<std::string> expected;
    for (const auto& entry : provider.ShownBlueprints.Value())
        if (entry->Type == Zelk::Storekeeper::EItemType::Weapon) expected.push_back(entry->Blueprint->Id.Value());
    EXPECT_EQ(Ids(provider.Filtered.Value()), expected);
    EXPECT_NE(std::find(expected.begin(), expected.end(), "Blueprint.Machete"), expected.end());
    EXPECT_NE(Element(*gameplay, prefix + "Blueprint.Machete"), nullptr);
    EXPECT_EQ(Element(*gameplay, prefix + "Blueprint.Rope"), nullptr);
    EXPECT_EQ(panel.Selected.Value()->Blueprint->Id.Value(), "Blueprint.Rope") << "filtering keeps the selection";

    // A tap on the machete's cell selects it; an id the grid does not list changes nothing.
    auto* machete = Element(*gameplay, prefix + "Blueprint.Machete");
    ASSERT_NE(machete, nullptr);
    for (const auto& click : machete->onClickedSubscribers().List) click(*machete);
    EXPECT_EQ(panel.Selected.Value()->Blueprint->Id.Value(), "Blueprint.Machete");
    EXPECT_TRUE(machete->isSelected());
    gameplay->Resolve<Stations::Ui::BlueprintsPanel>().Open(BlueprintId("Blueprint.Forge.Repair"));
    EXPECT_EQ(panel.Selected.Value()->Blueprint->Id.Value(), "Blueprint.Machete");
    EXPECT_EQ(filter.Selected.Value(), 1);
    // A shown id: back to "all" with that blueprint selected.
    gameplay->Resolve<Stations::Ui::BlueprintsPanel>().Open(BlueprintId("Blueprint.Rope"));
    engine.loop.RunFrames(2);
    EXPECT_EQ(filter.Selected.Value(), 0);
    EXPECT_EQ(panel.Selected.Value()->Blueprint->Id.Value(), "Blueprint.Rope");
    const auto* rope2 = Element(*gameplay, prefix + "Blueprint.Rope");
    ASSERT_NE(rope2, nullptr);
    EXPECT_TRUE(rope2->isSelected());
    EXPECT_FALSE(machete->isSelected());
    // The grid's cells were reused from the pool through the filtering: never more than the eight it shows.
    EXPECT_LE(gameplay->Resolve<Stations::Ui::BlueprintsScrollRectMediator>().Made(), 8u);
    EXPECT_NE(panel.View.Value(), nullptr);

    for (const auto& line : log.Lines())
        EXPECT_TRUE(line.level != Platform::ELogLevel::Error && line.level != Platform::ELogLevel::Exception)
            << line.text;
    EXPECT_EQ(containers.ExitCode(), 0);
}

// The popups' way to a blueprint in the base: the blueprints window opens at the recipe that makes
// the item; an item no recipe makes opens nothing, with a warning.
TEST_F(StationBase, APopupsBlueprintLinkOpensTheBlueprintsWindowAtTheItemsRecipe) {
    Platform::Di::Container* gameplay = EnterBase();
    ASSERT_NE(gameplay, nullptr);
    engine.loop.RunFrames(2);
    auto& opener = gameplay->Resolve<Ui::Windows::IBlueprintWindowOpener>();
    Platform::LogCapture log;
    opener.OpenBlueprintOf("Resource.Unheard");
    engine.loop.RunFrames(5);
    EXPECT_EQ(log.Count(Platform::ELogLevel::Warning), 1u);
    DuderoEntity* window = Element(*gameplay, "Root.Blueprints");
    EXPECT_TRUE(window == nullptr || !window->isActive());

    opener.OpenBlueprintOf("Resource.Rope");
    engine.loop.RunFrames(20);
    window = Element(*gameplay, "Root.Blueprints");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isActive());
    auto& panel = gameplay->Resolve<Stations::Ui::BlueprintsPanelPresenter>();
    const auto value4 = panel.Selected.Value();
    ASSERT_NE(value4, nullptr);
    EXPECT_EQ(value4->Blueprint->Id.Value(), "Blueprint.Rope");
}

// The level-up row, which lists its drawings from the location's own container, finds the table.
TEST_F(StationBase, TheLevelUpRowFindsTheDrawingsTableInTheBase) {
    Platform::Di::Container* gameplay = EnterBase();
    ASSERT_NE(gameplay, nullptr);
    EXPECT_EQ(gameplay->ResolveAll<Blueprints::IBlueprintDrawings>().size(), 1u);
}

} // namespace
