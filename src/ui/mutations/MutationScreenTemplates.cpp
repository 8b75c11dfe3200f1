/*
 * Builds the objects and behaviours of the two mutation screens in code and registers the builders
 * as asset templates. A registered function calls its view builder, which adds the view to the
 * given object and then has BuildMutationDescription create the description both screens share.
 * The helpers in MutationScreenTemplates create named children and return references, which the
 * builders store in the views' fields. Branches, rows and lines are left in the tree's view as
 * functions that create a new object per call, so none of them exist once the view is built.
 */
#include "ui/mutations/MutationScreenTemplates.h"

#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/mutations/MutationButtonBehaviour.h"
#include "ui/mutations/MutationDescriptionViews.h"
#include "ui/mutations/PlayerMutationPanel.h"

#include <string>

namespace Ui::Mutations {

namespace MutationScreenTemplates {

using Platform::Engine::Ref;
using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::ChildRect;
// The reference to a behaviour as one of its bases.
template <typename T, typename U>
Ref<T> RefAs(U& behaviour) {
    // Converts to the base before the reference is made, for fields and lists typed by a base: a
    // line's Graphics, for example, hold AGraphic references while its segments are Image
    // behaviours.
    return Platform::Ui::TemplateParts::RefTo<T>(static_cast<T&>(behaviour));
}
template <typename U>
Ref<U> RefOf(U& behaviour) {
    return Platform::Ui::TemplateParts::RefTo<U>(behaviour);
}

SceneObject& Child(SceneObject& parent, const char* name) { return ChildRect(parent, name).Owner(); }

Ref<Platform::Ui::Label> Text(SceneObject& parent, const char* name) {
    auto& label = Child(parent, name).AddBehaviour<Platform::Ui::Label>();
    // Text is no raycast target, so it does not compete for pointer hits with the images of the
    // buttons.
    label.RaycastTarget(false);
    return RefOf(label);
}

Ref<Platform::Ui::Image> Picture(SceneObject& parent, const char* name) {
    auto& image = Child(parent, name).AddBehaviour<Platform::Ui::Image>();
    image.RaycastTarget(false);
    return RefOf(image);
}

// The parts every state view has, its button named as given.
template <typename TView>
TView& AddStateView(Tarvesk::Windows::PanelView& view, SceneObject& parent, const char* name, EMutationState state,
                    const char* buttonName, const Ref<Platform::Ui::Label>& mutationName) {
    SceneObject& object = Child(parent, name);
    auto& description = object.AddBehaviour<TView>();
    description.State = state;
    SceneObject& buttonObject = Child(object, buttonName);
    auto& button = buttonObject.AddBehaviour<Dudero::ButtonWidget>();
    // Unlike the images made by Picture, this one keeps its raycast setting, because it is the
    // graphic on the button's own object.
    buttonObject.AddBehaviour<Platform::Ui::Image>();
    button.SetButton(buttonObject.AddBehaviour<Platform::Ui::Button>());
    view.Elements.push_back(RefAs<Dudero::AUiElementBehaviour>(button));
    description.Button = RefOf(button);
    // The name label is one object shared by the three state views, so whichever state is drawn
    // can colour it. If the label is unset, the colour reference stays unset too.
    if (Platform::Ui::Label* label = mutationName.Get())
        description.MutationNameColor = RefAs<Platform::Ui::AGraphic>(*label);
    description.Description = Text(object, "Effect");
    if (Platform::Ui::Label* label = description.Description.Get())
        description.DescriptionColor = RefAs<Platform::Ui::AGraphic>(*label);
    description.LevelValue = Text(object, "LevelValue");
    if (Platform::Ui::Label* label = description.LevelValue.Get())
        description.LevelColor = RefAs<Platform::Ui::AGraphic>(*label);
    SceneObject& lock = Child(object, "Lock");
    lock.AddBehaviour<Platform::Ui::Image>().RaycastTarget(false);
    // LockIcon refers to the object rather than to its image, so the whole icon can be switched
    // with ShowPart.
    description.LockIcon = lock.GetRef();
    // Drawn only when its state applies.
    object.SetActive(false);
    return description;
}

} // namespace MutationScreenTemplates

MutationDescriptionBehaviour& BuildMutationDescription(Tarvesk::Windows::PanelView& view,
                                                       Platform::Engine::SceneObject& parent) {
    using namespace MutationScreenTemplates;
    SceneObject& object = Child(parent, "Description");
    auto& description = object.AddBehaviour<MutationDescriptionBehaviour>();
    // The name, the icon and the three state views all sit under this object. It is the single
    // entry in Containers, so hiding it hides the whole description when no mutation is selected.
    SceneObject& details = Child(object, "Details");
    description.Containers.push_back(details.GetRef());
    // Must be set before the state views are added, since AddStateView takes their
    // MutationNameColor from this label.
    description.MutationName = Text(details, "MutationName");
    description.Icon = Picture(details, "Icon");

    auto& locked = AddStateView<MutationUnavailableBehaviour>(view, details, "Locked", EMutationState::Lock,
                                                              "LockButton", description.MutationName);
    // Room for the parents of the most demanding mutation of the shipped tree.
    for (const char* slot : {"Parent1", "Parent2", "Parent3"}) locked.Mutations.push_back(Text(locked.Owner(), slot));
    locked.CurrentLevel = Text(locked.Owner(), "CurrentLevel");
    locked.NextLevel = Text(locked.Owner(), "NextLevel");
    locked.CurrentEffect = Text(locked.Owner(), "CurrentEffect");
    locked.NextEffect = Text(locked.Owner(), "NextEffect");

    auto& available = AddStateView<MutationAvailableBehaviour>(view, details, "Available", EMutationState::Available,
                                                               "ImproveMutationButton", description.MutationName);
    available.CurrentLevel = Text(available.Owner(), "CurrentLevel");
    available.NextLevel = Text(available.Owner(), "NextLevel");
    available.MutationDescription = Text(available.Owner(), "MutationDescription");
    available.CurrentEffect = Text(available.Owner(), "CurrentEffect");
    available.NextEffect = Text(available.Owner(), "NextEffect");
    available.PriceLabel = Text(available.Owner(), "Price");
    // SetState switches objects, not labels, so the reference is taken from the label to the
    // object that owns it. The same goes for the buy text below.
    available.FreeImproveText = Text(available.Owner(), "FreeImproveText").Get()->Owner().GetRef();
    available.BuyImproveText = Text(available.Owner(), "BuyImproveText").Get()->Owner().GetRef();
    available.FreeItem = Picture(available.Owner(), "FreeItem").Get()->Owner().GetRef();

    auto& full = AddStateView<MutationFullUpgradeBehaviour>(view, details, "Full", EMutationState::Full,
                                                            "FullUpgradeButton", description.MutationName);
    full.MutationDescription = Text(full.Owner(), "MutationDescription");
    full.UpgradeValue = Text(full.Owner(), "UpgradeValue");

    // The order is that in which MutationDescriptionPanel builds the buttons' elements. It does
    // not affect FindDescription, as the three states differ. There is no entry for
    // EMutationState::Upgraded, so a lookup of that state on this view gives null.
    description.Descriptions = {RefAs<AMutationDescriptionBehaviour>(locked),
                                RefAs<AMutationDescriptionBehaviour>(available),
                                RefAs<AMutationDescriptionBehaviour>(full)};
    return description;
}

PlayerMutationPanelView& BuildPlayerMutationPanelView(Platform::Engine::SceneObject& object,
                                                      Platform::Tween::TweenManager& tweens,
                                                      Platform::Tasks::MainThreadScheduler& scheduler) {
    using namespace MutationScreenTemplates;
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<PlayerMutationPanelView>(tweens, scheduler);
    SceneObject& branches = Child(object, "Branches");
    branches.AddBehaviour<Platform::Ui::HorizontalLayoutGroup>();
    view.BranchRoot = branches.GetRef();
    // Captures nothing, so it can be called long after this builder has returned. A call adds one
    // more "Branch" object under the parent it is given.
    view.BranchSample = [](SceneObject& parent) -> MutationBranchBehaviour& {
        SceneObject& branchObject = Child(parent, "Branch");
        auto& branch = branchObject.AddBehaviour<MutationBranchBehaviour>();
        SceneObject& name = Child(branchObject, "Name");
        name.AddBehaviour<Platform::Ui::Label>().RaycastTarget(false);
        // The branch keeps the localization behaviour, not the label beside it on the same object,
        // so the name is set through localization.
        branch.Name = RefOf(name.AddBehaviour<Zelk::Localization::LocalizationBehaviour>());
        SceneObject& rows = Child(branchObject, "Rows");
        // Rows are stacked vertically here, while the group on a row made by RowSample places that
        // row's children side by side.
        rows.AddBehaviour<Platform::Ui::VerticalLayoutGroup>();
        branch.Container = rows.GetRef();
        branch.RowSample = [](SceneObject& container) -> SceneObject& {
            SceneObject& row = Child(container, "Row");
            row.AddBehaviour<Platform::Ui::HorizontalLayoutGroup>();
            return row;
        };
        return branch;
    };
    // One line sample per number of parents: "Mutation.Heart" has two.
    for (const int parents : {1, 2}) {
        // The count is captured by value because the loop variable is gone by the time the
        // function runs. Index 0 of LineSimpleSample makes a line for one parent and index 1 a
        // line for two, so the index is the number of parents less one.
        view.LineSimpleSample.push_back([parents](SceneObject& point) -> MutationLineView& {
            SceneObject& lineObject = Child(point, "Line");
            auto& line = lineObject.AddBehaviour<MutationLineView>();
            for (int i = 0; i < parents; ++i) {
                // With two parents, i runs over 0 and 1 and gives "Segment1" and "Segment2". The
                // temporary string behind c_str lives until the end of this statement, so the name
                // is valid throughout the call to Child.
                auto& segment =
                    Child(lineObject, ("Segment" + std::to_string(i + 1)).c_str()).AddBehaviour<Platform::Ui::Image>();
                segment.RaycastTarget(false);
                // Graphics follow the segment numbers: Graphics[0] is "Segment1".
                line.Graphics.push_back(RefAs<Platform::Ui::AGraphic>(segment));
            }
            return line;
        });
    }
    // The view is passed along with the object because the three state buttons are added to its
    // Elements.
    view.Description = RefOf(BuildMutationDescription(view, object));
    return view;
}

MutationUpgradePanelView& BuildMutationUpgradePanelView(Platform::Engine::SceneObject& object,
                                                        Platform::Tween::TweenManager& tweens,
                                                        Platform::Tasks::MainThreadScheduler& scheduler) {
    using namespace MutationScreenTemplates;
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<MutationUpgradePanelView>(tweens, scheduler);
    // The same description as on the tree's screen, but a separate set of objects that belongs to
    // this view.
    view.Description = RefOf(BuildMutationDescription(view, object));
    return view;
}

// Only stores the two builders; a screen's objects are created when its template function is run.
// Both functions hold references to the tween manager and the scheduler, so these must outlive the
// registered templates.
void RegisterMutationScreens(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                             Platform::Tasks::MainThreadScheduler& scheduler) {
    assets.RegisterTemplate(std::string(PlayerMutationPanelAddress),
                            [&tweens, &scheduler](Platform::Engine::SceneObject& object) {
                                // The returned view can be dropped, since it was added to the
                                // object as a behaviour and is reached through it.
                                BuildPlayerMutationPanelView(object, tweens, scheduler);
                            });
    assets.RegisterTemplate(std::string(MutationUpgradePanelAddress),
                            [&tweens, &scheduler](Platform::Engine::SceneObject& object) {
                                BuildMutationUpgradePanelView(object, tweens, scheduler);
                            });
}

} // namespace Ui::Mutations
