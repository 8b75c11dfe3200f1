// The cloud save's four popups: their blocks over the shared frame, the connection text with the
// service's name, and what their buttons do to the sign-in, the overlay, the saves and the game.

#include "SignInScene.h"

#include "persistence/saves/ISaveBridge.h"
#include "platform/engine/Application.h"
#include "support/services/localization/TextTable.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/framework/popups/keys/PopupData.h"
#include "ui/framework/styles/keys/EUiButtonType.h"
#include "ui/login/ServerSavePopups.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ServerSavePopupsTest {

using namespace Ui::Popup;
using Ui::Styles::EUiButtonType;

// Notes the force flag of each request instead of saving, so one vector tells both how many saves
// were asked for and of which kind.
class CountingSaves final : public Saves::ISaveBridge {
public:
    void Save(bool force) override { requests.push_back(force); }
    std::vector<bool> requests;
};

// The members build on one another in the order they are declared: the recording builder, then the
// shared frame over it, then the four popups over the frame. The scene, texts, saves and
// application also stand before the popups that take them.
struct Popups {
    Popups() {
        // The {0} is where the service's name goes, so the connection popup is expected to read
        // "Keep your progress with Play Games.". The other texts have no entry here and are
        // compared as keys.
        texts.texts[Ui::LogIn::SaveAccountConnectionPopupBuilder::Description] = "Keep your progress with {0}.";
        texts.texts[Ui::LogIn::SaveAccountConnectionPopupBuilder::ServiceName] = "Play Games";
    }

    const PopupData& Popup(std::size_t index = 0) const { return *builder.flushed.at(index).data; }
    template <typename TBlock>
    const TBlock& Block(std::size_t index) const {
        // The cast also accepts a derived block: the connection popup's IconButton is read as a
        // ButtonPopupBlock too. That is why the test compares Type() separately.
        const auto* block = dynamic_cast<const TBlock*>(Popup().Blocks.at(index).get());
        if (block == nullptr) throw std::runtime_error("block " + std::to_string(index) + " is another kind");
        return *block;
    }
    // The popup's button pressed: it closes the popup, then runs its own action.
    void Press(std::size_t index) {
        // The actions run in the order they were added, which is what lets a test check that
        // closing comes before the popup's own effect.
        for (const auto& action : Block<ButtonPopupBlock>(index).Actions) action();
    }

    LogInTests::PlayScene scene;
    PopupTests::RecordingPopupBuilder builder;
    Testing::TextTable texts;
    CountingSaves saves;
    Platform::Engine::Application application{Platform::Engine::ApplicationSettings{}};
    Ui::LogIn::BaseServerSavePopupBuilder base{{builder}};
    Ui::LogIn::NoInternetPopupBuilder noInternet{{base}};
    Ui::LogIn::DisconnectAccountPopupBuilder disconnect{{base, scene.sign.facade, saves}};
    Ui::LogIn::SaveAccountConnectionPopupBuilder connection{{texts, base, scene.sign.facade, scene.dudero}};
    Ui::LogIn::AccountConnectedQuitPopupBuilder restart{{base, application}};
};

TEST(ServerSavePopups, EachPopupIsTheFrameWithItsIconTextsAndOneButton) {
    struct Case {
        const char* name;
        std::function<void(Popups&)> build;
        const char* blocks;
        const char* icon;
        const char* header;
        const char* description;
        bool close;
        std::size_t button;
        EPopupBlock buttonType;
        const char* label;
        EUiButtonType style;
        const char* buttonIcon;
    };
    // Counted from 0, the close button is block 4 and the button is block 6. The restart popup has
    // no close button, so its button is block 4; the row's button index and the later Press calls
    // rely on these positions.
    const char* closing = "[IconBackground][Text][Text][Background][CloseButton][Background][Button]";
    const std::vector<Case> cases = {
        {"no internet", [](Popups& p) { p.noInternet.BuildPopup(); }, closing, "UiIcons.DownloadNotInternetConnection",
         "Ui.ServerSave.NoInternet.Header", "Ui.ServerSave.NoInternet.Description", true, 6, EPopupBlock::Button,
         "Ui.Buttons.Good", EUiButtonType::Orange, ""},
        {"disconnect", [](Popups& p) { p.disconnect.BuildPopup(); }, closing, "UiIcons.Cloud",
         "Ui.ServerSave.AccountDisconnect.Header", "Ui.ServerSave.AccountDisconnect.Description", true, 6,
         EPopupBlock::Button, "Ui.ServerSave.AccountDisconnect.Button", EUiButtonType::BlackOrangeRedText, ""},
        {"connection", [](Popups& p) { p.connection.BuildPopup(); },
         "[IconBackground][Text][Text][Background][CloseButton][Background][IconButton]", "UiIcons.Cloud",
         "Ui.ServerSave.AccountConnection.Header", "Keep your progress with Play Games.", true, 6,
         EPopupBlock::IconButton, "Ui.Download.Button.Connect", EUiButtonType::Orange, "UiIcons.Google"},
        {"restart", [](Popups& p) { p.restart.BuildPopup(); },
         "[IconBackground][Text][Text][Background][Button][Background]", "UiIcons.Quit",
         "Ui.ServerSave.AccountConnected.Header", "Ui.ServerSave.AccountConnected.Description", false, 4,
         EPopupBlock::Button, "Ui.ServerSave.AccountConnected.Reload.Button", EUiButtonType::Orange, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A new set for each row, so flushed[0] is the popup this row built and the count of 1 is
        // not disturbed by earlier rows.
        Popups popups;
        test.build(popups);
        ASSERT_EQ(popups.builder.flushed.size(), 1u);
        EXPECT_TRUE(popups.builder.flushed[0].showImmediate) << "opens at once, not through the queue";
        EXPECT_FALSE(popups.builder.flushed[0].isSingle);
        EXPECT_FALSE(popups.builder.IsBuilding());
        EXPECT_EQ(popups.Popup().ToString(), test.blocks);

        const auto& icon = popups.Block<IconBackgroundPopupBlock>(0);
        EXPECT_EQ(icon.Position, EIconBackgroundBlockPosition::TopCenter);
        EXPECT_EQ(icon.IconId, test.icon);
        EXPECT_EQ(icon.IconSize, EIconPopupIconSize::x280);
        EXPECT_EQ(icon.BackgroundSize, EIconPopupIconSize::x380);
        EXPECT_FLOAT_EQ(icon.IconColor.r, 0.0f);
        EXPECT_FLOAT_EQ(icon.IconColor.g, 0.0f);
        EXPECT_FLOAT_EQ(icon.IconColor.b, 0.0f);
        EXPECT_FLOAT_EQ(icon.IconColor.a, 1.0f);

        const auto& header = popups.Block<TextPopupBlock>(1);
        EXPECT_EQ(header.Position, ETextBlockPosition::MiddleCenterCaption);
        EXPECT_EQ(header.Label.Text, test.header);
        const auto& description = popups.Block<TextPopupBlock>(2);
        EXPECT_EQ(description.Position, ETextBlockPosition::BottomCenterRestricted);
        EXPECT_EQ(description.Label.Text, test.description);

        // In the popup without a close button, block 4 is the action button, and asking for it as
        // a ClosePopupBlock would throw.
        if (test.close) {
            const auto& close = popups.Block<ClosePopupBlock>(4);
            EXPECT_EQ(close.Position, ECloseButtonBlockPosition::TopRight);
            EXPECT_TRUE(close.ShowButton);
        }
        const auto& button = popups.Block<ButtonPopupBlock>(test.button);
        EXPECT_EQ(button.Type(), test.buttonType);
        EXPECT_EQ(button.Position, EButtonBlockPosition::Bottom);
        EXPECT_EQ(button.Label.Text, test.label);
        EXPECT_FALSE(button.Label.IsValue) << "a key";
        EXPECT_EQ(button.Style, test.style);
        EXPECT_EQ(button.Icon, test.buttonIcon);
        // The flag is expected exactly where the row names an icon, which is the connection popup;
        // the other three rows have an empty icon.
        EXPECT_EQ(button.ColorizeIcon, std::string(test.buttonIcon).size() > 0) << "the icon takes the text's colour";
    }
}

TEST(ServerSavePopups, TheRestartButtonQuitsTheGame) {
    Popups popups;
    popups.restart.BuildPopup();
    // Checked before the press as well, so the quit can be put down to the button and not to
    // building the popup.
    EXPECT_FALSE(popups.application.IsQuitRequested());
    popups.Press(4);
    EXPECT_TRUE(popups.application.IsQuitRequested());
    EXPECT_EQ(popups.builder.opener.calls, (std::vector<std::string>{"Back"})) << "the popup closed first";
}

TEST(ServerSavePopups, DisconnectingSignsOutHidesTheOverlayAndAsksOnePlainSave) {
    Popups popups;
    popups.scene.SignInAs("acc-1");
    popups.scene.Settle();
    // Signing in has already been noted as a signal. Clearing the list leaves just what the
    // disconnect button causes, a single false.
    popups.scene.sign.signals.clear();
    // Not shown before: hidden after the status change all the same.
    popups.scene.dudero.ReplacePurchaseOverlay(false);
    popups.disconnect.BuildPopup();
    // Block 6 is the popup's button. Its actions sign out through the facade, whose status signal
    // reaches the scene's reaction, and ask the counting saves for one save.
    popups.Press(6);
    EXPECT_EQ(popups.scene.sign.signals, (std::vector<bool>{false}));
    EXPECT_FALSE(popups.scene.sign.facade.IsLoggedIn());
    EXPECT_FALSE(popups.scene.dudero.purchaseOverlay().IsVisible);
    EXPECT_EQ(popups.saves.requests, (std::vector<bool>{false})) << "one plain request, not forced";
}

TEST(ServerSavePopups, ConnectingShowsTheOverlayThenSignsIn) {
    Popups popups;
    // The scene starts with the overlay visible, so it is hidden first; otherwise the check after
    // the press would pass without the button doing anything.
    popups.scene.dudero.ReplacePurchaseOverlay(false);
    popups.connection.BuildPopup();
    popups.Press(6);
    EXPECT_TRUE(popups.scene.dudero.purchaseOverlay().IsVisible);
    // The scripted services hold the request until Respond is called, which gives the test a
    // moment to see the overlay while the sign-in is still open.
    ASSERT_EQ(popups.scene.sign.services.PendingCount(), 1u);
    EXPECT_FALSE(popups.scene.sign.services.LastWasSilent()) << "the prompt";
    // A refused sign-in comes back as signed out, which hides the overlay.
    popups.scene.sign.services.Respond(LogInTests::ESignInResult::Cancelled);
    EXPECT_FALSE(popups.scene.dudero.purchaseOverlay().IsVisible);
    // A cancelled sign-in asks for no save, unlike the disconnect button above.
    EXPECT_TRUE(popups.saves.requests.empty());
}

} // namespace ServerSavePopupsTest
