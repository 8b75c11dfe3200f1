/*
 * Shows an update's notes by passing one entry from the window to the panel, through the
 * presenter's properties and on to the model. The panel wires the elements when it is first built,
 * and publishes the title and the items at each showing. The model reacts to the items by taking
 * widgets from the pool and filling them, and accepting sends them back and steps back a window.
 * The template builders at the end make the objects that these classes look up and write to.
 */
#include "ui/hud/updates/UpdateGameVersionInfo.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/engine/AssetSystem.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "services/localization/ILocalization.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/LocalizedWidgets.h"
#include "ui/elements/widgets/VisibilityWidgets.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

namespace Ui::UpdateGameVersionInfo {

using Ecs::Duderos::DuderoContextExtensions;

// The destructor calls this too, so after an explicit Dispose each property is disposed a second
// time.
void UpdateGameVersionInfoPresenter::Dispose() {
    Header.Dispose();
    AcceptEvent.Dispose();
    Container.Dispose();
    InfoItems.Dispose();
    PanelName.Dispose();
    Icon.Dispose();
    ItemIcon.Dispose();
    TopDescription.Dispose();
    BottomDescription.Dispose();
}

// UpdateGameVersionItemWidget

DuderoEntity* UpdateGameVersionItemWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnIconChangedListener(this);
    element->AddOnLocalizationValueChangedListener(this);
    element->AddOnLabelChangedListener(this);
    // The new element takes its visibility from the scene object, so the two agree from the start.
    element->isVisible(Owner().ActiveSelf());
    return element;
}

// An element with no icon, or one whose sprite has expired, sets null, so a reused widget doesn't
// keep the picture of an earlier item.
void UpdateGameVersionItemWidget::OnIconChanged(DuderoEntity& element) {
    if (Platform::Ui::Image* icon = _icon.Get())
        icon->SetSprite(element.hasIcon() ? element.icon().Sprite.lock() : nullptr);
}

void UpdateGameVersionItemWidget::OnLocalizationValueChanged(DuderoEntity& element) {
    if (Platform::Ui::Label* header = _header.Get()) header->Text(element.localizationValue().Value);
}

// The label arrives already localized and joined by the model's Values, so it is written as it is.
void UpdateGameVersionItemWidget::OnLabelChanged(DuderoEntity& element) {
    if (Platform::Ui::Label* description = _description.Get()) description->Text(element.label().Value);
}

void UpdateGameVersionItemWidget::SetParts(Platform::Ui::Image& icon, Platform::Ui::Label& header,
                                           Platform::Ui::Label& description) {
    using Platform::Ui::TemplateParts::RefTo;
    _icon = RefTo(icon);
    _header = RefTo(header);
    _description = RefTo(description);
}

// UpdateGameVersionItemPool

void UpdateGameVersionItemPool::Return(DuderoEntity& element) {
    // Leaves the panel's container before being parked, so a waiting widget isn't among the items
    // of the next notes.
    MoveUnderCanvas(element);
    ACanvasParkedPool::Return(element);
}

// UpdateGameVersionInfoPanelModel

std::string UpdateGameVersionInfoPanelModel::Values(const std::vector<std::string>& keys) const {
    std::string joined;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The separator goes before each text but the first: three keys give "a, b, c" and one
        // gives "a".
        if (i > 0) joined += Separator;
        joined += _localization.Find(keys[i]).Str();
    }
    return joined;
}

void UpdateGameVersionInfoPanelModel::OnAddItems(const std::vector<ItemEntry>& items) {
    // Comes before the checks below, so the old items go back to the pool even when there is no
    // container or panel to fill.
    Clear();
    Platform::Engine::SceneObject* container = _presenter.Container.Value().Get();
    DuderoEntity* panel = DuderoContextExtensions::Find(_dudero, _presenter.PanelName.Value());
    if (container == nullptr || panel == nullptr) return;
    for (const ItemEntry& item : items) {
        DuderoEntity* element = _pool.Get(item.Header, *panel, *container);
        // A widget from the pool may have any place among its siblings. Moving each one last in
        // turn leaves the container in list order: A, then A B, then A B C.
        if (element->hasRectTransform())
            if (Platform::Ui::RectTransform* rect = element->rectTransform().Reference.Get())
                rect->Owner().SetAsLastSibling();
        // The widget listens for the sprite and the localized value, not for the id and the key
        // set here; the label is the part it shows as written.
        element->ReplaceIconId(item.IconId);
        element->ReplaceLocalizationKey(item.Header);
        element->ReplaceLabel(Values(item.Values));
        _items.Add(*element);
    }
}

// Works from the back until the list is empty: three items go back as third, second, first. An
// entry leaves the list whether or not its element is still enabled, so the loop ends.
void UpdateGameVersionInfoPanelModel::Clear() {
    while (!_items.Empty()) {
        // Read before PopBack, while the list still holds the element.
        const bool alive = _items.Entities().back()->isEnabled();
        DuderoEntity* element = _items.PopBack();
        // One destroyed meanwhile (the scene going) has nothing to return.
        if (alive) _pool.Return(*element);
    }
}

// UpdateGameVersionInfoPanel

UpdateGameVersionInfoPanel::~UpdateGameVersionInfoPanel() { Dispose(); }

// Changes nothing on screen: BuildHierarchy publishes these copies, so this has to run before it
// for the entry to show.
void UpdateGameVersionInfoPanel::Open(const UpdateGameVersionInfoEntry& entry) {
    _header = entry.Header;
    _values = entry.Descriptions;
}

DuderoEntity* UpdateGameVersionInfoPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // An element that exists already was wired by an earlier build. Skipping the block then keeps
    // the subscriptions from piling up, which would make one click on accept step back several
    // windows.
    DuderoEntity* element = UiElement();
    if (element == nullptr) {
        element = APanelBuilder::BuildHierarchy(context, parent);
        // A copy, because the header's callback below keeps the name beyond this call.
        const std::string name = element->name().Value;
        using Dudero::Delegate;
        _presenter.AcceptEvent.Subscribe(Delegate<void()>::Of(_model, [this] { _model.Clear(); }));
        _presenter.AcceptEvent.Subscribe(Delegate<void()>::Of(*this, [this] { _windowOpener.BackWindow(); }));
        _presenter.Header.Subscribe(
            Delegate<void(const std::string&)>::Of(*this,
                                                   [this, &context, name](const std::string& key) {
                                                       if (DuderoEntity* header =
                                                               DuderoContextExtensions::Find(context, name + ".Header"))
                                                           header->ReplaceLocalizationKey(key);
                                                   }),
            false);
        _presenter.InfoItems.Subscribe(
            Delegate<void(const std::vector<ItemEntry>&)>::Of(
                _model, [this](const std::vector<ItemEntry>& items) { _model.OnAddItems(items); }),
            false);
        if (DuderoEntity* accept = DuderoContextExtensions::Find(context, name + ".Accept")) {
            // Gives the element an empty subscriber list when it has none, before the click
            // handler is added to it.
            if (!accept->hasOnClickedSubscribers()) accept->AddOnClickedSubscribers({});
            DuderoContextExtensions::SubscribeOnClick(*accept,
                                                      [this](DuderoEntity&) { _presenter.AcceptEvent.Fire(); });
        }
        // Stays an empty reference when the holder or its transform isn't found; OnAddItems then
        // clears the old items and adds none.
        Platform::Engine::Ref<Platform::Engine::SceneObject> container;
        if (DuderoEntity* holder = DuderoContextExtensions::Find(context, name + ".Container"))
            if (holder->hasRectTransform())
                if (Platform::Ui::RectTransform* rect = holder->rectTransform().Reference.Get())
                    container = rect->Owner().GetRef();
        // The container and the panel name must be set before InfoItems below, since OnAddItems
        // reads both as soon as the items reach it.
        _presenter.Container.Value(container);
        _presenter.PanelName.Value(name);
    }
    // Outside the block above, so a panel that is shown again gets the entry of the latest Open.
    _presenter.Header.Value(_header);
    _presenter.InfoItems.Value(_values);
    return element;
}

// UpdateGameVersionInfoWindow

void UpdateGameVersionInfoWindow::Open(const UpdateGameVersionInfoEntry& entry) { _infoPanel.Open(entry); }

void UpdateGameVersionInfoWindow::AddControllers() {
    AddController<Ui::Hud::BackgroundPanel>();
    AddController<UpdateGameVersionInfoPanel>();
}

// Templates

void BuildUpdateGameVersionInfoPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                         Platform::Tasks::MainThreadScheduler& scheduler) {
    using Platform::Ui::TemplateParts::Child;
    using Platform::Ui::TemplateParts::RefTo;
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<UpdateGameVersionInfoPanelView>(tweens, scheduler);
    // The child names Header, Accept and Container are the suffixes BuildHierarchy searches for
    // after the panel's name, so a rename has to be made in both places.
    Platform::Engine::SceneObject& header = Child(object, "Header");
    auto& title = header.AddBehaviour<Ecs::Duderos::LocalizedWidget>();
    auto& label = header.AddBehaviour<Platform::Ui::Label>();
    label.RaycastTarget(false);
    title.SetLabel(label);
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(title));
    Platform::Engine::SceneObject& accept = Child(object, "Accept");
    auto& button = accept.AddBehaviour<Dudero::ButtonWidget>();
    button.SetButton(accept.AddBehaviour<Platform::Ui::Button>());
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(button));
    // The container has a widget of its own so that it has an element: the panel finds it by name
    // and takes the scene object from its transform.
    auto& container = Child(object, "Container").AddBehaviour<Dudero::VisibleWidget>();
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(container));
}

// The parts are a plain image and plain labels, with no widgets of their own; the item widget
// writes to them itself, so SetParts comes last, once all three exist.
void BuildUpdateGameVersionItem(Platform::Engine::SceneObject& object) {
    using Platform::Ui::TemplateParts::Child;
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& icon = Child(object, "Icon").AddBehaviour<Platform::Ui::Image>();
    icon.RaycastTarget(false);
    auto& header = Child(object, "Header").AddBehaviour<Platform::Ui::Label>();
    header.RaycastTarget(false);
    auto& description = Child(object, "Description").AddBehaviour<Platform::Ui::Label>();
    description.RaycastTarget(false);
    object.AddBehaviour<UpdateGameVersionItemWidget>().SetParts(icon, header, description);
}

void RegisterUpdateGameVersionInfoPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                        Platform::Tasks::MainThreadScheduler& scheduler) {
    // The callback holds the tween manager and the scheduler by reference, so both must outlive
    // the registered template.
    assets.RegisterTemplate(std::string(UpdateGameVersionInfoPanelAddress),
                            [&tweens, &scheduler](Platform::Engine::SceneObject& object) {
                                BuildUpdateGameVersionInfoPanelView(object, tweens, scheduler);
                            });
}

} // namespace Ui::UpdateGameVersionInfo
