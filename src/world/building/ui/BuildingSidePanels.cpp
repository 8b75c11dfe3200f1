/*
 * Runs the message lines and the coin label frame by frame, and builds the scene objects behind
 * both. Texts reach AddMessage from the element's two listeners and wait in _messages; Tick pairs
 * each with a line from _free, keeps the pair in _occupied while it ages, then gives the line
 * back. BuildHierarchy has to come first: until it sets _lines, the limit is 0 and AddMessage
 * drops every text. The coin side polls the inventory in Tick and compares with _lastCoins. Both
 * Ticks look at the presenter's IsActive, which the show and hide hooks set.
 */
#include "world/building/ui/BuildingSidePanels.h"

#include "core/text/RichTextExtensions.h"
#include "core/ui/UiReactiveExtension.h"
#include "economy/store/keys/EProductCategory.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/framework/windows/common/IShopOpener.h"
#include "ui/framework/windows/common/PanelParts.h"
#include "world/building/placement/BuildingModeModel.h"

#include <string>

namespace Ecs::Building::Ui {

namespace Detail = ::Ui::Hud::Detail;

// --- BuildingMessagePanel ---

BuildingMessagePanel::~BuildingMessagePanel() { Dispose(); }

DuderoEntity* BuildingMessagePanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // A second pass would put every line into _free again, and two messages could then share one
    // view.
    if (DuderoEntity* built = UiElement()) return built;
    auto& view = Detail::LoadedView<BuildingMessagePanelView>(*this);
    DuderoEntity* element = CreateOwnElement(context, parent, &view.Owner());
    element->ReplaceOnLocalizationValueChangedListener(this);
    element->ReplaceOnStringChangedListener(this);
    for (const Platform::Engine::Ref<BuildingMessageView>& line : view.Messages) {
        if (BuildingMessageView* live = line.Get()) _free.push_back(live);
    }
    _lines = view.Messages.size();
    return element;
}

void BuildingMessagePanel::OnStringChanged(DuderoEntity& element) { AddMessage(element.string().Value); }

void BuildingMessagePanel::OnLocalizationValueChanged(DuderoEntity& element) {
    AddMessage(element.localizationValue().Value);
}

void BuildingMessagePanel::AddMessage(const std::string& text) {
    // With three lines, three texts can wait behind the three showing; a further one is dropped,
    // and those already waiting keep their places.
    if (_messages.size() < _lines) _messages.push_back(text);
}

void BuildingMessagePanel::Tick() {
    if (!_presenter.IsActive->Value()) {
        // Only waiting texts are thrown away on a hidden panel. Lines in _occupied keep their
        // start times, so they go on ageing and end after the panel shows again.
        _messages.clear();
        return;
    }
    auto* view = GetView<BuildingMessagePanelView>();
    if (view == nullptr) return;
    const auto now = static_cast<float>(_time.RealtimeSinceStartup());
    // Entries stand in start order, so the oldest line is met first. With a Duration of 2, a line
    // started at 10.0 has a life of 0.75 at 11.5 and ends at 12.0.
    for (auto it = _occupied.begin(); it != _occupied.end(); ++it) {
        // A view without a positive duration ends each line at once instead of dividing by zero.
        const float life = view->Duration > 0.0f ? (now - it->first) / view->Duration : 1.0f;
        BuildingMessageView& line = *it->second;
        if (Platform::Ui::CanvasGroup* group = line.Group.Get()) group->Alpha(view->AlphaCurve.Evaluate(life));
        if (life >= 1.0f) {
            _free.push_back(&line);
            // Erasing invalidates the iterator, hence the break below. The reference in line is to
            // the view, not to the erased pair, so it can still be used.
            _occupied.erase(it);
            line.Owner().SetActive(false);
            break;
        }
    }
    for (int started = 0; started < MaxStartsPerFrame && !_messages.empty() && !_free.empty(); ++started) {
        BuildingMessageView& line = *_free.front();
        _free.pop_front();
        if (Platform::Ui::Label* text = line.Message.Get()) text->Text(_messages.front());
        _messages.pop_front();
        // A reused line still has the alpha its last life ended with, so it is reset before the
        // line becomes active.
        if (Platform::Ui::CanvasGroup* group = line.Group.Get()) group->Alpha(view->AlphaCurve.Evaluate(0.0f));
        line.Owner().SetActive(true);
        line.Owner().SetSiblingIndex(0);
        _occupied.emplace_back(now, &line);
    }
}

// The destructor calls this too, so it must bear running twice. A panel that was never built has
// no element and nothing to remove.
void BuildingMessagePanel::Dispose() {
    if (DuderoEntity* element = UiElement()) {
        // An element without these listeners is as wanted.
        (void)element->TryRemoveOnLocalizationValueChangedListener();
        (void)element->TryRemoveOnStringChangedListener();
    }
}

// --- BuildingCurrencyPanel ---

BuildingCurrencyPanel::~BuildingCurrencyPanel() { _disposable.Dispose(); }

void BuildingCurrencyPanel::Activate() {
    auto& view = Detail::LoadedView<BuildingCurrencyPanelView>(*this);
    // The handler holds this panel's pointer, so the subscription goes into _disposable, which
    // both Dispose and the destructor release.
    Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(
        Detail::Part(view.AddCoinsButton, *this, "AddCoinsButton"), [this] { AddCoins(); })
        .AddTo(_disposable);
    // Written directly because _lastCoins starts at 0: a player with 0 coins would make
    // RefreshCoins return early and leave the label unwritten.
    Zelk::Extensions::RichTextExtensions::SetInt(Detail::Part(view.Coins, *this, "Coins"),
                                                 _inventory.Count(Trade::TradeItemIdKeys::Coins));
    Tick();
}

void BuildingCurrencyPanel::Tick() {
    if (_presenter.IsActive->Value()) RefreshCoins();
}

void BuildingCurrencyPanel::RefreshCoins() {
    const std::int32_t coins = _inventory.Count(Trade::TradeItemIdKeys::Coins);
    if (coins == _lastCoins) return;
    auto& view = Detail::LoadedView<BuildingCurrencyPanelView>(*this);
    Zelk::Extensions::RichTextExtensions::SetInt(Detail::Part(view.Coins, *this, "Coins"), coins);
    _lastCoins = coins;
}

void BuildingCurrencyPanel::AddCoins() {
    _model.BeforeOpenShop();
    _shop.Open(nullptr, Trade::EProductCategory::Coins);
}

// --- Templates ---

void BuildBuildingMessagePanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                               Platform::Tasks::MainThreadScheduler& scheduler) {
    using Platform::Ui::TemplateParts::Child;
    // The height is that of the three lines below, 60 each.
    object.AddBehaviour<Platform::Ui::RectTransform>().SizeDelta({600.0f, 180.0f});
    auto& view = object.AddBehaviour<BuildingMessagePanelView>(tweens, scheduler);
    view.Duration = 2.0f;
    // Full for most of its life, then fading out.
    view.AlphaCurve = Platform::Tween::AnimationCurve({{0.0f, 1.0f}, {0.75f, 1.0f}, {1.0f, 0.0f}});
    for (int index = 0; index < 3; ++index) {
        Platform::Engine::SceneObject& lineObject = Child(object, "Line" + std::to_string(index));
        lineObject.GetBehaviour<Platform::Ui::RectTransform>()->SizeDelta({600.0f, 60.0f});
        auto& line = lineObject.AddBehaviour<BuildingMessageView>();
        line.Group = lineObject.GetBehaviourRefTo(lineObject.AddBehaviour<Platform::Ui::CanvasGroup>());
        line.Message = lineObject.GetBehaviourRefTo(lineObject.AddBehaviour<Platform::Ui::Label>());
        // Lines start inactive; Tick activates one when it gets a text.
        lineObject.SetActive(false);
        view.Messages.push_back(lineObject.GetBehaviourRefTo(line));
    }
}

// Sets the two references that Activate works through. The label gets no text here; its first
// number comes from Activate.
void BuildBuildingCurrencyPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                Platform::Tasks::MainThreadScheduler& scheduler) {
    using Platform::Ui::TemplateParts::Child;
    object.AddBehaviour<Platform::Ui::RectTransform>().SizeDelta({300.0f, 100.0f});
    auto& view = object.AddBehaviour<BuildingCurrencyPanelView>(tweens, scheduler);
    Platform::Engine::SceneObject& coins = Child(object, "Coins");
    view.Coins = coins.GetBehaviourRefTo(coins.AddBehaviour<Platform::Ui::Label>());
    Platform::Engine::SceneObject& button = Child(object, "AddCoinsButton");
    view.AddCoinsButton = button.GetBehaviourRefTo(button.AddBehaviour<Platform::Ui::Button>());
}

} // namespace Ecs::Building::Ui
