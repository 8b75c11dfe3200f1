/*
 * Builds a given number of creatures with one health-bar element each and splits the work of a
 * frame into two calls that can be measured apart. CameraFrame moves the camera and runs the
 * position systems; ListenerRun changes values on every element and runs the listener systems.
 * Both work on the same contexts and carry their progress in counters, so a new object repeats the
 * same sequence of inputs. The views count what reaches them, and Heard adds the counts up.
 */
#pragma once

// A play screen's world canvas for measuring its frame: elements owned by creatures around a moving
// camera, half of them shown and a quarter rotatable, each linked to an object whose view hears
// every value. One frame is the owners' positions, the camera-update pass and, after the values
// of every element changed, the value listeners in the play scene's order.

#include "camera/CameraModel.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/WorldCanvas/IWorldCanvasBehaviour.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "ecs/WorldCanvas/WorldCanvasExtensions.h"
#include "ecs/WorldCanvas/WorldCanvasListeners.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/hud/worldcanvas/WorldCanvasListenerSystems.h"
#include "ui/hud/worldcanvas/WorldCanvasPositionSystems.h"
#include "ui/icons/IIconDatabase.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Support::WorldCanvas {

namespace WC = Ecs::WorldCanvas;

// The view of a health bar: counts what it hears.
struct CountingView final : Platform::Engine::ABehaviour,
                            WC::IWorldCanvasBehaviour,
                            WC::IOnFlagsChangedListener,
                            WC::IOnLabelChangedListener,
                            WC::IOnLevelChangedListener,
                            WC::IOnNumbersChangedListener,
                            WC::IOnScreenChangedListener,
                            WC::IOnVisibleChangedListener,
                            WC::IOnColorChangedListener {
    // Each listener interface needs its own registration here. A handler whose line is missing
    // would not be reached through this entity, and the count would come out lower.
    void Link(WorldCanvasEntity& entity) override {
        entity.AddOnFlagsChangedListener(Ecs::Games::BehaviourListener<WC::IOnFlagsChangedListener>(*this));
        entity.AddOnLabelChangedListener(Ecs::Games::BehaviourListener<WC::IOnLabelChangedListener>(*this));
        entity.AddOnLevelChangedListener(Ecs::Games::BehaviourListener<WC::IOnLevelChangedListener>(*this));
        entity.AddOnNumbersChangedListener(Ecs::Games::BehaviourListener<WC::IOnNumbersChangedListener>(*this));
        entity.AddOnScreenChangedListener(Ecs::Games::BehaviourListener<WC::IOnScreenChangedListener>(*this));
        entity.AddOnVisibleChangedListener(Ecs::Games::BehaviourListener<WC::IOnVisibleChangedListener>(*this));
        entity.AddOnColorChangedListener(Ecs::Games::BehaviourListener<WC::IOnColorChangedListener>(*this));
    }
    void OnFlagsChanged(WorldCanvasEntity&) override { ++heard; }
    void OnLabelChanged(WorldCanvasEntity&) override { ++heard; }
    void OnLevelChanged(WorldCanvasEntity&) override { ++heard; }
    void OnNumbersChanged(WorldCanvasEntity&) override { ++heard; }
    void OnScreenChanged(WorldCanvasEntity&) override { ++heard; }
    void OnVisibleChanged(WorldCanvasEntity&) override { ++heard; }
    void OnColorChanged(WorldCanvasEntity&) override { ++heard; }
    // One total for all seven kinds of change; it cannot tell which kind was heard.
    std::size_t heard = 0;
};

// Satisfies the icon-id system's need for a database while every lookup comes back empty. Add
// gives the elements no icon id.
class NoIcons final : public Ui::IIconDatabase {
public:
    Ui::IconSprite Find(const Zelk::Storekeeper::ItemId&) const override { return {}; }
    Ui::IconSprite Find(const Trade::TradeItemId&) const override { return {}; }
    Ui::IconSprite Find(const std::string&) const override { return {}; }
    bool Has(const Zelk::Storekeeper::ItemId&) const override { return false; }
    bool Has(const Trade::TradeItemId&) const override { return false; }
    bool Has(const std::string&) const override { return false; }
};

class WorldCanvasFrame {
public:
    static constexpr float Width = 1920.0f;
    static constexpr float Height = 1080.0f;
    // The camera sways from side to side and back in this many frames, the same way every time.
    static constexpr int SweepFrames = 378;
    // Only x moves, between -2 and 2. Frame 0 gives x = 0, frame 63 is a sixth of the sweep and
    // gives about 1.73, and frame 189 is back near 0 on the way to the other side.
    static Platform::Vector3 LensAt(int frame) {
        const float phase = 6.2831853f * static_cast<float>(frame) / static_cast<float>(SweepFrames);
        return {std::sin(phase) * 2.0f, 10.0f, -20.0f};
    }

    // The indices are set up before Add creates the first entity, so every entity enters an
    // indexed context. A count of 0 leaves a valid frame with no elements.
    explicit WorldCanvasFrame(std::size_t count) {
        game.InitializeEntityIndices();
        structures.InitializeEntityIndices();
        actions.InitializeEntityIndices();
        map.InitializeEntityIndices();
        worldCanvas.InitializeEntityIndices();
        dudero.InitializeEntityIndices();
        _lens = &host.CreateObject("Camera");
        _lens->AddBehaviour<Platform::Cameras::Camera>().IsMain = true;
        // The same point as LensAt(0), so the sweep starts without a jump.
        _lens->LocalPosition({0.0f, 10.0f, -20.0f});
        // From 10 up and 20 back, the origin lies about 26.6 degrees below the horizontal, so a
        // 25-degree tilt aims close to the centre of the ring.
        _lens->LocalRotation(Platform::Quaternion::AngleAxis(25.0f, {1.0f, 0.0f, 0.0f}));
        numbers = std::make_shared<std::vector<double>>(std::vector<double>{100.0, 100.0});
        for (std::size_t i = 0; i < count; ++i) Add(i);
    }

    // The owners' positions and the camera-update pass, after the camera moved a little.
    void CameraFrame() {
        // Advances before use, so the first call shows frame 1. After 378 calls the counter is
        // back at 0 and the camera at its start.
        _frame = (_frame + 1) % SweepFrames;
        _lens->LocalPosition(LensAt(_frame));
        // Runs ahead of the camera pass, so that pass works with owner positions from this frame.
        // The camera itself has to be moved before either.
        follow.Execute();
        apply.CameraUpdate(canvas);
        rotate.CameraUpdate(canvas);
        place.CameraUpdate(canvas);
        turn.CameraUpdate(canvas);
    }

    // Every element's bar takes a hit and a mark, then the listeners run in the play scene's order.
    void ListenerRun() {
        // The first call gives the value 99, the flag set and level 1. Call 100 gives 100, the
        // flag cleared and level 0. The first number thus stays between 1 and 100 and never
        // reaches 0.
        ++_hits;
        (*numbers)[0] = static_cast<double>(100 - _hits % 100);
        for (WorldCanvasEntity* element : elements) {
            // All elements share this one vector, already changed above. Replacing the component
            // is still needed, because writing into the vector alone touches no element.
            element->ReplaceNumbers(numbers);
            // Set on odd calls and cleared on even ones, so it differs from the call before each
            // time.
            WC::WorldCanvasExtensions::SetFlags(*element, WC::EHealthBarFlag::Vigilant, (_hits & 1) != 0);
            element->ReplaceLevel(_hits % 50);
        }
        // The order is part of what is measured. colorId stands before color and iconId before
        // icon, so a value set from an id can still be heard in the same run.
        colorId.Execute();
        color.Execute();
        rotation.Execute();
        floats.Execute();
        iconId.Execute();
        boolean.Execute();
        target.Execute();
        icon.Execute();
        flags.Execute();
        visible.Execute();
        screen.Execute();
        numbersSystem.Execute();
        level.Execute();
        label.Execute();
    }

    // The counts are never reset. To measure one run, take the difference between the values
    // before and after it.
    std::size_t Heard() const {
        std::size_t total = 0;
        for (const CountingView* view : views) total += view->heard;
        return total;
    }

    // The same points as the shown elements, for a plain projection loop.
    std::vector<Platform::Vector3> ShownPoints() const {
        // Visibility is read at the time of the call. Right after construction with 5 elements,
        // indices 0, 2 and 4 are shown, giving three points. Recomputing Point(i) matches the
        // creatures because Add stores elements in index order and nothing here moves the owners.
        std::vector<Platform::Vector3> points;
        for (std::size_t i = 0; i < elements.size(); ++i) {
            if (elements[i]->isVisible()) points.push_back(Point(i) + Lift());
        }
        return points;
    }

    // The host, contexts, styles and icons are declared before the systems built from them, so
    // they exist first and are destroyed last. Keep new systems below what they refer to.
    Platform::Engine::SceneHost host;
    Platform::Engine::EngineTime time;
    Behaviours::HeadlessInput input;
    Behaviours::CameraModel camera{{host, time, input}};
    GameContext game;
    StructureContext structures;
    ActionsContext actions;
    MapContext map;
    WorldCanvasContext worldCanvas;
    DuderoContext dudero;
    Ui::Styles::StyleConfig styles;
    NoIcons icons;
    const Platform::Rect canvas{0.0f, 0.0f, Width, Height};
    // Shared by every element, so ListenerRun changes the value once for all.
    std::shared_ptr<std::vector<double>> numbers;
    // Pointers without ownership: the entities belong to worldCanvas and the views to objects in
    // host. The same index in both lists means the same health bar.
    std::vector<WorldCanvasEntity*> elements;
    std::vector<CountingView*> views;

    WC::SynchronizePositionSystem follow{{game, structures, actions, map}, worldCanvas};
    WC::ApplyPositionSystem apply{{camera}, worldCanvas};
    WC::UpdateRotatableObjectSystem rotate{worldCanvas};
    WC::SynchronizeUiPositionSystem place{worldCanvas};
    WC::SynchronizeUiRotationSystem turn{worldCanvas};

    WC::OnColorIdChangedWorldCanvasSystem colorId{{styles}, worldCanvas};
    WC::OnColorChangedWorldCanvasSystem color{worldCanvas};
    WC::OnRotationChangedWorldCanvasSystem rotation{worldCanvas};
    WC::OnFloatChangedWorldCanvasSystem floats{worldCanvas};
    WC::OnIconIdChangedWorldCanvasSystem iconId{{icons}, worldCanvas};
    WC::OnBooleanChangedWorldCanvasSystem boolean{worldCanvas};
    WC::OnDuderoTargetChangedWorldCanvasSystem target{{worldCanvas, dudero}};
    WC::OnIconChangedWorldCanvasSystem icon{worldCanvas};
    WC::OnFlagsChangedWorldCanvasSystem flags{worldCanvas};
    WC::OnVisibleChangedWorldCanvasSystem visible{worldCanvas};
    WC::OnScreenChangedWorldCanvasSystem screen{worldCanvas};
    WC::OnNumbersChangedWorldCanvasSystem numbersSystem{worldCanvas};
    WC::OnLevelChangedWorldCanvasSystem level{worldCanvas};
    WC::OnLabelChangedWorldCanvasSystem label{worldCanvas};

private:
    // The bar stands above the creature's feet.
    static Platform::Vector3 Lift() { return {0.0f, 2.0f, 0.0f}; }

    // Creatures on a ring around the spot the camera looks at, some in view, some behind it.
    static Platform::Vector3 Point(std::size_t i) {
        // A step of 2.39996 radians is about 137.5 degrees, so neighbouring indices land far apart
        // around the ring.
        const float angle = static_cast<float>(i) * 2.39996f;
        // Runs from 5 to 44 and starts over: index 39 gives 44, index 40 gives 5 again but at
        // another angle.
        const float reach = 5.0f + static_cast<float>(i % 40);
        return {reach * std::cos(angle), 0.0f, reach * std::sin(angle)};
    }

    void Add(std::size_t i) {
        GameEntity& creature = *game.CreateEntity();
        // Ids start at 100, so index 3 becomes id 103 and each creature's id is unique.
        creature.AddId(InstanceId(static_cast<std::int64_t>(100 + i)));
        creature.AddPosition(Point(i));
        WorldCanvasEntity& element = *worldCanvas.CreateEntity();
        // The element knows its creature by id only; the context added next says which context
        // that id belongs to.
        element.AddOwner(creature.id().Value);
        element.AddContext(WC::EEcsContext::Game);
        element.AddElementType(WC::EWorldCanvasUiType::HealthBar);
        element.AddOffset(Lift());
        element.AddUiOffset(Platform::Vector2{0.0f, 12.0f});
        // A vector of its own for each element, unlike the shared numbers, so setting a flag on
        // one bar leaves the others alone.
        element.AddFlags(std::make_shared<std::vector<bool>>(8, false));
        element.AddLabel("Raider");
        // Of 8 elements, 0, 2, 4 and 6 start shown and 0 and 4 are rotatable, so every rotatable
        // one starts out shown.
        element.isVisible(i % 2 == 0);
        element.isRotatable(i % 4 == 0);
        Platform::Engine::SceneObject& object = host.CreateObject("HealthBar");
        auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
        auto& view = object.AddBehaviour<CountingView>();
        // Nothing else in this class subscribes the view, so without this call Heard would miss
        // the element.
        view.Link(element);
        element.AddIconBehaviour(object.GetBehaviourRefTo(view), object.GetBehaviourRefTo(rect));
        elements.push_back(&element);
        views.push_back(&view);
    }

    Platform::Engine::SceneObject* _lens = nullptr;
    int _frame = 0;
    int _hits = 0;
};

} // namespace Support::WorldCanvas
