/*
 * Holds input state that callers set by hand, and throws on a touch index or screen size outside
 * its valid range.
 */
#include "camera/Input.h"

#include "platform/core/Exception.h"

#include <string>

namespace Behaviours {

Touch HeadlessInput::GetTouch(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _touches.size()) {
        throw Platform::Exception("[Input] No touch " + std::to_string(index) + " of " +
                                  std::to_string(_touches.size()));
    }
    return _touches[static_cast<std::size_t>(index)];
}

// Keys form a set, so pressing a held key or releasing a free one changes nothing.
void HeadlessInput::SetKey(EKeyCode key, bool held) {
    if (held) {
        _keys.insert(key);
    } else {
        _keys.erase(key);
    }
}

void HeadlessInput::SetScreenSize(int width, int height) {
    // Both sides are checked before either is stored, so a rejected size leaves the previous one
    // intact.
    if (width < 1 || height < 1) {
        throw Platform::Exception("[Input] A screen of " + std::to_string(width) + " by " + std::to_string(height) +
                                  " pixels");
    }
    _width = width;
    _height = height;
}

} // namespace Behaviours
