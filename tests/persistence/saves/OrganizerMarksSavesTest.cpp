// The new-item marks of the HUD organizer over the store: the stored text of a fresh and of a
// marked record, what each location's load puts on the Shared context, and a damaged text.

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "persistence/saves/ISaveFacade.h"
#include "persistence/saves/records/OrganizerMarksSave.h"
#include "persistence/saves/records/OrganizersMarksProcessors.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "support/persistence/MemoryDataService.h"
#include "support/persistence/saves/NullSaveFacade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Ecs::Shared::EHudOrganizerButton;
using Saves::OrganizerMarksSave;

// The save is compared with this text character for character, so key order, spacing and the order
// of the entries (0, 4, 1, 3, 2, 6, 5) are all part of the stored format. There is no entry for
// Type 7, the building.
constexpr const char* FreshText = R"({"Entries":[{"Type":0,"IsMarked":false,"HasCounter":false,"Counter":0},)"
                                  R"({"Type":4,"IsMarked":false,"HasCounter":false,"Counter":0},)"
                                  R"({"Type":1,"IsMarked":false,"HasCounter":false,"Counter":0},)"
                                  R"({"Type":3,"IsMarked":false,"HasCounter":false,"Counter":0},)"
                                  R"({"Type":2,"IsMarked":false,"HasCounter":false,"Counter":0},)"
                                  R"({"Type":6,"IsMarked":false,"HasCounter":false,"Counter":0},)"
                                  R"({"Type":5,"IsMarked":false,"HasCounter":false,"Counter":0}]})";

// The same text with one flag turned: Type 0, the inventory. It serves both as the expected result
// of a save and as the stored text that a run starts from.
constexpr const char* InventoryMarkedText = R"({"Entries":[{"Type":0,"IsMarked":true,"HasCounter":false,"Counter":0},)"
                                            R"({"Type":4,"IsMarked":false,"HasCounter":false,"Counter":0},)"
                                            R"({"Type":1,"IsMarked":false,"HasCounter":false,"Counter":0},)"
                                            R"({"Type":3,"IsMarked":false,"HasCounter":false,"Counter":0},)"
                                            R"({"Type":2,"IsMarked":false,"HasCounter":false,"Counter":0},)"
                                            R"({"Type":6,"IsMarked":false,"HasCounter":false,"Counter":0},)"
                                            R"({"Type":5,"IsMarked":false,"HasCounter":false,"Counter":0}]})";

// One run of the game: its project Shared context over the store that outlives it.
struct GameRun {
    explicit GameRun(Support::Persistence::MemoryDataService& store) : data(store) {}

    // What every location's container does when it starts.
    void EnterLocation() { Saves::OrganizersMarksLoadProcessor({data}, provider).Initialize(); }
    // The facade and the processor live for this one call, so what is written can come only from
    // the Shared context and the store. A run that ends without calling this leaves the store as
    // it was.
    void Save() {
        Support::Persistence::NullSaveFacade facade;
        Saves::OrganizersMarksSaveProcessor({data}, facade, provider).Save();
    }
    // Copies the set in its own iteration order, so tests that compare the result check order as
    // well as content. The marks entity has to exist first, which is why each test calls
    // EnterLocation before this.
    std::vector<EHudOrganizerButton> Marks() {
        std::vector<EHudOrganizerButton> marks;
        for (const EHudOrganizerButton type : shared.hudMarks().HashSet) marks.push_back(type);
        return marks;
    }
    void Mark(EHudOrganizerButton type, bool value) {
        Ecs::Shared::SharedContextExtensions::SetHudMark(shared, type, value);
    }

    // A reference, so that two runs built over one store see each other's saves, as two starts of
    // the game would.
    Support::Persistence::MemoryDataService& data;
    SharedContext shared;
    // Bound to the context above it, and members are built in declaration order, so it has to stay
    // below shared.
    Shared::SharedContextProvider provider{shared};
};

TEST(OrganizerMarksSaves, AFreshInstallStartsWithoutMarksAndWritesSevenUnmarkedEntries) {
    Support::Persistence::MemoryDataService data;
    GameRun run(data);
    run.EnterLocation();
    ASSERT_TRUE(run.shared.hasHudMarks()) << "the marks entity exists once the saved marks are loaded";
    EXPECT_TRUE(run.Marks().empty());
    run.Save();
    // A save without marks still writes the whole table of seven entries rather than an empty list
    // or nothing.
    EXPECT_EQ(data.GetString(OrganizerMarksSave::Key), FreshText);
}

TEST(OrganizerMarksSaves, MarksOtherThanBuildingComeBackAfterARestart) {
    Support::Persistence::MemoryDataService data;
    {
        // The block ends the first run and destroys its Shared context, so whatever the second run
        // shows has come through the store.
        GameRun first(data);
        first.EnterLocation();
        first.Mark(EHudOrganizerButton::Inventory, true);
        first.Mark(EHudOrganizerButton::Building, true);
        first.Save();
    }
    // Two marks were set but one is in the text: the building has no entry to hold its flag, and
    // the save passes over it without failing.
    EXPECT_EQ(data.GetString(OrganizerMarksSave::Key), InventoryMarkedText);

    GameRun second(data);
    second.EnterLocation();
    EXPECT_EQ(second.Marks(), std::vector<EHudOrganizerButton>{EHudOrganizerButton::Inventory});
}

TEST(OrganizerMarksSaves, StoredMarksComeBackInStoredOrder) {
    Support::Persistence::MemoryDataService data;
    {
        GameRun first(data);
        first.EnterLocation();
        // Marked in an order unlike the stored one, so a set that merely kept its insertion order
        // would fail the check below.
        for (const EHudOrganizerButton type : {EHudOrganizerButton::Mutations, EHudOrganizerButton::Storage,
                                               EHudOrganizerButton::Shop, EHudOrganizerButton::Directory})
            first.Mark(type, true);
        first.Save();
    }
    GameRun second(data);
    second.EnterLocation();
    // Loading walks the entries from first to last. Storage is Type 3 and stands fourth in the
    // text, so Shop comes before it, and Directory and Mutations, which stand in the last places,
    // come after it, although Mutations was marked first.
    EXPECT_EQ(second.Marks(),
              (std::vector<EHudOrganizerButton>{EHudOrganizerButton::Shop, EHudOrganizerButton::Storage,
                                                EHudOrganizerButton::Directory, EHudOrganizerButton::Mutations}));
}

TEST(OrganizerMarksSaves, ASecondLocationOfTheRunKeepsTheMarksClearedSinceTheStart) {
    Support::Persistence::MemoryDataService data;
    // The store keeps saying that the inventory is marked for the whole test, because nothing here
    // saves.
    data.SetString(OrganizerMarksSave::Key, InventoryMarkedText);
    GameRun run(data);
    run.EnterLocation();
    ASSERT_EQ(run.Marks(), std::vector<EHudOrganizerButton>{EHudOrganizerButton::Inventory});
    run.Mark(EHudOrganizerButton::Inventory, false);
    run.Mark(EHudOrganizerButton::Quests, true);
    // The second load finds marks already on the Shared context and has to leave them alone.
    // Reading the store again would bring Inventory back and lose Quests, neither of which has
    // been saved yet.
    run.EnterLocation();
    EXPECT_EQ(run.Marks(), std::vector<EHudOrganizerButton>{EHudOrganizerButton::Quests});
}

// A text that cannot be read does not stop the location: it is logged, kept once beside the
// record, and read as no marks; the next save writes a fresh record.
TEST(OrganizerMarksSaves, ADamagedTextIsKeptAsABackupAndReadAsNoMarks) {
    // In order: JSON cut in the middle of a word, an object where the list belongs, a type above
    // the range, a type below it, a string where a flag belongs, a number in place of an entry,
    // and a list as the root.
    const std::vector<std::string> damaged = {
        "{\"Entries\":[{\"Type\":0,\"IsMarked\":tru",
        R"({"Entries":{"Type":0}})",
        R"({"Entries":[{"Type":99,"IsMarked":true}]})",
        R"({"Entries":[{"Type":-1,"IsMarked":true}]})",
        R"({"Entries":[{"Type":0,"IsMarked":"yes"}]})",
        R"({"Entries":[7]})",
        R"([1,2])",
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        // A new store for each text, so that a backup left by one case cannot be taken for the
        // backup of the next.
        Support::Persistence::MemoryDataService data;
        data.SetString(OrganizerMarksSave::Key, text);
        GameRun run(data);
        {
            // Captures the load alone; the save further down is outside this block and its log is
            // not counted.
            Platform::LogCapture log;
            run.EnterLocation();
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_EQ(log.Lines().front().level, Platform::ELogLevel::Error);
            EXPECT_NE(log.Lines().front().text.find("NewItemsMarks"), std::string::npos) << log.Lines().front().text;
        }
        EXPECT_EQ(data.GetString("NewItemsMarks.bak"), text);
        // The marks entity is made even when the text could not be read, so code that asks for the
        // marks finds an empty set.
        ASSERT_TRUE(run.shared.hasHudMarks());
        EXPECT_TRUE(run.Marks().empty());
        run.Save();
        EXPECT_EQ(data.GetString(OrganizerMarksSave::Key), FreshText);
        // The save replaced the damaged record but not its backup, so the original text is still
        // there afterwards.
        EXPECT_EQ(data.GetString("NewItemsMarks.bak"), text);
    }
}

// Missing fields keep their defaults, as the engine's reader leaves them; a stored entry of the
// building is read like any other.
TEST(OrganizerMarksSaves, ShortTextsReadWhatTheyHold) {
    struct Case {
        const char* text;
        std::vector<EHudOrganizerButton> marks;
    };
    const Case cases[] = {
        {"", {}},
        {"{}", {}},
        {R"({"Entries":[]})", {}},
        {R"({"Entries":[{"IsMarked":true}]})", {EHudOrganizerButton::Inventory}},
        {R"({"Entries":[{"Type":7,"IsMarked":true},{"Type":2,"IsMarked":true}]})",
         {EHudOrganizerButton::Building, EHudOrganizerButton::Quests}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Support::Persistence::MemoryDataService data;
        data.SetString(OrganizerMarksSave::Key, c.text);
        GameRun run(data);
        Platform::LogCapture log;
        run.EnterLocation();
        // Leaving fields out is not damage: these texts load without a log line and, as checked
        // below, without a backup. An entry that has no Type counts as Type 0, so it marks the
        // inventory.
        EXPECT_TRUE(log.Lines().empty());
        EXPECT_EQ(run.Marks(), c.marks);
        EXPECT_FALSE(data.Has("NewItemsMarks.bak"));
    }
}

TEST(OrganizerMarksSaves, ARecordGivesTheEntryOfAStoredTypeAndRefusesTheBuilding) {
    OrganizerMarksSave save;
    // GetEntry hands out a reference into the record, so the flag set here shows up in Entries.
    // Quests is Type 2, which stands fifth in the stored order, hence index 4 and not 2.
    save.GetEntry(EHudOrganizerButton::Quests).IsMarked = true;
    EXPECT_TRUE(save.Entries[4].IsMarked);
    try {
        save.GetEntry(EHudOrganizerButton::Building);
        ADD_FAILURE() << "the building has no entry";
    } catch (const Platform::Exception& error) {
        // The message carries the name of the button rather than its number.
        EXPECT_STREQ(error.what(), "No entry for [Building]");
    }
}

} // namespace
