// The attribution builder: one pending event at a time, its texts, the stored values that outlive
// events, and the refusals with their exact texts; and the settings the SDK is started with.

#include "services/analytics/AAttributionController.h"
#include "services/analytics/AttributionSettings.h"

#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Time.h"
#include "platform/services/AttributionSdk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Ecs::Analytics::AttributionController;
using Ecs::Analytics::AttributionSettings;
using Parameters = Platform::Services::IAttributionSdk::Parameters;

// The controller is built over a recording SDK and a clock the test sets, so each test reads back
// exactly what reached the SDK. The controller takes both in its constructor, so they must be
// declared before it: members are built in declaration order and destroyed in reverse.
struct Attribution : testing::Test {
    Platform::Services::RecordingAttributionSdk sdk;
    Platform::Engine::EngineTime time;
    AttributionController attribution{sdk, time};

    // Needs at least one recorded entry, since back() on an empty list is undefined; call it only
    // after a successful Flush.
    const Platform::Services::RecordingAttributionSdk::Entry& Last() const { return sdk.Entries().back(); }
};

// Turns a refusal into its message, so a test can compare the exact text. A call that returns
// normally gives the marker below, which matches no expected message, and an exception of another
// type passes through and fails the test.
std::string Refusal(const std::function<void()>& call) {
    try {
        call();
    } catch (const Platform::Exception& error) {
        return error.what();
    }
    return "(nothing thrown)";
}

TEST_F(Attribution, AnEventIsSentWithItsParametersAsTextsAndTheStoredValuesOutliveIt) {
    // More than two decimals on purpose: the timestamp comes out as "12.35", rounded to two
    // places.
    time.SetRealtimeSinceStartup(12.345);
    // Storing needs no pending event. The last argument of the float form is the number of
    // decimals, so 2.5f with 2 is kept as the text "2.50".
    attribution.StoreValue("Offer", "Shop").StoreValue("Count", 3).StoreValue("Price", 2.5f, 2);
    // The flag of RetrieveValue says whether the stored value is removed once it has been copied:
    // true takes "Offer" out of the store, false leaves "Count" there. StoreAndRetrieveValue does
    // both halves at once, so "pack" becomes the parameter "last" and also stays stored under
    // "Last".
    attribution.Create("purchase")
        .SetParameter("name", "pack")
        .SetParameter("level", 7)
        .SetParameter("price", 1.5f, 2)
        .RetrieveValue("Offer", "from", true)
        .RetrieveValue("Count", "count", false)
        .StoreAndRetrieveValue("Last", "pack", "last")
        .AddTimestamp()
        .SetParameter("level", 8) // set twice: the last value
        .Flush();
    EXPECT_EQ(Last().name, "purchase");
    EXPECT_EQ(Last().parameters, (Parameters{{"name", "pack"},
                                             {"level", "8"},
                                             {"price", "1.50"},
                                             {"from", "Shop"},
                                             {"count", "3"},
                                             {"last", "pack"},
                                             {"timestamp", "12.35"}}));
    // Flush clears the name and the parameters but not the stored values, which is why the checks
    // below still find "Count" and "Price".
    EXPECT_TRUE(attribution.EventName().empty());
    EXPECT_EQ(attribution.Parameters().Count(), 0u);
    EXPECT_FALSE(attribution.HasValue("Offer"));
    EXPECT_EQ(attribution.GetValue("Count"), "3");
    EXPECT_EQ(attribution.GetValue("Price"), "2.50");
    std::string out;
    // This form writes to the caller's string instead of a parameter and works here with no event
    // pending. The true flag removes the value in this form too.
    attribution.RetrieveValue("Last", Zelk::Analytics::OutValue{out}, true);
    EXPECT_EQ(out, "pack");
    EXPECT_FALSE(attribution.HasValue("Last"));
}

TEST_F(Attribution, FlushWithNothingPendingAndAMissingStoredValueAreRefusedWithTheirTexts) {
    // One full event goes first, so the refusal is shown for a controller that has already
    // flushed, and the single entry below proves the refused Flush sent nothing.
    attribution.Create("a").Flush();
    EXPECT_EQ(Refusal([&] { attribution.Flush(); }), "Create event before flush it.");
    EXPECT_EQ(sdk.Entries().size(), 1u);

    attribution.Create("b");
    EXPECT_EQ(Refusal([&] { attribution.RetrieveValue("Missing", "p", false); }), "Parameter Missing not stored!");
    // A filled string shows that a refused retrieval leaves the target untouched rather than
    // emptying it.
    std::string out = "kept";
    EXPECT_EQ(Refusal([&] { attribution.RetrieveValue("Missing", Zelk::Analytics::OutValue{out}, false); }),
              "Parameter Missing not stored!");
    EXPECT_EQ(out, "kept");
    // The forgiving form leaves the parameters as they were.
    attribution.SetParameter("p", "1").TryRetrieveValue("Missing", "p", true).TryRetrieveValue("Missing", "q", true);
    // "p" was set beforehand and "q" was not, so a count of one shows that a missing value neither
    // adds an empty parameter nor removes an existing one.
    EXPECT_EQ(attribution.Parameters().Count(), 1u);
    EXPECT_THAT(attribution.Parameters().Find("p"), ::testing::Pointee(std::string("1")));
}

TEST_F(Attribution, CreatingOverAPendingEventIsLoggedByNameAndRefusedWithATable) {
    // Must be in place before the second Create, or the error line would be written with nobody
    // capturing it.
    Platform::LogCapture capture;
    attribution.Create("first").SetParameter("kept", "yes");
    // This form of Create only logs the clash and carries on: the name changes to "second" while
    // the parameter "kept" stays, and the Flush below sends it under the new name.
    attribution.Create("second");
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, Platform::ELogLevel::Error);
    EXPECT_NE(capture.Lines()[0].text.find("[AttributionController]"), std::string::npos) << capture.Lines()[0].text;
    EXPECT_NE(capture.Lines()[0].text.find(R"(Flush "first" event before create new "second"!)"), std::string::npos)
        << capture.Lines()[0].text;
    EXPECT_EQ(attribution.EventName(), "second");

    Zelk::Analytics::AnalyticsParameters table;
    table.Set("count", Zelk::Analytics::AnalyticsValue(std::int32_t{2}));
    // The form with a table throws instead and changes nothing: the flushed event is still
    // "second", without the table's "count".
    EXPECT_EQ(Refusal([&] { attribution.Create("third", table); }),
              R"(Flush "second" event before create new "third"!)");
    attribution.Flush();
    EXPECT_EQ(Last().name, "second");
    EXPECT_EQ(Last().parameters, (Parameters{{"kept", "yes"}}));

    // With nothing pending, the table's values are turned into text.
    table.Set("flag", Zelk::Analytics::AnalyticsValue(true));
    // The same table now holds two values. The integer 2 becomes "2" and the boolean becomes
    // "True", with a capital letter.
    attribution.Create("third", table).Flush();
    EXPECT_EQ(Last().parameters, (Parameters{{"count", "2"}, {"flag", "True"}}));
}

TEST(AttributionSettings, TheShippedSettingsLoadAndABadFileNamesTheFieldButNeverItsValue) {
    const auto shipped = AttributionSettings::Load(std::filesystem::path(VARNHOLT_CONTENT_DIR) / "startup" /
                                                   std::string(AttributionSettings::FileName));
    // Only the length is compared, so a failure prints a number and not the key itself.
    EXPECT_EQ(shipped.DevKey.size(), 22u);
    EXPECT_FALSE(shipped.AppId.empty());

    struct Case {
        const char* text;
        const char* problem;
    };
    // Each text breaks one rule: no key, a key of 21 characters, one of 22 with a hyphen, an id
    // with a letter, an empty id, an id that is a number, an extra field, and JSON that is cut
    // off. The valid key has 22 letters and digits, so a row about the id cannot fail on the key
    // first.
    for (const Case& c :
         {Case{R"({"AppId": "1"})", "field \"DevKey\": missing"},
          Case{R"({"DevKey": "Ab3Cd4Ef5Gh6Ij7Kl8Mn9", "AppId": "1"})", "field \"DevKey\": expected"},
          Case{R"({"DevKey": "Ab3Cd4Ef5Gh6Ij7Kl8Mn9-", "AppId": "1"})", "field \"DevKey\": expected"},
          Case{R"({"DevKey": "Ab3Cd4Ef5Gh6Ij7Kl8Mn9P", "AppId": "12a"})", "field \"AppId\": expected"},
          Case{R"({"DevKey": "Ab3Cd4Ef5Gh6Ij7Kl8Mn9P", "AppId": ""})", "field \"AppId\": expected"},
          Case{R"({"DevKey": "Ab3Cd4Ef5Gh6Ij7Kl8Mn9P", "AppId": 1})", "field \"AppId\": expected string"},
          Case{R"({"DevKey": "Ab3Cd4Ef5Gh6Ij7Kl8Mn9P", "AppId": "1", "Debug": true})", "unknown field"},
          Case{R"({"DevKey": "Ab3Cd4Ef5Gh6Ij7Kl8Mn9P",)", "not valid JSON"}}) {
        try {
            AttributionSettings::Parse(c.text, "attribution.json");
            // Reached only when Parse accepts the text; without it, a bad file that loads would
            // pass unnoticed.
            ADD_FAILURE() << c.text;
        } catch (const Platform::DataException& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.problem), std::string::npos) << message;
            // The keys in the table all begin with these characters, so even a shortened key in a
            // message would be found.
            EXPECT_EQ(message.find("Ab3Cd4"), std::string::npos) << message;
        }
    }
}

} // namespace
