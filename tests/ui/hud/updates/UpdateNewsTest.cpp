// The update's news: the table's entries by version, the start-up member that shows the running
// version's news once after an update, its least window, and the compensation popup's opening.

#include "ui/hud/updates/CompensationPanel.h"
#include "ui/hud/updates/CompensationWindow.h"
#include "ui/hud/updates/ShowCompensationPanelSystem.h"
#include "ui/hud/updates/ShowUpdateStartupWindow.h"
#include "ui/hud/updates/UpdateGameVersionInfo.h"

#include "commands/states/interaction/UpdateGameVersionInfoDatabase.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "persistence/saves/upgrade/IUpdateVersionProvider.h"
#include "platform/core/Exception.h"
#include "platform/engine/Application.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/ui/SpriteOnAskIcons.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/framework/windows/keys/WindowArgument.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace UpdateNewsTest {
namespace {

using Ui::UpdateGameVersionInfo::UpdateGameVersionInfoDatabase;
using Ui::UpdateGameVersionInfo::UpdateGameVersionInfoEntry;

// The third entry repeats "2.1.0" to show that the first one wins, "2.1" is an entry of its own
// beside "2.1.0", and the second description leaves out its values, which read as an empty list.
const char* const News = R"({"CompleteGameReward": {"Version": 1, "Reward": 500}, "All": [
  {"Version": "2.1.0", "Header": "News.Header", "Descriptions": [
    {"Header": "News.Raids", "IconId": "Icon.Raid", "Values": ["News.Raids.0", "News.Raids.1"]},
    {"Header": "News.Dog", "IconId": "Icon.Dog"}]},
  {"Version": "2.1", "Header": "News.Short"},
  {"Version": "2.1.0", "Header": "News.Second"}]})";

// Text that is not JSON throws from the parse, before the table checks anything, so the refusal
// cases below all have to be well-formed JSON.
std::shared_ptr<UpdateGameVersionInfoDatabase> Read(const char* text) {
    return UpdateGameVersionInfoDatabase::Read(nlohmann::json::parse(text), "update_game_version_info.json");
}

TEST(UpdateGameVersionInfoDatabase, FindsTheFirstEntryOfExactlyThatVersion) {
    const auto news = Read(News);
    ASSERT_EQ(news->All.size(), 3u);
    const UpdateGameVersionInfoEntry* entry = news->Get("2.1.0");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Header, "News.Header");
    ASSERT_EQ(entry->Descriptions.size(), 2u);
    EXPECT_EQ(entry->Descriptions[0].IconId, "Icon.Raid");
    EXPECT_EQ(entry->Descriptions[0].Values, (std::vector<std::string>{"News.Raids.0", "News.Raids.1"}));
    EXPECT_TRUE(entry->Descriptions[1].Values.empty());
    // As numbers "2.1" and "2.1.0" could pass for the same version; here they are told apart
    // because the match is on the text.
    EXPECT_EQ(news->Get("2.1")->Header, "News.Short");
    // Near misses of "2.1.0" and "2.1": a match by prefix, by trimmed text or by parsed numbers
    // would find one of them.
    for (const char* missing : {"2.1.0.0", "2.1.", "", "2.1.0 "}) {
        EXPECT_FALSE(news->Has(missing)) << '"' << missing << '"';
        EXPECT_EQ(news->Get(missing), nullptr) << '"' << missing << '"';
    }
    // A table without news reads as one.
    EXPECT_TRUE(Read(R"({"CompleteGameReward": {"Version": 1, "Reward": 0}})")->All.empty());
}

TEST(UpdateGameVersionInfoDatabase, RefusesAnEntryItCannotShow) {
    const struct {
        const char* name;
        const char* all;
        // The path the message has to quote, with indexes counted from zero. For a misspelt field
        // it is the unknown key itself that is named, not the one that was meant.
        const char* field;
    } cases[] = {
        {"no version", R"([{"Header": "H"}])", "All[0].Version"},
        {"an empty version", R"([{"Version": "", "Header": "H"}])", "All[0].Version"},
        {"no header", R"([{"Version": "1.0.0"}])", "All[0].Header"},
        {"an item without its icon", R"([{"Version": "1.0.0", "Header": "H", "Descriptions": [{"Header": "I"}]}])",
         "All[0].Descriptions[0].IconId"},
        {"a misspelt field", R"([{"Version": "1.0.0", "Header": "H", "Descriptons": []}])", "All[0].Descriptons"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each list is set into the same well-formed table, so a refusal can come from nothing but
        // the list.
        const std::string text =
            std::string(R"({"CompleteGameReward": {"Version": 1, "Reward": 0}, "All": )") + c.all + "}";
        try {
            Read(text.c_str());
            // Reached when the read did not throw. An exception of another type is not caught
            // below and fails the test by itself.
            ADD_FAILURE() << "read";
        } catch (const Platform::DataException& error) {
            // The quotes belong to the search: they make the whole path match, so "All[0].Header"
            // is not satisfied by a longer path that merely contains it.
            EXPECT_NE(std::string(error.what()).find(std::string("\"") + c.field + "\""), std::string::npos)
                << error.what();
        }
    }
}

// Stands for an update from 2.0.3 to 2.1.0 until a test changes its fields.
class UpdateVersion final : public Ecs::Upgrade::IUpdateVersionProvider {
public:
    const std::string& PreviousString() const override { return previousText; }
    const Ecs::Upgrade::Version& Previous() const override { return previous; }
    const Ecs::Upgrade::Version& Current() const override { return current; }
    bool IsUpdate() const override { return update; }
    // Kept apart from the parsed version below: a test that sets this text leaves Previous() at
    // 2.0.3.
    std::string previousText = "2.0.3";
    Ecs::Upgrade::Version previous{2, 0, 3};
    Ecs::Upgrade::Version current{2, 1, 0};
    bool update = true;
};

// Keeps the news it is opened with, as the window's panel would.
class NewsWindow final : public Tarvesk::Windows::IWindow,
                         public Tarvesk::Windows::IOpenWindow<UpdateGameVersionInfoEntry> {
public:
    const std::string& Name() const override { return _name; }
    bool InProcessLoaded() const override { return false; }
    void Initialize() override {}
    void Dispose() override {}
    Platform::Tasks::Task<> OnShow() override { co_return; }
    Platform::Tasks::Task<> OnHide() override { co_return; }
    void OnBack(bool, bool) override {}
    void OnFocusLost() override {}
    // Copies the entry, so it can still be compared after the argument that carried it is gone.
    void Open(const UpdateGameVersionInfoEntry& entry) override { Opened = entry; }

    // Empty until an opening reaches the window, which tells "not opened" from "opened with an
    // empty entry".
    std::optional<UpdateGameVersionInfoEntry> Opened;

private:
    std::string _name = "UpdateGameVersionInfo";
};

// Hands each opening's argument to the window a real opener would open.
class Opener final : public Tarvesk::Windows::IWindowOpener {
public:
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::EOpenWindowType) override {
        opened.push_back(type.Name());
    }
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::WindowArgument argument,
                    Tarvesk::Windows::EOpenWindowType) override {
        opened.push_back(type.Name());
        // The argument must fit the window before it is handed over. On a mismatch the assertion
        // leaves this method alone, so the test goes on with a recorded failure and an empty
        // window.
        ASSERT_TRUE(argument.IsAcceptedBy(window));
        argument.HandTo(window);
    }
    void RootWindow() override {}
    void BackWindow() override { ++backs; }

    std::vector<std::string> opened;
    int backs = 0;
    NewsWindow window;
};

struct NewsStart {
    // The running version goes to the application alone; the version provider keeps its own values
    // whatever text is passed.
    explicit NewsStart(const char* running)
        : application(
              Platform::Engine::ApplicationSettings{running, false, std::filesystem::temp_directory_path(), 30}) {}

    // Each call makes a new member over the same statistics, which is how a test plays the next
    // start of the game. The member works with this struct's objects, so the struct has to outlive
    // it.
    Ui::Hud::Startup::ShowUpdateStartupWindow Member() { return {{version, *news, statistics, opener}, application}; }

    Platform::Engine::Application application;
    UpdateVersion version;
    std::shared_ptr<UpdateGameVersionInfoDatabase> news = Read(News);
    Support::Analytics::EntryStatistics statistics;
    Opener opener;
};

TEST(ShowUpdateStartupWindow, ShowsTheRunningVersionsNewsOnceAfterAnUpdate) {
    NewsStart start{"2.1.0"};
    auto member = start.Member();
    EXPECT_EQ(member.Order(), 1000);
    EXPECT_FALSE(member.IsOnlyFirst());
    // The running version is part of the key, so each version has a count of its own and news
    // shown for one does not silence the next.
    EXPECT_EQ(member.Key(), "ShowUpdateInfo.2.1.0");
    ASSERT_TRUE(member.IsAvailable());
    member.Show();
    // This count is what remembers the showing: once it is raised, the member and any later one
    // with the same key are no longer available.
    EXPECT_EQ(start.statistics.GetEntry("ShowUpdateInfo.2.1.0").Count, 1);
    ASSERT_EQ(start.opener.opened.size(), 1u);
    ASSERT_TRUE(start.opener.window.Opened.has_value());
    // Compares the whole entry, not just its version, because another entry has the same version
    // with the header "News.Second".
    EXPECT_EQ(*start.opener.window.Opened, *start.news->Get("2.1.0"));
    // Shown: not again, in this start nor the next.
    EXPECT_FALSE(member.IsAvailable());
    EXPECT_FALSE(start.Member().IsAvailable());
}

// Each case lacks one condition: there is no update, the table has no such version, or the version
// has the same numbers but another text.
TEST(ShowUpdateStartupWindow, IsNotAvailableWithoutAnUpdateOrNewsForTheRunningVersion) {
    const struct {
        const char* name;
        const char* running;
        bool update;
    } cases[] = {
        {"a fresh install", "2.1.0", false},
        {"a version without news", "2.2.0", true},
        {"news for another spelling of the version", "2.1.0.0", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewsStart start{c.running};
        start.version.update = c.update;
        EXPECT_FALSE(start.Member().IsAvailable());
    }
}

TEST(ShowUpdateStartupWindow, TheKeyIsFixedWhenItIsMade) {
    NewsStart start{"2.1.0"};
    auto member = start.Member();
    // The count is raised behind the member's back after it was made. The key stays as it was, but
    // the count under it is read when availability is asked.
    start.statistics.IncrementValue("ShowUpdateInfo.2.1.0", 1.0);
    EXPECT_FALSE(member.IsAvailable());
}

// Hands a compensation window's argument to the window, which keeps it in its panel.
class CompensationOpener final : public Tarvesk::Windows::IWindowOpener {
public:
    void OpenWindow(const Ui::WindowTypeKey&, Tarvesk::Windows::EOpenWindowType) override { ++opened; }
    void OpenWindow(const Ui::WindowTypeKey&, Tarvesk::Windows::WindowArgument argument,
                    Tarvesk::Windows::EOpenWindowType) override {
        // Counted before the check, so an opening with an unfit argument still shows in the
        // number.
        ++opened;
        ASSERT_TRUE(argument.IsAcceptedBy(window));
        argument.HandTo(window);
    }
    void RootWindow() override {}
    void BackWindow() override {}
    int opened = 0;
    ::Contexts contexts;
    // The fields from here on are declared in the order they need each other: the panel is built
    // over the presenter, model and icons, and the window over the panel.
    Ui::Compensation::CompensationPresenter presenter;
    Ui::Compensation::CompensationPanelModel model{{contexts.dudero()}};
    Support::Ui::SpriteOnAskIcons icons;
    Ui::Compensation::CompensationPanel panel{{presenter, model, icons, *this}};
    Ui::Compensation::CompensationWindow window{{panel}};
};

TEST(ShowCompensationPanelSystem, ShowsTheGivenItemsOnceThePlanIsUpThenLetsTheEntityGo) {
    const struct {
        // 0.9.4 and 2.0.0 are compensated while 1.4.0 between them is not, so no single "older
        // than" bound fits these rows. The last two rows take away the update and the info
        // instead.
        const char* previous;
        bool update;
        bool info;
        bool shown;
    } cases[] = {
        {"0.9.4", true, true, true},   {"2.0.0", true, true, true},   {"1.4.0", true, true, false},
        {"0.9.4", false, true, false}, {"0.9.4", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.previous);
        ::Contexts contexts;
        ::Shared::SharedContextProvider shared{contexts.shared()};
        UpdateVersion version;
        version.previousText = c.previous;
        version.update = c.update;
        Trade::ItemRecord coins;
        coins.Id = Trade::TradeItemId("Currency.FreeCoins");
        coins.Quantity = 50;
        if (c.info) {
            // Comes before the items, because it makes the entity they are added to.
            contexts.shared().ReplaceUpdateInfo("ResetProgress");
            contexts.shared().updateInfoEntity()->AddCompensationItems({coins});
        }
        // Fetched before the system runs, as the system destroys the entity and the context may
        // not give it out afterwards.
        SharedEntity* info = contexts.shared().updateInfoEntity();
        CompensationOpener opener;
        Ui::Compensation::ShowCompensationPanelSystem{{version, shared, opener}}.OnPlanInitialized();
        EXPECT_EQ(opener.opened, c.shown ? 1 : 0);
        if (!c.shown) continue;
        EXPECT_EQ(opener.panel.Key(), "ResetProgress");
        // The set-up names no icon, so this one is the system's own choice.
        EXPECT_EQ(opener.panel.IconId(), "Station.Mail");
        EXPECT_EQ(opener.panel.Items(), (std::vector<Trade::ItemRecord>{coins}));
        // Showing uses the info up, so the same compensation is not offered again from it.
        EXPECT_TRUE(info->isDestroyed());
    }
}

} // namespace
} // namespace UpdateNewsTest
