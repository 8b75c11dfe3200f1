// The questionnaire window on a scene's window stack over a view of three questions: the count in
// its title, the send button shown once all are answered, and one payment with its popup.

#include "economy/store/OrganizerBackgroundPanel.h"
#include "economy/store/keys/TradeKeys.h"
#include "economy/store/products/Prices.h"
#include "economy/store/products/Product.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/CompoundAnalyticsProvider.h"
#include "services/analytics/InventoryAnalytics.h"
#include "services/localization/LocalizedBehaviours.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "support/ui/framework/windows/CommonPanelScene.h"
#include "support/ui/framework/windows/LabelKeyWriters.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/behaviours/SelectionBehaviours.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/hud/options/QuestionnairePanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Ecs::Shared::EQuestionnaireRewardState;
using Platform::Engine::SceneObject;
using Ui::Behaviours::UiRadioElementBehaviour;
using Ui::Behaviours::UiRadioSelectorBehaviour;
using Ui::Windows::QuestionnairePanelView;

// One AddFree call as it arrived. The defaulted equality compares the three fields, so a test can
// check a whole list of gains, its length and order included, in one comparison.
struct Gain {
    Zelk::Analytics::ECoinsAnalyticsKeys key;
    std::string item;
    std::int32_t quantity;
    friend bool operator==(const Gain&, const Gain&) = default;
};

// Bound in the container as the InventoryAnalytics, so free coins reported during a test end up
// here in call order instead of in real analytics.
class RecordingCoins final : public Zelk::Analytics::InventoryAnalytics {
public:
    void AddFree(Zelk::Analytics::ECoinsAnalyticsKeys key, const std::string& itemId, std::int32_t quantity) override {
        gains.push_back({key, itemId, quantity});
    }
    std::vector<Gain> gains;
};

// The views and radio elements hold Ref handles rather than plain references. The handle comes
// from the owning scene object, so the behaviour has to be attached to one before this is called.
template <typename T>
Platform::Engine::Ref<T> RefTo(T& behaviour) {
    return behaviour.Owner().GetBehaviourRefTo(behaviour);
}

// Adds a child that carries a RectTransform and a Label and returns the label; callers that need
// the child itself reach it through Owner().
Platform::Ui::Label& Text(SceneObject& parent, const char* name) {
    SceneObject& child = parent.CreateChild(name);
    child.AddBehaviour<Platform::Ui::RectTransform>();
    return child.AddBehaviour<Platform::Ui::Label>();
}

// The constructor prepares everything up to an open HUD window: settings and product first, then
// the templates, the bindings and the window itself. A test calls Open() to put the questionnaire
// on top, and then works through the view's buttons as a player would.
class QuestionnaireScreen : public ::testing::Test {
protected:
    // Both the quantity the product grants and the amount the tests expect. The first test also
    // compares the button's text with a literal "100", which has to change along with this value.
    static constexpr std::int32_t RewardCoins = 100;

    QuestionnaireScreen() {
        // The settings entity has to be set before the next line, which dereferences it to add the
        // reward state.
        shared.SetGameSettings(true, true, true, 0);
        // New is the state before any payment; the sending test expects it to end as Rewarded.
        shared.gameSettingsEntity()->AddQuestionnaireReward(EQuestionnaireRewardState::New);
        // Holds a colour for each of the two text types that the radio elements are given in
        // SetStyle below.
        style.WindowStyle.LabelStyles = {{Ui::Styles::ETextType::Orange, Platform::Color{1, 0.5f, 0, 1}},
                                         {Ui::Styles::ETextType::White, Platform::Color{1, 1, 1, 1}}};
        // A free product whose outcome is a single record of RewardCoins coins, so one payment
        // raises the "Currency.Coins" count by exactly 100.
        products.Add(Trade::ProductIdKeys::QuestionnaireReward,
                     std::make_shared<Trade::Product>(
                         Trade::ProductIdKeys::QuestionnaireReward, std::make_shared<Trade::FreePrice>(),
                         Trade::Outcome(Trade::ItemRecord{Trade::TradeItemId("Currency.Coins"),
                                                          Trade::ETradeItemType::Currency, "Coins", RewardCoins}),
                         Trade::Discount()));
        // Mixed case on purpose for the expectations: the title is compared with "FRAGEBÖGEN", so
        // the capitals have to come from the code under test, including the step from ö to Ö.
        common.localization.texts["Ui.TopPanel.Questionnaire"] = std::string("Fragebögen");

        // These names refer to parts of the scene, not to locals of the constructor. The template
        // lambdas below capture them by reference and may run after the constructor has returned,
        // which holds only because the scene is still alive then.
        auto& scene = common.scene;
        auto& tweens = scene.tweens;
        auto& scheduler = scene.scheduler;
        // Builds the panel's view by hand. Captions and selectors are pushed in step, so index i
        // in both lists means the same question, and Choose() and the text checks rely on that.
        scene.engine.assets.RegisterTemplate("Ui/QuestionnairePanel", [&, this](SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            auto& view = object.AddBehaviour<QuestionnairePanelView>(tweens, scheduler);
            // Three questions give the "/3" in the expected titles and the bound of the answering
            // loop in the sending test.
            for (int i = 0; i < 3; ++i) {
                Platform::Ui::Label& caption = Text(object, ("Caption" + std::to_string(i)).c_str());
                auto& captionText = caption.Owner().AddBehaviour<Zelk::Localization::LocalizationBehaviour>();
                // The behaviour gets its writers directly here. With these writers the label shows
                // the localization key, which is what the first test reads back.
                captionText.Construct(writers);
                view.QuestionCaptions.push_back(RefTo(captionText));
                SceneObject& selectorObject = object.CreateChild("Selector" + std::to_string(i));
                auto& selector = selectorObject.AddBehaviour<UiRadioSelectorBehaviour>();
                std::vector<Platform::Engine::Ref<UiRadioElementBehaviour>> elements;
                // Two choices for each question, so 0 and 1 are the valid choice indices in
                // Choose().
                for (int j = 0; j < 2; ++j) {
                    SceneObject& choice = selectorObject.CreateChild("Choice" + std::to_string(j));
                    auto& button = choice.AddBehaviour<Platform::Ui::Button>();
                    Platform::Ui::Label& label = Text(choice, "Label");
                    auto& text = label.Owner().AddBehaviour<Zelk::Localization::LocalizationBehaviour>();
                    text.Construct(writers);
                    auto& element = choice.AddBehaviour<UiRadioElementBehaviour>();
                    // The label serves as the element's graphic and carries its text, while the
                    // button on the choice object is the one Choose() clicks.
                    element.SetParts({RefTo<Platform::Ui::AGraphic>(label)}, {}, RefTo(button), RefTo(text));
                    element.SetStyle(&style, Ui::Styles::ETextType::Orange, Ui::Styles::ETextType::White);
                    elements.push_back(RefTo(element));
                }
                selector.SetElements(std::move(elements));
                // No element has index -1, so each question starts unanswered and the title can
                // begin at 0/3.
                selector.SetStart(-1, Ui::Behaviours::EInitializeSide::FromFirst);
                view.QuestionSelectors.push_back(RefTo(selector));
            }
            SceneObject& send = object.CreateChild("Send");
            // The button sits on the "Send" object itself and the count is a child of it, so
            // SendShown() asks that object whether it is active.
            view.Send.Button = RefTo(send.AddBehaviour<Platform::Ui::Button>());
            view.Send.Count = RefTo(Text(send, "Count"));
        });
        scene.engine.assets.RegisterTemplate("Ui/OrganizerBackgroundPanel", [&](SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            object.AddBehaviour<Tarvesk::Windows::PanelView>(tweens, scheduler);
        });
        scene.engine.assets.RegisterTemplate("Ui/TopBorderPanel", [&](SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            object.AddBehaviour<Ui::Hud::TopBorderPanelView>(tweens, scheduler);
        });
        // Besides building the view, this stores its address in the fixture, which is how Title()
        // finds the label.
        scene.engine.assets.RegisterTemplate("Ui/TopLabelUnlocalizedPanel", [&, this](SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            auto& view = object.AddBehaviour<Ui::Hud::TopLabelUnlocalizedPanelView>(tweens, scheduler);
            view.Text = RefTo(Text(object, "Text"));
            SceneObject& icon = object.CreateChild("Icon");
            view.Icon = RefTo(icon.AddBehaviour<Platform::Ui::Image>());
            title = &view;
        });
        auto& container = scene.container;
        // Bound by instance, so the objects the panel works with are the fixture's own members and
        // a test can read afterwards what they recorded.
        container.BindInstance<Zelk::Analytics::IAnalytics>(analytics);
        container.BindInstance<Zelk::Analytics::InventoryAnalytics>(coins);
        container.BindInstance<TradeImplementation::IProductDatabase>(products);
        container.BindInstance(sharedProvider);
        container.BindInstance<Ui::Popup::IPopupBuilder>(popups);
        // The path in each of these four bindings has to match a template name registered above.
        scene.BindPanel<Ui::Store::OrganizerBackgroundPanel>("Ui/OrganizerBackgroundPanel");
        scene.BindPanel<Ui::Hud::TopBorderPanel>("Ui/TopBorderPanel");
        scene.BindPanel<Ui::Hud::TopLabelUnlocalizedPanel>("Ui/TopLabelUnlocalizedPanel");
        scene.BindPanel<Ui::Windows::QuestionnairePanel>("Ui/QuestionnairePanel");
        container.Bind<Ui::Windows::QuestionnaireWindow>();
        // Resolving the window comes after the bindings it may depend on. The initializer is a
        // temporary that runs once, before the first window is opened.
        Tarvesk::Windows::WindowsInitializer(
            {common.controller, {&container.Resolve<Ui::Windows::QuestionnaireWindow>()}, container, scene.dudero})
            .Initialize();
        // The HUD lies at the bottom of the stack, so there is a window to return to; the sending
        // test expects "Hud" on top after the payment.
        common.Open<CommonPanels::HudWindow>();
    }

    // Opens the questionnaire and runs 60 frames, so that the opening is over before a test reads
    // the view or the title.
    void Open() {
        common.Opener().OpenWindow<Ui::Windows::QuestionnaireWindow>(std::string("Options"),
                                                                     Tarvesk::Windows::EOpenWindowType::Default);
        common.scene.Frames(60);
    }
    Ui::Windows::QuestionnairePanel& Panel() {
        return common.scene.container.Resolve<Ui::Windows::QuestionnairePanel>();
    }
    // Throws when there is no view, so a test that comes here too early fails with a message
    // instead of dereferencing null.
    QuestionnairePanelView& View() {
        auto* view = Panel().GetView<QuestionnairePanelView>();
        if (view == nullptr) throw Platform::Exception("the panel has no view");
        return *view;
    }
    // Both indices start at 0 and are checked by at(). The choice is made through the element's
    // button, so the whole path from the click to the panel's count is exercised.
    void Choose(std::size_t question, std::size_t choice) {
        View().QuestionSelectors.at(question)->Elements().at(choice)->GetButton()->Click();
    }
    // Needs the top label to have been built, since the pointer is null until then.
    std::string Title() const { return title->Text->Text(); }
    bool SendShown() { return View().Send.Button->Owner().ActiveSelf(); }
    EQuestionnaireRewardState State() { return shared.gameSettingsEntity()->questionnaireReward().State; }

    // Declared before the scene, which refers to them until it ends.
    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    Ui::Styles::StyleConfig style;
    Support::Localization::LabelKeyWriters writers;
    // Members are initialised in the order they are declared, so this has to stay above the
    // compound, which takes its address, and the compound and the time above the controller built
    // from them.
    Support::Analytics::RecordingAnalyticsProvider sent;
    Zelk::Analytics::CompoundAnalyticsProvider compound{{&sent}};
    Platform::Engine::EngineTime time;
    Zelk::Analytics::AnalyticsController analytics{compound, time};
    RecordingCoins coins;
    TradeImplementation::ProductDatabase products;
    PopupTests::RecordingPopupBuilder popups;
    CommonPanels::CommonPanelScene common;
    // Not owned. The template of the top label sets it each time it runs, so it points at the view
    // built last.
    Ui::Hud::TopLabelUnlocalizedPanelView* title = nullptr;
};

// The count follows questions, not clicks: three clicks on questions 0, 2 and 2 give 2/3, and only
// an answer to question 1 brings 3/3 and the send button.
TEST_F(QuestionnaireScreen, TwoOfThreeAnsweredCountInTheTitleAndKeepSendHidden) {
    Open();
    ASSERT_EQ(common.Top(), "Questionnaire");
    EXPECT_EQ(Title(), "FRAGEBÖGEN 0/3");
    EXPECT_FALSE(SendShown());
    Choose(0, 1);
    Choose(2, 0);
    Choose(2, 1); // a change of mind counts once
    EXPECT_EQ(Title(), "FRAGEBÖGEN 2/3");
    EXPECT_FALSE(SendShown());
    Choose(1, 0);
    EXPECT_EQ(Title(), "FRAGEBÖGEN 3/3");
    EXPECT_TRUE(SendShown());
    // The texts of the questions, their choices and the reward on the button.
    const auto keyOf = [](const Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour>& text) {
        // The label stands on the same object as the localization behaviour, so the key written
        // for the text can be read from there.
        return text->Owner().GetBehaviourRef<Platform::Ui::Label>()->Text();
    };
    EXPECT_EQ(keyOf(View().QuestionCaptions[1]), "Questionnaire.Q1.Caption");
    const auto* element = View().QuestionSelectors[2]->Elements()[1].Get();
    // The first child of a choice is the "Label" object the template made with Text().
    EXPECT_EQ(element->Owner().Child(0).GetBehaviourRef<Platform::Ui::Label>()->Text(), "Questionnaire.Q2.Element1");
    EXPECT_EQ(View().Send.Count->Text(), "100");
}

// The view outlives the panel's disposal and its buttons can still be clicked. Were the panel
// still listening, the two further answers would bring the title to 3/3 and show the send button.
TEST_F(QuestionnaireScreen, ADisposedPanelIgnoresTheChoicesItsViewStillTakes) {
    Open();
    Choose(0, 1);
    ASSERT_EQ(Title(), "FRAGEBÖGEN 1/3");
    Panel().Dispose();
    Choose(1, 0);
    Choose(2, 1);
    EXPECT_EQ(Title(), "FRAGEBÖGEN 1/3");
    EXPECT_FALSE(SendShown());
}

TEST_F(QuestionnaireScreen, SendingPaysOnceGoesBackAndShowsTheRewardPopup) {
    Open();
    for (std::size_t i = 0; i < 3; ++i) Choose(i, 0);
    // Taken before the payment, so the later checks hold whatever amount the inventory starts
    // with.
    const std::int32_t before = common.inventory.counts["Currency.Coins"];
    View().Send.Button->Click();
    // No frame runs between the two clicks, so the first one alone must already rule out a second
    // payment.
    View().Send.Button->Click(); // a second tap before the window has gone
    common.scene.Frames(60);
    EXPECT_EQ(common.inventory.counts["Currency.Coins"], before + RewardCoins);
    // Comparing the full list also fails on a second report of the same reward.
    EXPECT_EQ(coins.gains,
              (std::vector<Gain>{{Zelk::Analytics::ECoinsAnalyticsKeys::Questions, "Currency.Coins", RewardCoins}}));
    EXPECT_EQ(State(), EQuestionnaireRewardState::Rewarded);
    EXPECT_EQ(common.Top(), "Hud");
    ASSERT_EQ(popups.flushed.size(), 1u);
    EXPECT_TRUE(popups.flushed[0].showImmediate);
    EXPECT_FALSE(popups.flushed[0].isSingle);
    // The blocks in the order they were added; closing adds its background too.
    std::vector<const Ui::Popup::IPopupBlock*> blocks;
    // Borrowed pointers; the recorded popup keeps the blocks, so they are valid as long as its
    // entry stays in place.
    for (const auto& block : popups.flushed[0].data->Blocks) blocks.push_back(block.get());
    // Four blocks are read by index and a close block must follow, while the background may add
    // more; hence a lower bound and not an exact size.
    ASSERT_GE(blocks.size(), 5u);
    // The cast gives null for a block of another type, so the assertion after it checks the kind
    // of block at this position as well as guarding the reads.
    const auto* icon = dynamic_cast<const Ui::Popup::IconPopupBlock*>(blocks[0]);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->IconId, "Pack.Currency.Coin");
    EXPECT_EQ(icon->Position, Ui::Popup::EIconBlockPosition::TopCenter);
    EXPECT_EQ(icon->Count, RewardCoins);
    const auto* caption = dynamic_cast<const Ui::Popup::TextPopupBlock*>(blocks[1]);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->Label.Text, "Ui.Options.QuestionnaireReward.Caption");
    const auto* description = dynamic_cast<const Ui::Popup::TextPopupBlock*>(blocks[2]);
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->Label.Text, "Ui.Options.QuestionnaireReward.Description");
    EXPECT_EQ(description->Position, Ui::Popup::ETextBlockPosition::BottomCenter);
    const auto* claim = dynamic_cast<const Ui::Popup::ButtonPopupBlock*>(blocks[3]);
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(claim->Label.Text, "Ui.Buttons.Claim");
    const Ui::Popup::ClosePopupBlock* close = nullptr;
    // The close block is looked up by type because its index is not fixed by this test.
    for (const auto* block : blocks)
        if (const auto* found = dynamic_cast<const Ui::Popup::ClosePopupBlock*>(block)) close = found;
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->ShowButton);
    EXPECT_EQ(close->Position, Ui::Popup::ECloseButtonBlockPosition::TopRight);

    // Opened again, it pays nothing more.
    Open();
    // The balance is compared with the same starting amount as before, and the popup count of 1
    // covers both openings together.
    View().Send.Button->Click();
    EXPECT_EQ(common.inventory.counts["Currency.Coins"], before + RewardCoins);
    EXPECT_EQ(popups.flushed.size(), 1u);
}

} // namespace
