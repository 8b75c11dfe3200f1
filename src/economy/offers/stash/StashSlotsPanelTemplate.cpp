// The stash panel's layout: the stash's picture, the header and description, eight item cells, the
// error text and the spin, claim and close buttons, each on its own object named as a finger finds
// it inside the panel's element.

#include "economy/offers/stash/StashSlotsPanelTemplate.h"

#include "economy/offers/stash/StashSlotsPanel.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/elements/widgets/AdvertiseButtonBehaviour.h"
#include "ui/hud/shared/IconCountableViewBehaviour.h"

#include <string>

namespace Ui::Offers {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::Part;
using Platform::Ui::TemplateParts::RefTo;

// The item cells the layout holds.
constexpr int ItemCells = 8;

// The label and the localized text sit on the same child. The reference returned is to the
// localized text, since that is where the panel sets its keys.
Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> Localized(SceneObject& parent,
                                                                           const std::string& name) {
    SceneObject& object = Child(parent, name);
    object.AddBehaviour<Platform::Ui::Label>();
    return RefTo(object.AddBehaviour<Zelk::Localization::LocalizationBehaviour>());
}

// The picture and the button share one object, so switching that object off hides both.
Platform::Ui::Button& MakeButton(SceneObject& parent, const std::string& name) {
    SceneObject& object = Child(parent, name);
    object.AddBehaviour<Platform::Ui::RectTransform>();
    object.AddBehaviour<Platform::Ui::Image>();
    auto& button = object.AddBehaviour<Platform::Ui::Button>();
    // Hidden until the panel shows its mode.
    object.SetActive(false);
    return button;
}

// Cells are named by index, "Item0" to "Item7", the same index at which the panel looks them up in
// the view's Items.
Platform::Engine::Ref<::Ui::Hud::IconCountableViewBehaviour> ItemCell(SceneObject& row, int index) {
    SceneObject& object = Child(row, "Item" + std::to_string(index));
    auto& cell = object.AddBehaviour<::Ui::Hud::IconCountableViewBehaviour>();
    // Made in this order, so the picture comes first and the label last.
    auto& image = Part<Platform::Ui::Image>(object, "Image");
    auto& count = Part<Platform::Ui::Label>(object, "Count");
    auto& label = Part<Platform::Ui::Label>(object, "Label");
    // The cell gets its parts only once all three exist.
    cell.SetParts(RefTo(image), RefTo(count), RefTo(label));
    // Hidden until the panel's first listing decides whether the cell has an item.
    object.SetActive(false);
    return RefTo(cell);
}

} // namespace

// Builds the parts and stores a reference to each in the view, which is all the panel uses to
// reach them. A part left unset here would be skipped by the panel without an error.
StashSlotsPanelView& BuildStashSlotsPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                              Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<StashSlotsPanelView>(tweens, scheduler);
    SceneObject& spin = Child(object, "SpinButton");
    spin.AddBehaviour<Platform::Ui::RectTransform>();
    spin.AddBehaviour<Platform::Ui::Image>();
    // Built by hand and not through MakeButton, because the advert behaviour shares the object
    // with the button and needs a reference to it.
    auto& advert = spin.AddBehaviour<Ecs::Duderos::AdvertiseButtonBehaviour>();
    advert.Button = RefTo(spin.AddBehaviour<Platform::Ui::Button>());
    spin.SetActive(false);
    view.SpinButton = RefTo(advert);
    view.ClaimButton = RefTo(MakeButton(object, "ClaimButton"));
    view.CloseButton = RefTo(MakeButton(object, "CloseButton"));
    SceneObject& items = Child(object, "Items");
    // The order of adding is the order of listing, and the last cell added, "Item7", is the one
    // that becomes the "+N" label when there are more than eight items.
    for (int i = 0; i < ItemCells; ++i) view.Items.push_back(ItemCell(items, i));
    view.Icon = RefTo(Part<Platform::Ui::Image>(object, "Icon"));
    view.ErrorDescription = Localized(object, "ErrorDescription");
    // Starts hidden, as only a failed claim shows it. The reference was made on the line above, so
    // it is read without a null check.
    view.ErrorDescription.Get()->Owner().SetActive(false);
    view.Description = Localized(object, "Description");
    view.ItemsHeader = Localized(object, "ItemsHeader");
    return view;
}

void RegisterStashSlotsPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                             Platform::Tasks::MainThreadScheduler& scheduler) {
    // The lambda runs when the template is built, not at registration, and holds both services by
    // reference, so they have to outlive the template. The returned view can be dropped, since it
    // belongs to the object.
    assets.RegisterTemplate(std::string(StashSlotsPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildStashSlotsPanelView(object, tweens, scheduler);
    });
}

} // namespace Ui::Offers
