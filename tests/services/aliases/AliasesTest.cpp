// The alias maps as the project container fills them: the authored list, then the aliases every
// item row implies, poured once when the container initializes.
#include "platform/core/Exception.h"
#include "platform/di/Container.h"
#include "services/aliases/AliasConfig.h"
#include "services/aliases/AliasDatabases.h"
#include "services/aliases/AliasInstaller.h"
#include "services/aliases/ItemsAliasFiller.h"
#include "services/localization/LocalizationAliasDatabase.h"
#include "support/items/FakeItems.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

using Aliases::AliasConfig;
using Aliases::AliasStruct;
using Trade::TradeItemId;
using Ui::EAliasType;
using Zelk::Localization::LocalizationAliasDatabase;
using Zelk::Storekeeper::Item;
using Zelk::Storekeeper::ItemId;

// Makes an item whose type is another item's id. Passing the same text twice gives an item that is
// its own type.
Item Row(const std::string& id, const std::string& typeId) {
    Item item = Support::Items::Kind(id, 1);
    item.TypeId = ItemId(typeId);
    return item;
}

// Lets the tests write flag sets as numbers: 1 is the item space, 2 the trade item space and 4 the
// localization space. So 5 names two spaces, 7 names all three and 0 names none.
EAliasType Type(int flags) { return static_cast<EAliasType>(flags); }

// A project container with the item table, the localization alias map, the authored aliases (bound
// before the alias installer, as the project's assets are) and the alias installer.
class AliasMaps : public ::testing::Test {
protected:
    // The rows and authored records must be in place before Initialize, because the maps are
    // poured there and not when the bindings are made. Call it before using the accessors below,
    // which resolve from the container built here.
    void Start(std::vector<Item> rows, std::vector<AliasStruct> authored = {}) {
        items = std::make_unique<Support::Items::CountingItemsDatabase>(std::move(rows));
        config = std::make_shared<AliasConfig>();
        config->Aliases = std::move(authored);
        project.BindInstance(*items).As<Zelk::Storekeeper::IItemsDatabase>();
        project.Bind<LocalizationAliasDatabase>();
        // The authored list is poured ahead of the generated one, which decides whose mapping
        // stays when both hold the same key.
        project.BindInstance(*config).As<Ui::IAliasFiller>();
        Aliases::AliasInstaller().InstallBindings(project);
        project.Build();
        project.Kernel().Initialize();
    }

    // Each accessor returns a reference to the map inside the container, so a test sees its state
    // at that moment, also after a Dispose.
    Aliases::ItemsAliasDatabase& Items() { return project.Resolve<Aliases::ItemsAliasDatabase>(); }
    Aliases::TradeItemsAliasDatabase& Trade() { return project.Resolve<Aliases::TradeItemsAliasDatabase>(); }
    LocalizationAliasDatabase& Texts() { return project.Resolve<LocalizationAliasDatabase>(); }

    Platform::Di::Container project{"Project"};
    std::unique_ptr<Support::Items::CountingItemsDatabase> items;
    std::shared_ptr<AliasConfig> config;
};

// One item row produces one alias in the item space, one in the trade space and three in the
// texts: the id itself, the id with ".Name" and the id with ".Description".
TEST_F(AliasMaps, AnItemLeadsToItsTypeItemInEverySpace) {
    Start({Row("Knife.Rusty", "Knife"), Row("Knife", "Knife")});

    EXPECT_EQ(Items()[ItemId("Knife.Rusty")], ItemId("Knife"));
    EXPECT_EQ(Trade()[TradeItemId("Knife.Rusty")], TradeItemId("Knife"));
    EXPECT_EQ(Texts().GetKey("Knife.Rusty"), "Knife");
    EXPECT_EQ(Texts().GetKey("Knife.Rusty.Name"), "Knife.Name");
    EXPECT_EQ(Texts().GetKey("Knife.Rusty.Description"), "Knife.Description");
    // An item that is its own type aliases to itself: its look-ups are unchanged.
    EXPECT_EQ(Items()[ItemId("Knife")], ItemId("Knife"));
    EXPECT_EQ(Texts().GetKey("Knife.Name"), "Knife.Name");
    // Table order: id, name, description per item.
    std::vector<std::string> keys;
    // Walks the map in its stored order, which has to follow the order of the table rows and not
    // the alphabet: "Knife.Rusty" comes before "Knife".
    for (const auto& [key, value] : Items().All()) keys.push_back(key.Value());
    EXPECT_EQ(keys, (std::vector<std::string>{"Knife.Rusty", "Knife"}));
}

TEST_F(AliasMaps, AnAuthoredRecordFillsOnlyTheSpacesItsTypeNames) {
    // Without item rows the maps hold authored records only, so a key that turns up in a space was
    // put there by its flags. Type 2 reaches the trade space, 0 reaches none, 1 | 4 reaches items
    // and texts, and 7 reaches all three.
    Start({}, {{"Coins.Pile", "Coins", Type(2)},
               {"Energy.Big", "Energy", Type(0)},
               {"Gem.Red", "Gem", Type(1 | 4)},
               {"Badge.Old", "Badge", Type(7)}});

    EXPECT_TRUE(Trade().Has(TradeItemId("Coins.Pile")));
    EXPECT_FALSE(Items().Has(ItemId("Coins.Pile")));
    EXPECT_FALSE(Texts().Has("Coins.Pile"));

    EXPECT_FALSE(Trade().Has(TradeItemId("Energy.Big")));
    EXPECT_FALSE(Items().Has(ItemId("Energy.Big")));
    EXPECT_FALSE(Texts().Has("Energy.Big"));

    EXPECT_TRUE(Items().Has(ItemId("Gem.Red")));
    EXPECT_TRUE(Texts().Has("Gem.Red"));
    EXPECT_FALSE(Trade().Has(TradeItemId("Gem.Red")));

    EXPECT_EQ(Items()[ItemId("Badge.Old")], ItemId("Badge"));
    EXPECT_EQ(Trade()[TradeItemId("Badge.Old")], TradeItemId("Badge"));
    EXPECT_EQ(Texts()["Badge.Old"], "Badge");
}

// Axe.Gold leads to Axe.Iron and stops there, although Axe.Iron is itself an alias of Axe. A
// caller who wants the end of a chain has to look up again.
TEST_F(AliasMaps, AChainResolvesOneStep) {
    Start({Row("Axe.Gold", "Axe.Iron"), Row("Axe.Iron", "Axe")});

    EXPECT_EQ(Items()[ItemId("Axe.Gold")], ItemId("Axe.Iron"));
    EXPECT_EQ(Texts().GetKey("Axe.Gold.Name"), "Axe.Iron.Name");
    // A key that is no alias resolves to itself.
    EXPECT_EQ(Texts().GetKey("Axe.Name.Plural"), "Axe.Name.Plural");
}

// The generated list is used up by the pour, while the authored list belongs to the config and
// must survive it. The last check shows that the map still answers after the list it came from is
// empty.
TEST_F(AliasMaps, PouringEmptiesTheGeneratedListAndKeepsTheAuthoredOne) {
    Start({Row("Pill.Small", "Pill")}, {{"Coins.Pile", "Coins", Type(2)}});

    EXPECT_TRUE(project.Resolve<Aliases::ItemsAliasFiller>().GetAliases().empty());
    ASSERT_EQ(config->GetAliases().size(), 1u);
    EXPECT_EQ(config->GetAliases()[0].Key, "Coins.Pile");
    EXPECT_EQ(Texts().GetKey("Pill.Small.Description"), "Pill.Description");
}

TEST_F(AliasMaps, AKeyAlreadyInASpaceStopsTheStartWithThatSpacesMessage) {
    struct Case {
        const char* name;
        AliasStruct authored;
        const char* message;
    };
    // Each authored record takes a key that the row "Knife.Rusty" of type "Knife" would also
    // produce in that space. The localization message shows in brackets the value being refused,
    // Knife.Name, and not the stored Spoon.Name.
    const Case cases[] = {
        {"item space",
         {"Knife.Rusty", "Spoon", Type(1)},
         "An item with the same key has already been added. Key: Knife.Rusty"},
        {"trade item space",
         {"Knife.Rusty", "Spoon", Type(2)},
         "An item with the same key has already been added. Key: Knife.Rusty"},
        {"localization space",
         {"Knife.Rusty.Name", "Spoon.Name", Type(4)},
         "LocalizationDatabase: Key [Knife.Rusty.Name] already exist! (Knife.Name)"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A container is built for each case because its start is meant to fail, and Start in the
        // fixture would let that exception escape.
        Platform::Di::Container container("Project");
        Support::Items::CountingItemsDatabase table({Row("Knife.Rusty", "Knife")});
        AliasConfig authored;
        authored.Aliases = {test.authored};
        container.BindInstance(table).As<Zelk::Storekeeper::IItemsDatabase>();
        container.Bind<LocalizationAliasDatabase>();
        container.BindInstance(authored).As<Ui::IAliasFiller>();
        Aliases::AliasInstaller().InstallBindings(container);
        container.Build();
        try {
            container.Kernel().Initialize();
            // Records the failure without leaving the function, so the check below and the
            // remaining cases still run.
            ADD_FAILURE() << "the start went on";
        } catch (const Platform::Exception& error) {
            EXPECT_EQ(std::string(error.what()), test.message);
        }
        // The authored list is poured first: its mapping is the one that stays.
        if (test.authored.Type == Type(1)) {
            // The failed start does not undo what was poured before it: the container still
            // resolves the map, and the authored Spoon is in it.
            EXPECT_EQ(container.Resolve<Aliases::ItemsAliasDatabase>()[ItemId("Knife.Rusty")], ItemId("Spoon"));
        }
    }
}

// The maps can still be resolved after the kernel is disposed, but their entries are gone, whether
// they came from an item row or from an authored record.
TEST_F(AliasMaps, DisposingTheContainerEmptiesTheMaps) {
    Start({Row("Knife.Rusty", "Knife")}, {{"Coins.Pile", "Coins", Type(2)}});
    project.Kernel().Dispose();

    EXPECT_FALSE(Items().Has(ItemId("Knife.Rusty")));
    EXPECT_FALSE(Trade().Has(TradeItemId("Coins.Pile")));
}

// Type 0 is accepted when reading, even though such a record fills no space.
TEST(AliasConfigFile, ReadsTheAuthoredRecordsInOrder) {
    const auto config = AliasConfig::Read(nlohmann::json::parse(R"([
        {"Key": "Coins.Pile", "Value": "Coins", "Type": 2},
        {"Key": "Quest.Old", "Value": "Quest.New", "Type": 0}
    ])"),
                                          "aliases.json");
    ASSERT_EQ(config->Aliases.size(), 2u);
    EXPECT_EQ(config->Aliases[0].Key, "Coins.Pile");
    EXPECT_EQ(config->Aliases[0].Value, "Coins");
    EXPECT_EQ(config->Aliases[0].Type, Type(2));
    EXPECT_EQ(config->Aliases[1].Type, Type(0));
}

TEST(AliasConfigFile, RefusesADamagedRecordNamingIt) {
    struct Case {
        const char* document;
        const char* message;
    };
    // The flags add up to 7, so 8 is the first number with an unknown bit, and the negative -1 is
    // refused as well. An extra field such as "Kind" is an error and not ignored, so a misspelt
    // name cannot slip through.
    const Case cases[] = {
        {R"({"Key": "A"})", "aliases.json: expected an array of aliases, found object"},
        {R"([5])", "aliases.json: row [0]: expected an object, found integer"},
        {R"([{"Value": "B", "Type": 1}])", "aliases.json: row [0], field \"Key\": missing"},
        {R"([{"Key": "", "Value": "B", "Type": 1}])", "aliases.json: row [0], field \"Key\": empty"},
        {R"([{"Key": "A", "Value": 3, "Type": 1}])",
         "aliases.json: row [0], field \"Value\": expected string, found integer"},
        {R"([{"Key": "A", "Value": "B"}])", "aliases.json: row [0], field \"Type\": missing"},
        {R"([{"Key": "A", "Value": "B", "Type": 8}])",
         "aliases.json: row [0], field \"Type\": expected flags of Item 1, TradeItem 2 and Localization 4, found 8"},
        {R"([{"Key": "A", "Value": "B", "Type": -1}])",
         "aliases.json: row [0], field \"Type\": expected flags of Item 1, TradeItem 2 and Localization 4, found -1"},
        {R"([{"Key": "A", "Value": "B", "Type": 1, "Kind": 2}])",
         "aliases.json: row [0], field \"Kind\": unknown field"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.document);
        // The JSON parsing is inside the try as well, but a syntax error would throw the JSON
        // library's own type and not be caught here. The documents therefore have to be
        // well-formed and wrong in content only.
        try {
            (void)AliasConfig::Read(nlohmann::json::parse(test.document), "aliases.json");
            ADD_FAILURE() << "read";
        } catch (const Platform::DataException& error) {
            EXPECT_EQ(std::string(error.what()), test.message);
        }
    }
}

} // namespace
