// The bonus-set panel of an item's description: the set, the wearer's count against the top tier
// and one row per tier, active or not.

#include "../../../items/entities/ClothWorld.h"
#include "ParameterListScene.h"

#include "character/entities/UmpireContextExtension.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/LogSink.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TemplateParts.h"
#include "services/localization/LocalizedBehaviours.h"
#include "support/ui/framework/windows/LabelKeyWriters.h"
#include "ui/hud/shared/ViewRecords.h"
#include "ui/inventory/parameters/ItemsBonusSetProcessor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ParameterTests::TextColor;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::RefTo;
using Storekeeper::BonusSetId;
using Ui::Styles::ETextType;

// The tests look for this id in square brackets in the log, so its text has to stay the same as in
// the "[Set.Ranger]" searches further down.
const BonusSetId Ranger("Set.Ranger");

// What one tier row shows.
struct TierRow {
    // Whether the row's own object is active; the other fields are read even from a hidden row.
    bool shown = false;
    std::string count;
    std::string label;
    bool hasIcon = false;
    // The colour of the row's label. ExpectTier compares the count and the icon with the same grey
    // separately.
    Platform::Color grey;
    std::string activeKey;
    Platform::Color activeColor;
};

// Builds the panel's view by hand in a scene and points the processor at the sets, characters and
// styles of ClothWorld. A test wears some items, describes another one and then reads the labels
// and images back from the view.
class BonusSetPanel : public ::testing::Test, protected ClothTesting::ClothWorld {
protected:
    BonusSetPanel() {
        host.AddScene("Hints");
        Platform::Engine::SceneObject& root = host.CreateObject("OrganizerBonusSetPanel");
        view = &root.AddBehaviour<Ui::Hud::OrganizerBonusSetPanelView>();
        view->Icon = RefTo(Child(root, "Icon").AddBehaviour<Platform::Ui::Image>());
        view->Label = RefTo(Child(root, "Label").AddBehaviour<Platform::Ui::Label>());
        view->CountItems = RefTo(Child(root, "CountItems").AddBehaviour<Platform::Ui::Label>());
        // Three rows against the two tiers, of two and four items, that the Ranger set has in
        // these tests. The third row is the spare one that has to end up hidden.
        for (int i = 0; i < 3; ++i) {
            Platform::Engine::SceneObject& object = Child(root, "Buff" + std::to_string(i));
            auto& row = object.AddBehaviour<Ui::Hud::OrganizerBonusSetBuffView>();
            row.CountItems = RefTo(Child(object, "CountItems").AddBehaviour<Platform::Ui::Label>());
            row.Label = RefTo(Child(object, "Label").AddBehaviour<Platform::Ui::Label>());
            row.Icon = RefTo(Child(object, "Icon").AddBehaviour<Platform::Ui::Image>());
            // One object carries both the label and its localization, so the key chosen for the
            // state ends up as the label's text and ExpectTier can compare it directly.
            Platform::Engine::SceneObject& active = Child(object, "Active");
            row.ActiveLabel = RefTo(active.AddBehaviour<Platform::Ui::Label>());
            row.ActiveLocalization = RefTo(active.AddBehaviour<Zelk::Localization::LocalizationBehaviour>());
            row.ActiveLocalization.Get()->Construct(keyWriters);
            view->Buffs.push_back(RefTo(row));
        }
        // Two different sprites: this one belongs to the set's style and is shown at the head of
        // the panel, the next one is shown in the row of the two-item tier. The tier of four items
        // has no icon registered, which the error test relies on.
        setIcon = icons.Add("Set.Ranger.Icon");
        rangerIcon = icons.Add("Ranger");
        // Red, green and blue all differ, so a swapped channel would be noticed, and each value is
        // exact in binary, so comparing for equality is sound.
        styles.styles.push_back({Ranger, Platform::Color{0.5F, 0.25F, 0.125F, 1}, setIcon});
        // The player has id 1, so Wear with 1 dresses the player. The player flag matters too: an
        // item held by no character is counted against the player.
        player = &Ecs::Umpire::UmpireContextExtension::CreateCharacter(umpire, Ecs::Umpire::Character());
        player->AddId(InstanceId(1));
        player->isPlayer(true);
    }

    // Puts a new item of the kind on the wearer.
    void Wear(const std::string& kind, std::int32_t wearer) { bonusSetsChange.Add(Make(kind), InstanceId(wearer)); }

    // The values are listed in the order of TierRow's fields. A field added or moved there has to
    // be added or moved here as well, because two neighbours of the same type would swap without a
    // compile error.
    TierRow Tier(std::size_t i) const {
        const Ui::Hud::OrganizerBonusSetBuffView& row = *view->Buffs[i].Get();
        return {row.Owner().ActiveSelf(),         row.CountItems.Get()->Text(),
                row.Label.Get()->Text(),          row.Icon.Get()->GetSprite() != nullptr,
                row.Label.Get()->GetColor(),      row.ActiveLabel.Get()->Text(),
                row.ActiveLabel.Get()->GetColor()};
    }

    // Checks one row whole. The count is written with a colon, as in "2:". An active tier has the
    // lighter grey on label, count and icon and a light green state text; an inactive one has the
    // darker grey and a red text.
    void ExpectTier(std::size_t i, std::int32_t count, bool active) const {
        SCOPED_TRACE("tier row " + std::to_string(i));
        const TierRow row = Tier(i);
        EXPECT_TRUE(row.shown);
        EXPECT_EQ(row.count, std::to_string(count) + ":");
        const Platform::Color grey = TextColor(active ? ETextType::GrayB7B7B7 : ETextType::Gray727272);
        EXPECT_EQ(row.grey, grey);
        const Ui::Hud::OrganizerBonusSetBuffView& view_ = *view->Buffs[i].Get();
        EXPECT_EQ(view_.CountItems.Get()->GetColor(), grey);
        EXPECT_EQ(view_.Icon.Get()->GetColor(), grey);
        EXPECT_EQ(row.activeKey, active ? "Ui.BonusSets.Active" : "Ui.BonusSets.NoActive");
        EXPECT_EQ(row.activeColor, TextColor(active ? ETextType::LightGreen : ETextType::Red));
    }

    // Counts lines, not occurrences, and skips levels other than error, so a warning that names
    // the set does not change the result.
    static std::size_t Errors(const Platform::LogCapture& log, std::string_view text) {
        std::size_t errors = 0;
        for (const auto& line : log.Lines())
            if (line.level == Platform::ELogLevel::Error && line.text.find(text) != std::string::npos) ++errors;
        return errors;
    }

    // Has to stand before the processor, which is given it on construction; members are built in
    // the order they are declared.
    Ui::Styles::StyleConfig styleConfig = ParameterTests::Styles();
    Ui::Inventory::ItemsBonusSetProcessor processor{{bonusSets, styleConfig}};
    // Declared before the host because members are destroyed in reverse order: the scene, whose
    // localization behaviours were given these writers, goes first.
    Support::Localization::LabelKeyWriters keyWriters;
    Platform::Engine::SceneHost host;
    Ui::Hud::OrganizerBonusSetPanelView* view = nullptr;
    Ui::IconSprite setIcon;
    Ui::IconSprite rangerIcon;
    UmpireEntity* player = nullptr;
};

TEST_F(BonusSetPanel, AnItemOfNoSetHidesThePanel) {
    // Shown beforehand, so that the hidden panel at the end is the work of the call and not the
    // starting state.
    view->Owner().SetActive(true);
    ItemsEntity& soup = Make("Soup");
    EXPECT_FALSE(Ui::Inventory::ItemsBonusSetProcessor::IsVisible(soup));
    processor.SetBonusSet(*view, soup);
    EXPECT_FALSE(view->Owner().ActiveSelf());
    EXPECT_EQ(view->CountItems.Get()->Text(), "");
}

TEST_F(BonusSetPanel, TheCountIsAgainstTheTopTierAndEachTierShowsWhetherItIsActive) {
    // Three pieces are worn and the boots are only made, not worn. The count is therefore 3, not
    // 4.
    Wear("Jacket", 1);
    Wear("Cap", 1);
    Wear("Trousers", 1);
    ItemsEntity& boots = Make("Boots");
    view->Owner().SetActive(false);
    processor.SetBonusSet(*view, boots);

    EXPECT_TRUE(view->Owner().ActiveSelf());
    EXPECT_EQ(view->CountItems.Get()->Text(), "(<color=#63D32F>3</color>/4)");
    EXPECT_EQ(view->Label.Get()->Text(), "Set.Ranger");
    EXPECT_EQ(view->Label.Get()->GetColor(), (Platform::Color{0.5F, 0.25F, 0.125F, 1}));
    EXPECT_EQ(view->Icon.Get()->GetColor(), (Platform::Color{0.5F, 0.25F, 0.125F, 1}));
    EXPECT_EQ(view->Icon.Get()->GetSprite(), setIcon);
    // The item's own list is sorted in place, top tier first.
    ASSERT_EQ(boots.bonusSets().List->size(), 2u);
    EXPECT_EQ(boots.bonusSets().List->front()->CountRequired, 4);

    // The rows go up from the smallest tier although the list is sorted the other way. With 3
    // worn, the tier of 2 is reached and the tier of 4 is not.
    ExpectTier(0, 2, true);
    ExpectTier(1, 4, false);
    EXPECT_EQ(view->Buffs[0].Get()->Icon.Get()->GetSprite(), rangerIcon);
    // After the sort the last element is the two-item tier, the one shown in the first row.
    const auto& two = *boots.bonusSets().List->back();
    EXPECT_EQ(Tier(0).label, bonusSets.GetBuffLabel(*two.Buffs->front(), two.UniqueBuff));
    EXPECT_FALSE(Tier(2).shown) << "a spare row is hidden";
}

TEST_F(BonusSetPanel, AnItemInACreaturesClothesCountsThatCreatureAndAnyOtherThePlayer) {
    Wear("Jacket", 1);
    Wear("Cap", 1);
    Wear("Trousers", 1);
    UmpireEntity& dog = Ecs::Umpire::UmpireContextExtension::CreateCharacter(umpire, Ecs::Umpire::Character());
    dog.AddId(InstanceId(7));
    // The scarf is the dog's one counted piece. The boots put into its clothes below do not go
    // through Wear, so the panel shows 1 of 4 and not even the tier of 2 is active.
    Wear("Scarf", 7);
    StorekeeperEntity& dogClothes = Container(7, Ecs::Storekeeper::EContainerType::Cloth, 2);
    processor.SetBonusSet(*view, Put(dogClothes, 0, "Boots"));
    EXPECT_EQ(view->CountItems.Get()->Text(), "(<color=#63D32F>1</color>/4)");
    ExpectTier(0, 2, false);

    // No character here has the id 55, so the count falls back to the player's three pieces.
    StorekeeperEntity& chest = Container(55, Ecs::Storekeeper::EContainerType::Chest, 2);
    processor.SetBonusSet(*view, Put(chest, 0, "Boots"));
    EXPECT_EQ(view->CountItems.Get()->Text(), "(<color=#63D32F>3</color>/4)");
    ExpectTier(0, 2, true);
}

TEST_F(BonusSetPanel, AnItemIdShowsEveryTierInactiveFromTheConfiguredSets) {
    Wear("Jacket", 1);
    Wear("Cap", 1);
    const auto first = bonusSets.GetFirstItemBonusSets(Zelk::Storekeeper::ItemId("Boots"));
    ASSERT_TRUE(first);
    Ui::Inventory::ItemsBonusSetProcessor::Rows tiers = bonusSets.GetBonusSets(first->Id);
    // After the reversal the two-item tier is at index 0, which the label check at the end relies
    // on.
    std::reverse(tiers.begin(), tiers.end());
    // The count of 0 is handed in, and it is what shows, even though the player wears two pieces
    // of the set.
    processor.SetMainInfo(*view, first->Id, 4, 0);
    processor.SetBuffs(*view, tiers, 0);
    EXPECT_EQ(view->CountItems.Get()->Text(), "(<color=#63D32F>0</color>/4)");
    ExpectTier(0, 2, false);
    ExpectTier(1, 4, false);
    // Configured tiers take their label from an effect, where the tiers of an item instance take
    // it from a buff.
    EXPECT_EQ(Tier(0).label, bonusSets.GetEffectLabel(tiers[0]->Effects.front(), tiers[0]->UniqueBuff));
    EXPECT_FALSE(Tier(2).shown);
}

TEST_F(BonusSetPanel, ATierWithoutBuffsOrIconsShowsAnEmptyRowPartAndOneErrorNamingTheSet) {
    Platform::LogCapture log;
    ItemsEntity& boots = Make("Boots");
    processor.SetBonusSet(*view, boots);
    // The four-item tier has no icon in the table.
    EXPECT_FALSE(Tier(1).hasIcon);
    EXPECT_EQ(Errors(log, "[Set.Ranger]"), 1u);

    Ui::Inventory::ItemsBonusSetProcessor::Elements bare;
    // A copy, so that emptying it leaves the item's own tier alone. The last element is the
    // two-item tier only because SetBonusSet has sorted the list above.
    auto tier = std::make_shared<Ecs::Storekeeper::BonusSetElement>(*boots.bonusSets().List->back());
    // Both forms of "nothing there" are covered: an empty list of buffs and a null list of icons.
    tier->Buffs = std::make_shared<const std::vector<std::shared_ptr<Ecs::Umpire::IBuff>>>();
    tier->Icons = nullptr;
    bare.push_back(tier);
    Platform::LogCapture bareLog;
    // With 5 worn the tier of 2 is active, so the missing parts do not affect the state, the count
    // or the colours.
    processor.SetBuffs(*view, bare, 5);
    EXPECT_EQ(Tier(0).label, "");
    EXPECT_FALSE(Tier(0).hasIcon);
    ExpectTier(0, 2, true);
    EXPECT_EQ(Errors(bareLog, "[Set.Ranger]"), 2u) << "one for the buff, one for the icon";

    // A configured tier with nothing but an id and a count takes the same path as the bare one: an
    // empty label and two errors.
    Storekeeper::BonusSet empty;
    empty.Id = Ranger;
    empty.CountRequired = 3;
    Ui::Inventory::ItemsBonusSetProcessor::Rows configured{std::make_shared<const Storekeeper::BonusSet>(empty)};
    Platform::LogCapture configuredLog;
    processor.SetBuffs(*view, configured, 0);
    EXPECT_EQ(Tier(0).label, "");
    EXPECT_EQ(Errors(configuredLog, "[Set.Ranger]"), 2u);
}

TEST_F(BonusSetPanel, ASetWithoutAStyleThrows) {
    // The base fixture's set tables stay in place, so the boots still have a set and just the
    // style is missing. That is an exception, not a logged error as for a missing icon.
    styles.styles.clear();
    EXPECT_THROW(processor.SetBonusSet(*view, Make("Boots")), Platform::Exception);
}

} // namespace
