/*
 * Turns view files into live panel views in three steps. LoadCommonPanelViews reads the files into
 * one shared set, RegisterCommonPanels ties each address to a callback holding that set, and the
 * callback runs BuildCommonPanel on the object it is handed. There the file's children are built
 * first, then the view is added and its fields are filled by looking the children up by name. A
 * new panel therefore needs an entry in CommonPanelViewNames, an address, a branch in
 * BuildCommonPanel and a pair in RegisterCommonPanels, all spelled alike.
 */
#include "ui/framework/windows/common/CommonPanelTemplates.h"

#include "platform/core/Exception.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ViewTemplate.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/framework/windows/common/BackButtonPanels.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/OptionButtonPanel.h"
#include "ui/framework/windows/common/RootButtonPanels.h"
#include "ui/framework/windows/common/StorageButtonPanel.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <string>

namespace Ui::Hud {

namespace {

using Platform::Engine::SceneObject;

// Searches depth first and returns the first match; the root's own name is not tested. If child A
// holds a B and a second B follows A as its sibling, the B inside A is returned. Names used as
// fields should therefore be unique below a view. Null means no match at any depth.
SceneObject* FindBelow(const SceneObject& root, std::string_view name) {
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        SceneObject& child = root.Child(i);
        if (child.Name() == name) return &child;
        if (SceneObject* below = FindBelow(child, name)) return below;
    }
    return nullptr;
}

// The views' fields are the parts of the children named after them, anywhere below the view.
class Fields {
public:
    // Both members are borrowed: the name's characters and the view object must outlive this
    // helper, which is why it is used only as a local during one build.
    Fields(std::string_view panel, SceneObject& view) : _panel(panel), _view(view) {}

    SceneObject& Child(std::string_view field) const {
        SceneObject* found = FindBelow(_view, field);
        if (found == nullptr) throw Fault(field, "no child of that name");
        return *found;
    }
    template <typename T>
    Platform::Engine::Ref<T> Part(std::string_view field) const {
        SceneObject& child = Child(field);
        // Only the child itself is asked for the part. A button sitting one level below the named
        // child does not count, and the lookup does not go on to another child of the same name.
        T* part = child.GetBehaviour<T>();
        if (part == nullptr) throw Fault(field, "its child has no part of the field's kind");
        return child.GetBehaviourRefTo(*part);
    }
    Platform::Engine::Ref<SceneObject> Object(std::string_view field) const { return Child(field).GetRef(); }

private:
    // Builds the exception without throwing it, so callers write the throw themselves. A missing
    // label reads: [CurrencyPanel] The view's field "Coins": no child of that name.
    Platform::DataException Fault(std::string_view field, const char* what) const {
        return Platform::DataException("[" + std::string(_panel) + "] The view's field \"" + std::string(field) +
                                       "\": " + what);
    }

    std::string_view _panel;
    SceneObject& _view;
};

} // namespace

std::shared_ptr<const Platform::Ui::ViewTemplates> LoadCommonPanelViews(const std::filesystem::path& folder) {
    auto views = std::make_shared<Platform::Ui::ViewTemplates>();
    // The path is the folder plus the name plus the extension, for example
    // folder/TopBorderPanel.json, so the names in the list must match the file names exactly.
    for (std::string_view name : CommonPanelViewNames) views->AddFile(folder / (std::string(name) + ".json"));
    return views;
}

void BuildCommonPanel(std::string_view name, SceneObject& object, const Platform::Ui::ViewTemplates& views,
                      Platform::Tween::TweenManager& tweens, Platform::Tasks::MainThreadScheduler& scheduler) {
    // Must come before any field lookup: the children that Fields searches for are the ones this
    // call builds onto the object.
    views.BuildOn(name, object);
    const Fields fields(name, object);
    if (name == "TopLabelPanel") {
        auto& view = object.AddBehaviour<TopLabelPanelView>(tweens, scheduler);
        // The label shows the text of the key it is given; the panel's object builders give it its writer.
        SceneObject& label = fields.Child("Label");
        // Checked by hand because the field refers to the localization behaviour added below, not
        // to the label, so Part cannot make the check. TopLabelUnlocalizedPanel refers to its
        // label directly and goes through Part.
        if (label.GetBehaviour<Platform::Ui::Label>() == nullptr)
            throw Platform::DataException("[TopLabelPanel] The view's field \"Label\": its child has no label");
        view.Label = label.GetBehaviourRefTo(label.AddBehaviour<Zelk::Localization::LocalizationBehaviour>());
        view.Icon = fields.Part<Platform::Ui::Image>("Icon");
    } else if (name == "TopLabelUnlocalizedPanel") {
        auto& view = object.AddBehaviour<TopLabelUnlocalizedPanelView>(tweens, scheduler);
        view.Text = fields.Part<Platform::Ui::Label>("Text");
        view.Icon = fields.Part<Platform::Ui::Image>("Icon");
    } else if (name == "CurrencyPanel") {
        auto& view = object.AddBehaviour<CurrencyPanelView>(tweens, scheduler);
        view.Coins = fields.Part<Platform::Ui::Label>("Coins");
        // The two containers are taken as whole objects, since CurrencyPanel switches them on and
        // off with SetActive; the other fields are single parts whose text or state it changes.
        view.EnergyContainer = fields.Object("EnergyContainer");
        view.EnergyFreeContainer = fields.Object("EnergyFreeContainer");
        view.Energy = fields.Part<Platform::Ui::Label>("Energy");
        view.EnergyRemain = fields.Part<Platform::Ui::Label>("EnergyRemain");
        view.AddCoinsButton = fields.Part<Platform::Ui::Button>("AddCoinsButton");
    } else if (name == "BackgroundRootPanel") {
        auto& view = object.AddBehaviour<BackgroundRootPanelView>(tweens, scheduler);
        view.Button = fields.Part<Platform::Ui::Button>("Button");
    } else if (name == "BackgroundBackPanel") {
        auto& view = object.AddBehaviour<BackgroundBackPanelView>(tweens, scheduler);
        view.Button = fields.Part<Platform::Ui::Button>("Button");
    } else if (name == "OptionButtonPanel") {
        auto& view = object.AddBehaviour<OptionButtonPanelView>(tweens, scheduler);
        view.OptionButton = fields.Part<Platform::Ui::Button>("OptionButton");
    } else if (name == "StorageButtonPanel") {
        auto& view = object.AddBehaviour<StorageButtonPanelView>(tweens, scheduler);
        view.Button = fields.Part<Platform::Ui::Button>("Button");
        view.NewMark = fields.Object("NewMark");
    } else if (name == "RootButtonPanel") {
        auto& view = object.AddBehaviour<Organizers::RootButtonPanelView>(tweens, scheduler);
        view.RootButton = fields.Part<Platform::Ui::Button>("RootButton");
        // The close panel's element lies on the whole view.
        view.Transform = object.GetBehaviourRef<Platform::Ui::RectTransform>();
    } else if (name == "RootButtonSimplePanel") {
        auto& view = object.AddBehaviour<Organizers::RootButtonSimplePanelView>(tweens, scheduler);
        view.RootButton = fields.Part<Platform::Ui::Button>("RootButton");
    } else if (name == "BackButtonPanel") {
        // An elements view: its close button is a widget, built as the panel's element's child.
        auto& view = object.AddBehaviour<Tarvesk::Windows::PanelView>(tweens, scheduler);
        SceneObject& close = fields.Child("CloseButton");
        // Looks up the same name as the line above and so reaches the same child. Part throws when
        // the button is absent, so the pointer is not null when it is dereferenced.
        Platform::Ui::Button& button = *fields.Part<Platform::Ui::Button>("CloseButton").Get();
        auto& widget = close.AddBehaviour<Dudero::ButtonWidget>();
        widget.SetButton(button);
        // The panel reaches this button through the view's element list rather than a named field,
        // so the widget must be added to the list as well as to the child.
        view.Elements.push_back(close.GetBehaviourRefTo<Dudero::AUiElementBehaviour>(widget));
    } else if (name == "BackButtonSimplePanel") {
        auto& view = object.AddBehaviour<Organizers::BackButtonSimplePanelView>(tweens, scheduler);
        view.CloseButton = fields.Part<Platform::Ui::Button>("CloseButton");
    } else if (name == "TopBorderPanel") {
        object.AddBehaviour<TopBorderPanelView>(tweens, scheduler);
    } else if (name == "OrganizerBackgroundPanel" || name == "BackgroundPanel" || name == "AnimatedBackgroundPanel") {
        // Its view is all the panel has.
        object.AddBehaviour<Tarvesk::Windows::PanelView>(tweens, scheduler);
    } else {
        // Reached by a name that none of the branches compares equal to. By then BuildOn has
        // already run for that name.
        throw Platform::Exception("[CommonPanelTemplates] No common panel \"" + std::string(name) + "\"");
    }
}

void RegisterCommonPanels(Platform::Engine::AssetSystem& assets,
                          std::shared_ptr<const Platform::Ui::ViewTemplates> views,
                          Platform::Tween::TweenManager& tweens, Platform::Tasks::MainThreadScheduler& scheduler) {
    // Checked at registration because the callbacks dereference the pointer only when a panel is
    // built, far from the call that passed the null.
    if (!views) throw Platform::Exception("[CommonPanelTemplates] No view files to register");
    // Each pair is the address a panel is asked for by and the name that selects its file and its
    // branch in BuildCommonPanel. Both point at string literals, so they stay valid after this
    // local array is gone.
    const std::pair<std::string_view, std::string_view> panels[] = {
        {OrganizerBackgroundPanelAddress, "OrganizerBackgroundPanel"},
        {TopBorderPanelAddress, "TopBorderPanel"},
        {TopLabelPanelAddress, "TopLabelPanel"},
        {CurrencyPanelAddress, "CurrencyPanel"},
        {BackgroundRootPanelAddress, "BackgroundRootPanel"},
        {StorageButtonPanelAddress, "StorageButtonPanel"},
        {BackgroundPanelAddress, "BackgroundPanel"},
        {RootButtonPanelAddress, "RootButtonPanel"},
        {RootButtonSimplePanelAddress, "RootButtonSimplePanel"},
        {BackgroundBackPanelAddress, "BackgroundBackPanel"},
        {AnimatedBackgroundPanelAddress, "AnimatedBackgroundPanel"},
        {TopLabelUnlocalizedPanelAddress, "TopLabelUnlocalizedPanel"},
        {OptionButtonPanelAddress, "OptionButtonPanel"},
        {BackButtonPanelAddress, "BackButtonPanel"},
        {BackButtonSimplePanelAddress, "BackButtonSimplePanel"},
    };
    for (const auto& [address, name] : panels) {
        // The callback outlives this function, so what it captures matters. The copied shared
        // pointer keeps the view files alive and the name is a view of a literal, but the tweens
        // and the scheduler are held by reference and must outlive the registration.
        assets.RegisterTemplate(std::string(address), [views, name, &tweens, &scheduler](SceneObject& object) {
            BuildCommonPanel(name, object, *views, tweens, scheduler);
        });
    }
}

} // namespace Ui::Hud
