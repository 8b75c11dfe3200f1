// Cancelling a mutant attack: the HUD button while the horde is on its way, and the blocks of the
// offer and completion popups.

#include "PaidColumn.h"

#include "economy/store/products/Prices.h"
#include "economy/store/products/Product.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "progression/incidents/IncidentsDatabase.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/framework/popups/keys/PopupData.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/hud/paid/buttons/MutantAttackSkip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Ecs::Incidents::EIncidentState;
using Ecs::Incidents::EIncidentType;
using PaidTests::Column;
using Ui::Hud::EHudPaidButton;

struct MutantAttack : ::testing::Test {
    MutantAttack() {
        incidents.InitializeEntityIndices();
        auto row = std::make_shared<Ecs::Incidents::MutantAttackEntry>();
        row->Id = Ecs::Incidents::IncidentId("Incident.Mutants");
        row->MoveToBaseDuration = 600;
        database.MutantAttackIncidents.push_back(row);
        style.WindowStyle.LabelStyles.push_back({Ui::Styles::ETextType::Red, {1.0f, 0.0f, 0.0f, 1.0f}});
    }

    IncidentEntity& Attack(EIncidentState state, std::int64_t startedAgo) {
        IncidentEntity& incident = *incidents.CreateEntity();
        incident.AddIncidentId(Ecs::Incidents::IncidentId("Incident.Mutants"));
        incident.AddIncidentType(EIncidentType::MutantAttack);
        incident.AddIncidentState(EIncidentState::None, state);
        incident.AddStartTime(column.clock.now - startedAgo);
        incident.AddIconId("Icon.Mutants");
        incident.isActive(true);
        return incident;
    }
    const Ui::Popup::PopupData& Popup(std::size_t index) { return *popups.flushed.at(index).data; }
    template <typename TBlock>
    const TBlock& Block(std::size_t popup, std::size_t index) {
        const auto* block = dynamic_cast<const TBlock*>(Popup(popup).Blocks.at(index).get());
        if (block == nullptr) throw std::runtime_error("block " + std::to_string(index) + " is another kind");
        return *block;
    }

    Column column;
    IncidentContext incidents;
    Ecs::Incidents::IncidentsDatabase database;
    Ecs::Incidents::MutantAttackSkipHelper skip;
    Ui::Styles::StyleConfig style;
    PopupTests::RecordingPopupBuilder popups;
    TradeImplementation::ProductDatabase products;
    Ecs::Incidents::MutantAttackPopupBuilder builder{{popups, style}};
    Ecs::Incidents::MutantAttackSkipPopupDrawer drawer{{builder, popups, products, database, column.clock}};
    Ui::Hud::HudMutantAttackButton button{{skip, database, column.icons, column.clock}, incidents};
};

TEST_F(MutantAttack, TheButtonShowsTheTimeLeftWhileAStartedAttackIsOnItsWay) {
    button.SetView(column.Slot(EHudPaidButton::MutantAttack));
    EXPECT_FALSE(button.IsActive()) << "hidden as soon as it has its view";
    button.Refresh();
    EXPECT_FALSE(button.IsActive()) << "no attack";

    IncidentEntity& attack = Attack(EIncidentState::InProgress, 100);
    button.Refresh();
    EXPECT_FALSE(button.IsActive()) << "fighting already";
    attack.ReplaceIncidentState(EIncidentState::InProgress, EIncidentState::Started);
    const Ui::IconSprite icon = column.icons.Add("Icon.Mutants");
    button.Refresh();
    EXPECT_TRUE(button.IsActive());
    EXPECT_EQ(column.Text(EHudPaidButton::MutantAttack), "00:08:20");
    EXPECT_EQ(column.Picture(EHudPaidButton::MutantAttack), icon);
    column.clock.now += 500;
    button.Refresh();
    EXPECT_FALSE(button.IsActive()) << "the horde has arrived";
    button.OnClick();
}

TEST_F(MutantAttack, TheOfferPopupCountsDownSellsTheSkipAndCallsTheBuyAction) {
    products.Add(Trade::ProductIdKeys::SkipMutantAttack,
                 std::make_shared<Trade::Product>(Trade::ProductIdKeys::SkipMutantAttack,
                                                  std::make_shared<Trade::CurrencyPrice>(
                                                      Trade::TradeItemIdKeys::Coins, Trade::ECurrencyType::Coins, 75),
                                                  Trade::Outcome(), Trade::Discount()));
    IncidentEntity& attack = Attack(EIncidentState::Started, 100);
    std::vector<IncidentEntity*> bought;
    drawer.OpenAttackWindow(attack, [&bought](IncidentEntity& incident) { bought.push_back(&incident); });

    ASSERT_EQ(popups.flushed.size(), 1u);
    EXPECT_FALSE(popups.flushed[0].showImmediate);
    EXPECT_FALSE(popups.flushed[0].isSingle);
    EXPECT_EQ(Popup(0).ToString(),
              "[IconBackground][ColorizableIcon][Text][CloseButton][Background][Timer][Text][PriceButton]");
    EXPECT_EQ(Block<Ui::Popup::TextPopupBlock>(0, 2).Label.Text, "Ui.Incident.MutantAttack.Header");
    EXPECT_TRUE(Block<Ui::Popup::ClosePopupBlock>(0, 3).ShowButton);
    const auto& timer = Block<Ui::Popup::TimerPopupBlock>(0, 5);
    EXPECT_EQ(timer.Text.Text, "Ui.CancelMutantAttack.Open.Description");
    EXPECT_EQ(timer.Label.Text, "Ui.CancelMutantAttack.Open.TimerDescription");
    EXPECT_FLOAT_EQ(timer.Time, 500.0f);
    EXPECT_TRUE(timer.Wrapping);
    EXPECT_TRUE(timer.AutoClose);
    EXPECT_EQ(Block<Ui::Popup::TextPopupBlock>(0, 6).Label.Text, "Ui.CancelMutantAttack.Open.Header");
    const auto& price = Block<Ui::Popup::ButtonPopupBlock>(0, 7);
    EXPECT_EQ(price.Label.Text, "Ui.CancelMutantAttack.Button.Purchase");
    EXPECT_EQ(price.Count, 75);
    EXPECT_FALSE(price.ColorizeIcon);
    ASSERT_FALSE(price.Actions.empty());
    for (const auto& action : price.Actions) action();
    EXPECT_EQ(bought, (std::vector<IncidentEntity*>{&attack}));
}

TEST_F(MutantAttack, TheCompletionPopupHasNoCloseButtonAndOnePlainButton) {
    IncidentEntity& attack = Attack(EIncidentState::Skipped, 100);
    drawer.OpenCompleteSkip(attack);
    ASSERT_EQ(popups.flushed.size(), 1u);
    EXPECT_EQ(Popup(0).ToString(),
              "[IconBackground][ColorizableIcon][Text][Text][CloseButton][Background][Text][Button]");
    EXPECT_EQ(Block<Ui::Popup::TextPopupBlock>(0, 3).Label.Text, "Ui.CancelMutantAttack.Complete.Description");
    EXPECT_FALSE(Block<Ui::Popup::ClosePopupBlock>(0, 4).ShowButton);
    EXPECT_EQ(Block<Ui::Popup::TextPopupBlock>(0, 6).Label.Text, "Ui.CancelMutantAttack.Complete.Header");
    const auto& good = Block<Ui::Popup::ButtonPopupBlock>(0, 7);
    EXPECT_EQ(good.Label.Text, "Ui.Buttons.Good");
}

} // namespace
