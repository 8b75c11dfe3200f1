/*
 * Turns touches or the mouse into calls on the handlers of scene objects. Update runs the first
 * active module, which keeps one record per pointer, fills in its position and takes the front hit
 * of RaycastAll as the object under it. Press, Move, Drag and Release then work on that record,
 * which carries the pressed, dragged and hovered objects from frame to frame. The records hold
 * these objects as Refs, which are resolved again in each step. The order of the steps matters,
 * because Release empties what Drag and the click test read.
 */
#include "platform/ui/EventSystem.h"

#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>

namespace Platform::Ui {

namespace {

using Engine::SceneObject;

SceneObject* Get(const Engine::Ref<SceneObject>& ref) { return ref.Get(); }
Engine::Ref<SceneObject> RefOf(SceneObject* object) {
    return object != nullptr ? object->GetRef() : Engine::Ref<SceneObject>{};
}

// Whether the groups of an object and above it let the pointer through to it, from the answer
// for its parent. Asked for every object of a canvas on every hit test: one pass, no list made.
bool BlocksRaycasts(const SceneObject& object, bool parentBlocks) {
    // With several groups on one object, a single one that does not block is enough to answer no,
    // and a single one that ignores its parents is enough to leave parentBlocks out.
    bool own = true;
    bool ignoreParents = false;
    object.ForEachBehaviour<CanvasGroup>([&](const CanvasGroup& group) {
        if (!group.Enabled()) return;
        own = own && group.BlocksRaycasts();
        ignoreParents = ignoreParents || group.IgnoreParentGroups();
    });
    return own && (ignoreParents || parentBlocks);
}

// Graphics of a canvas in drawing order (depth first, each object's graphics as attached), leaving
// out those under a group that lets the pointer through. Groups are combined on the way down.
void CollectGraphics(SceneObject& object, bool blocks, std::vector<AGraphic*>& out) {
    if (!object.ActiveSelf() || !blocks) return;
    object.ForEachBehaviour<AGraphic>([&out](AGraphic& graphic) { out.push_back(&graphic); });
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        CollectGraphics(child, BlocksRaycasts(child, blocks), out);
    }
}

// The nearest object that holds both, where an object counts as holding itself: for a panel and a
// button inside it, the answer is the panel. It is nullptr when either is nullptr or they share no
// ancestor.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b) {
    for (auto* x = a; x != nullptr; x = x->Parent()) {
        for (auto* y = b; y != nullptr; y = y->Parent()) {
            if (x == y) return x;
        }
    }
    return nullptr;
}

} // namespace

Canvas* GraphicRaycaster::GetCanvas() const { return Owner().GetBehaviour<Canvas>(); }

void GraphicRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
    Canvas* canvas = GetCanvas();
    if (canvas == nullptr || !canvas->IsActiveAndEnabled()) return;
    auto& graphics = _graphics;
    graphics.clear();
    if (!Owner().ActiveInHierarchy()) return;
    // The walk only goes down from the canvas's object, so the groups above it have to be combined
    // first and passed in as the starting answer.
    CollectGraphics(Owner(), EffectiveGroupState(Owner()).blocksRaycasts, graphics);
    const IUiCamera* camera = canvas->EventCamera();
    auto& hits = _hits;
    hits.clear();
    // The index is the place in drawing order and becomes the hit's depth. Graphics skipped below
    // leave gaps, which do no harm because depths are only compared.
    for (std::size_t depth = 0; depth < graphics.size(); ++depth) {
        AGraphic* graphic = graphics[depth];
        if (!graphic->IsActiveAndEnabled() || !graphic->RaycastTarget()) continue;
        if (!graphic->Raycast(data.position, camera)) continue;
        Canvas* own = graphic->GetCanvas();
        hits.push_back(
            {&graphic->Owner(), graphic, camera, own != nullptr ? own->SortingOrder() : 0, depth, data.position});
    }
    // Nested canvases that sort on their own come above or below by their order, then the later drawn on top.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        // For hits of (order 0, depth 7), (order 5, depth 2) and (order 0, depth 3), the result is
        // order 5 first, then depth 7, then depth 3.
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
    results.insert(results.end(), hits.begin(), hits.end());
}

float BaseInput::GetAxisRaw(std::string_view) const { return 0.0f; }
bool BaseInput::GetButtonDown(std::string_view) const { return false; }

PointerInputModule::PointerInputModule(const Behaviours::IInput& device) : _deviceInput(device) {}
PointerInputModule::~PointerInputModule() = default;

BaseInput& PointerInputModule::Input() { return _override != nullptr ? *_override : _deviceInput; }

const PointerEventData* PointerInputModule::GetPointerData(std::int32_t pointerId) const {
    auto it = _pointers.find(pointerId);
    return it != _pointers.end() ? it->second.get() : nullptr;
}

// Finds the pointer's record or makes it. The created flag tells the caller that there is no
// earlier position to measure from, so the first delta must be zero and not the distance from
// wherever a new record starts.
PointerEventData& PointerInputModule::Data(std::int32_t pointerId, bool& created) {
    auto& slot = _pointers[pointerId];
    created = slot == nullptr;
    if (created) {
        slot = std::make_shared<PointerEventData>();
        slot->pointerId = pointerId;
    }
    return *slot;
}

void PointerInputModule::Process(EventSystem& system) {
    if (Input().TouchSupported() && Input().TouchCount() > 0) {
        ProcessTouches(system);
        return;
    }
    if (Input().MousePresent()) ProcessMouse(system);
}

void PointerInputModule::ProcessTouches(EventSystem& system) {
    const int count = _multiTouch ? Input().TouchCount() : std::min(1, Input().TouchCount());
    auto& hits = _hits;
    for (int i = 0; i < count; ++i) {
        const Behaviours::Touch touch = Input().GetTouch(i);
        bool created = false;
        PointerEventData& data = Data(touch.FingerId, created);
        const bool pressed = touch.Phase == Behaviours::ETouchPhase::Began;
        const bool released =
            touch.Phase == Behaviours::ETouchPhase::Ended || touch.Phase == Behaviours::ETouchPhase::Canceled;
        data.delta = created || pressed ? Vector2{} : touch.Position - data.position;
        data.position = touch.Position;
        data.time = system.Now();
        hits.clear();
        system.RaycastAll(data, hits);
        data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
        if (pressed) Press(system, data);
        if (!released) {
            Move(data, data.PointerCurrentObject());
            Drag(system, data);
            continue;
        }
        // Drag comes before Release so that the last movement still reaches the dragged object, or
        // still turns the press into a drag, before the finger's record lets go of it.
        Drag(system, data);
        Release(system, data);
        Move(data, nullptr); // a lifted finger hovers nothing
        // Erased last, because data refers to the record this map entry holds.
        _pointers.erase(touch.FingerId);
    }
}

void PointerInputModule::ProcessMouse(EventSystem& system) {
    bool created = false;
    // This record is not erased on release, so the hovered objects and the last press, which click
    // counting needs, carry over to later frames.
    PointerEventData& data = Data(MousePointerId, created);
    const Vector2 position = Input().MousePosition();
    data.delta = created ? Vector2{} : position - data.position;
    data.position = position;
    data.time = system.Now();
    auto& hits = _hits;
    hits.clear();
    system.RaycastAll(data, hits);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    if (Input().GetMouseButtonDown(0)) Press(system, data);
    if (Input().GetMouseButtonUp(0)) {
        // Delivers the movement of the release frame first. Release then empties pointerDrag, so
        // the Drag at the end of this method returns at once.
        Drag(system, data);
        Release(system, data);
    }
    Move(data, data.PointerCurrentObject());
    Drag(system, data);
}

void PointerInputModule::Press(EventSystem& system, PointerEventData& data) {
    SceneObject* current = data.PointerCurrentObject();
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    SceneObject* selectTarget = ExecuteEvents::GetEventHandler<ISelectHandler>(current);
    // Pressing where no select handler is found gives nullptr here, which clears the selection.
    if (selectTarget != system.CurrentSelectedGameObject()) system.SetSelectedGameObject(selectTarget);

    Move(data, current);
    SceneObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        current, [&](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
    // When nothing takes the press itself, the object that would take the click stands in for it,
    // so that Release can still match the two and send the click.
    if (pressed == nullptr) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);

    // Presses on the same object at 1.0 and 1.2 seconds count as 1 and 2. A third at 1.6 comes 0.4
    // after the second and starts again at 1, as the time is measured from the latest press.
    if (pressed != nullptr && pressed == Get(data.lastPress) && data.time - data.clickTime < 0.3f) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = data.time;
    data.pointerPress = RefOf(pressed);
    data.lastPress = RefOf(pressed);
    data.rawPointerPress = RefOf(current);
    data.pointerDrag = RefOf(ExecuteEvents::GetEventHandler<IDragHandler>(current));
}

void PointerInputModule::Release(EventSystem&, PointerEventData& data) {
    SceneObject* current = data.PointerCurrentObject();
    SceneObject* pressed = Get(data.pointerPress);
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
    SceneObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    SceneObject* dragged = Get(data.pointerDrag);
    // A click needs the release to be over the object that was pressed, and no drag in between,
    // since Drag clears eligibleForClick.
    if (pressed != nullptr && pressed == clickTarget && data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            pressed, [&](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
    } else if (dragged != nullptr && data.dragging) {
        // The drop is sent before OnEndDrag and before pointerDrag is emptied, so its handler can
        // still read from the record what was dragged.
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(current, [&](IDropHandler& handler) { handler.OnDrop(data); });
    }
    data.eligibleForClick = false;
    data.pointerPress = {};
    data.rawPointerPress = {};
    if (dragged != nullptr && data.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(dragged, [&](IEndDragHandler& handler) { handler.OnEndDrag(data); });
    }
    data.dragging = false;
    data.pointerDrag = {};
}

void PointerInputModule::Move(PointerEventData& data, SceneObject* current) {
    SceneObject* entered = Get(data.pointerEnter);
    if (current != nullptr && entered == current) return;
    // entered is also nullptr when the object under the pointer has been destroyed. Its parents
    // can't be reached through it any more, so the hovered list is used to send their exits.
    if (current == nullptr || entered == nullptr) {
        for (std::size_t i = data.hovered.size(); i-- > 0;) {
            ExecuteEvents::Execute<IPointerExitHandler>(
                data.hovered[i].Get(), [&](IPointerExitHandler& handler) { handler.OnPointerExit(data); });
        }
        data.hovered.clear();
        if (current == nullptr) {
            data.pointerEnter = {};
            return;
        }
    }
    // Objects that hold both the old and the new target hear nothing. Moving from one button to
    // another in the same panel exits the first and enters the second, while the panel stays
    // hovered.
    SceneObject* root = CommonRoot(entered, current);
    for (auto* object = entered; object != nullptr && object != root; object = object->Parent()) {
        ExecuteEvents::Execute<IPointerExitHandler>(object,
                                                    [&](IPointerExitHandler& handler) { handler.OnPointerExit(data); });
        std::erase_if(data.hovered, [object](const auto& ref) { return ref.Get() == object || !ref; });
    }
    data.pointerEnter = RefOf(current);
    for (auto* object = current; object != nullptr && object != root; object = object->Parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(
            object, [&](IPointerEnterHandler& handler) { handler.OnPointerEnter(data); });
        data.hovered.push_back(object->GetRef());
    }
}

void PointerInputModule::Drag(EventSystem& system, PointerEventData& data) {
    SceneObject* dragged = Get(data.pointerDrag);
    if (dragged == nullptr || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        const Vector2 moved = data.position - data.pressPosition;
        const float threshold = static_cast<float>(system.PixelDragThreshold());
        // Compares squares, which spares a square root. With a threshold of 10, a move of (6, 7)
        // gives 85 and stays a press, while (6, 8) gives 100 and starts the drag.
        if (data.useDragThreshold && moved.x * moved.x + moved.y * moved.y < threshold * threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(dragged,
                                                  [&](IBeginDragHandler& handler) { handler.OnBeginDrag(data); });
        data.dragging = true;
        // A press that became a drag is no click any more.
        data.eligibleForClick = false;
    }
    SceneObject* pressed = Get(data.pointerPress);
    // When another object took the press, such as a button inside a dragged list, it gets its
    // pointer-up now. Emptying pointerPress keeps Release from sending it a second one. An object
    // that takes both press and drag keeps its press until Release.
    if (pressed != nullptr && pressed != dragged) {
        ExecuteEvents::Execute<IPointerUpHandler>(pressed,
                                                  [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
        data.pointerPress = {};
        data.rawPointerPress = {};
    }
    ExecuteEvents::Execute<IDragHandler>(dragged, [&](IDragHandler& handler) { handler.OnDrag(data); });
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    // The canvases drawn last (highest order) are hit first.
    const auto& canvases = _ui.RootCanvases();
    // Gathered apart from results, so entries the caller already holds are neither sorted nor
    // moved.
    auto& hits = _hits;
    hits.clear();
    for (std::size_t i = canvases.size(); i-- > 0;) {
        canvases[i]->Owner().ForEachBehaviour<GraphicRaycaster>([&](GraphicRaycaster& raycaster) {
            if (raycaster.IsActiveAndEnabled()) raycaster.Raycast(data, hits);
        });
    }
    // The sort must be stable: hits of equal order keep the sequence of the walk above, with later
    // canvases first and each raycaster's own order intact.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.sortingOrder > b.sortingOrder; });
    results.insert(results.end(), hits.begin(), hits.end());
}

void EventSystem::SetSelectedGameObject(SceneObject* object) {
    if (_selecting) return; // a select notice that selects again is ignored, as re-entry would loop
    SceneObject* previous = _selected.Get();
    if (previous == object) return;
    _selecting = true;
    ExecuteEvents::Execute<IDeselectHandler>(previous, [](IDeselectHandler& handler) { handler.OnDeselect(); });
    // Stored between the two notices, so OnDeselect still sees the previous object as selected and
    // OnSelect already sees the new one.
    _selected = RefOf(object);
    ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& handler) { handler.OnSelect(); });
    _selecting = false;
}

void EventSystem::SendText(std::string_view typed) {
    ExecuteEvents::Execute<ITextInputHandler>(_selected.Get(),
                                              [typed](ITextInputHandler& handler) { handler.OnTextInput(typed); });
}

// Unscaled time, so the interval for counting clicks does not stretch or shrink with the game's
// time scale.
float EventSystem::Now() const { return static_cast<float>(_ui.Time().UnscaledTimeSinceStart()); }

void EventSystem::Update() {
    for (auto* module : _modules.Of(Owner())) {
        if (module->IsActiveAndEnabled()) {
            module->Process(*this);
            // Stops after one module, so that two active ones don't both handle the same press in
            // a frame.
            return;
        }
    }
}

} // namespace Platform::Ui
