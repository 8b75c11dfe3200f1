// The restore flag read once and cleared, and the two runners of the start's fix-ups: ascending
// Order with equal orders in binding order, the after-restore one only after a restore, and a step
// that throws ending the pass.

#include "startup/fixups/ServerSaveLoad.h"

#include "persistence/saves/ServerSaveUtils.h"
#include "platform/engine/Preferences.h"
#include "support/engine/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ServerSaveLoadTest {
namespace {

using Zelk::ServerSave::ServerSaveUtils;

// Implements both step interfaces, so the same objects can be given to either runner and checked
// against one expected list.
struct Step final : Ecs::IServerSaveLoadProcessor, Ecs::IPreloadProcessor {
    Step(std::string name, std::int32_t order, std::vector<std::string>& runs, bool throws = false)
        : _name(std::move(name)), _order(order), _runs(runs), _throws(throws) {}
    std::int32_t Order() const override { return _order; }
    void Load() override { Run(); }
    void Process() override { Run(); }

private:
    void Run() {
        // Recorded before the throw, so a failing step still appears in the list of runs.
        _runs.push_back(_name);
        if (_throws) throw std::runtime_error(_name + " failed");
    }
    std::string _name;
    std::int32_t _order;
    // Refers to the test's own list, which must outlive the step.
    std::vector<std::string>& _runs;
    bool _throws;
};

// Answers with a fixed value, so the controller can be tested without a preference file.
struct Loaded final : Ecs::IServerSaveLoadProvider {
    explicit Loaded(bool value) : _value(value) {}
    bool IsLoaded() const override { return _value; }
    bool _value;
};

TEST(ServerSaveLoadProvider, ReadsTheRestoreFlagOnceAndClearsItAtOnce) {
    // Pins the key's text: a changed key would miss a flag already stored under the old one.
    EXPECT_EQ(Ecs::ServerSaveLoadProvider::Key, "ServerSave.IsLoaded");
    const struct {
        const char* name;
        std::optional<std::int32_t> stored;
        bool loaded;
    } cases[] = {
        {"the restore wrote 1", 1, true},
        {"cleared by the last start", 0, false},
        {"never restored", std::nullopt, false},
        {"a value the restore never writes", 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Support::Engine::TempFolder folder;
        Platform::Engine::PreferenceStore preferences{folder.Path()};
        if (c.stored) preferences.SetInt(Ecs::ServerSaveLoadProvider::Key, *c.stored);
        // Constructing the provider both reads and clears the flag; IsLoaded then answers from
        // what was read.
        const Ecs::ServerSaveLoadProvider provider{{preferences}};
        EXPECT_EQ(provider.IsLoaded(), c.loaded);
        // The fallback of -1 tells a written 0 from a missing key, so even the start that was
        // never restored must leave a 0 behind.
        EXPECT_EQ(preferences.GetInt(Ecs::ServerSaveLoadProvider::Key, -1), 0);
        // The next start finds nothing to repair.
        EXPECT_FALSE(Ecs::ServerSaveLoadProvider({preferences}).IsLoaded());
    }
}

TEST(ServerSaveLoadProvider, SeesWhatTheRestoreFlowWrites) {
    Support::Engine::TempFolder folder;
    Platform::Engine::PreferenceStore preferences{folder.Path()};
    // Writes through the restore side's own helper, so the test fails if writer and reader stop
    // agreeing on the key or the value.
    ServerSaveUtils::SetServerSaveLoaded(preferences, true);
    EXPECT_TRUE(Ecs::ServerSaveLoadProvider({preferences}).IsLoaded());
}

TEST(StartFixupRunners, RunInAscendingOrderAndEqualOrdersInBindingOrder) {
    std::vector<std::string> runs;
    Step late{"late", 12000, runs};
    Step first{"first of 12000", 12000, runs};
    Step second{"second of 12000", 12000, runs};
    Step early{"early", 10000, runs};
    Step below{"below zero", -5, runs};
    // Bound as late, first, second, early, below. Sorting gives -5, then 10000, then the three
    // steps of 12000 in the order they were bound, which an unstable sort would not guarantee.
    const std::vector<std::string> expected{"below zero", "early", "late", "first of 12000", "second of 12000"};

    Ecs::PreloadProvider preload{{{&late, &first, &second, &early, &below}}};
    preload.Initialize();
    EXPECT_EQ(runs, expected);

    // The steps keep writing to the same list, so the first runner's entries must go before the
    // second one runs.
    runs.clear();
    const Loaded loaded{true};
    Ecs::ServerSaveController controller{{loaded, {&late, &first, &second, &early, &below}}};
    controller.Initialize();
    EXPECT_EQ(runs, expected);
}

TEST(StartFixupRunners, TheAfterRestoreStepsRunOnlyAfterARestore) {
    std::vector<std::string> runs;
    Step step{"step", 1000, runs};
    const Loaded notLoaded{false};
    Ecs::ServerSaveController controller{{notLoaded, {&step}}};
    controller.Initialize();
    EXPECT_TRUE(runs.empty());
}

TEST(StartFixupRunners, AStepThatThrowsEndsThePass) {
    std::vector<std::string> runs;
    Step first{"first", 1, runs};
    Step failing{"failing", 2, runs, true};
    Step last{"last", 3, runs};
    // Bound in reverse, so the steps must be sorted before the failure can fall between first and
    // last.
    Ecs::PreloadProvider preload{{{&last, &failing, &first}}};
    EXPECT_THROW(preload.Initialize(), std::runtime_error);
    // The failing step ran and the one after it did not. The exception leaves Initialize instead
    // of being swallowed, and the controller below behaves the same way.
    EXPECT_EQ(runs, (std::vector<std::string>{"first", "failing"}));

    runs.clear();
    const Loaded loaded{true};
    Ecs::ServerSaveController controller{{loaded, {&last, &failing, &first}}};
    EXPECT_THROW(controller.Initialize(), std::runtime_error);
    EXPECT_EQ(runs, (std::vector<std::string>{"first", "failing"}));
}

} // namespace
} // namespace ServerSaveLoadTest
