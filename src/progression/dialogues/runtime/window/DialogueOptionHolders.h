#pragma once

// What scripts ask of the reply buttons before the window draws them: a style, an icon, the
// button to point at. These least forms only keep the requests; the dialogue window applies them
// once it has its panels.

#include "platform/di/Injection.h"
#include "ui/framework/styles/keys/EUiButtonType.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Dialogs {

class DialogueOptionColorizeHolder {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<>>;

    // The first request for an option wins until the next refresh.
    void Colorize(std::int32_t option, Ui::Styles::EUiButtonType style) {
        _styles.try_emplace(option, style);
        _needRefresh = true;
    }

    const std::map<std::int32_t, Ui::Styles::EUiButtonType>& Styles() const { return _styles; }
    bool NeedRefresh() const { return _needRefresh; }

private:
    std::map<std::int32_t, Ui::Styles::EUiButtonType> _styles;
    bool _needRefresh = false;
};

class DialogueOptionIconsHolder {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<>>;

    // The first request for an option wins until the next refresh.
    void SetIcon(std::int32_t option, const std::string& icon) {
        _styles.try_emplace(option, icon);
        _needRefresh = true;
    }

    const std::map<std::int32_t, std::string>& Icons() const { return _styles; }
    bool NeedRefresh() const { return _needRefresh; }

private:
    std::map<std::int32_t, std::string> _styles;
    bool _needRefresh = false;
};

class DialogueOptionPointHolder {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<>>;

    static constexpr std::array<std::string_view, 4> ButtonNames = {
        "Root.Dialogue.Dialogue.UiButton0", "Root.Dialogue.Dialogue.UiButton1", "Root.Dialogue.Dialogue.UiButton2",
        "Root.Dialogue.Dialogue.UiButton3"};

    // -1 points at none.
    void PointAt(std::int32_t option) { _targetOption = option; }
    void ClearPointAt(bool force) {
        _targetOption = -1;
        if (force) _needRefresh = true;
    }

    std::int32_t TargetOption() const { return _targetOption; }
    std::int32_t SelectedOption() const { return _selectedOption; }
    bool NeedRefresh() const { return _needRefresh; }

private:
    std::int32_t _selectedOption = -1;
    std::int32_t _targetOption = -1;
    bool _needRefresh = false;
};

} // namespace Dialogs
