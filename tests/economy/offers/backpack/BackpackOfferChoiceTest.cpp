// Which backpack offer suits the player: the grade of the carried backpack, the current offer and
// whether its kind was bought, the VIP customer; and which variant of a backpack is sold.

#include "BackpackOfferWorld.h"
#include "economy/offers/OffersContextExtensions.h"
#include "economy/offers/backpack/BackpackOfferOpenParts.h"
#include "economy/offers/backpack/BackpackOfferOpener.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Shared/SharedContextExtensions.h"

namespace BackpackOfferTests {
namespace {

using Ui::Offers::EBackpackOfferOpenType;

// Writes down what it was asked to open.
class RecordingPart final : public Ui::Offers::IBackpackOfferOpenPart {
public:
    // The test fixes the one source this part takes, so the opener's choice between parts can be
    // checked without any real part behind it.
    explicit RecordingPart(EBackpackOfferOpenType accepted) : _accepted(accepted) {}
    bool Accept(EBackpackOfferOpenType openFrom) override { return openFrom == _accepted; }
    void Open(EBackpackOfferOpenType openFrom, EBackpackOfferType type) override {
        opened.emplace_back(openFrom, type);
    }

    // Calls are appended in order, so a test sees both how often the part was opened and with
    // which source and kind; empty means it was never reached.
    std::vector<std::pair<EBackpackOfferOpenType, EBackpackOfferType>> opened;

private:
    EBackpackOfferOpenType _accepted;
};

// The opener under test gets two recording parts, a grade set by hand, and the world's offers and
// statistics. It reads them anew on each question, so a test changes `grade.level`, an offer's
// flag or a counter and asks the same opener again.
class BackpackOfferChoiceTest : public BackpackOfferWorld {
protected:
    // The kind's current offer, its kind bought or not.
    void Current(const std::string& offer, bool bought) {
        // Sets this flag and leaves the other offers' flags alone, so a caller that moves the
        // current offer must clear the old one first.
        Offer(offer).isCurrentOffer(true);
        if (bought) {
            const Ui::Offers::Database::BackpackOfferElement* element =
                settings.FindBackpackBySku(Offer(offer).sku().Value);
            // ASSERT_NE returns from this helper alone: the failure is recorded, but the calling
            // test goes on with the counter not raised.
            ASSERT_NE(element, nullptr);
            // The counter belongs to the kind, not to the single offer: "Offer.Multi.A" and
            // "Offer.Multi.B.Discount" both raise "BackpackOffer.OnBuy.MultiBackpack".
            statistics.IncrementValue("BackpackOffer.OnBuy." + Ui::Offers::Database::ToString(element->Type), 1);
        }
    }

    // Declared before `opener`, like the two parts, so that they are built before it and destroyed
    // after it.
    FixedGrade grade;
    RecordingPart hud{EBackpackOfferOpenType::Hud};
    RecordingPart noSlots{EBackpackOfferOpenType::NoSlotsOffer};
    Ui::Offers::BackpackOfferOpener opener{{offers, sharedProvider, settings, {&hud, &noSlots}, grade, statistics}};
};

// The rows fix an order of precedence. A grade above every choice gives None even with a current
// offer. Otherwise a current offer not yet bought wins over the grade: Vip at grade 1 stays Vip. A
// bought one gives way only to a higher kind: bought Multi at grade 4 gives Vip, but bought Vip at
// grade 1 gives None, not Multi.
TEST_F(BackpackOfferChoiceTest, TheKindFollowsTheGradeAndTheCurrentOfferUnlessThatKindWasBought) {
    struct Case {
        const char* name;
        std::int32_t level;
        // Must not be null: the loop dereferences it to test for the empty string.
        const char* current; // none when empty
        bool bought;
        EBackpackOfferType kind;
    };
    const std::vector<Case> cases{
        {"grade 3 of 1..2 Multi and 3..4 Vip", 3, "", false, EBackpackOfferType::VipBackpack},
        {"grade 1", 1, "", false, EBackpackOfferType::MultiBackpack},
        {"grade 5, above every choice", 5, "", false, EBackpackOfferType::None},
        {"no backpack", 0, "", false, EBackpackOfferType::None},
        {"grade 5 with a current Vip offer", 5, "Offer.Vip", false, EBackpackOfferType::None},
        {"grade 1 with a current Vip offer", 1, "Offer.Vip", false, EBackpackOfferType::VipBackpack},
        {"bought current Vip, grade giving Multi", 1, "Offer.Vip", true, EBackpackOfferType::None},
        {"bought current Vip, grade giving Vip", 3, "Offer.Vip.Discount", true, EBackpackOfferType::None},
        {"bought current Multi, grade giving Vip", 4, "Offer.Multi.B.Discount", true, EBackpackOfferType::VipBackpack},
        {"bought current Multi, grade giving Multi", 2, "Offer.Multi.A", true, EBackpackOfferType::None},
        {"grade below every choice rests on the current offer", -1, "Offer.Multi.A", false,
         EBackpackOfferType::MultiBackpack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The opener, the offers and the statistics are shared by the rows, so flags and counters
        // left by the row before would otherwise decide this one.
        for (OffersEntity* offer : offersContext) offer->isCurrentOffer(false);
        statistics.entries.clear();
        grade.level = c.level;
        if (*c.current != '\0') Current(c.current, c.bought);
        EXPECT_EQ(opener.GetOfferType(), c.kind);
        // No row has a VIP customer, so here CanOpen comes down to whether there is a kind.
        EXPECT_EQ(opener.CanOpen(), c.kind != EBackpackOfferType::None);
    }
}

// SelectByOffer gives the kind of the current offer and whether that kind was bought. The offer
// stays current throughout the first steps, so the second value changes through the counter alone.
TEST_F(BackpackOfferChoiceTest, TheCurrentOfferIsReadByItsSkuAndTheBoughtCounter) {
    EXPECT_EQ(opener.SelectByOffer(), std::make_pair(EBackpackOfferType::None, false));
    Current("Offer.Multi.B.Discount", false);
    EXPECT_EQ(opener.SelectByOffer(), std::make_pair(EBackpackOfferType::MultiBackpack, false));
    statistics.IncrementValue("BackpackOffer.OnBuy.MultiBackpack", 1);
    EXPECT_EQ(opener.SelectByOffer(), std::make_pair(EBackpackOfferType::MultiBackpack, true));
    // A current offer outside every choice: no kind, and the counter of no name.
    Offer("Offer.Multi.B.Discount").isCurrentOffer(false);
    // Its sku belongs to no entry in the settings, so the lookup by sku finds no kind even though
    // an offer is current.
    MakeOffer("Offer.Other", Trade::ProductId("Product.Other"), "Sku.Other", "Sku.Other", Ecs::Offers::EDiscount::None)
        .isCurrentOffer(true);
    EXPECT_EQ(opener.SelectByOffer(), std::make_pair(EBackpackOfferType::None, false));
}

// The VIP check sits in CanOpen, not in Open. Grade 3 gives the Vip kind, CanOpen turns false once
// the customer is VIP, and Open still hands that kind to the accepting part.
TEST_F(BackpackOfferChoiceTest, AVipCustomerCannotOpenYetTheNoSlotsRequestStillOpens) {
    grade.level = 3;
    SharedEntity& player = SharedPlayer();
    // The customer starts as None, so the first CanOpen shows that merely having the component
    // does not block the offer.
    player.AddCustomer(Ecs::Shared::ECustomerType::None);
    EXPECT_TRUE(opener.CanOpen());
    Ecs::Shared::SharedContextExtensions::SetCustomer(player, true, Ecs::Shared::ECustomerType::Vip);
    EXPECT_FALSE(opener.CanOpen());

    opener.Open(EBackpackOfferOpenType::NoSlotsOffer);
    ASSERT_EQ(noSlots.opened.size(), 1U);
    EXPECT_EQ(noSlots.opened[0].second, EBackpackOfferType::VipBackpack);
    EXPECT_TRUE(hud.opened.empty());
}

// Open needs both a part that accepts the source and a kind other than None. The last two calls
// each lack one of these, and the unchanged counts at the end cover both.
TEST_F(BackpackOfferChoiceTest, OnlyThePartOfTheSourceOpensAndNothingWithoutAKind) {
    grade.level = 1;
    opener.Open(EBackpackOfferOpenType::Hud);
    ASSERT_EQ(hud.opened.size(), 1U);
    EXPECT_EQ(hud.opened[0], std::make_pair(EBackpackOfferOpenType::Hud, EBackpackOfferType::MultiBackpack));
    EXPECT_TRUE(noSlots.opened.empty());

    opener.Open(EBackpackOfferOpenType::Shop); // no part takes it
    // Grade 0 gives no kind, so the HUD part is not opened although it accepts the source.
    grade.level = 0;
    opener.Open(EBackpackOfferOpenType::Hud);
    EXPECT_EQ(hud.opened.size(), 1U);
    EXPECT_TRUE(noSlots.opened.empty());
}

TEST_F(BackpackOfferChoiceTest, BothVariantsSellTheDiscountWhileAvailableThenTheRegular) {
    namespace Extensions = Ecs::Offers::OffersContextExtensions;
    const Ui::Offers::Database::BackpackOfferTypeElement& both = settings.Backpacks[1].Elements[0];
    const Ui::Offers::Database::BackpackOfferTypeElement& regularOnly = settings.Backpacks[0].Elements[0];
    // Only the discount is copied; the regular variant stays default, which is what makes this a
    // choice with nothing to fall back on.
    Ui::Offers::Database::BackpackOfferTypeElement discountOnly;
    discountOnly.Discount = both.Discount;

    EXPECT_EQ(Extensions::SelectBackpackOffer(offersContext, both), &Offer("Offer.Vip.Discount"));
    EXPECT_EQ(Extensions::SelectBackpackOffer(offersContext, regularOnly), &Offer("Offer.Multi.A"));
    // Bought and Refused both count as ended. The state is replaced on the same offer, so the
    // second pass goes straight from Bought to Refused.
    for (const Ecs::Offers::EOfferState ended : {Ecs::Offers::EOfferState::Bought, Ecs::Offers::EOfferState::Refused}) {
        Offer("Offer.Vip.Discount").ReplaceOfferState(ended);
        EXPECT_EQ(Extensions::SelectBackpackOffer(offersContext, both), &Offer("Offer.Vip"));
        // With no regular variant the discount one is sold whatever its state.
        EXPECT_EQ(Extensions::SelectBackpackOffer(offersContext, discountOnly), &Offer("Offer.Vip.Discount"));
    }
}

// The grade of the carried backpack -------------------------------------------------------------

TEST_F(BackpackOfferChoiceTest, TheGameplayGradeIsTheWornBagsTruncated) {
    // The grade comes from the worn item's own parameters, reached through the player's id and the
    // Bag slot. No player, nothing worn and a missing parameter each read as 0, but only the last
    // is an error.
    ItemsContext itemsContext;
    WornBag worn;
    Ui::Offers::GameplayBackpackSelectProvider select{{game, worn}};
    EXPECT_EQ(select.SelectByBackpack(), 0); // no player
    GamePlayer();
    EXPECT_EQ(select.SelectByBackpack(), 0); // nothing worn
    // One request after two calls shows that the first, made without a player, never asked for a
    // worn bag.
    ASSERT_EQ(worn.asked.size(), 1U);
    EXPECT_EQ(worn.asked[0], std::make_pair(PlayerId, Ecs::Shared::ECloth::Bag));

    ItemsEntity* bag = itemsContext.CreateEntity();
    bag->AddItemId(Zelk::Storekeeper::ItemId("Backpack.Large"));
    // A copy of the row, so that changing its parameters below leaves the shared clothes table as
    // it was.
    auto cloth = std::make_shared<Storekeeper::Clothes::ClothItem>(*clothes.rows["Backpack.Large"]);
    // 3.9 must come out as 3: the fraction is dropped, where rounding would give 4.
    cloth->Parameters = {{Storekeeper::Clothes::EClothParameter::GradeLevel, 3.9F, 0.0F}};
    bag->AddCloth(cloth);
    worn.bag = bag;
    EXPECT_EQ(select.SelectByBackpack(), 3);

    // The entity holds the same shared object, so clearing it here changes the worn bag too.
    cloth->Parameters.clear();
    EXPECT_EQ(select.SelectByBackpack(), 0);
    // The count covers the whole test, so it also shows that the earlier zeros were silent.
    ASSERT_EQ(Errors(), 1U);
    EXPECT_NE(log.Lines()[0].text.find("\"Backpack.Large\" has no GradeLevel"), std::string::npos);
}

// On the map the grade is found through the saved inventory: the entry's container tells whether
// the backpack is worn, and its id leads to the clothes row.
TEST_F(BackpackOfferChoiceTest, TheMapGradeIsTheSavedSpineEntrysRow) {
    Cloth("Backpack.Small", "Backpack.Small", Ecs::Shared::ECloth::Bag, {{19, 1}});
    Ui::Offers::MapBackpackSelectProvider select{{sharedProvider, clothes}};
    EXPECT_EQ(select.SelectByBackpack(), 0); // no player
    SharedEntity& player = SharedPlayer();
    EXPECT_EQ(select.SelectByBackpack(), 0); // no saved inventory

    auto entry = [](const char* id, Ecs::Storekeeper::EContainerType container) {
        Saves::ItemSaveEntry saved;
        saved.Id = Zelk::Storekeeper::ItemId(id);
        saved.Container = container;
        return saved;
    };
    player.AddInventory(std::vector{entry("Backpack.Large", Ecs::Storekeeper::EContainerType::Backpack)});
    EXPECT_EQ(select.SelectByBackpack(), 0); // a backpack carried inside the backpack is not worn
    // An entry in another container comes first, so the search has to go on past it to reach one
    // on the spine.
    player.ReplaceInventory(std::vector{entry("Backpack.Large", Ecs::Storekeeper::EContainerType::Backpack),
                                        entry("Backpack.Small", Ecs::Storekeeper::EContainerType::Spine),
                                        entry("Backpack.Large", Ecs::Storekeeper::EContainerType::Spine)});
    EXPECT_EQ(select.SelectByBackpack(), 1);

    // A worn id with no clothes row reads as 0 and is reported. The single error shows that a
    // missing player, a missing inventory and an unworn backpack were not.
    player.ReplaceInventory(std::vector{entry("Unknown.Bag", Ecs::Storekeeper::EContainerType::Spine)});
    EXPECT_EQ(select.SelectByBackpack(), 0);
    EXPECT_EQ(Errors(), 1U);
}

} // namespace
} // namespace BackpackOfferTests
