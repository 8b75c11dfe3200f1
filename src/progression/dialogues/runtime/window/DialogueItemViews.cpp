/*
 * Fills and reads back the reward icons and ingredient cells of the dialogue's item lists. Writes
 * go through small helpers that do nothing when a part is not there, and reads then give an empty
 * text or the view's own empty sprite. Showing and hiding switch the owner object, so the parts
 * need no visibility of their own.
 */
#include "progression/dialogues/runtime/window/DialogueItemViews.h"

#include "platform/ui/Label.h"
#include "ui/elements/widgets/IconWidgets.h"

#include <utility>

namespace Dialogs {

namespace {

void SetText(const Platform::Engine::Ref<Platform::Ui::Label>& label, std::string text) {
    if (Platform::Ui::Label* live = label.Get()) live->Text(std::move(text));
}

std::string TextOf(const Platform::Engine::Ref<Platform::Ui::Label>& label) {
    const Platform::Ui::Label* live = label.Get();
    return live != nullptr ? live->Text() : std::string();
}

void SetSprite(const Platform::Engine::Ref<Platform::Ui::Image>& image, Platform::Ui::SpriteRef sprite) {
    if (Platform::Ui::Image* live = image.Get()) live->SetSprite(std::move(sprite));
}

// Returns a reference, so the fallback has to outlive the call: the views pass their member _none,
// never a temporary.
const Platform::Ui::SpriteRef& SpriteOf(const Platform::Engine::Ref<Platform::Ui::Image>& image,
                                        const Platform::Ui::SpriteRef& none) {
    const Platform::Ui::Image* live = image.Get();
    return live != nullptr ? live->GetSprite() : none;
}

} // namespace

// ---- IconCountableMarkedViewBehaviour

void IconCountableMarkedViewBehaviour::ShowAdditive(Platform::Ui::SpriteRef sprite, std::int64_t value) {
    SetSprite(Icon, std::move(sprite));
    // The sign is part of the text, so 25 reads back from CountText as "+25".
    SetText(Count, "+" + std::to_string(value));
    Owner().SetActive(true);
}

// Both values are kept even without a mark widget, so IsMarked and MarkLevel still answer.
void IconCountableMarkedViewBehaviour::SetMarkAndLevel(bool mark, std::int32_t level) {
    _mark = mark;
    _level = level;
    if (Ecs::Duderos::MarkIconWidget* widget = Mark.Get()) widget->Set(mark, level);
}

// Only the visibility changes: picture, count and mark stay readable until the next ShowAdditive
// or SetMarkAndLevel.
void IconCountableMarkedViewBehaviour::Hide() { Owner().SetActive(false); }

bool IconCountableMarkedViewBehaviour::IsShown() const { return Owner().ActiveSelf(); }

const Platform::Ui::SpriteRef& IconCountableMarkedViewBehaviour::Sprite() const { return SpriteOf(Icon, _none); }

std::string IconCountableMarkedViewBehaviour::CountText() const { return TextOf(Count); }

// ---- BuildStationCellDrawerView

void BuildStationCellDrawerView::SetIcon(Platform::Ui::SpriteRef sprite) {
    SetSprite(Icon, std::move(sprite));
    Owner().SetActive(true);
}

// Demand comes first. After a clear, (5, 3) writes both numbers and colours the amount gray; (5,
// 5) then rewrites only the amount and turns it yellow.
void BuildStationCellDrawerView::SetAmount(std::int32_t demand, std::int32_t amount) {
    if (amount != _amountValue) {
        _amountValue = amount;
        SetText(Amount, std::to_string(amount));
        if (Platform::Ui::Label* live = Amount.Get())
            live->SetColor(amount >= demand ? CompleteColor : IncompleteColor);
    }
    if (demand != _demandValue) {
        _demandValue = demand;
        SetText(Demand, std::to_string(demand));
    }
}

// The remembered numbers must go together with the texts: otherwise a following SetAmount with the
// same numbers would find no difference and leave the labels blank.
void BuildStationCellDrawerView::Clear() {
    _amountValue = -1;
    _demandValue = -1;
    if (Platform::Ui::Label* live = Amount.Get()) live->SetColor(IncompleteColor);
    SetSprite(Icon, nullptr);
    SetText(Amount, std::string());
    SetText(Demand, std::string());
    Owner().SetActive(false);
}

bool BuildStationCellDrawerView::IsShown() const { return Owner().ActiveSelf(); }

const Platform::Ui::SpriteRef& BuildStationCellDrawerView::Sprite() const { return SpriteOf(Icon, _none); }

std::string BuildStationCellDrawerView::AmountText() const { return TextOf(Amount); }

std::string BuildStationCellDrawerView::DemandText() const { return TextOf(Demand); }

// Completeness is not stored but read from the amount label's colour, so CompleteColor and
// IncompleteColor must differ. Without a label the answer is false.
bool BuildStationCellDrawerView::IsComplete() const {
    const Platform::Ui::Label* live = Amount.Get();
    return live != nullptr && live->GetColor() == CompleteColor;
}

} // namespace Dialogs
