// The spinner and slot-machine panels' layouts: every part their panels and the reels move, each
// on its own object, the buttons named so a finger can find them inside the panel's element.

#include "economy/offers/spinner/SlotMachinePanels.h"
#include "economy/offers/spinner/SpinnerPanels.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/elements/widgets/AdvertiseButtonBehaviour.h"
#include "ui/framework/styles/UiButtonBehaviour.h"

#include <string>

namespace Ui::Offers {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::ChildRect;
using Platform::Ui::TemplateParts::Part;
using Platform::Ui::TemplateParts::RefTo;

// The slot machines' reels.
constexpr int Reels = 3;

// A styled button whose engine button is on its own object, hidden until the panel shows it.
Styles::UiButtonBehaviour& MakeButton(SceneObject& parent, const std::string& name) {
    // Image, styled behaviour and engine button all sit on this one object; only the label gets a
    // child of its own.
    SceneObject& object = Child(parent, name);
    object.AddBehaviour<Platform::Ui::Image>();
    auto& button = object.AddBehaviour<Styles::UiButtonBehaviour>();
    // The styled behaviour is added first and its fields are filled by hand here, so a new button
    // that skips these two assignments leaves them unset.
    button.Button = RefTo(object.AddBehaviour<Platform::Ui::Button>());
    button._buttonText = RefTo(Part<Platform::Ui::Label>(object, "Label"));
    object.SetActive(false);
    return button;
}

Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> Localized(SceneObject& parent,
                                                                           const std::string& name) {
    // Label and localization share the object, but the caller gets only the localization back, so
    // the text is meant to be changed by key and not through the label.
    SceneObject& object = Child(parent, name);
    object.AddBehaviour<Platform::Ui::Label>();
    return RefTo(object.AddBehaviour<Zelk::Localization::LocalizationBehaviour>());
}

Platform::Engine::Ref<SceneObject> Marker(SceneObject& parent, const std::string& name) {
    SceneObject& object = Child(parent, name);
    object.AddBehaviour<Platform::Ui::Image>();
    // The reference is to the whole object, not to its image, so the holder can switch or move it
    // as one.
    return object.GetRef();
}

// Each reel: its frame, the strip inside that moves, and the spacer that ends the strip.
void AddReels(AHolderSlotMachinePanelView& view, SceneObject& object) {
    view._headerText = Localized(object, "HeaderText");
    view._descriptionText = Localized(object, "DescriptionText");
    // The three lists grow together, so index i means the same reel in each. With three strips and
    // three spacers DrawnReels gives 3, and a fourth reel in the data would be rolled but not
    // drawn. Showing more reels means raising the constant.
    for (int i = 0; i < Reels; ++i) {
        SceneObject& frame = Child(object, "Spinner" + std::to_string(i));
        view.Spinners.push_back(frame.GetRef());
        // The strip is a child of its frame so that it can scroll alone: the spin changes the
        // strip's anchored position and leaves the frame where it is.
        Platform::Ui::RectTransform& strip = ChildRect(frame, "ItemContainer");
        view.ItemContainers.push_back(RefTo(strip));
        // The spacer has to be a sibling of the cells, because it is ordered against them with
        // SetAsLastSibling, which works only among children of one parent.
        SceneObject& spacer = Child(strip.Owner(), "EmptyElement");
        // Its state here is just a start: each OpenPanel sets it anew from the number of items in
        // the reel.
        spacer.SetActive(false);
        view.EmptyElements.push_back(spacer.GetRef());
    }
    // Comes from MakeButton and so starts inactive, unlike the frames, which OpenPanel switches by
    // the number of reels.
    view.GetRewardButton = RefTo(MakeButton(object, "GetRewardButton"));
}

} // namespace

SpinnerRewardPanelView& BuildSpinnerRewardPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                                    Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<SpinnerRewardPanelView>(tweens, scheduler);
    // Held as a plain object here, while the spinner panel below holds its container of the same
    // name as a RectTransform.
    view.ItemContainer = Child(object, "ItemContainer").GetRef();
    view.CrateIcon = RefTo(Part<Platform::Ui::Image>(object, "CrateIcon"));
    SceneObject& ads = Child(object, "AdsButton");
    ads.AddBehaviour<Platform::Ui::Image>();
    // Put together by hand because it carries the advert behaviour in place of the styled one. It
    // also differs from MakeButton's result in having no label child and in starting active.
    auto& advert = ads.AddBehaviour<Ecs::Duderos::AdvertiseButtonBehaviour>();
    advert.Button = RefTo(ads.AddBehaviour<Platform::Ui::Button>());
    view.AdsButton = RefTo(advert);
    SceneObject& close = Child(object, "CloseButton");
    close.AddBehaviour<Platform::Ui::Image>();
    // The view refers to the engine button directly, with no styled behaviour in between.
    view.CloseButton = RefTo(close.AddBehaviour<Platform::Ui::Button>());
    return view;
}

SpinnerPanelView& BuildSpinnerPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                        Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<SpinnerPanelView>(tweens, scheduler);
    // These three are image objects without a label or a localization key, the two reward texts
    // included.
    view._arrow = Marker(object, "Arrow");
    view._rewardText = Marker(object, "RewardText");
    view._yourRewardText = Marker(object, "YourRewardText");
    // Both buttons start inactive, so a freshly built panel offers neither until one is activated.
    view.StopButton = RefTo(MakeButton(object, "StopButton"));
    view.GetRewardButton = RefTo(MakeButton(object, "GetRewardButton"));
    // One row and one spacer, where the slot machines have three of each. The spacer again lies
    // inside the row, among its items.
    Platform::Ui::RectTransform& row = ChildRect(object, "ItemContainer");
    view.ItemContainer = RefTo(row);
    SceneObject& spacer = Child(row.Owner(), "EmptyElement");
    spacer.SetActive(false);
    view.EmptyElement = spacer.GetRef();
    return view;
}

HolderSlotMachinePanelView& BuildHolderSlotMachinePanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                                            Platform::Tasks::MainThreadScheduler& scheduler,
                                                            const Platform::Engine::ITime& time) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    // Unlike the two spinner views this one also takes a time source; the spin routine reads its
    // DeltaTime through the view every frame.
    auto& view = object.AddBehaviour<HolderSlotMachinePanelView>(tweens, scheduler, time);
    // Fills only members of the common base view, so both slot machines get the same elements
    // under the same names, and a change there reaches both.
    AddReels(view, object);
    return view;
}

FullscreenSlotMachinePanelView& BuildFullscreenSlotMachinePanelView(SceneObject& object,
                                                                    Platform::Tween::TweenManager& tweens,
                                                                    Platform::Tasks::MainThreadScheduler& scheduler,
                                                                    const Platform::Engine::ITime& time) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<FullscreenSlotMachinePanelView>(tweens, scheduler, time);
    AddReels(view, object);
    // Label and localization are on one object, as Localized builds them, but both references are
    // kept here, so the view can reach the label itself as well as its key.
    SceneObject& caseName = Child(object, "CaseNameLabel");
    view.CaseNameText = RefTo(caseName.AddBehaviour<Platform::Ui::Label>());
    view.CaseNameLabel = RefTo(caseName.AddBehaviour<Zelk::Localization::LocalizationBehaviour>());
    SceneObject& search = Child(object, "SearchText");
    search.AddBehaviour<Platform::Ui::Label>();
    // Starts inactive, so the line needs a SetActive call before it is seen.
    search.SetActive(false);
    view.SearchText = search.GetRef();
    return view;
}

// Ties each address to the function that builds its layout. The builders run later, when a
// template is asked for, and capture the tweens, the scheduler and the loop by reference, so these
// three must outlive every use of the registered templates.
void RegisterSpinnerPanels(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                           Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop) {
    assets.RegisterTemplate(std::string(SpinnerRewardPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildSpinnerRewardPanelView(object, tweens, scheduler);
    });
    assets.RegisterTemplate(std::string(SpinnerPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildSpinnerPanelView(object, tweens, scheduler);
    });
    // The reels step on the loop's scaled frame time.
    assets.RegisterTemplate(std::string(HolderSlotMachinePanelAddress),
                            [&tweens, &scheduler, &loop](SceneObject& object) {
                                // The loop is asked for its time at each build, not once at
                                // registration.
                                BuildHolderSlotMachinePanelView(object, tweens, scheduler, loop.Time());
                            });
    assets.RegisterTemplate(std::string(FullscreenSlotMachinePanelAddress),
                            [&tweens, &scheduler, &loop](SceneObject& object) {
                                BuildFullscreenSlotMachinePanelView(object, tweens, scheduler, loop.Time());
                            });
}

} // namespace Ui::Offers
