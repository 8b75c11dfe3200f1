/*
 * Fills the two drop box hints for the element that asks for one. Each drawer accepts elements by
 * their hint kind, and GetDrawer then reads the box's id from the element, looks the box up,
 * writes the texts, shows the panel on top and rebuilds its layout before handing out the
 * rectangle. The first drawer writes captions and a chance line per grade; the second has a
 * factory create the reward elements in two containers. Views are reused between hints, so what
 * the last hint left is hidden or cleared first, and the second drawer depends on Activate having
 * set its containers.
 */
#include "ui/inventory/dropboxes/DropboxHints.h"

#include "core/strings/StringExtensions.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/ILocalization.h"
#include "services/logging/D.h"
#include "services/logging/NumberText.h"
#include "ui/inventory/dropboxes/DropboxSettings.h"
#include "ui/inventory/dropboxes/IDropboxElementsFactory.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Ui::Hints {

namespace {

using Ecs::Duderos::EHintType;
using Ecs::Duderos::EUiType;
using Ui::Dropboxes::DropboxEntry;
using Ui::Dropboxes::DropboxId;
using Ui::Dropboxes::EDropboxType;
using Zelk::Extensions::StringExtensions::FormatFrom;
using Zelk::Storekeeper::EGrade;

// Each component is tested with its has-check before it is read, so an element lacking a ui type
// or a hint type is simply not accepted.
bool IsHintOf(const DuderoEntity& element, EHintType type) {
    return element.hasUiType() && element.uiType().Value == EUiType::Hint && element.hasHintType() &&
           element.hintType().Type == type;
}

// A grade under a hundredth shows no line: no loot box of it may join (0), or its loot boxes are so
// certain that the chance kept is the small one that none joins.
bool IsShown(float percent) { return std::fabs(percent) >= 0.01f; }

// The percent with no decimals, as the hint texts print it.
std::string Percent(float percent) { return Logging::Fixed(percent, 0); }

// A reference that is unset or whose object is gone is skipped, so a template may leave a layout
// out.
void Rebuild(const Platform::Engine::Ref<Platform::Ui::RectTransform>& rect) {
    if (Platform::Ui::RectTransform* live = rect.Get())
        Platform::Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*live);
}

// Shows the panel over the others; the view's own rectangle, none when the template gave none.
Platform::Ui::RectTransform* ShowOnTop(Tarvesk::Windows::APanelBuilder& panel,
                                       const Platform::Engine::Ref<Platform::Ui::RectTransform>& transform) {
    // The view is active at once; its show animation runs on by itself.
    Platform::Tasks::Task<> show = panel.Show();
    // Last among its siblings means drawn over them.
    panel.SetAsLastSibling();
    return transform.Get();
}

// Turns a missing view into an exception that names the drawer, so callers can use the result
// without a null check.
template <typename TView>
TView& ViewOf(const Tarvesk::Windows::APanelBuilder& panel, std::string_view drawer) {
    TView* view = panel.GetView<TView>();
    if (view == nullptr)
        throw Platform::Exception("[" + std::string(drawer) + "] Asked for a hint before its view was loaded",
                                  "Load the hint window's panels before asking its drawers.");
    return *view;
}

} // namespace

bool DropboxHintDrawer::Accepts(const DuderoEntity& element) const { return IsHintOf(element, EHintType::DropboxInfo); }

Platform::Ui::RectTransform* DropboxHintDrawer::GetDrawer(const DuderoEntity& element) {
    // Accepts looks only at the hint's kind, so the id is checked here. Without one there is no
    // hint, and the view stays untouched.
    if (!element.hasItemId() || !element.itemId().Id.HasValue()) return nullptr;
    const View& view = ViewOf<View>(*this, "DropboxHintDrawer");
    const DropboxId id(element.itemId().Id.Value());
    const DropboxEntry entry = _dropboxes.Get(id);
    // The name is looked up by the id asked for, not by the entry's, so a box missing from the
    // table still gets its own name.
    if (Platform::Ui::Label* name = view.ItemName.Get()) name->Text(_localization.Find(id.Value(), "Name").Str());
    // A drop box the table lacks comes back as the empty entry, which has no id to ask chances of:
    // it draws no chance line.
    const Chances chances = entry.Id.HasValue() ? _helper.GetGradeChances(entry.Id) : Chances{};
    // Lines shown for the previous box would otherwise stay visible where this box has no chance
    // for that grade.
    DeactivateChanceLabels(view);
    switch (entry.DropboxType) {
    case EDropboxType::Random:
        SetRandomDropboxHint(view, chances);
        break;
    // The empty entry of an unknown box has this kind too: it gets these captions and, with no
    // chances, no lines.
    case EDropboxType::GuaranteedReward:
        SetGuaranteedDropboxHint(view, chances);
        break;
    case EDropboxType::GuaranteedCountRarity:
        SetGuaranteedCountDropboxHint(view, chances);
        break;
    }
    Platform::Ui::RectTransform* shown = ShowOnTop(*this, view.Transform);
    // Rebuilt only after the texts are set, the lines switched and the view shown, so the sizes
    // fit what is now visible.
    Rebuild(view.ContentFitter);
    Rebuild(view.ChildContentFitter);
    return shown;
}

// Only the containers are switched off; the labels keep their old text, which SetChanceLines
// overwrites before a line is used again.
void DropboxHintDrawer::DeactivateChanceLabels(const View& view) {
    for (const auto& container : view.ChanceLabelContainers)
        if (Platform::Engine::SceneObject* object = container.Get()) object->SetActive(false);
}

// The caption keys are shared between kinds: the first and third are also used by the
// guaranteed-count hint, and the second serves as the chances caption of the guaranteed hint. A
// changed translation shows in both places.
void DropboxHintDrawer::SetRandomDropboxHint(const View& view, const Chances& chances) const {
    SetCaptions(view, "Ui.Lootboxes.Hint.GuaranteedCount.CommonItem", "Ui.Lootboxes.Hint.Random.RareItemChance",
                "Ui.Lootboxes.Hint.GuaranteedCount.RarityChance");
    SetChanceLines(view, chances, false);
}

void DropboxHintDrawer::SetGuaranteedDropboxHint(const View& view, const Chances& chances) const {
    SetCaptions(view, "Ui.Lootboxes.Hint.Guaranteed.RandomOnOpen", "Ui.Lootboxes.Hint.Guaranteed.Reopen",
                "Ui.Lootboxes.Hint.Random.RareItemChance");
    SetChanceLines(view, chances, false);
}

// The one kind whose lines also name a number of rolls, hence the true passed on.
void DropboxHintDrawer::SetGuaranteedCountDropboxHint(const View& view, const Chances& chances) const {
    SetCaptions(view, "Ui.Lootboxes.Hint.GuaranteedCount.CommonItem",
                "Ui.Lootboxes.Hint.GuaranteedCount.GuaranteedRareItems",
                "Ui.Lootboxes.Hint.GuaranteedCount.RarityChance");
    SetChanceLines(view, chances, true);
}

// Takes localization keys, not finished texts. A label the template lacks is skipped and the other
// captions are still written.
void DropboxHintDrawer::SetCaptions(const View& view, std::string_view guaranteed, std::string_view possible,
                                    std::string_view chances) const {
    if (Platform::Ui::Label* text = view.GuaranteedOnOpen.Get()) text->Text(Text(guaranteed));
    if (Platform::Ui::Label* text = view.PossibleOnOpen.Get()) text->Text(Text(possible));
    if (Platform::Ui::Label* text = view.ChancesLabel.Get()) text->Text(Text(chances));
}

void DropboxHintDrawer::SetChanceLabel(Platform::Ui::Label& text, std::string_view gradeName, float percent) const {
    // The key is put together from the grade's name: a grade named "Rare" reads
    // "Ui.Lootboxes.Hint.RareChance". A new or renamed grade therefore needs a matching
    // localization entry.
    text.Text(FormatFrom(Text("Ui.Lootboxes.Hint." + std::string(gradeName) + "Chance"), Percent(percent)));
}

void DropboxHintDrawer::SetChanceWithCountLabel(Platform::Ui::Label& text, EGrade grade, std::string_view gradeName,
                                                float percent) const {
    // Hiding and showing a line works on its container, so the label's own object is switched on
    // here as well.
    text.Owner().SetActive(true);
    // The text takes two arguments in this order, the percent and then the grade's roll count from
    // the settings, so the translation has to place both.
    const std::int32_t rolls = _settings.GetRollByGrade(grade);
    text.Text(FormatFrom(Text("Ui.Lootboxes.Hint.GuaranteedCount." + std::string(gradeName) + "Chance"),
                         Percent(percent), rolls));
}

void DropboxHintDrawer::SetChanceLines(const View& view, const Chances& chances, bool withCount) const {
    // A line needs both a label and a container, so the shorter list sets the limit: five labels
    // with four containers give four lines. Too few for the grades is logged, and drawing goes on
    // with those there are.
    const std::size_t lines = std::min(view.ChanceLabels.size(), view.ChanceLabelContainers.size());
    if (lines < Ui::Dropboxes::DropboxUiHelper::Grades().size())
        D::Error("[DropboxHintDrawer] The view '" + view.Owner().Name() + "' has " +
                 std::to_string(view.ChanceLabels.size()) + " chance labels and " +
                 std::to_string(view.ChanceLabelContainers.size()) + " containers for " +
                 std::to_string(Ui::Dropboxes::DropboxUiHelper::Grades().size()) +
                 " grades: only the lines it has are drawn");
    // Chance i goes to line i, so the chances have to come in the order in which the template laid
    // out its lines. The grade in the text comes from the chance itself.
    for (std::size_t i = 0; i < chances.size(); ++i) {
        const Ui::Dropboxes::ItemChanceByGrade& chance = chances[i];
        // A chance of 0.005 leaves its line hidden and one of 0.02 shows it. Skipping with
        // continue keeps later grades on their own lines instead of moving them up.
        if (!IsShown(chance.ChancePercent) || i >= lines) continue;
        if (Platform::Engine::SceneObject* container = view.ChanceLabelContainers[i].Get()) container->SetActive(true);
        Platform::Ui::Label* text = view.ChanceLabels[i].Get();
        if (text == nullptr) continue;
        const std::string gradeName = Zelk::Storekeeper::ToString(chance.Grade);
        if (withCount)
            SetChanceWithCountLabel(*text, chance.Grade, gradeName, chance.ChancePercent);
        else
            SetChanceLabel(*text, gradeName, chance.ChancePercent);
    }
}

std::string DropboxHintDrawer::Text(std::string_view key) const { return _localization.Find(key).Str(); }

bool DropboxItemInfoHintDrawer::Accepts(const DuderoEntity& element) const {
    return IsHintOf(element, EHintType::DropboxItemInfo);
}

// Clears and refills the presenter's two reward entries for the box, then shows the panel. The
// checks for the id, the view and the panel's element come first, so a failure there leaves the
// previous hint's contents in place.
Platform::Ui::RectTransform* DropboxItemInfoHintDrawer::GetDrawer(const DuderoEntity& element) {
    if (!element.hasDropboxId() || !element.dropboxId().Value.HasValue()) return nullptr;
    const DropboxId id = element.dropboxId().Value;
    DropboxInfoDrawerView& view = ViewOf<DropboxInfoDrawerView>(*this, "DropboxItemInfoHintDrawer");
    // The panel's own element is needed for its name, which is passed to the factory along with
    // the rewards.
    DuderoEntity* panel = UiElement();
    if (panel == nullptr || !panel->hasName())
        throw Platform::Exception("[DropboxItemInfoHintDrawer] Asked for a hint before its panel was built",
                                  "Build the hint window before asking its drawers.");
    if (Platform::Ui::Label* text = view.Header.Get()) text->Text(_localization.Find(id.Value(), "Name").Str());
    if (Platform::Ui::Label* text = view.Description.Get())
        text->Text(_localization.Find(id.Value(), "Description").Str());
    const DropboxEntry entry = _dropboxes.Get(id);
    Ui::Dropboxes::DropboxRewardsEntry& guaranteed = *_presenter.GuaranteedRewardsEntry.Value();
    Ui::Dropboxes::DropboxRewardsEntry& possible = *_presenter.PossibleRewardsEntry.Value();
    // The entries live in the presenter and outlast a single hint, so without clearing, the last
    // box's rewards would remain beside the new ones.
    _factory.ClearItems(guaranteed);
    _factory.ClearItems(possible);
    _factory.CreateAllRewards(entry, guaranteed, possible, panel->name().Value);
    // Set on each hint in both directions: a box with no guaranteed rewards hides the block, and
    // the next box that has some brings it back.
    for (const auto& object : view.GuaranteedObjects)
        if (Platform::Engine::SceneObject* shown = object.Get()) shown->SetActive(entry.GuaranteedCount() > 0);
    Platform::Ui::RectTransform* shown = ShowOnTop(*this, view.Transform);
    // Comes after the rewards are created and the block is switched, as both change the height the
    // layouts have to fit.
    for (const auto& layout : view.Layouts) Rebuild(layout);
    return shown;
}

// Points the presenter's entries at the view's two reward containers. GetDrawer passes the same
// entries to the factory without setting containers, so this has to run with a loaded view
// beforehand.
void DropboxItemInfoHintDrawer::Activate() {
    APanelBuilder::Activate();
    auto* view = GetView<DropboxInfoDrawerView>();
    // Without a view the entries keep the containers they had; GetDrawer reports the missing view
    // by throwing.
    if (view == nullptr) return;
    _presenter.GuaranteedRewardsEntry.Value()->Container = view->GuaranteedRewardsContainer;
    _presenter.PossibleRewardsEntry.Value()->Container = view->PossibleRewardsContainer;
}

} // namespace Ui::Hints
