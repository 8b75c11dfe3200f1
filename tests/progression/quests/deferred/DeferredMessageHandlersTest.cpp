// The deferred message handlers against the window on top: what each accepts, opens and keeps in
// progress; the rate-us prompt's pause, HUD check and counter; the convoy's way home; the spoken,
// sounded and need-item effects and their faulty messages.

#include "ecs/Contexts.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/di/SignalBus.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "progression/quests/deferred/handlers/EffectDeferredMessageHandlers.h"
#include "progression/quests/deferred/handlers/RateUsDeferredMessageHandler.h"
#include "progression/quests/deferred/handlers/WindowDeferredMessageHandlers.h"
#include "support/services/analytics/NullStatistics.h"
#include "support/sound/SoundRequests.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace DeferredMessageHandlersTest {

namespace {

using Ecs::DeferredMessage::EDeferredMessageType;
using Tarvesk::Windows::EOpenWindowType;
namespace Extensions = Ecs::DeferredMessage::DeferredMessageExtensions;

// Turns every call into one line of text, so a test can check order, window, argument and open
// type together. The using-declaration keeps the base's other OpenWindow overloads visible, which
// the overrides would otherwise hide.
class RecordingOpener final : public Tarvesk::Windows::IWindowOpener {
public:
    using IWindowOpener::OpenWindow;
    // The suffix appears only for an open type other than Default, so comparing a line with the
    // bare window name also proves that the default type was used.
    void OpenWindow(const Ui::WindowTypeKey& type, EOpenWindowType openType) override {
        calls.push_back(type.Name() + (openType == EOpenWindowType::Default ? "" : " not default"));
    }
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::WindowArgument argument,
                    EOpenWindowType openType) override {
        calls.push_back(type.Name() + " with " + argument.TypeName() +
                        (openType == EOpenWindowType::Default ? "" : " not default"));
    }
    // Root and back calls go into the same list, so a check on its size or emptiness also catches
    // a handler that navigates instead of opening.
    void RootWindow() override { calls.push_back("Root"); }
    void BackWindow() override { calls.push_back("Back"); }
    std::vector<std::string> calls;
};

// Statistics that keep the one entry the prompt reads.
class CounterStatistics final : public Support::Analytics::NullStatistics {
public:
    // Total sums the values while Count goes up by one a call: increments of 1 and 100 give Total
    // 101 and Count 2. The prompt's tests need both numbers, since a rating shows in the total and
    // not in the count.
    void IncrementValue(const std::string& key, double value) override {
        if (key != "RateUs.Counter") return;
        entry.Total += value;
        ++entry.Count;
    }
    Zelk::Statistics::StatisticsEntry GetEntry(const std::string& key) const override {
        return key == "RateUs.Counter" ? entry : Zelk::Statistics::StatisticsEntry{};
    }
    Zelk::Statistics::StatisticsEntry entry;
};

// Neither a main window nor one that a handler opens, so it must leave every handler out of
// progress.
class PlainWindow final : public Tarvesk::Windows::AWindow {
public:
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override {}

private:
    std::string _name = "Plain";
};

// What sets it apart from PlainWindow is the IMainWindow interface, the thing the root handlers
// need to find on top.
class MainWindow final : public Tarvesk::Windows::AWindow, public Tarvesk::Windows::IMainWindow {
public:
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override {}

private:
    std::string _name = "Hud";
};

// The windows a handler can find on top.
struct Windows {
    // The fixture holds one of each for the whole test, so the raw pointers given to
    // OnWindowChange stay valid while the handlers use them.
    MainWindow hud;
    PlainWindow plain;
    Ui::Popup::PopupWindow popup;
    Ui::Windows::PopupItemWindow popupItem;
    Ui::Store::OnlyShopWindow shop;
    Ui::Offers::MotorcycleOfferWindow motorcycle;
    Ui::RateUs::RateUsWindow rateUs;
};

class HandlersTest : public ::testing::Test {
protected:
    // The message is created but not enqueued, and the tests hand it straight to a handler. It can
    // be called again for a type that already has a message, as the tests with two generic popups
    // do. ASSERT is not possible in a function that returns a value.
    DeferredMessageEntity& Message(EDeferredMessageType type) {
        DeferredMessageEntity* message = nullptr;
        EXPECT_TRUE(Extensions::Create(contexts.deferredMessage(), type, message, false));
        return *message;
    }
    // The HUD element's active flag, made the first time.
    void HudActive(bool active) {
        // Looks the element up before creating it, so a later call flips the flag of the same
        // element and does not add a second "Root.Hud".
        DuderoEntity* hud = Ecs::Duderos::DuderoContextExtensions::Find(contexts.dudero(), "Root.Hud");
        if (hud == nullptr)
            hud = Ecs::Duderos::DuderoContextExtensions::Create(contexts.dudero(), "Root.Hud",
                                                                Ecs::Duderos::EUiType::Window);
        hud->isActive(active);
    }

    ::Contexts contexts;
    Windows windows;
    RecordingOpener opener;
};

// ---- window handlers

TEST_F(HandlersTest, WindowHandlersAcceptAndStayInProgressByTheWindowOnTop) {
    Ecs::DeferredMessage::PopupDeferredMessageHandler popup(opener);
    Ecs::DeferredMessage::PopupGenericDeferredMessageHandler generic(opener);
    Ecs::DeferredMessage::ShopDeferredMessageHandler shop(opener);
    Ecs::DeferredMessage::MotorcycleDeferredHandler motorcycle(opener);

    DeferredMessageEntity& popupMessage = Message(EDeferredMessageType::Popup);
    // Each message gets the data its handler passes on to the window. The motorcycle message gets
    // none because its window opens without an argument.
    popupMessage.AddPopupData(std::make_shared<Ui::Popup::PopupData>());
    DeferredMessageEntity& genericMessage = Message(EDeferredMessageType::PopupGeneric);
    genericMessage.AddPopupFillData(std::make_shared<Ui::Windows::PopupFillData>());
    DeferredMessageEntity& shopMessage = Message(EDeferredMessageType::Shop);
    shopMessage.AddProductCategory(Trade::EProductCategory::Mail);
    DeferredMessageEntity& motorcycleMessage = Message(EDeferredMessageType::Motorcycle);

    struct Row {
        const char* top;
        Tarvesk::Windows::IWindow* window;
        bool popupAccepts, popupInProgress, genericInProgress, shopInProgress, motorcycleInProgress;
    };
    // In each row at most one handler is in progress, the one whose own window is on top. Only the
    // popup handler's acceptance changes: with a popup on top it refuses, while a popup item
    // window does not hold it back.
    const Row rows[] = {
        {"nothing", nullptr, true, false, false, false, false},
        {"hud", &windows.hud, true, false, false, false, false},
        {"plain", &windows.plain, true, false, false, false, false},
        {"popup", &windows.popup, false, true, false, false, false},
        {"popup item", &windows.popupItem, true, false, true, false, false},
        {"shop", &windows.shop, true, false, false, true, false},
        {"motorcycle", &windows.motorcycle, true, false, false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.top);
        // All four handlers hear of the window before any check, as each keeps its own view of
        // what is on top. The explicit vector type is needed because the four pointers have
        // different types and share only the listener interface. The first row passes null for no
        // window.
        for (Tarvesk::Windows::IOnWindowChangeListener* listener :
             std::vector<Tarvesk::Windows::IOnWindowChangeListener*>{&popup, &generic, &shop, &motorcycle})
            listener->OnWindowChange(row.window);
        EXPECT_EQ(popup.Accept(popupMessage), row.popupAccepts) << "a popup waits under a popup";
        EXPECT_TRUE(generic.Accept(genericMessage)) << "a generic popup is taken whatever is on top";
        EXPECT_TRUE(shop.Accept(shopMessage));
        EXPECT_TRUE(motorcycle.Accept(motorcycleMessage));
        EXPECT_EQ(popup.InProgress(), row.popupInProgress);
        EXPECT_EQ(generic.InProgress(), row.genericInProgress);
        EXPECT_EQ(shop.InProgress(), row.shopInProgress);
        EXPECT_EQ(motorcycle.InProgress(), row.motorcycleInProgress);
    }

    // The calls are made in a fixed order because the checks below read the log by position:
    // popup, generic, shop, motorcycle. The size is asserted first so that a missing call stops
    // the test before an index runs past the end.
    popup.Apply(popupMessage);
    generic.Apply(genericMessage);
    shop.Apply(shopMessage);
    motorcycle.Apply(motorcycleMessage);
    ASSERT_EQ(opener.calls.size(), 4u);
    // rfind with position 0 can match only at the start, so this is a test for a prefix: the
    // window's name, then " with ", which shows that an argument was passed.
    EXPECT_EQ(opener.calls[0].rfind(Ui::WindowTypeKey::Of<Ui::Popup::PopupWindow>().Name() + " with ", 0), 0u)
        << opener.calls[0];
    // Only part of the argument's type name is searched for, so the check does not depend on how
    // namespaces or a pointer wrapper are spelled in it.
    EXPECT_NE(opener.calls[0].find("PopupData"), std::string::npos) << opener.calls[0];
    EXPECT_NE(opener.calls[1].find("PopupFillData"), std::string::npos) << opener.calls[1];
    EXPECT_EQ(opener.calls[1].rfind(Ui::WindowTypeKey::Of<Ui::Windows::PopupItemWindow>().Name(), 0), 0u);
    EXPECT_NE(opener.calls[2].find("EProductCategory"), std::string::npos) << opener.calls[2];
    // Equality with the bare name rules out both an argument and an open type other than the
    // default.
    EXPECT_EQ(opener.calls[3], Ui::WindowTypeKey::Of<Ui::Offers::MotorcycleOfferWindow>().Name());
}

TEST_F(HandlersTest, AFullscreenOrMissingFillRecordIsNotTheGenericPopups) {
    Ecs::DeferredMessage::PopupGenericDeferredMessageHandler generic(opener);
    DeferredMessageEntity& empty = Message(EDeferredMessageType::PopupGeneric);
    // A message without a fill record is turned down by Accept without an exception, so it never
    // gets as far as Apply.
    EXPECT_FALSE(generic.Accept(empty));
    DeferredMessageEntity& fullscreen = Message(EDeferredMessageType::PopupGeneric);
    auto data = std::make_shared<Ui::Windows::PopupFillData>();
    // The type is the only thing changed from a default record, which the test above shows to be
    // accepted, so the refusal comes from Fullscreen alone.
    data->Type = Ui::Windows::PopupDrawers::EPopupWindowType::Fullscreen;
    fullscreen.AddPopupFillData(data);
    EXPECT_FALSE(generic.Accept(fullscreen));
}

TEST_F(HandlersTest, AWindowHandlerGivenAMessageWithoutItsDataSaysWhichIsMissing) {
    Ecs::DeferredMessage::PopupDeferredMessageHandler popup(opener);
    Ecs::DeferredMessage::ShopDeferredMessageHandler shop(opener);
    // Gives back the exception's text, or "no error" when nothing was thrown. That text contains
    // none of the names searched for, so a call that wrongly succeeds fails the check too. An
    // exception of another type is not caught and fails the test.
    const auto failure = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const Platform::Exception& error) {
            return error.Message();
        }
        return std::string("no error");
    };
    EXPECT_NE(failure([&] { popup.Apply(Message(EDeferredMessageType::Popup)); }).find("PopupData"), std::string::npos);
    EXPECT_NE(failure([&] { shop.Apply(Message(EDeferredMessageType::Shop)); }).find("ProductCategory"),
              std::string::npos);
    // The missing data must be noticed before the opener is reached, or a window would come up
    // with nothing to show.
    EXPECT_TRUE(opener.calls.empty());
}

// ---- rate-us

class RateUsTest : public HandlersTest {
protected:
    // Built at the first call and kept for the rest of the test, because the pause lives in the
    // handler: a new one for each call would lose the count of checks.
    Ecs::DeferredMessage::RateUsDeferredMessageHandler& Handler() {
        if (!_handler)
            _handler = std::make_unique<Ecs::DeferredMessage::RateUsDeferredMessageHandler>(
                Ecs::DeferredMessage::RateUsDeferredMessageHandlerNeeds{statistics, contexts.dudero(),
                                                                        contexts.deferredMessage()},
                opener);
        return *_handler;
    }
    std::vector<DeferredMessageEntity*> Prompts() {
        return GetEntitiesWithType(contexts.deferredMessage(), EDeferredMessageType::RateUs).ToVector();
    }
    // How many checks are refused before one is taken, the HUD being active throughout.
    int RefusedChecks(DeferredMessageEntity& message) {
        // Asking changes the answer, since each Accept counts the pause down. The accepting call
        // is not counted, so a pause of 12 gives 12 with the 13th check taken. The limit of 100
        // ends the loop if the prompt is never accepted.
        int refused = 0;
        while (!Handler().Accept(message) && refused < 100) ++refused;
        return refused;
    }

    // Declared before the handler, which uses it, so it is destroyed after the handler.
    CounterStatistics statistics;
    std::unique_ptr<Ecs::DeferredMessage::RateUsDeferredMessageHandler> _handler;
};

TEST_F(RateUsTest, LevelsEightAndTwelveAndOpenPostOnePromptAtTheTail) {
    // The levels on both sides of 8 and 12 are tried, so a comparison such as "8 or higher" would
    // fail here.
    for (const int level : {1, 7, 9, 11, 13}) Handler().OnLevelUp(level);
    EXPECT_TRUE(Prompts().empty());
    Handler().OnLevelUp(8);
    ASSERT_EQ(Prompts().size(), 1u);
    EXPECT_TRUE(Prompts()[0]->isSingle());
    // The queue holds ids, not entities, so the prompt is recognised by its id at the back of the
    // list.
    EXPECT_EQ(contexts.deferredMessage().queue().List.back(), Prompts()[0]->id().Value);
    // Level 12 and Open both ask for a prompt while the first still waits; neither may add a
    // second one.
    Handler().OnLevelUp(12);
    Handler().Open();
    EXPECT_EQ(Prompts().size(), 1u) << "one prompt waits at most";
}

TEST_F(RateUsTest, LevelEightWhileAPromptWaitsRenewsItsPause) {
    HudActive(true);
    Handler().OnLevelUp(8);
    DeferredMessageEntity& prompt = *Prompts()[0];
    // Five checks use up part of the pause. If the second level-up did not renew it, only 12 - 5 =
    // 7 refusals would be left, so the 12 expected below prove a fresh start.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Handler().Accept(prompt));
    Handler().OnLevelUp(8);
    EXPECT_EQ(Prompts().size(), 1u);
    EXPECT_EQ(RefusedChecks(prompt), 12) << "a fresh pause of 12 checks";
}

TEST_F(RateUsTest, TheThirteenthCheckUnderAWindowIsRefusedAndTheFirstUnderTheHudTaken) {
    // Two conditions are kept apart here: the pause refuses the first 12 checks, and the inactive
    // HUD the next two. Once the HUD is active the very next check succeeds, so waiting under a
    // window does not start the pause again.
    HudActive(false);
    Handler().Open();
    DeferredMessageEntity& prompt = *Prompts()[0];
    for (int i = 0; i < 12; ++i) EXPECT_FALSE(Handler().Accept(prompt)) << i;
    EXPECT_FALSE(Handler().Accept(prompt)) << "the 13th check, a window over the HUD";
    EXPECT_FALSE(Handler().Accept(prompt));
    HudActive(true);
    EXPECT_TRUE(Handler().Accept(prompt));
}

TEST_F(RateUsTest, WithoutAHudElementThePromptIsRefused) {
    Handler();
    // The prompt is made directly and not through Open, so no pause of 12 is set, and HudActive is
    // never called. All 20 refusals therefore come from the missing element.
    DeferredMessageEntity& prompt = Message(EDeferredMessageType::RateUs);
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(Handler().Accept(prompt));
}

TEST_F(RateUsTest, EveryCheckCountsThePauseDownAlsoBelowMinusOne) {
    Handler();
    DeferredMessageEntity& prompt = Message(EDeferredMessageType::RateUs);
    for (int i = 0; i < 3; ++i) (void)Handler().Accept(prompt);
    // With no prompt posted through the handler the count starts at -1, and three checks take it
    // to -4. It is not held at a floor, and refused checks count as well.
    EXPECT_EQ(Handler().PauseLeft(), -4);
}

TEST_F(RateUsTest, ThePromptOpensThreeTimesAtMostAndNeverAfterARating) {
    struct Row {
        const char* name;
        std::vector<double> increments;
        bool opens;
    };
    // Neither number alone decides by eye: two showings and a rating after one showing both have a
    // Count of 2, but their totals are 2 and 101. Three plain showings reach a total of 3 and are
    // refused.
    const Row rows[] = {
        {"never shown", {}, true},
        {"shown twice", {1, 1}, true},
        {"shown three times", {1, 1, 1}, false},
        {"rated", {1, 100}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The handler is shared by all rows, so the counter and the opener's log are cleared to
        // keep one row from affecting the next.
        statistics.entry = {};
        for (const double value : row.increments) statistics.IncrementValue("RateUs.Counter", value);
        opener.calls.clear();
        const std::int32_t before = statistics.entry.Count;
        // Accept is skipped on purpose, which shows that Apply itself checks the counter. It also
        // adds the showing: "shown twice" goes from a Count of 2 to 3, while a refused row leaves
        // the Count as it was.
        Handler().Apply(Message(EDeferredMessageType::RateUs));
        EXPECT_EQ(opener.calls.size(), row.opens ? 1u : 0u);
        EXPECT_EQ(statistics.entry.Count, before + (row.opens ? 1 : 0));
        // The log is empty in a row that does not open, so the first entry may be read only under
        // this condition.
        if (row.opens) {
            EXPECT_EQ(opener.calls[0], Ui::WindowTypeKey::Of<Ui::RateUs::RateUsWindow>().Name());
        }
    }
}

TEST_F(RateUsTest, ThePromptIsInProgressWhileItsWindowIsOnTop) {
    Handler().OnWindowChange(&windows.rateUs);
    EXPECT_TRUE(Handler().InProgress());
    Handler().OnWindowChange(&windows.hud);
    EXPECT_FALSE(Handler().InProgress());
}

// ---- effect handlers

TEST_F(HandlersTest, RootHandlersWaitForAMainWindowOnTop) {
    Platform::Di::SignalBus signals("Scene");
    Ecs::DeferredMessage::ConvoyFailDeferredMessageHandler convoy({signals});
    Ecs::DeferredMessage::NoFreeSpaceDeferredMessageHandler noFreeSpace(contexts.game());
    DeferredMessageEntity& message = Message(EDeferredMessageType::ConvoyFail);
    // Both are driven through their common base with the same convoy message, so what is tested is
    // the rule on the window, whatever the message's type.
    const std::vector<Ecs::DeferredMessage::ARootDeferredMessageHandler*> handlers{&convoy, &noFreeSpace};
    for (auto* handler : handlers) {
        // A handler that has not yet heard of any window must refuse, just as it does later when
        // it is told of null.
        EXPECT_FALSE(handler->Accept(message)) << "before the scene's first window change";
        handler->OnWindowChange(&windows.popup);
        EXPECT_FALSE(handler->Accept(message));
        handler->OnWindowChange(&windows.hud);
        EXPECT_TRUE(handler->Accept(message));
        // Even with the main window on top the handler is not in progress: its effect is over when
        // Apply returns, so the queue has nothing to wait for.
        EXPECT_FALSE(handler->InProgress());
        handler->OnWindowChange(nullptr);
        EXPECT_FALSE(handler->Accept(message));
    }
}

TEST_F(HandlersTest, ConvoyFailSendsThePlayerToTheBase) {
    Platform::Di::SignalBus signals("Scene");
    Ecs::DeferredMessage::ConvoyFailDeferredMessageHandler convoy({signals});
    // The subscription is made before Apply, as the signal is sent during it, and its token is
    // held until the check is done. Collecting into a list shows that the signal is sent exactly
    // once.
    std::vector<std::string> sent;
    auto token = signals.Subscribe<Ui::Hud::OnGotoLocation>(
        [&](const Ui::Hud::OnGotoLocation& signal) { sent.push_back(signal.Location.Value()); });
    convoy.Apply(Message(EDeferredMessageType::ConvoyFail));
    EXPECT_EQ(sent, (std::vector<std::string>{"Location.Base"}));
    (void)token;
}

TEST_F(HandlersTest, NoFreeSpaceMakesThePlayerSayItForSixSeconds) {
    Ecs::DeferredMessage::NoFreeSpaceDeferredMessageHandler noFreeSpace(contexts.game());
    // The player is created after the handler, so the handler cannot rely on one being there when
    // it is constructed.
    GameEntity* player = contexts.game().CreateEntity();
    player->isPlayer(true);
    noFreeSpace.Apply(Message(EDeferredMessageType::InventoryNoFreeSpace));
    // Fatal checks come first because the component and its first message are read directly below.
    ASSERT_TRUE(player->hasSpeak());
    ASSERT_EQ(player->speak().Messages.size(), 1u);
    const Ecs::Games::SpeakMessage& said = player->speak().Messages[0];
    EXPECT_EQ(said.Type, Ecs::Games::EMessageType::Error);
    EXPECT_EQ(said.Value, "Message.FullInventory");
    EXPECT_FALSE(said.Localized);
    EXPECT_FLOAT_EQ(said.Duration, 6.0f);
}

TEST_F(HandlersTest, LevelUpPlaysItsSoundThenGivesThePlayerTheEffect) {
    ::Shared::SoundContextProvider sound(contexts);
    Ecs::DeferredMessage::LevelUpDeferredMessageHandler levelUp(sound, contexts.game());
    GameEntity* player = contexts.game().CreateEntity();
    player->isPlayer(true);
    DeferredMessageEntity& message = Message(EDeferredMessageType::LevelUp);
    // No window change has been reported to this handler, yet it accepts: unlike the root handlers
    // it does not depend on what is on top.
    EXPECT_TRUE(levelUp.Accept(message));
    levelUp.Apply(message);
    ASSERT_EQ(Support::Sound::Requests(contexts.sound()).size(), 1u);
    EXPECT_EQ(Support::Sound::Requests(contexts.sound())[0].Clip.Value(), "NewLvl");
    EXPECT_EQ(Support::Sound::Requests(contexts.sound())[0].Type, Ecs::Sound::ESoundType::Sound);
    EXPECT_EQ(Support::Sound::Requests(contexts.sound())[0].Delay, 0.0f);
    // The sound alone is not enough: the same Apply must also put the effect on the player's
    // entity.
    ASSERT_TRUE(player->hasCharacterEffect());
    EXPECT_EQ(player->characterEffect().Value, "PlayerLevelUpEffect");
    EXPECT_FALSE(levelUp.InProgress());
}

TEST_F(HandlersTest, SoundPlaysTheMessagesSound) {
    ::Shared::SoundContextProvider sound(contexts);
    Ecs::DeferredMessage::SoundDeferredMessageHandler handler(sound);
    DeferredMessageEntity& message = Message(EDeferredMessageType::Sound);
    message.AddSound(Audio::SoundId("Coins"));
    EXPECT_TRUE(handler.Accept(message));
    handler.Apply(message);
    ASSERT_EQ(Support::Sound::Requests(contexts.sound()).size(), 1u);
    EXPECT_EQ(Support::Sound::Requests(contexts.sound())[0].Clip.Value(), "Coins");
    // A message without a sound makes Apply throw. This comes last, after the request of the good
    // message has been counted and read.
    EXPECT_THROW(handler.Apply(Message(EDeferredMessageType::Sound)), Platform::Exception);
}

} // namespace

} // namespace DeferredMessageHandlersTest
