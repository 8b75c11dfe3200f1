#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {

// Hands a web address to the device, which opens it in the browser.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // False, with nothing opened, for anything but an absolute http or https address: the text
    // comes from content and texts, and any other scheme would have the device start something else.
    [[nodiscard]] virtual bool OpenURL(std::string_view address) = 0;
};

// The headless device: every address it would open is recorded, nothing is run.
class HeadlessUrlOpener final : public IUrlOpener {
public:
    [[nodiscard]] bool OpenURL(std::string_view address) override;
    const std::vector<std::string>& Opened() const { return _opened; }

    // An absolute http or https address with a host and no blanks or control characters.
    static bool IsWebAddress(std::string_view address);

private:
    std::vector<std::string> _opened;
};

} // namespace Platform::Engine
