/*
 * Turns a click on a label into the opening of the link under it. Construct stores the label and
 * the opener, and each click then goes from screen point to label point to link address, stopping
 * quietly at the first step that yields nothing.
 */
#include "services/localization/tags/TextHyperlink.h"

#include "platform/core/LogSink.h"
#include "platform/engine/UrlOpener.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

#include <string>

namespace Zelk::BbCode {

void TextHyperlink::Construct(Platform::Ui::Label& text, Platform::Engine::IUrlOpener& opener) {
    _text = text.Owner().GetBehaviourRefTo(text);
    // Kept as a plain pointer and not owned, so the opener must outlive the clicks that use it.
    _opener = &opener;
}

void TextHyperlink::OnPointerClick(Platform::Ui::PointerEventData& data) {
    Platform::Ui::Label* label = _text.Get();
    if (label == nullptr || _opener == nullptr) return;
    // The point is read through the camera of the label's canvas, as the label was drawn.
    const Platform::Ui::Canvas* canvas = label->GetCanvas();
    // Without a canvas the conversion below is given a null camera.
    const Platform::Ui::IUiCamera* camera = canvas != nullptr ? canvas->EventCamera() : nullptr;
    Platform::Vector2 local;
    if (!Platform::Ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(label->GetRectTransform(),
                                                                                data.position, camera, local))
        return;
    const auto link = label->FindLinkAt(local);
    if (!link) return;
    // A refused address is only logged as a warning; the click has no other effect.
    if (!_opener->OpenURL(*link))
        Platform::LogSink::Instance().Write(Platform::ELogLevel::Warning,
                                            "[TextHyperlink] Not a web address, not opened: " + *link);
}

} // namespace Zelk::BbCode
