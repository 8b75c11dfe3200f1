// The creature, item and action sound tables: read from the sound asset in row order, each row
// keeping its list as written.
#include "creatures/sound/ActionSounds.h"
#include "creatures/sound/AgentSounds.h"
#include "creatures/sound/ItemSounds.h"
#include "creatures/sound/SoundDatabaseAsset.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace SoundTablesTest {

using Audio::SoundId;
using Ecs::Sound::EActionSoundName;
using Ecs::Sound::EActionSoundType;
using Ecs::Sound::EAgentSoundName;
using Ecs::Sound::EAgentSoundType;
using Ecs::Sound::SoundDatabaseAsset;

// The second argument is the name that error messages start with. The text has to be well-formed
// JSON, since a syntax error is thrown by the parser before the tables are looked at.
std::shared_ptr<SoundDatabaseAsset> Read(const std::string& text) {
    return SoundDatabaseAsset::Read(nlohmann::json::parse(text), "sounds.json");
}

TEST(SoundTables, ARowGivesTheFirstSoundOfANameAndNoneForAMissingOne) {
    // "Dead" stands twice in the Dog row, with "Hostile" between. A lookup gives the first,
    // Dog.Dead.A, while Dog.Dead.B stays in the row's list, which therefore has 3 entries and not
    // 2.
    const auto asset = Read(R"({"AgentSounds": {"All": [
        {"Type": "Dog", "All": [{"Name": "Dead", "Id": "Dog.Dead.A"}, {"Name": "Hostile", "Id": "Dog.Growl"},
                                {"Name": "Dead", "Id": "Dog.Dead.B"}]},
        {"Type": "Crazy", "All": []}]},
      "ActionSounds": {"All": [{"Type": "Tree", "All": [{"Name": "Destroy", "Id": "Tree.Fall"}]}]},
      "ItemSounds": {"All": [{"Type": "Melee", "All": [{"Name": "Reloading", "Id": "Clip.In"}]}]}})");
    const Ecs::Sound::AgentSounds agents({*asset});
    const Ecs::Sound::AgentSounds::Entry* dog = nullptr;
    // Asserted and not merely expected, because the pointer is dereferenced on the next lines.
    ASSERT_TRUE(agents.TryGet(EAgentSoundType::Dog, dog));
    EXPECT_EQ(dog->Get(EAgentSoundName::Dead), SoundId("Dog.Dead.A"));
    // A row without the name answers with the none id, so a creature lacking one sound is no
    // error.
    EXPECT_EQ(dog->Get(EAgentSoundName::Scared), SoundId::None());
    EXPECT_EQ(dog->All.size(), 3u) << "the row keeps every sound as written";

    const Ecs::Sound::AgentSounds::Entry* none = nullptr;
    // "Boar" has no row at all. That is told apart from a missing name by the false result, and
    // the pointer is left null.
    EXPECT_FALSE(agents.TryGet(EAgentSoundType::Boar, none));
    EXPECT_EQ(none, nullptr);

    const Ecs::Sound::ActionSounds actions({*asset});
    const Ecs::Sound::ActionSounds::Entry* tree = nullptr;
    ASSERT_TRUE(actions.TryGet(EActionSoundType::Tree, tree));
    EXPECT_TRUE(tree->Has(EActionSoundName::Destroy));
    EXPECT_FALSE(tree->Has(EActionSoundName::Visible));

    const Ecs::Sound::ItemSounds items({*asset});
    const Ecs::Sound::ItemSounds::Entry* melee = nullptr;
    ASSERT_TRUE(items.TryGet(Ecs::Games::Weapons::EItemSoundType::Melee, melee));
    EXPECT_EQ(melee->Get(Ecs::Games::Weapons::EItemSoundName::Reloading), SoundId("Clip.In"));
}

// Row and sound numbers count from 0. With two Dog rows the blame falls on row [1], and row [0] is
// named as the first. A row whose type cannot be read, such as "Rock", is named by number alone,
// as it has no valid id to show.
TEST(SoundTables, ABadTableIsRefusedNamingTheTableTheRowAndTheField) {
    struct Case {
        const char* text;
        // A part of the expected message: it is searched for within the error text, so a case may
        // leave out the beginning or the end.
        const char* named;
    };
    const Case cases[] = {
        {R"({"AgentSounds": {"All": [{"Type": "Dog", "All": []}, {"Type": "Dog", "All": []}]}})",
         R"(sounds.json AgentSounds: row [1] (id "Dog"), field "Type": duplicate id, first in row [0])"},
        {R"({"ActionSounds": {"All": [{"Type": "Rock", "All": []}]}})",
         "sounds.json ActionSounds: row [0]: field \"Type\": unknown name"},
        {R"({"ItemSounds": {"All": [{"Type": "Melee", "All": [{"Name": "Bang", "Id": "X"}]}]}})",
         "sounds.json ItemSounds: row [0] (id \"Melee\"): sound [0]: field \"Name\""},
        {R"({"AgentSounds": {"All": [{"Type": "Dog", "All": [{"Name": "Dead", "Id": ""}]}]}})",
         "sound [0]: field \"Id\": empty"},
        {R"({"AgentSounds": {"All": [{"Type": "Dog", "Sounds": []}]}})", "field \"Sounds\": unknown field"},
        {R"({"AgentSounds": [{"Type": "Dog", "All": []}]})", "sounds.json AgentSounds: expected an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            (void)Read(c.text);
            // Reached when the table was read without an error. An exception of another type is
            // not caught below and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const Platform::DataException& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
    }
}

} // namespace SoundTablesTest
