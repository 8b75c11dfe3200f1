/*
 * Builds the result panel's object tree in code and ties each part to the LocationResultPanelView
 * that the panel and its sub-panels work with. The small helpers each create a child object, add
 * its behaviours and hand back a reference, which BuildLocationResultPanel stores in the view.
 * RegisterLocationResultPanel puts that builder under the panel's address, so the asset system can
 * run it on an object later. Parts whose visibility depends on the result start inactive and are
 * left for a showing to switch on.
 */
#include "world/map/ui/results/LocationResultPanelTemplate.h"

#include "platform/engine/AssetSystem.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TemplateParts.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/guidance/hints/elements/HintElements.h"
#include "ui/inventory/keys/ColorableCellDrawerView.h"
#include "world/map/ui/results/LocationResultPanelView.h"

#include <string>

namespace Ui::LocationResult {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::ChildRect;
using Platform::Ui::TemplateParts::Part;
using Platform::Ui::TemplateParts::RefTo;

// The localization sits on the label's own object, and it is this behaviour that is returned, not
// the label.
Zelk::Localization::LocalizationBehaviour& LocalizedLabel(SceneObject& parent, const std::string& name) {
    Platform::Ui::Label& label = Part<Platform::Ui::Label>(parent, name);
    return label.Owner().AddBehaviour<Zelk::Localization::LocalizationBehaviour>();
}

// A localized styled button with its engine button and, when it has one, its element.
Platform::Engine::Ref<::Ui::Styles::UiButtonLocalizedBehaviour> MakeButton(SceneObject& parent, const std::string& name,
                                                                           bool withElement) {
    SceneObject& object = Child(parent, name);
    auto& button = object.AddBehaviour<::Ui::Styles::UiButtonLocalizedBehaviour>();
    button.Button = RefTo(object.AddBehaviour<Platform::Ui::Button>());
    Platform::Ui::Label& label = Part<Platform::Ui::Label>(object, "Label");
    // The button's text and its localization both point at the one Label child, as the two
    // behaviours share its object.
    button._buttonText = RefTo(label);
    button._localization = RefTo(label.Owner().AddBehaviour<Zelk::Localization::LocalizationBehaviour>());
    // LocationResultPanel::BuildHierarchy looks for this element on the two go buttons; a button
    // made without it gets no place in the element tree.
    if (withElement) object.AddBehaviour<::Ui::Hints::UiButtonElement>();
    return RefTo(button);
}

// The type may be a mask of several results, so that one icon can stand for all of them.
Platform::Engine::Ref<LocationIconBehaviour> MakeIcon(SceneObject& parent, const std::string& name,
                                                      ELocationResultType type) {
    SceneObject& object = Child(parent, name);
    auto& icon = object.AddBehaviour<LocationIconBehaviour>();
    icon.Type = type;
    icon.Background = RefTo(Part<Platform::Ui::Image>(object, "Background"));
    icon.Image = RefTo(Part<Platform::Ui::Image>(object, "Image"));
    // Icons start hidden, so none shows before a result has been chosen.
    object.SetActive(false);
    return RefTo(icon);
}

// Joins two types bit by bit, going through integers because the operation is done on the
// underlying values: 1 and 4 would give 5.
ELocationResultType Mask(ELocationResultType a, ELocationResultType b) {
    return static_cast<ELocationResultType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

} // namespace

void BuildLocationResultPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                              Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop* loop) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    // The view is added first, since everything built below is stored in it.
    auto& view = object.AddBehaviour<LocationResultPanelView>(tweens, scheduler);
    view.PanelBackground = RefTo(Part<Platform::Ui::Image>(object, "PanelBackground"));

    SceneObject& lines = Child(object, "ResultParameters");
    // Makes Parameter0 to Parameter3, and the view's list keeps that order.
    for (std::size_t i = 0; i < ResultLines; ++i) {
        SceneObject& line = Child(lines, "Parameter" + std::to_string(i));
        auto& drawer = line.AddBehaviour<LocationParameterAnimatedBehaviour>();
        // The loop may be null, which is the default of the builder's parameter.
        drawer.Loop = loop;
        // Name and key are localized text, while the value is a plain label.
        drawer.Name = RefTo(LocalizedLabel(line, "Name"));
        drawer.Key = RefTo(LocalizedLabel(line, "Key"));
        drawer.Value = RefTo(Part<Platform::Ui::Label>(line, "Value"));
        view.ResultParameters.push_back(RefTo(drawer));
    }

    SceneObject& loot = Child(object, "Loot");
    view.LootDiscoverBackground = RefTo(ChildRect(loot, "LootDiscoverBackground"));
    // The two heights LocationResultItemsPanelListener::OnShow chooses between: -40 for a total
    // above 10 cells, -120 for 10 or fewer.
    view.LootDiscoverBackgroundFullY = -40.0f;
    view.LootDiscoverBackgroundNotFilledY = -120.0f;
    SceneObject& scroll = Child(loot, "Scroll");
    auto& scrollRect = scroll.AddBehaviour<Platform::Ui::ScrollRect>();
    // Only sideways scrolling is left, the axis whose position the items listener reads to pick
    // the arrow.
    scrollRect.Vertical(false);
    SceneObject& content = Child(scroll, "Content");
    scrollRect.Content(content.GetBehaviour<Platform::Ui::RectTransform>());
    view.Scroll = RefTo(scrollRect);
    // Makes Cell0 to Cell39. The length of this list also matters to the items listener, which
    // hides the loot background when the carried cells number exactly as many, here 40.
    for (std::size_t i = 0; i < ResultCells; ++i) {
        SceneObject& cell = Child(content, "Cell" + std::to_string(i));
        auto& drawer = cell.AddBehaviour<::Ui::Inventory::ColorableCellDrawerView>();
        drawer.Icon = RefTo(Part<Platform::Ui::Image>(cell, "Icon"));
        view.Cells.push_back(RefTo(drawer));
        // A cell starts hidden, so the ones a showing does not use are not seen.
        cell.SetActive(false);
    }
    SceneObject& scrollButton = Child(loot, "ScrollButton");
    view.ScrollButton = RefTo(scrollButton.AddBehaviour<Platform::Ui::Button>());
    view.ScrollButtonImage = RefTo(Part<Platform::Ui::Image>(scrollButton, "Image"));
    // The items listener switches the button on when its total passes 20 cells.
    scrollButton.SetActive(false);

    SceneObject& icons = Child(object, "LocationIcon");
    auto& iconsView = icons.AddBehaviour<LocationIconSubPanelView>();
    // Mask takes two types at a time, so the four are joined in pairs and the fifth is added at
    // the icon below. The Rank icon thus covers five types and the Raid icon one.
    const ELocationResultType ranked = Mask(Mask(ELocationResultType::Regular, ELocationResultType::Arena),
                                            Mask(ELocationResultType::Nest, ELocationResultType::Convoy));
    iconsView.Icons.push_back(MakeIcon(icons, "Rank", Mask(ranked, ELocationResultType::MutantAttack)));
    iconsView.Icons.push_back(MakeIcon(icons, "Raid", ELocationResultType::Raid));
    view.LocationIcon = RefTo(iconsView);
    Platform::Ui::Label& iconLabel = Part<Platform::Ui::Label>(icons, "IconLabel");
    view.IconLabel = RefTo(iconLabel.Owner().AddBehaviour<Zelk::Localization::LocalizationBehaviour>());
    auto& iconColor = iconLabel.Owner().AddBehaviour<::Ui::Styles::UiColoredBehaviour>();
    // The colour is applied to the label itself, reached as the graphic on the same object, so
    // text and tint belong to one part.
    iconColor.Target = iconLabel.Owner().GetBehaviourRef<Platform::Ui::AGraphic>();
    view.IconColor = RefTo(iconColor);

    SceneObject& buttons = Child(object, "Buttons");
    // Both go buttons get an element, which the panel's hierarchy needs.
    view.GoBaseButton = MakeButton(buttons, "GoBaseButton", true);
    view.GoMapButton = MakeButton(buttons, "GoMapButton", true);
    view.StayButton = MakeButton(buttons, "StayButton", false);
}

void RegisterLocationResultPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                 Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop) {
    // The builder runs after this function has returned and holds all three by reference, so they
    // must outlive the registration. A loop is always passed on this path, unlike in a direct call
    // that leaves it out.
    assets.RegisterTemplate(std::string(LocationResultPanelAddress), [&tweens, &scheduler, &loop](SceneObject& object) {
        BuildLocationResultPanel(object, tweens, scheduler, &loop);
    });
}

} // namespace Ui::LocationResult
