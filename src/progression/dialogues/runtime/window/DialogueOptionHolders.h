#pragma once

// What scripts ask of the reply buttons while a node runs: a style, an icon, the button to point
// at. The holders keep the requests and apply them once a frame after the dialogue panel redrew.

#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"
#include "progression/dialogues/runtime/window/IDialogueSubPanel.h"
#include "ui/framework/styles/keys/EUiButtonType.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

class DuderoContext;

namespace Ui {
class IIconDatabase;
}

namespace Dialogs {

// The base of the holders: a sub-panel of the dialogue that redraws in the execute phase.
using ADialogueOptionHolder = ::Ecs::ASystem<Platform::Ecs::IExecuteSystem, IDialogueSubPanel>;

class DialogueOptionColorizeHolder final : public ADialogueOptionHolder {
public:
    // The first request for an option wins until the next refresh.
    void Colorize(std::int32_t option, Ui::Styles::EUiButtonType style) { _styles.try_emplace(option, style); }

    void Initialize(DialoguePanelView& view, DialoguePanelState&) override { _view = &view; }
    void Redraw() override { _needRefresh = true; }
    void OnClose() override {}
    // Every button back to the regular style, then the recorded ones; the records are emptied.
    void Execute() override;

    const std::map<std::int32_t, Ui::Styles::EUiButtonType>& Styles() const { return _styles; }

private:
    std::map<std::int32_t, Ui::Styles::EUiButtonType> _styles;
    bool _needRefresh = false;
    DialoguePanelView* _view = nullptr;
};

// What DialogueOptionIconsHolder keeps.
struct DialogueOptionIconsHolderNeeds {
    const Ui::IIconDatabase& _icon;
};

class DialogueOptionIconsHolder final : public ADialogueOptionHolder,
                                        private Platform::Di::Keeps<DialogueOptionIconsHolderNeeds> {
public:
    using Keeps::Keeps;

    // The first request for an option wins until the next refresh.
    void SetIcon(std::int32_t option, const std::string& icon) { _styles.try_emplace(option, icon); }

    void Initialize(DialoguePanelView& view, DialoguePanelState&) override { _view = &view; }
    void Redraw() override { _needRefresh = true; }
    void OnClose() override {}
    // Every button's icon removed, then the recorded icons without a count; the records are emptied.
    void Execute() override;

    const std::map<std::int32_t, std::string>& Icons() const { return _styles; }

private:
    std::map<std::int32_t, std::string> _styles;
    bool _needRefresh = false;
    DialoguePanelView* _view = nullptr;
};

// What DialogueOptionPointHolder keeps.
struct DialogueOptionPointHolderNeeds {
    DuderoContext& _dudero;
};

class DialogueOptionPointHolder final : public ADialogueOptionHolder,
                                        private Platform::Di::Keeps<DialogueOptionPointHolderNeeds> {
public:
    static constexpr std::array<std::string_view, 4> ButtonNames = {
        "Root.Dialogue.Dialogue.UiButton0", "Root.Dialogue.Dialogue.UiButton1", "Root.Dialogue.Dialogue.UiButton2",
        "Root.Dialogue.Dialogue.UiButton3"};

    using Keeps::Keeps;

    // -1 points at none.
    void PointAt(std::int32_t option) { _targetOption = option; }
    void ClearPointAt(bool force) {
        _targetOption = -1;
        if (force) _needRefresh = true;
    }

    void Initialize(DialoguePanelView&, DialoguePanelState&) override {}
    void Redraw() override { _needRefresh = true; }
    void OnClose() override {}
    // While the dialogue window's element exists: the pointer leaves the four buttons and goes to
    // the target's, if there is one.
    void Execute() override;

    std::int32_t TargetOption() const { return _targetOption; }
    std::int32_t SelectedOption() const { return _selectedOption; }
    bool NeedRefresh() const { return _needRefresh; }

private:
    std::int32_t _selectedOption = -1;
    std::int32_t _targetOption = -1;
    bool _needRefresh = false;
};

} // namespace Dialogs
