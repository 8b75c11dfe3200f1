// The screen's opener in the tutorial's city: it reads only the global count of created characters.

#include "ui/playercreation/ShowPlayerCreationUiOnLocationLoadedListener.h"

#include "support/services/analytics/NullStatistics.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/framework/windows/keys/WindowTypeKey.h"
#include "ui/playercreation/CreateCharacterPanel.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace OpeningListenerTest {

using Ui::PlayerCreation::Providers::ShowPlayerCreationUiOnLocationLoadedListener;

// The two layers apart: increments go to the session; the global layer is what a test sets.
class LayeredStatistics final : public Support::Analytics::NullStatistics {
public:
    // The amount is ignored and one is added for each call, so session counts calls rather than
    // summing values. global is left alone here, which keeps the two layers apart until a test
    // copies between them.
    void IncrementValue(const std::string& key, double) override { ++session[key]; }
    // find is used because the method is const and operator[] would insert. A key that was not set
    // reads as a Count of 0, so a new fixture looks like a game without created characters.
    Zelk::Statistics::StatisticsEntry GetGlobalEntry(const std::string& key) const override {
        Zelk::Statistics::StatisticsEntry entry;
        const auto found = global.find(key);
        entry.Count = found != global.end() ? found->second : 0;
        return entry;
    }
    std::map<std::string, int> global;
    std::map<std::string, int> session;
};

struct Opening : ::testing::Test {
    // Besides counting, it checks that each request names the creation window and the Default open
    // type, so a wrong request fails the test even when the number is right.
    int Opened() const {
        int count = 0;
        for (const auto& request : opener.requests) {
            EXPECT_EQ(request.type, Ui::WindowTypeKey::Of<Ui::PlayerCreation::CreateCharacterWindow>());
            EXPECT_EQ(request.openType, Tarvesk::Windows::EOpenWindowType::Default);
            ++count;
        }
        return count;
    }

    Support::Windows::RecordingWindowOpener opener;
    LayeredStatistics statistics;
    // Declared last because members are built in declaration order: opener and statistics must
    // exist before they are handed over here.
    ShowPlayerCreationUiOnLocationLoadedListener listener{{opener, statistics}};
};

TEST_F(Opening, OpensOnlyWhileNoCharacterWasCreated) {
    const struct {
        int global;
        int opened;
    } cases[] = {{0, 1}, {1, 0}, {3, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.global);
        // The cases share one fixture, so earlier requests are dropped and Opened() counts this
        // case alone.
        opener.requests.clear();
        statistics.global["CharacterCreated"] = each.global;
        listener.OnCreatePlayer();
        EXPECT_EQ(Opened(), each.opened);
    }
}

// The first call sees a global count of 0 and opens. The confirm raises only session to 1, so the
// second call opens again, making 2. Once the 1 is copied to global, the third call adds nothing.
TEST_F(Opening, AConfirmNotYetJoinedToTheGlobalCountOpensAgain) {
    listener.OnCreatePlayer();
    statistics.IncrementValue("CharacterCreated", 1.0); // the confirm, counted for the session
    listener.OnCreatePlayer();
    EXPECT_EQ(Opened(), 2);
    statistics.global["CharacterCreated"] = statistics.session["CharacterCreated"]; // the session closed
    listener.OnCreatePlayer();
    EXPECT_EQ(Opened(), 2);
}

} // namespace OpeningListenerTest
