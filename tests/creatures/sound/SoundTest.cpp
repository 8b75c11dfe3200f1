// The sound request stand-in and the window sound table over the sound asset.
#include "creatures/sound/SoundContextExtensions.h"
#include "creatures/sound/SoundDatabaseAsset.h"
#include "creatures/sound/WindowSounds.h"
#include "ecs/Sound/SoundContext.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "services/logging/D.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using Audio::SoundId;
using Ecs::Sound::ESoundType;
using Ecs::Sound::SoundContextExtensions;
using Ecs::Sound::SoundDatabaseAsset;

class SoundRequests : public ::testing::Test {
protected:
    // The logging state is shared by the whole program, so it is reset after each test. The
    // destructor's body runs before the members are destroyed, which means that the log capture
    // still exists at this point.
    ~SoundRequests() override { D::Reset(); }

    SoundContext sound;
    SoundContextExtensions sounds;
    Platform::LogCapture capture;
};

// Each request leaves two traces, an entry in the list and a log line, and both have to keep the
// order of the calls.
TEST_F(SoundRequests, EachRequestIsRecordedInOrderAndLogged) {
    sounds.Play(sound, SoundId("Ui.Inventory.Open"), ESoundType::Sound, 0.0f);
    sounds.Play(sound, SoundId("Theme.City"), ESoundType::Music, 1.5f);

    ASSERT_EQ(sounds.Requests().size(), 2u);
    EXPECT_EQ(sounds.Requests()[0].Clip, SoundId("Ui.Inventory.Open"));
    EXPECT_EQ(sounds.Requests()[0].Type, ESoundType::Sound);
    EXPECT_EQ(sounds.Requests()[0].Delay, 0.0f);
    EXPECT_EQ(sounds.Requests()[1].Clip, SoundId("Theme.City"));
    EXPECT_EQ(sounds.Requests()[1].Type, ESoundType::Music);
    EXPECT_EQ(sounds.Requests()[1].Delay, 1.5f);
    ASSERT_EQ(capture.Lines().size(), 2u);
    // The line holds id, type and delay; a whole delay is written without decimals, so 0.0 appears
    // as 0 while 1.5 stays as it is.
    EXPECT_EQ(capture.Lines()[0].text, "[Sound] Play Ui.Inventory.Open Sound 0\n");
    EXPECT_EQ(capture.Lines()[1].text, "[Sound] Play Theme.City Music 1.5\n");
    // Nothing is made in the Sound context until the sound systems exist.
    EXPECT_EQ(sound.count(), 0);
}

// The list is bounded and drops from its front. Kept + 3 calls are numbered 0 to Kept + 2; the
// first three, 0 to 2, fall out, so the oldest left is 3 and exactly Kept remain.
TEST_F(SoundRequests, OnlyTheMostRecentRequestsAreKept) {
    for (std::size_t i = 0; i < SoundContextExtensions::Kept + 3; ++i)
        sounds.Play(sound, SoundId("Click." + std::to_string(i)), ESoundType::Sound, 0.0f);

    ASSERT_EQ(sounds.Requests().size(), SoundContextExtensions::Kept);
    EXPECT_EQ(sounds.Requests().front().Clip, SoundId("Click.3"));
    EXPECT_EQ(sounds.Requests().back().Clip, SoundId("Click." + std::to_string(SoundContextExtensions::Kept + 2)));
}

// Stopping marks the recorded requests and does not remove them, and it leaves no lasting state: a
// request recorded afterwards begins unstopped.
TEST_F(SoundRequests, StoppingAllSoundsStopsTheKeptRequestsOnly) {
    sounds.Play(sound, SoundId("Theme.Map"), ESoundType::Music, 0.0f);
    sounds.StopAll(sound);
    ASSERT_EQ(sounds.Requests().size(), 1u);
    EXPECT_TRUE(sounds.Requests().front().Stopped);
    EXPECT_EQ(sounds.StopCount(), 1u);
    sounds.Play(sound, SoundId("MapBtn"), ESoundType::Sound, 0.0f);
    ASSERT_EQ(sounds.Requests().size(), 2u);
    EXPECT_FALSE(sounds.Requests().back().Stopped) << "sounds asked for later still play";
    EXPECT_EQ(capture.Lines().at(1).text, "[Sound] StopAll\n");
}

TEST(WindowSoundTable, FindsAWindowsOpenSoundByItsName) {
    const auto asset = SoundDatabaseAsset::Read(nlohmann::json::parse(R"({"WindowSounds": [
        {"Window": "Inventory", "Open": "Ui.Inventory.Open"},
        {"Window": "Crate", "Open": "Ui.Crate.Open"}
    ]})"),
                                                "sounds.json");
    const Ecs::Sound::WindowSounds table({*asset});

    const Ecs::Sound::WindowSounds::Entry* entry = nullptr;
    // The pointer is filled by a successful lookup, so the test ends here if the row is not found.
    ASSERT_TRUE(table.TryGet("Crate", entry));
    EXPECT_EQ(entry->Open, SoundId("Ui.Crate.Open"));
    EXPECT_FALSE(table.Has("Hud"));
    // Names are compared exactly: the row is "Inventory", and a lower-case first letter does not
    // find it.
    EXPECT_FALSE(table.Has("inventory"));
}

TEST(WindowSoundTable, TwoRowsOfOneWindowStopItsConstruction) {
    SoundDatabaseAsset asset;
    // The rows are put into the asset directly, going round Read, which refuses such a pair
    // itself. The table built over the asset therefore needs its own check, and this reaches it.
    asset.WindowSounds.All = {{"Inventory", SoundId("A")}, {"Inventory", SoundId("B")}};

    EXPECT_THROW(Ecs::Sound::WindowSounds{{asset}}, Platform::Exception);
}

TEST(WindowSoundTable, TheAssetRefusesADamagedTableNamingIt) {
    struct Case {
        const char* document;
        // The whole message, compared for equality, so a change in punctuation or quoting also
        // fails the case.
        const char* message;
    };
    // An absent "Open" and an empty one are reported differently, as "missing" and "empty". For
    // two Crate rows the second is blamed, row [1], and the message points back to row [0].
    const Case cases[] = {
        {R"([])", "sounds.json: expected an object of sound tables, found array"},
        {R"({"Music": []})", "sounds.json: field \"Music\": unknown field"},
        {R"({"WindowSounds": [{"Window": "Crate"}]})",
         "sounds.json WindowSounds: row [0] (id \"Crate\"), field \"Open\": missing"},
        {R"({"WindowSounds": [{"Window": "Crate", "Open": ""}]})",
         "sounds.json WindowSounds: row [0] (id \"Crate\"), field \"Open\": empty"},
        {R"({"WindowSounds": [{"Window": "Crate", "Open": "A"}, {"Window": "Crate", "Open": "B"}]})",
         "sounds.json WindowSounds: row [1] (id \"Crate\"), field \"Window\": duplicate id, first in row [0]"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.document);
        try {
            (void)SoundDatabaseAsset::Read(nlohmann::json::parse(test.document), "sounds.json");
            // Without this a damaged document that is read with no error would pass.
            ADD_FAILURE() << "read";
        } catch (const Platform::DataException& error) {
            EXPECT_EQ(std::string(error.what()), test.message);
        }
    }
}

// A table that is left out counts as an empty one and is no error, while a document that is not an
// object, such as an array, is refused.
TEST(WindowSoundTable, AnAssetWithoutTheTableHasNoWindowSounds) {
    const auto asset = SoundDatabaseAsset::Read(nlohmann::json::parse("{}"), "sounds.json");
    EXPECT_TRUE(Ecs::Sound::WindowSounds({*asset}).All().empty());
}

} // namespace
