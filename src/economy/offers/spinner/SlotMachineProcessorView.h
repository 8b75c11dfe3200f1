#pragma once

// How a slot machine's reels are filled with cells and spun on screen. The prizes are decided and
// given before a reel starts; a reel only scrolls down through whole turns plus the prize's index,
// recycling the cell that leaves the bottom to the top, and stops with the prize at its origin.

#include "economy/offers/spinner/ISlotMachineProcessorView.h"
#include "economy/offers/spinner/SlotMachineItem.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <vector>

class SoundContext;

namespace Shared {
class SoundContextProvider;
}

namespace Ui::Offers {

class AHolderSlotMachinePanelView;
struct SlotMachineData;

// What SlotMachineProcessorView keeps.
struct SlotMachineProcessorViewNeeds {
    ::Shared::SoundContextProvider& _sound;
    SlotMachineItem::Pool& _pool;
};

class SlotMachineProcessorView final : public ISlotMachineProcessorView,
                                       private Platform::Di::Keeps<SlotMachineProcessorViewNeeds> {
public:
    static constexpr const char* SpinSound = "SlotMachine.RewardSpin";
    static constexpr const char* RewardSound = "SlotMachine.SlotReward";
    // Each later reel spins this much longer.
    static constexpr float ReelDelay = 0.25f;
    // The one reel that sounds while it spins.
    static constexpr std::int32_t SoundingReel = 2;

    using Injection = Platform::Di::Interfaces<ISlotMachineProcessorView>;
    using Keeps::Keeps;

    void OpenPanel(AHolderSlotMachinePanelView& view, SlotMachineData& data) override;
    void StartSpinning(AHolderSlotMachinePanelView& view, SlotMachineData& data,
                       const std::vector<std::int32_t>& indices) override;
    void StartAnimation(std::int32_t reel, std::int32_t pickedIndex, std::int32_t container,
                        AHolderSlotMachinePanelView& view, SlotMachineData& data);
    // The cells back to the pool and the prizes forgotten; running spins go on.
    void Clear(AHolderSlotMachinePanelView& view, SlotMachineData& data) override;

    // Whole turns of every reel: the view's duration rounded half to even.
    static std::int32_t Turns(float duration);
    // The number of reels the view can draw: as many as it has strips and spacers. Reels beyond
    // them are rolled and given but not drawn.
    static std::size_t DrawnReels(const AHolderSlotMachinePanelView& view);
};

} // namespace Ui::Offers
