/*
 * Checks two stores stacked on a preference store, and the JSON form of a dictionary type. The
 * plain store writes through to the preferences key by key. The secured one works on top of it,
 * keeps its values together in one blob under a single settings key, and reads that blob back in
 * its constructor, so a second instance stands for a restart.
 */
#include "persistence/dataservice/PlayerPreferencesDataService.h"
#include "persistence/dataservice/SecuredDataService.h"
#include "persistence/json/BuiltinJsonProvider.h"
#include "persistence/json/JsonRecords.h"
#include "persistence/json/SerializableDictionary.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Preferences.h"
#include "support/engine/TempFolder.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace Zelk::DataService;

// The order of the members matters: each is built from the ones above it, the preferences from the
// folder and the service from json and the preferences. The password has 32 characters, the
// shortest length accepted.
struct Stores {
    Support::Engine::TempFolder folder;
    Platform::Engine::PreferenceStore preferences{folder.Path()};
    BuiltinJsonProvider json;
    PlayerPreferencesDataService service{json, preferences};
    SecuredDataService::Settings settings{"LegacyBlobKey", std::string(32, 'p')};
};

TEST(PlayerPreferencesDataService, LongsBoolsAndDefaults) {
    Stores s;
    for (std::int64_t value : {std::int64_t{0}, std::int64_t{-1}, std::numeric_limits<std::int64_t>::min(),
                               std::numeric_limits<std::int64_t>::max()}) {
        s.service.SetLong("l", value);
        EXPECT_EQ(s.service.GetLong("l"), value);
    }
    s.preferences.SetString("nan", "12x");
    // A stored text that isn't a number reads as 0. The default of 5 is used only when the key is
    // missing.
    EXPECT_EQ(s.service.GetLong("nan", 5), 0);
    EXPECT_EQ(s.service.GetLong("missing", 5), 5);
    s.service.SetBool("b", true);
    // A bool is kept as the integer 1, and a stored 2 reads back as false.
    EXPECT_EQ(s.service.GetInt("b"), 1);
    s.service.SetInt("b", 2);
    EXPECT_FALSE(s.service.GetBool("b"));
    s.service.SetString("e", "");
    EXPECT_EQ(s.service.GetString("e", "d"), "d");
    struct Record : IBinarySerializableObject {
        void Serialize(QuorvelLib::Utils::NetDataWriter&) const override {}
        void Deserialize(QuorvelLib::Utils::NetDataReader&) override {}
    };
    EXPECT_THROW(s.service.SetBinaryObject("x", Record{}), Platform::Exception);
    EXPECT_THROW(s.service.GetBinaryObject<Record>("x", Record{}), Platform::Exception);
}

TEST(SecuredDataService, PasswordLength) {
    Stores s;
    // One character below the minimum. The constructor throws, so no secured store exists with a
    // short password.
    s.settings.Password = std::string(31, 'p');
    try {
        SecuredDataService secured(s.settings, s.service, s.json);
        FAIL();
    } catch (const Platform::Exception& error) {
        EXPECT_EQ(error.Message(), "Password is too short, need at least 32 symbols! Current length is 31");
    }
    s.settings.Password = std::string(32, 'p');
    EXPECT_NO_THROW(SecuredDataService(s.settings, s.service, s.json));
}

TEST(SecuredDataService, MissingDefaultsAndScrambling) {
    Stores s;
    SecuredDataService secured(s.settings, s.service, s.json);
    // Without a default, a missing number comes back as the lowest value of its type, and no
    // exception is thrown.
    EXPECT_EQ(secured.GetInt("m"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(secured.GetInt("m", 7), 7);
    EXPECT_EQ(secured.GetLong("m"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(secured.GetFloat("m"), std::numeric_limits<float>::lowest());
    std::vector<std::uint8_t> data(40, 0x0F);
    auto once = secured.Scramble(data);
    // The 40 equal bytes run past the 32 character password, so position 32 must be scrambled just
    // like position 0. Scrambling twice restores the data, so one method serves for both saving
    // and loading.
    EXPECT_EQ(once[0], once[32]);
    EXPECT_EQ(secured.Scramble(once), data);
    secured.SetBool("flag", true);
    // Kinds aren't interchangeable here, unlike in the plain store, where a bool can be read as an
    // integer.
    EXPECT_THROW(secured.GetInt("flag"), Platform::Exception);
}

TEST(SecuredDataService, SaveAndReadBack) {
    Stores s;
    {
        SecuredDataService secured(s.settings, s.service, s.json);
        secured.SetString("s", "text");
        secured.SetInt("i", 42);
        secured.SetLong("l", -9);
        secured.SetFloat("f", 0.25f);
        secured.SetBool("b", true);
        secured.SetInt("gone", 1);
        secured.Delete("gone");
        ASSERT_TRUE(secured.Save());
    }
    // No load call is needed, as the constructor reads the blob the first instance saved.
    SecuredDataService secured(s.settings, s.service, s.json);
    EXPECT_EQ(secured.GetString("s"), "text");
    EXPECT_EQ(secured.GetInt("i"), 42);
    EXPECT_EQ(secured.GetLong("l"), -9);
    EXPECT_EQ(secured.GetFloat("f"), 0.25f);
    EXPECT_TRUE(secured.GetBool("b"));
    EXPECT_FALSE(secured.Has("gone"));
}

TEST(SecuredDataService, WrongBlobIsLogged) {
    Stores s;
    s.preferences.SetString(s.settings.Key, "not base64!");
    // The capture has to exist before the store, because the line is logged during construction.
    // The store then starts empty instead of throwing.
    Platform::LogCapture capture;
    SecuredDataService secured(s.settings, s.service, s.json);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_NE(capture.Lines()[0].text.find("Wrong format: "), std::string::npos);
    EXPECT_FALSE(secured.Has("anything"));
}

TEST(SerializableDictionary, JsonFormAndMismatch) {
    BuiltinJsonProvider json;
    SerializableDictionary<std::string, int> dictionary;
    dictionary.Set("b", 2);
    dictionary.Set("a", 1);
    const std::string text = ToJson(json, dictionary);
    // Keys and values are two parallel lists in the order of the Set calls, paired by index: b
    // with 2, a with 1.
    EXPECT_EQ(text, R"({"_keys":["b","a"],"_values":[2,1]})");
    auto back = FromJson<SerializableDictionary<std::string, int>>(json, text);
    EXPECT_EQ(*back.Find("b"), 2);
    // After reading, lookups work but the key list is empty.
    EXPECT_TRUE(back.Keys().empty());
    try {
        // Three keys can't be paired with two values, so the read throws and drops nothing
        // silently.
        FromJson<SerializableDictionary<std::string, int>>(json, R"({"_keys":["a","b","c"],"_values":[1,2]})");
        FAIL();
    } catch (const Platform::Exception& error) {
        EXPECT_EQ(error.Message(), "there are 3 keys and 2 values after deserialization. Make sure that both key and "
                                   "value types are serializable.");
    }
}

} // namespace
