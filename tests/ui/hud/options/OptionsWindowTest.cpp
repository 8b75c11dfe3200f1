// The options window on a scene's window stack, its panel built from the shipped layout: the
// choices reach the settings entity and the engine, the id is asked once, the copy fade restarts,
// the account buttons follow the sign-in status and the language steps store the index.

#include "economy/store/OrganizerBackgroundPanel.h"
#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "persistence/saves/ISaveBridge.h"
#include "persistence/saves/settings/GameSettingsSave.h"
#include "persistence/saves/settings/SettingsProcessors.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/di/SignalBus.h"
#include "platform/ecs/Systems.h"
#include "platform/engine/Application.h"
#include "platform/engine/DeviceStatus.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/UrlOpener.h"
#include "platform/services/Clipboard.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/CompoundAnalyticsProvider.h"
#include "services/localization/LocalizedBehaviours.h"
#include "support/persistence/MemoryDataService.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/services/localization/TextTable.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "support/ui/framework/windows/CommonPanelScene.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/listeners/ListenerSystems.h"
#include "ui/elements/subscribers/SubscriberSystems.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/framework/popups/keys/PopupData.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/framework/windows/keys/OptionsLinks.h"
#include "ui/hud/options/OptionsPanel.h"
#include "ui/hud/options/OptionsPanelModel.h"
#include "ui/hud/options/OptionsPanelPresenter.h"
#include "ui/hud/options/OptionsPanelTemplate.h"
#include "ui/hud/options/SettingsSystems.h"
#include "ui/login/GameAccountLogInFacade.h"
#include "ui/login/OnGameAccountLogInStatusChangedSignal.h"
#include "ui/login/ServerSavePopups.h"
#include "ui/services/UserIdProvider.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Ecs::Shared::EFpsSetting;
using Ecs::Shared::EGraphicSetting;
using Platform::Engine::SceneObject;
using Ui::Windows::OptionsPanelView;
using Zelk::Localization::Language;

// Steps through three languages, as the language service does, wrapping at both ends.
class SteppingLanguages final : public Zelk::Localization::ILocalizationLanguage {
public:
    // The order fixes the indices the tests expect: 0 English, 1 German, 2 French.
    std::vector<Language> languages{Language::English, Language::German, Language::French};
    std::int32_t current = 0;

    const std::vector<Language>& AvailableLanguages() const override { return languages; }
    Language CurrentLanguage() const override { return languages.at(static_cast<std::size_t>(current)); }
    void CurrentLanguage(Language) override {}
    std::int32_t CurrentLanguageIndex() const override { return current; }
    // Takes the index unchecked; one outside the list only fails later, when CurrentLanguage looks
    // it up with at and throws.
    void SetLanguage(std::int32_t index) override { current = index; }
    void NextLanguage() override { current = (current + 1) % Count(); }
    // Adding the count first keeps the left side from going negative: from 0, (0 + 3 - 1) % 3 is
    // 2, while -1 % 3 would be -1 in C++.
    void PreviousLanguage() override { current = (current + Count() - 1) % Count(); }

private:
    std::int32_t Count() const { return static_cast<std::int32_t>(languages.size()); }
};

// Keeps each request; the test answers them when it chooses.
class PendingUserIds final : public Ui::IUserIdProvider {
public:
    void GetId(std::function<void(const std::string&)> callback) override { waiting.push_back(std::move(callback)); }
    void Answer(const std::string& id) {
        // The list is moved out before anything is called, so a callback that asks for the id
        // again adds to a fresh list and does not grow the one being walked. Such a request stays
        // pending until the next Answer.
        auto callbacks = std::move(waiting);
        waiting.clear();
        for (auto& callback : callbacks) callback(id);
    }
    std::vector<std::function<void(const std::string&)>> waiting;
};

// The log-in calls do nothing, and loggedIn keeps its initial false in these tests. A change of
// status reaches the model through the signal that a test fires on the bus.
class SwitchableLogIn final : public Ui::LogIn::IGameAccountLogInFacade {
public:
    bool IsLoggedIn() const override { return loggedIn; }
    std::string GetId() const override { return {}; }
    void LogIn() override {}
    void LogInSilently() override {}
    void LogOut() override {}
    void ChangeLogStatus(bool) override {}
    bool loggedIn = false;
};

// The account popups themselves over a popup builder that keeps what it was given; each shown
// popup is named by its header.
struct Popups {
    // The two builders set up here hold on to members declared above them. Moving disconnect or
    // save above base would hand them a builder that is not constructed yet.
    explicit Popups(Ui::LogIn::IGameAccountLogInFacade& logIn)
        : disconnect{{base, logIn, saves}}, save{{texts, base, logIn, dudero}} {}

    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const auto& popup : builder.flushed) {
            // The header is expected as the second block of a popup. A block of another type is
            // listed as "?", which fails the comparison with a readable list; a popup with fewer
            // than two blocks makes at throw.
            const auto* header = dynamic_cast<const Ui::Popup::TextPopupBlock*>(popup.data->Blocks.at(1).get());
            names.push_back(header == nullptr ? "?" : header->Label.Text);
        }
        return names;
    }

    struct NoSaves final : Saves::ISaveBridge {
        void Save(bool) override {}
    } saves;
    PopupTests::RecordingPopupBuilder builder;
    Testing::TextTable texts;
    DuderoContext dudero;
    // Shared by the three popup builders below, so whatever they show ends up in the same
    // recording builder, in the order it was shown.
    Ui::LogIn::BaseServerSavePopupBuilder base{{builder}};
    Ui::LogIn::DisconnectAccountPopupBuilder disconnect;
    Ui::LogIn::SaveAccountConnectionPopupBuilder save;
    Ui::LogIn::NoInternetPopupBuilder noInternet{{base}};
};

// The build has to define the content directory macro; the options layout is loaded from its ui
// folder.
const std::filesystem::path UiFolder = std::filesystem::path(VARNHOLT_CONTENT_DIR) / "ui";

class OptionsScreen : public ::testing::Test {
protected:
    OptionsScreen() {
        links.Terms = "https://varnholt.example/terms";
        links.Policy = "https://varnholt.example/privacy";
        links.Discord = "https://varnholt.example/community";
        links.AndroidSubscriptions = "https://play.google.com/store/account/subscriptions";
        // This call has to come first: the entity fetched in the next lines exists only once the
        // settings are set. The first two flags are music and sound, and the last number is the
        // language index.
        shared.SetGameSettings(true, true, true, 0);
        shared.gameSettingsEntity()->AddGraphicSetting(EGraphicSetting::Medium);
        shared.gameSettingsEntity()->AddFpsSetting(EFpsSetting::Default);
        shared.gameSettingsEntity()->AddQuestionnaireReward(Ecs::Shared::EQuestionnaireRewardState::New);
        bus.DeclareSignal<Ui::LogIn::Signals::OnGameAccountLogInStatusChangedSignal>().OptionalSubscriber();

        auto& scene = common.scene;
        auto& tweens = scene.tweens;
        auto& scheduler = scene.scheduler;
        Ui::Windows::RegisterOptionsPanel(scene.engine.assets, Ui::Windows::LoadOptionsPanelView(UiFolder), tweens,
                                          scheduler);
        // This panel and the top border get only a rectangle and their view, enough for the window
        // to be built. The names must match those given to BindPanel below.
        scene.engine.assets.RegisterTemplate("Ui/OrganizerBackgroundPanel", [&](SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            object.AddBehaviour<Tarvesk::Windows::PanelView>(tweens, scheduler);
        });
        scene.engine.assets.RegisterTemplate("Ui/TopBorderPanel", [&](SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            object.AddBehaviour<Ui::Hud::TopBorderPanelView>(tweens, scheduler);
        });
        auto& container = scene.container;
        // Presenter and model are bound as the fixture's own objects, so the values a test reads
        // from presenter are the ones the panel works with.
        container.BindInstance(presenter);
        container.BindInstance(model);
        scene.BindPanel<Ui::Store::OrganizerBackgroundPanel>("Ui/OrganizerBackgroundPanel");
        scene.BindPanel<Ui::Hud::TopBorderPanel>("Ui/TopBorderPanel");
        scene.BindPanel<Ui::Windows::OptionsPanel>("Ui/OptionsPanel");
        container.Bind<Ui::Windows::OptionsWindow>();
        Tarvesk::Windows::WindowsInitializer(
            {common.controller, {&container.Resolve<Ui::Windows::OptionsWindow>()}, container, scene.dudero})
            .Initialize();
        // The HUD window goes on the stack first, so the options window opens above it and
        // BackWindow has something to return to.
        common.Open<CommonPanels::HudWindow>();
        // Created here and not as plain members because they work on the scene's own context.
        // Being declared after the scene, they are destroyed before it.
        changes = std::make_unique<Ecs::Duderos::OnChangeSubscribersDuderoSystem>(scene.dudero);
        indices = std::make_unique<Ecs::Duderos::OnIndexChangedDuderoSystem>(scene.dudero);
    }

    void Open() {
        common.Open<Ui::Windows::OptionsWindow>();
        Frames();
    }
    // A frame of the scene with the element systems and the two settings systems.
    void Frames(int count = 30) {
        // The element systems run before the settings systems, so a choice they pass on can reach
        // the engine and the save within the same frame. A frame lasts 10 ms (50 of them make the
        // 0.5 s of the copy test), so the default 30 cover 0.3 s.
        for (int i = 0; i < count; ++i) {
            indices->Execute();
            changes->Execute();
            graphics.Execute();
            fps.Execute();
            static_cast<Platform::Ecs::IReactiveSystem&>(saving).Execute();
            Panel().Tick();
            common.scene.Frames(1);
        }
    }
    Ui::Windows::OptionsPanel& Panel() { return common.scene.container.Resolve<Ui::Windows::OptionsPanel>(); }
    OptionsPanelView& View() {
        auto* view = Panel().GetView<OptionsPanelView>();
        // Throwing ends the test with a message, where a null view would crash at the first button
        // used.
        if (view == nullptr) throw Platform::Exception("the panel has no view");
        return *view;
    }
    // Takes the name relative to the options panel: "FpsToggle" is looked up as
    // "Root.Options.OptionsPanel.FpsToggle". A wrong name throws and never yields a null element.
    DuderoEntity& Element(const std::string& name) {
        DuderoEntity* element =
            Ecs::Duderos::DuderoContextExtensions::Find(common.scene.dudero, "Root.Options.OptionsPanel." + name);
        if (element == nullptr) throw std::runtime_error("no element " + name);
        return *element;
    }
    // A tap on a toggle group's member, the engine's click of its button.
    void Tap(const std::string& group, std::size_t member) {
        SceneObject* object = Below(View().Owner(), group);
        // ASSERT_NE leaves only this helper. The calling test carries on, so its later
        // expectations may fail too; the first failure is the one to read.
        ASSERT_NE(object, nullptr) << group;
        object->Child(member).GetBehaviour<Platform::Ui::Button>()->Click();
        // Gives the systems time to carry the click from the toggle's element to the settings and
        // the engine.
        Frames(2);
    }
    // Searches depth first and returns the first match: a child is compared before its own
    // descendants, and those before its next sibling. The root's own name is not compared. With
    // duplicate names the earlier one in the tree wins.
    static SceneObject* Below(SceneObject& root, const std::string& name) {
        for (std::size_t i = 0; i < root.ChildCount(); ++i) {
            if (root.Child(i).Name() == name) return &root.Child(i);
            if (SceneObject* found = Below(root.Child(i), name)) return found;
        }
        return nullptr;
    }
    // Unlike the toggle version, this one runs no frames. A test that needs the systems to act on
    // the click has to call Frames itself.
    static void Tap(const Platform::Engine::Ref<Platform::Ui::Button>& button) { button.Get()->Click(); }
    SharedEntity& Settings() { return *shared.gameSettingsEntity(); }

    // Declared before the scene, which refers to them until it ends.
    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    Platform::Di::SignalBus bus{"Options test"};
    SwitchableLogIn logIn;
    Popups popups{logIn};
    Support::Analytics::RecordingAnalyticsProvider sent;
    // Reports pass from analytics through this provider to the recording one, so each is declared
    // after the object it refers to.
    Zelk::Analytics::CompoundAnalyticsProvider compound{{&sent}};
    Platform::Engine::EngineTime time;
    Zelk::Analytics::AnalyticsController analytics{compound, time};
    Ui::Windows::OptionsLinks links;
    SteppingLanguages languages;
    PendingUserIds userIds;
    Platform::Services::HeadlessClipboard clipboard;
    Platform::Engine::HeadlessUrlOpener browser;
    Platform::Engine::NetworkStatus network;
    Platform::Engine::Application application{Platform::Engine::ApplicationSettings{}};
    Ecs::Shared::ChangeGraphicSettingsSystem graphics{{application}, shared};
    Ecs::Shared::ChangeFpsSettingsSystem fps{{application}, shared};
    Support::Persistence::MemoryDataService data;
    Saves::SettingsSaveProcessor saver{data, shared};
    Saves::SaveSettingsSystem saving{{saver}, shared};
    // Has to precede the model, which is built with a reference to it.
    Ui::Windows::OptionsPanelPresenter presenter;
    Ui::Windows::OptionsPanelModel model{
        popups.save, popups.disconnect, popups.noInternet, logIn,   bus,       analytics, presenter,
        links,       sharedProvider,    languages,         userIds, clipboard, browser,   network};
    // Comes after the objects its container was given, so the scene and its panels are torn down
    // while presenter, model and bus are still alive.
    CommonPanels::CommonPanelScene common;
    std::unique_ptr<Ecs::Duderos::OnChangeSubscribersDuderoSystem> changes;
    std::unique_ptr<Ecs::Duderos::OnIndexChangedDuderoSystem> indices;
};

TEST_F(OptionsScreen, OpensWithItsTitleAndTheStoredChoices) {
    // The choices are changed before the window opens and differ from the fixture's defaults, so
    // the panel can only show them by reading the settings entity.
    Settings().ReplaceGameSettings(false, true, true, 0);
    Settings().ReplaceGraphicSetting(EGraphicSetting::Low);
    Settings().ReplaceFpsSetting(EFpsSetting::High);
    Open();
    ASSERT_EQ(common.Top(), "Options");
    ASSERT_NE(common.titleView, nullptr);
    // The expected title is the localization key itself, not a translated caption.
    EXPECT_EQ(common.titleView->Label->Owner().GetBehaviourRef<Platform::Ui::Label>()->Text(), "Ui.Options.Caption");
    EXPECT_FALSE(View().Music.Mark.Get()->ActiveSelf());
    EXPECT_TRUE(View().Sound.Mark.Get()->ActiveSelf());
    EXPECT_EQ(View().CurrentLanguage.Get()->Text(), "English");
    EXPECT_EQ(Element("QualityToggle").index().Value, 2) << "Low is the last position";
    // The toggle has the default rate at position 0 and the high one at 1.
    EXPECT_EQ(Element("FpsToggle").index().Value, 1);
    EXPECT_TRUE(View().SaveProgress.Get()->Owner().ActiveSelf());
    EXPECT_FALSE(View().DisconnectAccount.Get()->Owner().ActiveSelf());
    EXPECT_TRUE(View().AndroidSubscriptions.Get()->Owner().ActiveSelf());
}

TEST_F(OptionsScreen, AQualityPositionStoresItsSettingAndReachesTheEngine) {
    // Positions run from best to worst while engine levels run the other way, so level is 2 -
    // position: High is position 0 and level 2. Medium, the fixture's starting value, comes last
    // so that each tap really changes the setting: Medium to High, to Low, to Medium.
    const struct {
        std::size_t position;
        EGraphicSetting stored;
        int level;
    } rows[] = {{0, EGraphicSetting::High, 2}, {2, EGraphicSetting::Low, 0}, {1, EGraphicSetting::Medium, 1}};
    Open();
    for (const auto& row : rows) {
        // Names the position in the output of a failing row.
        SCOPED_TRACE(row.position);
        Tap("QualityToggle", row.position);
        EXPECT_EQ(Settings().graphicSetting().Value, row.stored);
        EXPECT_EQ(application.QualityLevel(), row.level);
        EXPECT_TRUE(application.ExpensiveChangesApplied());
        EXPECT_EQ(presenter.Quality.Value(), row.stored);
    }
}

TEST_F(OptionsScreen, TheFrameRateChoiceReachesTheEngineWithinItsRange) {
    Open();
    Tap("FpsToggle", 1);
    EXPECT_EQ(Settings().fpsSetting().Value, EFpsSetting::High);
    EXPECT_EQ(application.TargetFrameRate(), 60);
    Tap("FpsToggle", 0);
    EXPECT_EQ(Settings().fpsSetting().Value, EFpsSetting::Default);
    EXPECT_EQ(application.TargetFrameRate(), 30);
    // A stored rate the toggle does not offer is applied clamped and shown as the high one.
    common.Opener().BackWindow();
    // Lets the window finish closing, so that the second Open has to read the stored rate afresh.
    Frames();
    // 200 matches no entry of the toggle. The engine gets 60, the top of the range, and the toggle
    // falls on position 1.
    Settings().ReplaceFpsSetting(static_cast<EFpsSetting>(200));
    Open();
    EXPECT_EQ(application.TargetFrameRate(), 60);
    EXPECT_EQ(Element("FpsToggle").index().Value, 1);
}

TEST_F(OptionsScreen, ThePlayersIdIsAskedOnceAndShownWhenItComes) {
    Open();
    // Opening alone sends the request; the placeholder stays in the label until the answer
    // arrives.
    ASSERT_EQ(userIds.waiting.size(), 1u);
    EXPECT_EQ(View().UserIdLabel.Get()->Text(), "ID: ...");
    userIds.Answer("player-7");
    Frames(2);
    EXPECT_EQ(presenter.UserId.Value(), "player-7");
    EXPECT_EQ(View().UserIdLabel.Get()->Text(), "player-7");
    common.Opener().BackWindow();
    Frames();
    Open();
    // The earlier answer is still in the presenter, which outlives the closed window, so reopening
    // shows it at once.
    EXPECT_TRUE(userIds.waiting.empty()) << "a known id is not asked again";
    EXPECT_EQ(View().UserIdLabel.Get()->Text(), "player-7");
}

TEST_F(OptionsScreen, ACopyPutsTheIdOnTheClipboardAndASecondCopyRestartsTheFade) {
    Open();
    // The id has to be known before the tap, since it is what the copy puts on the clipboard.
    userIds.Answer("player-7");
    Platform::Ui::Label& copied = *View().CopiedLabel.Get();
    Tap(View().UserId);
    EXPECT_EQ(clipboard.GetText(), "player-7");
    Frames(50); // 0.5 s: held
    EXPECT_FLOAT_EQ(copied.GetColor().a, 1.0f);
    Tap(View().UserId);
    // 0.1 s after the second tap the label is partly visible. Had the first fade simply gone on,
    // it would still be at full alpha here.
    Frames(10); // fading in again from nothing
    EXPECT_GT(copied.GetColor().a, 0.0f);
    EXPECT_LT(copied.GetColor().a, 1.0f);
    // Counted from the first tap this is 50 + 10 + 100 frames, or 1.6 s; counted from the second
    // it is 1.1 s.
    Frames(100); // 1.1 s after the second copy: the first fade would be over, this one holds
    EXPECT_FLOAT_EQ(copied.GetColor().a, 1.0f);
    // 1.5 s after the second copy the label has faded out and its tween has ended.
    Frames(40);
    EXPECT_FLOAT_EQ(copied.GetColor().a, 0.0f);
    EXPECT_FALSE(View().CopyTween().IsActive());
}

TEST_F(OptionsScreen, TheSignInStatusSwitchesTheAccountButtons) {
    Open();
    // The log-in facade still answers false at this point, so the buttons must follow the value
    // carried by the signal.
    bus.Fire(Ui::LogIn::Signals::OnGameAccountLogInStatusChangedSignal{true});
    EXPECT_FALSE(View().SaveProgress.Get()->Owner().ActiveSelf());
    EXPECT_TRUE(View().DisconnectAccount.Get()->Owner().ActiveSelf());
    Tap(View().DisconnectAccount);
    bus.Fire(Ui::LogIn::Signals::OnGameAccountLogInStatusChangedSignal{false});
    EXPECT_TRUE(View().SaveProgress.Get()->Owner().ActiveSelf());
    EXPECT_FALSE(View().DisconnectAccount.Get()->Owner().ActiveSelf());
    // Without a network the tap leads to the no-internet popup, and no analytics value may be set
    // for a save that was not offered.
    network.Set(Platform::Engine::ENetworkReachability::None);
    Tap(View().SaveProgress);
    EXPECT_FALSE(analytics.HasValue("CloudSaving.Save"));
    network.Set(Platform::Engine::ENetworkReachability::LocalNetwork);
    Tap(View().SaveProgress);
    EXPECT_EQ(analytics.GetValue("CloudSaving.Save"), "Settings");
    // The order is that of the three taps: disconnect, save without a network, save with one.
    EXPECT_EQ(popups.Shown(),
              (std::vector<std::string>{"Ui.ServerSave.AccountDisconnect.Header", "Ui.ServerSave.NoInternet.Header",
                                        "Ui.ServerSave.AccountConnection.Header"}));
    // Disposed, the model no longer listens.
    model.Dispose();
    // A handler left on the bus would be called on a model that has been disposed.
    EXPECT_EQ(bus.SubscriberCount<Ui::LogIn::Signals::OnGameAccountLogInStatusChangedSignal>(), 0u);
}

TEST_F(OptionsScreen, ALanguageStepStoresTheIndexAndShowsTheName) {
    Open();
    Tap(View().NextLanguageButton);
    EXPECT_EQ(languages.current, 1);
    EXPECT_EQ(Settings().gameSettings().Language, 1);
    EXPECT_EQ(View().CurrentLanguage.Get()->Text(), "German");
    // Two steps back from German pass English and wrap to the end: 1, 0, 2.
    Tap(View().PreviousLanguageButton);
    Tap(View().PreviousLanguageButton);
    EXPECT_EQ(Settings().gameSettings().Language, 2);
    EXPECT_EQ(View().CurrentLanguage.Get()->Text(), "French");
    // Language shares one component with music and sound, so storing a new index has to carry
    // their current values along.
    EXPECT_TRUE(Settings().gameSettings().Music) << "the other settings stay";
}

TEST_F(OptionsScreen, SoundAndMusicSwitchTheirSettingAndMark) {
    Open();
    // Music goes off, then sound goes off and music comes back. Ending with the two in opposite
    // states shows that neither switch writes over the other.
    Tap(View().Music.Button);
    EXPECT_FALSE(Settings().gameSettings().Music);
    EXPECT_TRUE(Settings().gameSettings().Sound);
    EXPECT_FALSE(View().Music.Mark.Get()->ActiveSelf());
    Tap(View().Sound.Button);
    Tap(View().Music.Button);
    EXPECT_TRUE(Settings().gameSettings().Music);
    EXPECT_FALSE(Settings().gameSettings().Sound);
    EXPECT_TRUE(View().Music.Mark.Get()->ActiveSelf());
    EXPECT_FALSE(View().Sound.Mark.Get()->ActiveSelf());
}

TEST_F(OptionsScreen, TheChoicesReachTheSettingsSave) {
    Open();
    Tap("QualityToggle", 0);
    Tap("FpsToggle", 1);
    Tap(View().Music.Button);
    Tap(View().NextLanguageButton);
    // The last two taps ran no frames, so these let the saving system see their changes before the
    // data is read.
    Frames(2);
    const auto written = data.GetBinaryObject<Saves::GameSettingsSave>(Saves::SettingsSaveProcessor::Key, {});
    // Apart from sound, which is left alone, the expected values differ from the fixture's start
    // of Medium, Default, music on and index 0, so saving the initial state would not pass.
    EXPECT_EQ(written.Graphic, EGraphicSetting::High);
    EXPECT_EQ(written.Fps, EFpsSetting::High);
    EXPECT_FALSE(written.Music);
    EXPECT_TRUE(written.Sound);
    EXPECT_EQ(written.Language, 1);
}

TEST_F(OptionsScreen, TheLinksOpenTheirPages) {
    Open();
    Tap(View().Terms);
    Tap(View().Policy);
    // The questionnaire button opens the Discord link, hence the third address expected below.
    Tap(View().Questionnaire);
    Tap(View().AndroidSubscriptions);
    EXPECT_EQ(browser.Opened(),
              (std::vector<std::string>{links.Terms, links.Policy, links.Discord, links.AndroidSubscriptions}));
}

} // namespace
