/*
 * Runs the screen for a player controlling a turret. TurretHudPanel turns button and touch events
 * into presenter events; TurretHudPanelModel answers them by changing the turret, its target and
 * the radar, and writes icon and ammo back to the presenter, from which the panel updates its
 * elements. TurretRotationHandler separately turns screen drags into turret rotation. They share
 * the presenter's Target, the id of the manned turret, which must be set before OnOpen fires and
 * is cleared on close. TurretHudWindow assembles the panels and passes the turret id in.
 */
#include "ui/hud/turret/TurretHud.h"

#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Radar/RadarContext.h"
#include "ecs/Radar/RadarEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/builders/ItemsContextExtension.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/download/DownloadButtonPanel.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/IconWidgets.h"
#include "ui/elements/widgets/TextWidgets.h"
#include "ui/elements/widgets/TouchWidgets.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/guidance/hints/panels/HintPanels.h"
#include "ui/hud/arena/ArenaHudPanel.h"
#include "ui/hud/hints/TutorialMessagePanel.h"
#include "ui/hud/panels/ActionsHudPanel.h"
#include "ui/hud/worldcanvas/WorldCanvasPanel.h"
#include "ui/icons/IIconDatabase.h"
#include "ui/touch/TapToGoPanel.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace Ui::TurretHud {

using Ecs::Duderos::DuderoContextExtensions;

// Each handler takes its own share of the alive flag, so it can still check the flag after the
// model is destroyed and then leaves the dead object alone.
TurretHudPanelModel::TurretHudPanelModel(const TurretHudPanelModelNeeds& needs) : Keeps(needs) {
    using Dudero::Delegate;
    _presenter.OnAttackTouch.Subscribe(
        Delegate<void(const Ui::Hud::TouchEvent&)>::Of(*this,
                                                       [alive = _alive, this](const Ui::Hud::TouchEvent& touch) {
                                                           if (*alive) OnAttack(touch);
                                                       }),
        false);
    _presenter.OnSwitchTarget.Subscribe(Delegate<void()>::Of(*this, [alive = _alive, this] {
        if (*alive) OnSwitchTarget();
    }));
    _presenter.OnClose.Subscribe(Delegate<void()>::Of(*this, [alive = _alive, this] {
        if (*alive) OnClose();
    }));
    _presenter.OnOpen.Subscribe(Delegate<void()>::Of(*this, [alive = _alive, this] {
        if (*alive) OnOpen();
    }));
}

TurretHudPanelModel::~TurretHudPanelModel() { *_alive = false; }

// Null covers both no turret chosen and an id whose entity is gone, so callers need a single
// check.
GameEntity* TurretHudPanelModel::Turret() const {
    const InstanceId& id = _presenter.Target.Value();
    if (id == InstanceId::None()) return nullptr;
    return GetEntityWithId(_game, id);
}

void TurretHudPanelModel::OnOpen() {
    GameEntity* turret = Turret();
    // A turret without an active weapon is not taken over: control, radar and close button stay as
    // they are.
    if (turret == nullptr || !turret->hasWeaponActive()) return;
    if (ItemsEntity* weapon = GetEntityWithItemInstanceId(_items, turret->weaponActive().Id)) {
        _presenter.WeaponIcon.Value(weapon->hasItemId() ? weapon->itemId().Id.Value() : std::string());
        // A weapon without magazines (a blade) has no rounds to show.
        if (weapon->hasWeaponMagazine() && weapon->hasAdditionalWeaponMagazine())
            _presenter.AmmoCount.Value(Ecs::Storekeeper::ItemsContextExtension::GetMagazineValue(*weapon));
    }
    // Reached even if the weapon's item entity was not found; just the icon and the ammo count go
    // without an update then.
    turret->isControlledByPlayer(true);
    ActivateTurretRadar(turret->id().Value);
    // Sends the current visibility out again so that the close button's element is brought in line
    // with it.
    _presenter.IsVisibleCloseButton.Fire();
}

void TurretHudPanelModel::OnAttack(const Ui::Hud::TouchEvent& touch) {
    if (GameEntity* turret = Turret()) Ui::Hud::HoldAttack(*turret, touch);
}

void TurretHudPanelModel::OnSwitchTarget() {
    GameEntity* turret = Turret();
    // Both components are needed: the list to step through and the current target as the place to
    // step from.
    if (turret == nullptr || !turret->hasVisionList() || !turret->hasAttackTarget()) return;
    const auto& seen = turret->visionList().List;
    const InstanceId current = turret->attackTarget().Id;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // If the current target is no longer in the list, the loop ends without a match and the
        // target stays.
        if (seen[i].Id != current) continue;
        // Steps to the next entry and wraps round: with three seen and the last one (index 2)
        // targeted, (2 + 1) % 3 gives 0, the first. A single entry selects itself. The modulo
        // cannot meet a zero size, since the loop does not run on an empty list.
        turret->ReplaceAttackTarget(seen[(i + 1) % seen.size()].Id);
        return;
    }
}

void TurretHudPanelModel::OnClose() {
    // Must come before Target is cleared below, because Turret() finds the entity through it.
    if (GameEntity* turret = Turret()) {
        turret->isAutoAttack(false);
        turret->isControlledByPlayer(false);
        DeactivateTurretRadar(turret->id().Value);
    }
    _presenter.Target.Value(InstanceId::None());
    // Done even when the turret has vanished, so the player still leaves the interaction mode and
    // the window still closes.
    if (GameEntity* player = _game.playerEntity()) player->isInteractableMode(false);
    _windows.RootWindow();
}

namespace {

RadarEntity* FirstOwnedBy(RadarContext& radar, const InstanceId& owner) {
    // Where an owner has several radar entities, the first one in the index stands for it.
    const auto& owned = GetEntitiesWithOwner(radar, owner);
    return owned.Empty() ? nullptr : *owned.begin();
}

// The turret's radar icon is not owned by the turret itself. The way there has two steps: the
// action entity that targets the turret, then the radar entity owned by that action entity. A
// missing link at either step gives null.
RadarEntity* TurretIconOf(RadarContext& radar, ActionsContext& actions, const InstanceId& turret) {
    const auto& marks = GetEntitiesWithActionTarget(actions, turret);
    if (marks.Empty()) return nullptr;
    ActionsEntity& mark = **marks.begin();
    return mark.hasId() ? FirstOwnedBy(radar, mark.id().Value) : nullptr;
}

} // namespace

// Moves the radar over to the turret: the camera settings take the turret's id, the player's own
// icon is hidden, and the turret's icon takes on the player's picture at the manned scale.
// DeactivateTurretRadar reverses each of these, so a change here needs its counterpart there.
void TurretHudPanelModel::ActivateTurretRadar(const InstanceId& turret) {
    if (_radar.hasCameraSettings()) {
        // Copied out before the component that holds it is replaced, so the camera stays the same
        // while the followed id and the angle offset change.
        const InstanceId camera = _radar.cameraSettings().Camera;
        _radar.ReplaceCameraSettings(turret, camera, TurretAngleOffset);
    }
    if (GameEntity* player = _game.playerEntity(); player != nullptr && player->hasId())
        if (RadarEntity* icon = FirstOwnedBy(_radar, player->id().Value)) icon->isActive(false);
    if (RadarEntity* icon = TurretIconOf(_radar, _actions, turret)) {
        icon->ReplaceScale(Platform::Vector2{MannedScale, MannedScale});
        icon->ReplaceIcon(_icons.Find(std::string(PlayerIcon)));
    }
}

void TurretHudPanelModel::DeactivateTurretRadar(const InstanceId& turret) {
    GameEntity* player = _game.playerEntity();
    // Read again here instead of being remembered from activation, so the radar returns to
    // whichever entity is the player now.
    const InstanceId playerId = player != nullptr && player->hasId() ? player->id().Value : InstanceId::None();
    if (_radar.hasCameraSettings()) {
        const InstanceId camera = _radar.cameraSettings().Camera;
        _radar.ReplaceCameraSettings(playerId, camera, PlayerAngleOffset);
    }
    if (RadarEntity* icon = FirstOwnedBy(_radar, playerId)) icon->isActive(true);
    if (RadarEntity* icon = TurretIconOf(_radar, _actions, turret)) {
        icon->ReplaceScale(Platform::Vector2{1.0f, 1.0f});
        icon->ReplaceIcon(_icons.Find(std::string(TurretIcon)));
    }
}

::Behaviours::ESwipeDirection TurretRotationHandler::GetSwipeDirection(float dx, float dy) {
    using ::Behaviours::ESwipeDirection;
    // The larger movement decides: (5, 3) is Right, (-5, 3) is Left. A tie counts as vertical, so
    // (4, 4) is Up, and no movement at all gives Down, which OnScreenDrag ignores.
    if (std::fabs(dx) > std::fabs(dy)) return dx > 0.0f ? ESwipeDirection::Right : ESwipeDirection::Left;
    return dy > 0.0f ? ESwipeDirection::Up : ESwipeDirection::Down;
}

// The lambda keeps a bare pointer to this handler, so the subscription must not outlast it;
// Dispose ends it.
void TurretRotationHandler::Initialize() {
    _token = _bus.Subscribe<Ui::Hud::OnScreenDragSignal>(
        [this](const Ui::Hud::OnScreenDragSignal& signal) { OnScreenDrag(signal); });
    _subscribed = true;
}

void TurretRotationHandler::Dispose() {
    // Makes Dispose harmless before Initialize and on a second call.
    if (!_subscribed) return;
    _subscribed = false;
    // False when the bus let the token go already: nothing left to undo.
    (void)_bus.Unsubscribe<Ui::Hud::OnScreenDragSignal>(_token);
}

void TurretRotationHandler::OnScreenDrag(const Ui::Hud::OnScreenDragSignal& signal) {
    if (_presenter.Target.Value() == InstanceId::None()) return;
    const Ui::Hud::TouchEvent& touch = signal.Event;
    const double now = _time.RealtimeSinceStartup();
    // After a pause longer than DragPause this event starts a new drag: it records where the
    // finger is and turns nothing. Without that, the first step would be measured from the end of
    // the previous drag and the turret would jump.
    if (now - _lastRotate > DragPause) {
        _lastRotate = now;
        _previous = touch.Position;
        _finger = touch.Finger;
        return;
    }
    // One finger leads the drag; events from others are ignored until a pause lets a new drag
    // begin.
    if (touch.Finger != _finger) return;
    GameEntity* turret = GetEntityWithId(_game, _presenter.Target.Value());
    if (turret == nullptr || turret->isRotationLocked()) return;
    // Updated after the lock check, so while rotation is locked the time runs on, and a drag that
    // continues past the pause starts afresh instead of applying the whole distance at once.
    _lastRotate = now;
    const Platform::Vector2 delta{touch.Position.x - _previous.x, touch.Position.y - _previous.y};
    // Stored before the direction test, so that sideways drift during a vertical move is dropped
    // and not added to the next horizontal step.
    _previous = touch.Position;
    const ::Behaviours::ESwipeDirection direction = GetSwipeDirection(delta.x, delta.y);
    if (direction != ::Behaviours::ESwipeDirection::Left && direction != ::Behaviours::ESwipeDirection::Right) return;
    const int width = _screen.ScreenWidth();
    if (width <= 0) return;
    const float angle = turret->hasRotation() ? turret->rotation().Angle : 0.0f;
    // The step is the dragged share of the screen width times TurnRate and the frame time: 100
    // pixels on a 1000 pixel wide screen count as 0.1, the same as 200 on 2000.
    const float turned = angle + _time.DeltaTime() * (delta.x / static_cast<float>(width) * TurnRate);
    // fmod keeps the sign, so the stored angle lies between -360 and 360, both excluded: 370
    // becomes 10 and -370 becomes -10.
    turret->ReplaceRotation(std::fmod(turned, 360.0f));
}

TurretHudPanel::~TurretHudPanel() { *_alive = false; }

void TurretHudPanel::Dispose() { *_alive = false; }

DuderoEntity* TurretHudPanel::Child(std::string_view suffix) const {
    // Finds nothing before BindViews has stored the name and context, and nothing after Dispose,
    // so callers that test for null need no further check.
    if (_name.empty() || !*_alive || _dudero == nullptr) return nullptr;
    return DuderoContextExtensions::Find(*_dudero, _name + std::string(suffix));
}

DuderoEntity* TurretHudPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // When the element already exists, the call just activates the panel again, without binding
    // its views twice.
    if (DuderoEntity* built = UiElement()) {
        Activate();
        return built;
    }
    // Comes first because Child, used next, depends on the element's name.
    DuderoEntity* element = APanelBuilder::BuildHierarchy(context, parent);
    // The guidance pointers point at the attack button from its lower left.
    if (DuderoEntity* attack = Child(".AttackButton")) {
        attack->ReplaceQuadrant(Zelk::Extensions::EQuadrant::LeftForward, AttackQuadrantAngle);
        attack->ReplacePointerType(Ecs::Duderos::EPointerType::Arrow);
    }
    return element;
}

// Target is set first because the model's OnOpen reads it to find the turret.
void TurretHudPanel::Open(const InstanceId& turret) {
    _presenter.Target.Value(turret);
    _presenter.OnOpen.Fire();
}

void TurretHudPanel::BindViews(DuderoContext& context) {
    DuderoEntity* panel = UiElement();
    if (panel == nullptr) throw Platform::Exception("[TurretHudPanel] Views bound before the panel's element exists");
    // Stored before the subscriptions below, since Child builds each element's full name from it:
    // a panel named "P" has its attack button at "P.AttackButton".
    _name = panel->name().Value;
    _dudero = &context;
    if (DuderoEntity* attack = Child(".AttackButton"); attack != nullptr && attack->hasOnTouchSubscribers()) {
        DuderoContextExtensions::SubscribeOnTouch(
            *attack, [this, alive = _alive](DuderoEntity&, const Ui::Hud::TouchEvent& touch) {
                if (*alive) _presenter.OnAttackTouch.Value(touch);
            });
    }
    // Connects a button to a presenter event. The event is held by reference, so the presenter
    // must live as long as the subscription can fire; a button that is missing or takes no clicks
    // is passed over.
    const auto click = [this](std::string_view suffix, Dudero::EventProperty<void>& event) {
        DuderoEntity* button = Child(suffix);
        if (button != nullptr && button->hasOnClickedSubscribers())
            DuderoContextExtensions::SubscribeOnClick(*button, [&event, alive = _alive](DuderoEntity&) {
                if (*alive) event.Fire();
            });
    };
    click(".SwitchTargetButton", _presenter.OnSwitchTarget);
    click(".CloseButton", _presenter.OnClose);
    using Dudero::Delegate;
    // This handler and the next two have no flag check of their own: they reach their elements
    // through Child, which returns null after Dispose.
    _presenter.IsVisibleCloseButton.Subscribe(Delegate<void(const bool&)>::Of(*this,
                                                                              [this](const bool& visible) {
                                                                                  if (DuderoEntity* e =
                                                                                          Child(".CloseButton"))
                                                                                      e->isVisible(visible);
                                                                              }),
                                              false);
    _presenter.WeaponIcon.Subscribe(Delegate<void(const std::string&)>::Of(*this,
                                                                           [this](const std::string& icon) {
                                                                               if (DuderoEntity* e =
                                                                                       Child(".WeaponIcon"))
                                                                                   e->ReplaceIconId(icon);
                                                                           }),
                                    false);
    _presenter.AmmoCount.Subscribe(Delegate<void(const std::int32_t&)>::Of(*this,
                                                                           [this](const std::int32_t& count) {
                                                                               if (DuderoEntity* e = Child(".Ammo"))
                                                                                   e->ReplaceIndex(count);
                                                                           }),
                                   false);
}

// Nothing to do here: the model subscribes to the presenter in its own constructor.
void TurretHudPanel::BindModels() {}

// Resends the current target and then runs the model's OnOpen again, which refreshes weapon icon
// and ammo and takes control of the turret once more. With no target set, OnOpen returns at once.
void TurretHudPanel::Activate() {
    _presenter.Target.Fire();
    _presenter.OnOpen.Fire();
}

const std::array<TurretHudRow, TurretHudWindow::RowCount>& TurretHudWindow::Rows() {
    // Built once, on the first call. AddControllers goes through the rows from top to bottom, so
    // their order here is the order in which the controllers are added.
    static const std::array<TurretHudRow, RowCount> rows{{
        {"TapToGoPanel", &Add<Ui::Hud::TapToGoPanel>},
        {"WorldCanvasPanel", &Add<Ecs::WorldCanvas::WorldCanvasPanel>},
        {"TurretHudPanel", &Add<TurretHudPanel>},
        {"TutorialMessagePanel", &Add<Ui::Hints::TutorialMessagePanel>},
        {"HorizontalHintPanel", &Add<Ui::Hints::HorizontalHintPanel>},
        {"TrackingHorizontalHintPanel", &Add<Ui::Hints::TrackingHorizontalHintPanel>},
        {"DownloadButtonPanel", &Add<Ui::Download::DownloadButtonPanel>},
        {"ArenaHudPanel", &Add<Ui::Arena::ArenaHudPanel>},
    }};
    return rows;
}

// Lists rows without an Add function, which AddControllers passes over.
std::vector<std::string_view> TurretHudWindow::MissingPanels() {
    std::vector<std::string_view> missing;
    for (const TurretHudRow& row : Rows())
        if (row.Add == nullptr) missing.push_back(row.Panel);
    return missing;
}

template <typename TPanel>
void TurretHudWindow::Add(TurretHudWindow& window) {
    TPanel& panel = window.AddController<TPanel>();
    // The window remembers the turret panel alone, because Open has to hand the turret's id to it.
    if constexpr (std::is_same_v<TPanel, TurretHudPanel>) window._panel = &panel;
}

void TurretHudWindow::AddControllers() {
    for (const TurretHudRow& row : Rows())
        if (row.Add != nullptr) row.Add(*this);
}

void TurretHudWindow::Open(const std::int32_t& turret) {
    // Kept as well as passed on, because the window's element may not exist yet; BuildHierarchy
    // writes the link from it.
    _kept = InstanceId(turret);
    // The panel pointer is set by AddControllers; before that the id is just kept.
    if (_panel != nullptr) _panel->Open(_kept);
}

DuderoEntity* TurretHudWindow::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWindow::BuildHierarchy(context, parent);
    // Links the element to the turret's structure once per Open. The kept id is then cleared, so a
    // later build without a new Open leaves the link as it is; if no element came back, the id
    // waits for the next build.
    if (element != nullptr && _kept != InstanceId::None()) {
        StructureEntity* turret = GetEntityWithId(_structures, _kept);
        // A structure that is missing or unnamed still gets linked, with an empty name.
        element->ReplaceLinkStructure(_kept,
                                      turret != nullptr && turret->hasName() ? turret->name().Value : std::string());
        _kept = InstanceId::None();
    }
    return element;
}

void BuildTurretHudPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                             Platform::Tasks::MainThreadScheduler& scheduler) {
    using Platform::Ui::TemplateParts::RefTo;
    object.AddBehaviour<Platform::Ui::RectTransform>();
    // The child names below have to match the suffixes TurretHudPanel looks up, such as
    // ".CloseButton"; after a rename on one side the panel silently skips that element.
    auto& view = object.AddBehaviour<TurretHudPanelView>(tweens, scheduler);
    const auto child = [&object](const char* name) -> Platform::Engine::SceneObject& {
        return Platform::Ui::TemplateParts::ChildRect(object, name).Owner();
    };
    // Held to fire: a press and its release count, and the button reads as selected while it is
    // held, which the City's first wave waits for.
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(
        child("AttackButton").AddBehaviour<Dudero::DraggableWithSelectableWidget>()));
    for (const char* name : {"SwitchTargetButton", "CloseButton"}) {
        Platform::Engine::SceneObject& part = child(name);
        auto& widget = part.AddBehaviour<Dudero::ButtonWidget>();
        // The button component sits on the same object as its widget, and the widget is given it
        // before being listed in the view.
        widget.SetButton(part.AddBehaviour<Platform::Ui::Button>());
        view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(widget));
    }
    auto& icon = child("WeaponIcon").AddBehaviour<Ecs::Duderos::IconWidget>();
    // As with the buttons, the widget draws through a component added to its own object, here an
    // image and below a label.
    icon.SetIcon(icon.Owner().AddBehaviour<Platform::Ui::Image>());
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(icon));
    for (const char* name : {"Ammo", "Wave"}) {
        auto& label = child(name).AddBehaviour<Dudero::IndexWidget>();
        label.SetLabel(label.Owner().AddBehaviour<Platform::Ui::Label>());
        view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(label));
    }
}

} // namespace Ui::TurretHud
