#pragma once

// Small helpers: grid naming for authoring, a colour by operating system, and the logo group of a
// location result kind.

#include "platform/engine/DeviceStatus.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "world/results/LocationResult.h"

#include <string>

namespace Ui::Behaviours {

// Names a grid's rows and their cells from two formats, both counted from 0.
class GridNameBehaviour final : public Platform::Engine::ABehaviour {
public:
    std::string _lineFormat;
    std::string _itemFormat;

    // Child i takes the line format with i, its child j the item format with i and j.
    void SetNames();
};

// Colours an image for the phone's system when created.
class ColorImageByOSBehaviour final : public Platform::Engine::ABehaviour {
public:
    ColorImageByOSBehaviour(const Platform::Engine::IDeviceInfo& device,
                            Platform::Engine::Ref<Platform::Ui::Image> image, Platform::Color32 iosColor,
                            Platform::Color32 androidColor);

private:
    Platform::Color32 _iosColor;
    Platform::Color32 _androidColor;
    Platform::Engine::Ref<Platform::Ui::Image> _image;
};

// The logo group shown for one kind of location result.
struct LocationResultLogoGroupBehaviour {
    Saves::ELocationResultType Type = Saves::ELocationResultType::None;
    Platform::Engine::Ref<Platform::Engine::SceneObject> Object;
};

} // namespace Ui::Behaviours
