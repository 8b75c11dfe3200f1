// The character creation screen on a scene's window stack with its shipped view: the default look,
// the styles' wrap, gender, colours, the random look, what a redraw writes into the player's skin
// and when, turning the view, the clothes, the sign-in row and its button, and the confirm.

#include "economy/store/OrganizerBackgroundPanel.h"
#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Sound/SoundContext.h"
#include "ecs/Sound/SoundEntity.h"
#include "platform/core/Random.h"
#include "platform/engine/DeviceStatus.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/reporters/SessionAnalytics.h"
#include "services/settings/GameSettings.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/services/analytics/RecordingAttribution.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "support/ui/framework/windows/CommonPanelScene.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/login/GameAccountLogInFacade.h"
#include "ui/login/ServerSavePopups.h"
#include "ui/playercreation/CreateCharacterPanel.h"
#include "ui/playercreation/CreateCharacterPanelModel.h"
#include "ui/playercreation/PlayerCreatingSettings.h"
#include "ui/playercreation/presenter/CreateCharacterPanelPresenter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace CreateCharacterScreenTest {

using Platform::Color;
using Platform::Engine::SceneObject;
using Ui::PlayerCreation::CreateCharacterPanel;
using Ui::PlayerCreation::CreateCharacterWindow;

// Prefix of the dotted element path. Element() appends a suffix to it, so ".HairStyle.Index" is
// looked up as "Root.PlayerCreating.CreateCharacter.HairStyle.Index".
constexpr const char* Panel = "Root.PlayerCreating.CreateCharacter";

// The five colours differ from one another, so an equality check on the skin tells exactly which
// list entry, or which seeded value, it holds.
const Color Pale{1.0f, 0.9f, 0.8f, 1.0f};
const Color Tan{0.8f, 0.6f, 0.4f, 1.0f};
const Color Dark{0.4f, 0.3f, 0.2f, 1.0f};
const Color Black{0.1f, 0.1f, 0.1f, 1.0f};
const Color Red{0.6f, 0.2f, 0.1f, 1.0f};

// The sign-in state is a plain flag that a test flips itself. LogIn() only counts the call and
// leaves the flag alone, so pressing the button never signs the player in here.
class SwitchableLogIn final : public Ui::LogIn::IGameAccountLogInFacade {
public:
    bool IsLoggedIn() const override { return loggedIn; }
    std::string GetId() const override { return {}; }
    void LogIn() override { ++logIns; }
    void LogInSilently() override {}
    void LogOut() override {}
    void ChangeLogStatus(bool) override {}
    bool loggedIn = false;
    int logIns = 0;
};

// Draws the numbers it is given, in order, each clamped into the range asked for.
class ScriptedRandom final : public Platform::IRandom {
public:
    int Range(int min, int max) override {
        // The upper bound is recorded on every integer draw, scripted or not, so a test can tell
        // from the sequence of bounds what was drawn and in which order.
        ranges.push_back(max);
        // Once the script runs out, each draw gives the lower bound.
        const int value = next.empty() ? min : next.front();
        if (!next.empty()) next.erase(next.begin());
        // The upper bound is exclusive: with a range of 0 to 3, a scripted 9 comes out as 2.
        return value < min ? min : (value >= max ? max - 1 : value);
    }
    // Float draws ignore the script and are not recorded, so they cannot shift the integer
    // sequence a test has laid out.
    float Range(float min, float) override { return min; }
    float Value() override { return 0.0f; }
    std::vector<int> next;
    std::vector<int> ranges;
};

class Screen : public ::testing::Test {
protected:
    Screen() {
        settings.AllowGender = true;
        // Colours repeat on purpose for the lookup of the default: Tan sits at indexes 1 and 4,
        // and Red in the list below at 1, 3 and 5. Only a search that stops at the first match
        // gives index 1 for both.
        settings.SkinColors = {Pale, Tan, Dark, Pale, Tan, Dark, Pale};
        settings.HairColors = {Black, Red, Black, Red, Black, Red, Black};
        // Style indexes start at zero, so hair runs from 0 to 2 and beards from 0 to 1.
        settings.Hairstyles = 3;
        settings.BeardStyles = 2;
        look.Gender = Ecs::Shared::EGender::Male;
        look.SkinColor = Tan;
        look.HairColor = Red;
        look.Hairstyle = 1;
        look.BeardStyle = 0;

        player = shared.CreateEntity();
        player->isPlayer(true);
        // Every field starts out different from the default look above (female, styles 9 and 9,
        // Dark for both colours), so a field the screen fails to write shows up in the opening
        // test.
        player->AddSkin(true, 9, 9, Dark, Dark);
        game.isOrganizerCamera(true);
        game.isInventoryPlayer(true);

        auto& scene = common.scene;
        // The sign-in test reads this component's IsVisible, so it has to exist beforehand; it is
        // added, switched off, only when the scene has none.
        if (!scene.dudero.hasPurchaseOverlay()) scene.dudero.SetPurchaseOverlay(false);
        auto& tweens = scene.tweens;
        auto& scheduler = scene.scheduler;
        // The lambda captures the tweens and scheduler by reference. Both belong to the scene,
        // which also holds the assets the template is registered with.
        scene.engine.assets.RegisterTemplate("Ui/OrganizerBackgroundPanel", [&tweens, &scheduler](SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            object.AddBehaviour<Tarvesk::Windows::PanelView>(tweens, scheduler);
        });
        Ui::PlayerCreation::RegisterCreateCharacterScreens(scene.engine.assets, tweens, scheduler, scene.engine.loop,
                                                           nullptr);
        auto& container = scene.container;
        // The fixture's own objects are bound, not fresh ones, so a value a test sets on the
        // presenter is the one the resolved panel and window work with.
        container.BindInstance(presenter);
        container.BindInstance(model);
        container.BindInstance(settings);
        container.BindInstance(look);
        container.BindInstance(game);
        scene.BindPanel<Ui::Store::OrganizerBackgroundPanel>("Ui/OrganizerBackgroundPanel");
        scene.BindPanel<CreateCharacterPanel>(std::string(Ui::PlayerCreation::CreateCharacterPanelAddress));
        container.Bind<CreateCharacterWindow>();
        // This resolves the window from the container, so it has to come after all the bindings
        // above.
        Tarvesk::Windows::WindowsInitializer(
            {common.controller, {&container.Resolve<CreateCharacterWindow>()}, container, scene.dudero})
            .Initialize();
        // A window is already showing before the tested screen opens. Hide() later returns to this
        // same one.
        common.Open<CommonPanels::HudWindow>();
    }
    ~Screen() override {
        // The destructor body runs before any member is destroyed, so the kernel is disposed while
        // the presenter, model and contexts bound into it are still alive. The check avoids a
        // second disposal.
        if (!common.scene.container.Kernel().IsDisposed()) common.scene.container.Kernel().Dispose();
    }

    void Open() {
        common.Open<CreateCharacterWindow>();
        // Opening is spread over frames, so thirty are run before a test looks at the elements or
        // the skin.
        common.scene.Frames(30);
    }
    void Hide() {
        // The screen is hidden by opening another window over it, not by closing it directly.
        // Afterwards the presenter's IsActive is false.
        common.Open<CommonPanels::HudWindow>();
        common.scene.Frames(30);
    }
    DuderoEntity& Element(const std::string& suffix) {
        DuderoEntity* element = Ecs::Duderos::DuderoContextExtensions::Find(common.scene.dudero, Panel + suffix);
        // A wrong or missing suffix fails with the full path in the message instead of
        // dereferencing null.
        if (element == nullptr) throw Platform::Exception("no element " + std::string(Panel) + suffix);
        return *element;
    }
    const Ecs::Shared::SkinComponent& Skin() const { return player->skin(); }
    // The sounds asked for so far, in order, then forgotten.
    std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        const auto entities = sound.GetEntities();
        // The entities are copied into a separate vector first, so destroying them in the loop
        // cannot disturb the collection being walked.
        std::vector<SoundEntity*> played(entities.begin(), entities.end());
        for (SoundEntity* entity : played) {
            if (entity->hasClip()) names.push_back(entity->clip().Value.Value());
            // Entities without a clip are destroyed too, though they add no name. The next call
            // therefore reports only sounds requested after this one.
            entity->Destroy();
        }
        return names;
    }
    float Angle() {
        GameEntity* camera = game.organizerCameraEntity();
        // A camera that has no rotation yet counts as angle zero, so the helper can be called
        // before the first turn.
        return camera != nullptr && camera->hasRotation() ? camera->rotation().Angle : 0.0f;
    }

    // Declaration order matters from here on, since members are built top to bottom and several
    // take earlier ones by reference. The model comes last because it needs nearly all of them,
    // including the saves, icons and scene inside common.
    Ui::PlayerCreation::PlayerCreatingSettings settings;
    Ui::PlayerCreation::PlayerCreatingModel look;
    SoundContext sound;
    SharedContext shared;
    GameContext game;
    SharedEntity* player = nullptr;
    ::Shared::SoundContextProvider soundProvider{Platform::Di::byHand, sound};
    ::Shared::SharedContextProvider sharedProvider{shared};
    Support::Analytics::RecordingAnalyticsProvider provider;
    Platform::Engine::EngineTime time;
    Zelk::Analytics::AnalyticsController analytics{provider, time};
    Support::Analytics::EntryStatistics statistics;
    Support::Analytics::RecordingAttribution attribution;
    Ecs::Analytics::CharacterCreationAnalytics creation{analytics, statistics, attribution};
    Support::Windows::RecordingWindowOpener opener;
    SwitchableLogIn logIn;
    PopupTests::RecordingPopupBuilder popups;
    // The popup builders are chained, so a no-internet popup raised by the model ends up in
    // popups.flushed, where the sign-in test counts it.
    Ui::LogIn::BaseServerSavePopupBuilder base{{popups}};
    Ui::LogIn::NoInternetPopupBuilder noInternet{{base}};
    // Each pair holds an icon key and a text key. The sign-in row test expects the first pair to
    // be the one shown.
    GameSettings::PlatformSpecificSettings platform{{"UiIcons.GooglePlay", "Ui.Platform.Google"},
                                                    {"UiIcons.GameCenter", "Ui.Platform.Apple"}};
    Platform::Engine::NetworkStatus network;
    ScriptedRandom random;
    Ui::PlayerCreation::CreateCharacterPanelPresenter presenter;
    CommonPanels::CommonPanelScene common;
    Ui::PlayerCreation::CreateCharacterPanelModel model{
        {presenter, soundProvider, sharedProvider, creation, opener, game, common.saves, common.localization, logIn,
         noInternet, common.scene.dudero, common.icons, analytics, platform, network, random}};
};

TEST_F(Screen, OpeningShowsTheDefaultLookAndWritesItIntoTheSkin) {
    Open();
    EXPECT_EQ(common.Top(), CreateCharacterWindow::WindowName);
    EXPECT_TRUE(Element(".GenderMale").boolean().Value);
    EXPECT_FALSE(Element(".GenderFemale").boolean().Value);
    EXPECT_TRUE(Element(".BeardStyle").isVisible());
    EXPECT_FALSE(Element(".EmptySelector").isVisible());
    // Labels count from one while the stored style counts from zero: hair style 1 reads "2" and
    // beard style 0 reads "1".
    EXPECT_EQ(Element(".HairStyle.Index").label().Value, "2");
    EXPECT_EQ(Element(".BeardStyle.Index").label().Value, "1");
    EXPECT_EQ(Element(".SkinColor").index().Value, 1) << "the first entry equal to the default";
    EXPECT_EQ(Element(".HairColor").index().Value, 1);
    EXPECT_EQ(Element(".SkinColor").colorList().List, settings.SkinColors);
    const Ecs::Shared::SkinComponent& skin = Skin();
    EXPECT_FALSE(skin.IsFemale);
    EXPECT_EQ(skin.Hair, 1);
    EXPECT_EQ(skin.FacialHair, 0);
    EXPECT_EQ(skin.SkinColor, Tan);
    EXPECT_EQ(skin.HairColor, Red);
    EXPECT_TRUE(game.organizerCameraEntity()->isActive());
    EXPECT_FALSE(game.inventoryPlayerEntity()->isShowInventoryPlayerClothes()) << "shown without clothes";
    EXPECT_FALSE(Element(".ClothesToggleSelected").boolean().Value);
}

TEST_F(Screen, StylesWrapAndEveryStepRedrawsAndPlays) {
    Open();
    // Drops whatever opening the screen played, so the later checks see only the sounds of the
    // button presses.
    Sounds();
    const struct {
        std::int32_t count;
        std::int32_t start;
        bool up;
        std::int32_t style;
        const char* label;
    } cases[] = {
        {3, 2, true, 0, "1"},                         // past the last style back to the first
        {3, 0, false, 2, "3"},                        // before the first to the last
        {3, 1, true, 2, "3"},   {1, 0, true, 0, "1"}, // a single style stays
        {1, 0, false, 0, "1"},  {0, 4, true, 5, "6"}, // no styles: the plain step, no wrap
        {0, 0, false, -1, "0"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::to_string(each.count) + " styles from " + std::to_string(each.start) +
                     (each.up ? " up" : " down"));
        presenter.HairStyles.Value(each.count);
        presenter.HairStyle.Value(each.start);
        // The skin is overwritten after the count and start are set, because setting them may
        // itself redraw. Finding the expected style instead of 99 then proves that the button
        // press wrote it.
        player->ReplaceSkin(true, 99, 99, Dark, Dark);
        (each.up ? presenter.OnHairStyleIncrement : presenter.OnHairStyleDecrement)->Fire();
        EXPECT_EQ(presenter.HairStyle.Value(), each.style);
        EXPECT_EQ(Element(".HairStyle.Index").label().Value, each.label);
        EXPECT_EQ(Skin().Hair, each.style) << "redrawn even when the style stays";
        // Exactly one sound per pass also shows that assigning the style directly on the presenter
        // plays nothing.
        EXPECT_EQ(Sounds(), std::vector<std::string>{"CreateCharacter.ChangeHair"});
    }
    // With two beard styles, stepping up from index 1 wraps to 0.
    presenter.BeardStyle.Value(1);
    presenter.OnBeardStyleIncrement->Fire();
    EXPECT_EQ(Skin().FacialHair, 0);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"CreateCharacter.ChangeBeard"});
}

TEST_F(Screen, GenderRedrawsAndPlaysEvenWhenAlreadyChosen) {
    Open();
    Sounds();
    presenter.BeardStyle.Value(1);
    // The second pass presses Female when it is already chosen. The skin is reset to male with
    // beard 0 each time, so both passes must write it again.
    for (int i = 0; i < 2; ++i) {
        player->ReplaceSkin(false, 0, 0, Dark, Dark);
        presenter.OnGenderChangeToFemale->Fire();
        EXPECT_TRUE(Skin().IsFemale);
        EXPECT_EQ(Skin().FacialHair, 1) << "the beard is still written";
        EXPECT_EQ(Sounds(), std::vector<std::string>{"CreateCharacter.GenderToggle"});
    }
    // The beard row and the empty selector swap places with the gender, so exactly one of the two
    // is visible.
    EXPECT_FALSE(Element(".BeardStyle").isVisible());
    EXPECT_TRUE(Element(".EmptySelector").isVisible());
    EXPECT_TRUE(Element(".GenderFemale").boolean().Value);
    EXPECT_FALSE(Element(".GenderMale").boolean().Value);
    presenter.OnGenderChangeToMale->Fire();
    EXPECT_TRUE(Element(".BeardStyle").isVisible());
    EXPECT_FALSE(Element(".EmptySelector").isVisible());
}

TEST_F(Screen, ASwatchTapChoosesItsIndexMarksTheRowAndPlaysLast) {
    Open();
    Sounds();
    // Swatch elements are numbered from one: ".SkinColor.3" selects index 2, which is Dark, and
    // ".HairColor.1" selects index 0, which is Black.
    common.scene.container.Resolve<CreateCharacterPanel>().OnSkinColor(Element(".SkinColor.3"));
    EXPECT_EQ(presenter.SkinColor.Value(), 2);
    EXPECT_EQ(Element(".SkinColor").index().Value, 2);
    EXPECT_EQ(Skin().SkinColor, Dark);
    common.scene.container.Resolve<CreateCharacterPanel>().OnHairColor(Element(".HairColor.1"));
    EXPECT_EQ(Skin().HairColor, Black);
    // Both rows play the same clip, so a hair swatch also reports the skin colour sound.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"CreateCharacter.SkinColor", "CreateCharacter.SkinColor"}));
}

TEST_F(Screen, ARedrawWhileHiddenLeavesTheSkin) {
    Open();
    Hide();
    EXPECT_FALSE(presenter.IsActive->Value());
    // The value 7 lies outside the three hair styles, so no redraw could produce it. It has to
    // survive both a style step and an explicit redraw request.
    player->ReplaceSkin(true, 7, 7, Dark, Dark);
    presenter.OnHairStyleIncrement->Fire();
    presenter.Redraw->Fire();
    EXPECT_EQ(Skin().Hair, 7);
    EXPECT_EQ(Skin().SkinColor, Dark);
}

TEST_F(Screen, HidingPutsTheClothesBackAndTurningAccumulatesAcrossIt) {
    Open();
    presenter.OnClothesToggleActive->Fire();
    EXPECT_TRUE(game.inventoryPlayerEntity()->isShowInventoryPlayerClothes());
    presenter.OnClothesToggleActive->Fire();
    EXPECT_FALSE(game.inventoryPlayerEntity()->isShowInventoryPlayerClothes());
    EXPECT_EQ(Sounds().back(), "SimpleBtn");
    Ui::Hud::TouchEvent touch;
    touch.Delta = {30.0f, 5.0f};
    // The same touch is delivered twice, once through the presenter and once straight to the
    // model. Each adds its horizontal 30, giving 60; the vertical 5 is ignored.
    presenter.Touch.Value(touch);
    model.OnTouch(touch);
    EXPECT_FLOAT_EQ(Angle(), 60.0f);
    Hide();
    EXPECT_TRUE(game.inventoryPlayerEntity()->isShowInventoryPlayerClothes()) << "left off, put back on hiding";
    EXPECT_FALSE(game.organizerCameraEntity()->isActive());
    Open();
    touch.Delta = {-400.0f, 0.0f};
    model.OnTouch(touch);
    // 60 carried over from before hiding, minus 400, gives -340. The angle is neither wrapped to a
    // full circle nor reset on show.
    EXPECT_FLOAT_EQ(Angle(), -340.0f) << "no limit, kept across hide and show";
}

TEST_F(Screen, TheSignInRowHidesWhenSignedInUntilTheNextShow) {
    // The icon and text are supplied before opening, as the row is filled in when the screen is
    // shown.
    common.icons.sprites["UiIcons.GooglePlay"] = std::make_shared<const Platform::Ui::Sprite>("GooglePlay", 1.0f, 1.0f);
    common.localization.texts["Ui.Platform.Google"] = "Google Play";
    Open();
    EXPECT_TRUE(Element(".LogInVisible").boolean().Value);
    EXPECT_EQ(Element(".LogInLabel").localizationValue().Value, "Google Play");
    EXPECT_EQ(presenter.LogInPlatformIcon.Value(), common.icons.sprites["UiIcons.GooglePlay"]);
    logIn.loggedIn = true;
    common.scene.Frames(5);
    EXPECT_TRUE(Element(".LogInVisible").boolean().Value) << "not refreshed before the next show";
    Hide();
    Open();
    EXPECT_FALSE(Element(".LogInVisible").boolean().Value);
}

TEST_F(Screen, SignInWithoutInternetOpensOnlyThePopup) {
    Open();
    // With no network the press stops at the popup: no overlay appears and the log-in is not
    // called.
    network.Set(Platform::Engine::ENetworkReachability::None);
    presenter.LogIn->Fire();
    EXPECT_EQ(popups.flushed.size(), 1u);
    EXPECT_FALSE(common.scene.dudero.purchaseOverlay().IsVisible);
    EXPECT_EQ(logIn.logIns, 0);
    network.Set(Platform::Engine::ENetworkReachability::LocalNetwork);
    presenter.LogIn->Fire();
    // The count stays at one from the first press, so the second, with a connection, raised no
    // popup. The overlay stays visible because the fake log-in never finishes.
    EXPECT_EQ(popups.flushed.size(), 1u);
    EXPECT_TRUE(common.scene.dudero.purchaseOverlay().IsVisible);
    EXPECT_EQ(logIn.logIns, 1);
}

TEST_F(Screen, ConfirmingUnchangedSavesTheDefaultLookCountsOnceAndGoesToTheRoot) {
    Open();
    Sounds();
    presenter.OnAccept->Fire();
    EXPECT_EQ(statistics.entries["CharacterCreated"].Count, 1);
    // Comparing whole lists checks the number of calls as well as their names: one save, one sound
    // and one attribution event per confirm.
    EXPECT_EQ(common.saves.calls, std::vector<std::string>{"save"});
    EXPECT_EQ(Sounds(), std::vector<std::string>{"CreateCharacter.Accept"});
    EXPECT_EQ(opener.roots, 1);
    EXPECT_EQ(attribution.Sent(), std::vector<std::string>{"character_created"});
    EXPECT_FALSE(Skin().IsFemale);
    EXPECT_EQ(Skin().Hair, 1);
    EXPECT_EQ(Skin().SkinColor, Tan);
}

TEST_F(Screen, TheRandomLookDrawsColoursThenStylesAndNeverTheGender) {
    Open();
    Sounds();
    // One number per draw, in the order asserted below: hair colour 6, skin colour 2, hair style
    // 2, beard style 1. Each is below its bound, so none is clamped.
    random.next = {6, 2, 2, 1};
    random.ranges.clear();
    presenter.OnRandom->Fire();
    EXPECT_EQ(random.ranges, (std::vector<int>{7, 7, 3, 2})) << "hair colour, skin colour, hair, beard";
    EXPECT_EQ(presenter.HairColor.Value(), 6);
    EXPECT_EQ(presenter.SkinColor.Value(), 2);
    EXPECT_EQ(Skin().Hair, 2);
    EXPECT_EQ(Skin().FacialHair, 1);
    EXPECT_FALSE(Skin().IsFemale);
    // A single sound for the whole random look: the four changes do not play their own clips.
    EXPECT_EQ(Sounds(), std::vector<std::string>{"CreateCharacter.Random"});
}

// The limits the settings should keep, each broken: the screen keeps what it cannot take.
TEST_F(Screen, BrokenLimitsKeepWhatCannotBeTaken) {
    Open();
    // The seeded colours differ from the default look, so the checks can tell a kept field from a
    // rewritten one.
    player->ReplaceSkin(false, 1, 0, Dark, Black);
    presenter.SkinColor.Value(-1); // a default colour missing from its list
    EXPECT_EQ(Skin().SkinColor, Dark) << "never read before the list";
    // Only the colour with the bad index is skipped. The hair colour, still at index 1, is redrawn
    // from Black to Red.
    EXPECT_EQ(Skin().HairColor, Red);
    presenter.HairColors.Value({Black});
    // Index 3 is past the end of a list of one, so the Red already in the skin stays.
    presenter.HairColor.Value(3); // a list shorter than its row
    EXPECT_EQ(Skin().HairColor, Red) << "kept";
    presenter.SkinColors.Value({});
    presenter.HairStyles.Value(0);
    presenter.HairStyle.Value(1);
    random.next = {0, 0, 0, 0};
    random.ranges.clear();
    presenter.OnRandom->Fire();
    // The two bounds left are the single hair colour and the two beard styles. The skipped draws
    // use up no scripted number, and their fields keep their old values, -1 and 1.
    EXPECT_EQ(random.ranges, (std::vector<int>{1, 2})) << "nothing drawn from an empty list or no styles";
    EXPECT_EQ(presenter.SkinColor.Value(), -1);
    EXPECT_EQ(presenter.HairStyle.Value(), 1);
}

} // namespace CreateCharacterScreenTest
