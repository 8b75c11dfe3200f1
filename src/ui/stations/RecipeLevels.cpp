/*
 * Draws a level picker from two numbers on its element and writes the picked one back. A click
 * only changes the element's index; the highlight follows when the index listener calls Select,
 * and a new level count reaches DrawLevels the same way. Both drawing methods pair buttons with
 * star rows by position and skip references that are gone.
 */
#include "ui/stations/RecipeLevels.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ui/Controls.h"
#include "services/logging/D.h"

#include <cstddef>
#include <string>

namespace Ui::Blueprints {

namespace RecipeLevelsDetail {
constexpr const char* Owner = "[RecipeLevelsBehaviour]";

void Show(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object, bool active) {
    if (Platform::Engine::SceneObject* live = object.Get()) live->SetActive(active);
}
} // namespace RecipeLevelsDetail

void RecipeLevelButtonBehaviour::SetSelected(bool selected) {
    RecipeLevelsDetail::Show(Selected, selected);
    RecipeLevelsDetail::Show(Unselected, !selected);
}

DuderoEntity* RecipeLevelsBehaviour::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    _entity.Follow(*element);
    element->AddOnLevelChangedListener(this);
    element->AddOnIndexChangedListener(this);
    element->AddOnChangeSubscribers({});
    if (Stars.size() < Buttons.size())
        D::Error(RecipeLevelsDetail::Owner, "'" + element->name().Value + "' has " + std::to_string(Buttons.size()) +
                                                " buttons but " + std::to_string(Stars.size()) +
                                                " star rows; the buttons without a row show no stars");
    // Subscriptions of an earlier build go first, or a rebuilt selector would answer one click
    // twice.
    RemoveClicks();
    for (std::size_t i = 0; i < Buttons.size(); ++i) {
        RecipeLevelButtonBehaviour* button = Buttons[i].Get();
        Platform::Ui::Button* control = button == nullptr ? nullptr : button->Button.Get();
        if (control == nullptr) continue;
        const auto index = static_cast<std::int32_t>(i);
        // The token is kept beside its button, since RemoveClicks needs both to take the handler
        // off again.
        _clicks.push_back({button->Button, control->OnClick().Subscribe([this, index] { OnClicked(index); })});
    }
    return element;
}

void RecipeLevelsBehaviour::OnClicked(std::int32_t index) {
    DuderoEntity* element = _entity.Get();
    if (element == nullptr) return;
    element->ReplaceIndex(index);
    element->isChanged(true);
}

// With a level of 3 and five buttons, buttons 0 to 2 are shown and 3 and 4 hidden, while rows 0 to
// 4 get 1 to 5 stars. The signed comparison makes a negative level hide every button.
void RecipeLevelsBehaviour::DrawLevels(DuderoEntity& element) {
    const std::int32_t levels = element.level().Value;
    for (std::size_t i = 0; i < Buttons.size(); ++i) {
        if (RecipeLevelButtonBehaviour* button = Buttons[i].Get())
            button->Owner().SetActive(static_cast<std::int64_t>(i) < levels);
        if (i >= Stars.size()) continue;
        if (RecipeLevelStarBehaviour* row = Stars[i].Get()) row->SetCount(static_cast<std::int32_t>(i) + 1);
    }
}

// Every button is redrawn, so the earlier pick loses its mark; an index such as -1 matches none
// and leaves all unselected.
void RecipeLevelsBehaviour::Select(DuderoEntity& element) {
    const std::int32_t index = element.index().Value;
    for (std::size_t i = 0; i < Buttons.size(); ++i) {
        const bool selected = static_cast<std::int64_t>(i) == index;
        if (RecipeLevelButtonBehaviour* button = Buttons[i].Get()) button->SetSelected(selected);
        if (i >= Stars.size()) continue;
        if (RecipeLevelStarBehaviour* row = Stars[i].Get()) row->SetImage(selected ? SelectedStar : UnselectedStar);
    }
}

void RecipeLevelsBehaviour::RemoveClicks() {
    for (const Click& click : _clicks) {
        if (Platform::Ui::Button* control = click.button.Get()) control->OnClick().Unsubscribe(click.token);
    }
    _clicks.clear();
}

// The handle is let go before the clicks are removed, and OnClicked does nothing without an
// element.
void RecipeLevelsBehaviour::OnDestroy() {
    _entity.Reset();
    RemoveClicks();
    AWidget::OnDestroy();
}

} // namespace Ui::Blueprints
