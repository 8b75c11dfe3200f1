// The panel object builders hand their service to every component of their kind in a new view,
// inactive ones too, and touch nothing else.

#include "ui/framework/windows/panels/PanelObjectBuilders.h"
#include "core/time/Clock.h"
#include "creatures/keys/Audio/IAudioButtonBehaviour.h"
#include "platform/engine/SceneHost.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/guidance/keys/LabelTimerBehaviour.h"
#include "ui/hud/keys/ScaleAnimationButtonBehaviour.h"
#include "ui/inventory/keys/ACellDrawerView.h"
#include "ui/inventory/keys/ParameterListBehaviour.h"

#include "platform/engine/Time.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace PanelObjectBuildersTest {
namespace {

using Platform::Engine::SceneObject;
using namespace Tarvesk::Windows;

// Every reading is zero, so tests tell one clock from another by address and not by the time it
// gives.
struct FixedClock final : Ecs::IClock {
    float Time() const override { return 0.0f; }
    std::int64_t Timestamp() const override { return 0; }
    double RealtimeTimestamp() const override { return 0.0; }
    std::int64_t GetTimestampWithOffset(float) const override { return 0; }
    std::int32_t GetTimeOffset(std::int64_t) const override { return 0; }
};

// Keeps one callback: a second Subscribe would replace the first. Count() takes a set onClick as
// the sign that the audio builder has reached this button.
struct AudioButton final : Platform::Engine::ABehaviour, Audio::IAudioButtonBehaviour {
    bool IsActive() const override { return interactable; }
    Audio::SoundId Clip() const override { return clip; }
    void Subscribe(std::function<void()> callback) override { onClick = std::move(callback); }
    void Click() const {
        // Calling an empty std::function throws std::bad_function_call, so a click before any
        // Subscribe does nothing instead.
        if (onClick) onClick();
    }

    bool interactable = true;
    Audio::SoundId clip{"Click"};
    std::function<void()> onClick;
};

// The sound request is the concrete builder's; this one writes the clips down.
struct RecordingAudioButtonPanelBuilder final : AAudioButtonPanelBuilder {
    void Play(const Audio::SoundId& clip) override { played.push_back(clip.Value()); }
    std::vector<std::string> played;
};

struct CellView final : Ui::Inventory::ACellDrawerView {
    void Redraw() override {}
};

// The handlers stay empty because Count() only compares this object's address with what each cell
// returns from Draggable().
struct Controller final : Ui::Inventory::IDraggableCellController {
    void OnSelect(Zelk::Storekeeper::CellId) override {}
    void OnBegin(Zelk::Storekeeper::CellId, Platform::Vector2) override {}
    void OnDoubleClick(Zelk::Storekeeper::CellId) override {}
    void OnDrag(Zelk::Storekeeper::CellId, Platform::Vector2) override {}
    void OnEnd(Zelk::Storekeeper::CellId, Platform::Vector2, std::optional<Zelk::Storekeeper::CellId>) override {}
};

struct Localizer final : Zelk::Localization::ILocalizedBehaviourFactory {
    std::shared_ptr<Zelk::Localization::ILocalizedBehaviour>
    Create(Zelk::Localization::LocalizationBehaviour& component, std::string, std::string) override {
        // Calls are kept in order and with repeats, so a label handed over twice would show as an
        // extra entry. The null result does not matter to Count(), which expects Initialized() to
        // hold all the same.
        made.push_back(&component);
        return nullptr;
    }
    std::vector<const Zelk::Localization::LocalizationBehaviour*> made;
};

// A view as the panel factory hands it over: inactive, with one component of every kind on the
// root and again on a grandchild under an inactive child.
struct PanelView : ::testing::Test {
    PanelView() {
        host.AddScene("Panels");
        root = &host.CreateObject("View");
        SceneObject& hidden = root->CreateChild("Hidden");
        hidden.SetActive(false);
        SceneObject& deep = hidden.CreateChild("Deep");
        // The root goes first, so in every vector index 0 is the component on the root and index 1
        // the one on Deep. The tests rely on these positions.
        for (SceneObject* object : {root, &deep}) {
            buttons.push_back(&object->AddBehaviour<AudioButton>());
            cells.push_back(&object->AddBehaviour<CellView>());
            timers.push_back(&object->AddBehaviour<Ui::Guidance::LabelTimerBehaviour>());
            labels.push_back(&object->AddBehaviour<Zelk::Localization::LocalizationBehaviour>());
            lists.push_back(&object->AddBehaviour<Ui::Inventory::ParameterListBehaviour>());
            scales.push_back(&object->AddBehaviour<Ui::Hud::ScaleAnimationButtonBehaviour>());
        }
        // Switched off last, once the tree is complete. Deep's own flag is never cleared: it is
        // inactive only through Hidden and the root, so a search that skips inactive branches
        // would miss it.
        root->SetActive(false);
    }

    // How many components of each kind have their service; the builders under test are run first.
    struct Served {
        // The order here is the order of the six numbers in the cases below; the defaulted
        // comparison covers each of them.
        std::size_t buttons, cells, timers, labels, lists, scales;
        friend bool operator==(const Served&, const Served&) = default;
    };
    // Starts from zeros and adds one per served component, so 2 means both the root's and Deep's.
    // Cells, timers, lists and scales must hold this fixture's own service: another instance of
    // the same type counts as not served. Buttons and labels offer only a yes or no.
    Served Count() const {
        Served served{};
        for (AudioButton* button : buttons) served.buttons += button->onClick ? 1 : 0;
        for (CellView* cell : cells) served.cells += cell->Draggable() == &controller ? 1 : 0;
        for (auto* timer : timers) served.timers += timer->_clock == &clock ? 1 : 0;
        for (auto* label : labels) served.labels += label->Initialized() ? 1 : 0;
        for (auto* list : lists) served.lists += list->Config() == &styles ? 1 : 0;
        for (auto* scale : scales) served.scales += scale->Settings() == &settings ? 1 : 0;
        return served;
    }

    Platform::Engine::SceneHost host;
    SceneObject* root = nullptr;
    std::vector<AudioButton*> buttons;
    std::vector<CellView*> cells;
    std::vector<Ui::Guidance::LabelTimerBehaviour*> timers;
    std::vector<Zelk::Localization::LocalizationBehaviour*> labels;
    std::vector<Ui::Inventory::ParameterListBehaviour*> lists;
    std::vector<Ui::Hud::ScaleAnimationButtonBehaviour*> scales;

    // The services stand before the builders because members are constructed in declaration order
    // and the builders take references to them. Destruction runs in reverse, so the builders go
    // first.
    FixedClock clock;
    Controller controller;
    Platform::Engine::EngineTime time;
    Localizer localizer;
    Ui::Styles::StyleConfig styles;
    Ui::Hud::ScaleAnimationSettings settings;

    RecordingAudioButtonPanelBuilder audio;
    CellDrawerPanelBuilder cellDrawers{controller, time};
    LabelTimerPanelBuilder timerLabels{clock};
    LocalizationPanelBuilder localization{localizer};
    ParameterListPanelBuilder parameterLists{styles};
    ScaleButtonPanelBuilder scaleButtons{settings};
};

// Runs the builders one by one over the same view and compares all six counts after each. A
// builder that served a foreign kind would raise a later number too soon, and one that undid
// earlier work would lower a number already at 2.
TEST_F(PanelView, EachBuilderServesEveryComponentOfItsKindAndNoOther) {
    struct Case {
        const char* name;
        IPanelObjectBuilder* builder;
        Served after; // cumulative: the builders run one after the other
    };
    // For example, after "cells" the counts are {2, 2, 0, 0, 0, 0}: the buttons keep their
    // callbacks from the step before, both cells now have the controller, and the other four kinds
    // are still untouched. Changing the order of the rows means recalculating every row after the
    // change.
    const Case cases[] = {
        {"audio", &audio, {2, 0, 0, 0, 0, 0}},          {"cells", &cellDrawers, {2, 2, 0, 0, 0, 0}},
        {"timers", &timerLabels, {2, 2, 2, 0, 0, 0}},   {"labels", &localization, {2, 2, 2, 2, 0, 0}},
        {"lists", &parameterLists, {2, 2, 2, 2, 2, 0}}, {"scales", &scaleButtons, {2, 2, 2, 2, 2, 2}},
    };
    // Without this baseline, a component that came with its service already set would pass as the
    // builder's work.
    EXPECT_EQ(Count(), (Served{}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.builder->Build(*root);
        EXPECT_EQ(Count(), c.after);
    }
    // Each label is handed over exactly once, the root's before Deep's.
    EXPECT_EQ(localizer.made, (std::vector<const Zelk::Localization::LocalizationBehaviour*>{labels[0], labels[1]}));
    // Building only subscribes; no sound is asked for until a click.
    EXPECT_TRUE(audio.played.empty());
}

// A component of none of the kinds the builders look for.
struct Plain final : Platform::Engine::ABehaviour {};

TEST_F(PanelView, AViewWithoutTheKindIsLeftAsItWas) {
    SceneObject& other = host.CreateObject("Other");
    other.CreateChild("Child").AddBehaviour<Plain>();
    for (IPanelObjectBuilder* builder : std::vector<IPanelObjectBuilder*>{
             &audio, &cellDrawers, &timerLabels, &localization, &parameterLists, &scaleButtons})
        builder->Build(other);
    // The counts catch a builder that adds a component where it finds none: the root still has
    // nothing and the child only its Plain.
    EXPECT_EQ(other.BehaviourCount(), 0u);
    EXPECT_EQ(other.Child(0).BehaviourCount(), 1u);
    EXPECT_TRUE(localizer.made.empty());
    EXPECT_EQ(Count(), (Served{})); // the other view too
}

TEST_F(PanelView, ATimerLabelThatHasAClockKeepsIt) {
    FixedClock own;
    // Set before the build, on Deep's timer only. The root's timer has no clock yet and must
    // receive the fixture's, which proves that the builder did run over this view.
    timers[1]->_clock = &own;
    timerLabels.Build(*root);
    EXPECT_EQ(timers[0]->_clock, &clock);
    EXPECT_EQ(timers[1]->_clock, &own);
}

TEST_F(PanelView, AnAudioButtonPlaysItsFirstClipOnlyWhileInteractable) {
    audio.Build(*root);
    AudioButton& button = *buttons[0];
    // Changed after Build and before the first click, yet "Click" is what plays: the clip is fixed
    // when the builder runs, while interactable is read anew at each click.
    button.clip = Audio::SoundId("Later");
    button.Click();
    button.interactable = false;
    button.Click();
    button.interactable = true;
    buttons[1]->Click();
    button.Click();
    // Four clicks give three sounds: the first plays, the second is dropped while interactable is
    // false, then the other button and this one again play theirs.
    EXPECT_EQ(audio.played, (std::vector<std::string>{"Click", "Click", "Click"}));
}

} // namespace

} // namespace PanelObjectBuildersTest
