// The player's options and the time of day: first start, the old JSON record, the binary record,
// damaged records and the clock's whole seconds.

#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "persistence/saves/settings/GameSettingsSave.h"
#include "persistence/saves/settings/GlobalTimeProcessors.h"
#include "persistence/saves/settings/GlobalTimeSave.h"
#include "persistence/saves/settings/SettingsProcessors.h"
#include "platform/core/LogSink.h"
#include "platform/engine/DeviceStatus.h"
#include "support/persistence/Bytes.h"
#include "support/persistence/MemoryDataService.h"
#include "support/services/localization/FakeLocalizationLanguage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using Ecs::Shared::EFpsSetting;
using Ecs::Shared::EGraphicSetting;
using Ecs::Shared::EQuestionnaireRewardState;
using Saves::GameSettingsSave;
using Saves::GlobalTimeSave;
using Tests::Persistence::Bytes;

// GlobalTimeSaveProcessor takes a facade as well as the data. The clock tests call Save on the
// processor directly, so registration does nothing here and Save reports success.
struct NoFacade final : Saves::ISaveFacade {
    bool Save() override { return true; }
    void Register(Saves::ISaveProcess&) override {}
    void Unregister(Saves::ISaveProcess&) override {}
};

// The members are declared in dependency order: saver keeps hold of data and shared, and system is
// built from saver, so those two must stay above them. A test loads into shared, changes the
// entity, runs the system and looks at what reached data.
struct Settings : ::testing::Test {
    Support::Persistence::MemoryDataService data;
    SharedContext shared;
    Support::Localization::FakeLocalizationLanguage language;
    Platform::Engine::DeviceInfo device{"."};
    Saves::SettingsSaveProcessor saver{data, shared};
    Saves::SaveSettingsSystem system{{saver}, shared};

    // 4096 MB lies in the Medium range, so a test that ends with Medium graphics has seen the
    // default and not the High value from Stored.
    Settings() { device.SetSystemMemoryMegabytes(4096); }

    // The loader lives only for this call; what it read stays on the settings entity in shared.
    // Entity dereferences that entity, so it needs a Load first.
    void Load() {
        Saves::SettingsLoadProcessor loader{data, shared, language, device};
        loader.Initialize();
    }
    SharedEntity& Entity() { return *shared.gameSettingsEntity(); }
    void RunSystem() { static_cast<Platform::Ecs::IReactiveSystem&>(system).Execute(); }

    // Sound, graphics, frame rate and reward all differ from the first-start defaults, so a test
    // can tell a loaded record from a start that fell back. Music is true in both cases and proves
    // nothing alone.
    static GameSettingsSave Stored(std::int32_t languageIndex = 2) {
        GameSettingsSave save;
        save.Sound = false;
        save.Music = true;
        save.Language = languageIndex;
        save.Graphic = EGraphicSetting::High;
        save.Fps = EFpsSetting::High;
        save.Reward = EQuestionnaireRewardState::Rewarded;
        return save;
    }
    // A missing record comes back as a default GameSettingsSave, not as a failure. Where the
    // existence of the record is the point, check data.Has first.
    GameSettingsSave Written() { return data.GetBinaryObject<GameSettingsSave>("ApplicationSettings", {}); }
};

// The Low limit is inclusive: 2048 MB is still Low and 2049 MB is already Medium.
TEST_F(Settings, AFirstStartPicksTheGraphicsLevelByMemory) {
    for (const auto& [memory, graphic] :
         {std::pair{std::int64_t{2048}, EGraphicSetting::Low}, std::pair{std::int64_t{2049}, EGraphicSetting::Medium},
          std::pair{std::int64_t{4096}, EGraphicSetting::Medium}}) {
        device.SetSystemMemoryMegabytes(memory);
        EXPECT_EQ(Saves::SettingsLoadProcessor::CalculateDefaultGraphicSettings(device), graphic) << memory;
    }

    // The memory goes down from the fixture's 4096 and the language is set to 1, so the Low level
    // and the language index below must come from the device and the language service.
    device.SetSystemMemoryMegabytes(2048);
    language.current = 1;
    Load();
    const auto& options = Entity().gameSettings();
    EXPECT_TRUE(options.Music);
    EXPECT_TRUE(options.Sound);
    EXPECT_TRUE(options.Notifications);
    EXPECT_EQ(options.Language, 1);
    EXPECT_EQ(Entity().graphicSetting().Value, EGraphicSetting::Low);
    EXPECT_EQ(Entity().fpsSetting().Value, EFpsSetting::Default);
    EXPECT_EQ(Entity().questionnaireReward().State, EQuestionnaireRewardState::New);
    // The language is set once even when it is already the current one.
    EXPECT_EQ(language.setCalls, (std::vector<std::int32_t>{1}));
}

TEST_F(Settings, TheOldJsonRecordIsAppliedAndDeletedAndTheBinaryOneIsNotRead) {
    // Sound, music and language are the opposite of, or differ from, the binary record stored
    // next, so a value taken from the wrong record shows at once. Fps is stored as the number 60,
    // which reads as High.
    data.SetString("GameSettings",
                   R"({"Version":2,"Sound":true,"Music":false,"Language":1,"Graphic":2,"Fps":60,"Reward":1})");
    data.SetBinaryObject("ApplicationSettings", Stored(2));
    Load();
    EXPECT_FALSE(data.Has("GameSettings"));
    EXPECT_FALSE(Entity().gameSettings().Music);
    EXPECT_TRUE(Entity().gameSettings().Sound);
    EXPECT_EQ(Entity().gameSettings().Language, 1);
    EXPECT_EQ(Entity().graphicSetting().Value, EGraphicSetting::High);
    EXPECT_EQ(Entity().fpsSetting().Value, EFpsSetting::High);
    EXPECT_EQ(Entity().questionnaireReward().State, EQuestionnaireRewardState::WaitForReward);
    EXPECT_EQ(language.setCalls, (std::vector<std::int32_t>{1}));
}

TEST_F(Settings, TheBinaryRecordRoundTripsAndNotificationsComeBackOn) {
    data.SetBinaryObject("ApplicationSettings", Stored(2));
    Load();
    // The arguments are music, sound, notifications and language. Notifications are turned off
    // here, but the record has no field for them, which is why the next load brings them back on.
    Entity().ReplaceGameSettings(true, false, false, 2);
    RunSystem();
    const GameSettingsSave written = Written();
    EXPECT_EQ(written.Version, 2);
    EXPECT_TRUE(written.Music);
    EXPECT_FALSE(written.Sound);
    EXPECT_EQ(written.Graphic, EGraphicSetting::High);
    EXPECT_EQ(written.Fps, EFpsSetting::High);
    EXPECT_EQ(written.Reward, EQuestionnaireRewardState::Rewarded);

    // An empty context over the same data acts as the next start: what it holds after Initialize
    // comes from the record or the defaults, not from the entity changed above.
    SharedContext next;
    Saves::SettingsLoadProcessor nextLoader{data, next, language, device};
    nextLoader.Initialize();
    EXPECT_TRUE(next.gameSettings().Notifications);
    EXPECT_TRUE(next.gameSettings().Music);
    EXPECT_EQ(next.gameSettings().Language, 2);
}

TEST_F(Settings, TheRecordsBytesFollowTheTable) {
    QuorvelLib::Utils::NetDataWriter writer;
    // The language index 0x0102 has two different bytes, so the 02 01 in the expected text proves
    // a two-byte field with the low byte first. Around it stand version 2, sound 0, music 1,
    // graphics 2, frame rate 3C (60) and reward 2.
    Stored(0x0102).Serialize(writer);
    EXPECT_EQ(Tests::Persistence::Hex(writer.CopyData()), "02 00 01 02 01 02 3C 02");
}

TEST_F(Settings, ANewerRecordIsLoggedAndReadWithTheSameLayout) {
    // Version 3 is one above what the writer stores. The rest follows the known layout: sound 1,
    // music 0, language 1 in two bytes, graphics 0, frame rate 30, reward 2.
    Bytes bytes{3, 1, 0, 1, 0, 0, 30, 2};
    data.SetRecordBytes("ApplicationSettings", bytes);
    Platform::LogCapture log;
    Load();
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    // rfind with position 0 matches only at the start of the text, so this is a prefix check.
    EXPECT_EQ(log.Lines().front().text.rfind("[SettingsSaveProcessor.ReadingError]", 0), 0u)
        << log.Lines().front().text;
    EXPECT_TRUE(Entity().gameSettings().Sound);
    EXPECT_FALSE(Entity().gameSettings().Music);
    EXPECT_EQ(Entity().gameSettings().Language, 1);
    EXPECT_EQ(Entity().questionnaireReward().State, EQuestionnaireRewardState::Rewarded);
}

TEST_F(Settings, AChangeOfTheFrameRateAloneWritesTheRecord) {
    Load();
    // This run deals with whatever Load left pending. With the record deleted afterwards, its
    // return can come only from the frame rate change.
    RunSystem();
    data.Delete("ApplicationSettings");
    Entity().ReplaceFpsSetting(EFpsSetting::High);
    RunSystem();
    ASSERT_TRUE(data.Has("ApplicationSettings"));
    EXPECT_EQ(Written().Fps, EFpsSetting::High);
}

// Damaged records are kept aside once and the defaults stay, so the start goes on.
TEST_F(Settings, AnUnreadableRecordKeepsTheDefaultsAndABackup) {
    // The bytes end after the version and the sound flag, six short of a whole record.
    const Bytes damaged{2, 1};
    data.SetRecordBytes("ApplicationSettings", damaged);
    Platform::LogCapture log;
    Load();
    EXPECT_EQ(Entity().graphicSetting().Value, EGraphicSetting::Medium);
    EXPECT_TRUE(Entity().gameSettings().Music);
    ASSERT_NE(data.RecordBytes("ApplicationSettings.bak"), nullptr);
    EXPECT_EQ(data.HeldBytes("ApplicationSettings.bak"), damaged);
    EXPECT_GE(log.Count(Platform::ELogLevel::Error), 1u);

    SharedContext next;
    // The second start meets a JSON text that does not parse. It moves to its own .bak key and the
    // old key goes away, so the following start will not stumble over it again.
    data.SetString("GameSettings", "{not json");
    Saves::SettingsLoadProcessor nextLoader{data, next, language, device};
    nextLoader.Initialize();
    EXPECT_EQ(data.GetString("GameSettings.bak", ""), "{not json");
    EXPECT_FALSE(data.Has("GameSettings"));
    EXPECT_TRUE(next.gameSettings().Sound);
}

TEST_F(Settings, AStoredLanguageThatIsNotOfferedKeepsTheCurrentOne) {
    language.current = 1;
    // 3 is an index that the language service does not offer, and 65535 is the largest value the
    // two-byte field can hold.
    for (const std::int32_t stored : {3, 65535}) {
        SharedContext fresh;
        language.setCalls.clear();
        data.SetBinaryObject("ApplicationSettings", Stored(stored));
        // The capture is created inside the loop, so the count of one error below applies to a
        // single stored value.
        Platform::LogCapture log;
        Saves::SettingsLoadProcessor loader{data, fresh, language, device};
        loader.Initialize();
        EXPECT_EQ(language.setCalls, (std::vector<std::int32_t>{1})) << stored;
        EXPECT_EQ(fresh.gameSettings().Language, 1) << "the next save writes an offered language";
        EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    }
}

// The loader puts the clock entity into shared and the saver reads the time from there, so the
// tests run loader.Initialize before they use Saved.
struct Clock : ::testing::Test {
    Support::Persistence::MemoryDataService data;
    SharedContext shared;
    NoFacade facade;
    Saves::GlobalTimeLoadProcessor loader{shared, data};
    Saves::GlobalTimeSaveProcessor saver{{data, shared}, facade};

    // Sends a time through the real save and returns the whole seconds found in the record, so a
    // test sees the stored number and not the float in the context.
    std::int32_t Saved(float time) {
        shared.ReplaceGlobalTime(time);
        saver.Save();
        return data.GetBinaryObject<GlobalTimeSave>("GlobalTime", {}).Time;
    }
};

TEST_F(Clock, ANewGameStartsAtNoonAndTheClockIsActive) {
    loader.Initialize();
    SharedEntity* clock = shared.globalTimeEntity();
    ASSERT_NE(clock, nullptr);
    // Noon is 12 * 3600 = 43200 seconds.
    EXPECT_EQ(clock->globalTime().Timestamp, 43200.0f);
    EXPECT_EQ(clock->timeSpeed().Value, 0.0f);
    EXPECT_EQ(clock->gameTime().Timestamp, 0.0f);
    EXPECT_EQ(clock->timeOfDayProgress().Percent, 0.0f);
    EXPECT_TRUE(clock->isActive());
}

TEST_F(Clock, TheTimeIsSavedInWholeSecondsAndLoadsBack) {
    loader.Initialize();
    EXPECT_EQ(Saved(3600.9f), 3600);
    // The first byte is the version. 3600 is 0x0E10, stored in four bytes with the low one first:
    // 10 0E 00 00.
    EXPECT_EQ(Tests::Persistence::Hex(*data.RecordBytes("GlobalTime")), "01 10 0E 00 00");
    SharedContext next;
    Saves::GlobalTimeLoadProcessor nextLoader{next, data};
    nextLoader.Initialize();
    EXPECT_EQ(next.globalTime().Timestamp, 3600.0f);
}

TEST_F(Clock, TimesNoIntHoldsSaveWithoutUndefinedConversions) {
    loader.Initialize();
    struct Case {
        float time;
        std::int32_t stored;
    };
    // Fractions are cut toward zero, so -1.5 gives -1 and not -2. NaN and infinity have no
    // remainder and fall back to noon. Huge times wrap by whole days: 1e12f is really
    // 999999995904, which leaves 2304 seconds, and the negative one leaves -2304 because fmod
    // keeps the sign of its first argument.
    for (const Case c : {Case{-1.5f, -1}, Case{86399.99f, 86399}, Case{std::numeric_limits<float>::quiet_NaN(), 43200},
                         Case{std::numeric_limits<float>::infinity(), 43200},
                         Case{1e12f, static_cast<std::int32_t>(std::fmod(static_cast<double>(1e12f), 86400.0))},
                         Case{-1e12f, static_cast<std::int32_t>(std::fmod(static_cast<double>(-1e12f), 86400.0))}}) {
        EXPECT_EQ(Saved(c.time), c.stored) << c.time;
    }
}

TEST_F(Clock, AnUnreadableRecordStartsAtNoonAndKeepsABackup) {
    // A version byte and one of the four time bytes: the record breaks off inside the number.
    data.SetRecordBytes("GlobalTime", Bytes{1, 2});
    Platform::LogCapture log;
    loader.Initialize();
    EXPECT_EQ(shared.globalTime().Timestamp, 43200.0f);
    EXPECT_EQ(data.HeldBytes("GlobalTime.bak"), (Bytes{1, 2}));
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
}

} // namespace
