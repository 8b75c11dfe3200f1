/*
 * Keeps the row of icons in step with the auras on the player. While the presenter is active, Tick
 * notes the id of each aura it walks in _aurasActual, has AddIcon fetch a pooled icon for an id
 * that _auras lacks, then gives back one icon whose id was not seen. An icon passes drawing and
 * pulsing to its view and registers an element below the panel's own. That panel element is looked
 * up by name, so no icon appears before BuildHierarchy has made it.
 */
#include "ui/hud/auras/AuraPanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/windows/common/PanelParts.h"

#include <algorithm>

namespace Ui::Hud {

using Ecs::Duderos::DuderoContextExtensions;

namespace {

// An aura the style table does not name shows in plain white instead of failing every frame.
const Ui::Styles::AuraStyle& StyleOf(const Ui::Styles::StyleConfig& styles, const std::string& id) {
    // Static because a reference is returned: it must outlive the call.
    static const Ui::Styles::AuraStyle plain{{}, 0, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    for (const Ui::Styles::AuraStyle& style : styles.Auras)
        if (style.Name == id) return style;
    return plain;
}

} // namespace

// Moving to the last place matters for a pooled icon, which may still sit where its former aura
// stood; the row then follows the order of _auras.
void AuraIconView::Set(const Ui::IconSprite& sprite, const Ui::Styles::AuraStyle& style, int level) {
    Platform::Engine::SceneObject& object = Owner();
    object.SetAsLastSibling();
    object.SetActive(true);
    if (Platform::Ui::Image* icon = _icon.Get()) {
        icon->SetSprite(sprite);
        icon->SetColor(style.IconColor);
    }
    if (Platform::Ui::Image* background = _background.Get()) background->SetColor(style.BackgroundColor);
    if (level > 0) {
        // The pulse is measured from the present scale, so it relies on Clear having put a reused
        // icon back to 1. From 1 it swings to 1.2 in half a second and back in the next; from a
        // leftover 1.1 it would swing to 1.32.
        const Platform::Vector3 scale = object.LocalScale();
        _pulse = Platform::Tween::LocalScale(_tweens, object, scale * PulseScale, PulseSeconds)
                     .SetEase(Platform::Tween::EEase::InSine)
                     .SetLoops(-1, Platform::Tween::ELoopType::Yoyo);
    }
}

// The pulse is stopped before the scale is reset, since a tween still running would write its own
// scale over the 1.
void AuraIconView::Clear() {
    StopPulse();
    Platform::Engine::SceneObject& object = Owner();
    object.LocalScale(Platform::Vector3{1.0f, 1.0f, 1.0f});
    object.SetActive(false);
}

void AuraIconView::StopPulse() {
    _tweens.KillTarget(&Owner(), false);
    _pulse = {};
}

AuraIcon::AuraIcon(const AuraIconNeeds& needs, AuraIconView& view, Platform::Engine::SceneObject* parent)
    : Keeps(needs), _view(view.Owner().GetBehaviourRef<AuraIconView>()) {
    // The icon rides on the view's object, which is not yet its owner while it is made.
    view.Owner().SetParent(parent);
}

// Stores the id even when the view is gone, because BuildHierarchy names the element after it;
// call this first when an icon changes its aura.
void AuraIcon::SetAura(const Ecs::Umpire::AuraId& id, int level) {
    AuraId = id;
    AuraIconView* view = View();
    if (view == nullptr) return;
    view->Set(_icons.Find(id.Value()), StyleOf(_styles, id.Value()), level);
    if (Platform::Ui::Button* button = view->Button.Get()) {
        // A reused icon forgets the aura it showed before.
        button->OnClick().Clear();
        // The id is captured by value: the parameter is only a reference, and the tap comes long
        // after this call has returned.
        button->OnClick().Subscribe([this, id] { _auraInfoPopupProcessor.Show(id); });
    }
}

void AuraIcon::SetParent(Platform::Engine::SceneObject* parent) { Owner().SetParent(parent); }

void AuraIcon::Clear() {
    if (AuraIconView* view = View()) {
        view->Clear();
        if (Platform::Ui::Button* button = view->Button.Get()) button->OnClick().Clear();
    }
}

// Tick leaves the element of an ended aura in place, so an aura that comes back finds it by name
// and only the references are exchanged. Without a parent nothing is made and the result is null.
DuderoEntity* AuraIcon::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (parent == nullptr) return nullptr;
    const std::string name = std::string(ElementPrefix) + AuraId.Value();
    Ecs::Duderos::UiElementRef self{Owner().GetBehaviourRef<AuraIcon>()};
    Ecs::Duderos::RectTransformRef rect = Owner().GetBehaviourRef<Platform::Ui::RectTransform>();
    if (DuderoEntity* kept =
            DuderoContextExtensions::Find(context, DuderoContextExtensions::ChildName(*parent, name))) {
        kept->ReplaceUiElement(self);
        if (rect) kept->ReplaceRectTransform(rect);
        return kept;
    }
    return DuderoContextExtensions::Create(context, *parent, name, Ecs::Duderos::EUiType::Aura, self, rect.Get());
}

// The icon is added to the object that carries the view, so both share one Owner(), and moving or
// hiding that object affects the two together.
AuraIcon& AuraIcon::Factory::Create(Platform::Engine::SceneObject* parent) {
    Platform::Di::Container& container = ProductContainer();
    AuraIconView& view = container.Resolve<AuraIconView>();
    const AuraIconNeeds needs{container.Resolve<Ui::IIconDatabase>(), container.Resolve<Ui::Styles::StyleConfig>(),
                              container.Resolve<IAuraInfoPopup>()};
    return view.Owner().AddBehaviour<AuraIcon>(needs, view, parent);
}

// The icons' objects may be gone with the scene by now; the pulses end with them.
AuraPanel::~AuraPanel() = default;

DuderoEntity* AuraPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (DuderoEntity* built = UiElement()) return built;
    return APanelBuilder::BuildHierarchy(context, parent);
}

bool AuraPanel::Has(const std::string& id) const {
    return std::any_of(_auras.begin(), _auras.end(), [&id](const auto& entry) { return entry.first == id; });
}

// The early returns leave the row as it stands, so a hidden panel or an absent player removes no
// icons. A player without an aura list does reach the removal loop with no ids seen: three icons
// then take three ticks to go.
void AuraPanel::Tick() {
    if (!_presenter.IsActive.Value()) return;
    UmpireEntity* player = _umpire.playerEntity();
    if (player == nullptr) return;
    DuderoEntity* element = DuderoContextExtensions::Find(_dudero, _elementName);
    if (element == nullptr) return;
    // Held for the walk (the ids seen are views into it); showing an icon never changes the list.
    const auto auras = player->hasAuras() ? player->auras().List : nullptr;
    if (auras) {
        for (const auto& aura : *auras) {
            if (!aura) continue;
            const std::string& id = aura->Id().Value();
            // Noted before the checks below, so an aura that already has its icon still counts as
            // present. Of two auras with the same id, the second finds the first's entry and adds
            // no icon.
            _aurasActual.push_back(id);
            if (Has(id) || !aura->HasIcon()) continue;
            AddIcon(aura->Id(), static_cast<int>(aura->Level()), *element);
        }
    }
    // One ended aura leaves per frame.
    for (auto entry = _auras.begin(); entry != _auras.end(); ++entry) {
        if (std::find(_aurasActual.begin(), _aurasActual.end(), entry->first) != _aurasActual.end()) continue;
        if (AuraIcon* icon = entry->second.Get()) _pool.Return(*icon);
        // Erasing invalidates the iterator, so the loop has to end here. The entry goes even when
        // its icon no longer exists.
        _auras.erase(entry);
        break;
    }
    // The views are dropped while the local list still holds the strings they point into.
    _aurasActual.clear();
}

// SetAura comes before BuildHierarchy, which reads the id it stores. Without a view or container
// the icon is requested with a null parent.
void AuraPanel::AddIcon(const Ecs::Umpire::AuraId& id, int level, DuderoEntity& element) {
    AuraPanelView* view = GetView<AuraPanelView>();
    Platform::Ui::RectTransform* container = view != nullptr ? view->Container.Get() : nullptr;
    AuraIcon& icon = _pool.Get(container != nullptr ? &container->Owner() : nullptr);
    icon.SetAura(id, level);
    _auras.emplace_back(id.Value(), icon.Owner().GetBehaviourRef<AuraIcon>());
    icon.BuildHierarchy(_dudero, &element);
}

void AuraPanel::Dispose() {
    // The icons belong to the scene and stay there; their pulses end with the panel.
    for (auto& [id, icon] : _auras)
        if (AuraIcon* alive = icon.Get())
            if (AuraIconView* view = alive->View()) view->StopPulse();
    _auras.clear();
    _aurasActual.clear();
}

} // namespace Ui::Hud
