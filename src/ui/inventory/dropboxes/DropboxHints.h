#pragma once

// The two hints of drop boxes. The info hint explains how a drop box gives its items: what every
// opening guarantees, what may come on top and the chance of each grade. The item-info hint shows
// what a drop box holds: its name, description and its guaranteed and possible rewards as reward
// elements, each a hint element itself. Both are panels the hint window lists as drawers; the
// world map's hint window lists only the item-info one.

#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "ui/elements/keys/IHintDrawer.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/inventory/cells/CellWidgets.h"
#include "ui/inventory/dropboxes/DropboxRewardsEntry.h"
#include "ui/inventory/dropboxes/DropboxUiHelper.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Label;
class RectTransform;
} // namespace Platform::Ui

namespace Ui::Dropboxes {

class DropboxSettings;
class IDropboxElementsFactory;

// The hint element of the drop box window; its template gives it the DropboxInfo hint type.
class DropboxHintWidget final : public Ui::InventoryUi::AHintWidget {};

// An element whose hint shows a drop box's contents: DropboxItemInfo, with the element's DropboxId.
class DropboxItemHintWidget final : public Ui::InventoryUi::AHintWidget {};

} // namespace Ui::Dropboxes

namespace Ui::ItemInformationPanel::Drawers {

// The info hint's texts. ChanceLabels and ChanceLabelContainers hold one line per grade of
// DropboxUiHelper::Grades, in that order.
class DropboxHintDrawerView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    Platform::Engine::Ref<Platform::Ui::Label> ItemName;
    Platform::Engine::Ref<Platform::Ui::Label> GuaranteedOnOpen;
    Platform::Engine::Ref<Platform::Ui::Label> PossibleOnOpen;
    Platform::Engine::Ref<Platform::Ui::Label> ChancesLabel;
    std::vector<Platform::Engine::Ref<Platform::Ui::Label>> ChanceLabels;
    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> ChanceLabelContainers;
    Platform::Engine::Ref<Platform::Ui::RectTransform> ContentFitter;
    Platform::Engine::Ref<Platform::Ui::RectTransform> ChildContentFitter;
    // The view's own rectangle.
    Platform::Engine::Ref<Platform::Ui::RectTransform> Transform;
};

} // namespace Ui::ItemInformationPanel::Drawers

namespace Ui::Hints {

// The item-info hint's parts; the reward elements are laid out in the two containers.
class DropboxInfoDrawerView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    Platform::Engine::Ref<Platform::Ui::Label> Header;
    Platform::Engine::Ref<Platform::Ui::Label> Description;
    Platform::Engine::Ref<Platform::Ui::RectTransform> GuaranteedRewardsContainer;
    Platform::Engine::Ref<Platform::Ui::RectTransform> PossibleRewardsContainer;
    // Shown only for drop boxes with guaranteed loot boxes.
    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> GuaranteedObjects;
    // The view's own rectangle.
    Platform::Engine::Ref<Platform::Ui::RectTransform> Transform;
    // Rebuilt at once after every drawing; empty unless the template fills it.
    std::vector<Platform::Engine::Ref<Platform::Ui::RectTransform>> Layouts;
};

// What DropboxHintDrawer keeps.
struct DropboxHintDrawerNeeds {
    const Zelk::Localization::ILocalization& _localization;
    const Trade::IDropboxDatabase& _dropboxes;
    const Ui::Dropboxes::DropboxSettings& _settings;
    const Ui::Dropboxes::DropboxUiHelper& _helper;
};

// Answers elements of type Hint with the DropboxInfo hint type, drawing the drop box their ItemId
// names. The captions follow the drop box's kind; a grade's chance line shows when some possible
// loot box of it may join an opening, with the roll count that forces it for GuaranteedCountRarity
// boxes (a grade without a roll count stops the hint with the settings' error). A view with fewer
// lines than grades draws the lines it has and logs one error naming the view.
class DropboxHintDrawer final : public Tarvesk::Windows::APanelBuilder,
                                public IHintDrawer,
                                private Platform::Di::Keeps<DropboxHintDrawerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHintDrawer>;
    using Keeps::Keeps;

    bool Accepts(const DuderoEntity& element) const override;
    // None without an ItemId; fails while the view is not loaded.
    Platform::Ui::RectTransform* GetDrawer(const DuderoEntity& element) override;

private:
    using View = Ui::ItemInformationPanel::Drawers::DropboxHintDrawerView;
    using Chances = std::vector<Ui::Dropboxes::ItemChanceByGrade>;

    static void DeactivateChanceLabels(const View& view);
    void SetRandomDropboxHint(const View& view, const Chances& chances) const;
    void SetGuaranteedDropboxHint(const View& view, const Chances& chances) const;
    void SetGuaranteedCountDropboxHint(const View& view, const Chances& chances) const;
    void SetCaptions(const View& view, std::string_view guaranteed, std::string_view possible,
                     std::string_view chances) const;
    void SetChanceLabel(Platform::Ui::Label& text, std::string_view gradeName, float percent) const;
    void SetChanceWithCountLabel(Platform::Ui::Label& text, Zelk::Storekeeper::EGrade grade, std::string_view gradeName,
                                 float percent) const;
    // Writes the line of every grade that may join; withCount adds the grade's roll count.
    void SetChanceLines(const View& view, const Chances& chances, bool withCount) const;
    std::string Text(std::string_view key) const;
};

// The two rows the item-info hint shows, each a new row.
class DropboxItemInfoHintDrawerPresenter {
public:
    Dudero::MutableProperty<std::shared_ptr<Ui::Dropboxes::DropboxRewardsEntry>> PossibleRewardsEntry{
        std::make_shared<Ui::Dropboxes::DropboxRewardsEntry>()};
    Dudero::MutableProperty<std::shared_ptr<Ui::Dropboxes::DropboxRewardsEntry>> GuaranteedRewardsEntry{
        std::make_shared<Ui::Dropboxes::DropboxRewardsEntry>()};
};

// What DropboxItemInfoHintDrawer keeps.
struct DropboxItemInfoHintDrawerNeeds {
    const Zelk::Localization::ILocalization& _localization;
    Ui::Dropboxes::IDropboxElementsFactory& _factory;
    DropboxItemInfoHintDrawerPresenter& _presenter;
    const Trade::IDropboxDatabase& _dropboxes;
};

// Answers elements of type Hint with the DropboxItemInfo hint type, drawing the drop box their
// DropboxId names: its texts, and its rows rebuilt under this panel's element, the guaranteed
// row's objects shown only when the box has guaranteed loot boxes.
class DropboxItemInfoHintDrawer final : public Tarvesk::Windows::APanelBuilder,
                                        public IHintDrawer,
                                        private Platform::Di::Keeps<DropboxItemInfoHintDrawerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHintDrawer>;
    using Keeps::Keeps;

    bool Accepts(const DuderoEntity& element) const override;
    // None without a DropboxId; fails while the panel is not built.
    Platform::Ui::RectTransform* GetDrawer(const DuderoEntity& element) override;

protected:
    // Gives the rows their containers.
    void Activate() override;
};

} // namespace Ui::Hints
