// The offer settings' look-ups, and what their reader refuses.

#include "economy/offers/database/OfferSettingsReader.h"
#include "platform/core/Exception.h"
#include "services/databases/ContentTable.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace OfferSettingsDatabaseTest {
namespace {

using namespace Ui::Offers::Database;
using Storekeeper::Tools::EToolType;
using TradeImplementation::Assets::OfferId;
using Zelk::Storekeeper::EGrade;

// Checks the offer settings in two halves: look-ups on tables built in code, and the reader that
// turns JSON into those tables or refuses it. Where several elements match, the look-ups return
// the first, so many checks compare addresses to prove which one was chosen. A miss ends
// differently by method: a null pointer, a default, a transparent colour or an exception. The
// reader is also given the known offer ids, because a non-empty offer named by a backpack variant
// must be among them. The last test feeds it the shipped content, so a change to that data can
// fail here.
BackpackOfferElement Backpack(EBackpackOfferType type, RangeInt levels,
                              std::vector<std::pair<std::string, std::string>> skus) {
    BackpackOfferElement element{type, 0, levels, {}};
    // The discount side gets an offer id made from its SKU, as Sku.A gives Sku.A.Offer, and the
    // regular side gets none; a variant without an offer counts as empty even though it has a SKU.
    for (const auto& [discount, regular] : skus)
        element.Elements.push_back(
            {{Trade::SkuId(discount), OfferId(discount + ".Offer")}, {Trade::SkuId(regular), {}}});
    return element;
}

// The level ranges 3 to 5, 1 to 4 and 7 to 8 overlap at 3 and 4 and leave 6 uncovered, which lets
// one fixture test first match, range ends and a gap. Each test gets a fresh fixture, so changing
// the list in one does not affect the next.
class OfferSettingsLookups : public ::testing::Test {
protected:
    OfferSettingsLookups() {
        // The second and third both hold "Sku.Shared": on the regular side first, then the discount side.
        settings.Backpacks = {Backpack(EBackpackOfferType::MultiBackpack, {3, 5}, {{"Sku.A", "Sku.A.Full"}}),
                              Backpack(EBackpackOfferType::VipBackpack, {1, 4}, {{"Sku.B", "Sku.Shared"}}),
                              Backpack(EBackpackOfferType::VipBackpack, {7, 8}, {{"Sku.Shared", "Sku.C"}})};
    }
    OfferSettingsDatabase settings;
};

TEST_F(OfferSettingsLookups, BackpackChoicesAreTheFirstThatMatch) {
    // The table stores the results as pointers into the Backpacks vector, so that list must not
    // change until the loop has compared them. Level 5 finds the first element because Max is
    // included; level 3 lies in the first two and the earlier wins.
    const struct {
        const char* name;
        const BackpackOfferElement* found;
        const BackpackOfferElement* expected;
    } cases[] = {
        {"level at the first's Max", settings.FindBackpackByBackpackLevel(5), &settings.Backpacks[0]},
        {"level at both: the first", settings.FindBackpackByBackpackLevel(3), &settings.Backpacks[0]},
        {"Max + 1 of the first, covered by none", settings.FindBackpackByBackpackLevel(6), nullptr},
        {"Min of the third", settings.FindBackpackByBackpackLevel(7), &settings.Backpacks[2]},
        {"a SKU two choices hold: the earlier", settings.FindBackpackBySku(Trade::SkuId("Sku.Shared")),
         &settings.Backpacks[1]},
        {"a SKU on a discount side", settings.FindBackpackBySku(Trade::SkuId("Sku.A")), &settings.Backpacks[0]},
        {"an unknown SKU", settings.FindBackpackBySku(Trade::SkuId("Sku.None")), nullptr},
        {"the first of a type", settings.FindBackpack(EBackpackOfferType::VipBackpack), &settings.Backpacks[1]},
        {"a type none has", settings.FindBackpack(EBackpackOfferType::None), nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(c.found, c.expected) << c.name;
}

TEST_F(OfferSettingsLookups, TheAcceptRangeSpansEveryChoiceAndStartsFromItsSearchValues) {
    // Without the third element the ranges 3 to 5 and 1 to 4 are left: the smallest Min is 1 and
    // the largest Max is 5, although no single element covers that span.
    settings.Backpacks.pop_back();
    EXPECT_EQ(settings.GetAcceptRange(), (RangeInt{1, 5}));
    settings.Backpacks.clear();
    // An empty list gives back the start values of the search, a range whose Min lies above its
    // Max, so no level falls within it.
    EXPECT_EQ(settings.GetAcceptRange(), (RangeInt{std::numeric_limits<std::int32_t>::max(), 0}));
}

TEST_F(OfferSettingsLookups, ThePrimaryOfferIsTheElementAtItsIndexAndAVariantWithoutOfferIsEmpty) {
    BackpackOfferElement two =
        Backpack(EBackpackOfferType::MultiBackpack, {1, 2}, {{"Sku.1", "Sku.1.Full"}, {"Sku.2", "Sku.2.Full"}});
    two.PrimaryOfferIndex = 1;
    EXPECT_EQ(two.PrimaryOffer().Discount.Sku, Trade::SkuId("Sku.2"));
    EXPECT_FALSE(two.PrimaryOffer().Discount.IsEmpty());
    EXPECT_TRUE(two.PrimaryOffer().Regular.IsEmpty());
    // Two elements allow the indices 0 and 1, so 2 is one past the end and must throw instead of
    // reading beyond the list.
    two.PrimaryOfferIndex = 2;
    EXPECT_THROW((void)two.PrimaryOffer(), Platform::Exception);
}

TEST(OfferSettingsDatabase, ToolOffersAndGradeColours) {
    OfferSettingsDatabase settings;
    ToolProductSettingsEntry spade;
    spade.Type = EToolType::Spade;
    spade.Id = Trade::ProductId("Offer.Tool.Spade");
    ToolProductSettingsEntry axe;
    axe.Type = EToolType::Axe;
    axe.Id = Trade::ProductId("Offer.Tool.Axe");
    settings.Tools = {spade, axe};
    // The Find methods answer null for an unknown id or type, while GetToolSettings throws;
    // callers of the former have to check the result.
    EXPECT_EQ(settings.FindToolSettings(Trade::ProductId("Offer.Tool.Axe")), &settings.Tools[1]);
    EXPECT_EQ(settings.FindToolSettings(Trade::ProductId("Offer.Tool.None")), nullptr);
    EXPECT_EQ(settings.FindOfferByTool(EToolType::Spade), &settings.Tools[0]);
    EXPECT_EQ(settings.FindOfferByTool(EToolType::Pickaxe), nullptr);
    EXPECT_EQ(&settings.GetToolSettings(Trade::ProductId("Offer.Tool.Spade")), &settings.Tools[0]);
    try {
        (void)settings.GetToolSettings(Trade::ProductId("Offer.Tool.None"));
        ADD_FAILURE() << "no throw";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Не найден стиль для оффера [Offer.Tool.None]");
    }

    // Two rows for Rare show that the earlier one is used. A grade without a row gives four zeros,
    // so its alpha is 0 and the colour is invisible.
    settings.ItemsStyle = {{EGrade::Rare, {0.1f, 0.2f, 0.3f, 1.0f}}, {EGrade::Rare, {1, 1, 1, 1}}};
    EXPECT_EQ(settings.GetItemColor(EGrade::Rare), (Platform::Color{0.1f, 0.2f, 0.3f, 1.0f}));
    EXPECT_EQ(settings.GetItemColor(EGrade::Epic), (Platform::Color{0, 0, 0, 0}));
}

TEST(OfferSettingsDatabase, GridShapesAndSizes) {
    OfferGridSettings grid;
    grid.Counts = {{4, {2, 2}}, {5, {3, 2}}};
    grid.Default = {0, {3, 3, 3}};
    grid.Sizes = {{2, 220}, {3, 180}};
    EXPECT_EQ(grid.GetSettings(5).CellsInLine, (std::vector<std::int32_t>{3, 2}));
    EXPECT_EQ(&grid.GetSettings(7), &grid.Default);
    const CountSettings& shape = grid.GetSettings(5);
    EXPECT_EQ(shape.GetCellsForLine(0), 3);
    EXPECT_EQ(shape.GetCellsForLine(1), 2);
    // A line past the last has 0 cells, so a caller may ask beyond the shape; a negative line is
    // refused with an exception.
    EXPECT_EQ(shape.GetCellsForLine(2), 0);
    EXPECT_THROW((void)shape.GetCellsForLine(-1), Platform::Exception);
    EXPECT_EQ(grid.GetSize(3), 180);
    // Unlike the shapes, the sizes have no default: a count without an entry throws.
    try {
        (void)grid.GetSize(4);
        ADD_FAILURE() << "no throw";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "IEnumerable is Empty!");
    }
}

TEST(OfferSettingsDatabase, TheHudButtonsOfALocationOrTheDefault) {
    HudPaidSettings hud;
    // The base location is listed twice to show that the first row is used; an unlisted location
    // falls back to the default row, so the look-up can return a reference instead of a pointer
    // that may be null.
    hud.LocationSettings = {{Plan::LocationId("Location.Base"), {Ui::Hud::EHudPaidButton::Shop}},
                            {Plan::LocationId("Location.Base"), {Ui::Hud::EHudPaidButton::Vip}}};
    hud.DefaultSettings = {{}, {Ui::Hud::EHudPaidButton::Offer, Ui::Hud::EHudPaidButton::MutantAttack}};
    EXPECT_EQ(&hud.FindSettings(Plan::LocationId("Location.Base")), &hud.LocationSettings[0]);
    EXPECT_EQ(&hud.FindSettings(Plan::LocationId("Location.Forest")), &hud.DefaultSettings);
    // The numeric value is checked too, so inserting or reordering kinds in a way that shifts this
    // one is noticed.
    EXPECT_EQ(static_cast<int>(Ui::Hud::EHudPaidButton::MutantAttack), 10);
}

const std::vector<OfferId> Offers{OfferId("Offer.Backpack.Vip"), OfferId("Offer.Backpack.Multi")};

// The text is parsed here and the file name is passed along as a label, which starts the expected
// refusal messages. Parsing comes first, so broken syntax fails before the reader runs.
std::shared_ptr<OfferSettingsDatabase> Read(const std::string& text) {
    return ReadOfferSettings(nlohmann::json::parse(text), "offers.json", Offers);
}

TEST(OfferSettingsReader, ReadsEveryTableInOrder) {
    const auto settings = Read(R"({
        "All": [{"Id": "Pack.Starter", "SetId": "Set.Hunter", "IconReference": "Offers/Starter"}],
        "Tools": [{"Type": "Spade", "Id": "Offer.Tool.Spade", "Icon": "spade", "Header": "Tool.Header",
                   "Description": "Tool.Text", "Elements": [{"Icon": "dig", "Description": "Tool.Dig"}]}],
        "Backpacks": [{"Type": "MultiBackpack", "PrimaryOfferIndex": 1, "AcceptLevels": {"Min": 1, "Max": 2},
                       "Elements": [{"Discount": {"Sku": "Sku.M1", "Offer": ""}, "Regular": {"Sku": "Sku.M1.Full", "Offer": ""}},
                                    {"Discount": {"Sku": "Sku.M2", "Offer": "Offer.Backpack.Multi"},
                                     "Regular": {"Sku": "Sku.M2.Full", "Offer": ""}}]},
                      {"Type": "VipBackpack", "PrimaryOfferIndex": 0, "AcceptLevels": {"Min": 3, "Max": 4},
                       "Elements": [{"Discount": {"Sku": "Sku.V", "Offer": "Offer.Backpack.Vip"},
                                     "Regular": {"Sku": "Sku.V.Full", "Offer": ""}}]}],
        "BackpackOffersSettings": {"StartOfferId": "Offer.Backpack.Vip", "OfferType": "VipBackpack",
                                   "InitialShowCount": 2, "ShowInterval": 3},
        "HudPaidSettings": {"LocationSettings": [{"LocationId": "Location.Base", "Types": ["Shop", "Offer"]}],
                            "DefaultSettings": {"Types": ["MutantAttack"]}},
        "GridSettings": {"Counts": [{"ProductCount": 2, "CellsInLine": [2]}], "Sizes": [{"Count": 2, "Size": 200}],
                         "Default": {"ProductCount": 0, "CellsInLine": [3, 3]}},
        "ItemsStyle": [{"Grade": "Epic", "Color": [0.5, 0.25, 1, 1]}]})");
    ASSERT_EQ(settings->All.size(), 1u);
    EXPECT_EQ(settings->All[0].Id, Trade::ProductId("Pack.Starter"));
    EXPECT_EQ(settings->All[0].SetId, Storekeeper::BonusSetId("Set.Hunter"));
    EXPECT_EQ(settings->All[0].IconReference.Key, "Offers/Starter");
    // The background was left out of the row, and an absent reference reads as an empty one rather
    // than as an error.
    EXPECT_TRUE(settings->All[0].BackgroundReference.IsEmpty());
    ASSERT_EQ(settings->Tools.size(), 1u);
    EXPECT_EQ(settings->Tools[0].Type, EToolType::Spade);
    ASSERT_EQ(settings->Tools[0].Elements.size(), 1u);
    EXPECT_EQ(settings->Tools[0].Elements[0].Description, "Tool.Dig");
    ASSERT_EQ(settings->Backpacks.size(), 2u);
    // PrimaryOfferIndex 1 leads to the Sku.M2 pair. The first pair's empty offer text is accepted
    // and makes that variant empty, so an empty id is not refused as an unknown offer.
    EXPECT_EQ(settings->Backpacks[0].PrimaryOffer().Discount.Offer, OfferId("Offer.Backpack.Multi"));
    EXPECT_TRUE(settings->Backpacks[0].Elements[0].Discount.IsEmpty());
    EXPECT_EQ(settings->Backpacks[1].AcceptLevels, (RangeInt{3, 4}));
    EXPECT_EQ(settings->BackpackOffersSettings.StartOfferId, OfferId("Offer.Backpack.Vip"));
    EXPECT_EQ(settings->BackpackOffersSettings.OfferType, EBackpackOfferType::VipBackpack);
    EXPECT_EQ(settings->BackpackOffersSettings.InitialShowCount, 2);
    EXPECT_EQ(settings->BackpackOffersSettings.ShowInterval, 3);
    EXPECT_EQ(settings->HudPaidSettings.FindSettings(Plan::LocationId("Location.Base")).Types,
              (std::vector<Ui::Hud::EHudPaidButton>{Ui::Hud::EHudPaidButton::Shop, Ui::Hud::EHudPaidButton::Offer}));
    // Location.City and, below, a grid for 9 products are not in the text, so both answers come
    // from the default entries.
    EXPECT_EQ(settings->HudPaidSettings.FindSettings(Plan::LocationId("Location.City")).Types,
              (std::vector<Ui::Hud::EHudPaidButton>{Ui::Hud::EHudPaidButton::MutantAttack}));
    EXPECT_EQ(settings->GridSettings.GetSize(2), 200);
    EXPECT_EQ(settings->GridSettings.GetSettings(9).CellsInLine, (std::vector<std::int32_t>{3, 3}));
    EXPECT_EQ(settings->GetItemColor(EGrade::Epic), (Platform::Color{0.5f, 0.25f, 1.0f, 1.0f}));
}

TEST(OfferSettingsReader, RefusesNamingTheFileTheRowAndTheField) {
    // A complete VipBackpack row, placed ahead of a faulty one so that the expected message has to
    // say Backpacks[1], not Backpacks[0].
    const std::string vip = R"({"Type": "VipBackpack", "PrimaryOfferIndex": 0, "AcceptLevels": {"Min": 1, "Max": 2},
        "Elements": [{"Discount": {"Sku": "Sku.V", "Offer": "Offer.Backpack.Vip"}, "Regular": {"Sku": "Sku.F", "Offer": ""}}]})";
    // One variant pair with empty offers, so cases built on it do not fail on an unknown offer
    // name and reach the check they are about.
    const std::string element =
        R"({"Discount": {"Sku": "Sku.V", "Offer": ""}, "Regular": {"Sku": "Sku.F", "Offer": ""}})";
    // A backpack needs one or two elements and a primary index within them, so with one element
    // both 1 and -1 fail, and a filled backpack list needs a VipBackpack. Named offers must be
    // known, a colour has four numbers, and unknown fields are refused, so a misspelt table name
    // cannot pass unnoticed.
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {R"({"Backpacks": [{"Type": "VipBackpack", "PrimaryOfferIndex": 1, "AcceptLevels": {"Min": 1, "Max": 2},
            "Elements": [)" +
             element + "]}]}",
         "offers.json, field \"Backpacks[0].PrimaryOfferIndex\": expected an index into the 1 elements, found 1"},
        {R"({"Backpacks": [{"Type": "VipBackpack", "PrimaryOfferIndex": -1, "AcceptLevels": {"Min": 1, "Max": 2},
            "Elements": [)" +
             element + "]}]}",
         "offers.json, field \"Backpacks[0].PrimaryOfferIndex\": expected an index into the 1 elements, found -1"},
        {R"({"Backpacks": [{"Type": "VipBackpack", "PrimaryOfferIndex": 0, "AcceptLevels": {"Min": 1, "Max": 2},
            "Elements": []}]})",
         "offers.json, field \"Backpacks[0].Elements\": expected one or two elements, found 0"},
        {R"({"Backpacks": [{"Type": "VipBackpack", "PrimaryOfferIndex": 0, "AcceptLevels": {"Min": 1, "Max": 2},
            "Elements": [)" +
             element + "," + element + "," + element + "]}]}",
         "offers.json, field \"Backpacks[0].Elements\": expected one or two elements, found 3"},
        {R"({"Backpacks": [)" + vip + R"(, {"Type": "MultiBackpack", "PrimaryOfferIndex": 0,
            "AcceptLevels": {"Min": 3, "Max": 4},
            "Elements": [{"Discount": {"Sku": "Sku.M", "Offer": "Offer.Gone"}, "Regular": {"Sku": "Sku.F", "Offer": ""}}]}]})",
         "offers.json, field \"Backpacks[1].Elements[0].Discount.Offer\": names no offer row \"Offer.Gone\""},
        {R"({"BackpackOffersSettings": {"StartOfferId": "Offer.Gone", "OfferType": "None", "InitialShowCount": 0,
            "ShowInterval": 3}})",
         "offers.json, field \"BackpackOffersSettings.StartOfferId\": names no offer row \"Offer.Gone\""},
        {R"({"Backpacks": [{"Type": "MultiBackpack", "PrimaryOfferIndex": 0, "AcceptLevels": {"Min": 1, "Max": 2},
            "Elements": [)" +
             element + "]}]}",
         "offers.json, field \"Backpacks\": expected a VipBackpack element among the 1"},
        {R"({"BackpackOffersSettings": {"StartOfferId": "", "OfferType": "None", "InitialShowCount": -1,
            "ShowInterval": 3}})",
         "offers.json, field \"BackpackOffersSettings.InitialShowCount\": expected zero or more showings"},
        {R"({"ItemsStyle": [{"Grade": "Rare", "Color": [1, 1, 1]}]})",
         "offers.json, field \"ItemsStyle[0].Color\": expected [r, g, b, a], found 3 numbers"},
        {R"({"HudPaidSettings": {"LocationSettings": [{"LocationId": "L", "Types": ["Radio"]}]}})",
         "offers.json, field \"HudPaidSettings.LocationSettings[0].Types\": item [0]: unknown HUD paid button "
         "\"Radio\""},
        {R"({"GridSettings": {"Counts": []}})", "offers.json, field \"GridSettings.Default\": missing"},
        {R"({"Grid": {}})", "offers.json, field \"Grid\": unknown field"},
    };
    for (const auto& c : cases) {
        // Another exception type would leave the loop and fail the test, so the refusals have to
        // be of the data kind; the whole text is compared, which makes file, row and field part of
        // the contract.
        try {
            (void)Read(c.text);
            ADD_FAILURE() << "no refusal for " << c.error;
        } catch (const Platform::DataException& error) {
            EXPECT_EQ(std::string(error.what()), c.error);
        }
    }
}

TEST(OfferSettingsReader, TheShippedTableLoads) {
    const std::filesystem::path file =
        std::filesystem::path(VARNHOLT_CONTENT_DIR) / "offers" / std::string(OfferSettingsDatabase::FileName);
    // The offer rows the shipped products asset has, which the backpack variants name.
    std::vector<OfferId> offers;
    // The offer ids must be gathered from the products file before the settings are read, since
    // the reader refuses a variant that names an unknown one.
    const nlohmann::json products =
        ::Databases::Content::ReadFile(std::filesystem::path(VARNHOLT_CONTENT_DIR) / "store" / "products.json");
    for (const auto& row : products.at("OfferEntries")) offers.emplace_back(row.at("OfferId").get<std::string>());
    const auto settings = ReadOfferSettings(::Databases::Content::ReadFile(file), file.generic_string(), offers);
    EXPECT_EQ(settings->BackpackOffersSettings.ShowInterval, 3);
    // The VIP backpack for the starting backpack's grade, half price first.
    const BackpackOfferElement* vip = settings->FindBackpackByBackpackLevel(1);
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->Type, EBackpackOfferType::VipBackpack);
    EXPECT_EQ(vip->PrimaryOffer().Discount.Offer, OfferId("Offer.Backpack.Vip.Discount"));
    EXPECT_EQ(vip->PrimaryOffer().Regular.Offer, OfferId("Offer.Backpack.Vip"));
    EXPECT_EQ(settings->FindBackpackByBackpackLevel(2), nullptr);
    EXPECT_EQ(settings->GridSettings.GetSettings(5).CellsInLine, (std::vector<std::int32_t>{3, 2}));
    EXPECT_EQ(settings->GridSettings.GetSize(3), 180);
    // A grade without a row would come back with alpha 0, so a positive alpha for 0 to 9 shows
    // that each of the ten has a visible colour.
    for (std::int32_t grade = 0; grade <= 9; ++grade)
        EXPECT_GT(settings->GetItemColor(static_cast<EGrade>(grade)).a, 0.0f) << grade;
    EXPECT_FALSE(settings->HudPaidSettings.DefaultSettings.Types.empty());
    // The HUD column's eight bound kinds, in their binding order; no mutant-attack button is bound.
    using Ui::Hud::EHudPaidButton;
    EXPECT_EQ(
        settings->HudPaidSettings.DefaultSettings.Types,
        (std::vector<EHudPaidButton>{EHudPaidButton::Subscription, EHudPaidButton::Shop, EHudPaidButton::PurchaseGift,
                                     EHudPaidButton::PlayTimeReward, EHudPaidButton::Offer, EHudPaidButton::ChestVip,
                                     EHudPaidButton::AdContainer, EHudPaidButton::BackpackOffer}));
}

} // namespace

} // namespace OfferSettingsDatabaseTest
