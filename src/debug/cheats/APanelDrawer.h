#pragma once

#include "debug/cheats/ALayoutBuilder.h"
#include "debug/cheats/ElementBuilders.h"
#include "platform/core/InsertionOrderedMap.h"
#include "platform/math/Color.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace Ui::Cheats {

// The drawing calls of a cheat: each form starts, sets and applies one element through the
// drawer's builders, and folders are a button over a group it shows and hides.
class APanelDrawer {
public:
    static constexpr std::string_view DefaultFolderIcon = "Cheats.Folder";
    static constexpr float FolderRowHeight = 83.0f;
    static constexpr std::int32_t FolderLeftPadding = 20;

    using Action = std::function<void()>;
    using ToggleAction = std::function<void(bool)>;
    using Labels = std::array<std::string, 2>;

    virtual ~APanelDrawer() = default;
    APanelDrawer(const APanelDrawer&) = delete;
    APanelDrawer& operator=(const APanelDrawer&) = delete;

    AButtonBuilder& Button() const { return _button; }
    AToggleBuilder& Toggle() const { return _toggle; }
    ALayoutBuilder& Layout() const { return _layout; }

    void AddButton(const std::string& value, Action callback);
    void AddButton(const std::string& value, const Platform::Color& color, Action callback);
    void AddButton(const std::string& value, const Platform::Color& color, const std::string& icon, Action callback);
    void AddButton(const std::string& value, const std::string& icon, Action callback);
    void AddButton(const std::string& value, const std::string& icon, const std::string& counter, Action callback);
    // Starts a button; the cheat sets what it needs and calls Apply.
    AButtonBuilder& BuildButton(Action callback);

    // Starts in the toggle builder's current value: the state the previous toggle was given.
    void AddToggle(Labels values, ToggleAction callback);
    void AddToggle(Labels values, ToggleAction callback, bool value);
    void AddToggle(Labels values, float fontSize, ToggleAction callback);
    void AddToggle(Labels values, float fontSize, const Platform::Color& color, ToggleAction callback);
    void AddToggle(Labels values, const std::string& icon, ToggleAction callback);
    void AddToggle(Labels values, const std::string& icon, const std::string& counter, ToggleAction callback);
    // Starts a toggle; the cheat sets labels (and value, styles) and calls Apply.
    AToggleBuilder& AddToggle(ToggleAction callback);

    // A button without action: grey and not clickable.
    void AddLabel(const std::string& value);
    void AddIcon(const std::string& icon, Action callback = nullptr);
    void AddIcon(IconSprite sprite, Action callback);

    ALayoutBuilder& BeginHorizontalGroup(const std::string& caption = std::string(ALayoutBuilder::DefaultGroup));
    ALayoutBuilder& BeginVerticalGroup(const std::string& caption = std::string(ALayoutBuilder::DefaultGroup));
    void EndGroup();
    ALayoutBuilder& ContinueHorizontalGroup(const std::string& caption = std::string(ALayoutBuilder::DefaultGroup));
    ALayoutBuilder& ContinueVerticalGroup(const std::string& caption = std::string(ALayoutBuilder::DefaultGroup));

    // A button named after the folder that toggles the folder's group, and the group, open, which
    // requests isActive. A later folder of the same name takes the name's group.
    void BeginFolder(const std::string& name, const std::string& icon = std::string(DefaultFolderIcon),
                     bool isActive = false);
    void BeginFolder(const std::string& name, const Platform::Color& color,
                     const std::string& icon = std::string(DefaultFolderIcon), bool isActive = false);
    // The group has no layout of its own and takes its active state at once.
    void BeginFolderNoLayout(const std::string& name, const std::string& icon = std::string(DefaultFolderIcon),
                             bool isActive = false);
    // Button and group show only while the action returns true.
    void BeginFolder(const std::string& name, ShowCondition action,
                     const std::string& icon = std::string(DefaultFolderIcon), bool isActive = false);
    void EndFolder();

    // The folder's group; an unknown name throws "Can't find folder with name '<name>'".
    Platform::Engine::SceneObject& GetFolder(const std::string& name) const;
    void SetFolder(const std::string& name, bool isActive = true);
    // What the folder's button does: the group sized to its shown rows, then shown or hidden.
    void ToggleFolder(const std::string& name);

protected:
    APanelDrawer(AButtonBuilder& button, AToggleBuilder& toggle, ALayoutBuilder& layout)
        : _button(button), _toggle(toggle), _layout(layout) {}

private:
    void FolderButton(const std::string& name, const std::string& icon, const Platform::Color* color,
                      ShowCondition condition);
    void KeepFolder(const std::string& name);

    Platform::InsertionOrderedMap<std::string, Platform::Engine::Ref<Platform::Engine::SceneObject>> _folders;
    AButtonBuilder& _button;
    AToggleBuilder& _toggle;
    ALayoutBuilder& _layout;
};

} // namespace Ui::Cheats
