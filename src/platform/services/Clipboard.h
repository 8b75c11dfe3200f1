#pragma once

#include <string>
#include <string_view>

namespace Platform::Services {

// The device's clipboard, for the text a player copies out of the game.
class IClipboard {
public:
    virtual ~IClipboard() = default;
    virtual void SetText(std::string_view text) = 0;
    virtual std::string GetText() const = 0;
};

// Headless: the clipboard is a string in memory.
class HeadlessClipboard final : public IClipboard {
public:
    void SetText(std::string_view text) override { _text = text; }
    std::string GetText() const override { return _text; }

private:
    std::string _text;
};

} // namespace Platform::Services
