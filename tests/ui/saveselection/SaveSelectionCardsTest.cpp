// A save card: the level, the coins and the instant in UTC as the invariant culture's short date
// and long time, and nothing at all for a time that is no decimal integer of milliseconds.

#include "persistence/cloud/ServerSaveRecords.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "ui/saveselection/SaveSelectionPanelHelper.h"
#include "ui/saveselection/SaveSelectionPanelView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace SaveSelectionCardsTest {

using Ui::SaveSelectionUi::SaveDataUi;
using Ui::SaveSelectionUi::SaveSelectionPanelHelper;

// Puts a save card with four labels into a scene, fills it through the helper and reads the labels
// back as text. The labels start as "old", so one that the helper leaves untouched shows up in the
// comparison. Values reach the card either singly through SetSaveData or as a server record
// through SetData. The time arrives as text in milliseconds since 1970, and a text that can't be
// shown as a date empties the whole card.
struct Card {
    Card() {
        for (auto* field : {&card.Level, &card.Coins, &card.Date, &card.Time}) {
            auto& label = object.CreateChild("Text").AddBehaviour<Platform::Ui::Label>();
            label.Text("old");
            *field = label.Owner().GetBehaviourRefTo(label);
        }
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        // The same order as in the constructor, which the expected lists rely on: level, coins,
        // date, time.
        for (const auto* field : {&card.Level, &card.Coins, &card.Date, &card.Time}) {
            const Platform::Ui::Label* label = field->Get();
            texts.push_back(label != nullptr ? label->Text() : std::string("<no label>"));
        }
        return texts;
    }

    // The host comes first because the object is made in it, and the card on that object.
    Platform::Engine::SceneHost host;
    Platform::Engine::SceneObject& object = host.CreateObject("Card");
    SaveDataUi& card = object.AddBehaviour<SaveDataUi>();
};

// The device's zone five hours east of UTC, for the test's length.
struct EastZone {
    EastZone() {
        // Copied into a string before setenv, which may change the text getenv points to.
        if (const char* zone = std::getenv("TZ")) before = zone;
        // POSIX counts offsets westward, so -5 means five hours east; <+05> is just the zone's
        // name.
        setenv("TZ", "<+05>-5", 1);
        tzset();
    }
    ~EastZone() {
        if (before) {
            setenv("TZ", before->c_str(), 1);
        } else {
            // A variable that was not set before is removed, as an empty one would not be the same
            // state.
            unsetenv("TZ");
        }
        tzset();
    }
    std::optional<std::string> before;
};

TEST(SaveSelectionCards, TheTimeShowsInUtcWhateverTheDevicesZone) {
    // Has to outlive the loop. Were local time used, the first case would show 05:00:00.
    const EastZone zone;
    struct Case {
        const char* time;
        const char* date;
        const char* clock;
    };
    // The milliseconds are dropped: 951868799999 is still the last second of a leap day. The
    // negative time lies one second before 1970.
    const std::vector<Case> cases = {
        {"0", "01/01/1970", "00:00:00"},
        {"1767225600123", "01/01/2026", "00:00:00"},
        {"951868799999", "02/29/2000", "23:59:59"},
        {"-1000", "12/31/1969", "23:59:59"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.time);
        Card card;
        SaveSelectionPanelHelper::SetSaveData(card.card, 12, 3400, test.time);
        EXPECT_EQ(card.Texts(), (std::vector<std::string>{"12", "3400", test.date, test.clock}));
    }
}

TEST(SaveSelectionCards, ATimeThatIsNoDecimalIntegerLeavesTheCardEmpty) {
    // The twenty nines overflow 64 bits. The last text is a proper integer, but it is the first
    // millisecond of the year 10000, just past the dates that are shown.
    for (const char* time : {"", "12a", " 12", "1.5", "99999999999999999999", "253402300800000"}) {
        SCOPED_TRACE(time);
        Card card;
        SaveSelectionPanelHelper::SetSaveData(card.card, 12, 3400, time);
        // The level and coins go blank too, although both were valid.
        EXPECT_EQ(card.Texts(), (std::vector<std::string>{"", "", "", ""}));
    }
}

TEST(SaveSelectionCards, ACardTakesTheLevelCoinsAndTimeOfItsSave) {
    Zelk::ServerSave::OutputDataFromServer entry;
    entry.level = 7;
    entry.coins = -3;
    // One day in milliseconds, hence the second of January at midnight.
    entry.time = "86400000";
    Card card;
    SaveSelectionPanelHelper::SetData(card.card, entry);
    EXPECT_EQ(card.Texts(), (std::vector<std::string>{"7", "-3", "01/02/1970", "00:00:00"}));
}

} // namespace SaveSelectionCardsTest
