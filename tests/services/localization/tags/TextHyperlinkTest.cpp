// Taps on a label of formatted text: a tap on a link opens its address, a tap beside it nothing.

#include "services/localization/tags/TextHyperlink.h"

#include "platform/core/LogSink.h"
#include "platform/engine/Input.h"
#include "platform/engine/UrlOpener.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "support/engine/HeadlessEngine.h"
#include "support/services/localization/GameTags.h"
#include "support/ui/PointerDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Platform::Vector2;

// A 1920 x 1080 overlay canvas with one label of size 10 type (5 units a character, lines of 12)
// whose lower left corner is at (100, 500).
class Tapping : public testing::Test {
protected:
    Tapping() {
        engine.host.AddScene("Ui");
        ui.Attach(engine.loop);
        auto& events = engine.host.CreateObject("EventSystem");
        events.AddBehaviour<Platform::Ui::EventSystem>(ui);
        events.AddBehaviour<Platform::Ui::PointerInputModule>(input);
        auto& canvasObject = engine.host.CreateObject("Canvas");
        canvasObject.AddBehaviour<Platform::Ui::Canvas>();
        canvasObject.AddBehaviour<Platform::Ui::GraphicRaycaster>();
        ui.RefreshCanvases();
        auto& object = canvasObject.CreateChild("Text");
        auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
        rect.AnchorMin({0.0f, 0.0f});
        rect.AnchorMax({0.0f, 0.0f});
        rect.Pivot({0.0f, 0.0f});
        rect.SizeDelta({1000, 12});
        rect.AnchoredPosition({100, 500});
        label = &object.AddBehaviour<Platform::Ui::Label>();
        label->FontSize(10);
        hyperlink = &object.AddBehaviour<Zelk::BbCode::TextHyperlink>();
    }

    // The middle of the character at that index of the visible text.
    static Vector2 At(int character) { return {100 + 5.0f * static_cast<float>(character) + 2.5f, 506}; }

    Support::Engine::HeadlessEngine engine;
    Behaviours::HeadlessInput input;
    Platform::Ui::UiSystem ui{engine.host, input, engine.time};
    Tests::PointerDriver driver{input, engine.loop, ui};
    Platform::Engine::HeadlessUrlOpener opener;
    Platform::Ui::Label* label = nullptr;
    Zelk::BbCode::TextHyperlink* hyperlink = nullptr;
};

TEST_F(Tapping, ATapOnAFormattedLinkOpensItsAddressAndATapBesideItNothing) {
    Testing::GameTags tags;
    // "Read the " then the two links: "Privacy" at 9 to 15, " and ", "Terms" at 21 to 25.
    label->Text(tags.formatter.Parse("Read the [Policy/] and [LicenseAgreement/]."));
    ASSERT_EQ(label->VisibleTextString(), "Read the Privacy and Terms.");
    hyperlink->Construct(*label, opener);

    driver.Tap(At(2));
    driver.Tap(At(17));
    driver.Tap(At(26));
    EXPECT_TRUE(opener.Opened().empty());

    driver.Tap(At(9));
    driver.Tap(At(15));
    driver.Tap(At(23));
    EXPECT_EQ(opener.Opened(), (std::vector<std::string>{"https://example.org/policy", "https://example.org/policy",
                                                         "https://example.org/terms"}));
}

TEST_F(Tapping, NothingOpensBeforeConstructionOrForALinkThatIsNoWebAddress) {
    label->Text("<link=\"https://example.org/a\">a</link> <link=\"file:///etc/passwd\">b</link>");
    driver.Tap(At(0));
    EXPECT_TRUE(opener.Opened().empty());

    hyperlink->Construct(*label, opener);
    Platform::LogCapture capture;
    driver.Tap(At(2));
    EXPECT_TRUE(opener.Opened().empty());
    ASSERT_EQ(capture.Lines().size(), 1U);
    EXPECT_NE(capture.Lines()[0].text.find("file:///etc/passwd"), std::string::npos);
    driver.Tap(At(0));
    EXPECT_EQ(opener.Opened(), std::vector<std::string>{"https://example.org/a"});
}

} // namespace
