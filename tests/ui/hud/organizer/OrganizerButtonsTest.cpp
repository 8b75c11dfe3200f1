// The HUD organizer's buttons on their own: the screen each tap opens, how, and the building
// command.

#include "ui/hud/organizer/buttons/OrganizerButtons.h"
#include "economy/store/OnlyShopWindow.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "items/use/BlueprintsWindow.h"
#include "platform/core/TypeText.h"
#include "ui/framework/windows/common/IShopOpener.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/guidance/quests/IQuestBookOpener.h"
#include "ui/hud/PlayerMutationWindow.h"
#include "ui/inventory/window/InventoryWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace OrganizerButtonsTest {

namespace {

using Ecs::Shared::EHudOrganizerButton;
using Tarvesk::Windows::EOpenWindowType;
using Tarvesk::Windows::WindowArgument;
namespace Buttons = Ui::Hud::OrganizersButtons;

// Keeps each request in order instead of opening anything, so a button can be tested without a
// window stack.
class RecordingOpener final : public Tarvesk::Windows::IWindowOpener {
public:
    struct Call {
        std::string Window;
        // Null when the window was opened without an argument, which is how a test tells the two
        // OpenWindow overloads apart. Sharing it keeps Call copyable whatever the argument holds.
        std::shared_ptr<WindowArgument> Argument;
        // Root and Back leave this default. It differs from the Default type the buttons are
        // expected to pass, so the two cannot be confused.
        EOpenWindowType OpenType = EOpenWindowType::RemoveCurrent;
    };

    void OpenWindow(const Ui::WindowTypeKey& type, EOpenWindowType openType) override {
        calls.push_back({type.Name(), nullptr, openType});
    }
    void OpenWindow(const Ui::WindowTypeKey& type, WindowArgument argument, EOpenWindowType openType) override {
        calls.push_back({type.Name(), std::make_shared<WindowArgument>(std::move(argument)), openType});
    }
    void RootWindow() override { calls.push_back({"Root", nullptr}); }
    void BackWindow() override { calls.push_back({"Back", nullptr}); }

    std::vector<Call> calls;
};

// Writes the plain call as "Open" and the one with a quest as "Open " and the quest's id, so the
// text shows which overload a button used.
class RecordingQuestBook final : public Ui::Guidance::IQuestBookOpener {
public:
    void Open() override { calls.push_back("Open"); }
    void Open(const Ecs::Quests::QuestId& quest) override { calls.push_back("Open " + quest.Value()); }
    bool CanOpen() override { return true; }

    std::vector<std::string> calls;
};

// Turns each call into a line of text that starts with the method's name. The overloads for a
// product leave out the open type, and only the first overload notes whether a callback came
// along.
class RecordingShop final : public Ui::IShopOpener {
public:
    void Open(Callback callback, Trade::EProductCategory category) override {
        // An empty callback adds nothing, so "Open Hot" means that the caller passed none.
        calls.push_back("Open " + Trade::ToString(category) + (callback ? " with callback" : ""));
    }
    void OpenQueued(Callback, Trade::EProductCategory category) override {
        calls.push_back("OpenQueued " + Trade::ToString(category));
    }
    void Open(Callback, const Trade::ProductId& product, EOpenWindowType) override {
        calls.push_back("Open " + product.Value());
    }
    void OpenQueued(Callback, const Trade::ProductId& product, EOpenWindowType) override {
        calls.push_back("OpenQueued " + product.Value());
    }
    void Back() override { calls.push_back("Back"); }

    std::vector<std::string> calls;
};

// Takes the name from the same kind of type key the opener records, so the expected window follows
// from its type and needs no literal.
template <typename T>
std::string NameOf() {
    return Ui::WindowTypeKey::Of<T>().Name();
}

TEST(OrganizerButtons, EachWindowButtonOpensItsScreenAsTheDefaultOpen) {
    struct Case {
        EHudOrganizerButton kind;
        // Builds the button on the opener of the running case, so each row starts with an empty
        // list of calls.
        std::function<std::unique_ptr<Ui::Hud::IOrganizerButton>(Tarvesk::Windows::IWindowOpener&)> make;
        std::string window;
        // Whether the button hands an argument to its window; of the four rows only Storage does.
        bool argument;
    };
    const Case cases[] = {
        {EHudOrganizerButton::Inventory, [](auto& o) { return std::make_unique<Buttons::InventoryOrganizerButton>(o); },
         NameOf<Ui::Organizers::InventoryWindow>(), false},
        {EHudOrganizerButton::Blueprints,
         [](auto& o) { return std::make_unique<Buttons::BlueprintsOrganizerButton>(o); },
         NameOf<Ui::Blueprints::BlueprintsWindow>(), false},
        {EHudOrganizerButton::Storage, [](auto& o) { return std::make_unique<Buttons::StorageOrganizerButton>(o); },
         NameOf<Ui::Store::OnlyShopWindow>(), true},
        {EHudOrganizerButton::Mutations, [](auto& o) { return std::make_unique<Buttons::MutationsOrganizerButton>(o); },
         NameOf<Ui::PlayerMutationWindow>(), false},
    };
    for (const Case& c : cases) {
        // Puts the window's name into the failure message, as the rows share the same checks.
        SCOPED_TRACE(c.window);
        RecordingOpener opener;
        const std::unique_ptr<Ui::Hud::IOrganizerButton> button = c.make(opener);
        EXPECT_EQ(button->Type(), c.kind);
        button->OnClick();
        ASSERT_EQ(opener.calls.size(), 1u);
        EXPECT_EQ(opener.calls[0].Window, c.window);
        EXPECT_EQ(opener.calls[0].OpenType, EOpenWindowType::Default);
        EXPECT_EQ(opener.calls[0].Argument != nullptr, c.argument);
    }
}

// Checks what the argument does and not just that it is there: handed to a fresh shop window, it
// has to set the opened category to Mail.
TEST(OrganizerButtons, TheStorageOpensTheFullShopOnItsMail) {
    RecordingOpener opener;
    Buttons::StorageOrganizerButton(opener).OnClick();
    ASSERT_EQ(opener.calls.size(), 1u);
    // The argument is dereferenced below, so a missing one has to end the test here.
    ASSERT_NE(opener.calls[0].Argument, nullptr);
    Ui::Store::OnlyShopWindow shop;
    opener.calls[0].Argument->HandTo(shop);
    EXPECT_EQ(shop.OpenedCategory, Trade::EProductCategory::Mail);
}

TEST(OrganizerButtons, TheQuestAndShopButtonsGoThroughTheirOpeners) {
    RecordingQuestBook book;
    Buttons::QuestOrganizerButton quests(book);
    EXPECT_EQ(quests.Type(), EHudOrganizerButton::Quests);
    quests.OnClick();
    EXPECT_EQ(book.calls, std::vector<std::string>{"Open"}) << "the book opens without a chosen quest";

    RecordingShop shop;
    Buttons::ShopOrganizerButton hot(shop);
    EXPECT_EQ(hot.Type(), EHudOrganizerButton::Shop);
    hot.OnClick();
    EXPECT_EQ(shop.calls, std::vector<std::string>{"Open Hot"}) << "no return callback";
}

// Starts with contexts that hold no player, so a test decides itself whether there is one when the
// button is tapped.
class BuildingButton : public ::testing::Test {
protected:
    // Makes a new player with id 42 on each call, so a test that wants a single player calls it
    // once.
    GameEntity& Player() {
        GameEntity& player = *game.CreateEntity();
        player.AddId(InstanceId(42));
        player.isPlayer(true);
        return player;
    }
    // Copies the pointers of the current commands, so that they can be counted and indexed.
    std::vector<CommandEntity*> Commands() {
        std::vector<CommandEntity*> made;
        for (CommandEntity* command : commands.GetEntities()) made.push_back(command);
        return made;
    }

    ::Contexts contexts;
    // The two references are bound before the button, which is built from them; the declaration
    // order has to stay as it is.
    GameContext& game = contexts.game();
    CommandContext& commands = contexts.command();
    Buttons::BuildingOrganizerButton button{game, commands};
};

TEST_F(BuildingButton, ATapGivesThePlayerTheBuildingCommand) {
    EXPECT_EQ(button.Type(), EHudOrganizerButton::Building);
    Player();
    button.OnClick();
    const std::vector<CommandEntity*> made = Commands();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(made[0]->hasId());
    ASSERT_TRUE(made[0]->hasOwner());
    // The command names its player by id, so the 42 given in Player() has to come back here.
    EXPECT_EQ(made[0]->owner().Id, InstanceId(42));
    ASSERT_TRUE(made[0]->hasInteractAction());
    EXPECT_EQ(made[0]->interactAction().Type, Plan::EActionType::Building);
}

// Three taps leave one command: the first finds no player, the second creates the command, and the
// third meets the one still pending, since no system runs here to consume it.
TEST_F(BuildingButton, NothingHappensWithoutAPlayerOrWhileACommandIsPending) {
    button.OnClick();
    EXPECT_TRUE(Commands().empty());
    Player();
    button.OnClick();
    button.OnClick();
    EXPECT_EQ(Commands().size(), 1u);
}

} // namespace

} // namespace OrganizerButtonsTest
