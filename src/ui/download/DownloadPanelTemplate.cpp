/*
 * Builds the two pieces of download interface as scene objects and registers them as asset
 * templates under their addresses. The window gets its layout from a view file and then has its
 * parts looked up by name, while the button panel creates its rectangles and parts in code. Either
 * way a view behaviour goes on the root first, and each widget is then added to its part, listed
 * in the view's Elements and handed the control it drives. Loading comes before registering, and
 * building happens when a registered template is run on an object.
 */
#include "ui/download/DownloadPanelTemplate.h"

#include "platform/core/Exception.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "platform/ui/ViewTemplate.h"
#include "ui/download/DownloadPanel.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/IconWidgets.h"
#include "ui/elements/widgets/LocalizedWidgets.h"
#include "ui/elements/widgets/TextWidgets.h"
#include "ui/elements/widgets/VisibilityWidgets.h"

#include <string>

namespace Ui::Download {

namespace {

using Platform::Engine::SceneObject;

// Looks at direct children only, so a part nested deeper in the layout is not found; when two
// children share a name, the first one is returned.
SceneObject& Part(SceneObject& object, std::string_view name) {
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (object.Child(i).Name() == name) return object.Child(i);
    throw Platform::DataException("[DownloadPanel] The layout has no part \"" + std::string(name) + "\"");
}

// Turns an absent behaviour into an error naming the part, so callers can use the reference
// without a null check. The what text serves the message only.
template <typename T>
T& Component(SceneObject& part, std::string_view what) {
    T* component = part.GetBehaviour<T>();
    if (component == nullptr)
        throw Platform::DataException("[DownloadPanel] The part \"" + part.Name() + "\" has no " + std::string(what));
    return *component;
}

// Elements grows in call order and holds a reference to the widget, which belongs to the part it
// was added to. A widget added without this helper would be missing from the view's list.
template <typename TWidget>
TWidget& Widget(Ui::UiElementsView& view, SceneObject& part) {
    auto& widget = part.AddBehaviour<TWidget>();
    view.Elements.push_back(Platform::Ui::TemplateParts::RefTo<Dudero::AUiElementBehaviour>(widget));
    return widget;
}

} // namespace

// The view name serves both as the file's stem here and as the key BuildDownloadPanelView asks
// for, so renaming one means renaming the other.
std::shared_ptr<const Platform::Ui::ViewTemplates> LoadDownloadPanelView(const std::filesystem::path& folder) {
    auto views = std::make_shared<Platform::Ui::ViewTemplates>();
    views->AddFile(folder / (std::string(DownloadPanelViewName) + ".json"));
    return views;
}

DownloadPanelView& BuildDownloadPanelView(SceneObject& object, const Platform::Ui::ViewTemplates& views,
                                          Platform::Tween::TweenManager& tweens,
                                          Platform::Tasks::MainThreadScheduler& scheduler) {
    // The layout has to be on the object before anything else, since the Part lookups below search
    // the children it creates.
    views.BuildOn(DownloadPanelViewName, object);
    auto& view = object.AddBehaviour<DownloadPanelView>(tweens, scheduler);
    SceneObject& icon = Part(object, "Icon");
    Widget<Ecs::Duderos::IconWidget>(view, icon).SetIcon(Component<Platform::Ui::Image>(icon, "image"));
    // These two show localized text, hence LocalizedWidget; the speed and size below are
    // ready-made strings and take StringLabelWidget.
    for (const char* name : {"Caption", "Description"}) {
        SceneObject& part = Part(object, name);
        Widget<Ecs::Duderos::LocalizedWidget>(view, part).SetLabel(Component<Platform::Ui::Label>(part, "text"));
    }
    for (const char* name : {"DownloadSpeed", "DownloadSize"}) {
        SceneObject& part = Part(object, name);
        Widget<Dudero::StringLabelWidget>(view, part).SetLabel(Component<Platform::Ui::Label>(part, "text"));
    }
    SceneObject& timer = Part(object, "Timer");
    Widget<Dudero::ClockWidget>(view, timer).SetLabel(Component<Platform::Ui::Label>(timer, "text"));
    SceneObject& progress = Part(object, "Progress");
    Widget<DownloadProgressWidget>(view, progress).SetImage(Component<Platform::Ui::Image>(progress, "image"));
    for (const char* name : {"OkButton", "CloseButton"}) {
        SceneObject& part = Part(object, name);
        Widget<Dudero::ButtonWidget>(view, part).SetButton(Component<Platform::Ui::Button>(part, "button"));
    }
    return view;
}

// Inside this function Part means the TemplateParts template, as the using declaration hides the
// file's own Part.
void BuildDownloadButtonPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                  Platform::Tasks::MainThreadScheduler& scheduler) {
    using Platform::Ui::TemplateParts::Child;
    using Platform::Ui::TemplateParts::Part;
    // A strip in the top left corner, under the options button: the screen's middle, where the
    // player walks and taps, stays free.
    auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
    // Both anchors and the pivot sit on the parent's top left corner, so SizeDelta is the strip's
    // real size. With the offset of -110 and a height of 80, it spans from 110 to 190 units below
    // the parent's top edge.
    rect.AnchorMin({0.0f, 1.0f});
    rect.AnchorMax({0.0f, 1.0f});
    rect.Pivot({0.0f, 1.0f});
    rect.SizeDelta({200.0f, 80.0f});
    rect.AnchoredPosition({0.0f, -110.0f});
    auto& view = object.AddBehaviour<DownloadButtonPanelView>(tweens, scheduler);
    SceneObject& button = Child(object, "Button");
    auto& area = *button.GetBehaviour<Platform::Ui::RectTransform>();
    // Anchors at opposite corners with a zero SizeDelta stretch the button over the whole strip,
    // 200 by 80, so it follows any change to the strip's size.
    area.AnchorMin({0.0f, 0.0f});
    area.AnchorMax({1.0f, 1.0f});
    area.SizeDelta({0.0f, 0.0f});
    Widget<Dudero::ButtonWidget>(view, button).SetButton(button.AddBehaviour<Platform::Ui::Button>());
    auto& connected = Part<Platform::Ui::Label>(object, "Connected");
    Widget<Ecs::Duderos::LocalizedWidget>(view, connected.Owner()).SetLabel(connected);
    SceneObject& visible = Child(object, "Visible");
    Widget<Dudero::VisibleWidget>(view, visible);
    // The labels and the bar are made under the Visible object, so switching that object off hides
    // them together, while the button and the Connected caption stay.
    for (const char* name : {"SpeedLabel", "ProgressLabel"}) {
        auto& label = Part<Platform::Ui::Label>(visible, name);
        Widget<Dudero::StringLabelWidget>(view, label.Owner()).SetLabel(label);
    }
    auto& bar = Part<Platform::Ui::Image>(visible, "Progress");
    Widget<DownloadProgressWidget>(view, bar.Owner()).SetImage(bar);
}

void RegisterDownloadPanel(Platform::Engine::AssetSystem& assets,
                           std::shared_ptr<const Platform::Ui::ViewTemplates> views,
                           Platform::Tween::TweenManager& tweens, Platform::Tasks::MainThreadScheduler& scheduler) {
    // Checked before either template is registered, so a failure here registers neither of them.
    if (!views) throw Platform::Exception("[DownloadPanelTemplate] No view file to register");
    // The shared pointer is captured by value and keeps the views alive as long as the template;
    // the tween manager and scheduler are captured by reference and must outlive both templates.
    assets.RegisterTemplate(std::string(DownloadPanelAddress), [views, &tweens, &scheduler](SceneObject& object) {
        BuildDownloadPanelView(object, *views, tweens, scheduler);
    });
    assets.RegisterTemplate(std::string(DownloadButtonPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildDownloadButtonPanelView(object, tweens, scheduler);
    });
}

} // namespace Ui::Download
