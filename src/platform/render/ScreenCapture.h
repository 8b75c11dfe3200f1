#pragma once

// Taking a picture of the screen. Headless nothing is drawn, so the recording capture keeps what
// was asked for, in order, for tests to read.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Render {

class IScreenCapture {
public:
    virtual ~IScreenCapture() = default;
    // The screen into the file, its resolution multiplied by superSize.
    virtual void CaptureScreenshot(const std::string& file, std::int32_t superSize) = 0;
};

class RecordingScreenCapture final : public IScreenCapture {
public:
    struct Capture {
        std::string file;
        std::int32_t superSize = 1;
    };

    void CaptureScreenshot(const std::string& file, std::int32_t superSize) override {
        _captures.push_back({file, superSize});
    }
    const std::vector<Capture>& Captures() const { return _captures; }

private:
    std::vector<Capture> _captures;
};

} // namespace Platform::Render
