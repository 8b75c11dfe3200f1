/*
 * Builds a small canvas scene on the headless engine for each test, with an event system, an input
 * module and a raycaster, and adds image boxes to it on request.
 */
#include "support/ui/UiFixture.h"

namespace Tests {

UiFixture::UiFixture() {
    engine.host.AddScene("Ui");
    ui.Attach(engine.loop);
    auto& events = engine.host.CreateObject("EventSystem");
    system = &events.AddBehaviour<Platform::Ui::EventSystem>(ui);
    module = &events.AddBehaviour<Platform::Ui::PointerInputModule>(input);
    canvasObject = &engine.host.CreateObject("Canvas");
    canvas = &canvasObject->AddBehaviour<Platform::Ui::Canvas>();
    canvasObject->AddBehaviour<Platform::Ui::GraphicRaycaster>();
    ui.RefreshCanvases();
}

Platform::Engine::SceneObject& UiFixture::Box(Platform::Engine::SceneObject& parent, const char* name, float x, float y,
                                              float w, float h) {
    auto& object = parent.CreateChild(name);
    auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
    // Both anchors sit at the parent's lower left corner, so SizeDelta is the full size and the
    // position counts from that corner: a 100 by 40 box at (200, 300) spans 150 to 250 across and
    // 280 to 320 up.
    rect.AnchorMin({0.0f, 0.0f});
    rect.AnchorMax({0.0f, 0.0f});
    rect.SizeDelta({w, h});
    rect.AnchoredPosition({x, y});
    object.AddBehaviour<Platform::Ui::Image>();
    return object;
}

} // namespace Tests
