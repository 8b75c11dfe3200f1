// The names the player gave to characters over the store: a new game's default, a rename kept
// across a restart, texts that hold less than a full record, and a damaged text.

#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "persistence/saves/ISaveFacade.h"
#include "persistence/saves/records/CharacterNamesProcessors.h"
#include "platform/core/LogSink.h"
#include "support/persistence/MemoryDataService.h"
#include "support/persistence/saves/NullSaveFacade.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Ecs::Shared::CharacterName;
using Saves::CharacterNamesSave;

// One run of the game: its Shared context over the store that outlives it.
struct GameRun {
    // The store is held by reference while the context is a plain member, so two runs over one
    // store share only what was written to it. The store must outlive the run.
    explicit GameRun(Support::Persistence::MemoryDataService& store) : data(store) {}

    void Start() { Saves::CharacterNamesLoadProcessor(data, shared).Initialize(); }
    void Save() {
        Support::Persistence::NullSaveFacade facade;
        Saves::CharacterNamesSaveProcessor(facade, data, shared).Save();
    }
    // Hands out a copy of the list, so a test can compare it without holding on to the context's
    // component. It expects Start to have filled the names first.
    std::vector<CharacterName> Names() { return shared.characterNames().List; }

    Support::Persistence::MemoryDataService& data;
    SharedContext shared;
};

TEST(CharacterNamesSaves, ANewGameNamesThePlayerPlayerAndWritesThatOneEntry) {
    Support::Persistence::MemoryDataService data;
    GameRun run(data);
    run.Start();
    ASSERT_TRUE(run.shared.hasCharacterNames());
    EXPECT_EQ(run.Names(), (std::vector<CharacterName>{{"Player", "Player", ""}}));
    EXPECT_EQ(Ecs::Shared::SharedContextExtensions::GetPlayerName(run.shared), std::optional<std::string>("Player"));
    run.Save();
    // The whole text is compared, so a change in field names, field order or spacing shows up here
    // as a change of the stored format.
    EXPECT_EQ(data.GetString(CharacterNamesSave::Key),
              R"({"List":[{"Character":"Player","Name":"Player","OldName":""}]})");
}

TEST(CharacterNamesSaves, RenamesComeBackAfterARestartWithTheirFormerNames) {
    Support::Persistence::MemoryDataService data;
    {
        GameRun first(data);
        first.Start();
        Ecs::Shared::SharedContextExtensions::ChangeCharacterName(first.shared, "Player", "Ada");
        // Only "Player" has an entry after the first start, so this rename has to add one for
        // "Dog". It lands behind the player's, and the restart must keep that order.
        Ecs::Shared::SharedContextExtensions::ChangeCharacterName(first.shared, "Dog", "Rex");
        first.Save();
    }
    GameRun second(data);
    second.Start();
    EXPECT_EQ(second.Names(), (std::vector<CharacterName>{{"Player", "Ada", "Ada"}, {"Dog", "Rex", ""}}));
}

TEST(CharacterNamesSaves, ShortTextsReadWhatTheyHold) {
    struct Case {
        const char* text;
        std::vector<CharacterName> names;
    };
    // The default entry is not a filler for an empty list: a readable object with no entries gives
    // no names at all. An entry that holds only "Character" is still kept.
    const Case cases[] = {
        {"", {{"Player", "Player", ""}}},
        {"{}", {}},
        {R"({"List":[]})", {}},
        {R"({"List":[{"Character":"Dog"}]})", {{"Dog", "", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Support::Persistence::MemoryDataService data;
        data.SetString(CharacterNamesSave::Key, c.text);
        GameRun run(data);
        // Capturing begins before Start, because the lines to be ruled out are those the load
        // itself would write.
        Platform::LogCapture log;
        run.Start();
        EXPECT_TRUE(log.Lines().empty());
        EXPECT_EQ(run.Names(), c.names);
    }
}

// A text that cannot be read does not stop the game: it is logged, kept beside the record, and the
// player gets the default name.
TEST(CharacterNamesSaves, ADamagedTextIsKeptAsABackupAndReadAsTheDefault) {
    // The texts break in different places: cut off in the middle, an object where the list
    // belongs, a number as an entry, a number as a name, and an array as the root.
    for (const std::string text : {R"({"List":[{"Character":"Player","Name":)", R"({"List":{"Character":"Dog"}})",
                                   R"({"List":[7]})", R"({"List":[{"Name":5}]})", R"([1])"}) {
        SCOPED_TRACE(text);
        Support::Persistence::MemoryDataService data;
        data.SetString(CharacterNamesSave::Key, text);
        GameRun run(data);
        {
            Platform::LogCapture log;
            run.Start();
            // This has to be an ASSERT, since front() on an empty list of lines is undefined
            // behaviour.
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_EQ(log.Lines().front().level, Platform::ELogLevel::Error);
            EXPECT_NE(log.Lines().front().text.find("CharacterNamesSave"), std::string::npos);
        }
        EXPECT_EQ(data.GetString("CharacterNamesSave.bak"), text);
        EXPECT_EQ(run.Names(), (std::vector<CharacterName>{{"Player", "Player", ""}}));
    }
}

TEST(CharacterNamesSaves, ASaveBeforeAnyLoadWritesNothing) {
    Support::Persistence::MemoryDataService data;
    GameRun run(data);
    // Without Start the context has no names component. The save must notice that and leave the
    // key absent rather than store an empty list.
    run.Save();
    EXPECT_FALSE(data.Has(CharacterNamesSave::Key));
}

} // namespace
