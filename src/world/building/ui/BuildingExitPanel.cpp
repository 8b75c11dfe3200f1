/*
 * Leaves building mode from a button tap, and drives the defence and layer panels that sit beside
 * it. A tap fires the presenter's OnClose, whose subscription passes the panel's element name to
 * the model; the model clears the hints and then goes back one window. The tap never quits the
 * mode itself: OnShowBegin and OnHideBegin do the entering and quitting, so other ways of hiding
 * the panel quit it too. The defence panel carries one flag between Set, Clear and OnShow, and the
 * layer panel wires its two buttons once. The free functions at the end assemble the objects and
 * view references these panels work on.
 */
#include "world/building/ui/BuildingExitPanel.h"

#include "core/ui/UiReactiveExtension.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Dudero/DuderoMatcher.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/framework/windows/common/PanelParts.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "world/building/placement/BuildingModeModel.h"
#include "world/building/placement/BuildingsDatabaseAsset.h"

#include <vector>

namespace Ecs::Building::Ui {

using Ecs::Duderos::DuderoContextExtensions;

// --- BuildingExitPanelModel ---

void BuildingExitPanelModel::OnExit(const std::string& panel) {
    // UnsetHints finds the window through the panel's element, so it has to run before BackWindow
    // leaves that window.
    UnsetHints(panel);
    _windows.BackWindow();
}

// Goes from the panel's name to its element, then to the id of the window holding it, and resolves
// each hinted element the same way. Windows are compared by id. A hinted element in another
// window, in no window or without an id keeps its flag.
void BuildingExitPanelModel::UnsetHints(const std::string& panel) {
    DuderoEntity* element = DuderoContextExtensions::Find(_dudero, panel);
    if (element == nullptr || !element->hasId()) return;
    const DuderoEntity* window = DuderoContextExtensions::FindWindow(_dudero, element->id().Value);
    if (window == nullptr) return;
    const InstanceId windowId = window->id().Value;
    // Clearing the flag changes the group: walk a copy.
    std::vector<DuderoEntity*> hinted;
    for (DuderoEntity* candidate : _dudero.GetGroup(DuderoMatcher::Hint())) hinted.push_back(candidate);
    for (DuderoEntity* candidate : hinted) {
        if (!candidate->hasId()) continue;
        const DuderoEntity* owner = DuderoContextExtensions::FindWindow(_dudero, candidate->id().Value);
        if (owner != nullptr && owner->id().Value == windowId) candidate->isHint(false);
    }
}

// --- BuildingExitPanel ---

BuildingExitPanel::~BuildingExitPanel() { _disposable.Dispose(); }

// The built element is looked up by its stored name instead of through a kept pointer, so one that
// has left the context is not handed back.
DuderoEntity* BuildingExitPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (!_panel.empty()) {
        if (DuderoEntity* built = DuderoContextExtensions::Find(context, _panel)) return built;
    }
    DuderoEntity* element = APanelBuilder::BuildHierarchy(context, parent);
    _panel = element->name().Value;
    // For the panel "Root.BuildingWindow.ClosePanel" this looks up
    // "Root.BuildingWindow.ClosePanel.CloseButton". It comes after the base build, and if no such
    // element is found the panel is still returned, just without a tap handler.
    if (DuderoEntity* button = DuderoContextExtensions::Find(context, _panel + "." + ButtonName)) {
        // An empty list is added only where there is none, so handlers already on the button stay.
        if (!button->hasOnClickedSubscribers()) button->AddOnClickedSubscribers({});
        DuderoContextExtensions::SubscribeOnClick(*button, [this](DuderoEntity&) { _presenter.OnClose.Fire(); });
    }
    const std::string panel = _panel;
    // The handler holds its own copy of the name. The token lets disposal detach exactly this
    // handler, and because that happens through _presenter, the presenter must outlive the panel.
    const auto token = _presenter.OnClose.Subscribe([this, panel] { _model.OnExit(panel); });
    _disposable.Add([this, token] { _presenter.OnClose.Unsubscribe(token); });
    return element;
}

void BuildingExitPanel::OnShowBegin() { _buildingModel.Enter(); }

void BuildingExitPanel::OnHideBegin() { _buildingModel.Quit(); }

// --- BuildingDefencePanel ---

bool BuildingDefencePanel::IsAccept(const BuildingId& id) const {
    const BuildingItemEntry* entry = _catalogue.TryFind(id);
    return entry != nullptr && entry->Type == EBuildingType::Defence;
}

// The id is not kept; only the fact that a piece was given matters, and OnShow reads it to decide
// whether to clear.
void BuildingDefencePanel::Set(const BuildingId&) { _isSet = true; }

void BuildingDefencePanel::Clear() {
    _isSet = false;
    HideView();
}

// Unlike Clear, this leaves _isSet alone, so a Set made before activation still counts at OnShow.
void BuildingDefencePanel::Activate() { HideView(); }

void BuildingDefencePanel::OnShow() {
    if (!_isSet) Clear();
}

void BuildingDefencePanel::HideView() {
    // Without a view there is nothing to hide, so Clear also works before one exists.
    if (Tarvesk::Windows::IElementsPanelView* view = View()) view->SetActive(false);
}

// --- BuildingLayerPanel ---

BuildingLayerPanel::~BuildingLayerPanel() { _disposable.Dispose(); }

// An existing element is returned before Initialize is reached, which keeps the buttons from being
// wired a second time.
DuderoEntity* BuildingLayerPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (DuderoEntity* built = UiElement()) return built;
    Initialize();
    return CreateOwnElement(context, parent);
}

void BuildingLayerPanel::Initialize() {
    auto& view = ::Ui::Hud::Detail::LoadedView<BuildingLayerPanelView>(*this);
    // Both click subscriptions go to _disposable because their handlers capture this panel and
    // must not outlive it.
    Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(::Ui::Hud::Detail::Part(view.Up, *this, "Up"),
                                                                      [this] { OnUp(); })
        .AddTo(_disposable);
    Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(::Ui::Hud::Detail::Part(view.Down, *this, "Down"),
                                                                      [this] { OnDown(); })
        .AddTo(_disposable);
}

// --- Templates ---

void BuildBuildingExitPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                            Platform::Tasks::MainThreadScheduler& scheduler) {
    using Platform::Ui::TemplateParts::Child;
    object.AddBehaviour<Platform::Ui::RectTransform>().SizeDelta({160.0f, 160.0f});
    auto& view = object.AddBehaviour<BuildingExitPanelView>(tweens, scheduler);
    // The child takes its name from the constant that BuildHierarchy uses to find the button's
    // element, so the two change together.
    Platform::Engine::SceneObject& buttonObject = Child(object, BuildingExitPanel::ButtonName);
    // The RectTransform is used unchecked: Child has to return an object that already has one.
    buttonObject.GetBehaviour<Platform::Ui::RectTransform>()->SizeDelta({120.0f, 120.0f});
    auto& widget = buttonObject.AddBehaviour<Dudero::ButtonWidget>();
    widget.SetButton(buttonObject.AddBehaviour<Platform::Ui::Button>());
    view.Elements.push_back(buttonObject.GetBehaviourRefTo<Dudero::AUiElementBehaviour>(widget));
}

void BuildBuildingDefencePanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                               Platform::Tasks::MainThreadScheduler& scheduler) {
    using Platform::Ui::TemplateParts::Child;
    object.AddBehaviour<Platform::Ui::RectTransform>().SizeDelta({400.0f, 200.0f});
    auto& view = object.AddBehaviour<BuildingDefencePanelView>(tweens, scheduler);
    Platform::Engine::SceneObject& power = Child(object, "Power");
    view.Power = power.GetBehaviourRefTo(power.AddBehaviour<Platform::Ui::Label>());
    Platform::Engine::SceneObject& oldPower = Child(object, "OldPower");
    view.OldPower = oldPower.GetBehaviourRefTo(oldPower.AddBehaviour<Platform::Ui::Label>());
}

void BuildBuildingLayerPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                             Platform::Tasks::MainThreadScheduler& scheduler) {
    using Platform::Ui::TemplateParts::Child;
    object.AddBehaviour<Platform::Ui::RectTransform>().SizeDelta({120.0f, 300.0f});
    auto& view = object.AddBehaviour<BuildingLayerPanelView>(tweens, scheduler);
    // Initialize takes its buttons from the view's Up and Down references, so both must be filled
    // here.
    Platform::Engine::SceneObject& up = Child(object, "Up");
    view.Up = up.GetBehaviourRefTo(up.AddBehaviour<Platform::Ui::Button>());
    Platform::Engine::SceneObject& down = Child(object, "Down");
    view.Down = down.GetBehaviourRefTo(down.AddBehaviour<Platform::Ui::Button>());
    Platform::Engine::SceneObject& layer = Child(object, "Layer");
    view.Layer = layer.GetBehaviourRefTo(layer.AddBehaviour<Platform::Ui::Label>());
}

} // namespace Ecs::Building::Ui
