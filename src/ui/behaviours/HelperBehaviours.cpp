/*
 * Names a grid's objects from formats, and tints an image once, in a constructor, by the start of
 * the operating system's text.
 */
#include "ui/behaviours/HelperBehaviours.h"

#include "core/strings/StringExtensions.h"

#include <string_view>

namespace Ui::Behaviours {

namespace {

// Brings channels counted up to 255 into 0..1: 255 gives 1.0 and 51 gives 0.2.
Platform::Color ToColor(const Platform::Color32& color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

// substr stops at the text's end, so a text shorter than the prefix compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

} // namespace

void GridNameBehaviour::SetNames() {
    using Zelk::Extensions::StringExtensions::FormatFrom;
    auto& grid = Owner();
    for (std::size_t i = 0; i < grid.ChildCount(); ++i) {
        auto& line = grid.Child(i);
        line.Name(FormatFrom(_lineFormat, i));
        for (std::size_t j = 0; j < line.ChildCount(); ++j) line.Child(j).Name(FormatFrom(_itemFormat, i, j));
    }
}

ColorImageByOSBehaviour::ColorImageByOSBehaviour(const Platform::Engine::IDeviceInfo& device,
                                                 Platform::Engine::Ref<Platform::Ui::Image> image,
                                                 Platform::Color32 iosColor, Platform::Color32 androidColor)
    : _iosColor(iosColor), _androidColor(androidColor), _image(std::move(image)) {
    auto* target = _image.Get();
    if (target == nullptr) return;
    // Whatever follows the system's name is ignored. On a system that matches no prefix the image
    // keeps the colour it had.
    const auto& system = device.System().OperatingSystem;
    if (StartsWith(system, "Android")) {
        target->SetColor(ToColor(_androidColor));
    } else if (StartsWith(system, "iOS") || StartsWith(system, "iPadOS")) {
        target->SetColor(ToColor(_iosColor));
    }
}

} // namespace Ui::Behaviours
