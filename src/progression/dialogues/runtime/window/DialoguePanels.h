#pragma once

// Least forms of the dialogue window's sub-panels that scripts drive: the text prompt, the photos
// and the replies. They keep what scripts ask for until the window, once it has its views, draws
// it at its next redraw.

#include "platform/di/Injection.h"
#include "services/localization/ILocalization.h"

#include <string>

namespace Dialogs {

class DialogueEnterNamePanel {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<>, const Zelk::Localization::ILocalization&>;

    explicit DialogueEnterNamePanel(const Zelk::Localization::ILocalization& localization)
        : _localization(localization) {}

    // Every text is a localization key; the prompt shows at the next redraw.
    void Show(const std::string& header, const std::string& subheader, const std::string& label,
              const std::string& labelBlocked, const std::string& defaultValue) {
        _header = Localized(header);
        _subheader = Localized(subheader);
        _label = Localized(label);
        _labelBlocked = Localized(labelBlocked);
        _defaultValue = Localized(defaultValue);
        _show = true;
    }

    // The typed text, or the default name while the field is empty.
    std::string GetValue() const { return _input.empty() ? _defaultValue : _input; }
    void VisibleCloseButton(bool visible) { _closeVisible = visible; }

    // The prompt's input field writes what the player types.
    void Input(std::string text) { _input = std::move(text); }

    bool IsShowPending() const { return _show; }
    bool IsCloseButtonVisible() const { return _closeVisible; }
    const std::string& Header() const { return _header; }
    const std::string& Subheader() const { return _subheader; }
    const std::string& Label() const { return _label; }
    const std::string& LabelBlocked() const { return _labelBlocked; }
    const std::string& DefaultValue() const { return _defaultValue; }

private:
    std::string Localized(const std::string& key) const { return std::string(_localization.Find(key).View()); }

    std::string _header;
    std::string _subheader;
    std::string _label;
    std::string _labelBlocked;
    std::string _defaultValue;
    bool _show = false;
    bool _closeVisible = true;
    std::string _input;
    const Zelk::Localization::ILocalization& _localization;
};

class DialoguePhotoPanel {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<>>;

    // Both photos hide at the next redraw.
    void HideAll() { _isHide = true; }
    bool IsHidePending() const { return _isHide; }

private:
    bool _isHide = false;
};

class DialogueRepliesPanel {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<>>;

    // No options show at the next redraw.
    void HideAll() { _isHidden = true; }
    bool IsHidePending() const { return _isHidden; }

private:
    bool _isHidden = false;
};

} // namespace Dialogs
