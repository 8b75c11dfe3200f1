// The sound asset and its tables, the Sound components' texts and the unique listener.
#include "SoundWorld.h"
#include "creatures/sound/SoundDatabaseAsset.h"
#include "creatures/sound/WindowSounds.h"
#include "ecs/Sound/SoundContext.h"
#include "ecs/Sound/SoundEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "services/logging/D.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using Audio::SoundId;
using Ecs::Sound::ESoundType;
using Ecs::Sound::SoundDatabaseAsset;

// Covers the way from a JSON document to the sound tables, then the Sound components and the
// unique listener. Reading checks the document and throws with the exact place of the error; the
// tables are then built over the asset and check for duplicates themselves, which also covers an
// asset filled in code. The component tests put values on a single entity and compare texts,
// conversions and random ranges. The listener tests start from a ready SoundWorld, in which the
// listener is already set.
TEST(WindowSoundTable, FindsAWindowsOpenSoundByItsName) {
    const auto asset = SoundDatabaseAsset::Read(nlohmann::json::parse(R"({"WindowSounds": [
        {"Window": "Inventory", "Open": "Ui.Inventory.Open"},
        {"Window": "Crate", "Open": "Ui.Crate.Open"}
    ]})"),
                                                "sounds.json");
    const Ecs::Sound::WindowSounds table({*asset});

    const Ecs::Sound::WindowSounds::Entry* entry = nullptr;
    ASSERT_TRUE(table.TryGet("Crate", entry));
    EXPECT_EQ(entry->Open, SoundId("Ui.Crate.Open"));
    EXPECT_FALSE(table.Has("Hud"));
    // Names are matched with their case: "Inventory" is in the table, "inventory" is not.
    EXPECT_FALSE(table.Has("inventory"));
}

TEST(WindowSoundTable, TwoRowsOfOneWindowStopItsConstruction) {
    SoundDatabaseAsset asset;
    // Filled directly, past the reader that would already refuse the duplicate, so the table's own
    // check has to catch it.
    asset.WindowSounds.All = {{"Inventory", SoundId("A")}, {"Inventory", SoundId("B")}};

    EXPECT_THROW(Ecs::Sound::WindowSounds{{asset}}, Platform::Exception);
}

TEST(WindowSoundTable, TheAssetRefusesADamagedTableNamingIt) {
    struct Case {
        const char* document;
        // Compared as a whole, so a changed wording, row number or field name fails the case.
        const char* message;
    };
    // A message names the file, the table, the row counted from 0, the row's id and the field. The
    // id is taken from the row's key field, such as Window or Type. In the last case row 1 is
    // reported and points back to row 0, where the id was first used.
    const Case cases[] = {
        {R"([])", "sounds.json: expected an object of sound tables, found array"},
        {R"({"Music": []})", "sounds.json: field \"Music\": unknown field"},
        {R"({"RandomGenerator": [{"Id": "Step", "ClipReference": []}]})",
         "sounds.json RandomGenerator: row [0] (id \"Step\"), field \"ClipReference\": no clips to choose from"},
        {R"({"All": [{"Id": "A", "Generator": "Shuffle"}]})",
         "sounds.json All: row [0] (id \"A\"), field \"Generator\": unknown name \"Shuffle\""},
        {R"({"AudioSettings": [{"Type": "Sound", "BufferSize": -1, "Prefab": "P"}]})",
         "sounds.json AudioSettings: row [0] (id \"Sound\"), field \"BufferSize\": expected at least 0, found -1"},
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
            // Reached only when the damaged document was accepted.
            ADD_FAILURE() << "read";
        } catch (const Platform::DataException& error) {
            // Only a DataException is compared here; an exception of an unrelated type passes this
            // handler and fails the test.
            EXPECT_EQ(std::string(error.what()), test.message);
        }
    }
}

TEST(WindowSoundTable, AnAssetWithoutTheTableHasNoWindowSounds) {
    // An absent table is allowed and reads as empty, unlike an unknown field, which is refused.
    const auto asset = SoundDatabaseAsset::Read(nlohmann::json::parse("{}"), "sounds.json");
    EXPECT_TRUE(Ecs::Sound::WindowSounds({*asset}).All().empty());
}

TEST(SoundTables, RowsReadWithTheirDefaultsAndTheDatabasesFindThem) {
    SoundTests::SoundWorld world;

    const Audio::AudioClipEntry* click = world.sounds.Get(SoundId("Ui.Click"));
    // Stops the test here, since the lines below dereference the pointer.
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->ClipReference.Key, "Sounds/Click");
    EXPECT_EQ(click->MinVolume, 1.0f);
    EXPECT_EQ(click->MaxPitch, 1.0f);
    EXPECT_EQ(click->MaxDistance, 30.0f);
    EXPECT_EQ(click->Generator, Audio::ESoundGenerator::None);
    EXPECT_EQ(world.sounds.GetSettings(ESoundType::Sound).BufferSize, 2);
    EXPECT_EQ(world.sounds.GetSettings(ESoundType::Music).Name, "Music");
    EXPECT_TRUE(world.sounds.GetSettings(ESoundType::Music).StrictExceptionMode) << "strict by default";
    EXPECT_TRUE(world.references.Has(Audio::SoundClipId("Step.B")));
    EXPECT_EQ(world.randomClips.Get(SoundId("Voice"))->ClipReference.size(), 3u);
    EXPECT_EQ(world.scenes.Get("City")->Theme, SoundId("Theme.City"));
}

TEST(SoundTables, AChannelWithoutSettingsFailsWhenAsked) {
    SoundDatabaseAsset asset;
    // Only the Sound channel gets settings. The database can still be built, and the gap shows
    // when Music is asked for.
    asset.AudioSettings.push_back({ESoundType::Sound, {"Sounds", 1, {"P"}, true}});
    const Audio::SoundDatabase sounds({asset});

    EXPECT_THROW((void)sounds.GetSettings(ESoundType::Music), Platform::Exception);
    // The name differs but the channel is the same, and it is the channel that must be unique.
    asset.AudioSettings.push_back({ESoundType::Sound, {"Again", 1, {"P"}, true}});
    EXPECT_THROW(Audio::SoundDatabase({asset}), Platform::Exception) << "one settings row per channel";
}

TEST(SoundTables, OnlyAReferenceThatNamesAnAssetCounts) {
    struct Case {
        const char* key;
        bool counts;
    };
    for (const Case c : {Case{"", false}, Case{"00000000000000000000000000000000", false},
                         Case{"{00000000-0000-0000-0000-000000000000}", false}, Case{"Sounds/Click", true},
                         Case{"00000000000000000000000000000001", true}, Case{"0", true}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Audio::IsReference({c.key}), c.counts);
    }
}

TEST(SoundComponents, TheirTextsAreTheGameOnes) {
    SoundContext sound;
    // One entity carries nearly all the components, since their texts do not depend on each other.
    SoundEntity& e = *sound.CreateEntity();
    e.AddClip(SoundId("Ui.Click"));
    e.AddClipType(ESoundType::Music);
    e.AddMaxDistance(12.5f);
    e.AddAudioSourceType(ESoundType::Sound);
    e.AddAudioMixerType(Ecs::Sound::ESoundMixerType::Gameplay);
    e.AddActionSound(Ecs::Sound::EActionSoundName::UnlockWithTool);
    e.AddDelay(0.5f);
    e.AddRandomizePitch(1.0f, 1.0f);
    e.AddRandomizeVolume(1.0f, 1.0f);
    e.AddClipReference(Audio::SoundClipId("A"));
    e.isMusicSound(true);
    e.isGameplaySound(true);
    e.isChangeClip(true);
    e.isPlaying(true);
    e.isStopped(true);
    e.isInitialized(true);
    // Current music is unique to the context, so it is set there and not on the entity.
    sound.ReplaceCurrentMusic(SoundId("Theme.City"));

    struct Case {
        // Holds a reference to the component in place, so the entity must not drop or replace its
        // components before the loop has run.
        const Platform::Ecs::IComponent& component;
        const char* text;
    };
    // Some components print their value in brackets and others just a name. The flag MusicSound
    // prints "Music", so the text cannot be derived from the lookup's name.
    const Case cases[] = {
        {e.clip(), "Clip[Ui.Click]"},
        {e.clipType(), "ClipType[Music]"},
        {sound.currentMusic(), "CurrentMusic[Theme.City]"},
        {e.maxDistance(), "MaxDistance[12.5]"},
        {e.audioSourceType(), "AudioSourceType[Sound]"},
        {e.audioMixerType(), "AudioMixerType[Gameplay]"},
        {e.actionSound(), "ActionSound[UnlockWithTool]"},
        {e.delay(), "Delay"},
        {e.clipReference(), "ClipReference"},
        {e.randomizePitch(), "RandomizePitch"},
        {e.randomizeVolume(), "RandomizeVolume"},
        {*e.GetComponent(SoundComponentsLookup::MusicSound), "Music"},
        {*e.GetComponent(SoundComponentsLookup::GameplaySound), "GameplaySound"},
        {*e.GetComponent(SoundComponentsLookup::ChangeClip), "ChangeClip"},
        {*e.GetComponent(SoundComponentsLookup::Playing), "Playing"},
        {*e.GetComponent(SoundComponentsLookup::Stopped), "Stopped"},
        {*e.GetComponent(SoundComponentsLookup::Initialized), "Initialized"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.component.ToString({}), c.text);
    // The casts check that a component with one value converts to that value directly.
    EXPECT_EQ(static_cast<const SoundId&>(e.clip()), SoundId("Ui.Click"));
    EXPECT_EQ(static_cast<float>(e.maxDistance()), 12.5f);
    EXPECT_EQ(static_cast<ESoundType>(e.audioSourceType()), ESoundType::Sound);
}

TEST(SoundComponents, TheRangesDrawBetweenBothEndsIncluded) {
    SoundContext sound;
    SoundEntity& e = *sound.CreateEntity();
    e.AddRandomizePitch(0.5f, 1.5f);
    // Equal ends leave a single possible value, which allows the exact comparison at the end of
    // the test.
    e.AddRandomizeVolume(0.25f, 0.25f);
    // A fixed seed gives the same draws on every run, so the bounds below cannot fail by chance
    // now and then.
    Platform::Engine::SeededRandom random(3);
    // Starts above the range, as high starts below it, so the first draw replaces both.
    float low = 2.0f;
    float high = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        const float pitch = e.randomizePitch().Generate(random);
        low = std::min(low, pitch);
        high = std::max(high, pitch);
    }
    EXPECT_GE(low, 0.5f);
    EXPECT_LE(high, 1.5f);
    // Shows that the draws spread over the range. With 2000 even draws over a width of 1, about
    // 100 should fall in the lowest 0.05 and as many in the highest.
    EXPECT_LT(low, 0.55f);
    EXPECT_GT(high, 1.45f);
    EXPECT_EQ(e.randomizeVolume().Generate(random), 0.25f);
}

TEST(SoundListener, ASecondListenerFailsWithItsText) {
    SoundTests::SoundWorld world;
    ASSERT_TRUE(world.sound.hasAudioListener());
    EXPECT_EQ(world.sound.audioListenerEntity(), world.sound.audioMixersEntity()) << "one entity holds both";
    // The shared entity has no id, so it cannot be found by one.
    EXPECT_FALSE(world.sound.audioListenerEntity()->hasId());
    EXPECT_EQ(world.sound.audioMixers().Value.Find(Ecs::Sound::ESoundMixerType::Ui)->get()->Name(), "Ui");
    try {
        // The world has already set its listener, so this second call must throw and leave the
        // next line unreached.
        world.sound.SetAudioListener({});
        ADD_FAILURE() << "set twice";
    } catch (const Platform::Exception& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Could not set AudioListener!\nSound already has an entity with Ecs.Sound.AudioListenerComponent!");
    }
}

TEST(SoundListener, AMixerTypeListedTwiceStopsTheSetUp) {
    SoundTests::SoundWorld world;
    // A context without a listener, so the exception comes from the repeated mixer type and not
    // from a listener set twice.
    SoundContext other;
    // A copy, so the extra mixer row does not get into the world's own asset.
    SoundDatabaseAsset asset = *world.asset;
    // The world's asset already lists Ui, as the test above relies on, so this row makes it a
    // duplicate.
    asset.AudioMixers.push_back({Ecs::Sound::ESoundMixerType::Ui, "Sound"});
    ::Shared::SoundContextProvider provider(Platform::Di::byHand, other);
    Ecs::Sound::AudioListenerInitializer twice({asset, *world.mixer, world.engine.host, {}}, provider);
    EXPECT_THROW(twice.Initialize(), Platform::Exception);
}

} // namespace
