#include "app/script/ScriptPlayer.h"

#include "app/script/GameState.h"
#include "app/script/IGameQueries.h"
#include "app/script/ScriptGame.h"

#include "ai/npc/entities/NpcContextProvider.h"
#include "ai/npc/keys/ENpcState.h"
#include "economy/store/shop/ShopButtonsProvider.h"
#include "economy/store/shop/deals/ADealButton.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "platform/di/Container.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/nav/NavPath.h"
#include "platform/nav/NavigationService.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "ui/controls/TouchAnchoredJoystickPanel.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/WindowLookup.h"
#include "ui/framework/windows/keys/IWindow.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/framework/windows/panels/APanelBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>

namespace Ecs::Bootstrap::Script {

namespace {

// The event of a finger that went down on the object at a screen point.
std::shared_ptr<Platform::Ui::PointerEventData> FingerAt(Platform::Engine::SceneObject& target,
                                                         Platform::Vector2 centre) {
    auto data = std::make_shared<Platform::Ui::PointerEventData>();
    data->position = centre;
    data->pressPosition = centre;
    data->pointerCurrentRaycast.gameObject = &target;
    data->pointerCurrentRaycast.screenPosition = centre;
    data->pointerPressRaycast = data->pointerCurrentRaycast;
    return data;
}

constexpr float Pi = 3.14159265358979f;

std::string Metres(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

// Sticks this close in angle are one stick held.
constexpr float HeldStickAngle = 0.02f;

float Angle(Platform::Vector2 v) { return std::atan2(v.y, v.x); }

// The angle brought into -pi..pi.
float Wrapped(float angle) {
    while (angle > Pi) angle -= 2.0f * Pi;
    while (angle < -Pi) angle += 2.0f * Pi;
    return angle;
}

Platform::Vector2 Turned(Platform::Vector2 v, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {v.x * c - v.y * s, v.y * c + v.x * s};
}

DuderoEntity* FindElement(Platform::Di::Container& gameplay, std::string_view name) {
    return Duderos::DuderoContextExtensions::Find(gameplay.Resolve<DuderoContext>(), std::string(name));
}

float GroundDistance(const Platform::Vector3& a, const Platform::Vector3& b) {
    const float x = b.x - a.x;
    const float z = b.z - a.z;
    return std::sqrt(x * x + z * z);
}

bool TakesPress(Platform::Engine::SceneObject* object) {
    using namespace Platform::Ui;
    return ExecuteEvents::GetEventHandler<IPointerDownHandler>(object) != nullptr ||
           ExecuteEvents::GetEventHandler<IPointerClickHandler>(object) != nullptr;
}

// The topmost shown object inside an element that takes a press itself: where a finger on an element
// whose own object takes none lands (a queue slot, under its claim button). Later children are drawn
// above the earlier ones and children above their parent.
Platform::Engine::SceneObject* PressableInside(Platform::Engine::SceneObject& object) {
    for (std::size_t i = object.ChildCount(); i-- > 0;) {
        Platform::Engine::SceneObject& child = object.Child(i);
        if (!child.ActiveInHierarchy()) continue;
        if (Platform::Engine::SceneObject* found = PressableInside(child)) return found;
        using namespace Platform::Ui;
        if (ExecuteEvents::GetEventHandler<IPointerDownHandler>(&child) == &child ||
            ExecuteEvents::GetEventHandler<IPointerClickHandler>(&child) == &child)
            return &child;
    }
    return nullptr;
}

// The first object of that name at or below the given one, depth first in hierarchy order, that is
// shown.
Platform::Engine::SceneObject* ShownNamed(Platform::Engine::SceneObject& object, std::string_view name) {
    if (!object.ActiveInHierarchy()) return nullptr;
    if (object.Name() == name) return &object;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (Platform::Engine::SceneObject* found = ShownNamed(object.Child(i), name)) return found;
    }
    return nullptr;
}

// The topmost shown object at or inside the element that takes a drag itself.
Platform::Engine::SceneObject* DraggableAt(Platform::Engine::SceneObject& object) {
    using namespace Platform::Ui;
    for (std::size_t i = object.ChildCount(); i-- > 0;) {
        Platform::Engine::SceneObject& child = object.Child(i);
        if (!child.ActiveInHierarchy()) continue;
        if (Platform::Engine::SceneObject* found = DraggableAt(child)) return found;
    }
    return ExecuteEvents::GetEventHandler<IBeginDragHandler>(&object) == &object ? &object : nullptr;
}

} // namespace

// The walk's own path, searched by the location's service as the creatures' are.
class WalkPath final : public Platform::Nav::NavPath {};

struct ScriptPlayer::HeldFinger {
    std::shared_ptr<Platform::Ui::PointerEventData> data;
    Platform::Engine::Ref<Platform::Engine::SceneObject> pressed;
    std::string element;
};

ScriptPlayer::ScriptPlayer(IScriptedGame& game, Report report)
    : _game(game), _report(std::move(report)), _checks(game.Queries()) {}

// The service keeps a started path until its search returns, which the frame after its start does;
// a path still queued when the game stopped is left to the service rather than freed under it.
ScriptPlayer::~ScriptPlayer() {
    // Left to the service on purpose (above): released, not freed.
    if (!WalkPathSettled()) (void)_path.release();
}

bool ScriptPlayer::WalkPathSettled() const {
    return _path == nullptr || _path->IsDone() || _path->PipelineState() == Platform::Nav::EPathState::Created;
}

bool ScriptPlayer::Play(const std::vector<Line>& lines) {
    for (const Line& line : lines) {
        // A command's exception is the game's own failure, shown as that line's.
        Platform::Result<> ran;
        try {
            ran = Run(line.Step);
        } catch (const std::exception& error) {
            ran = Platform::Fail(error.what());
        }
        if (ran) {
            if (std::string logged = LoggedFailure(); !logged.empty()) ran = Platform::Fail(std::move(logged));
        }
        if (!ran) {
            // A logged line brings its own line end.
            std::string failure = ran.Error();
            while (!failure.empty() && (failure.back() == '\n' || failure.back() == '\r')) failure.pop_back();
            if (failure.empty()) failure = "failed"; // as a failure without words reads
            _report("line " + std::to_string(line.Number) + " failed: " + line.Text + ": " + failure);
            return false;
        }
        _report("line " + std::to_string(line.Number) + " ok: " + line.Text);
        if (_quitted) break;
    }
    return true;
}

Platform::Result<> ScriptPlayer::Run(const Command& command) {
    switch (command.Kind) {
    case ECommand::WalkTo:
        return WalkTo(command);
    case ECommand::Joystick:
        return Joystick(command);
    case ECommand::TapAction:
        return TapAction(command);
    case ECommand::Fight:
        return Fight(command.Name);
    case ECommand::Tap:
        return command.Object.empty() ? Tap(command.Name) : TapObject(command.Name, command.Object);
    case ECommand::Wait:
        return Wait(command.Seconds);
    case ECommand::WaitUntil:
        return WaitUntil(command);
    case ECommand::Expect:
        return Expect(command.Condition);
    case ECommand::SaveAndQuit: {
        Platform::Result<> saved = _game.SaveAndQuit();
        _quitted = saved.Ok();
        return saved;
    }
    case ECommand::OpenWindow:
        return OpenWindow(command.Name);
    case ECommand::Send:
        return Send(command);
    case ECommand::Order:
        return Order(command);
    case ECommand::Drag:
        return Drag(command);
    case ECommand::PressElement:
        return PressElement(command.Name);
    case ECommand::Release:
        return Release();
    case ECommand::TapDeal:
        return TapDeal(command.Name);
    case ECommand::Type:
        return Type(command.Text);
    case ECommand::TapCheat:
        return TapCheat(command.Text);
    case ECommand::Wear:
        return Wear(command);
    case ECommand::AcceptConsent:
        // Played by the start, before the first location showed: where the consent was given at
        // an earlier start, no panel showed and there was nothing to tap.
        return {};
    }
    return Platform::Fail("an unknown command");
}

Platform::Result<NpcEntity*> ScriptPlayer::CharacterRecord(const std::string& name) {
    Platform::Di::Container* project = _game.Project();
    if (project == nullptr) return Platform::Fail("no project started");
    NpcContext& records = project->Resolve<Npc::NpcContextProvider>().Context();
    NpcEntity* record = GetEntityWithNpcId(records, Npc::NpcId(name));
    if (record == nullptr) return Platform::Fail("no character " + name);
    return record;
}

// The order the companion menu gives: the character's record is told to follow or to stay, and the
// game's listeners act on it.
Platform::Result<> ScriptPlayer::Order(const Command& command) {
    const Platform::Result<NpcEntity*> record = CharacterRecord(command.Name);
    if (!record) return Platform::Fail(record.Error());
    (*record)->ReplaceNpcState(command.Order == "follow" ? Npc::ENpcState::Follow : Npc::ENpcState::Stay);
    return Frame({});
}

// A character sent elsewhere as a quest or the tutorial sends one: its record's whereabouts change,
// and it stands there from the next load of that location.
Platform::Result<> ScriptPlayer::Send(const Command& command) {
    const Platform::Result<NpcEntity*> record = CharacterRecord(command.Name);
    if (!record) return Platform::Fail(record.Error());
    (*record)->ReplaceWhereabouts(::Plan::LocationId(command.Location), command.Point);
    if (command.State) (*record)->ReplaceNpcState(*command.State);
    return Frame({});
}

Platform::Result<> ScriptPlayer::Frame(std::vector<Behaviours::Touch> touches) {
    Platform::Di::Container* project = _game.Project();
    if (project == nullptr) return Platform::Fail("no project started");
    auto& input = project->Resolve<Behaviours::HeadlessInput>();
    input.SetTouches(std::move(touches));
    const Platform::Result<> ran = _game.Frame();
    input.SetTouches({});
    input.NextFrame();
    if (!ran) return Platform::Fail("the game stopped: " + ran.Error());
    if (std::string logged = LoggedFailure(); !logged.empty()) return Platform::Fail(std::move(logged));
    return {};
}

// The line that notices an error is not always the one whose frames logged it: the frame tells.
std::string ScriptPlayer::LoggedFailure() const {
    const std::string logged = _game.LoggedError();
    if (logged.empty()) return {};
    const std::int64_t frame = _game.LoggedErrorFrame();
    return "an error was logged" + (frame < 0 ? std::string() : " in frame " + std::to_string(frame)) + ": " + logged;
}

std::int64_t ScriptPlayer::FramesFor(double seconds) const {
    const double step = _game.FrameSeconds();
    if (!(step > 0.0)) return 0;
    // A hair under a whole frame is that frame: 0.5 s at 1/60 s is 30 frames, not 31.
    return static_cast<std::int64_t>(std::ceil(seconds / step - 1e-6));
}

Platform::Result<ScriptPlayer::ScreenSpot> ScriptPlayer::ScreenPoint(std::string_view name) {
    const Platform::Result<bool> active = _game.Queries().ElementActive(name);
    if (!active) return Platform::Fail(active.Error());
    if (!*active) return Platform::Fail("element " + std::string(name) + " inactive");
    DuderoEntity* element = FindElement(*_game.Gameplay(), name);
    Platform::Ui::RectTransform* rect =
        element->hasRectTransform() ? element->rectTransform().Reference.Get() : nullptr;
    if (rect == nullptr) return Platform::Fail("element " + std::string(name) + " has no rectangle");
    const auto corners = rect->GetWorldCorners();
    ScreenSpot spot;
    spot.centre = {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
    const float width = rect->Size().x;
    spot.scale = width > 0.0f ? std::fabs(corners[2].x - corners[0].x) / width : 1.0f;
    return spot;
}

std::optional<Platform::Vector3> ScriptPlayer::TargetPosition(const std::string& name) {
    const auto found = _game.Queries().WhereIs(name);
    return found ? *found : std::nullopt;
}

// What the failure of a missing target shows: the names of the actions the location has.
std::string ScriptPlayer::ActionNamesSeen() {
    const auto names = _game.Queries().ActionNames();
    if (!names) return {};
    std::string seen;
    for (const std::string& name : *names) {
        seen += seen.empty() ? "; actions: " : ", ";
        seen += name;
    }
    return seen;
}

Platform::Vector3 ScriptPlayer::SteerPoint(const Platform::Vector3& at, const Platform::Vector3& target) {
    Platform::Nav::NavigationService* navigation = _game.Navigation();
    if (navigation == nullptr) {
        _corners.clear();
        return target;
    }
    if (_path != nullptr && _path->IsDone() && _corners.empty() && !_path->error()) {
        // The corners of the corridor the search found, without the start the player stands on.
        if (navigation->Funnel(_path->path(), _path->startPoint(), _path->endPoint(), _corners) && !_corners.empty())
            _corner = 1;
    }
    // A new path for a target that moved off: the search runs at this frame's end.
    const bool moved =
        _path != nullptr && _path->IsDone() && GroundDistance(_path->originalEndPoint(), target) > TargetMovedMetres;
    if (WalkPathSettled() && (_path == nullptr || moved)) {
        _path = std::make_unique<WalkPath>();
        _corners.clear();
        _corner = 0;
        _path->Setup(at, target);
        navigation->StartPath(*_path);
    }
    while (_corner < _corners.size() && GroundDistance(at, _corners[_corner]) <= CornerRadius) ++_corner;
    // The last corner is the mesh's point nearest the target: from there the target itself.
    if (_corner + 1 < _corners.size()) return _corners[_corner];
    return target;
}

Platform::Result<> ScriptPlayer::WalkTo(const Command& command) {
    const Platform::Result<ScreenSpot> spot = ScreenPoint(JoystickElement);
    if (!spot) return Platform::Fail(spot.Error());
    const Platform::Vector2 centre = spot->centre;
    float radius = 80.0f * spot->scale;
    if (Platform::Di::Container* gameplay = _game.Gameplay()) {
        DuderoEntity* element = FindElement(*gameplay, JoystickElement);
        Platform::Ui::RectTransform* rect = element->rectTransform().Reference.Get();
        if (auto* view = rect->Owner().GetBehaviour<Ui::Controls::TouchAnchoredJoystickPanelView>()) {
            radius = view->Radius() * spot->scale;
        }
    }
    // Each walk plans its own way.
    if (WalkPathSettled()) {
        _path.reset();
        _corners.clear();
        _corner = 0;
    }
    const std::int64_t frames = FramesFor(WalkTimeoutSeconds);
    bool pressed = false;
    std::optional<Platform::Vector2> heldStick;
    Platform::Vector2 finger = centre;
    float distance = 0.0f;
    for (std::int64_t i = 0; i <= frames; ++i) {
        const std::optional<Platform::Vector3> found = TargetPosition(command.Name);
        if (!found) {
            // Walked into an exit: the location is being left, and the walk ends with it. The finger's
            // last frame tells nothing more: the walk's end is what counts.
            const bool left = pressed && _game.Gameplay() == nullptr;
            // The lifted finger's own result tells nothing the walk's end does not.
            if (pressed) (void)Frame({{finger, Behaviours::ETouchPhase::Ended, 0, {}}});
            if (left) return {};
            return Platform::Fail("no structure or creature " + command.Name + ActionNamesSeen());
        }
        const Platform::Vector3 target = *found;
        // Walked into an exit that shows a screen first (a trip's results): the stick is gone with the
        // play screen, and the walk ends there.
        DuderoEntity* shown = FindElement(*_game.Gameplay(), JoystickElement);
        if (pressed && (shown == nullptr || !shown->isActive()))
            return Frame({{finger, Behaviours::ETouchPhase::Ended, 0, {}}});
        const Platform::Result<PlayerMotion> player = _game.Queries().Player();
        if (!player) return Platform::Fail(player.Error());
        const Platform::Vector3 at = player->Position;
        distance = GroundDistance(at, target);
        if (distance <= command.Radius) {
            if (pressed) return Frame({{finger, Behaviours::ETouchPhase::Ended, 0, {}}});
            return {};
        }
        if (i == frames) break;
        if (!pressed) {
            pressed = true;
            if (Platform::Result<> ran = Frame({{centre, Behaviours::ETouchPhase::Began, 0, {}}}); !ran) return ran;
            continue;
        }
        // The interface turns the stick's axes by the camera's angle: the stick is turned back by
        // what the last frame showed, so the player heads for the target whatever the camera does.
        const Platform::Vector3 aim = SteerPoint(at, target);
        Platform::Vector2 way{aim.x - at.x, aim.z - at.z};
        const float length = std::sqrt(way.x * way.x + way.y * way.y);
        if (length > 0.0f) way = {way.x / length, way.y / length};
        const Platform::Vector2 stick = Turned(way, -_joystickTurn);
        finger = {centre.x + stick.x * radius, centre.y + stick.y * radius};
        if (Platform::Result<> ran = Frame({{finger, Behaviours::ETouchPhase::Moved, 0, {}}}); !ran) return ran;
        // The player's wish follows the stick a frame late, so it is read only after the stick has
        // stood still for a frame: then it shows what the interface made of that very stick.
        const bool held = heldStick && std::fabs(Wrapped(Angle(stick) - Angle(*heldStick))) < HeldStickAngle;
        heldStick = stick;
        if (held) {
            const Platform::Result<PlayerMotion> moved = _game.Queries().Player();
            if (moved && moved->Desire) _joystickTurn = Wrapped(Angle(*moved->Desire) - Angle(stick));
        }
    }
    // The walk failed already; the finger's last frame only lifts it.
    if (pressed) (void)Frame({{finger, Behaviours::ETouchPhase::Ended, 0, {}}});
    return Platform::Fail("still " + Metres(distance) + " m from " + command.Name + " after " +
                          GameState::Number(WalkTimeoutSeconds) + " s");
}

Platform::Result<> ScriptPlayer::Joystick(const Command& command) {
    const Platform::Result<ScreenSpot> spot = ScreenPoint(JoystickElement);
    if (!spot) return Platform::Fail(spot.Error());
    const Platform::Vector2 centre = spot->centre;
    float radius = 80.0f * spot->scale;
    DuderoEntity* element = FindElement(*_game.Gameplay(), JoystickElement);
    if (auto* view = element->rectTransform()
                         .Reference.Get()
                         ->Owner()
                         .GetBehaviour<Ui::Controls::TouchAnchoredJoystickPanelView>()) {
        radius = view->Radius() * spot->scale;
    }
    const Platform::Vector2 finger{centre.x + command.X * radius, centre.y + command.Y * radius};
    if (Platform::Result<> ran = Frame({{centre, Behaviours::ETouchPhase::Began, 0, {}}}); !ran) return ran;
    const std::int64_t frames = FramesFor(command.Seconds);
    for (std::int64_t i = 0; i < frames; ++i) {
        if (Platform::Result<> ran = Frame({{finger, Behaviours::ETouchPhase::Moved, 0, {}}}); !ran) return ran;
    }
    return Frame({{finger, Behaviours::ETouchPhase::Ended, 0, {}}});
}

Platform::Result<> ScriptPlayer::TapAction(const Command& command) {
    // A creature that offers no action of its own (no talk, no search) is fought, which a script
    // says with its own verb.
    if (const auto names = _game.Queries().ActionNames()) {
        const bool offers = std::any_of(names->begin(), names->end(),
                                        [&](const std::string& name) { return IsActionOf(name, command.Name); });
        const auto creatures = _game.Queries().CountCreatures(command.Name);
        if (!offers && creatures && creatures->Living + creatures->Dead > 0) {
            return Platform::Fail("creature " + command.Name + " has no actions; to fight it: fight " + command.Name);
        }
    }
    const std::int64_t frames = FramesFor(ActionTimeoutSeconds);
    std::string offered = "no action offered";
    for (std::int64_t i = 0; i <= frames; ++i) {
        const auto primary = _game.Queries().PrimaryAction();
        if (!primary) return Platform::Fail(primary.Error());
        if (*primary && IsActionOf(**primary, command.Name)) return Tap(std::string(PrimaryActionElement));
        if (*primary) offered = "the action offered is " + ((*primary)->empty() ? std::string("unnamed") : **primary);
        if (i == frames) break;
        if (Platform::Result<> ran = Frame({}); !ran) return ran;
    }
    return Platform::Fail(offered + ActionNamesSeen());
}

bool ScriptPlayer::Alive(const std::string& creature) const {
    const auto creatures = _game.Queries().CountCreatures(creature);
    return creatures && creatures->Living > 0;
}

std::string_view ScriptPlayer::AttackButton() const {
    Platform::Di::Container* scene = _game.Gameplay();
    const DuderoEntity* turret = scene != nullptr ? FindElement(*scene, TurretWindowElement) : nullptr;
    return turret != nullptr && turret->isActive() ? TurretAttackElement : AttackElement;
}

// Holds the attack button while a creature of that id still lives; the player's own rule (or the
// manned turret's) picks the target and strikes whenever its weapon is free.
Platform::Result<> ScriptPlayer::Fight(const std::string& creature) {
    const auto creatures = _game.Queries().CountCreatures(creature);
    if (!creatures) return Platform::Fail(creatures.Error());
    if (creatures->Living + creatures->Dead == 0) {
        const auto found = _game.Queries().WhereIs(creature);
        if (found && *found) return Platform::Fail(creature + " is not a creature");
        return Platform::Fail("no creature " + creature + ActionNamesSeen());
    }
    if (creatures->Living == 0) return Platform::Fail("creature " + creature + " is dead already");
    // The last answer decides: one of that id coming in the frame after the others fell is a new
    // fight, not this one lost.
    bool living = true;
    const auto alive = [this, &creature, &living] { return living = Alive(creature); };
    if (Platform::Result<> tapped = Tap(std::string(AttackButton()), alive, FramesFor(FightTimeoutSeconds)); !tapped)
        return tapped;
    if (living) return Platform::Fail(creature + " still alive after " + GameState::Number(FightTimeoutSeconds) + " s");
    return {};
}

// The finger goes down on the element and comes up a frame later, as the input module would send it
// to what it hit: down to the first handler up from the element, up and click to what took the
// down. The element is aimed at by name rather than hit by a point, so elements that overlap on
// the screen (the headless interface lays few of them out) take the tap meant for them.
Platform::Result<> ScriptPlayer::Tap(const std::string& element, const std::function<bool()>& hold,
                                     std::int64_t frames) {
    const Platform::Result<ScreenSpot> spot = ScreenPoint(element);
    if (!spot) return Platform::Fail(spot.Error());
    Platform::Engine::SceneObject* target =
        &FindElement(*_game.Gameplay(), element)->rectTransform().Reference.Get()->Owner();
    return Press(target, spot->centre, "element " + element, hold, frames);
}

// The first shown object of that name inside the element, in hierarchy order, is pressed at the
// centre of its rectangle (the element's when it has none). A panel whose element has no rectangle
// of its own (the options button's) is searched in its view.
Platform::Result<> ScriptPlayer::TapObject(const std::string& element, const std::string& object) {
    const Platform::Result<bool> active = _game.Queries().ElementActive(element);
    if (!active) return Platform::Fail(active.Error());
    DuderoEntity* found = FindElement(*_game.Gameplay(), element);
    Platform::Ui::RectTransform* rect = found->hasRectTransform() ? found->rectTransform().Reference.Get() : nullptr;
    Platform::Engine::SceneObject* inside = rect != nullptr ? &rect->Owner() : PanelViewObject(*found);
    if (!*active) {
        // A panel that several windows list has one element, under the window that built it first,
        // and shows with whichever of them is open: its shown view is searched then.
        Platform::Engine::SceneObject* view = PanelViewObject(*found);
        if (view == nullptr || !view->ActiveInHierarchy()) return Platform::Fail("element " + element + " inactive");
        inside = view;
        rect = nullptr;
    }
    if (inside == nullptr) return Platform::Fail("element " + element + " has no rectangle");
    Platform::Engine::SceneObject* target = ShownNamed(*inside, object);
    if (target == nullptr) return Platform::Fail("element " + element + " shows no object " + object);
    const Platform::Ui::RectTransform* aimed = target->GetBehaviour<Platform::Ui::RectTransform>();
    if (aimed == nullptr) aimed = rect;
    if (aimed == nullptr) return Platform::Fail("object " + object + " of element " + element + " has no rectangle");
    const auto corners = aimed->GetWorldCorners();
    const Platform::Vector2 centre{(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
    return Press(target, centre, "object " + object + " of element " + element, {}, 1);
}

// The view object of the panel that built the element, or nullptr when no panel built it or its
// view is not loaded.
Platform::Engine::SceneObject* ScriptPlayer::PanelViewObject(const DuderoEntity& element) {
    if (!element.hasUiElement()) return nullptr;
    const auto* panel = dynamic_cast<const Tarvesk::Windows::APanelBuilder*>(element.uiElement().Reference.Get());
    const auto* view = panel != nullptr ? dynamic_cast<const Platform::Engine::ABehaviour*>(panel->View()) : nullptr;
    return view != nullptr ? &view->Owner() : nullptr;
}

Platform::Result<> ScriptPlayer::TapDeal(const std::string& product) {
    Platform::Di::Container* scene = _game.Gameplay();
    if (scene == nullptr) return Platform::Fail("no location is loaded to tap the deal " + product + " in");
    const std::vector<Ui::Store::ShopButtonsProvider*> shops = scene->ResolveAll<Ui::Store::ShopButtonsProvider>();
    Ui::Store::ShopButtonsProvider* shop = shops.empty() ? nullptr : shops.front();
    Platform::Ui::RectTransform* rect = nullptr;
    if (shop != nullptr) {
        for (auto* drawer : shop->ActiveElements()) {
            const Ui::Store::ShopShelfEntry* entry = shop->EntryOf(*drawer);
            auto* deal = dynamic_cast<Ui::Store::ADealButton*>(drawer);
            if (entry == nullptr || entry->Id.Value() != product || deal == nullptr) continue;
            Ui::Store::ADealButtonBehaviour* view = deal->View();
            if (view == nullptr) continue;
            Platform::Ui::Button* button = view->_button.Get();
            Platform::Engine::SceneObject& object = button != nullptr ? button->Owner() : view->Owner();
            if (!object.ActiveInHierarchy()) continue;
            rect = object.GetBehaviour<Platform::Ui::RectTransform>();
            if (rect != nullptr) break;
        }
    }
    if (rect == nullptr) return Platform::Fail("the open shop draws no deal of " + product);
    const auto corners = rect->GetWorldCorners();
    const Platform::Vector2 centre{(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
    return Press(&rect->Owner(), centre, "the deal of " + product, {}, 1);
}

Platform::Result<> ScriptPlayer::TapCheat(const std::string& label) {
    const Platform::Result<Platform::Engine::SceneObject*> button = _game.Queries().CheatButton(label);
    if (!button) return Platform::Fail(button.Error());
    auto* rect = (*button)->GetBehaviour<Platform::Ui::RectTransform>();
    if (rect == nullptr) return Platform::Fail("the cheat button " + label + " has no rectangle");
    const auto corners = rect->GetWorldCorners();
    const Platform::Vector2 centre{(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
    return Press(&rect->Owner(), centre, "the cheat button " + label, {}, 1);
}

// A finger going down moves the selection as the input module does: to the first object up from
// where it lands that takes a selection (a text field takes the keyboard's focus), away from the
// one selected before.
void ScriptPlayer::Select(Platform::Engine::SceneObject* target) {
    using namespace Platform::Ui;
    EventSystem* events = _game.Events();
    if (events == nullptr) return;
    Platform::Engine::SceneObject* selected = ExecuteEvents::GetEventHandler<ISelectHandler>(target);
    if (selected != events->CurrentSelectedGameObject()) events->SetSelectedGameObject(selected);
}

Platform::Result<> ScriptPlayer::Press(Platform::Engine::SceneObject* target, Platform::Vector2 centre,
                                       const std::string& what, const std::function<bool()>& hold,
                                       std::int64_t frames) {
    using namespace Platform::Ui;
    if (!TakesPress(target))
        if (Platform::Engine::SceneObject* inside = PressableInside(*target)) target = inside;
    auto data = std::make_shared<PointerEventData>();
    data->position = centre;
    data->pressPosition = centre;
    data->eligibleForClick = true;
    data->clickCount = 1;
    data->pointerCurrentRaycast.gameObject = target;
    data->pointerCurrentRaycast.screenPosition = centre;
    data->pointerPressRaycast = data->pointerCurrentRaycast;
    Select(target);
    Platform::Engine::SceneObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        target, [&](IPointerDownHandler& handler) { handler.OnPointerDown(*data); });
    if (pressed == nullptr) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
    if (pressed == nullptr) return Platform::Fail(what + " takes no press");
    // Held by handle across the frame: the press may close the element's window, or leave the location.
    const Platform::Engine::Ref<Platform::Engine::SceneObject> targetRef = target->GetRef();
    const Platform::Engine::Ref<Platform::Engine::SceneObject> pressedRef = pressed->GetRef();
    for (std::int64_t i = 0; i < frames; ++i) {
        if (Platform::Result<> ran = Frame({}); !ran) return ran;
        if (!hold || !hold()) break;
    }
    target = targetRef.Get();
    pressed = pressedRef.Get();
    if (target == nullptr || pressed == nullptr) return {};
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& handler) { handler.OnPointerUp(*data); });
    if (ExecuteEvents::GetEventHandler<IPointerClickHandler>(target) == pressed) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            pressed, [&](IPointerClickHandler& handler) { handler.OnPointerClick(*data); });
    }
    return Frame({});
}

Platform::Result<> ScriptPlayer::PressElement(const std::string& element) {
    using namespace Platform::Ui;
    if (_held) return Platform::Fail("a finger is down on element " + _held->element + " already");
    const Platform::Result<ScreenSpot> spot = ScreenPoint(element);
    if (!spot) return Platform::Fail(spot.Error());
    Platform::Engine::SceneObject* target =
        &FindElement(*_game.Gameplay(), element)->rectTransform().Reference.Get()->Owner();
    if (!TakesPress(target))
        if (Platform::Engine::SceneObject* inside = PressableInside(*target)) target = inside;
    const std::shared_ptr<PointerEventData> data = FingerAt(*target, spot->centre);
    Select(target);
    Platform::Engine::SceneObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        target, [&](IPointerDownHandler& handler) { handler.OnPointerDown(*data); });
    if (pressed == nullptr) return Platform::Fail("element " + element + " takes no press");
    _held = std::make_unique<HeldFinger>(HeldFinger{data, pressed->GetRef(), element});
    return Frame({});
}

Platform::Result<> ScriptPlayer::Release() {
    using namespace Platform::Ui;
    if (!_held) return Platform::Fail("no finger is down to release");
    const std::unique_ptr<HeldFinger> held = std::move(_held);
    // An object gone while the finger was down takes no release.
    if (Platform::Engine::SceneObject* pressed = held->pressed.Get())
        ExecuteEvents::Execute<IPointerUpHandler>(
            pressed, [&](IPointerUpHandler& handler) { handler.OnPointerUp(*held->data); });
    return Frame({});
}

// The finger goes down on the element's centre, starts a drag, moves the whole way in even steps, a
// frame each, and ends the drag where it stopped; no click follows a drag.
Platform::Result<> ScriptPlayer::Type(const std::string& text) {
    using namespace Platform::Ui;
    EventSystem* events = _game.Events();
    Platform::Engine::SceneObject* selected = events != nullptr ? events->CurrentSelectedGameObject() : nullptr;
    const InputField* field = selected != nullptr ? selected->GetBehaviour<InputField>() : nullptr;
    if (field == nullptr || !field->IsFocused()) return Platform::Fail("no text field has the keyboard's focus");
    // One backspace per character, not per byte: a backspace takes a whole character.
    std::size_t characters = 0;
    for (const char c : field->Text())
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    events->SendText(std::string(characters, '\b') + text + "\n");
    return Frame({});
}

Platform::Result<> ScriptPlayer::Drag(const Command& command) {
    const Platform::Result<ScreenSpot> spot = ScreenPoint(command.Name);
    if (!spot) return Platform::Fail(spot.Error());
    Platform::Engine::SceneObject& element =
        FindElement(*_game.Gameplay(), command.Name)->rectTransform().Reference.Get()->Owner();
    Platform::Engine::SceneObject* target = DraggableAt(element);
    if (target == nullptr) return Platform::Fail("element " + command.Name + " takes no drag");
    using namespace Platform::Ui;
    const Platform::Engine::Ref<Platform::Engine::SceneObject> targetRef = target->GetRef();
    const std::shared_ptr<PointerEventData> data = FingerAt(*target, spot->centre);
    const auto send = [&](auto&& deliver) {
        if (Platform::Engine::SceneObject* live = targetRef.Get()) deliver(live);
    };
    send([&](Platform::Engine::SceneObject* live) {
        ExecuteEvents::Execute<IPointerDownHandler>(live, [&](IPointerDownHandler& h) { h.OnPointerDown(*data); });
        data->dragging = true;
        ExecuteEvents::Execute<IBeginDragHandler>(live, [&](IBeginDragHandler& h) { h.OnBeginDrag(*data); });
    });
    if (Platform::Result<> ran = Frame({}); !ran) return ran;
    const Platform::Vector2 step{command.X / static_cast<float>(DragSteps), command.Y / static_cast<float>(DragSteps)};
    for (int i = 0; i < DragSteps; ++i) {
        data->delta = step;
        data->position = data->position + step;
        data->pointerCurrentRaycast.screenPosition = data->position;
        send([&](Platform::Engine::SceneObject* live) {
            ExecuteEvents::Execute<IDragHandler>(live, [&](IDragHandler& h) { h.OnDrag(*data); });
        });
        if (Platform::Result<> ran = Frame({}); !ran) return ran;
    }
    data->delta = {};
    send([&](Platform::Engine::SceneObject* live) {
        ExecuteEvents::Execute<IEndDragHandler>(live, [&](IEndDragHandler& h) { h.OnEndDrag(*data); });
        data->dragging = false;
        ExecuteEvents::Execute<IPointerUpHandler>(live, [&](IPointerUpHandler& h) { h.OnPointerUp(*data); });
    });
    return Frame({});
}

Platform::Result<> ScriptPlayer::OpenWindow(const std::string& name) {
    Platform::Di::Container* scene = _game.Gameplay();
    if (scene == nullptr) return Platform::Fail("no location is loaded to open " + name + " in");
    if (!Tarvesk::Windows::OpenWindowNamed(*scene, scene->Resolve<Tarvesk::Windows::IWindowOpener>(), name,
                                           Tarvesk::Windows::EOpenWindowType::Default))
        return Platform::Fail("the location has no window " + name);
    return Frame({});
}

Platform::Result<> ScriptPlayer::Wait(double seconds) {
    const std::int64_t frames = FramesFor(seconds);
    for (std::int64_t i = 0; i < frames; ++i) {
        if (Platform::Result<> ran = Frame({}); !ran) return ran;
    }
    return {};
}

Platform::Result<> ScriptPlayer::WaitUntil(const Command& command) {
    const std::int64_t frames = FramesFor(command.Seconds);
    CheckResult result = _checks.Evaluate(command.Condition);
    for (std::int64_t i = 0; i < frames && !result.Passed; ++i) {
        if (Platform::Result<> ran = Frame({}); !ran) return ran;
        result = _checks.Evaluate(command.Condition);
    }
    if (result.Passed) return {};
    return Platform::Fail("saw " + result.Saw + " after " + GameState::Number(command.Seconds) + " s");
}

Platform::Result<> ScriptPlayer::Expect(const Check& check) {
    const CheckResult result = _checks.Evaluate(check);
    if (result.Passed) return {};
    return Platform::Fail("saw " + result.Saw);
}

} // namespace Ecs::Bootstrap::Script
