// The one-time help messages: one queued message per kind and at most one at a time, the panel that
// records its kind as it opens and draws the kind's header and lines, closing that runs the
// message's callback once, and the window-opened system's map.

#include "ecs/ContextProviders.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/core/Exception.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "support/services/localization/TextTable.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/UiHierarchyBuilder.h"
#include "ui/elements/widgets/HintWidgets.h"
#include "ui/framework/popups/pools/ElementPools.h"
#include "ui/framework/simpleui/EWindowLayer.h"
#include "ui/framework/simpleui/WindowSignals.h"
#include "ui/guidance/help/HelpMessageHelper.h"
#include "ui/guidance/help/HelpMessageWindow.h"
#include "ui/guidance/help/HelpMessagesSettings.h"
#include "ui/guidance/help/window/HelpMessagePanel.h"
#include "ui/guidance/help/window/WhenWindowOpenedShowHelpMessagesSystem.h"
#include "ui/guidance/radio/RadioWindow.h"
#include "ui/inventory/pet/PetInventoryWindow.h"
#include "world/map/ui/raid/RaidPanel.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace HelpMessagesTest {

using Ecs::Shared::EHelpMessageType;
using Ui::HelpMessage::Configs::HelpMessagesSettingsConfig;
using Ui::HelpMessage::Systems::HelpMessageHelper;

// Collects the Help messages now in the context. An entity without a type is skipped first,
// because type() is read only once hasType() holds. The pointers are borrowed from the context, so
// call this again after a message is destroyed instead of keeping an old result.
std::vector<DeferredMessageEntity*> HelpMessages(DeferredMessageContext& deferred) {
    std::vector<DeferredMessageEntity*> found;
    for (DeferredMessageEntity* message : deferred.GetEntities())
        if (message->hasType() && message->type().Value == Ecs::DeferredMessage::EDeferredMessageType::Help)
            found.push_back(message);
    return found;
}

struct Queue : ::testing::Test {
    // The body runs after all the members below are constructed, so deferred already exists here,
    // and the indices are ready before a test body asks the helper for anything.
    Queue() { deferred.InitializeEntityIndices(); }

    // The two contexts come first because the provider and the helper are built from them. Members
    // are destroyed in reverse, so both contexts also outlive their users.
    SharedContext shared;
    DeferredMessageContext deferred;
    ::Shared::SharedContextProvider sharedProvider{shared};
    HelpMessageHelper helper{sharedProvider, deferred};
};

TEST_F(Queue, AKindIsQueuedAsASelfSufficientHelpWindowMessage) {
    DeferredMessageEntity* message = helper.ShowOnce(EHelpMessageType::Radio);
    ASSERT_NE(message, nullptr);
    // Comparing the whole vector checks two things at once: exactly one Help message is queued,
    // and it is the one ShowOnce returned.
    EXPECT_EQ(HelpMessages(deferred), std::vector<DeferredMessageEntity*>{message});
    EXPECT_TRUE(message->windowType().Value.Is<Ui::HelpMessage::HelpMessageWindow>());
    EXPECT_TRUE(message->isSelfSufficient());
    EXPECT_EQ(message->helpMessage().Type, EHelpMessageType::Radio);
    // Queued: the queue's watchers see it.
    EXPECT_TRUE(Ecs::DeferredMessage::DeferredMessageExtensions::Has(deferred,
                                                                     Ecs::DeferredMessage::EDeferredMessageType::Help));
}

// While one help message waits, a second ask of any kind gets none; its kind is not recorded, so it
// is asked again later.
TEST_F(Queue, ASecondAskBeforeTheFirstOpensGetsNone) {
    // Nothing opens this message, so it is still waiting during both asks that follow.
    ASSERT_NE(helper.ShowOnce(EHelpMessageType::Nests), nullptr);
    EXPECT_EQ(helper.ShowOnce(EHelpMessageType::Nests), nullptr);
    // Another kind is refused as well: the limit is one waiting help message overall, not one for
    // each kind.
    EXPECT_EQ(helper.ShowOnce(EHelpMessageType::Convoy), nullptr);
    EXPECT_EQ(HelpMessages(deferred).size(), 1u);
    // Queuing alone records nothing. The kind is added to the shown list when the panel opens, so
    // a message that never opens does not use up its kind.
    EXPECT_FALSE(helper.WasShown(EHelpMessageType::Nests));
}

TEST_F(Queue, AKindShownBeforeGetsNoneAndOthersStillCome) {
    // The list is written directly and nothing is queued yet, so the two refusals below come from
    // the record and not from a waiting message.
    shared.SetShownHelpMessages(std::vector<EHelpMessageType>{EHelpMessageType::Pet, EHelpMessageType::Radio});
    EXPECT_EQ(helper.ShowOnce(EHelpMessageType::Radio), nullptr);
    EXPECT_EQ(helper.ShowOnce(EHelpMessageType::Pet), nullptr);
    // A refused ask must leave no entity behind, since a leftover one would also block the ask for
    // Raids.
    EXPECT_TRUE(HelpMessages(deferred).empty());
    EXPECT_NE(helper.ShowOnce(EHelpMessageType::Raids), nullptr);
}

TEST(HelpMessagesSettings, RowsReadInOrderAndAKindWithoutOneThrows) {
    // Radio has two rows on purpose. They differ in every other field, so the checks can tell
    // which one Find picked.
    const auto config = HelpMessagesSettingsConfig::Read(nlohmann::json::parse(R"({"Settings": [
            {"Type": "Radio", "HeaderKey": "H.Radio", "BackgroundSpriteId": "Bg.Radio", "MessageKeys": ["A", "B"]},
            {"Type": "Radio", "HeaderKey": "H.Second", "BackgroundSpriteId": "Bg.Second", "MessageKeys": []},
            {"Type": "Pet", "HeaderKey": "H.Pet", "BackgroundSpriteId": "Bg.Pet", "MessageKeys": ["C"]}]})"),
                                                         "help_messages.json");
    // Reading keeps the duplicate: three rows in, three rows held. The choice between the two
    // Radio rows is made by Find.
    ASSERT_EQ(config->Settings.size(), 3u);
    // The first row of a kind counts.
    EXPECT_EQ(config->Find(EHelpMessageType::Radio).HeaderKey, "H.Radio");
    // The extra parentheses are needed because the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    EXPECT_EQ(config->Find(EHelpMessageType::Radio).MessageKeys, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(config->Find(EHelpMessageType::Pet).BackgroundSpriteId, "Bg.Pet");
    // No row names Convoy, and Find reports that by throwing instead of returning an empty row.
    EXPECT_THROW((void)config->Find(EHelpMessageType::Convoy), Platform::Exception);
}

TEST(HelpMessagesSettings, AnUnknownKindOrAMissingFieldIsRefused) {
    // Each document has a single fault, so the throw can be put down to it: a kind that does not
    // exist, a row without HeaderKey, and a string where MessageKeys has to be an array.
    const char* documents[] = {
        R"({"Settings": [{"Type": "Ghosts", "HeaderKey": "H", "BackgroundSpriteId": "B", "MessageKeys": []}]})",
        R"({"Settings": [{"Type": "Pet", "BackgroundSpriteId": "B", "MessageKeys": []}]})",
        R"({"Settings": [{"Type": "Pet", "HeaderKey": "H", "BackgroundSpriteId": "B", "MessageKeys": "A"}]})",
    };
    // The document is streamed into the failure message, so a failing case can be told from the
    // others in the loop.
    for (const char* document : documents)
        EXPECT_THROW(HelpMessagesSettingsConfig::Read(nlohmann::json::parse(document), "help_messages.json"),
                     Platform::DataException)
            << document;
}

// The help window's panel in a scene of its own, built from the shipped template, under the window's
// element "HelpMessage".
struct HelpPanel : ::testing::Test {
    // Path of the panel's element: the scene's root, the window element created in the
    // constructor, then the panel itself. Find appends a suffix to it, such as ".MainHeader".
    static constexpr const char* Panel = "Root.HelpMessage.HelpMessagePanel";

    // Sets up in the order the panel needs: texts and settings, then container bindings and the
    // template, then the window element, and only then the panel, which is resolved, loaded and
    // built under that window.
    HelpPanel() {
        deferred.InitializeEntityIndices();
        texts.texts = {{"Ui.InfoMessages.Header", "Survivor's note"},
                       {"H.Radio", "The radio"},
                       {"Radio.0", "Tasks every day"},
                       {"Radio.1", "Fill the bar"},
                       {"Radio.2", "Open the chest"},
                       {"H.Pet", "Your dög"},
                       {"Pet.0", "It carries things"}};
        // Only Radio and Pet have rows here. A test that shows another kind has to add a row first
        // or expect the lookup to throw.
        settings.Settings = {{EHelpMessageType::Radio, "H.Radio", "Bg.Radio", {"Radio.0", "Radio.1", "Radio.2"}},
                             {EHelpMessageType::Pet, "H.Pet", "Bg.Pet", {"Pet.0"}}};
        auto& c = scene.container;
        c.BindInstance(scene.engine.host);
        // Tells the container how to make one text line: a new object with a transform, a label,
        // and the widget, which is handed that label so it can write to it.
        auto line = c.Bind<Dudero::HelpMessageWidget>();
        Platform::Di::FromComponentInNewTemplate(line, [](Platform::Engine::SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            auto& label = object.AddBehaviour<Platform::Ui::Label>();
            object.AddBehaviour<Dudero::HelpMessageWidget>().SetLabel(label);
        });
        // Radio shows three lines at the same time, so each request has to give a widget of its
        // own and not one shared instance.
        line.AsTransient();
        scene.engine.assets.RegisterTemplate(
            std::string(Ui::HelpMessage::HelpMessagePanelAddress), [this](Platform::Engine::SceneObject& object) {
                Ui::HelpMessage::BuildHelpMessagePanelView(object, scene.tweens, scene.scheduler);
            });
        // The presenter and the model are bound as the fixture's own members, so the panel works
        // on the same objects that the tests inspect.
        c.BindInstance(presenter);
        c.BindInstance(model);
        scene.BindPanel<Ui::HelpMessage::HelpMessagePanel>(std::string(Ui::HelpMessage::HelpMessagePanelAddress));
        window = Ecs::Duderos::DuderoContextExtensions::Create(scene.dudero, *scene.hierarchy.Root(), "HelpMessage",
                                                               Ecs::Duderos::EUiType::Window);
        window->AddCompositeDisposable(std::make_shared<Platform::CompositeDisposable>(), true);
        panel = &c.Resolve<Ui::HelpMessage::HelpMessagePanel>();
        // Loading is run to its end before the hierarchy is built. The elements that the tests
        // look up below the window are there only after both steps.
        scene.Run(panel->LoadPanel());
        panel->BuildHierarchy(scene.dudero, window);
    }
    ~HelpPanel() override {
        // The pool was given the scene's Dudero context and makes its widgets through the scene's
        // container, so it is disposed while the scene is still running.
        pool.Dispose();
        scene.EndScene();
    }

    // Queues a message through the real helper. It throws on a refusal because the ASSERT macros
    // of gtest work only in functions returning void, and a reference cannot stand for "none".
    DeferredMessageEntity& Message(EHelpMessageType type) {
        DeferredMessageEntity* message = helper.ShowOnce(type);
        if (message == nullptr) throw Platform::Exception("no help message was queued");
        return *message;
    }
    // The window's open, then the panel shown, as the window stack does.
    void Open(DeferredMessageEntity& message) {
        panel->OnWindowOpen(&message);
        scene.Run(panel->Show());
    }
    void Close() { scene.Run(panel->Hide()); }

    // Gives null when no element has that path, which the tests use to show that a line is absent.
    DuderoEntity* Find(const std::string& suffix) const {
        return Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, Panel + suffix);
    }
    // A missing element and an element without a label both read as "(none)", so a failed
    // comparison prints something readable and no null pointer is followed.
    std::string Label(const std::string& suffix) const {
        const DuderoEntity* element = Find(suffix);
        return element != nullptr && element->hasLabel() ? element->label().Value : std::string("(none)");
    }
    // Whether the kind's own picture is shown; none when the view or the kind's entry is missing.
    std::optional<bool> PictureShown(EHelpMessageType type) const {
        const auto* view = panel->GetView<Ui::HelpMessage::HelpMessagePanelView>();
        if (view == nullptr) return std::nullopt;
        for (const auto& entry : view->Data) {
            // Entries without objects are passed over before front() is called, because front() on
            // an empty vector is undefined.
            if (entry.Type != type || entry.ActiveObjects.empty()) continue;
            // When the first object is gone, the search goes on to later entries and ends with no
            // value if none fits.
            if (const Platform::Engine::SceneObject* picture = entry.ActiveObjects.front().Get())
                return picture->ActiveSelf();
        }
        return std::nullopt;
    }

    // Declared first and so destroyed last: the factory and the pool below are built on its
    // container and its Dudero context.
    Support::Windows::PanelScene scene{0.01};
    Testing::TextTable texts;
    HelpMessagesSettingsConfig settings;
    SharedContext shared;
    DeferredMessageContext deferred;
    ::Shared::SharedContextProvider sharedProvider{shared};
    HelpMessageHelper helper{sharedProvider, deferred};
    Support::Windows::RecordingWindowOpener windows;
    Ui::HelpMessage::HelpMessagePanelPresenter presenter;
    Ui::Popup::HelpMessageWidgetFactory factory{Dudero::ABehaviourFactoryNeeds{scene.container}};
    Ui::Popup::HelpMessageWidgetPool pool{factory, scene.dudero};
    // Built from the members above, so it has to stay below all of them. The constructor body
    // fills settings and texts afterwards.
    Ui::HelpMessage::HelpMessagePanelModel model{{presenter, pool, windows, settings, texts, sharedProvider}};
    // Both pointers are set in the constructor and borrowed: the window element lives in the
    // scene's context and the panel comes from its container, so the fixture deletes neither.
    DuderoEntity* window = nullptr;
    Ui::HelpMessage::HelpMessagePanel* panel = nullptr;
};

TEST_F(HelpPanel, OpeningRecordsTheKindAndShowingDrawsItsHeaderPictureAndLines) {
    // One kind is already in the list, so the check below can tell adding at the end from
    // overwriting.
    shared.SetShownHelpMessages(std::vector<EHelpMessageType>{EHelpMessageType::Nests});
    DeferredMessageEntity& message = Message(EHelpMessageType::Radio);
    panel->OnWindowOpen(&message);
    // Recorded at the opening, before anything shows, after the kinds shown before.
    EXPECT_EQ(shared.shownHelpMessages().List,
              (std::vector<EHelpMessageType>{EHelpMessageType::Nests, EHelpMessageType::Radio}));
    EXPECT_EQ(helper.ShowOnce(EHelpMessageType::Radio), nullptr);
    scene.Run(panel->Show());

    EXPECT_TRUE(presenter.IsActive());
    EXPECT_EQ(presenter.MessageEntity.Value(), &message);
    // Two texts joined by a line break. The common header stays as written and only the kind's own
    // header is upper-cased: "The radio" becomes "THE RADIO".
    EXPECT_EQ(Find(".MainHeader")->localizationFormat().Value, "Survivor's note\nTHE RADIO");
    EXPECT_EQ(Find(".MainBackground")->iconId().Value, "Bg.Radio");
    EXPECT_TRUE(Find(".MainBackground")->isVisible());
    const std::vector<std::string> lines{Label(".InfoMessage.0"), Label(".InfoMessage.1"), Label(".InfoMessage.2")};
    EXPECT_EQ(lines, (std::vector<std::string>{"Tasks every day", "Fill the bar", "Open the chest"}));
    // Lines are numbered from 0, so three keys fill 0 to 2 and index 3 has to be absent.
    EXPECT_EQ(Find(".InfoMessage.3"), nullptr);
    EXPECT_EQ(true, PictureShown(EHelpMessageType::Radio));
    // An empty optional equals neither true nor false, so this passes only if Pet's picture exists
    // and is hidden. A missing entry would fail.
    EXPECT_EQ(false, PictureShown(EHelpMessageType::Pet));
}

// Each showing gives the last one's lines back first: a kind of one line leaves no second line, and
// its header is upper-cased whole (not only ASCII).
TEST_F(HelpPanel, TheNextShowingGivesTheLinesBackAndTheViewFollowsTheKind) {
    DeferredMessageEntity& radio = Message(EHelpMessageType::Radio);
    Open(radio);
    Close();
    ASSERT_TRUE(radio.isComplete());
    // The test removes the finished message itself, so that the queue is free when Pet is asked
    // for. Otherwise Message could throw on a refusal.
    radio.Destroy();
    DeferredMessageEntity& pet = Message(EHelpMessageType::Pet);
    Open(pet);
    EXPECT_EQ(Label(".InfoMessage.0"), "It carries things");
    EXPECT_EQ(Find(".InfoMessage.1"), nullptr);
    EXPECT_EQ(model.Messages().size(), 1u);
    // The "ö" takes two bytes in UTF-8, and upper-casing byte by byte for ASCII alone would leave
    // it small, giving "DöG".
    EXPECT_EQ(Find(".MainHeader")->localizationFormat().Value, "Survivor's note\nYOUR DÖG");
    EXPECT_EQ(true, PictureShown(EHelpMessageType::Pet));
    EXPECT_EQ(false, PictureShown(EHelpMessageType::Radio));
}

TEST_F(HelpPanel, ClosingRunsTheCallbackOnceCompletesTheMessageAndLetsTheDroneGo) {
    DeferredMessageEntity& message = Message(EHelpMessageType::Burglar);
    int called = 0;
    // The callback counts its runs and expects a null argument, not the message it belongs to.
    message.ReplaceCallback([&called](DeferredMessageEntity* argument) {
        ++called;
        EXPECT_EQ(argument, nullptr);
    });
    // The fixture has no row for Burglar, so showing it would throw without this one. The model
    // was built earlier, so it has to see rows added later. The row reuses Pet's header key, which
    // has a text, and has no lines.
    settings.Settings.push_back({EHelpMessageType::Burglar, "H.Pet", "Bg.Burglar", {}});
    Open(message);
    const Ecs::Lootbox::IHelpMessageActivity& activity = presenter;
    EXPECT_TRUE(activity.IsActive());
    // Opening and showing must not run the callback. It belongs to the closing.
    EXPECT_EQ(called, 0);

    Close();
    EXPECT_EQ(called, 1);
    // The callback is taken off the message as well as run, so a later hide finds nothing to run
    // again.
    EXPECT_FALSE(message.hasCallback());
    EXPECT_TRUE(message.isComplete());
    EXPECT_EQ(presenter.MessageEntity.Value(), nullptr);
    EXPECT_FALSE(Find(".MainBackground")->isVisible());
    EXPECT_FALSE(activity.IsActive());
    // Shown and hidden again, as when a window above it closes: the callback is not run twice.
    scene.Run(panel->Show());
    // OnWindowOpen was not called before this second round, so the presenter still holds no
    // message, and both Show and Hide have to cope with that.
    Close();
    EXPECT_EQ(called, 1);
}

TEST_F(HelpPanel, TheContinueButtonGoesBackOneWindow) {
    Open(Message(EHelpMessageType::Radio));
    DuderoEntity* button = Find(".ContinueButton");
    ASSERT_NE(button, nullptr);
    // The list is copied before the loop, so a callback that changes the element's subscribers
    // cannot invalidate the iteration.
    const auto subscribers = button->onClickedSubscribers().List;
    for (const auto& callback : subscribers) callback(*button);
    EXPECT_EQ(windows.backs, 1);
}

TEST_F(HelpPanel, AKindWithoutSettingsIsAConfigurationError) {
    // Opening a kind without a row does not throw yet. The row is looked up at the showing.
    panel->OnWindowOpen(&Message(EHelpMessageType::Convoy));
    // The model is called directly, so the exception reaches the macro without passing through the
    // panel's Show and the scene's runner.
    EXPECT_THROW(model.OnShow(), Platform::Exception);
}

// Only the three windows of the map ask; the message comes once per kind.
TEST(WhenWindowOpened, TheRadioRaidAndPetWindowsAskForTheirHelpOnTheLocalLayer) {
    SharedContext shared;
    DeferredMessageContext deferred;
    deferred.InitializeEntityIndices();
    ::Shared::SharedContextProvider sharedProvider{shared};
    HelpMessageHelper helper{sharedProvider, deferred};
    Platform::Di::SignalBus bus{"Scene"};
    using Imra::SimpleUi::EWindowLayer;
    using Imra::SimpleUi::SignalOpenWindow;
    bus.DeclareSignal<SignalOpenWindow>(EWindowLayer::Local);
    // One case below fires on this layer although the system is expected to react on the Local
    // layer alone, so a subscriber is not required here.
    bus.DeclareSignal<SignalOpenWindow>(EWindowLayer::Project).OptionalSubscriber();
    Ui::HelpMessage::WhenWindowOpenedShowHelpMessagesSystem system{{bus, helper}};
    system.Initialize();

    // In the rows that do not ask, kind is a mere placeholder: the loop moves on before reading
    // it. The first row checks that the help window does not ask for help about itself.
    const struct {
        Ui::WindowTypeKey window;
        EWindowLayer layer;
        bool asks;
        EHelpMessageType kind;
    } cases[] = {
        {Ui::WindowTypeKey::Of<Ui::HelpMessage::HelpMessageWindow>(), EWindowLayer::Local, false, {}},
        {Ui::WindowTypeKey::Of<Ui::Radio::RadioWindow>(), EWindowLayer::Project, false, {}},
        {Ui::WindowTypeKey::Of<Ui::Radio::RadioWindow>(), EWindowLayer::Local, true, EHelpMessageType::Radio},
        {Ui::WindowTypeKey::Of<Ui::Raid::RaidWindow>(), EWindowLayer::Local, true, EHelpMessageType::Raids},
        {Ui::WindowTypeKey::Of<Ui::Pet::PetInventoryWindow>(), EWindowLayer::Local, true, EHelpMessageType::Pet},
    };
    for (const auto& c : cases) {
        bus.Fire(SignalOpenWindow(c.window), c.layer);
        const auto messages = HelpMessages(deferred);
        // The exact count works because each round starts with an empty queue. It is an ASSERT
        // because messages[0] is read next.
        ASSERT_EQ(messages.size(), c.asks ? 1u : 0u) << c.window.Name();
        if (!c.asks) continue;
        EXPECT_EQ(messages[0]->helpMessage().Type, c.kind);
        // Gone, so the next one can come.
        messages[0]->Destroy();
    }
    system.Dispose();
    // Disposing has to give back the subscription made by Initialize, or the bus would go on
    // calling a system that is gone.
    EXPECT_EQ(bus.SubscriberCount<SignalOpenWindow>(EWindowLayer::Local), 0u);
}

} // namespace HelpMessagesTest
