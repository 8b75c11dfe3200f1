/*
 * Draws an entity's four needs on the icons of the status view. Needs() pairs each icon with its
 * last shown value, current value and maximum, and both refresh methods walk that array. OnStatus
 * and OnShowBegin end in the rolling refresh, which keeps its starting values in the view. The
 * panel's position takes a separate path: BindViews ties the container to the presenter's
 * StatePosition and Activate fires that property.
 */
#include "ui/hud/panels/GraphicStatusPanel.h"

#include "ecs/Umpire/UmpireEntity.h"
#include "platform/tween/TweenManager.h"
#include "ui/framework/windows/common/PanelParts.h"

#include <array>

namespace Ui::Hud {

namespace {

using Behaviours::StatusIconViewBehaviour;

// One row of the refresh loops. The icon and the shown value are references into the view, so
// writing shown changes the view itself, and a Need must not outlive it; current and maximum are
// copies.
struct Need {
    Platform::Engine::Ref<StatusIconViewBehaviour>& icon;
    float& shown;
    float current;
    float maximum;
};

// A need whose maximum is 0 or less is coloured as empty, never at NaN.
float Fullness(float value, float maximum) { return maximum > 0.0f ? value / maximum : 0.0f; }

// The needs in the order the panel draws them, with the sheet's maxima; a need the entity lacks
// reads 0.
std::array<Need, 4> Needs(GraphicStatusPanelView& view, const UmpireEntity& entity) {
    // Without a character, or with an empty reference in it, the maxima come from a default-built
    // Character, so the rows below need no null checks.
    const Ecs::Umpire::Character* sheet = entity.hasCharacter() ? entity.character().Reference.get() : nullptr;
    const Ecs::Umpire::Character none;
    const Ecs::Umpire::Character& maxima = sheet != nullptr ? *sheet : none;
    return {{
        {view.ImmunityViewBehaviour, view.ImmunityValue, entity.hasImmunity() ? entity.immunity().Value : 0.0f,
         maxima.Immunity},
        {view.HungerViewBehaviour, view.HungerValue, entity.hasHunger() ? entity.hunger().Value : 0.0f,
         maxima.HungerMaximum},
        {view.PsycheViewBehaviour, view.PsycheValue, entity.hasPsyche() ? entity.psyche().Value : 0.0f, maxima.Psyche},
        {view.ThirstViewBehaviour, view.ThirstValue, entity.hasThirst() ? entity.thirst().Value : 0.0f,
         maxima.ThirstMaximum},
    }};
}

} // namespace

void GraphicStatusPanelListener::RefreshPanel(GraphicStatusPanelView& view, const UmpireEntity& entity) {
    std::array<Need, 4> needs = Needs(view, entity);
    const Platform::Engine::Ref<GraphicStatusPanelView> viewRef = view.Owner().GetBehaviourRefTo(view);
    for (Need& need : needs) {
        // With a current value of 30 and a maximum of 120 the colour is taken at 0.25. It is fixed
        // for the whole roll; only the number moves.
        const Platform::Color colour = view.Amount.Evaluate(Fullness(need.current, need.maximum));
        // Copied so that the roll's callback can hold it by value: the array of needs is gone once
        // this method returns, while the roll goes on. The callback asks for the live icon at each
        // step and skips one that is gone.
        const Platform::Engine::Ref<StatusIconViewBehaviour> icon = need.icon;
        Platform::Tween::TweenHandle roll = _tweens.To<float>([] { return 0.0f; },
                                                              [icon, colour](const float& shown) {
                                                                  if (StatusIconViewBehaviour* live = icon.Get())
                                                                      live->Set(shown, colour);
                                                              },
                                                              need.current, 0.2f);
        // The roll starts at the value shown last, not at the getter's 0.
        roll.From(need.shown).SetLink(viewRef);
    }
    // Stores the targets, after every roll has been given its old start. After a roll from 40 to
    // 60 has begun, the next refresh starts from 60.
    for (Need& need : needs) need.shown = need.current;
}

void GraphicStatusPanelListener::RefreshPanelImmediate(GraphicStatusPanelView& view, const UmpireEntity& entity) {
    for (Need& need : Needs(view, entity)) {
        if (StatusIconViewBehaviour* icon = need.icon.Get())
            icon->Set(need.current, view.Amount.Evaluate(Fullness(need.current, need.maximum)));
    }
}

// Null also when the loaded object carries no GraphicStatusPanelView, so callers must check. The
// cast is there because View() hands out a const pointer here.
GraphicStatusPanelView* GraphicStatusPanel::StatusView() const {
    const Tarvesk::Windows::IElementsPanelView* view = View();
    if (view == nullptr) return nullptr;
    return const_cast<Tarvesk::Windows::IElementsPanelView*>(view)
        ->GetTransform()
        .GetBehaviour<GraphicStatusPanelView>();
}

void GraphicStatusPanel::OnStatus(UmpireEntity& player) {
    if (GraphicStatusPanelView* view = StatusView()) _listener.RefreshPanel(*view, player);
}

void GraphicStatusPanel::BindViews(DuderoContext&) {
    StatePositions::Follow(*this, _presenter.StatePosition, [this]() -> Platform::Ui::RectTransform& {
        GraphicStatusPanelView* view = StatusView();
        // The lambda has to return a reference, so a missing view throws here, where OnStatus just
        // skips drawing.
        if (view == nullptr) {
            throw Platform::Exception("[GraphicStatusPanel] the view has no GraphicStatusPanelView",
                                      "Put one on the panel view's object");
        }
        return Detail::Part(view->Container, *this, "Container");
    });
}

void GraphicStatusPanel::Activate() { _presenter.StatePosition.Fire(); }

void GraphicStatusPanel::OnShowBegin() {
    UmpireEntity* player = _umpire.playerEntity();
    // With no player entity the icons stay as they are.
    if (player != nullptr) OnStatus(*player);
}

} // namespace Ui::Hud
