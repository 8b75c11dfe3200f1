// The where-to-find panel's view as the interface asset ships it, built in code.

#include "core/extensions/FloatRange.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/behaviours/WhereToFindWidgets.h"
#include "ui/carousels/ACarouselWidget.h"
#include "ui/elements/widgets/VisibilityWidgets.h"
#include "ui/events/EventTemplateParts.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/guidance/where_to_find/window/WhereToFindPanel.h"

#include <string>
#include <utility>

namespace Ui::WhereToFind {

namespace WhereToFindTemplatesDetail {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::ChildRect;
using Platform::Ui::TemplateParts::RefTo;

// Builds one clickable cell of a strip. Ui::Events::Widget makes the named widget under the
// parent, then an Image and a Button go on the widget's own object, and SetButton hands that
// Button to the widget. TWidget therefore needs a SetButton that takes a Button. The caller still
// has to fill the widget's other parts and add the cell to its strip.
template <typename TWidget>
TWidget& ButtonCell(Tarvesk::Windows::PanelView& view, SceneObject& parent, const std::string& name) {
    auto& widget = Ui::Events::Widget<TWidget>(view, parent, name);
    widget.Owner().template AddBehaviour<Platform::Ui::Image>();
    widget.SetButton(widget.Owner().template AddBehaviour<Platform::Ui::Button>());
    return widget;
}

// Fills an empty object with the whole panel. The UiElementsView is added before any element
// because each helper below takes it as an argument. Element names carry a running index, so the
// names made here and the names the panel looks up have to change together.
void BuildView(SceneObject& object, Platform::Tween::TweenManager& tweens,
               Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<::Ui::UiElementsView>(tweens, scheduler);
    Ui::Events::Button(view, object, "CloseButton");
    Ui::Events::Localized(view, object, "ItemName");
    Ui::Events::Localized(view, object, "ItemDescription");
    // Five rows, Parameter.0 to Parameter.4. This count is written out here, while both strips
    // take theirs from WhereToFindPanel.
    for (int i = 0; i < 5; ++i) Ui::Events::Shown(view, object, "Parameter." + std::to_string(i));

    // The strips' items are their children; every element sits flat under the panel's.
    Platform::Ui::RectTransform& itemZone = ChildRect(object, "ScrollItemsZone");
    auto& itemStrip = itemZone.Owner().AddBehaviour<Ui::Behaviours::CircleCarouselWidget>(loop);
    // The strip is added straight to its zone and not through a Ui::Events helper, so it is put
    // into the view's element list by hand.
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(itemStrip));
    for (int i = 0; i < WhereToFindPanel::ItemWidgets; ++i) {
        auto& cell = ButtonCell<Ui::Behaviours::WhereToFindItemWidget>(view, itemZone.Owner(),
                                                                       "ScrollItem." + std::to_string(i));
        // The item's picture sits on a child object of its own, apart from the background Image
        // that ButtonCell put on the cell.
        Platform::Ui::Image& icon = Ui::Events::Picture(ChildRect(cell.Owner(), "Icon").Owner());
        cell.SetParts({}, RefTo(icon));
        // AddItem takes the cell's RectTransform, so the cell must already carry one here. Cells
        // join in index order, ScrollItem.0 first and ScrollItem.4 last.
        itemStrip.AddItem(*cell.Owner().GetBehaviour<Platform::Ui::RectTransform>());
    }

    Platform::Ui::RectTransform& sourceZone = ChildRect(object, "LocationEntriesZone");
    // Built the same way as the item strip, but linear and with six cells, LocationEntry.0 to
    // LocationEntry.5.
    auto& sourceStrip = sourceZone.Owner().AddBehaviour<Ui::Behaviours::LinearCarouselWidget>(loop);
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(sourceStrip));
    for (int i = 0; i < WhereToFindPanel::LocationWidgets; ++i) {
        auto& cell = ButtonCell<Ui::Behaviours::WhereToFindLocationWidget>(view, sourceZone.Owner(),
                                                                           "LocationEntry." + std::to_string(i));
        // A fresh Parts for each cell: it is moved into the widget below and must not be read
        // after that.
        Ui::Behaviours::WhereToFindLocationWidget::Parts parts;
        parts.entryName = RefTo(Ui::Events::Text(ChildRect(cell.Owner(), "EntryName").Owner()));
        parts.entryDescription = RefTo(Ui::Events::Text(ChildRect(cell.Owner(), "EntryDescription").Owner()));
        // The two containers and the arrow are handed over as references to whole objects, while
        // the texts and the icon go in as references to behaviours.
        parts.itemContainer = ChildRect(cell.Owner(), "ItemContainer").Owner().GetRef();
        parts.locationContainer = ChildRect(cell.Owner(), "LocationContainer").Owner().GetRef();
        parts.images.push_back(RefTo(Ui::Events::Picture(ChildRect(cell.Owner(), "Icon").Owner())));
        parts.arrow = ChildRect(cell.Owner(), "Arrow").Owner().GetRef();
        cell.SetParts(std::move(parts));
        sourceStrip.AddItem(*cell.Owner().GetBehaviour<Platform::Ui::RectTransform>());
    }
}

} // namespace WhereToFindTemplatesDetail

void RegisterWhereToFindScreens(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop) {
    // The address constant is a string_view, so it is turned into a string for the call. The
    // lambda holds tweens, scheduler and loop by reference, so all three have to outlive the
    // registered template.
    assets.RegisterTemplate(std::string(WhereToFindPanelAddress),
                            [&tweens, &scheduler, &loop](Platform::Engine::SceneObject& object) {
                                WhereToFindTemplatesDetail::BuildView(object, tweens, scheduler, loop);
                            });
}

} // namespace Ui::WhereToFind
