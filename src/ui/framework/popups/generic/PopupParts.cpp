/*
 * Turns one fill record into what the popup's parts show. Each Draw works out from the record
 * whether its content is there, sets visibility both ways from that, and then fills in texts and
 * sprites, mostly only when they will be seen. A view drawn again with another record therefore
 * hides what no longer applies, though hidden objects may still hold older values. The parts share
 * no state and don't call each other; the image and text blocks are tied only by testing the same
 * two fields.
 */
#include "ui/framework/popups/generic/PopupParts.h"

#include "economy/store/keys/TradeKeys.h"
#include "services/localization/ILocalization.h"
#include "ui/framework/styles/ColorExtensions.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/keys/ETextType.h"
#include "ui/guidance/keys/AConditionBehaviour.h"
#include "ui/icons/IIconDatabase.h"

#include <cstddef>
#include <string>

namespace Ui::Windows::PopupDrawers {

namespace {

// Compares the whole triple, not just the name: a record with no image name but a count of 5 still
// has an icon, and so does one whose name is given but empty.
bool HasIcon(const PopupFillData& data) { return data.DataIcon != PopupDataIcon::None(); }

// A reference that yields no live object is skipped, so a missing image does not stop the rest of
// the part from drawing.
void SetSprite(const ImageRef& image, const Ui::IconSprite& sprite) {
    if (Platform::Ui::Image* live = image.Get()) live->SetSprite(sprite);
}

void SetText(const LabelRef& label, std::string text) {
    if (Platform::Ui::Label* live = label.Get()) live->Text(std::move(text));
}

} // namespace

void ImageBlockPopupPart::Draw(ImageBlockPopupPartView& view, const PopupFillData& data) {
    Show(view.Container, HasIcon(data) || !data.Photo.empty());
}

void TextBlockPopupPart::Draw(TextBlockPopupPartView& view, const PopupFillData& data) {
    // This must stay the exact negation of the image block's test. If only one of them changed,
    // some records would show both blocks or neither.
    Show(view.Container, !HasIcon(data) && data.Photo.empty());
}

void IconPopupPart::Draw(IconPopupPartView& view, const PopupFillData& data) {
    const bool hasIcon = HasIcon(data);
    Show(view.Icon, hasIcon);
    // HasIcon can be true through the count or type alone, so the name may be absent here;
    // value_or then makes the lookup use an empty name instead of reading an unset optional.
    if (hasIcon) SetSprite(view.Icon, _icons.Find(data.DataIcon.Image.value_or(std::string())));
    const std::int32_t count = data.DataIcon.Count;
    // Zero still shows. A count of 3 with Items shows the item label as "3", -1 hides both labels,
    // and CoinsBig matches neither test, so it hides both as well.
    Show(view.Item, count >= 0 && data.DataIcon.Type == EPopupCountType::Items);
    Show(view.Coins, count >= 0 && data.DataIcon.Type == EPopupCountType::CoinsSmall);
    SetText(view.Item, std::to_string(count));
    SetText(view.Coins, std::to_string(count));
}

void PhotoPopupPart::Draw(PhotoPopupPartView& view, const PopupFillData& data) {
    const bool hasPhoto = !data.Photo.empty();
    Show(view.Container, hasPhoto);
    if (hasPhoto) SetSprite(view.Photo, _icons.Find(data.Photo));
}

void TextPopupPart::Draw(TextPopupPartView& view, const PopupFillData& data) {
    // Localized once, since several labels may take the same text. An empty text gives an empty
    // string, which clears the labels.
    const std::string caption = data.TopText.GetLocalized(_localization);
    const std::string description = data.BottomText.GetLocalized(_localization);
    for (const LabelRef& label : view.Caption) SetText(label, caption);
    for (const LabelRef& label : view.Description) SetText(label, description);
}

void BackgroundPopupPart::Draw(BackgroundPopupPartView& view, const PopupFillData& data) {
    const bool hasBackground = !data.Background.empty();
    Show(view.Background, hasBackground);
    if (hasBackground) SetSprite(view.Background, _icons.Find(data.Background));
}

void HeaderPopupPart::Draw(HeaderPopupPartView& view, const PopupFillData& data) {
    // Either half is enough: a header with only an icon shows both objects, the label with empty
    // text.
    const bool hasHeader = !data.Header.IsEmpty();
    Show(view.Icon, hasHeader);
    Show(view.Text, hasHeader);
    if (!hasHeader) return;
    SetText(view.Text, data.Header.Text.Text);
    SetSprite(view.Icon, _icons.Find(data.Header.Icon));
}

void DialogueBlockPopupPart::Draw(DialogueBlockPopupPartView& view, const PopupFillData& data) {
    const PopupDataDialogue& dialogue = data.Dialogue;
    const bool hasDialogue = !dialogue.IsEmpty();
    Show(view.Container, hasDialogue);
    if (!hasDialogue) return;
    SetSprite(view.Image, _icons.Find(dialogue.Image));
    SetText(view.Text, dialogue.IsAlreadyLocalized ? dialogue.Text : _localization.Find(dialogue.Text).Str());
}

void TaskListBlockPopupPart::Draw(TaskListBlockPopupPartView& view, const PopupFillData& data) {
    const PopupTaskList& tasks = data.Tasks;
    Show(view.Container, !tasks.IsEmpty());
    if (tasks.IsEmpty()) return;
    SetText(view.Header, tasks.Header.GetLocalized(_localization));
    // Walks the rows, not the tasks, so that surplus rows get switched off. With 5 rows and 3
    // tasks, rows 0 to 2 are filled and 3 and 4 deactivated; with 7 tasks, the last two are not
    // drawn.
    for (std::size_t i = 0; i < view.Conditions.size(); ++i) {
        Ui::Guidance::AConditionBehaviour* row = view.Conditions[i].Get();
        if (row == nullptr) continue;
        const bool active = i < tasks.Tasks.size();
        row->IsActive(active);
        if (!active) continue;
        const PopupTaskEntry& task = tasks.Tasks[i];
        row->SetKey(task.Caption.GetLocalized(_localization));
        const auto colour = task.IsComplete ? Ui::Styles::ETextType::LightGreen : Ui::Styles::ETextType::GrayB7B7B7;
        row->SetProgress(task.Value, task.Target, Ui::Styles::ColorExtensions::ToHexString(_style.GetColor(colour)));
        row->SetComplete(task.IsComplete);
    }
}

void RewardBlockPopupPart::Draw(RewardBlockPopupPartView& view, const PopupFillData& data) {
    const PopupRewardItems& reward = data.Reward;
    Show(view.Container, !reward.IsEmpty());
    if (reward.IsEmpty()) return;
    SetText(view.Text, reward.Header.GetLocalized(_localization));
    // The loop below only switches slots on, so all three start hidden; otherwise a slot lit by an
    // earlier record would stay visible.
    Show(view.ItemContainer, false);
    Show(view.XpContainer, false);
    Show(view.CoinsContainer, false);
    for (const PopupRewardEntry& entry : reward.Items) {
        if (entry.ItemId == Trade::TradeItemIdKeys::Coins) {
            Show(view.CoinsContainer, true);
            // Counts are not summed: coin entries of 10 and then 5 leave "+5" on the label.
            SetText(view.CoinsCount, "+" + std::to_string(entry.Count));
        } else if (entry.ItemId == Trade::TradeItemIdKeys::Experience) {
            Show(view.XpContainer, true);
            SetText(view.XpCount, "+" + std::to_string(entry.Count));
        } else {
            // One item slot: a later item entry draws over an earlier one.
            Show(view.ItemContainer, true);
            SetSprite(view.Item, _icons.Find(entry.ItemId));
            SetText(view.ItemCount, std::to_string(entry.Count));
        }
    }
}

} // namespace Ui::Windows::PopupDrawers
