#pragma once

// Least stand-in of the HUD's backpack-offer button, until the store's HUD buttons come: it only
// counts the re-evaluations of whether it shows that the backpack listener asks of it.

#include <cstdint>

namespace Ui::Hud {

class HudBackpackOfferButton final {
public:
    // Re-evaluates whether the button shows.
    void OnShow() { ++_evaluations; }

    std::int32_t Evaluations() const { return _evaluations; }

private:
    std::int32_t _evaluations = 0;
};

} // namespace Ui::Hud
