#pragma once

// The panel that shows an item's hint body next to the element the finger rests on: the body is
// sized and placed over two frames while the panel is invisible, then fades in; a hide fades it
// out at once. Either close button lets the hint go.

#include "core/ids/InstanceId.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/di/Injection.h"
#include "platform/ecs/EntityRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/guidance/hints/panels/HintPanels.h"

#include <memory>
#include <utility>
#include <vector>

namespace Platform::Ui {
class Button;
}

namespace Ui::ItemInformationPanel::Drawers {

class ItemHintPanelView final : public Ui::Hints::AHintPanelView {
public:
    // How long the panel takes to fade in or out.
    static constexpr float FadeSeconds = 0.25f;
    // Frames the body is laid out and placed before the fade-in.
    static constexpr int PlacementFrames = 2;

    using AHintPanelView::AHintPanelView;
    ~ItemHintPanelView() override { StopPlacement(); }

    Platform::Engine::Ref<Platform::Ui::Button> _backgroundCloseButton;
    Platform::Engine::Ref<Platform::Ui::Button> _closeButton;
    // Every body shown so far; only the current one is active.
    std::vector<Platform::Engine::Ref<Platform::Ui::RectTransform>> _bodies;
    Platform::Tween::SequenceHandle _sequence;
    // The panel's own rectangle.
    Platform::Engine::Ref<Platform::Ui::RectTransform> _rectTransform;

    // Hosts the body alone, invisible and blocking touches, and starts placing it beside the element.
    void Show(DuderoEntity& element, Platform::Ui::RectTransform& body);
    // Stops the placement and fades out after the pause, letting touches through.
    void Hide(float pause);
    bool IsPlacing() const { return _placement != nullptr; }
    // Ends the placement under way, letting its element go.
    void StopPlacement();

protected:
    void OnDestroy() override {
        StopPlacement();
        AHintPanelView::OnDestroy();
    }

private:
    Platform::Tasks::Task<> Place(Platform::Engine::Ref<Platform::Ui::RectTransform> body);
    // The panel beside the element, on the vertical axis.
    void ShowHorizontal(const DuderoEntity& element);

    Platform::Ecs::EntityRef<DuderoEntity> _target{"ItemHintPanelView", Platform::Ecs::EOnDestroyed::LetGo};
    Platform::Tasks::Task<> _placing;
    // Cancelled when the placement stops; a new one per show.
    std::unique_ptr<Platform::Tasks::CancellationSource> _placement;
};

// What ItemHintPanel keeps.
struct ItemHintPanelNeeds {
    DuderoContext& _dudero;
};

class ItemHintPanel final : public Tarvesk::Windows::APanelBuilder, private Platform::Di::Keeps<ItemHintPanelNeeds> {
public:
    using APanelBuilder::Show;
    using Keeps::Keeps;
    // The element of a placement under way is let go with the panel, before its context goes.
    ~ItemHintPanel() override;

    // Shows the body for the element; an element whose window is not active loses its Hint instead.
    void Show(DuderoEntity& element, Platform::Ui::RectTransform& body);
    // Forgets the element and fades out without a pause.
    Platform::Tasks::Task<> Hide() override;
    // Lets the shown element's hint go; the hint's observer then hides the panel.
    void OnClose();
    // None while no hint is shown.
    InstanceId Target() const { return _target; }

protected:
    void Activate() override;

private:
    void Dispose();

    InstanceId _target = InstanceId::None();
    std::vector<std::pair<Platform::Engine::Ref<Platform::Ui::Button>, Platform::Event<>::Token>> _disposables;
};

} // namespace Ui::ItemInformationPanel::Drawers
