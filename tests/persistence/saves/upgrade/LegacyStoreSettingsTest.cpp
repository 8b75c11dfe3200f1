// The legacy store's password comes from the content's settings: checked when it loads, never
// quoted in a message.

#include "persistence/saves/upgrade/LegacyStoreSettings.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using Ecs::Upgrade::LegacyStoreSettings;

// Loads the settings file from the content folder, then feeds broken texts to the parser and
// checks that each is refused with a DataException that names the fault and holds no piece of the
// password. This password has 41 characters, above the minimum of 32, so a case that uses it fails
// for its own fault and not for the length.
constexpr const char* Secret = "s3cret-s3cret-s3cret-s3cret-s3cret-s3cret";

TEST(LegacyStoreSettings, TheShippedSettingsLoad) {
    const auto settings = LegacyStoreSettings::Load(std::filesystem::path(VARNHOLT_CONTENT_DIR) / "startup" /
                                                    LegacyStoreSettings::FileName);
    EXPECT_EQ(settings.Password.size(), 64u);
}

TEST(LegacyStoreSettings, ABadFileIsRefusedNamingTheFieldAndNeverTheSecret) {
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    const std::string secret = Secret;
    // The two broken JSON cases put the fault right behind the secret, where a parser's own
    // message would be likeliest to quote the input. In the "not printable" case the \n is a JSON
    // escape: it becomes a line break only after parsing, so the text is valid JSON and fails on
    // the character check.
    const Case cases[] = {
        {"broken JSON after the secret", R"({"Password": ")" + secret + R"(" x})", "legacy_store.json: not valid JSON"},
        {"unterminated secret", R"({"Password": ")" + secret, "legacy_store.json: not valid JSON"},
        {"an array", R"([")" + secret + R"("])", "legacy_store.json: expected an object"},
        {"missing", R"({})", R"(field "Password": missing)"},
        {"not a string", R"({"Password": 12})", R"(field "Password": expected string)"},
        {"too short", R"({"Password": "short"})", R"(field "Password": 5 characters, at least 32 needed)"},
        {"not printable", R"({"Password": ")" + secret + R"(\n"})", R"(field "Password": not printable ASCII text)"},
        {"unknown field", R"({"Password": ")" + secret + R"(", "Key": "x"})", R"(field "Key": unknown field)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // EXPECT_THROW would not give access to the message. An exception of another type is not
        // caught here and fails the test.
        try {
            (void)LegacyStoreSettings::Parse(c.text, "legacy_store.json");
            ADD_FAILURE() << "accepted";
        } catch (const Platform::DataException& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
            // Looks for one repeated piece of the secret, so a message that quotes just a part of
            // it fails as well.
            EXPECT_EQ(message.find("s3cret"), std::string::npos) << message;
        }
    }
}

TEST(LegacyStoreSettings, AMissingFileIsRefused) {
    EXPECT_THROW((void)LegacyStoreSettings::Load("no/such/legacy_store.json"), Platform::DataException);
}

} // namespace
