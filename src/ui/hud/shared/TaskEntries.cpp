/*
 * Writes quests and their conditions into scene parts, skipping a part whose reference is empty.
 * The text panel works as a fixed pool: Clear turns its entries off, GetEmpty hands out the first
 * one that is off, Fill turns a text entry on and so takes it, and SetSize fits its height to the
 * rows shown. The graphic button keeps its caption and hidden flag itself and leaves its look to
 * an animator.
 */
#include "ui/hud/shared/TaskEntries.h"

#include "core/text/TimeFormatExtensions.h"
#include "services/localization/LocalizedBehaviours.h"
#include "services/logging/NumberText.h"

namespace Ui::Hud {

namespace {

void SetShown(const Ref<Platform::Engine::SceneObject>& object, bool shown) {
    if (Platform::Engine::SceneObject* live = object.Get()) live->SetActive(shown);
}

} // namespace

void TaskConditionBehaviour::SetKey(const std::string& text) {
    if (Zelk::Localization::LocalizationBehaviour* label = Text.Get()) label->SetKey(text);
}

void TaskConditionBehaviour::SetProgress(std::int32_t current, std::int32_t maximum) {
    if (Platform::Ui::Label* label = Progress.Get())
        label->SetCharArray(Zelk::Extensions::TimeFormatExtensions::AsValueMax(current, maximum));
}

// The colour comes without its leading #, which is added here. The tag closes before the slash, so
// with 3 of 5 the 3 is tinted and the /5 keeps the label's own colour.
void TaskConditionBehaviour::SetProgress(std::int32_t current, std::int32_t maximum, const std::string& color) {
    Platform::Ui::Label* label = Progress.Get();
    if (label == nullptr) return;
    std::string text = "<color=#" + color + ">";
    Logging::AppendFixed(text, current, 0);
    text += "</color>/";
    Logging::AppendFixed(text, maximum, 0);
    label->Text(std::move(text));
}

void TaskConditionBehaviour::SetComplete(bool complete) { SetShown(Check, complete); }

void TaskConditionBehaviour::SetVisible(bool visible) { Owner().SetActive(visible); }

void TaskConditionBehaviour::SetIcon(const Platform::Ui::SpriteRef& sprite) {
    if (Platform::Ui::Image* icon = Icon.Get()) icon->SetSprite(sprite);
}

// Turning the object on is what marks the entry as taken for GetEmpty, so an entry that was handed
// out stays free until this runs.
void TaskEntryBehaviour::Fill(const Ecs::Quests::QuestId& id, const std::string& caption) {
    Id = id;
    if (Platform::Ui::Label* label = Caption.Get()) label->Text(caption);
    Owner().SetActive(true);
}

void TaskEntryBehaviour::Fill(const Ecs::Quests::QuestId& id, const std::string& caption,
                              const Platform::Ui::SpriteRef&) {
    Fill(id, caption);
}

// Rows that are off add nothing: with two of four rows on, the height is 50 + 2 * 30 = 110. The
// height is not tracked afterwards, so call this again once rows have been shown or hidden.
void TaskEntryBehaviour::SetSize() {
    Platform::Ui::RectTransform* rect = Transform.Get();
    if (rect == nullptr) return;
    float height = BaseHeight;
    for (const auto& row : Conditions)
        if (const Ui::Guidance::AConditionBehaviour* live = row.Get(); live != nullptr && live->IsActive())
            height += RowHeight;
    rect->SetSizeWithCurrentAnchors(Platform::Ui::EAxis::Vertical, height);
}

// The parameter names are hashed once at start-up; they must match the names in the animator's
// asset, or the calls below reach no parameter.
const std::int32_t GraphicTaskButtonBehaviour::Active = Platform::Anim::Animator::StringToHash("Active");
const std::int32_t GraphicTaskButtonBehaviour::Hidden = Platform::Anim::Animator::StringToHash("Hidden");
const std::int32_t GraphicTaskButtonBehaviour::Tapped = Platform::Anim::Animator::StringToHash("Tapped");

// Unlike the text entry's Fill, this keeps the caption without drawing it and does not turn the
// object on; the caller does that.
void GraphicTaskButtonBehaviour::Fill(const Ecs::Quests::QuestId& id, const std::string& caption) {
    Id = id;
    _caption = caption;
}

void GraphicTaskButtonBehaviour::Fill(const Ecs::Quests::QuestId& id, const std::string& caption,
                                      const Platform::Ui::SpriteRef& icon) {
    Fill(id, caption);
    if (Platform::Ui::Image* image = Icon.Get()) image->SetSprite(icon);
}

std::uint64_t GraphicTaskButtonBehaviour::Subscribe(std::function<void()> onClick) {
    Platform::Ui::Button* button = Button.Get();
    return button != nullptr ? button->OnClick().Subscribe(std::move(onClick)) : 0;
}

void GraphicTaskButtonBehaviour::SetActive(bool active) {
    if (Platform::Anim::Animator* animator = Animator.Get()) animator->SetBool(Active, active);
}

// The flag is stored even without an animator, since OnEnable passes it on again from here.
void GraphicTaskButtonBehaviour::SetHidden(bool hidden) {
    _hidden = hidden;
    if (Platform::Anim::Animator* animator = Animator.Get()) animator->SetBool(Hidden, hidden);
}

// A trigger rather than a flag: the animator resets it once a transition has used it, so no call
// is needed to end the tap.
void GraphicTaskButtonBehaviour::Tap() {
    if (Platform::Anim::Animator* animator = Animator.Get()) animator->SetTrigger(Tapped);
}

void GraphicTaskButtonBehaviour::SetProgress(float progress) {
    if (Platform::Ui::Image* image = ProgressImage.Get()) image->FillAmount(progress);
}

void GraphicTaskButtonBehaviour::Mark(bool shown) { SetShown(MarkObject, shown); }

void GraphicTaskButtonBehaviour::Glow(bool shown) {
    if (Platform::Ui::Image* glow = GlowImage.Get()) glow->Owner().SetActive(shown);
}

// An animator forgets its parameters while off; the hidden state comes back with the button.
void GraphicTaskButtonBehaviour::OnEnable() { SetHidden(_hidden); }

void QuestsHudPanelView::Activate() { SetShown(ContainerObject, true); }

void QuestsHudPanelView::Deactivate() { SetShown(ContainerObject, false); }

// Turning the entries off also frees them for GetEmpty; their ids and captions stay until the next
// Fill.
void QuestsHudPanelView::Clear() {
    for (const auto& entry : Texts)
        if (ATaskEntryBehaviour* live = entry.Get()) live->Owner().SetActive(false);
}

// The entry is not reserved: two calls with no Fill between them give the same one. The panel's
// object is turned on even when no entry is free, while ContainerObject is left to Activate.
ATaskEntryBehaviour* QuestsHudPanelView::GetEmpty() {
    Owner().SetActive(true);
    for (const auto& entry : Texts)
        if (ATaskEntryBehaviour* live = entry.Get(); live != nullptr && !live->IsActive()) return live;
    return nullptr;
}

} // namespace Ui::Hud
