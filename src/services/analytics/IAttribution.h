#pragma once

// In-app events of the marketing-attribution SDK: Create names the event, Flush sends it. Events
// carry no parameters.

#include <string>
#include <utility>
#include <vector>

namespace Zelk::Analytics {

class IAttribution {
public:
    virtual ~IAttribution() = default;
    virtual IAttribution& Create(const std::string& eventName) = 0;
    virtual IAttribution& Flush() = 0;
};

// No attribution SDK runs headless: the events sent are kept in the order they were flushed. A
// Flush with no event created sends nothing.
class RecordingAttribution final : public IAttribution {
public:
    IAttribution& Create(const std::string& eventName) override {
        _open = eventName;
        _hasOpen = true;
        return *this;
    }

    IAttribution& Flush() override {
        if (_hasOpen) _sent.push_back(std::move(_open));
        _open.clear();
        _hasOpen = false;
        return *this;
    }

    const std::vector<std::string>& Sent() const { return _sent; }

private:
    std::string _open;
    bool _hasOpen = false;
    std::vector<std::string> _sent;
};

} // namespace Zelk::Analytics
