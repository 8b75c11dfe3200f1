/*
 * Runs the questionnaire screen, from showing the questions to paying the reward. Binding the view
 * connects the send button and the selectors; showing it assigns the localization keys and the
 * reward count. Each choice makes the panel recount the answers, which updates the title and
 * reveals the send button once every question is answered. Sending pays the reward product,
 * records that in the shared game-settings entity, leaves the window and shows a popup. The window
 * creates the panel and hands it the title label it writes to.
 */
#include "ui/hud/options/QuestionnairePanel.h"

#include "core/strings/Utf8Case.h"
#include "core/ui/UiReactiveExtension.h"
#include "economy/store/IProduct.h"
#include "economy/store/OrganizerBackgroundPanel.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeKeys.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/Exception.h"
#include "services/analytics/InventoryAnalytics.h"
#include "services/localization/ILocalization.h"
#include "services/localization/LocalizedBehaviours.h"
#include "services/logging/D.h"
#include "ui/behaviours/SelectionBehaviours.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/popups/IPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/PanelParts.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <string>

namespace Ui::Windows {

using Ecs::Shared::EQuestionnaireRewardState;

namespace {

// Fills "{0}" and "{1}" in a single pass, so inserted digits are not scanned again. Each match
// adds 2 to the index and the loop adds 1, which skips the three characters of the placeholder.
// For example, " {0}/{1}" with 2 and 5 gives " 2/5".
std::string Format(std::string_view pattern, std::int32_t first, std::int32_t second) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.substr(i, 3) == "{0}") {
            text += std::to_string(first);
            i += 2;
        } else if (pattern.substr(i, 3) == "{1}") {
            text += std::to_string(second);
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

} // namespace

DuderoEntity* QuestionnairePanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // Built once; later windows find the element again by its name.
    if (!_panelName.empty())
        if (DuderoEntity* built = Ecs::Duderos::DuderoContextExtensions::Find(context, _panelName)) return built;
    DuderoEntity* element = APanelBuilder::BuildHierarchy(context, parent);
    // A null element leaves the name empty, so the next call tries to build again.
    if (element != nullptr) _panelName = element->name().Value;
    return element;
}

// Returns a reference, so it is meant for a loaded view. RefreshLabel can run earlier and tests
// GetView for null before it reaches Answered, which comes through here.
QuestionnairePanelView& QuestionnairePanel::View() const {
    return Hud::Detail::LoadedView<QuestionnairePanelView>(*this);
}

void QuestionnairePanel::BindViews(DuderoContext& context) {
    APanelBuilder::BindViews(context);
    QuestionnairePanelView& view = View();
    // The click handler captures the panel directly; holding the subscription in _subscriptions
    // lets Dispose end it.
    Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(
        Hud::Detail::Part(view.Send.Button, *this, "Send"), [this] { SendAnswers(); })
        .AddTo(_subscriptions);
    for (const auto& selector : view.QuestionSelectors) {
        Behaviours::UiRadioSelectorBehaviour& live = Hud::Detail::Part(selector, *this, "QuestionSelectors");
        live.Initialize();
        // This callback is not in _subscriptions and may outlive the panel. The weak pointer fails
        // to lock once the panel is destroyed, and the flag is false once it is disposed, so the
        // panel is touched just when both tests pass.
        live.Subscribe([this, alive = std::weak_ptr<bool>(_alive)](std::int32_t index) {
            if (auto flag = alive.lock(); flag && *flag) OnSelect(index);
        });
    }
}

void QuestionnairePanel::OnShowBegin() {
    QuestionnairePanelView& view = View();
    for (std::size_t i = 0; i < view.QuestionCaptions.size(); ++i) {
        if (auto* caption = view.QuestionCaptions[i].Get())
            caption->SetKey("Questionnaire.Q" + std::to_string(i) + ".Caption");
    }
    for (std::size_t i = 0; i < view.QuestionSelectors.size(); ++i) {
        auto* selector = view.QuestionSelectors[i].Get();
        if (selector == nullptr) continue;
        const auto& elements = selector->Elements();
        for (std::size_t j = 0; j < elements.size(); ++j) {
            // Question and choice numbers both start at 0: the third choice of the second question
            // gets "Questionnaire.Q1.Element2".
            if (auto* element = elements[j].Get())
                element->SetKey("Questionnaire.Q" + std::to_string(i) + ".Element" + std::to_string(j));
        }
    }
    // Reads the same first outcome item that SendAnswers pays, so the button and the payment
    // agree. Without a product or an outcome the count label is left as it was.
    const TradeImplementation::ProductPtr product = _products.Get(Trade::ProductIdKeys::QuestionnaireReward);
    if (product != nullptr && !product->Outcome().List.empty())
        if (auto* count = view.Send.Count.Get()) count->Text(std::to_string(product->Outcome().List.front().Quantity));
    RefreshLabel();
    APanelBuilder::OnShowBegin();
}

// The index is not needed, because RefreshLabel recounts the selectors.
void QuestionnairePanel::OnSelect(std::int32_t) { RefreshLabel(); }

// Clearing the flag silences the selectors' callbacks; disposing the subscriptions ends the send
// button's click. Both are needed, as they cover different handlers.
void QuestionnairePanel::Dispose() {
    *_alive = false;
    _subscriptions.Dispose();
}

// An empty reference counts as unanswered, while RefreshLabel's total still includes it, so the
// send button would stay hidden.
std::int32_t QuestionnairePanel::Answered() const {
    std::int32_t answered = 0;
    for (const auto& selector : View().QuestionSelectors) {
        if (const auto* live = selector.Get(); live != nullptr && live->Selected() != -1) ++answered;
    }
    return answered;
}

// Upper-casing comes after joining, so it covers the caption too: a caption "Survey" with 2 of 5
// answered gives "SURVEY 2/5".
std::string QuestionnairePanel::LabelText(std::int32_t answered, std::int32_t total) const {
    const std::string caption = _localization.Find("Ui.TopPanel.Questionnaire").Str();
    return Zelk::Extensions::StringExtensions::ToUpperInvariant(caption + Format(" {0}/{1}", answered, total));
}

void QuestionnairePanel::RefreshLabel() {
    QuestionnairePanelView* view = GetView<QuestionnairePanelView>();
    // Before the first load there is nothing to count; the show refreshes it.
    if (view == nullptr) return;
    const std::int32_t answered = Answered();
    const auto total = static_cast<std::int32_t>(view->QuestionSelectors.size());
    // With 2 of 3 answered the button's object is inactive; at 3 of 3 it appears. SendAnswers does
    // not count the answers itself and relies on this.
    if (auto* send = view->Send.Button.Get()) send->Owner().SetActive(answered == total);
    // The label is handed over by the window and has its own view, so either may still be absent
    // here.
    if (_label != nullptr && _label->View() != nullptr) _label->Set("UiIcons.Paper", LabelText(answered, total));
}

void QuestionnairePanel::SendAnswers() {
    SharedEntity* settings = _shared.Context().gameSettingsEntity();
    if (settings == nullptr) throw Platform::Exception("[QuestionnairePanel] There are no game settings to reward");
    // A second tap before the window has gone must not pay again.
    if (settings->hasQuestionnaireReward() &&
        settings->questionnaireReward().State == EQuestionnaireRewardState::Rewarded) {
        D::Warning("[QuestionnairePanel] The questionnaire was rewarded already");
        return;
    }
    // Checked before anything is changed, so a product that gives nothing leaves the questionnaire
    // unrewarded and the window open.
    const TradeImplementation::ProductPtr product = _products.Get(Trade::ProductIdKeys::QuestionnaireReward);
    if (product == nullptr || product->Outcome().List.empty()) {
        D::Error("[QuestionnairePanel] The questionnaire's reward product gives nothing");
        return;
    }
    // The first outcome item is the whole reward; further items in the list would not be paid.
    const auto& reward = product->Outcome().List.front();
    _inventory.Add(reward.Id, reward.Quantity);
    _coinAnalytics.AddFree(Zelk::Analytics::ECoinsAnalyticsKeys::Questions, reward.Id.Value(), reward.Quantity);
    // Sets the state that the check at the top reads. It must stay on the same path as the
    // payment, or a later tap would pay again.
    settings->ReplaceQuestionnaireReward(EQuestionnaireRewardState::Rewarded);
    _windowOpener.BackWindow();

    using namespace Ui::Popup;
    // The builder is kept by reference and filled step by step: Create starts the popup, the
    // blocks are added, and Flush comes last.
    _popupBuilder.Create();
    // The icon is fixed while the count follows the product, so a reward of another kind needs a
    // change here too.
    IconPopupBlockBuilderExtension::AddIcon(_popupBuilder, EIconBlockPosition::TopCenter)
        .SetIcon("Pack.Currency.Coin")
        .SetCount(reward.Quantity);
    LabelPopupBlockBuilderExtension::AddLabel(_popupBuilder, ETextBlockPosition::MiddleCenterCaption)
        .SetLabel("Ui.Options.QuestionnaireReward.Caption");
    LabelPopupBlockBuilderExtension::AddLabel(_popupBuilder, ETextBlockPosition::BottomCenter)
        .SetLabel("Ui.Options.QuestionnaireReward.Description");
    ButtonPopupBlockBuilderExtension::AddButton(_popupBuilder, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetLabel("Ui.Buttons.Claim", false);
    ClosePopupBlockBuilderExtension::AddCloseButton(_popupBuilder, true, ECloseButtonBlockPosition::TopRight);
    _popupBuilder.Flush(true, false);
}

// The source is not used; opening just brings the title and the send button up to date.
void QuestionnairePanel::Open(const std::string&) { RefreshLabel(); }

void QuestionnaireWindow::AddControllers() {
    AddController<::Ui::Store::OrganizerBackgroundPanel>();
    _panel = &AddController<QuestionnairePanel>();
    AddController<::Ui::Hud::TopBorderPanel>();
    // Connects the title to the panel, which composes the text itself. Until this runs,
    // RefreshLabel skips the title.
    _panel->SelLabel(AddController<::Ui::Hud::TopLabelUnlocalizedPanel>());
    AddController<::Ui::Hud::BackgroundBackPanel>();
}

void QuestionnaireWindow::Open() {
    // The pointer is null until AddControllers has run, and opening before that does nothing here.
    if (_panel != nullptr) _panel->RefreshLabel();
}

void QuestionnaireWindow::Open(const std::string& source) {
    if (_panel != nullptr) _panel->Open(source);
}

} // namespace Ui::Windows
