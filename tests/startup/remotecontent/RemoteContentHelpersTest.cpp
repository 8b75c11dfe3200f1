/*
 * Checks the small helpers that read content configuration: whether an asset key holds a usable
 * GUID, how the reference database flattens its entries, and what the settings reader accepts.
 * Each test passes text in and compares the result or the error. The table tests put the current
 * case in a trace, so a failure names the input that caused it.
 */
#include "platform/core/Exception.h"
#include "startup/pools/AssetReferencesDatabase.h"
#include "startup/remotecontent/RemoteContentExtensions.h"
#include "startup/remotecontent/RemoteContentSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Ecs::RemoteContent::Extensions::RemoteContentExtensions;

TEST(RemoteContentExtensionsTest, GuidIsEmptyReadsTheAssetIdAsAGuid) {
    struct Case {
        const char* key;
        bool empty;
    };
    // A key counts as empty when it is a zero GUID in one of the accepted spellings, and also when
    // it is no GUID at all. "Weapons/Rifle" is therefore empty although it names something, and so
    // is a key of the right length that ends in "g", which is not a hex digit. Letter case,
    // dashes, braces and parentheses make no difference.
    const std::vector<Case> cases{
        {"00000000000000000000000000000000", true},
        {"00000000-0000-0000-0000-000000000000", true},
        {"{00000000-0000-0000-0000-000000000000}", true},
        {"9f2c4e1a7b3d4c8e9a0b1c2d3e4f5a6b", false},
        {"9F2C4E1A-7B3D-4C8E-9A0B-1C2D3E4F5A6B", false},
        {"(9f2c4e1a-7b3d-4c8e-9a0b-1c2d3e4f5a6b)", false},
        {"", true},
        {"Weapons/Rifle", true},
        {"00000000-0000-0000-0000-00000000000", true},
        {"0000000000000000000000000000000g", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const Platform::Engine::AssetReference reference{c.key};
        EXPECT_EQ(RemoteContentExtensions::GuidIsEmpty(reference), c.empty);
        // The negated helper is checked on its own, so the two cannot drift apart.
        EXPECT_EQ(RemoteContentExtensions::GuidNotIsEmpty(reference), !c.empty);
    }
}

TEST(AssetReferencesDatabaseTest, NamedEntriesComeFirstThenEachItemUnderEachId) {
    // The rifle has two ids and one reference, so it becomes two entries: 2 named + 2 + 1 = 5
    // keys.
    const auto asset = Ecs::RemoteContent::AssetReferencesDatabaseAsset::Read(
        R"({"All": [{"Id": "Chest", "Reference": "Props/Chest"}, {"Id": "Door", "Reference": "Props/Door"}],
            "Items": [{"Ids": ["Item.Rifle", "Item.Rifle.Old"], "Reference": "Weapons/Rifle"},
                      {"Ids": ["Item.Axe"], "Reference": "Weapons/Axe"}]})",
        "asset_references.json");
    const Ecs::RemoteContent::AssetReferencesDatabase database{{*asset}};
    std::vector<std::string> keys;
    for (const auto& [key, value] : database.All()) keys.push_back(key);
    // Comparing vectors checks the order too: entries of "All" come first, then items as listed,
    // with the ids of each in their own order.
    EXPECT_EQ(keys, (std::vector<std::string>{"Chest", "Door", "Item.Rifle", "Item.Rifle.Old", "Item.Axe"}));
    // The second id of an item leads to the same reference as its first.
    EXPECT_EQ(database.Get("Item.Rifle.Old").Key, "Weapons/Rifle");
}

TEST(AssetReferencesDatabaseTest, AnItemIdThatIsAlsoANamedIdFails) {
    const auto asset = Ecs::RemoteContent::AssetReferencesDatabaseAsset::Read(
        R"({"All": [{"Id": "Item.Axe", "Reference": "Props/Axe"}],
            "Items": [{"Ids": ["Item.Axe"], "Reference": "Weapons/Axe"}]})",
        "asset_references.json");
    // Only the construction is expected to throw. Read stays outside the macro, so the clash
    // between the two lists is found when the database is built and not when the text is parsed.
    EXPECT_ANY_THROW((Ecs::RemoteContent::AssetReferencesDatabase{{*asset}}));
}

} // namespace

namespace {

TEST(RemoteContentSettingsTest, TheServerAndItsGroupsAreReadAndBadOnesNamed) {
    const auto settings = Ecs::RemoteContent::RemoteContentSettings::Read(
        R"({"ServerAddress": "https://cdn.test/", "Groups": [{"Label": "Preload", "Bytes": 1024}]})", "rc.json");
    EXPECT_EQ(settings->ServerAddress, "https://cdn.test/");
    ASSERT_EQ(settings->Groups.size(), 1u);
    EXPECT_EQ(settings->Groups[0].Label, "Preload");
    EXPECT_EQ(settings->Groups[0].Bytes, 1024);

    struct Case {
        const char* text;
        const char* message;
    };
    // Each text breaks one rule and is paired with a fragment its message must hold. An absent
    // address and an empty one both name the field. The others lack the final slash, lack the
    // scheme, give a negative size, repeat label A, or carry a field the reader does not know.
    const std::vector<Case> cases{
        {R"({"Groups": []})", "ServerAddress"},
        {R"({"ServerAddress": ""})", "ServerAddress"},
        {R"({"ServerAddress": "https://cdn.test"})", "ending with"},
        {R"({"ServerAddress": "cdn.test/"})", "scheme"},
        {R"({"ServerAddress": "https://cdn.test/", "Groups": [{"Label": "A", "Bytes": -1}]})", "negative"},
        {R"({"ServerAddress": "https://cdn.test/", "Groups": [{"Label": "A", "Bytes": 1}, {"Label": "A", "Bytes": 2}]})",
         "given twice"},
        {R"({"ServerAddress": "https://cdn.test/", "Extra": 1})", "Extra"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            (void)Ecs::RemoteContent::RemoteContentSettings::Read(c.text, "rc.json");
            // Reached only when Read accepts a bad text. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "read";
        } catch (const Platform::DataException& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
            // The message must also name the source passed to Read, so that someone with several
            // files can tell which one is wrong.
            EXPECT_NE(std::string(error.what()).find("rc.json"), std::string::npos) << error.what();
        }
    }
}

} // namespace
