/*
 * Builds the shop panel's object tree in code and registers that builder under the panel's
 * address. BuildShopPanelView creates the view early, then each part below it, and hands the view
 * references to the parts it drives later: scroll, pooled list, canvas group and the two
 * containers. The grid's place is left shown and the mailbox's hidden. The sizes depend on one
 * another, and the column count also has to agree with the row arithmetic in ShopPooledMediator.
 */
#include "economy/store/shop/ShopPanelTemplate.h"

#include "economy/store/shop/ShopPanelView.h"
#include "platform/engine/AssetSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TemplateParts.h"
#include "services/localization/LocalizedBehaviours.h"

#include <string>

namespace Ui::Store {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::ChildRect;
using Platform::Ui::TemplateParts::RefTo;

// Exactly two cells and the gap between them: 340 + 20 + 340 = 700. A change to the cell width or
// spacing has to be matched here.
constexpr float GridWidth = 700.0f;
constexpr float ViewportHeight = 1000.0f;

// A place of the panel, spanning it below the title.
Platform::Ui::RectTransform& Place(SceneObject& panel, std::string_view name) {
    Platform::Ui::RectTransform& rect = ChildRect(panel, name);
    rect.SizeDelta({GridWidth, ViewportHeight});
    return rect;
}

} // namespace

ShopPanelView& BuildShopPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                  Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<ShopPanelView>(tweens, scheduler, loop);
    view.FilterScrollDuration = 0.5f;
    view.FilterScrollEase = Platform::Tween::EEase::InOutQuad;

    Platform::Ui::RectTransform& label = ChildRect(object, "Label");
    label.Owner().AddBehaviour<Platform::Ui::Label>();
    view.Labels.push_back(RefTo(label.Owner().AddBehaviour<Zelk::Localization::LocalizationBehaviour>()));

    // The grid: a vertical scroll view whose content lays the deal buttons out two a row.
    Platform::Ui::RectTransform& shop = Place(object, "Shop");
    Platform::Ui::RectTransform& viewport = ChildRect(shop.Owner(), "ScrollView");
    viewport.SizeDelta({GridWidth, ViewportHeight});
    SceneObject& scrollObject = viewport.Owner();
    Platform::Ui::RectTransform& content = ChildRect(scrollObject, "Container");
    // Both anchors and the pivot sit on the same corner, so SizeDelta is the content's real size
    // and extra rows extend it away from that corner instead of shifting the first row.
    content.AnchorMin({0.0f, 1.0f});
    content.AnchorMax({0.0f, 1.0f});
    content.Pivot({0.0f, 1.0f});
    content.SizeDelta({GridWidth, ViewportHeight});
    auto& grid = content.Owner().AddBehaviour<Platform::Ui::GridLayoutGroup>();
    grid.CellSize({340.0f, 300.0f});
    grid.Spacing({20.0f, 20.0f});
    grid.Constraint(Platform::Ui::EGridConstraint::FixedColumnCount);
    // ShopPooledMediator pairs entries into rows with a literal 2, not with this constant, so
    // another column count needs its arithmetic changed too, or sections would be scrolled to the
    // wrong rows.
    grid.ConstraintCount(static_cast<std::int32_t>(ShopGridColumns));
    auto& scroll = scrollObject.AddBehaviour<Platform::Ui::ScrollRect>();
    scroll.Content(&content);
    scroll.Vertical(true);
    scroll.Horizontal(false);
    auto& group = scrollObject.AddBehaviour<Platform::Ui::CanvasGroup>();
    auto& list = scrollObject.AddBehaviour<ShopPooledScrollRectBehaviour>();
    list.ScrollRect(scroll);
    list.Grid(grid);
    list.AutoElementSize(true);
    list.EmptySpaceElementsPoolCapacity(static_cast<std::int32_t>(ShopGridColumns));
    view.ScrollRect = RefTo(list);
    view.Scroll = RefTo(scroll);
    view.ScrollCanvasGroup = RefTo(group);
    view.OfferParent = RefTo(content);
    view.Containers.push_back({EShopPanelContainerType::Shop, shop.Owner().GetRef(), RefTo(content)});

    // The mailbox list's place, shown instead of the grid on the Mail tab.
    Platform::Ui::RectTransform& mailbox = Place(object, "Mailbox");
    Platform::Ui::RectTransform& mailboxContent = ChildRect(mailbox.Owner(), "Content");
    mailboxContent.SizeDelta({GridWidth, ViewportHeight});
    // Starts inactive because the two places have the same size and only one is meant to show at a
    // time.
    mailbox.Owner().SetActive(false);
    view.Containers.push_back({EShopPanelContainerType::Mailbox, mailbox.Owner().GetRef(), RefTo(mailboxContent)});
    return view;
}

void RegisterShopPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                       Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop) {
    // The services are captured by reference and used at each build, so they must outlive the
    // registered template.
    assets.RegisterTemplate(std::string(ShopPanelAddress), [&tweens, &scheduler, &loop](SceneObject& object) {
        BuildShopPanelView(object, tweens, scheduler, loop);
    });
}

} // namespace Ui::Store
