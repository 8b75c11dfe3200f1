/*
 * Captures the screen under a randomly numbered name, using size for both name and capture.
 */
#include "debug/testscene/TakeScreenshot.h"

namespace Tests {

std::string TakeScreenshot::FileName(std::int32_t number, std::int32_t multiplier) {
    return "../Screenshot" + std::to_string(number) + "x" + std::to_string(multiplier) + ".png";
}

void TakeScreenshot::Screenshot() {
    // The + 1 lets LargestNumber itself be drawn.
    const std::int32_t number = _random.Range(1, LargestNumber + 1);
    _capture.CaptureScreenshot(FileName(number, size), size);
}

} // namespace Tests
