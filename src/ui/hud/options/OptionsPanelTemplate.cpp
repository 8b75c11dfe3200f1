/*
 * Turns the options panel's JSON layout into a working view. The layout is loaded once into shared
 * templates, and registration stores a builder for it under the panel's address. When that builder
 * runs on an object, it creates the layout's parts there, adds the view and fills the view's
 * fields by looking parts up by name. The part names are therefore a contract with the layout:
 * renaming one on either side alone makes the build throw.
 */
#include "ui/hud/options/OptionsPanelTemplate.h"

#include "platform/core/Exception.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TemplateParts.h"
#include "platform/ui/ViewTemplate.h"
#include "ui/elements/widgets/ToggleWidgets.h"
#include "ui/hud/options/OptionsPanel.h"

#include <string>

namespace Ui::Windows {

namespace {

using Platform::Engine::SceneObject;

// Depth-first search that finishes a child's whole subtree before moving to the next sibling; the
// root itself is not tested. If a name occurs twice, the first in that order wins: with children A
// (holding X) and then X, the X inside A is returned.
SceneObject* FindBelow(const SceneObject& root, std::string_view name) {
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        SceneObject& child = root.Child(i);
        if (child.Name() == name) return &child;
        if (SceneObject* below = FindBelow(child, name)) return below;
    }
    return nullptr;
}

// Makes a missing part an error at build time, so callers can use the result without a null check.
SceneObject& Child(SceneObject& root, std::string_view name) {
    SceneObject* found = FindBelow(root, name);
    if (found == nullptr)
        throw Platform::DataException("[OptionsPanel] The layout has no part \"" + std::string(name) + "\"");
    return *found;
}

// The second argument is used just in the error text, to say which kind of component was expected.
template <typename T>
T& Component(SceneObject& part, std::string_view what) {
    T* component = part.GetBehaviour<T>();
    if (component == nullptr)
        throw Platform::DataException("[OptionsPanel] The part \"" + part.Name() + "\" has no " + std::string(what));
    return *component;
}

// Combines both checks, then returns the reference that a view field stores.
template <typename T>
Platform::Engine::Ref<T> Field(SceneObject& root, std::string_view name, std::string_view what) {
    SceneObject& part = Child(root, name);
    return part.GetBehaviourRefTo(Component<T>(part, what));
}

// A group whose members are the group part's children, in order, each a button with the image
// that shows it chosen.
void ToggleGroup(OptionsPanelView& view, SceneObject& root, std::string_view name,
                 Platform::Tween::TweenManager& tweens) {
    SceneObject& part = Child(root, name);
    auto& group = part.AddBehaviour<Dudero::StaticToggleGroupWidget>();
    // An empty group is refused here, because the loop below would otherwise quietly leave the
    // player nothing to choose.
    if (part.ChildCount() == 0)
        throw Platform::DataException("[OptionsPanel] The toggle group \"" + part.Name() + "\" has no members");
    // Direct children become members in layout order, so reordering them in the layout reorders
    // the group. A decorative child would be taken for a member and fail for want of a button.
    for (std::size_t i = 0; i < part.ChildCount(); ++i) {
        SceneObject& memberObject = part.Child(i);
        auto& member = memberObject.AddBehaviour<Dudero::OptionsToggleButtonWidget>(tweens);
        member.SetButton(Component<Platform::Ui::Button>(memberObject, "button"));
        // Searched from the member and not from the root, because the members each have their own
        // part of this name.
        member.SetImage(Component<Platform::Ui::Image>(Child(memberObject, "Selected"), "image"));
        group.AddPart(member);
    }
    // Elements receives the groups in call order: quality first, then frame rate.
    view.Elements.push_back(Platform::Ui::TemplateParts::RefTo<Dudero::AUiElementBehaviour>(group));
}

} // namespace

// The same constant names the file here and selects the view in BuildOptionsPanelView, so the two
// stay in step.
std::shared_ptr<const Platform::Ui::ViewTemplates> LoadOptionsPanelView(const std::filesystem::path& folder) {
    auto views = std::make_shared<Platform::Ui::ViewTemplates>();
    views->AddFile(folder / (std::string(OptionsPanelViewName) + ".json"));
    return views;
}

OptionsPanelView& BuildOptionsPanelView(SceneObject& object, const Platform::Ui::ViewTemplates& views,
                                        Platform::Tween::TweenManager& tweens,
                                        Platform::Tasks::MainThreadScheduler& scheduler) {
    using Platform::Ui::Button;
    using Platform::Ui::Label;
    // Has to come first: the lookups below search the children this call creates.
    views.BuildOn(OptionsPanelViewName, object);
    auto& view = object.AddBehaviour<OptionsPanelView>(tweens, scheduler);
    view.NextLanguageButton = Field<Button>(object, "NextLanguageButton", "button");
    view.PreviousLanguageButton = Field<Button>(object, "PreviousLanguageButton", "button");
    view.Music.Button = Field<Button>(object, "Music", "button");
    // Two steps, because Music and Sound both contain a "Mark". A search from the panel's root
    // would give both toggles the first one found.
    view.Music.Mark = Child(Child(object, "Music"), "Mark").GetRef();
    view.Sound.Button = Field<Button>(object, "Sound", "button");
    view.Sound.Mark = Child(Child(object, "Sound"), "Mark").GetRef();
    view.CurrentLanguage = Field<Label>(object, "CurrentLanguage", "text");
    view.UserIdLabel = Field<Label>(object, "UserIdLabel", "text");
    view.CopiedLabel = Field<Label>(object, "CopiedLabel", "text");
    view.Terms = Field<Button>(object, "Terms", "button");
    view.Policy = Field<Button>(object, "Policy", "button");
    view.AndroidSubscriptions = Field<Button>(object, "AndroidSubscriptions", "button");
    view.Questionnaire = Field<Button>(object, "Questionnaire", "button");
    // Names are compared whole, so "UserId" does not match the "UserIdLabel" part.
    view.UserId = Field<Button>(object, "UserId", "button");
    view.SaveProgress = Field<Button>(object, "SaveProgress", "button");
    view.DisconnectAccount = Field<Button>(object, "DisconnectAccount", "button");
    ToggleGroup(view, object, "QualityToggle", tweens);
    ToggleGroup(view, object, "FpsToggle", tweens);
    return view;
}

void RegisterOptionsPanel(Platform::Engine::AssetSystem& assets,
                          std::shared_ptr<const Platform::Ui::ViewTemplates> views,
                          Platform::Tween::TweenManager& tweens, Platform::Tasks::MainThreadScheduler& scheduler) {
    // Checked at registration, since the builder below dereferences the pointer at a later time.
    if (!views) throw Platform::Exception("[OptionsPanelTemplate] No view file to register");
    // The builder shares ownership of the templates but holds the tween manager and scheduler by
    // reference, so those two must outlive the registration.
    assets.RegisterTemplate(std::string(OptionsPanelAddress), [views, &tweens, &scheduler](SceneObject& object) {
        BuildOptionsPanelView(object, *views, tweens, scheduler);
    });
}

} // namespace Ui::Windows
