// The save slots: which file each button writes, the copy of the live save, the load put in place
// through the save service (what the next start loads), the refusals, and the saves a load stops.

#include "debug/cheats/saves/SaveCheats.h"

#include "persistence/dataservice/FileDataService.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "support/debug/cheats/CheatFixture.h"
#include "support/persistence/SaveFileFixture.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace SaveCheatsTest {

using CheatFixture::Must;
using Zelk::DataService::FileDataService;
namespace Files = Platform::Engine::Files;

// Runs the save cheats against real files in a temporary folder and compares whole file contents
// to see what moved where. The fixture writes a live save of three cards, draws the buttons, and
// answers the recorded popups by running their actions. The cheat and the store work on the same
// folder, and a load also makes the store refuse further saves. Bytes turns an unreadable file
// into a marker text, so comparing a missing file with a real one fails cleanly.
std::string Bytes(const std::filesystem::path& path) {
    auto read = Files::ReadWhole(path);
    return read ? *read : std::string("<missing>");
}

// Joins a real store, an application and a popup recorder over one temporary folder. A slot press
// just records a question; the copying happens when PressPopup runs the matching button's action.
class SaveSlots : public ::testing::Test {
protected:
    SaveSlots() {
        // A live save must exist before any slot can be written, so each test starts with one of
        // three cards.
        Save(3);
        cheats->Create(panel.drawer);
    }

    // The store the game runs on writes a save holding that many cards.
    void Save(std::int32_t cards) {
        store->SetInt("Cards", cards);
        // A fatal assertion returns from this helper alone, not from the test or constructor that
        // called it.
        ASSERT_TRUE(store->Save().Ok());
    }
    std::filesystem::path Folder() const { return files.folder.Path(); }
    // Slots, the live save, its digest and its backup lie side by side in the same folder, so a
    // file name is enough to reach them.
    std::filesystem::path Sibling(std::string_view name) const { return Folder() / name; }

    void Press(const std::string& label) {
        CheatFixture::Panel::Click(Must(CheatFixture::Panel::Find(panel.root, label)));
    }
    // The last popup's texts: its labels, then its buttons' labels.
    std::vector<std::string> Texts() const {
        // Texts are collected in block order, so the comparisons below also check the order in
        // which the popup shows them.
        std::vector<std::string> texts;
        for (const auto& block : Must(popups.flushed.back().data.get()).Blocks) {
            if (auto* label = dynamic_cast<Ui::Popup::TextPopupBlock*>(block.get())) texts.push_back(label->Label.Text);
            if (auto* button = dynamic_cast<Ui::Popup::ButtonPopupBlock*>(block.get()))
                texts.push_back(button->Label.Text);
        }
        return texts;
    }
    // Works on the latest popup and runs each action of a button with this label. A label that
    // matches nothing runs nothing, so a test has to check the effect afterwards. The recorded
    // popup stays in the list and can be answered again.
    void PressPopup(const std::string& label) {
        for (const auto& block : Must(popups.flushed.back().data.get()).Blocks)
            if (auto* button = dynamic_cast<Ui::Popup::ButtonPopupBlock*>(block.get());
                button != nullptr && button->Label.Text == label)
                for (const auto& action : button->Actions) action();
    }
    // The slot button pressed and confirmed.
    void Confirmed(const std::string& label) {
        // The press must come first, as it records the popup that the answer is then looked up in.
        Press(label);
        PressPopup("Да");
    }

    // Declared first because the store and the application below take their folder from it.
    Support::Persistence::SaveFileFixture files;
    std::unique_ptr<FileDataService> store = files.Make();
    Platform::Engine::Application application{{.persistentDataPath = files.folder.Path()}};
    PopupTests::RecordingPopupBuilder popups;
    CheatFixture::Panel panel;
    std::unique_ptr<Ui::Cheats::SaveCheats> cheats =
        std::make_unique<Ui::Cheats::SaveCheats>(Ui::Cheats::SaveCheatsNeeds{popups, application, *store});
};

TEST_F(SaveSlots, EachLabelAsksForItsNumberAndWritesTheSlotOneBelow) {
    struct Case {
        const char* label;
        const char* question;
        const char* slot;
    };
    // Labels count from 1 and files from 0: "Save\n3" asks about slot [3] and writes
    // save_2.sqlite. The first, middle and last slots are tried.
    for (const Case& row : {Case{"Save\n1", "Сохранить в слот [1]?", "save_0.sqlite"},
                            Case{"Save\n3", "Сохранить в слот [3]?", "save_2.sqlite"},
                            Case{"Save\n5", "Сохранить в слот [5]?", "save_4.sqlite"}}) {
        SCOPED_TRACE(row.label);
        Press(row.label);
        EXPECT_EQ(Texts(), (std::vector<std::string>{row.question, "Да", "Нет"}));
        EXPECT_TRUE(popups.flushed.back().showImmediate);
        EXPECT_FALSE(popups.flushed.back().isSingle);
        // Nothing is written until the answer is yes.
        EXPECT_FALSE(Files::Exists(Sibling(row.slot)));
        PressPopup("Нет");
        EXPECT_FALSE(Files::Exists(Sibling(row.slot)));
        // Answers the same recorded popup a second time, now with yes, so no second press is
        // needed.
        PressPopup("Да");
        // The slot has to be an exact copy of the live save, byte for byte.
        EXPECT_EQ(Bytes(Sibling(row.slot)), Bytes(Sibling(FileDataService::FileName)));
    }
    Press("Load\n5");
    EXPECT_EQ(Texts().front(), "Загрузить слот [5]?");
}

TEST_F(SaveSlots, SavingTwiceOverwritesTheSlotWithTheLaterSave) {
    Confirmed("Save\n2");
    // Kept to prove that the second save changed the slot; matching the live file alone would not
    // show that there had been an earlier version.
    const std::string first = Bytes(Sibling("save_1.sqlite"));
    Save(9);
    Confirmed("Save\n2");
    EXPECT_NE(Bytes(Sibling("save_1.sqlite")), first);
    EXPECT_EQ(Bytes(Sibling("save_1.sqlite")), Bytes(Sibling(FileDataService::FileName)));
}

TEST_F(SaveSlots, ALinkPlantedAtTheSlotIsReplacedNotWrittenThrough) {
    Support::Engine::TempFolder elsewhere;
    const std::filesystem::path outside = elsewhere.Path() / "victim";
    ASSERT_TRUE(Files::WriteAtomically(outside, "keep me").Ok());
    // The link sits where slot 1 will be written, so writing through it would change the file in
    // the other folder.
    std::filesystem::create_symlink(outside, Sibling("save_0.sqlite"));
    Confirmed("Save\n1");
    EXPECT_EQ(Bytes(outside), "keep me");
    // A matching content check would also pass through a link, so the slot must be shown to be a
    // file of its own.
    EXPECT_FALSE(std::filesystem::is_symlink(Sibling("save_0.sqlite")));
    EXPECT_EQ(Bytes(Sibling("save_0.sqlite")), Bytes(Sibling(FileDataService::FileName)));
}

TEST_F(SaveSlots, WithoutALiveSaveOrASlotFileOnlyTheErrorIsLogged) {
    std::filesystem::remove(Sibling(FileDataService::FileName));
    Platform::LogCapture logs;
    // Called directly with the zero-based slot number, which skips the question and gives access
    // to the returned status.
    EXPECT_FALSE(cheats->Save(0).Ok());
    EXPECT_FALSE(Files::Exists(Sibling("save_0.sqlite")));
    EXPECT_FALSE(cheats->Load(3).Ok());
    EXPECT_FALSE(Files::Exists(Sibling(FileDataService::FileName)));
    // One error for each refused call; the lines read below rely on both being there, with the
    // save's error first.
    ASSERT_EQ(logs.Count(Platform::ELogLevel::Error), 2u);
    EXPECT_NE(logs.Lines()[0].text.find("[SaveCheats] Save file does not exists!\n" +
                                        Sibling(FileDataService::FileName).string()),
              std::string::npos);
    EXPECT_NE(logs.Lines()[1].text.find("[SaveCheats] Save file save_'3'.sqlite does not exists!\n" +
                                        Sibling("save_3.sqlite").string()),
              std::string::npos);
    // A load that found no file must not block later saves.
    EXPECT_FALSE(Ui::Cheats::SaveCheats::SaveDisabledByLoad());
    EXPECT_TRUE(popups.flushed.empty());
}

TEST_F(SaveSlots, ALoadedSlotIsWhatTheNextStartLoadsWithTheReplacedSaveAsThePreviousGeneration) {
    Confirmed("Save\n1");
    // The live save now differs from slot 1, which still holds three cards, so the load has a
    // visible effect.
    Save(7);
    // Taken before the load, because the load moves this content out of the live file.
    const std::string replaced = Bytes(Sibling(FileDataService::FileName));
    Confirmed("Load\n1");
    EXPECT_TRUE(Ui::Cheats::SaveCheats::SaveDisabledByLoad());
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Сохранение восстановлено",
                                                 "Сохранения отключены до перезагрузки локации. Перезагрузи игру.",
                                                 "Закрыть игру"}));
    EXPECT_FALSE(popups.flushed.back().showImmediate);
    // The game still runs on seven cards: its save would put them back over the slot.
    EXPECT_FALSE(store->Save().Ok());
    EXPECT_EQ(Bytes(Sibling(FileDataService::FileName)), Bytes(Sibling("save_0.sqlite")));

    // A second store over the same folder plays the part of the next start of the game, as it
    // knows nothing of the first store's state.
    auto next = files.Make();
    next->Load();
    // The source must be the main save and not a fallback, which shows that the loaded slot was
    // accepted as valid.
    EXPECT_EQ(next->LoadedFrom(), FileDataService::ESource::Save);
    // Three is the slot's count; seven here would mean the replaced save had won.
    EXPECT_EQ(next->GetInt("Cards"), 3);
    EXPECT_FALSE(Files::Exists(Sibling(FileDataService::DamagedFileName)));
    // The seven-card save is not lost: it becomes the backup.
    EXPECT_EQ(Bytes(Sibling(FileDataService::BackupFileName)), replaced);

    PressPopup("Закрыть игру");
    EXPECT_TRUE(application.IsQuitRequested());
}

TEST_F(SaveSlots, ASlotThatDoesNotLoadAsASaveIsRefusedAndChangesNothing) {
    // The file exists, so the load gets past the missing-file check and has to be refused for its
    // content.
    ASSERT_TRUE(Files::WriteAtomically(Sibling("save_2.sqlite"), "not a save at all").Ok());
    const std::string save = Bytes(Sibling(FileDataService::FileName));
    // The digest is compared too, since a changed digest beside an unchanged save would leave the
    // two out of step.
    const std::string sum = Bytes(Sibling(FileDataService::DigestFileName));
    Platform::LogCapture logs;
    Confirmed("Load\n3");
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_EQ(Bytes(Sibling(FileDataService::FileName)), save);
    EXPECT_EQ(Bytes(Sibling(FileDataService::DigestFileName)), sum);
    EXPECT_FALSE(Ui::Cheats::SaveCheats::SaveDisabledByLoad());
    // Only the question was shown; the game goes on saving.
    EXPECT_EQ(popups.flushed.size(), 1u);
    // A refused load must not leave the store blocked, unlike a successful one.
    EXPECT_TRUE(store->Save().Ok());
}

TEST_F(SaveSlots, ANewScenesCheatClearsTheFlagALoadSet) {
    Confirmed("Save\n4");
    Confirmed("Load\n4");
    ASSERT_TRUE(Ui::Cheats::SaveCheats::SaveDisabledByLoad());
    // The flag is static and shared by all instances, and constructing a cheat is enough to clear
    // it, with no draw or press.
    Ui::Cheats::SaveCheats another{{popups, application, *store}};
    EXPECT_FALSE(Ui::Cheats::SaveCheats::SaveDisabledByLoad());
    // The store still holds what it put in place: the loaded slot is not written over.
    EXPECT_FALSE(store->Save().Ok());
}

TEST_F(SaveSlots, KillGameQuits) {
    Press("Kill game");
    EXPECT_TRUE(application.IsQuitRequested());
}

} // namespace SaveCheatsTest
