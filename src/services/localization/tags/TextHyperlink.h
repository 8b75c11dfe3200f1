#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/ui/PointerEvents.h"

namespace Platform::Engine {
class IUrlOpener;
}
namespace Platform::Ui {
class Label;
}

namespace Zelk::BbCode {

// Beside a rich-text label: a tap on one of its links opens the link's address; a tap beside the
// links does nothing. Taps before Construct are ignored.
class TextHyperlink final : public Platform::Engine::ABehaviour, public Platform::Ui::IPointerClickHandler {
public:
    // The label it sits on and the device that opens addresses.
    void Construct(Platform::Ui::Label& text, Platform::Engine::IUrlOpener& opener);
    void OnPointerClick(Platform::Ui::PointerEventData& data) override;

private:
    Platform::Engine::Ref<Platform::Ui::Label> _text;
    Platform::Engine::IUrlOpener* _opener = nullptr;
};

} // namespace Zelk::BbCode
