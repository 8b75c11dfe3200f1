/*
 * Fills a slot machine's reels with pooled cells and scrolls each drawn reel with its own
 * coroutine. OpenPanel appends the cells to the data's RewardItems, StartSpinning turns each
 * reel's cells into a routine, and Clear hands them back to the pool before the next OpenPanel.
 * The two steps share the reel number as their index, so the lists in the data and in the view
 * have to stay in line.
 */
#include "economy/offers/spinner/SlotMachineProcessorView.h"

#include "creatures/sound/SoundContextExtensions.h"
#include "economy/offers/spinner/AHolderSlotMachinePanelView.h"
#include "economy/offers/spinner/SlotMachineData.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Scheduler.h"
#include "ui/framework/styles/UiButtonBehaviour.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Ui::Offers {

namespace {

using Platform::Engine::Ref;

// What one reel's spin needs, copied when it starts: the routine may outlive the roll (a later
// Clear does not stop it), so it keeps handles that read as gone rather than the roll's data.
struct ReelSpin {
    std::int32_t steps = 0;
    std::int32_t pickedIndex = 0;
    std::int32_t container = 0;
    bool playsSpinSound = false;
    Ref<Platform::Ui::RectTransform> strip;
    std::vector<Ref<SlotMachineItem>> cells;
    SoundContext* sound = nullptr;
};

void Play(SoundContext* sound, const char* clip) {
    if (sound != nullptr) Ecs::Sound::SoundContextExtensions::Play(*sound, clip, Ecs::Sound::ESoundType::Sound, 0.0f);
}

void MoveStrip(const Ref<Platform::Ui::RectTransform>& strip, const Platform::Vector2& position) {
    if (Platform::Ui::RectTransform* rect = strip.Get()) rect->AnchoredPosition(position);
}

void PlaceCell(const Ref<SlotMachineItem>& cell, float y) {
    if (SlotMachineItem* live = cell.Get()) live->SetPosition(0.0f, y);
}

// One reel, a step a frame: the strip eases down by whole cells, and each whole cell passed moves
// the cell that left the bottom to the top, so the strip never needs more cells than the reel has.
Platform::Tasks::Task<> SpinRoutine(AHolderSlotMachinePanelView& view, ReelSpin spin) {
    // Reel 0 takes the view's duration and reel 2 takes 0.5 longer. The number of turns does not
    // grow with the delay, so later reels cover their turns more slowly.
    const float duration = view.Duration + static_cast<float>(spin.container) * SlotMachineProcessorView::ReelDelay;
    const float step = view.CellSize + view.Offset;
    const auto count = static_cast<std::int32_t>(spin.cells.size());
    MoveStrip(spin.strip, {0.0f, 0.0f});
    for (std::int32_t j = 0; j < count; ++j) {
        if (SlotMachineItem* cell = spin.cells[static_cast<std::size_t>(j)].Get()) {
            cell->ForceAnchorCenter();
            cell->SetSize(view.CellSize);
            // Cell j starts j steps above the strip's origin, so lowering the strip by j steps
            // brings that cell to the origin.
            cell->SetPosition(0.0f, step * static_cast<float>(j));
        }
    }
    for (const Ref<Platform::Engine::SceneObject>& spacer : view.EmptyElements)
        if (Platform::Engine::SceneObject* live = spacer.Get()) live->SetAsLastSibling();
    const Platform::Ui::RectTransform* stripRect = spin.strip.Get();
    const Platform::Vector2 start = stripRect != nullptr ? stripRect->AnchoredPosition() : Platform::Vector2{};
    const Platform::Vector2 destination{start.x, start.y - step * static_cast<float>(spin.steps)};
    const Platform::Tween::AnimationCurve curve = view.Curve;
    float elapsed = 0.0f;
    std::int32_t previous = 0;
    // Time is added inside the loop, so the last pass evaluates the curve at slightly more than 1.
    while (elapsed <= duration) {
        elapsed += view.Time().DeltaTime();
        // A spin of no length (a view set so) is at its end at once rather than dividing by zero.
        const float travelled = duration > 0.0f ? curve.Evaluate(elapsed / duration) : 1.0f;
        const auto passed = static_cast<std::int32_t>(travelled * static_cast<float>(spin.steps));
        // A curve that dips back gives a smaller number here and moves no cell, so a cell is not
        // recycled twice for the same step. The count check keeps the modulo below from dividing
        // by zero on an empty reel.
        if (passed > previous && count > 0) {
            // A long frame can pass several cells, so each is moved in turn. With 5 cells, s = 1
            // lifts cell 0 to 5 steps, right above cell 4, and s = 6 lifts it to 10. In a spin of
            // 17 steps cell 2 is last moved at s = 13, to 17 steps up, which is where the strip's
            // descent ends.
            for (std::int32_t s = previous + 1; s <= passed; ++s)
                PlaceCell(spin.cells[static_cast<std::size_t>((s - 1) % count)],
                          step * static_cast<float>(s + count - 1));
            previous = passed;
            // At most one sound a frame, however many cells were passed in it.
            if (spin.playsSpinSound) Play(spin.sound, SlotMachineProcessorView::SpinSound);
        }
        // Only the strip's position is clamped: a curve value above 1 must not carry it past its
        // destination.
        const float share = std::clamp(travelled, 0.0f, 1.0f);
        MoveStrip(spin.strip,
                  {start.x + (destination.x - start.x) * share, start.y + (destination.y - start.y) * share});
        co_await view.RoutineScheduler().WaitForFrames(1, view.RoutineLifetime());
    }
    // Each reel runs this ending by itself, so the end texts are first set when the shortest spin
    // stops, and the reward sound plays once per reel.
    view.Refresh(true);
    // An empty reel has a count of 0 and so marks no prize.
    if (spin.pickedIndex >= 0 && spin.pickedIndex < count) {
        if (SlotMachineItem* prize = spin.cells[static_cast<std::size_t>(spin.pickedIndex)].Get()) {
            prize->SetBoardColor(true);
            prize->ShowGlow();
        }
    }
    view.SetTextEnd();
    Play(spin.sound, SlotMachineProcessorView::RewardSound);
}

} // namespace

// With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
std::int32_t SlotMachineProcessorView::Turns(float duration) {
    // Half to even, as the engine rounds.
    return static_cast<std::int32_t>(std::nearbyint(duration));
}

// Strips and spacers are read with one reel number, so the shorter list is the bound that keeps
// both lookups in range.
std::size_t SlotMachineProcessorView::DrawnReels(const AHolderSlotMachinePanelView& view) {
    return std::min(view.ItemContainers.size(), view.EmptyElements.size());
}

void SlotMachineProcessorView::OpenPanel(AHolderSlotMachinePanelView& view, SlotMachineData& data) {
    const std::size_t reels = data.Items.size();
    // Frames are switched both ways: a roll of two reels hides the third frame, and a later roll
    // of three shows it again.
    for (std::size_t i = 0; i < view.Spinners.size(); ++i)
        if (Platform::Engine::SceneObject* frame = view.Spinners[i].Get()) frame->SetActive(i < reels);
    const std::size_t drawn = DrawnReels(view);
    for (std::size_t i = 0; i < reels; ++i) {
        // An entry is added even for a reel that is not drawn, so RewardItems keeps the same
        // indices as Items.
        std::vector<SlotMachineItem*>& cells = data.RewardItems.emplace_back();
        if (i >= drawn) continue;
        const std::vector<Trade::LootBoxItem>& items = data.Items[i];
        Platform::Ui::RectTransform* strip = view.ItemContainers[i].Get();
        Platform::Engine::SceneObject* parent = strip != nullptr ? &strip->Owner() : nullptr;
        cells.reserve(items.size());
        for (const Trade::LootBoxItem& item : items) {
            SlotMachineItem& cell = _pool.Get(parent);
            cell.Build(item.Item, item.Quantity);
            cells.push_back(&cell);
        }
        if (Platform::Engine::SceneObject* spacer = view.EmptyElements[i].Get()) {
            // Four items show the spacer and make five elements in the strip; three items hide it
            // and stay three. An empty reel counts as even and shows it.
            spacer->SetActive(items.size() % 2 == 0);
            spacer->SetAsLastSibling();
        }
    }
}

void SlotMachineProcessorView::StartSpinning(AHolderSlotMachinePanelView& view, SlotMachineData& data,
                                             const std::vector<std::int32_t>& indices) {
    view.SetTextStart();
    const std::size_t drawn = std::min({DrawnReels(view), indices.size(), data.RewardItems.size()});
    for (std::size_t reel = 0; reel < drawn; ++reel) {
        const auto index = static_cast<std::int32_t>(reel);
        StartAnimation(index, indices[reel], index, view, data);
    }
}

void SlotMachineProcessorView::StartAnimation(std::int32_t reel, std::int32_t pickedIndex, std::int32_t container,
                                              AHolderSlotMachinePanelView& view, SlotMachineData& data) {
    // The reel chooses the cells and whether the spin sounds, the container chooses the strip and
    // the delay. StartSpinning passes one number for both, but other callers may not, so each is
    // checked on its own.
    if (reel < 0 || static_cast<std::size_t>(reel) >= data.RewardItems.size()) return;
    if (container < 0 || static_cast<std::size_t>(container) >= DrawnReels(view)) return;
    const std::vector<SlotMachineItem*>& cells = data.RewardItems[static_cast<std::size_t>(reel)];
    ReelSpin spin;
    // Whole turns bring every cell back to its place, so only the index decides where the reel
    // stops: 5 cells, a duration of 3 and index 2 give 2 + 3 * 5 = 17 steps.
    spin.steps = pickedIndex + Turns(view.Duration) * static_cast<std::int32_t>(cells.size());
    spin.pickedIndex = pickedIndex;
    spin.container = container;
    spin.playsSpinSound = reel == SoundingReel;
    spin.strip = view.ItemContainers[static_cast<std::size_t>(container)];
    spin.cells.reserve(cells.size());
    for (SlotMachineItem* cell : cells) spin.cells.push_back(cell->Owner().GetBehaviourRefTo(*cell));
    spin.sound = &_sound.Context();
    view.StartRoutine(SpinRoutine(view, std::move(spin)));
}

void SlotMachineProcessorView::Clear(AHolderSlotMachinePanelView& view, SlotMachineData& data) {
    view.Refresh(false);
    for (std::vector<SlotMachineItem*>& reel : data.RewardItems) {
        for (SlotMachineItem* cell : reel) _pool.Return(*cell);
        reel.clear();
    }
    // OpenPanel appends its entries, so any left here would push the next roll's cells to the
    // wrong indices.
    data.RewardItems.clear();
    data.RewardItemsBuffer.clear();
}

} // namespace Ui::Offers
