/*
 * Shows the compensation popup and fills it with the values of the current opening. Open stores
 * the key, icon id and items, and the next BuildHierarchy draws them, so Open has to come first.
 * Refresh puts the values into the presenter's properties, whose subscriptions pass them to the
 * model, and the model writes them into elements it finds by name. A click on the accept button
 * travels the other way, through the presenter's event to OnAccept. The layout built at the end
 * uses the same part names that the model and panel look up.
 */
#include "ui/hud/updates/CompensationPanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/IconWidgets.h"
#include "ui/elements/widgets/LocalizedWidgets.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

namespace Ui::Compensation {

using Ecs::Duderos::DuderoContextExtensions;

// The destructor calls this too, so it can run a second time after an explicit call.
void CompensationPresenter::Dispose() {
    Icon.Dispose();
    ItemIcon.Dispose();
    Header.Dispose();
    TopDescription.Dispose();
    BottomDescription.Dispose();
    AcceptEvent.Dispose();
}

// Joins the panel's path and the part with a dot: "Icon" becomes "Root.Compensation.Panel.Icon".
// The search is repeated on each call and no pointer is kept; callers take null as nothing to
// write.
DuderoEntity* CompensationPanelModel::Part(std::string_view name) const {
    std::string full(PanelElement);
    full += '.';
    full += name;
    return DuderoContextExtensions::Find(_dudero, full);
}

// Unlike the descriptions, the header's visibility is left as it is.
void CompensationPanelModel::OnCaptionChanged(const std::string& key) {
    if (DuderoEntity* header = Part("Header")) header->ReplaceLocalizationKey(key);
}

void CompensationPanelModel::OnTopDescriptionChanged(const std::string& key) {
    if (DuderoEntity* text = Part("TopDescription")) {
        text->ReplaceLocalizationKey(key);
        text->isVisible(true);
    }
}

void CompensationPanelModel::OnBottomDescriptionChanged(const std::string& key) {
    if (DuderoEntity* text = Part("BottomDescription")) {
        text->ReplaceLocalizationKey(key);
        text->isVisible(true);
    }
}

// A null sprite only hides the element; the icon it held before is not replaced.
void CompensationPanelModel::OnIconChanged(const Ui::IconSprite& sprite) {
    DuderoEntity* icon = Part("Icon");
    if (icon == nullptr) return;
    if (sprite) icon->ReplaceIcon(sprite);
    icon->isVisible(sprite != nullptr);
}

// The sprite alone decides: a pair of null and 5 hides the element and leaves its old icon and
// level in place.
void CompensationPanelModel::OnItemChanged(const IconCount& item) {
    DuderoEntity* element = Part("Item");
    if (element == nullptr) return;
    if (item.first) {
        element->ReplaceIcon(item.first);
        element->ReplaceLevel(item.second);
    }
    element->isVisible(item.first != nullptr);
}

CompensationPanel::~CompensationPanel() { Dispose(); }

DuderoEntity* CompensationPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = UiElement();
    // An existing element means the panel was built before, so later calls skip this block and
    // don't subscribe twice.
    if (element == nullptr) {
        element = APanelBuilder::BuildHierarchy(context, parent);
        using Dudero::Delegate;
        // The subscriptions come before the Refresh below, so the first values already reach the
        // elements.
        _presenter.Header.Subscribe(Delegate<void(const std::string&)>::Of(
                                        _model, [this](const std::string& key) { _model.OnCaptionChanged(key); }),
                                    false);
        _presenter.TopDescription.Subscribe(
            Delegate<void(const std::string&)>::Of(
                _model, [this](const std::string& key) { _model.OnTopDescriptionChanged(key); }),
            false);
        _presenter.BottomDescription.Subscribe(
            Delegate<void(const std::string&)>::Of(
                _model, [this](const std::string& key) { _model.OnBottomDescriptionChanged(key); }),
            false);
        _presenter.ItemIcon.Subscribe(
            Delegate<void(const IconCount&)>::Of(_model, [this](const IconCount& item) { _model.OnItemChanged(item); }),
            false);
        _presenter.Icon.Subscribe(Delegate<void(const Ui::IconSprite&)>::Of(
                                      _model, [this](const Ui::IconSprite& sprite) { _model.OnIconChanged(sprite); }),
                                  false);
        _presenter.AcceptEvent.Subscribe(Delegate<void()>::Of(*this, [this] { OnAccept(); }));
        // A layout without this element simply gets no click handler.
        if (DuderoEntity* accept =
                DuderoContextExtensions::Find(context, element->name().Value + std::string(".Accept"))) {
            // The empty list is added only where there is none, so handlers already on the button
            // are kept.
            if (!accept->hasOnClickedSubscribers()) accept->AddOnClickedSubscribers({});
            DuderoContextExtensions::SubscribeOnClick(*accept,
                                                      [this](DuderoEntity&) { _presenter.AcceptEvent.Fire(); });
        }
    }
    // Stands outside the first build so that a reopened popup draws what Open stored last.
    Refresh(_key, _iconId, _items);
    return element;
}

void CompensationPanel::Open(std::string key, std::string iconId, std::vector<Trade::ItemRecord> items) {
    _key = std::move(key);
    _iconId = std::move(iconId);
    _items = std::move(items);
}

// The key is a prefix for localization keys: "Gift" gives "Gift.Name", "Gift.TopDescription" and
// "Gift.BottomDescription".
void CompensationPanel::Refresh(const std::string& key, const std::string& iconId,
                                const std::vector<Trade::ItemRecord>& items) {
    _presenter.Header.Value(key + ".Name");
    _presenter.TopDescription.Value(key + ".TopDescription");
    _presenter.BottomDescription.Value(key + ".BottomDescription");
    _presenter.Icon.Value(_icons.Find(iconId));
    if (items.empty()) {
        // Nothing to show beside the texts: the popup still tells why, without a picture of nothing.
        D::Error("[CompensationPanel]", "The compensation \"" + key + "\" has no items to show");
        // The null picture hides an item left from an earlier opening, and the return keeps
        // front() from being called on an empty list.
        _presenter.ItemIcon.Value({nullptr, 0});
        return;
    }
    // With 20 of one item followed by 5 of another, just the first and its 20 are shown.
    _presenter.ItemIcon.Value({_icons.Find(items.front().Id), items.front().Quantity});
}

void CompensationPanel::OnAccept() { _windowOpener.BackWindow(); }

void BuildCompensationPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                Platform::Tasks::MainThreadScheduler& scheduler) {
    using Platform::Ui::TemplateParts::Child;
    using Platform::Ui::TemplateParts::RefTo;
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<CompensationPanelView>(tweens, scheduler);
    const auto add = [&view](Dudero::AUiElementBehaviour& widget) { view.Elements.push_back(RefTo(widget)); };
    // These names, like those of the pictures below, must match the ones the model passes to Part,
    // or its writes find no element.
    for (const char* name : {"Header", "TopDescription", "BottomDescription"}) {
        Platform::Engine::SceneObject& text = Child(object, name);
        auto& widget = text.AddBehaviour<Ecs::Duderos::LocalizedWidget>();
        auto& label = text.AddBehaviour<Platform::Ui::Label>();
        // The texts and pictures take no touches, so they can't block the button.
        label.RaycastTarget(false);
        widget.SetLabel(label);
        add(widget);
    }
    for (const char* name : {"Icon", "Item"}) {
        Platform::Engine::SceneObject& picture = Child(object, name);
        auto& widget = picture.AddBehaviour<Ecs::Duderos::IconWidget>();
        auto& image = picture.AddBehaviour<Platform::Ui::Image>();
        image.RaycastTarget(false);
        widget.SetIcon(image);
        add(widget);
    }
    Platform::Engine::SceneObject& accept = Child(object, "Accept");
    auto& button = accept.AddBehaviour<Dudero::ButtonWidget>();
    button.SetButton(accept.AddBehaviour<Platform::Ui::Button>());
    add(button);
}

void RegisterCompensationPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                               Platform::Tasks::MainThreadScheduler& scheduler) {
    // The lambda holds references and runs when the template is built, so the tween manager and
    // scheduler must outlive the registration.
    assets.RegisterTemplate(std::string(CompensationPanelAddress),
                            [&tweens, &scheduler](Platform::Engine::SceneObject& object) {
                                BuildCompensationPanelView(object, tweens, scheduler);
                            });
}

} // namespace Ui::Compensation
