/*
 * Carries one help message from opening to closing: the model writes the presenter's properties,
 * and the panel draws them into the view's elements. OnOpen takes the message and records its
 * kind, OnShow fills in the header, picture and lines, and OnClose completes the message and lets
 * go of it. OnShow reads the kind that OnOpen left in the presenter, so opening has to come first.
 * The continue button only asks the windows to go back; the message is completed when the panel
 * begins to hide.
 */
#include "ui/guidance/help/window/HelpMessagePanel.h"

#include "core/strings/Utf8Case.h"
#include "ecs/ContextProviders.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "platform/core/Exception.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/ILocalization.h"
#include "services/logging/D.h"
#include "ui/framework/popups/pools/ElementPools.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/guidance/help/HelpMessagesSettings.h"

#include <utility>

namespace Ui::HelpMessage {

using Dudero::Delegate;

// --- Presenter ---

HelpMessagePanelPresenter::~HelpMessagePanelPresenter() { Dispose(); }

// The destructor calls Dispose itself, while these properties still exist; once a base destructor
// runs, this override can no longer be reached.
void HelpMessagePanelPresenter::OnDispose() {
    PanelEntity.Dispose();
    MessagesContainer.Dispose();
    MessageType.Dispose();
    MainBackground.Dispose();
    MainBackgroundVisible.Dispose();
    HeaderText.Dispose();
    OnContinue.Dispose();
    MessageEntity.Dispose();
}

// --- Model ---

void HelpMessagePanelModel::OnOpen(DeferredMessageEntity* message) {
    _presenter.MessageEntity.Value(message);
    if (message == nullptr || !message->hasHelpMessage()) {
        D::Error(HelpMessagePanel::LogTag, "Opened without a help message: no kind is recorded");
        return;
    }
    const Ecs::Shared::EHelpMessageType type = message->helpMessage().Type;
    _presenter.MessageType.Value(type);
    SharedContext& shared = _shared.Context();
    std::vector<Ecs::Shared::EHelpMessageType> shown;
    if (shared.hasShownHelpMessages()) shown = shared.shownHelpMessages().List;
    // The new kind joins a copy of the recorded ones, because the write below replaces the whole
    // list: with Raids and Nests recorded, opening Pet writes back all three.
    shown.push_back(type);
    // Replaced, not changed in place, so its watchers and the next save see it.
    if (shared.hasShownHelpMessages())
        shared.ReplaceShownHelpMessages(std::move(shown));
    else
        shared.SetShownHelpMessages(std::move(shown));
}

// Called when a showing starts, not when one ends, so the lines of a closed window stay held here
// until the next showing.
void HelpMessagePanelModel::ReturnMessages() {
    // A copy: the list lets go of each as it goes back.
    const std::vector<DuderoEntity*> messages = _messages.Entities();
    for (DuderoEntity* message : messages) {
        // A line that was disabled or lost its name since the last showing is not handed to the
        // pool, but it still leaves the list below.
        if (message->isEnabled() && message->hasName()) _pool.Return(*message);
    }
    _messages.Clear();
}

void HelpMessagePanelModel::OnShow() {
    ReturnMessages();
    const Configs::HelpMessagesSettings& row = _settings.Find(_presenter.MessageType.Value());
    // The common heading keeps its case and the kind's own goes beneath it in upper case: "Tip"
    // and "Nests" give "Tip" above "NESTS".
    _presenter.HeaderText.Value(
        _localization.Find(HeaderKey).Str() + "\n" +
        Zelk::Extensions::StringExtensions::ToUpperInvariant(_localization.Find(row.HeaderKey).Str()));
    _presenter.MainBackground.Value(row.BackgroundSpriteId);
    _presenter.MainBackgroundVisible.Value(true);

    DuderoEntity* panel = _presenter.PanelEntity.Value();
    Platform::Ui::RectTransform* container = _presenter.MessagesContainer.Value();
    // BindViews stores both. Without either one the header and picture are already set, and only
    // the lines are left out.
    if (panel == nullptr || container == nullptr) {
        D::Error(HelpMessagePanel::LogTag, "The panel has no element or no line container: the lines are not shown");
        return;
    }
    for (std::size_t i = 0; i < row.MessageKeys.size(); ++i) {
        // Names count from zero in the order of the settings, so three keys give "InfoMessage.0"
        // to "InfoMessage.2".
        DuderoEntity* line = _pool.Get(container->Owner(), *panel, LinePrefix + std::to_string(i));
        line->ReplaceLabel(_localization.Find(row.MessageKeys[i]).Str());
        _messages.Add(*line);
    }
}

void HelpMessagePanelModel::OnClose() {
    _presenter.MainBackgroundVisible.Value(false);
    DeferredMessageEntity* message = _presenter.MessageEntity.Value();
    if (message != nullptr && message->isEnabled()) {
        if (message->hasCallback()) {
            // Removed before it runs: a callback that closes the window again never runs twice.
            const auto callback = message->callback().Value;
            message->RemoveCallback();
            if (callback) callback(nullptr);
        }
        // Asked again because the callback may have disabled the message in the meantime.
        if (message->isEnabled()) message->isComplete(true);
    }
    _presenter.MessageEntity.Value(nullptr);
}

void HelpMessagePanelModel::OnContinue() { _windows.BackWindow(); }

// --- View ---

void HelpMessagePanelView::SetData(Ecs::Shared::EHelpMessageType type) {
    for (const DataByHelpMessageType& entry : Data) {
        const bool matches = entry.Type == type;
        if (matches) {
            if (Platform::Ui::RectTransform* background = Background.Get()) {
                Platform::Vector2 size = background->SizeDelta();
                // Only the width changes: a size of 400 by 300 with an entry width of 520 becomes
                // 520 by 300. A kind without an entry leaves the last width as it was.
                size.x = entry.Width;
                background->SizeDelta(size);
            }
        }
        for (const auto& reference : entry.ActiveObjects) {
            Platform::Engine::SceneObject* object = reference.Get();
            if (object != nullptr && object->ActiveSelf() != matches) object->SetActive(matches);
        }
    }
}

// --- Panel ---

HelpMessagePanel::~HelpMessagePanel() { Dispose(); }

void HelpMessagePanel::AddControllers(HelpMessageWindow::Panels& panels) {
    panels.Add<::Ui::Hud::BackgroundPanel>();
    panels.Add<HelpMessagePanel>();
}

void HelpMessagePanel::BindViews(DuderoContext& context) {
    APanelBuilder::BindViews(context);
    DuderoEntity* panel = UiElement();
    if (panel == nullptr)
        throw Platform::Exception(std::string(LogTag) + " Views bound before the panel's element exists");
    _elements.Bind(context, *panel);
    // The model has no access to the panel, so the element and the line container reach it through
    // the presenter.
    _presenter.PanelEntity.Value(panel);
    auto* view = GetView<HelpMessagePanelView>();
    _presenter.MessagesContainer.Value(view != nullptr ? view->MessagesContainer.Get() : nullptr);

    _presenter.MessageType.Subscribe(
        Delegate<void(const Ecs::Shared::EHelpMessageType&)>::Of(*this,
                                                                 [this](const Ecs::Shared::EHelpMessageType& type) {
                                                                     // The view is looked up at each change, not
                                                                     // captured, so a change that finds no view is passed
                                                                     // over.
                                                                     if (auto* shown = GetView<HelpMessagePanelView>())
                                                                         shown->SetData(type);
                                                                 }),
        false);
    _elements.Draw(*this, _presenter.MainBackground, ".MainBackground",
                   [](DuderoEntity& element, const std::string& icon) { element.ReplaceIconId(icon); });
    // Picture and visibility are separate properties of the same element, so OnClose can hide the
    // background without clearing its icon id.
    _elements.Draw(*this, _presenter.MainBackgroundVisible, ".MainBackground",
                   [](DuderoEntity& element, bool visible) { element.isVisible(visible); });
    _elements.Draw(*this, _presenter.HeaderText, ".MainHeader", &Ui::Events::PanelElements::Key);
    // The click only fires the presenter's event; BindModels ties that event to the model.
    _elements.OnClick(".ContinueButton", LogTag, [this] { _presenter.OnContinue.Fire(); });
}

void HelpMessagePanel::BindModels() {
    _presenter.OnContinue.Subscribe(Delegate<void()>::Bind<&HelpMessagePanelModel::OnContinue>(_model));
}

void HelpMessagePanel::OnShowBegin() {
    APanelBuilder::OnShowBegin();
    // The base is named in full because the presenter's own IsActive method hides the property of
    // the same name.
    _presenter.Dudero::APresenter::IsActive->Value(true);
    _model.OnShow();
}

void HelpMessagePanel::OnHideBegin() {
    APanelBuilder::OnHideBegin();
    // Lowered before the model closes, so a callback run from OnClose already finds the panel
    // inactive.
    _presenter.Dudero::APresenter::IsActive->Value(false);
    _model.OnClose();
}

} // namespace Ui::HelpMessage
