/*
 * Fills the hint bodies. Each drawer tells from the element's components whether it takes it;
 * GetDrawer then looks up the data, writes it into the drawer's own view and returns the view's
 * rectangle, or null when there is nothing to show. The lookups come before the view is asked for,
 * so an element without data gives null even while no view is loaded, whereas data without a view
 * throws. Item, label and aura bodies are filled and shown here; the quest bodies go to a
 * processor with a colour chosen from the quest's state.
 */
#include "ui/guidance/hints/HintDrawers.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "items/entities/clothes/BonusSetModel.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/IBbCodeFormatter.h"
#include "services/localization/ILocalization.h"
#include "ui/guidance/hints/HintDrawerViews.h"
#include "ui/guidance/hints/elements/HintElements.h"
#include "ui/hud/auras/AuraPanel.h"
#include "ui/hud/shared/ViewRecords.h"
#include "ui/inventory/keys/ParameterListBehaviour.h"
#include "ui/inventory/parameters/ItemsBonusSetProcessor.h"
#include "ui/inventory/parameters/ItemsParameterListProcessor.h"

#include <string>
#include <string_view>

namespace Ui::Hints {

namespace {

using Ecs::Duderos::EHintType;
using Ecs::Duderos::EUiType;
using Styles::ETextType;

// The component is tested before it is read, so an element without a UiType matches no type.
bool IsOfType(const DuderoEntity& element, EUiType type) {
    return element.hasUiType() && element.uiType().Value == type;
}

template <typename TView>
TView& ViewOf(const Tarvesk::Windows::APanelBuilder& panel, std::string_view drawer) {
    // Callers use the returned reference unchecked, which is why a missing view throws here
    // instead of coming back as null. The drawer's name serves only the message.
    TView* view = panel.GetView<TView>();
    if (view == nullptr)
        throw Platform::Exception("[" + std::string(drawer) + "] Asked for a hint before its view was loaded",
                                  "Load the hint window's panels before asking its drawers.");
    return *view;
}

// Shown over the other bodies; the view's own rectangle.
Platform::Ui::RectTransform* ShowLast(Tarvesk::Windows::APanelBuilder& panel,
                                      const Platform::Engine::Ref<Platform::Ui::RectTransform>& transform) {
    // The view is active at once; its show animation runs on by itself.
    Platform::Tasks::Task<> show = panel.Show();
    panel.SetAsLastSibling();
    return transform.Get();
}

// Only marks the rectangle, where FinishItem rebuilds its layouts at once. ShowLast may return
// null for a view without a rectangle, and that is passed over.
void MarkForRebuild(Platform::Ui::RectTransform* rect) {
    if (rect != nullptr) Platform::Ui::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

// A label the layout lacks is skipped, so the rest of the body is still filled.
void SetText(const Platform::Engine::Ref<Platform::Ui::Label>& label, std::string text) {
    if (Platform::Ui::Label* live = label.Get()) live->Text(std::move(text));
}

// The item's name and description, its type line hidden, then shown with its layouts rebuilt.
Platform::Ui::RectTransform* FinishItem(Tarvesk::Windows::APanelBuilder& panel, CellHintDrawerView& view) {
    if (Platform::Engine::SceneObject* type = view.TypeContainer.Get()) type->SetActive(false);
    Platform::Ui::RectTransform* shown = ShowLast(panel, view.Transform);
    // Comes last on purpose: the callers have written the texts, parameters and bonus set by now
    // and the view is active, so the sizes are taken from this item's content and not from the one
    // shown before.
    for (const auto& layout : view.Layouts)
        if (Platform::Ui::RectTransform* rect = layout.Get())
            Platform::Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    return shown;
}

// The item's id is itself the domain of its texts: an item with the id Axe is looked up as Axe
// with Name, then as Axe with Description.
void SetItemTexts(const Zelk::Localization::ILocalization& texts, CellHintDrawerView& view, const std::string& item) {
    SetText(view.Header, texts.Find(item, "Name").Str());
    SetText(view.Description, texts.Find(item, "Description").Str());
}

// Both tests are needed, since an element can carry the component with an empty id. The quest
// drawers read questIdValue() only after this has passed.
bool HasQuestId(const DuderoEntity& element) {
    return element.hasQuestIdValue() && !element.questIdValue().Id.Value().empty();
}

// The label behaviour that built the element: its element reference, else the one on the object its
// rectangle belongs to.
const UiLabelElement* LabelOf(const DuderoEntity& element) {
    // The cast gives null for a null reference as well as for a behaviour of another type; in both
    // cases the search goes on to the rectangle's object instead of ending here.
    if (element.hasUiElement())
        if (const auto* label = dynamic_cast<const UiLabelElement*>(element.uiElement().Reference.Get())) return label;
    if (!element.hasRectTransform()) return nullptr;
    const Platform::Ui::RectTransform* rect = element.rectTransform().Reference.Get();
    return rect != nullptr ? rect->Owner().GetBehaviour<UiLabelElement>() : nullptr;
}

} // namespace

// A cell element without a cell id is already refused here. GetDrawer tests the id again before
// reading it, so it does not depend on this having been called.
bool CellHintDrawer::Accepts(const DuderoEntity& element) const {
    return (IsOfType(element, EUiType::Cell) || IsOfType(element, EUiType::InventoryCell)) && element.hasCellId();
}

Platform::Ui::RectTransform* CellHintDrawer::GetDrawer(const DuderoEntity& element) {
    if (!element.hasCellId()) return nullptr;
    // Looked up anew for each hint, so the body follows what lies in the cell now. Without an item
    // the method returns before touching the view, which keeps its earlier content.
    ItemsEntity* item = GetEntityWithCellId(_items, element.cellId().Id);
    if (item == nullptr || !item->hasItemId()) return nullptr;
    CellHintDrawerView& view = ViewOf<CellHintDrawerView>(*this, "CellHintDrawer");
    SetItemTexts(_localization, view, item->itemId().Id.Value());
    // The parameter list and the bonus panel are optional parts of the layout: a view that lacks
    // them still shows its texts.
    if (Ui::Inventory::ParameterListBehaviour* list = view.ParametersList.Get())
        _parameters.Process(*list, *item, nullptr, nullptr);
    if (Ui::Hud::OrganizerBonusSetPanelView* sets = view.BonusSetPanelView.Get()) _bonusSets.SetBonusSet(*sets, *item);
    return FinishItem(*this, view);
}

// Goes by the HintType component, where the other drawers here go by UiType, so the kind of UI
// element makes no difference.
bool EquipmentHintDrawer::Accepts(const DuderoEntity& element) const {
    return element.hasHintType() && element.hintType().Type == EHintType::ItemInfo;
}

// Rows with ids A, B, A give the first and the third; B drops out even though it is a valid set. A
// null first row gives an empty result whatever follows it, while null rows further on are merely
// skipped.
EquipmentHintDrawer::Rows EquipmentHintDrawer::SetsOfFirstId(const Rows& sets) {
    Rows same;
    if (sets.empty() || !sets.front()) return same;
    const ::Storekeeper::BonusSetId& first = sets.front()->Id;
    for (const auto& set : sets)
        if (set && set->Id == first) same.push_back(set);
    return same;
}

Platform::Ui::RectTransform* EquipmentHintDrawer::GetDrawer(const DuderoEntity& element) {
    // The component can be present with an id that holds no value, so both are tested before the
    // id is used for any lookup.
    if (!element.hasItemId() || !element.itemId().Id.HasValue()) return nullptr;
    const Zelk::Storekeeper::ItemId& id = element.itemId().Id;
    // An id the tables lack has nothing to show rather than failing the hint.
    if (!_items.Has(id)) return nullptr;
    CellHintDrawerView& view = ViewOf<CellHintDrawerView>(*this, "EquipmentHintDrawer");
    SetItemTexts(_localization, view, id.Value());
    if (Ui::Inventory::ParameterListBehaviour* list = view.ParametersList.Get())
        _parameters.Process(*list, id, nullptr, nullptr);
    if (Ui::Hud::OrganizerBonusSetPanelView* panel = view.BonusSetPanelView.Get()) {
        Rows same = SetsOfFirstId(_bonusSetModel.GetItemBonusSets(id));
        // Switched both ways at every filling because the view is reused: an item without sets has
        // to hide the panel the previous item left on. The heading takes its id and required count
        // from the first row, which is read only when there is one.
        panel->Owner().SetActive(!same.empty());
        if (!same.empty()) {
            _bonusSets.SetMainInfo(*panel, same.front()->Id, same.front()->CountRequired, 0);
            _bonusSets.SetBuffs(*panel, same, 0);
        }
    }
    return FinishItem(*this, view);
}

bool LabelHintDrawer::Accepts(const DuderoEntity& element) const { return IsOfType(element, EUiType::Label); }

Platform::Ui::RectTransform* LabelHintDrawer::GetDrawer(const DuderoEntity& element) {
    const UiLabelElement* label = LabelOf(element);
    // Without a label there is no domain to look the texts up in, so the view is left as it was.
    if (label == nullptr) return nullptr;
    LabelHintDrawerView& view = ViewOf<LabelHintDrawerView>(*this, "LabelHintDrawer");
    SetText(view.Header, _localization.Find(label->LocalizationKeyDomain, "Header").Str());
    SetText(view.Description, _localization.Find(label->LocalizationKeyDomain, "Description").Str());
    Platform::Ui::RectTransform* shown = ShowLast(*this, view.Transform);
    // Marked once the texts are written and the body is shown, as the new texts can change its
    // size.
    MarkForRebuild(shown);
    return shown;
}

bool TaskHintDrawer::Accepts(const DuderoEntity& element) const { return IsOfType(element, EUiType::Task); }

// Completion is tested first: a quest that is both complete and viewed is orange, not grey.
ETextType TaskHintDrawer::StyleOf(const QuestEntity& quest) {
    if (quest.isComplete()) return ETextType::Orange;
    return quest.isViewed() ? ETextType::GrayDBDBDB : ETextType::Lightblue;
}

Platform::Ui::RectTransform* TaskHintDrawer::GetDrawer(const DuderoEntity& element) {
    if (!HasQuestId(element)) return nullptr;
    const Ecs::Quests::QuestId& id = element.questIdValue().Id;
    const QuestEntity* quest = GetEntityWithQuestId(_quests, id);
    if (quest == nullptr) return nullptr;
    TaskHintDrawerView& view = ViewOf<TaskHintDrawerView>(*this, "TaskHintDrawer");
    // Unlike the item, label and aura drawers, this one does not call ShowLast: the processor
    // receives the view with the colour, and only the rectangle is returned from here.
    _processor.UpdateDrawer(id, view, StyleOf(*quest));
    return view.Transform.Get();
}

bool TrackingHintDrawer::Accepts(const DuderoEntity& element) const {
    return IsOfType(element, EUiType::BlueprintTracking);
}

// Completion outweighs viewing: a quest both complete and viewed is light green, the same as one
// not yet viewed. The colour alone therefore does not tell a new quest from a complete one.
ETextType TrackingHintDrawer::StyleOf(const QuestEntity& quest) {
    return !quest.isComplete() && quest.isViewed() ? ETextType::GrayDBDBDB : ETextType::LightGreen;
}

Platform::Ui::RectTransform* TrackingHintDrawer::GetDrawer(const DuderoEntity& element) {
    if (!HasQuestId(element)) return nullptr;
    const Ecs::Quests::QuestId& id = element.questIdValue().Id;
    // A tracked quest that is gone has no body to draw, rather than reading a missing entity.
    const QuestEntity* quest = GetEntityWithQuestId(_quests, id);
    if (quest == nullptr) return nullptr;
    TrackingHintDrawerView& view = ViewOf<TrackingHintDrawerView>(*this, "TrackingHintDrawer");
    _processor.UpdateDrawer(id, view, StyleOf(*quest));
    return view.Transform.Get();
}

bool AuraHintDrawer::Accepts(const DuderoEntity& element) const { return IsOfType(element, EUiType::Aura); }

Platform::Ui::RectTransform* AuraHintDrawer::GetDrawer(const DuderoEntity& element) {
    if (!element.hasUiElement()) return nullptr;
    const auto* icon = dynamic_cast<const Ui::Hud::AuraIcon*>(element.uiElement().Reference.Get());
    if (icon == nullptr) return nullptr;
    // Copied out of the icon, because the click handler below keeps it and may run when the icon
    // is long gone.
    const Ecs::Umpire::AuraId aura = icon->AuraId;
    AuraHintDrawerView& view = ViewOf<AuraHintDrawerView>(*this, "AuraHintDrawer");
    SetText(view.Header, _formatter.Localize(aura.Value(), "Header"));
    SetText(view.Description, _formatter.Localize(aura.Value(), "Description"));
    Platform::Ui::RectTransform* shown = ShowLast(*this, view.Transform);
    MarkForRebuild(shown);
    // The handler carries one aura by value, so it has to be replaced at each filling for the
    // button to open the aura now shown. It also captures this, which is why the destructor
    // disposes the subscriptions.
    if (Platform::Ui::Button* button = view.Button.Get()) _click.Replace(*button, [this, aura] { _popup.Show(aura); });
    return shown;
}

} // namespace Ui::Hints
