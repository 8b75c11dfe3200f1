// The Shared player at the project's start: a new player, or the one the stored record describes.

#include "persistence/saves/PlayerLoaderProcessor.h"
#include "character/CharacterDatabase.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Shared/SharedMatcher.h"
#include "persistence/saves/DropboxRewardSaves.h"
#include "persistence/saves/PlayerSave.h"
#include "support/core/StillClock.h"
#include "support/economy/ThreeCohorts.h"
#include "support/persistence/SaveFileFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace PlayerLoaderProcessorTest {

namespace {

using Saves::PlayerLoaderProcessor;

// A record cut short after its version byte.
struct TruncatedRecord final : Zelk::DataService::IBinarySerializableObject {
    // Version 10 is the current one, so the reader expects the full set of fields and runs out of
    // bytes at the first of them.
    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override { writer.Put(std::uint8_t{10}); }
    // Left empty because this type is only ever written; the loader reads the bytes back as a
    // PlayerSave.
    void Deserialize(QuorvelLib::Utils::NetDataReader&) override {}
};

// A starting set that gives nothing, so these cases see only what the loader itself decides.
struct NoStartingInventory final : Ecs::Umpire::Systems::IStartingInventoryProcessor {
    // Leaves the list as it was handed over, so nothing is added to the inventory of a new player.
    void Fill(const std::string&, std::vector<Saves::ItemSaveEntry>&) const override {}
};

// Loads the real content table from the folder that the build passes in. The sheet checks take
// their expected values from this same table, so a change of the starting numbers does not break
// them, while a missing file does.
std::unique_ptr<Ecs::Umpire::CharacterDatabase> ShippedCharacters() {
    return Ecs::Umpire::CharacterDatabase::Load(std::filesystem::path(VARNHOLT_CONTENT_DIR) / "characters" /
                                                "characters.json");
}

// Each test gets its own files, store, context and loader. The loader is not started here: a test
// first puts its record into the store, or leaves it out, and then calls Initialize or one of the
// loader's other methods.
struct PlayerLoader : ::testing::Test {
    Support::Persistence::SaveFileFixture files;
    // Made by the fixture above it, so files has to be declared first; it is also destroyed after
    // the service.
    std::unique_ptr<Zelk::DataService::FileDataService> data = files.Make();
    SharedContext shared;
    std::unique_ptr<Ecs::Umpire::CharacterDatabase> characters = ShippedCharacters();
    CoreTests::StillClock clock;
    Support::Economy::ThreeCohorts cohorts;
    NoStartingInventory startingInventory;
    // Takes the members above as its arguments, so it stays last: it is built once they exist and
    // destroyed before them.
    PlayerLoaderProcessor loader{*data, shared, *characters, clock, cohorts, startingInventory};

    // The sheet, mutations and arena state a new player starts with: what character creation reads.
    void ExpectNewPlayersSheet(const SharedEntity& player) {
        // A failed ASSERT leaves this helper but not the test that called it, so checks placed
        // after the call would still run.
        ASSERT_TRUE(player.hasSaveCharacter());
        const auto& sheet = player.saveCharacter();
        // The starting level is that of the first row of the first character in the table, not a
        // constant, so the order of the table matters here.
        EXPECT_EQ(sheet.Level, characters->Characters().front().Character.front()->Level);
        const auto& status = characters->CharacterStartStatus();
        EXPECT_EQ(sheet.Health, static_cast<float>(status.Health));
        EXPECT_EQ(sheet.Hunger, static_cast<float>(status.Hunger));
        EXPECT_EQ(sheet.Psyche, static_cast<float>(status.Psyche));
        EXPECT_EQ(sheet.Stamina, static_cast<float>(status.Stamina));
        EXPECT_EQ(sheet.Thirst, static_cast<float>(status.Thirst));
        EXPECT_EQ(sheet.Experience, 0.0f);
        EXPECT_TRUE(sheet.Mutations.empty());
        ASSERT_TRUE(player.hasMutations());
        const auto& mutations = player.mutations().List;
        // The list is held through a pointer. A new player has to have a list that is empty, not a
        // null one, or the next line could not look into it.
        ASSERT_NE(mutations, nullptr);
        EXPECT_TRUE(mutations->empty());
        // The arena state sits on the Shared context, not on the player entity.
        ASSERT_TRUE(shared.hasArenaState());
        EXPECT_EQ(shared.arenaState().Value, Ecs::Shared::EArenaState::None);
    }
};

TEST_F(PlayerLoader, WithoutARecordANewPlayerStartsInTheCity) {
    loader.Initialize();
    // Counts the group first, so that a second player entity would be noticed and not hidden
    // behind playerEntity.
    ASSERT_EQ(shared.GetGroup(SharedMatcher::Player()).count(), 1);
    SharedEntity* player = shared.playerEntity();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->location().Name, Plan::LocationId("Location.City"));
    EXPECT_EQ(player->currentLocation().Name, Plan::LocationId("Location.City"));
    EXPECT_EQ(player->preset().Name, "Default");
    const auto& skin = player->skin();
    EXPECT_TRUE(skin.IsFemale);
    EXPECT_EQ(skin.Hair, 1);
    EXPECT_EQ(skin.FacialHair, 1);
    // Colours are bytes divided by 255, for example 250 / 255 = 0.98, and are compared with a
    // tolerance of a few float steps because of the division.
    EXPECT_FLOAT_EQ(skin.SkinColor.r, 250.0f / 255.0f);
    EXPECT_FLOAT_EQ(skin.SkinColor.g, 206.0f / 255.0f);
    EXPECT_FLOAT_EQ(skin.SkinColor.b, 153.0f / 255.0f);
    EXPECT_FLOAT_EQ(skin.SkinColor.a, 1.0f);
    EXPECT_FLOAT_EQ(skin.HairColor.r, 120.0f / 255.0f);
    EXPECT_FLOAT_EQ(skin.HairColor.g, 45.0f / 255.0f);
    EXPECT_FLOAT_EQ(skin.HairColor.b, 30.0f / 255.0f);
    EXPECT_FLOAT_EQ(skin.HairColor.a, 1.0f);
    // No stored position: the location chooses where the player starts.
    EXPECT_EQ(player->position().Vector, (Platform::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(player->rotation().Angle, 0.0f);
    ExpectNewPlayersSheet(*player);
}

TEST_F(PlayerLoader, AStoredRecordGivesThePlayerItsLocationsAndPreset) {
    Saves::PlayerSave save;
    save.Preset = "Survivor";
    save.Location = Plan::LocationId("Location.Base");
    save.LastLocation = Plan::LocationId("Location.Forest");
    // Has to come before Initialize, which looks into the store once to choose between a stored
    // and a new player.
    data->SetBinaryObject(Saves::PlayerSave::Key, save);

    loader.Initialize();
    ASSERT_EQ(shared.GetGroup(SharedMatcher::Player()).count(), 1);
    SharedEntity* player = shared.playerEntity();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->location().Name, Plan::LocationId("Location.Base"));
    // The player goes on where the last session left for.
    EXPECT_EQ(player->currentLocation().Name, Plan::LocationId("Location.Forest"));
    EXPECT_EQ(player->preset().Name, "Survivor");
    // The test set no skin, position or rotation on the record; its defaults still give the player
    // a skin and put it at the origin.
    EXPECT_TRUE(player->hasSkin());
    EXPECT_EQ(player->position().Vector, (Platform::Vector3{0.0f, 0.0f, 0.0f}));
}

TEST_F(PlayerLoader, ARecordTooShortStopsTheStartAndMakesNoPlayer) {
    data->SetBinaryObject(Saves::PlayerSave::Key, TruncatedRecord{});
    EXPECT_ANY_THROW(loader.Initialize());
    // Counts every entity and not just players, so a half-filled one left behind by the failed
    // read would show.
    EXPECT_EQ(shared.count(), 0);
}

TEST_F(PlayerLoader, ACharacterTableWithoutThePlayerStopsTheStartAndMakesNoPlayer) {
    // The table itself is well formed and parses. What it lacks is the player's character, so the
    // failure comes from the loader and not from the parser.
    auto others = Ecs::Umpire::CharacterDatabase::Parse(
        R"({"Characters": [{"Id": "Wolf", "Character": [{"Level": 1}]}]})", "characters.json");
    // A second loader over the same store and context. The store holds no record, so this one
    // takes the path of a new player and needs the character's starting values.
    PlayerLoaderProcessor withoutPlayer{*data, shared, *others, clock, cohorts, startingInventory};
    EXPECT_THROW(withoutPlayer.Initialize(), Platform::Exception);
    EXPECT_EQ(shared.count(), 0);
}

TEST_F(PlayerLoader, ANewPlayerHasNoDropboxRewards) {
    loader.Initialize();
    SharedEntity* player = shared.playerEntity();
    // Reading the dictionaries also shows that a new player has both components, empty rather than
    // absent.
    EXPECT_EQ(player->guaranteedDropboxRewards().Dictionary.Count(), 0u);
    EXPECT_EQ(player->countDropboxRewards().Dictionary.Count(), 0u);
}

Saves::GuaranteedDropboxRewardsSave Guaranteed(const char* dropbox, std::vector<std::int32_t> indices) {
    Saves::GuaranteedDropboxRewardsSave save;
    save.DropboxId = Ui::Dropboxes::DropboxId(dropbox);
    save.Indices = std::move(indices);
    return save;
}

Saves::CountDropboxRewardsSave Counted(const char* dropbox, std::int32_t count) {
    Saves::CountDropboxRewardsSave save;
    save.DropboxId = Ui::Dropboxes::DropboxId(dropbox);
    save.Count = count;
    return save;
}

// The stored lists become the player's dictionaries, a later entry of a drop box replacing an earlier
// one, and the player's dictionaries become the lists again in their order.
TEST_F(PlayerLoader, DropboxRewardsGoBothWaysAndALaterDuplicateWins) {
    Saves::PlayerSave save;
    // A comes twice. The later entry replaces the whole list, so A ends with {9} and not with {3,
    // 7, 9}, and three entries become two keys.
    save.GuaranteedDropboxRewards = {Guaranteed("A", {3, 7}), Guaranteed("B", {1}), Guaranteed("A", {9})};
    save.CountDropboxRewards = {Counted("A", 2), Counted("A", 5), Counted("C", 1)};
    // Hands the record straight to the loader, without the store or the byte format in between.
    SharedEntity& player = loader.LoadPlayer(save);
    const auto& guaranteed = player.guaranteedDropboxRewards().Dictionary;
    ASSERT_EQ(guaranteed.Count(), 2u);
    EXPECT_THAT(guaranteed.Find(Ui::Dropboxes::DropboxId("A")), ::testing::Pointee((std::vector<std::int32_t>{9})));
    const auto& counts = player.countDropboxRewards().Dictionary;
    ASSERT_EQ(counts.Count(), 2u);
    // The counts follow the same rule: 5 replaces 2, they are not added up to 7.
    EXPECT_EQ(*counts.Find(Ui::Dropboxes::DropboxId("A")), 5);

    Saves::PlayerSave written;
    Saves::FillDropboxRewards(written, player);
    ASSERT_EQ(written.GuaranteedDropboxRewards.size(), 2u);
    // A keeps the place of its first entry although its value came from the third, so the order
    // written is A, B.
    EXPECT_EQ(written.GuaranteedDropboxRewards[0].DropboxId, Ui::Dropboxes::DropboxId("A"));
    EXPECT_EQ(written.GuaranteedDropboxRewards[0].Indices, (std::vector<std::int32_t>{9}));
    EXPECT_EQ(written.GuaranteedDropboxRewards[1].DropboxId, Ui::Dropboxes::DropboxId("B"));
    ASSERT_EQ(written.CountDropboxRewards.size(), 2u);
    EXPECT_EQ(written.CountDropboxRewards[1].DropboxId, Ui::Dropboxes::DropboxId("C"));
    EXPECT_EQ(written.CountDropboxRewards[1].Count, 1);

    // A player without the dictionaries writes empty lists.
    Saves::FillDropboxRewards(written, *shared.CreateEntity());
    // The same record is filled again while it still holds two entries in each list, so this also
    // shows that filling replaces the lists and does not append to them.
    EXPECT_TRUE(written.GuaranteedDropboxRewards.empty());
    EXPECT_TRUE(written.CountDropboxRewards.empty());
}

TEST_F(PlayerLoader, SetLocationMovesBothLocations) {
    SharedEntity& player = loader.CreatePlayer();
    // A static call that works on the entity alone. The new player stood in the City in both
    // fields, so both checks below see a change.
    PlayerLoaderProcessor::SetLocation(player, Plan::LocationId("Location.Motel"));
    EXPECT_EQ(player.location().Name, Plan::LocationId("Location.Motel"));
    EXPECT_EQ(player.currentLocation().Name, Plan::LocationId("Location.Motel"));
}

} // namespace

} // namespace PlayerLoaderProcessorTest
