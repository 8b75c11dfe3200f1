// The content the common panels need: the energy refill entry, the world map's movement alias and
// the panels' view templates with a child for every field of their views; and the readers' refusals.

#include "economy/offers/refilling/RefillingItemDatabase.h"
#include "economy/store/ProductAliasTable.h"
#include "platform/core/Exception.h"
#include "platform/engine/SceneHost.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ViewTemplate.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Ties the shipped content to the code that reads it. The refill and alias tables go through their
// own readers, first with the shipped files and then with small faulty texts that must be refused.
// The view templates are loaded and instantiated, and their objects are searched for the children
// that the panels' fields need. The tests share no state but this folder and the small helpers
// beside them.
const std::filesystem::path Content(VARNHOLT_CONTENT_DIR);

// A file that can't be opened leaves the stream without content, and the parser throws on that, so
// a missing table fails the test and isn't taken for an empty one.
nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

TEST(ContentEntries, TheShippedTablesHoldTheEnergyRefillAndTheMovementAlias) {
    // The list at the end names the ids the table has to contain; Read refuses a table without
    // them, as the refusal rows further down show.
    const auto refills = RefillingItems::RefillingItemDatabase::Read(
        ReadJson(Content / "offers" / "refilling_items.json"), "refilling_items.json", {"Currency.Energy"});
    const RefillingItems::RefillingItem& energy = refills->Get(Trade::TradeItemId("Currency.Energy"));
    // Asks for positive values and not for certain numbers, so the shipped balance can be retuned
    // without touching this test.
    EXPECT_GT(energy.Maximum, 0);
    EXPECT_GT(energy.Period, 0);

    const auto aliases = TradeImplementation::ProductAliasTable::Read(
        ReadJson(Content / "store" / "product_aliases.json"), "product_aliases.json", {"Map.Movement"});
    // The purchase method matters to the currency panel, which shows the container with the energy
    // count and countdown for Currency and hides it for the other methods.
    EXPECT_EQ(aliases->GetProduct(Trade::ProductAliasId("Map.Movement")).Price().PurchaseMethod(),
              Trade::EPurchaseMethod::Currency);
}

TEST(ContentEntries, LookUpsOfMissingRowsFailWithTheirIds) {
    // A table that hasn't been read holds no rows, which is enough to reach the failure of a
    // lookup.
    RefillingItems::RefillingItemDatabase refills;
    try {
        (void)refills.Get(Trade::TradeItemId("Currency.Energy"));
        FAIL();
    } catch (const Platform::Exception& error) {
        // The text is fixed because it has to carry the id that was asked for. For the alias below
        // the type of the exception is enough.
        EXPECT_STREQ(error.what(), "Can't find item with 'Currency.Energy' id!");
    }
    TradeImplementation::ProductAliasTable aliases;
    EXPECT_THROW((void)aliases.GetProduct(Trade::ProductAliasId("Map.Movement")), Platform::Exception);
}

// One faulty text for either reader. The name appears in the failure output, and the message is a
// part of the expected error, not the whole.
struct RefusalRow {
    const char* name;
    const char* json;
    const char* message;
};

TEST(ContentEntries, BadRefillTablesAreRefusedNamingTheFileAndTheRow) {
    // Apart from the first row, the entries are well formed except for the one fault under test.
    // "missing energy" has a correct Pet.Food entry, so it fails for the required id; "twice"
    // repeats an identical entry, so even equal duplicates are refused.
    const RefusalRow rows[] = {
        {"no items", R"({})", "refill.json, field \"Items\": missing"},
        {"missing energy", R"({"Items": [{"Item": "Pet.Food", "Maximum": 5, "Period": 60}]})",
         "refill.json: no refilling item \"Currency.Energy\""},
        {"zero period", R"({"Items": [{"Item": "Currency.Energy", "Maximum": 5, "Period": 0}]})",
         "field \"Period\": not positive"},
        {"negative maximum", R"({"Items": [{"Item": "Currency.Energy", "Maximum": -1, "Period": 60}]})",
         "field \"Maximum\": below 0"},
        {"twice", R"({"Items": [{"Item": "Currency.Energy", "Maximum": 5, "Period": 60},
                                {"Item": "Currency.Energy", "Maximum": 5, "Period": 60}]})",
         "duplicate id"},
        {"unknown field", R"({"Items": [{"Item": "Currency.Energy", "Maximum": 5, "Period": 60, "Speed": 2}]})",
         "Speed"},
    };
    for (const RefusalRow& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            (void)RefillingItems::RefillingItemDatabase::Read(nlohmann::json::parse(row.json), "refill.json",
                                                              {"Currency.Energy"});
            ADD_FAILURE() << "accepted";
        } catch (const Platform::DataException& error) {
            // Looks for a part of the message, which lets a row such as "zero period" name the
            // field and reason without repeating the text around them.
            EXPECT_NE(std::string(error.what()).find(row.message), std::string::npos) << error.what();
        }
    }
}

TEST(ContentEntries, BadAliasTablesAreRefusedNamingTheFileAndTheRow) {
    // This table is an array at its top level, while the refill table is an object with "Items";
    // "not a list" passes a single entry without the array. In "missing alias" the Cell.Ads entry
    // is complete, so the refusal comes from the required Map.Movement.
    const RefusalRow rows[] = {
        {"missing alias", R"([{"Id": "Cell.Ads", "Product": "Cell.Ads.1", "PurchaseMethod": "Advertise"}])",
         "aliases.json: no row for the product alias \"Map.Movement\""},
        {"unknown method", R"([{"Id": "Map.Movement", "Product": "P", "PurchaseMethod": "Barter"}])", "Barter"},
        {"empty product", R"([{"Id": "Map.Movement", "Product": "", "PurchaseMethod": "Free"}])",
         "field \"Product\": empty"},
        {"not a list", R"({"Id": "Map.Movement"})", "expected an array"},
    };
    for (const RefusalRow& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            (void)TradeImplementation::ProductAliasTable::Read(nlohmann::json::parse(row.json), "aliases.json",
                                                               {"Map.Movement"});
            // Accepting a faulty table is reported without ending the test, so one run shows all
            // rows that went wrong.
            ADD_FAILURE() << "accepted";
        } catch (const Platform::DataException& error) {
            EXPECT_NE(std::string(error.what()).find(row.message), std::string::npos) << error.what();
        }
    }
}

// Each field of a view names a child of its template that carries the field's kind.
using KindCheck = std::function<bool(const Platform::Engine::SceneObject&)>;
// Makes a check for the component type T, so a row can pair a field with its kind without writing
// a lambda.
template <typename T>
KindCheck Carries() {
    return [](const Platform::Engine::SceneObject& object) { return object.GetBehaviour<T>() != nullptr; };
}
// For fields that refer to the object itself: any object will do, and the search by name has
// already proved that it exists.
const KindCheck AnObject = [](const Platform::Engine::SceneObject&) { return true; };

// Searches depth first: a child is compared before its descendants, and those before its next
// sibling. The root's own name isn't compared, and null means no match. Names must be equal in
// full, so a search for "Energy" passes over EnergyContainer itself and finds the Energy inside
// it.
const Platform::Engine::SceneObject* FindChild(const Platform::Engine::SceneObject& root, const std::string& name) {
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        const Platform::Engine::SceneObject& child = root.Child(i);
        if (child.Name() == name) return &child;
        if (const Platform::Engine::SceneObject* below = FindChild(child, name)) return below;
    }
    return nullptr;
}

// The file is given without folder or extension, because the same word is also the template's
// name.
struct ViewRow {
    const char* file;
    std::vector<std::pair<std::string, KindCheck>> fields;
};

TEST(ContentEntries, ThePanelsViewTemplatesHoldEveryFieldOfTheirViews) {
    // An empty field list still tests something: the file has to load and give an object.
    const ViewRow rows[] = {
        {"BackgroundPanel", {}},
        {"AnimatedBackgroundPanel", {}},
        {"TopBorderPanel", {}},
        {"BackgroundBackPanel", {{"Button", Carries<Platform::Ui::Button>()}}},
        {"BackgroundRootPanel", {{"Button", Carries<Platform::Ui::Button>()}}},
        {"TopLabelPanel", {{"Label", Carries<Platform::Ui::Label>()}, {"Icon", Carries<Platform::Ui::Image>()}}},
        {"TopLabelUnlocalizedPanel",
         {{"Text", Carries<Platform::Ui::Label>()}, {"Icon", Carries<Platform::Ui::Image>()}}},
        {"CurrencyPanel",
         {{"Coins", Carries<Platform::Ui::Label>()},
          {"EnergyContainer", AnObject},
          {"EnergyFreeContainer", AnObject},
          {"Energy", Carries<Platform::Ui::Label>()},
          {"EnergyRemain", Carries<Platform::Ui::Label>()},
          {"AddCoinsButton", Carries<Platform::Ui::Button>()}}},
        {"StorageButtonPanel", {{"Button", Carries<Platform::Ui::Button>()}, {"NewMark", AnObject}}},
        {"OptionButtonPanel", {{"OptionButton", Carries<Platform::Ui::Button>()}}},
        {"RootButtonPanel", {{"RootButton", Carries<Platform::Ui::Button>()}}},
        {"RootButtonSimplePanel", {{"RootButton", Carries<Platform::Ui::Button>()}}},
    };
    Platform::Engine::SceneHost host;
    Platform::Ui::ViewTemplates templates;
    // Set before the first Instantiate, since the templates make their objects in this host.
    templates.Host(&host);
    for (const ViewRow& row : rows) {
        SCOPED_TRACE(row.file);
        // Turns "CurrencyPanel" into ui/CurrencyPanel.json; the next line then asks for the
        // template by the bare name.
        templates.AddFile(Content / "ui" / (std::string(row.file) + ".json"));
        const Platform::Engine::SceneObject& view = templates.Instantiate(row.file);
        for (const auto& [field, check] : row.fields) {
            SCOPED_TRACE(field);
            const Platform::Engine::SceneObject* child = FindChild(view, field);
            // Fatal, as the check below dereferences the child. It stands in the test's own body,
            // so a missing child ends the whole test, not just this row.
            ASSERT_NE(child, nullptr);
            EXPECT_TRUE(check(*child));
        }
    }
}

} // namespace
