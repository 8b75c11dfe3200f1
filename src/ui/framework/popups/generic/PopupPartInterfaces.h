#pragma once

#include "platform/engine/SceneObject.h"
#include "ui/elements/keys/IUiElement.h"

#include <cstdint>

namespace Ui::Windows {

struct PopupFillData;

namespace PopupDrawers {

// The kinds of slot a fixed-layout popup's view declares, one popup part per kind.
enum class EPopupItemType : std::int32_t {
    ImageBlock = 0,
    TextBlock = 1,
    Icon = 2,
    Photo = 3,
    Text = 4,
    Background = 5,
    Buttons = 6,
    TimeRemain = 7,
    CloseButton = 8,
    Header = 9,
    Dialogue = 10,
    TaskList = 11,
    Reward = 12,
};

} // namespace PopupDrawers

// One slot of a popup view, set in its asset: which part draws it and the object it draws on.
struct PopupItemElement {
    PopupDrawers::EPopupItemType Type = PopupDrawers::EPopupItemType::ImageBlock;
    Platform::Engine::Ref<Platform::Engine::SceneObject> Panel;
};

// A popup panel its parts can close. Within one showing only the first press that closes the
// popup acts: the record's close action runs at most once, and not at all once a button acted.
class IClosablePopup {
public:
    virtual ~IClosablePopup() = default;
    // Goes back; the first close of a showing also runs the record's close action.
    virtual void Close() = 0;
    // Whether the popup was closed in this showing (by a close, or by a button that closes first).
    virtual bool IsClosed() const = 0;
    // A button closed the popup itself before its action: the record's close action is dropped.
    virtual void MarkClosed() = 0;
};

namespace PopupDrawers {

// One popup part: it binds to its slot once, builds its element, and redraws its slot from the
// record each time the popup shows.
class IPopupImageDrawer : public Dudero::IUiElement {
public:
    virtual EPopupItemType Type() const = 0;
    virtual void Initialize(const PopupItemElement& element) = 0;
    virtual void Redraw(const PopupFillData& data) = 0;
};

// A part that closes its popup.
class IPopupCloseHandler {
public:
    virtual ~IPopupCloseHandler() = default;
    virtual void SetPanel(IClosablePopup& panel) = 0;
};

// A part that runs every frame while its popup shows.
class IUpdatableDrawer {
public:
    virtual ~IUpdatableDrawer() = default;
    virtual void Update() = 0;
};

} // namespace PopupDrawers
} // namespace Ui::Windows
