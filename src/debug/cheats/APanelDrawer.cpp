/*
 * Draws cheat controls through one shared button builder and one shared toggle builder, and builds
 * folders from a button followed by a layout group. The one-call forms start an element with
 * Create, set what their parameters carry and finish with Apply; BuildButton and the callback-only
 * AddToggle stop after Create, so their caller has to call Apply. A folder's group is kept in
 * _folders by name, and the folder's button looks that name up again when pressed. Groups and
 * folders share the layout's one stack, so they close in reverse order of opening.
 */
#include "debug/cheats/APanelDrawer.h"

#include "platform/core/Exception.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

#include <utility>

namespace Ui::Cheats {

void APanelDrawer::AddButton(const std::string& value, Action callback) {
    BuildButton(std::move(callback)).SetLabel(value);
    _button.Apply();
}

void APanelDrawer::AddButton(const std::string& value, const Platform::Color& color, Action callback) {
    BuildButton(std::move(callback)).SetLabel(value).SetColor(color);
    _button.Apply();
}

void APanelDrawer::AddButton(const std::string& value, const Platform::Color& color, const std::string& icon,
                             Action callback) {
    BuildButton(std::move(callback)).SetLabel(value).SetColor(color).SetIcon(icon);
    _button.Apply();
}

void APanelDrawer::AddButton(const std::string& value, const std::string& icon, Action callback) {
    BuildButton(std::move(callback)).SetLabel(value).SetIcon(icon);
    _button.Apply();
}

void APanelDrawer::AddButton(const std::string& value, const std::string& icon, const std::string& counter,
                             Action callback) {
    BuildButton(std::move(callback)).SetLabel(value).SetIcon(icon).SetCounter(counter);
    _button.Apply();
}

// The reference is to the same builder that AddButton, AddLabel and AddIcon use, so finish it with
// Apply before drawing another button.
AButtonBuilder& APanelDrawer::BuildButton(Action callback) { return _button.Create(std::move(callback)); }

void APanelDrawer::AddToggle(Labels values, ToggleAction callback) {
    _toggle.Create(std::move(callback)).SetLabels(std::move(values));
    _toggle.Apply();
}

void APanelDrawer::AddToggle(Labels values, ToggleAction callback, bool value) {
    _toggle.Create(std::move(callback)).SetLabels(std::move(values)).SetValue(value);
    _toggle.Apply();
}

void APanelDrawer::AddToggle(Labels values, float fontSize, ToggleAction callback) {
    _toggle.Create(std::move(callback)).SetLabels(std::move(values)).SetFontSize(fontSize);
    _toggle.Apply();
}

void APanelDrawer::AddToggle(Labels values, float fontSize, const Platform::Color& color, ToggleAction callback) {
    _toggle.Create(std::move(callback)).SetLabels(std::move(values)).SetFontSize(fontSize).SetColor(color);
    _toggle.Apply();
}

void APanelDrawer::AddToggle(Labels values, const std::string& icon, ToggleAction callback) {
    _toggle.Create(std::move(callback)).SetLabels(std::move(values)).SetIcon(icon);
    _toggle.Apply();
}

void APanelDrawer::AddToggle(Labels values, const std::string& icon, const std::string& counter,
                             ToggleAction callback) {
    _toggle.Create(std::move(callback)).SetLabels(std::move(values)).SetIcon(icon).SetCounter(counter);
    _toggle.Apply();
}

AToggleBuilder& APanelDrawer::AddToggle(ToggleAction callback) { return _toggle.Create(std::move(callback)); }

void APanelDrawer::AddLabel(const std::string& value) {
    BuildButton(nullptr).SetLabel(value);
    _button.Apply();
}

void APanelDrawer::AddIcon(const std::string& icon, Action callback) {
    BuildButton(std::move(callback)).SetIcon(icon);
    _button.Apply();
}

void APanelDrawer::AddIcon(IconSprite sprite, Action callback) {
    BuildButton(std::move(callback)).SetIcon(std::move(sprite));
    _button.Apply();
}

ALayoutBuilder& APanelDrawer::BeginHorizontalGroup(const std::string& caption) {
    return _layout.BeginGroup(caption, false);
}

ALayoutBuilder& APanelDrawer::BeginVerticalGroup(const std::string& caption) {
    return _layout.BeginGroup(caption, true);
}

void APanelDrawer::EndGroup() { _layout.EndGroup(); }

ALayoutBuilder& APanelDrawer::ContinueHorizontalGroup(const std::string& caption) {
    return _layout.ContinueGroup(caption, false);
}

ALayoutBuilder& APanelDrawer::ContinueVerticalGroup(const std::string& caption) {
    return _layout.ContinueGroup(caption, true);
}

// A null color leaves the builder's colour alone, and an empty condition is not passed on.
void APanelDrawer::FolderButton(const std::string& name, const std::string& icon, const Platform::Color* color,
                                ShowCondition condition) {
    // The name is captured by copy and resolved only on a press, which is why the button can be
    // drawn before its group exists. The captured drawer has to outlive the button.
    AButtonBuilder& button = BuildButton([this, name] { ToggleFolder(name); });
    button.SetLabel(name).SetIcon(icon);
    if (color != nullptr) button.SetColor(*color);
    // Asks whether a condition was given; it is not evaluated here.
    if (condition) button.SetCondition(std::move(condition));
    button.Apply();
}

// Reads the layout's current group, so it has to run after BeginGroup and before anything else is
// pushed or closed.
void APanelDrawer::KeepFolder(const std::string& name) { _folders.Set(name, _layout.Current().GetRef()); }

void APanelDrawer::BeginFolder(const std::string& name, const std::string& icon, bool isActive) {
    // Drawn before the group is pushed, so the button lands in the enclosing group; inside its own
    // folder it would vanish when the folder is hidden.
    FolderButton(name, icon, nullptr, nullptr);
    // No group name is passed, so the layout registers nothing for ContinueGroup and a repeated
    // folder name is not refused there.
    _layout.BeginGroup(name, true).SetActive(isActive);
    KeepFolder(name);
}

void APanelDrawer::BeginFolder(const std::string& name, const Platform::Color& color, const std::string& icon,
                               bool isActive) {
    FolderButton(name, icon, &color, nullptr);
    _layout.BeginGroup(name, true).SetActive(isActive);
    KeepFolder(name);
}

void APanelDrawer::BeginFolderNoLayout(const std::string& name, const std::string& icon, bool isActive) {
    FolderButton(name, icon, nullptr, nullptr);
    _layout.BeginGroup(name).SetActive(isActive);
    KeepFolder(name);
    // The builder's SetActive above sets the request of the group's element; this call switches
    // the scene object itself.
    _layout.Current().SetActive(isActive);
}

void APanelDrawer::BeginFolder(const std::string& name, ShowCondition action, const std::string& icon, bool isActive) {
    // The button gets a copy of the condition and the group takes the original below; moving it
    // here would leave the group without a dependable one.
    FolderButton(name, icon, nullptr, action);
    _layout.BeginGroup(name, true).SetActive(isActive).SetCondition(std::move(action));
    KeepFolder(name);
}

// Only the layout stack changes; the entry in _folders stays, so the button still finds the group.
void APanelDrawer::EndFolder() { _layout.EndGroup(); }

Platform::Engine::SceneObject& APanelDrawer::GetFolder(const std::string& name) const {
    const auto* folder = _folders.Find(name);
    Platform::Engine::SceneObject* object = folder != nullptr ? folder->Get() : nullptr;
    // Reached both for a name that was never registered and for a folder whose group has since
    // been destroyed.
    if (object == nullptr) throw Platform::Exception("Can't find folder with name '" + name + "'");
    return *object;
}

// Switches the object directly and leaves its element's request as it was, so a later
// CheatConfig::ReOpen decides from that request again.
void APanelDrawer::SetFolder(const std::string& name, bool isActive) { GetFolder(name).SetActive(isActive); }

void APanelDrawer::ToggleFolder(const std::string& name) {
    // An unknown folder is refused by name, as GetFolder refuses it.
    Platform::Engine::SceneObject& group = GetFolder(name);
    float shown = 0.0f;
    // Counts direct children by their own active flag, which still works while the folder itself
    // is hidden, as it is just before opening.
    for (std::size_t i = 0; i < group.ChildCount(); ++i)
        if (group.Child(i).ActiveSelf()) shown += 1.0f;
    // With three of five children active the height becomes 83 * 3 = 249; with none it becomes 0.
    // A group without a RectTransform keeps its size.
    if (auto* rect = group.GetBehaviour<Platform::Ui::RectTransform>())
        rect->SetSizeWithCurrentAnchors(Platform::Ui::EAxis::Vertical, FolderRowHeight * shown);
    // Goes through the layout so that the element's record is toggled, not just the scene object.
    _layout.ToggleElement(group);
    if (auto* column = group.GetBehaviour<Platform::Ui::VerticalLayoutGroup>()) {
        // Padding is changed on a local copy and written back, so the other three sides keep their
        // values. A folder without a vertical layout skips this.
        Platform::Ui::RectOffset padding = column->Padding();
        padding.left = FolderLeftPadding;
        column->Padding(padding);
    }
}

} // namespace Ui::Cheats
