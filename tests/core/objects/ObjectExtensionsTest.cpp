// Number conversions and JSON reading of the extension library.

#include "core/objects/ObjectExtensions.h"
#include "core/objects/JsonExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Zelk::Extensions::JsonExtensions;
using Zelk::Extensions::ObjectExtensions;

// The defaults 7 and "new" mark a record that was constructed but not filled from JSON.
struct Record {
    int value = 7;
    std::string name = "new";
};

// The field value is required, as at throws when it is missing, while name falls back to "read".
// That differs from the default "new", so the tests can tell whether this function ran. The JSON
// library finds it by argument lookup, so it must stay in the namespace of Record.
void from_json(const nlohmann::json& json, Record& record) {
    record.value = json.at("value").get<int>();
    record.name = json.value("name", std::string("read"));
}

TEST(ObjectExtensionsTest, ToIntTruncatesTowardZeroAndSaturatesOutsideTheRange) {
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    constexpr auto min = std::numeric_limits<std::int32_t>::min();
    // 2147483647.9 truncates to exactly the maximum, while 1e12 lies far outside and is clamped to
    // it. A NaN has no nearest bound and gives 0.
    const struct {
        double value;
        std::int32_t expected;
    } cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {0.0, 0},
        {2147483647.9, max},
        {-2147483648.9, min},
        {1e12, max},
        {-1e12, min},
        {std::numeric_limits<double>::infinity(), max},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ObjectExtensions::ToInt(c.value), c.expected) << c.value;
    EXPECT_EQ(ObjectExtensions::ToInt(-7.5f), -7);
    EXPECT_EQ(ObjectExtensions::ToInt(3e9f), max);
}

TEST(ObjectExtensionsTest, ToMillisecondsAndToFloat) {
    // Multiplies by 1000 and cuts the fraction off toward zero without rounding: 1999.9 gives 1999
    // and -1.5 gives -1.
    EXPECT_EQ(ObjectExtensions::ToMilliseconds(1.9999f), 1999);
    EXPECT_EQ(ObjectExtensions::ToMilliseconds(-0.0015f), -1);
    EXPECT_EQ(ObjectExtensions::ToMilliseconds(0.25f), 250);
    EXPECT_FLOAT_EQ(ObjectExtensions::ToFloat(0.1), 0.1f);
    // Too large for a float, so it becomes infinity with the sign kept, unlike ToInt, which stops
    // at the limits of its range.
    EXPECT_EQ(ObjectExtensions::ToFloat(1e300), std::numeric_limits<float>::infinity());
    EXPECT_EQ(ObjectExtensions::ToFloat(-1e300), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(ObjectExtensions::ToFloat(static_cast<double>(std::numeric_limits<float>::max()) * (1 + 1e-9)),
              std::numeric_limits<float>::max()); // within half a step: rounds down, as the hardware does
}

TEST(ObjectExtensionsTest, FromJsonNewGivesANewRecordForEmptyTextsAndOtherwiseTheReadOne) {
    const struct {
        const char* text;
        int value;
        const char* name;
    } cases[] = {
        {"", 7, "new"},
        {"{}", 7, "new"}, // not the reader's result, which would fail on the missing field
        {"null", 7, "new"},
        {"{\"value\": 3}", 3, "read"},
    };
    for (const auto& c : cases) {
        const Record record = ObjectExtensions::FromJsonNew<Record>(c.text);
        EXPECT_EQ(record.value, c.value) << c.text;
        EXPECT_EQ(record.name, c.name) << c.text;
    }
    EXPECT_THROW(ObjectExtensions::FromJsonNew<Record>("{ \"value\": 3"), Platform::Exception);
    // Valid JSON without the required field fails in from_json. The caller sees the platform's
    // exception here too, as for the cut-off text above.
    EXPECT_THROW(ObjectExtensions::FromJsonNew<Record>("{\"other\": 3}"), Platform::Exception);
}

// Here an empty result stands for absence, where FromJsonNew would return a default record for the
// same texts.
TEST(ObjectExtensionsTest, FromJsonGivesNothingForEmptyTextOrNull) {
    EXPECT_FALSE(ObjectExtensions::FromJson<Record>("").has_value());
    EXPECT_FALSE(ObjectExtensions::FromJson<Record>("null").has_value());
    EXPECT_EQ(ObjectExtensions::FromJson<int>("12").value(), 12);
}

TEST(JsonExtensionsTest, ParseDictionaryKeepsNothingApartFromEmpty) {
    // Keys and values are parallel arrays paired by index, so "b" goes with 2 and "a" with 1.
    const auto read = JsonExtensions::ParseDictionary<int>(R"({"_keys":["b","a"],"_values":[2,1]})");
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->Count(), 2u);
    EXPECT_EQ(read->Entries().begin()->first, "b"); // in stored order
    EXPECT_FALSE(JsonExtensions::ParseDictionary<int>("null").has_value());
    EXPECT_TRUE(JsonExtensions::ParseDictionaryOrEmpty<int>("null").Count() == 0);
    EXPECT_TRUE(JsonExtensions::ParseDictionaryOrEmpty<int>("").Count() == 0);
    // With two type arguments the first is the key and the second the value. With one, as above,
    // it is the value and the keys are strings.
    const auto keyed = JsonExtensions::ParseDictionaryOrEmpty<int, std::string>(R"({"_keys":[4],"_values":["x"]})");
    EXPECT_EQ(keyed.Count(), 1u);
    // One key and no values cannot be paired, so the text is refused and no shorter dictionary is
    // returned.
    EXPECT_THROW(JsonExtensions::ParseDictionary<int>(R"({"_keys":["a"],"_values":[]})"), Platform::Exception);
}

} // namespace
