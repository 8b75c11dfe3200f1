/*
 * Drives the NPC record processors through whole runs over a data store and checks what ends up in
 * the records or in the store. A test typically puts a UniqueNpcSave, or hand-made bytes, under
 * the save's key, builds a Game on that store, calls Start to make the NPC records, then reads
 * those records or saves them and reads the store back. The table, the starting items and the
 * hand-made saves give different values for the same field, so a result shows which source it came
 * from. One test skips Start on purpose, to save a record made by hand.
 */
#include "ai/npc/unique/NpcSaveProcessors.h"

#include "ai/npc/entities/NpcContextExtensions.h"
#include "character/Character.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "persistence/saves/SaveFacade.h"
#include "persistence/saves/player/PlayerSceneSaveProcessors.h"
#include "platform/core/LogSink.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Preferences.h"
#include "support/persistence/Bytes.h"
#include "support/persistence/MemoryDataService.h"
#include "support/persistence/RecordRoundTrip.h"
#include "support/persistence/SaveFileFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace NpcSaveProcessorsTest {

namespace {

using Ecs::Npc::ENpcState;
using Ecs::Npc::EPetStateDuringMutantAttack;
using Ecs::Npc::NpcCharacterSaveProcessor;
using Ecs::Npc::NpcContextLoadProcessor;
using Ecs::Npc::NpcContextSaveProcessor;
using Ecs::Npc::NpcDatabase;
using Ecs::Npc::NpcId;
using Ecs::Npc::UniqueNpcEntry;
using Ecs::Npc::UniqueNpcSave;
using Ecs::Shared::EWeaponType;
using ValueType = Orvantis::Languages::Talmis::Value::EType;

// The dog starts with a bone; the others with nothing.
class Bones final : public Ecs::Umpire::Systems::IStartingInventoryProcessor {
public:
    // Appends to the list it is given and leaves it untouched for other ids, so Ann's empty
    // inventory in a new game means that nothing was added. A Dog record with no items therefore
    // shows that starting items were not handed out.
    void Fill(const std::string& characterId, std::vector<Saves::ItemSaveEntry>& entries) const override {
        if (characterId != "Dog") return;
        Saves::ItemSaveEntry bone;
        bone.Id = Zelk::Storekeeper::ItemId("Bone");
        bone.Quantity = 2;
        entries.push_back(bone);
    }
};

// Builds the table rows shared by the tests. List holds three ids and Additional two, so a start
// gives two records, not three. Health differs per character (80, 60, 10), which lets a test tell
// whose row a sheet was made from.
NpcDatabase::Tables Tables() {
    NpcDatabase::Tables tables;
    for (const auto& [id, health] : {std::pair{"Dog", 80}, std::pair{"Ann", 60}, std::pair{"Ghost", 10}}) {
        auto parameters = std::make_shared<Ecs::Npc::NpcParameters>();
        parameters->Level = 1;
        parameters->Health = health;
        Ecs::Npc::NpcEntry entry;
        entry.Id = NpcId(id);
        entry.Settings = {parameters};
        tables.List.push_back(entry);
    }
    // Ghost has an NPC row but is no longer a named character.
    for (const auto& [id, location, point] :
         {std::tuple{"Dog", "Location.Base", "Kennel"}, std::tuple{"Ann", "Location.Camp", "Gate"}}) {
        Ecs::Npc::NpcAdditionalEntry row;
        row.Id = NpcId(id);
        row.StartLocation = Plan::LocationId(std::string(location));
        row.StartPoint = point;
        tables.Additional.push_back(row);
    }
    // Ann alone has a start state. Dog has none, so its state in a new game stays None.
    Ecs::Npc::NpcStartStateData ann;
    ann.Id = NpcId("Ann");
    ann.State = ENpcState::Talk;
    Ecs::Npc::SerializableValue met;
    met.Type = ValueType::Bool;
    met.Boolean = true;
    Ecs::Npc::SerializableValue count;
    count.Type = ValueType::Number;
    count.Number = 2;
    // The order matters: a test expects the names back as "met", "count", which is neither sorted
    // nor reversed.
    ann.Variables = {{"met", met}, {"count", count}};
    tables.StartStates.push_back(ann);
    return tables;
}

// The project's side of a run: the store, the records and the table.
struct Game {
    // Keeps a reference to the store, so the store must outlive the Game. Two Games built on the
    // same store act as two runs of the program, the second seeing what the first one saved.
    explicit Game(Zelk::DataService::IDataService& store) : data(store) {}

    // The load processor is a temporary: it fills the records inside Initialize and is gone when
    // the statement ends. What lasts is in contexts.npc().
    void Start() { NpcContextLoadProcessor({data, database, bones}, records).Initialize(); }
    // Calls the processor's Save directly, without going through the facade, so no other save step
    // runs and the records are written just as they stand.
    void SaveRecords() { NpcContextSaveProcessor({data}, facade, records).Save(); }
    NpcEntity* Record(const char* id) { return GetEntityWithNpcId(contexts.npc(), NpcId(id)); }

    Zelk::DataService::IDataService& data;
    ::Contexts contexts;
    // Members are built in the order they are declared, so contexts must stay above this provider,
    // which is made from it. For the same reason folder comes before preferences, and bus and
    // preferences come before facade.
    Ecs::Npc::NpcContextProvider records{contexts};
    NpcDatabase database{Tables()};
    Bones bones;
    Platform::Di::SignalBus bus{"Project"};
    Support::Engine::TempFolder folder;
    Platform::Engine::PreferenceStore preferences{folder.Path()};
    Saves::SaveFacade facade{bus, preferences};
};

// Reads back what is in the store under the save's key, passing an empty save as the default
// value.
UniqueNpcSave Stored(Zelk::DataService::IDataService& data) {
    return data.GetBinaryObject<UniqueNpcSave>(UniqueNpcSave::Key, UniqueNpcSave{});
}

// Fills an entry with values that differ from the table's: "Hut" against Dog's "Kennel" and Ann's
// "Gate", Ranged against Melee, take count 4 against 0. The null argument means that no sheet was
// saved. The returned reference points into save.Entries, so finish with it before adding another
// entry.
UniqueNpcEntry& SaveEntry(UniqueNpcSave& save, const std::string& name, ENpcState state) {
    return save.Set(name, Plan::LocationId(std::string("Location.Camp")), "Hut", state, {}, EWeaponType::Ranged,
                    nullptr, 4, EPetStateDuringMutantAttack::Helps);
}

TEST(NpcContextLoadProcessor, ANewGameStartsEveryNamedCharacterFromTheTable) {
    Support::Persistence::MemoryDataService data;
    Game run(data);
    run.Start();
    // Dog and Ann. Ghost is in the List table but has no Additional row, so it gets no record.
    EXPECT_EQ(run.contexts.npc().GetEntities().size(), 2u);

    NpcEntity* dog = run.Record("Dog");
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(dog->name().Value, "Dog");
    EXPECT_EQ(dog->level().Value, 1);
    EXPECT_EQ(dog->whereabouts().Name.ToString(), "Location.Base");
    EXPECT_EQ(dog->whereabouts().Point, "Kennel");
    EXPECT_EQ(dog->npcState().Value, ENpcState::None);
    ASSERT_EQ(dog->inventory().Items.size(), 1u);
    EXPECT_EQ(dog->inventory().Items[0].Id, Zelk::Storekeeper::ItemId("Bone"));
    EXPECT_EQ(dog->lastWeaponType().Type, EWeaponType::Melee);
    EXPECT_EQ(dog->petTakeCount().Value, 0);
    // In a new game the component is absent altogether, which is not the same as being present
    // with the value None.
    EXPECT_FALSE(dog->hasPetStateDuringMutantAttack());
    const auto& sheet = dog->saveCharacter();
    EXPECT_EQ(sheet.Level, 1);
    // Level and health come from the character's table row; experience starts at 0 and the four
    // needs at 100.
    EXPECT_EQ(sheet.Health, 80.0f);
    EXPECT_EQ(sheet.Experience, 0.0f);
    EXPECT_EQ(sheet.Hunger, 100.0f);
    EXPECT_EQ(sheet.Psyche, 100.0f);
    EXPECT_EQ(sheet.Stamina, 100.0f);
    EXPECT_EQ(sheet.Thirst, 100.0f);
    EXPECT_TRUE(sheet.Mutations.empty());

    NpcEntity* ann = run.Record("Ann");
    ASSERT_NE(ann, nullptr);
    EXPECT_EQ(ann->npcState().Value, ENpcState::Talk);
    EXPECT_EQ(ann->whereabouts().Point, "Gate");
    EXPECT_TRUE(ann->inventory().Items.empty());
    // Collects the names in the dictionary's own order, to check that it keeps the order of
    // insertion.
    std::vector<std::string> names;
    for (const auto& entry : ann->variables().Dictionary.Entries()) names.push_back(entry.first);
    EXPECT_EQ(names, (std::vector<std::string>{"met", "count"}));
    const auto* met = ann->variables().Dictionary.Find("met");
    const auto* count = ann->variables().Dictionary.Find("count");
    ASSERT_TRUE(met != nullptr && count != nullptr);
    EXPECT_TRUE(met->Boolean);
    EXPECT_EQ(count->Number, 2);
}

// A saved character keeps its place, state, items and sheet; its start state only fills a None state,
// and its saved variables give way to the start state's.
TEST(NpcContextLoadProcessor, SavedCharactersComeBackAsTheyWereLeft) {
    Support::Persistence::MemoryDataService data;
    UniqueNpcSave save;
    UniqueNpcEntry& ann = SaveEntry(save, "Ann", ENpcState::Follow);
    Ecs::Npc::SerializableValue old;
    old.Type = ValueType::Null;
    // The start state has no variable of this name, so finding "old" after the start would mean
    // that saved variables had been kept.
    ann.Values->Insert("old", old);
    auto sheet = std::make_shared<Ecs::Shared::SaveCharacterComponent>();
    sheet->Level = 5;
    sheet->Health = 12;
    ann.Character = sheet;
    // Dog is saved without items and without a sheet, so it shows what a start fills in for a
    // saved character: a sheet, but no bone.
    SaveEntry(save, "Dog", ENpcState::None);
    data.SetBinaryObject(UniqueNpcSave::Key, save);

    Game run(data);
    run.Start();
    NpcEntity* record = run.Record("Ann");
    ASSERT_NE(record, nullptr);
    // The table's start state for Ann is Talk; the saved Follow wins because it is not None.
    EXPECT_EQ(record->npcState().Value, ENpcState::Follow);
    EXPECT_EQ(record->whereabouts().Name.ToString(), "Location.Camp");
    EXPECT_EQ(record->whereabouts().Point, "Hut");
    EXPECT_EQ(record->lastWeaponType().Type, EWeaponType::Ranged);
    EXPECT_EQ(record->petTakeCount().Value, 4);
    EXPECT_EQ(record->saveCharacter().Level, 5);
    EXPECT_EQ(record->saveCharacter().Health, 12.0f);
    EXPECT_EQ(record->petStateDuringMutantAttack().Value, EPetStateDuringMutantAttack::Helps);
    EXPECT_FALSE(record->variables().Dictionary.Contains("old"));
    EXPECT_TRUE(record->variables().Dictionary.Contains("met"));
    // A saved character gets no new starting items.
    EXPECT_TRUE(run.Record("Dog")->inventory().Items.empty());
    // No sheet was saved for Dog, so it gets the table's level 1.
    EXPECT_EQ(run.Record("Dog")->saveCharacter().Level, 1);
}

TEST(NpcContextLoadProcessor, AVersionOneEntryLoadsWithTheDefaultsOfWhatItLacks) {
    Support::Persistence::MemoryDataService data;
    // Writes an entry by hand in an older layout: record version 0, one entry, entry version 1,
    // three short strings, the state and a count of zero variables. The bytes end there, so a
    // reader that expected items, weapon, sheet, take count or pet state would run past the end.
    struct VersionOne final : Zelk::DataService::IBinarySerializableObject {
        void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override {
            writer.Put(std::uint8_t{0});
            writer.Put(std::int16_t{1});
            writer.Put(std::uint8_t{1});
            writer.PutStringByte("Dog");
            writer.PutStringByte("Location.Camp");
            writer.PutStringByte("Yard");
            writer.Put(static_cast<std::uint8_t>(ENpcState::Stay));
            writer.Put(std::int16_t{0});
        }
        // The interface requires this override; the test just writes the object.
        void Deserialize(QuorvelLib::Utils::NetDataReader&) override {}
    };
    data.SetBinaryObject(UniqueNpcSave::Key, VersionOne{});
    Game run(data);
    run.Start();
    NpcEntity* dog = run.Record("Dog");
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(dog->whereabouts().Point, "Yard");
    EXPECT_EQ(dog->npcState().Value, ENpcState::Stay);
    // Having no stored item list does not make the character new: it is in the save, so the bone
    // is not given.
    EXPECT_TRUE(dog->inventory().Items.empty());
    EXPECT_EQ(dog->lastWeaponType().Type, EWeaponType::Melee);
    EXPECT_EQ(dog->saveCharacter().Level, 1);
    EXPECT_EQ(dog->saveCharacter().Health, 80.0f);
    EXPECT_EQ(dog->petTakeCount().Value, 0);
    // Unlike in a new game, the component exists here. The entry lacks the field, the field reads
    // as None, and None is loaded as a real value.
    ASSERT_TRUE(dog->hasPetStateDuringMutantAttack());
    EXPECT_EQ(dog->petStateDuringMutantAttack().Value, EPetStateDuringMutantAttack::None);
}

TEST(NpcContextLoadProcessor, ACharacterGoneFromTheTableIsDroppedAfterOneStartAndSave) {
    Support::Persistence::MemoryDataService data;
    UniqueNpcSave save;
    SaveEntry(save, "Ghost", ENpcState::Stay);
    SaveEntry(save, "Dog", ENpcState::Stay);
    data.SetBinaryObject(UniqueNpcSave::Key, save);
    // Start is expected to remove this key; the test looks at whether the key is still there, not
    // at its text.
    data.SetString(NpcContextLoadProcessor::OldLocationsKey, "old");

    Game run(data);
    run.Start();
    EXPECT_EQ(run.Record("Ghost"), nullptr);
    EXPECT_FALSE(data.Has(NpcContextLoadProcessor::OldLocationsKey));
    run.SaveRecords();
    // The stored record follows the live records and is not merged with the older one, so Ghost,
    // who had no record after the start, disappears. Dog comes from the save and Ann, who had no
    // entry, from the table.
    const UniqueNpcSave stored = Stored(data);
    EXPECT_EQ(stored.Find("Ghost"), nullptr);
    ASSERT_EQ(stored.Entries.size(), 2u);
    EXPECT_EQ(stored.Entries[0].Name, "Dog");
    EXPECT_EQ(stored.Entries[1].Name, "Ann");
}

// An unreadable record is kept under ".bak" and the characters start as in a new game, so the next
// save does not silently destroy them.
TEST(NpcContextLoadProcessor, AnUnreadableRecordIsKeptAsABackupAndTheCharactersStartAnew) {
    const Tests::Persistence::Bytes good = Tests::Persistence::Write([] {
        UniqueNpcSave save;
        SaveEntry(save, "Dog", ENpcState::Stay);
        return save;
    }());
    Tests::Persistence::Bytes wrongVersion = good;
    // Byte 0 is the version of the whole record, which is written as 0.
    wrongVersion[0] = 3;
    // The entry ends with a four-byte take count and a one-byte pet state. Dropping three bytes
    // removes the pet state and half of the take count, so the reader runs out inside a number.
    const Tests::Persistence::Bytes cut(good.begin(), good.end() - 3);
    Tests::Persistence::Bytes objectValue = good;
    // One value, of the Object kind, in place of an empty list: count 1, key "k", version 0, type 5.
    const std::size_t valueCount = 3 + 1 + 4 + 14 + 4 + 1;
    // The offset is 27: record head 3, entry version 1, "Dog" 4, "Location.Camp" 14, "Hut" 4,
    // state 1. The count takes bytes 27 and 28, so setting byte 27 to 1 makes it one, and the
    // value goes in at 29.
    objectValue[valueCount] = 1;
    const Tests::Persistence::Bytes value = {1, 0, 0, 0, 'k', 0, 5};
    objectValue.insert(objectValue.begin() + static_cast<std::ptrdiff_t>(valueCount + 2), value.begin(), value.end());

    const struct {
        const char* damage;
        Tests::Persistence::Bytes bytes;
    } cases[] = {{"wrong version", wrongVersion}, {"cut short", cut}, {"Object value", objectValue}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        // Puts the bytes one by one with no length in front, so the store holds exactly the
        // damaged record.
        struct Raw final : Zelk::DataService::IBinarySerializableObject {
            Tests::Persistence::Bytes bytes;
            void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override {
                for (const std::uint8_t b : bytes) writer.Put(b);
            }
            void Deserialize(QuorvelLib::Utils::NetDataReader&) override {}
        } raw;
        raw.bytes = c.bytes;
        Support::Persistence::MemoryDataService data;
        data.SetBinaryObject(UniqueNpcSave::Key, raw);

        // The capture must exist before Start, since the error it counts is logged while loading.
        Platform::LogCapture log;
        Game run(data);
        run.Start();
        EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
        const auto* dog2 = run.Record("Dog");
        ASSERT_NE(dog2, nullptr);
        // The undamaged entry said "Hut". "Kennel" and the single bone show that nothing of the
        // unreadable record was used, and that Dog was treated as new.
        EXPECT_EQ(dog2->whereabouts().Point, "Kennel");
        EXPECT_EQ(dog2->inventory().Items.size(), 1u);
        EXPECT_TRUE(data.Has(std::string(UniqueNpcSave::Key) + ".bak"));
    }
}

TEST(NpcContextLoadProcessor, ACharacterSavedTwiceIsMadeOnce) {
    Support::Persistence::MemoryDataService data;
    UniqueNpcSave save;
    SaveEntry(save, "Dog", ENpcState::Stay);
    // Set would update the known name instead of adding a second entry, so the duplicate is pushed
    // into the list directly. The two differ in Point, which shows that the first one wins and the
    // second is reported as an error.
    save.Entries.push_back(save.Entries[0]);
    save.Entries[1].Point = "Second";
    data.SetBinaryObject(UniqueNpcSave::Key, save);
    Platform::LogCapture log;
    Game run(data);
    run.Start();
    const auto* dog3 = run.Record("Dog");
    ASSERT_NE(dog3, nullptr);
    EXPECT_EQ(dog3->whereabouts().Point, "Hut");
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
}

// Makes a character as it exists in a scene: the level sits in the Character component and the
// other figures in components of their own. The fixed figures all differ (7, 40, 30, 20, 10), so
// two fields swapped while copying would show.
UmpireEntity& SpawnedSheet(UmpireContext& umpire, const std::string& alias, std::int32_t level, float health) {
    UmpireEntity& sheet = *umpire.CreateEntity();
    sheet.AddAlias(alias);
    auto character = std::make_shared<Ecs::Umpire::Character>();
    character->Level = level;
    sheet.AddCharacter(character);
    sheet.AddHealth(health);
    sheet.AddExperience(7);
    sheet.AddHunger(40);
    sheet.AddPsyche(30);
    sheet.AddStamina(20);
    sheet.AddThirst(10);
    return sheet;
}

TEST(NpcCharacterSaveProcessor, ASpawnedCharactersSheetIsCopiedAndAnAbsentOneLeft) {
    Support::Persistence::MemoryDataService data;
    Game run(data);
    run.Start();
    ::Contexts scene;
    SpawnedSheet(scene.umpire(), "Dog", 3, 55);
    SpawnedSheet(scene.umpire(), "Dog", 9, 1); // a second sheet of the id: the first one counts
    // This alias has no NPC record, so the save has to pass over it.
    SpawnedSheet(scene.umpire(), "Bandit", 2, 5);

    NpcCharacterSaveProcessor({scene.umpire()}, run.facade, run.records).Save();
    const auto& dog = run.Record("Dog")->saveCharacter();
    EXPECT_EQ(dog.Level, 3);
    EXPECT_EQ(dog.Health, 55.0f);
    EXPECT_EQ(dog.Experience, 7.0f);
    EXPECT_EQ(dog.Hunger, 40.0f);
    EXPECT_EQ(dog.Psyche, 30.0f);
    EXPECT_EQ(dog.Stamina, 20.0f);
    EXPECT_EQ(dog.Thirst, 10.0f);
    // Ann has a record but no sheet in the scene, so the values from the start, level 1 and health
    // 60, stay.
    EXPECT_EQ(run.Record("Ann")->saveCharacter().Level, 1);
    EXPECT_EQ(run.Record("Ann")->saveCharacter().Health, 60.0f);
}

// In one save pass the sheets (5) and the items (15) are copied before the records are written (10000).
TEST(NpcSaveProcessors, OneSavePassWritesTheSheetsAndItemsTakenInThatPass) {
    Support::Persistence::MemoryDataService data;
    Game run(data);
    run.Start();
    // Makes sure there is a bone to lose; otherwise the empty inventory at the end would prove
    // nothing.
    ASSERT_EQ(run.Record("Dog")->inventory().Items.size(), 1u);
    ::Contexts scene;
    SpawnedSheet(scene.umpire(), "Dog", 4, 33);
    // The dog walks about here and holds no containers: its items are now none.
    GameEntity& body = *scene.game().CreateEntity();
    body.AddId(InstanceId(77));
    body.AddNpc(NpcId("Dog"));
    // Registered in the reverse of their run order.
    NpcContextSaveProcessor write({data}, run.facade, run.records);
    Saves::UniqueNpcInventorySaveProcessor items({scene.storekeeper(), scene.game()}, run.facade, run.records);
    NpcCharacterSaveProcessor snapshot({scene.umpire()}, run.facade, run.records);
    for (Saves::ASaveProcess* process : std::initializer_list<Saves::ASaveProcess*>{&write, &items, &snapshot})
        process->Initialize();
    EXPECT_TRUE(run.facade.Save());
    const UniqueNpcSave stored = Stored(data);
    const UniqueNpcEntry* dog = stored.Find("Dog");
    ASSERT_NE(dog, nullptr);
    ASSERT_NE(dog->Character, nullptr);
    EXPECT_EQ(dog->Character->Level, 4);
    EXPECT_EQ(dog->Character->Health, 33.0f);
    EXPECT_TRUE(dog->Inventory.empty());
    const auto* ann2 = stored.Find("Ann");
    ASSERT_NE(ann2, nullptr);
    // Ann has neither a sheet nor a body in the scene, so her record is written with the values
    // from the start.
    EXPECT_EQ(ann2->Character->Health, 60.0f);
    for (Saves::ASaveProcess* process : std::initializer_list<Saves::ASaveProcess*>{&snapshot, &items, &write})
        process->Dispose();
}

TEST(NpcContextSaveProcessor, ASaveAndARestartGiveTheSameRecords) {
    Support::Persistence::SaveFileFixture files;
    // Both services come from the same fixture, so what the first one saves to file is what the
    // second one loads. The inner block ends the first run before the second begins.
    auto first = files.Make();
    {
        Game run(*first);
        run.Start();
        NpcEntity& ann = *run.Record("Ann");
        ann.ReplaceWhereabouts(Plan::LocationId(std::string("Location.Mill")), "Door");
        ann.ReplaceNpcState(ENpcState::QuestDone);
        ann.ReplaceLastWeaponType(EWeaponType::Fists);
        ann.ReplacePetTakeCount(6);
        // The arguments are level, health, experience, hunger, psyche, stamina, thirst and
        // mutations. The checks below take the first and the last number, 2 and 80.
        ann.ReplaceSaveCharacter(2, 44, 5, 50, 60, 70, 80, {});
        // Added, not replaced, because a character started from the table does not have this
        // component yet.
        ann.AddPetStateDuringMutantAttack(EPetStateDuringMutantAttack::Dead);
        run.SaveRecords();
        // SaveRecords only puts the record into the service; this call writes the service's data
        // out, and without it the second run would start as a new game.
        ASSERT_TRUE(first->Save().Ok());
    }
    auto second = files.Make();
    second->Load();
    Game run(*second);
    run.Start();
    NpcEntity* ann = run.Record("Ann");
    ASSERT_NE(ann, nullptr);
    EXPECT_EQ(ann->whereabouts().Name.ToString(), "Location.Mill");
    EXPECT_EQ(ann->whereabouts().Point, "Door");
    EXPECT_EQ(ann->npcState().Value, ENpcState::QuestDone);
    EXPECT_EQ(ann->lastWeaponType().Type, EWeaponType::Fists);
    EXPECT_EQ(ann->petTakeCount().Value, 6);
    EXPECT_EQ(ann->saveCharacter().Level, 2);
    EXPECT_EQ(ann->saveCharacter().Thirst, 80.0f);
    EXPECT_EQ(ann->petStateDuringMutantAttack().Value, EPetStateDuringMutantAttack::Dead);
    const auto* dog4 = run.Record("Dog");
    ASSERT_NE(dog4, nullptr);
    EXPECT_EQ(dog4->inventory().Items.size(), 1u);
    EXPECT_EQ(dog4->inventory().Items[0].Quantity, 2);
    // An absent component is stored as Default, and Default loads as absent again. Storing None
    // instead would bring the component back on the next start.
    EXPECT_FALSE(dog4->hasPetStateDuringMutantAttack());
}

// A record made elsewhere without every saved component is still written, with a warning naming it.
TEST(NpcContextSaveProcessor, ARecordWithoutSomeComponentsIsSavedWithTheNewEntryValues) {
    Support::Persistence::MemoryDataService data;
    Game run(data);
    // Start is not called, so this record has an id but none of the components a start would add.
    Ecs::Npc::NpcContextExtensions::Create(run.contexts.npc(), NpcId("Dog"));
    Platform::LogCapture log;
    run.SaveRecords();
    ASSERT_EQ(log.Count(Platform::ELogLevel::Warning), 1u);
    EXPECT_NE(log.Lines().at(0).text.find("\"Dog\""), std::string::npos);
    EXPECT_NE(log.Lines().at(0).text.find("SaveCharacter"), std::string::npos);

    const UniqueNpcSave stored = Stored(data);
    ASSERT_EQ(stored.Entries.size(), 1u);
    const UniqueNpcEntry& dog = stored.Entries[0];
    // With no whereabouts on the record, the place comes from Dog's table row.
    EXPECT_EQ(dog.Scene.ToString(), "Location.Base");
    EXPECT_EQ(dog.State, ENpcState::None);
    EXPECT_EQ(dog.LastWeaponType, EWeaponType::Melee);
    EXPECT_EQ(dog.Character, nullptr);
    EXPECT_EQ(dog.PetStateDuringMutantAttack, EPetStateDuringMutantAttack::Default);

    // The next start makes its sheet from the table.
    Game next(data);
    next.Start();
    // The entry was saved without a sheet, so the health is the table's 80 and not 0.
    EXPECT_EQ(next.Record("Dog")->saveCharacter().Health, 80.0f);
}

} // namespace

} // namespace NpcSaveProcessorsTest
