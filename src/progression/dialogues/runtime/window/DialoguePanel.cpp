/*
 * Runs one dialogue at a time in the dialogue window. Open notes the script and node, OnShowBegin
 * starts them in the runtime, and Tick then follows the flags in the runtime's State: NeedRedraw
 * passes a redraw on to the sub-panels, IsClose ends the dialogue. Closing has two halves: OnClose
 * stops the ticking and asks for the root window, and OnHideBegin closes the runtime and completes
 * the message that opened the window. BuildHierarchy must come first, as it gives the sub-panels
 * the view and the state they draw from.
 */
#include "progression/dialogues/runtime/window/DialoguePanel.h"

#include "core/math/RectExtension.h"
#include "core/ui/UiReactiveExtension.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/Exception.h"
#include "platform/di/SignalBus.h"
#include "platform/ui/Controls.h"
#include "platform/ui/InputField.h"
#include "progression/dialogues/runtime/DialogueRuntime.h"
#include "progression/dialogues/runtime/window/DialogueOptionHolders.h"
#include "progression/dialogues/runtime/window/DialoguePanelPresenter.h"
#include "progression/dialogues/runtime/window/DialoguePanelView.h"
#include "progression/dialogues/runtime/window/DialogueSignals.h"
#include "progression/dialogues/runtime/window/IDialogueSubPanel.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/simpleui/SignalAccumulator.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <exception>
#include <utility>

namespace Dialogs {

using Ecs::Duderos::DuderoContextExtensions;
using Ecs::Duderos::EUiType;

namespace {

constexpr const char* Tag = "[TalmisDialogue]";

template <typename TSignal>
void DeclareOnce(Platform::Di::SignalBus& bus) {
    if (!bus.IsDeclared<TSignal>()) bus.DeclareSignal<TSignal>().OptionalSubscriber();
}

// The clean-up captures the bus by reference, so the bus must still exist when the disposable is
// disposed.
template <typename TSignal>
void SubscribeTo(Platform::Di::SignalBus& bus, Platform::CompositeDisposable& disposable,
                 std::function<void(const TSignal&)> handler) {
    const Platform::Di::SignalToken token = bus.Subscribe<TSignal>(std::move(handler));
    // A token already gone is as unsubscribed as it needs to be.
    disposable.Add([&bus, token] { (void)bus.Unsubscribe<TSignal>(token); });
}

Platform::Engine::SceneObject* ObjectOf(Platform::Engine::ABehaviour* behaviour) {
    return behaviour != nullptr ? &behaviour->Owner() : nullptr;
}

} // namespace

DialoguePanel::DialoguePanel(const DialoguePanelNeeds& needs) : Keeps(needs) {}

DialoguePanel::~DialoguePanel() { _disposable.Dispose(); }

DialoguePanelView& DialoguePanel::View() const {
    DialoguePanelView* view = GetView<DialoguePanelView>();
    if (view == nullptr) {
        throw Platform::Exception("[DialoguePanel] The panel's view is not a DialoguePanelView",
                                  "Load the panel first, from an asset whose view is a DialoguePanelView");
    }
    return *view;
}

DuderoEntity* DialoguePanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // _initialized is separate from the element: should UiElement() be null again later, the
    // elements are rebuilt but the subscriptions and the prewarm are not repeated.
    if (DuderoEntity* built = UiElement()) return built;
    if (!_initialized) {
        Initialize();
        Prewarm();
    }
    DuderoEntity* element = APanelBuilder::BuildHierarchy(context, parent);
    BuildElements(context, *element);
    return element;
}

void DialoguePanel::Initialize() {
    DialoguePanelView& view = View();
    // Set once View() has succeeded, so a panel whose view is missing can be initialized again on
    // the next build.
    _initialized = true;
    for (IDialogueSubPanel* panel : _subPanels) panel->Initialize(view, _runtime.State);

    DeclareOnce<SetSkipDialogueSignal>(_bus);
    DeclareOnce<SetActiveSkipSignal>(_bus);
    SubscribeTo<SetSkipDialogueSignal>(
        _bus, _disposable, [this](const SetSkipDialogueSignal& signal) { OnSkip(signal.Dialogue, signal.Node); });
    SubscribeTo<SetActiveSkipSignal>(_bus, _disposable, [this](const SetActiveSkipSignal& signal) {
        if (Platform::Ui::Button* skip = View().SkipButton.Get()) skip->Owner().SetActive(signal.IsActive);
    });

    if (DialogueEnterNameBehaviour* prompt = view.EnterName.Get()) {
        if (Platform::Ui::InputField* input = prompt->Input()) {
            // The field is looked up by name at each event, because BuildElements fills
            // _inputFieldName after these handlers are made. Until then the name is empty and
            // focus changes are ignored.
            const auto select = [this](bool selected) {
                if (_inputFieldName.empty()) return;
                if (DuderoEntity* field = DuderoContextExtensions::Find(_dudero, _inputFieldName))
                    field->isSelected(selected);
            };
            const auto focus = input->OnSelectEvent().Subscribe([select](const std::string&) { select(true); });
            const auto lost = input->OnDeselectEvent().Subscribe([select](const std::string&) { select(false); });
            Platform::Engine::Ref<Platform::Ui::InputField> ref = prompt->_input;
            _disposable.Add([ref, focus, lost] {
                if (Platform::Ui::InputField* live = ref.Get()) {
                    live->OnSelectEvent().Unsubscribe(focus);
                    live->OnDeselectEvent().Unsubscribe(lost);
                }
            });
        }
        // Closing the prompt ends the whole dialogue, since it takes the same way out as a script
        // that has finished.
        if (Ui::Styles::UiButtonBehaviour* close = prompt->Close.Get())
            if (Platform::Ui::Button* button = close->Button.Get())
                Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(*button, [this] {
                    OnClose();
                }).AddTo(_disposable);
    }

    // Buttons that are gone are left out, so positions here can differ from view.Options: with the
    // second of four missing, the third is found at index 1.
    std::vector<Platform::Engine::Ref<OptionBehaviour>> options;
    for (const auto& option : view.Options)
        if (option.Get() != nullptr) options.push_back(option);
    _presenter.Options.Value(std::move(options));
}

// Takes a script through a full run, draw and close. The sub-panels are closed directly, because
// OnClose would also send the window opener to the root window.
void DialoguePanel::Prewarm() {
    _runtime.State.IsActive = true;
    _runtime.Run(PrewarmScript, PrewarmNode);
    Redraw();
    for (IDialogueSubPanel* panel : _subPanels) panel->OnClose();
    _runtime.Close();
}

void DialoguePanel::BuildElements(DuderoContext& context, DuderoEntity& element) {
    DialoguePanelView& view = View();
    // Each element is named after its button's object. DialogueOptionPointHolder::ButtonNames ends
    // in those names, UiButton0 to UiButton3, so a renamed button has to be renamed there too.
    for (OptionBehaviour* option : view.OptionButtons())
        DuderoContextExtensions::Create(context, element, option->Owner().Name(), EUiType::Button, {},
                                        &option->Owner());
    DialogueEnterNameBehaviour* prompt = view.EnterName.Get();
    if (prompt == nullptr) return;
    DuderoEntity* promptElement =
        DuderoContextExtensions::Create(context, element, "EnterNamePanel", EUiType::Panel, {}, &prompt->Owner());
    DuderoContextExtensions::Create(context, *promptElement, "Accept", EUiType::Button, {},
                                    ObjectOf(prompt->Accept.Get()));
    DuderoContextExtensions::Create(context, *promptElement, "Close", EUiType::Button, {},
                                    ObjectOf(prompt->Close.Get()));
    DuderoEntity* input =
        DuderoContextExtensions::Create(context, element, "InputField", EUiType::Button, {}, ObjectOf(prompt->Input()));
    input->ReplaceQuadrant(Zelk::Extensions::EQuadrant::Center, 0.0f);
    input->ReplacePointerType(Ecs::Duderos::EPointerType::Finger);
    input->isSelectable(true);
    _inputFieldName = input->name().Value;
}

void DialoguePanel::Open(const std::string& script, const std::string& node) {
    _use = true;
    _dialogue = script;
    _node = node;
}

void DialoguePanel::Open(DeferredMessageEntity& message) {
    _deferred.Reset(&message);
    _use = true;
    if (message.hasDialogueData()) {
        _dialogue = message.dialogueData().Id;
        _node = message.dialogueData().Node;
    } else {
        // Nothing to run: the run fails, is logged and the window closes at the next tick.
        D::Error(Tag, "a dialogue message without its dialogue data opened the window");
        _dialogue.clear();
        _node.clear();
    }
}

// Run comes before Redraw, which refreshes the runtime and draws the node it has reached. The
// signal disabled here is enabled again by OnClose.
void DialoguePanel::OnShowBegin() {
    _runtime.State.IsActive = true;
    _runtime.Run(_dialogue, _node);
    _signal.Disable();
    _presenter.IsActive.Value(true);
    Redraw();
}

void DialoguePanel::OnShow() { View()._isVisible = true; }

void DialoguePanel::Redraw() {
    try {
        _runtime.Refresh();
        for (IDialogueSubPanel* panel : _subPanels) panel->Redraw();
        if (Platform::Engine::SceneObject* rewards = View().RewardContainer.Get())
            rewards->SetActive(_runtime.State.IsReward);
        // One redraw spends the flag: the next one hides the reward container unless the flag has
        // been set again.
        _runtime.State.IsReward = false;
    } catch (const Platform::Exception& failure) {
        D::Error(Tag, _dialogue + "." + _node, std::string("drawing the dialogue failed: ") + failure.what());
        // Without a node or a pending redraw the same failure is not drawn again. Tick reads
        // IsClose right after its own Redraw and so closes in the same tick; after a failure in
        // OnShowBegin the close waits for a later tick.
        _runtime.State.Current.reset();
        _runtime.State.NeedRedraw = false;
        _runtime.State.IsClose = true;
    }
}

void DialoguePanel::Tick() {
    // OnClose clears _use, so a dialogue closes once even if IsClose stays set while the window is
    // still hiding.
    if (!_presenter.IsActive.Value() || !_runtime.State.IsActive || !_use) return;
    if (_runtime.State.NeedRedraw) Redraw();
    if (_runtime.State.IsClose) OnClose();
}

void DialoguePanel::OnClose() {
    _use = false;
    _windowOpener.RootWindow();
    _signal.Enable(true);
    for (IDialogueSubPanel* panel : _subPanels) panel->OnClose();
}

void DialoguePanel::OnHideBegin() {
    DialoguePanelView& view = View();
    // Disable switches the panel's object by this flag, so it must be false first or the panel
    // would stay on.
    view._isVisible = false;
    view.Disable();
    _runtime.Close();
    _holder.ClearPointAt(true);
    if (GameEntity* speaker = _game.currentDialogueEntity()) speaker->isCurrentDialogue(false);
    _presenter.IsActive.Value(false);
    // The reference is dropped after completing, so a later show opened by script and node does
    // not complete this message again.
    if (DeferredMessageEntity* message = _deferred.Get()) {
        if (message->isEnabled()) message->isComplete(true);
        _deferred.Reset();
    }
}

void DialoguePanel::OnSkip(const std::string& dialogue, const std::string& node) {
    Platform::Ui::Button* skip = View().SkipButton.Get();
    if (skip == nullptr) return;
    // Earlier handlers are dropped first, or one tap would also run the target of the previous
    // signal. The names are copied into the new handler because the signal's strings are only
    // borrowed for this call.
    Zelk::Extensions::UiReactiveExtension::Unsubscribe(*skip);
    Zelk::Extensions::UiReactiveExtension::Subscribe(*skip, [this, dialogue, node] {
        _runtime.Run(dialogue, node);
        // As a tap on the full-screen option: the new node's first reply is taken at the next redraw.
        if (Platform::Ui::Button* fullScreen = View().FullScreenButton.Get()) fullScreen->OnClick().Fire();
    });
}

void DialoguePanel::Dispose() {
    _disposable.Dispose();
    // A scene that ends with the dialogue up lets go of its message with the rest.
    _deferred.Reset();
}

} // namespace Dialogs
