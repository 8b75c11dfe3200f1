/*
 * Assembles the stack popup's scene objects in code: the panel and a single offer, each built
 * child by child and then wired to its view or widget. The panel builder is registered as a
 * template under its address, while the offer builder is only exposed through the header. What is
 * wired here is what SelectDropboxCountPanel and SelectDropboxCountWidget later read.
 */
#include "ui/inventory/dropboxes/SelectDropboxCountTemplates.h"

#include "platform/engine/AssetSystem.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/LocalizedWidgets.h"
#include "ui/inventory/dropboxes/SelectDropboxCountWindow.h"

#include <string>

namespace Ui::Dropboxes {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::Image;
using Platform::Ui::Label;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::ChildRect;
using Platform::Ui::TemplateParts::Part;
using Platform::Ui::TemplateParts::RefTo;

void BuildSelectDropboxCountPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                  Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<SelectDropboxCountPanelView>(tweens, scheduler);
    // This name and "CloseButton" below match the ".DropboxName" and ".CloseButton" suffixes that
    // SelectDropboxCountPanel looks up, so keep the spellings in step.
    SceneObject& name = Child(object, "DropboxName");
    name.AddBehaviour<Platform::Ui::RectTransform>();
    auto& title = name.AddBehaviour<Ecs::Duderos::ColorizableTextWidget>();
    title.SetLabel(name.AddBehaviour<Label>());
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(title));
    SceneObject& close = Child(object, "CloseButton");
    close.AddBehaviour<Platform::Ui::RectTransform>();
    auto& button = close.AddBehaviour<Dudero::ButtonWidget>();
    button.SetButton(close.AddBehaviour<Platform::Ui::Button>());
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(button));
    Platform::Ui::RectTransform& row = ChildRect(object, "ElementsContainer");
    row.Owner().AddBehaviour<Platform::Ui::HorizontalLayoutGroup>().Spacing(16.0f);
    // BindViews passes this row's scene object to the presenter as the container; left unset, the
    // presenter would get null.
    view.ElementsContainer = RefTo(row);
}

} // namespace

void BuildSelectDropboxCountWidget(SceneObject& object) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    Image& icon = Part<Image>(object, "Icon");
    Image& frame = Part<Image>(object, "IconFrame");
    Label& count = Part<Label>(object, "Count");
    Label& realPrice = Part<Label>(object, "RealPrice");
    Label& fakePrice = Part<Label>(object, "FakePrice");
    SceneObject& strike = Child(object, "FakePriceStrike");
    strike.AddBehaviour<Image>();
    auto& widget = object.AddBehaviour<SelectDropboxCountWidget>();
    widget.SetButton(object.AddBehaviour<Platform::Ui::Button>());
    // Icon and frame share a type, as do the three labels, so a swapped argument still compiles
    // and only shows on screen.
    widget.SetParts(icon, frame, count, realPrice, fakePrice);
    widget.AddFakePriceObject(fakePrice.Owner());
    widget.AddFakePriceObject(strike);
    // Both objects start hidden and stay so until an offer with HasFakePrice set is written to the
    // element.
    fakePrice.Owner().SetActive(false);
    strike.SetActive(false);
}

void RegisterSelectDropboxCountPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                     Platform::Tasks::MainThreadScheduler& scheduler) {
    // The lambda captures both services by reference and uses them whenever a panel is built, so
    // they must outlive the registration.
    assets.RegisterTemplate(std::string(SelectDropboxCountPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildSelectDropboxCountPanel(object, tweens, scheduler);
    });
}

} // namespace Ui::Dropboxes
