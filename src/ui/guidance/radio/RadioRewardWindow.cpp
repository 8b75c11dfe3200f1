/*
 * Fills the chest popup in one of two forms and carries out the claim. Open finds the chest's
 * grade in today's queue entry and passes it to OpenReady or OpenNotReady on the panel that
 * AddControllers made. OpenReady remembers the chest and its index for OnClaim, and OpenNotReady
 * forgets them, so the second form has nothing to claim. The buttons are subscribed in
 * BuildHierarchy and released in Dispose.
 */
#include "ui/guidance/radio/RadioRewardWindow.h"

#include "core/text/RichTextExtensions.h"
#include "economy/offers/spinner/SlotMachineItem.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "items/storekeeper/EGrade.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/elements/widgets/WidgetParts.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/icons/IIconDatabase.h"

#include <utility>

namespace Ui::Radio {

namespace {

// Accepts null, and calls the object only when its state really changes.
void SetActive(Platform::Engine::SceneObject* object, bool active) {
    if (object != nullptr && object->ActiveSelf() != active) object->SetActive(active);
}

// Switches the whole object that carries the part. A Ref to a SceneObject takes the overload below
// instead, as it is the object itself.
template <typename T>
void SetActive(const Platform::Engine::Ref<T>& part, bool active) {
    if (T* live = part.Get()) SetActive(&live->Owner(), active);
}

void SetActive(const Platform::Engine::Ref<Platform::Engine::SceneObject>& part, bool active) {
    SetActive(part.Get(), active);
}

void SetKey(const Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour>& part, const std::string& key) {
    if (Zelk::Localization::LocalizationBehaviour* live = part.Get()) live->SetKey(key);
}

// The format must contain "{0}": without it find returns npos and replace throws
// std::out_of_range. "RadioChest.{0}" with the grade "A" gives "RadioChest.A".
std::string WithGrade(const char* format, const std::string& grade) {
    std::string text(format);
    text.replace(text.find("{0}"), 3, grade);
    return text;
}

} // namespace

// The click handlers capture this, so they have to be gone before the panel is. A Dispose that
// already ran left _clicks empty, and the second run does nothing.
RadioChestRewardPanel::~RadioChestRewardPanel() { Dispose(); }

void RadioChestRewardPanel::Dispose() {
    for (auto& [button, token] : _clicks)
        if (Platform::Ui::Button* live = button.Get()) live->OnClick().Unsubscribe(token);
    _clicks.clear();
}

DuderoEntity* RadioChestRewardPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // A second call stops here, otherwise each button would be subscribed twice and run its action
    // twice per tap.
    if (DuderoEntity* built = UiElement()) return built;
    if (auto* view = GetView<RadioChestRewardPanelView>()) {
        const auto bind = [this](const Platform::Engine::Ref<Platform::Ui::Button>& button, auto action) {
            if (Platform::Ui::Button* live = button.Get())
                _clicks.emplace_back(button, live->OnClick().Subscribe(action));
        };
        bind(view->ClaimButton, [this] { OnClaim(); });
        bind(view->OkButton, [this] { OnOk(); });
        bind(view->CloseButton, [this] { Close(); });
    }
    return CreateOwnElement(context, parent);
}

void RadioChestRewardPanel::SetIcon(const std::string& grade) {
    auto* view = GetView<RadioChestRewardPanelView>();
    if (view == nullptr) return;
    if (Platform::Ui::Image* icon = view->Icon.Get()) icon->SetSprite(_icons.Find(WithGrade(ChestIcon, grade)));
}

void RadioChestRewardPanel::OpenReady(const ::Ecs::Quests::RadioChest& chest, const std::string& grade,
                                      std::int32_t price, std::int32_t index) {
    if (auto* view = GetView<RadioChestRewardPanelView>()) {
        SetActive(view->Description1L, false);
        SetActive(view->Description2L, true);
        SetActive(view->ClaimButton, true);
        SetActive(view->OkButton, false);
        SetKey(view->Caption, WithGrade(ReadyCaption, grade));
        SetKey(view->Description2L, ReadyDescription);
        SetActive(view->CountContainer, false);
    }
    SetIcon(grade);
    BuildItems(chest.Rewards);
    // Keeps a copy, because the claim comes with a later tap, when the caller's chest may no
    // longer exist.
    _rewards = chest;
    _price = price;
    _index = index;
}

void RadioChestRewardPanel::OpenNotReady(const ::Ecs::Quests::RadioChest& chest, const std::string& grade,
                                         std::int32_t cards, std::int32_t price) {
    if (auto* view = GetView<RadioChestRewardPanelView>()) {
        SetActive(view->Description1L, true);
        SetActive(view->Description2L, false);
        SetActive(view->ClaimButton, false);
        SetActive(view->OkButton, true);
        SetKey(view->Caption, NotReadyCaption);
        SetKey(view->Description1L, NotReadyDescription);
        Dudero::WidgetParts::LabelText count{view->Count};
        Zelk::Extensions::RichTextExtensions::SetIntMax(count, cards, price);
        SetActive(view->CountContainer, true);
    }
    SetIcon(grade);
    BuildItems(chest.Rewards);
    // The panel is reused between openings, so a chest left from an earlier ready form must not
    // stay claimable.
    _rewards.reset();
    _price = 0;
    _index = -1;
}

void RadioChestRewardPanel::BuildItems(const std::vector<::Trade::ProductRecord>& rewards) {
    auto* view = GetView<RadioChestRewardPanelView>();
    if (view == nullptr) return;
    // Walks the view's slots, not the rewards. With 5 slots and 2 rewards, slots 0 and 1 are
    // filled and 2 to 4 are cleared and hidden; rewards beyond the last slot are not drawn.
    for (std::size_t i = 0; i < view->Items.size(); ++i) {
        Ui::Offers::SlotMachineItemBehaviour* item = view->Items[i].Get();
        if (item == nullptr) continue;
        if (i < rewards.size()) {
            item->SetIcon(_icons.Find(rewards[i].Item));
            item->SetQuantity(rewards[i].Quantity);
            SetActive(&item->Owner(), true);
        } else {
            item->Clear();
            SetActive(&item->Owner(), false);
        }
    }
}

void RadioChestRewardPanel::OnClaim() {
    // The window may hear a second tap before it closes: the chest was claimed and forgotten.
    if (_index < 0 || !_rewards) return;
    // The chest is copied out and the members are cleared before Claim runs, so a tap that arrives
    // during the claim already finds index -1.
    const ::Ecs::Quests::RadioChest chest = *_rewards;
    const std::int32_t index = _index;
    _rewards.reset();
    _price = 0;
    _index = -1;
    // The window closes only when the model accepts the claim.
    if (!_chests.Claim(index, chest)) return;
    Close();
}

void RadioChestRewardPanel::OnOk() { _windows.BackWindow(); }

void RadioChestRewardPanel::Close() { _windows.BackWindow(); }

std::string RadioRewardWindow::GradeOf(const ::Ecs::Quests::RadioChestId& chest) const {
    // Without a queue entity the search is skipped and the grade is None as well.
    if (QuestEntity* radio = _quests.radioQueueEntity()) {
        for (const ::Ecs::Quests::ChestElement& element : radio->radioQueue().GetCurrent().Chests)
            if (element.Id == chest) return ::Zelk::Storekeeper::ToString(element.Grade);
    }
    return ::Zelk::Storekeeper::ToString(::Zelk::Storekeeper::EGrade::None);
}

void RadioRewardWindow::AddControllers() {
    AddController<::Ui::Hud::BackgroundPanel>();
    _panel = &AddController<RadioChestRewardPanel>();
}

void RadioRewardWindow::Open(const RadioChestOpen& open) {
    // Recorded before the panel is checked, so Opened is set even when AddControllers has not run
    // yet.
    Opened = open;
    if (_panel == nullptr) return;
    const std::string grade = GradeOf(open.Chest.Id);
    if (open.IsReady)
        _panel->OpenReady(open.Chest, grade, open.Price, open.Index);
    else
        _panel->OpenNotReady(open.Chest, grade, open.Cards, open.Price);
}

} // namespace Ui::Radio
