#pragma once

// What the dialogue's item lists draw into: a reward icon (a picture, "+" and an amount, and a
// corner mark with its level) and an ingredient cell (a picture, the amount held against the amount
// asked for). Their parts are set in the panel's asset.

#include "platform/engine/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"

#include <cstdint>
#include <string>

namespace Platform::Ui {
class Label;
}
namespace Ecs::Duderos {
class MarkIconWidget;
}

namespace Dialogs {

// One reward of a list: shown while it carries an entry.
class IconCountableMarkedViewBehaviour final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Image> Icon;
    Platform::Engine::Ref<Platform::Ui::Label> Count;
    // Optional: the corner mark and its level.
    Platform::Engine::Ref<Ecs::Duderos::MarkIconWidget> Mark;

    // The picture with "+" and the value; the icon shows.
    void ShowAdditive(Platform::Ui::SpriteRef sprite, std::int64_t value);
    void SetMarkAndLevel(bool mark, std::int32_t level);
    void Hide();
    bool IsShown() const;

    // What it shows, for the screens that read it back.
    const Platform::Ui::SpriteRef& Sprite() const;
    std::string CountText() const;
    bool IsMarked() const { return _mark; }
    std::int32_t MarkLevel() const { return _level; }

private:
    Platform::Ui::SpriteRef _none;
    bool _mark = false;
    std::int32_t _level = 0;
};

// One counter of items against a demand: the amount held, yellow once it reaches the amount asked
// for and gray below it, and the amount asked for. Each number is written only when it differs from
// the one last shown (none, -1, at creation and after a clear).
class BuildStationCellDrawerView final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Image> Icon;
    Platform::Engine::Ref<Platform::Ui::Label> Amount;
    Platform::Engine::Ref<Platform::Ui::Label> Demand;
    Platform::Color CompleteColor{1.0f, 0.92156863f, 0.015686275f, 1.0f}; // yellow
    Platform::Color IncompleteColor{0.5f, 0.5f, 0.5f, 1.0f};              // gray

    // The cell shows.
    void SetIcon(Platform::Ui::SpriteRef sprite);
    void SetAmount(std::int32_t demand, std::int32_t amount);
    // Forgets the numbers shown, colours the amount gray and hides the cell.
    void Clear();
    bool IsShown() const;

    const Platform::Ui::SpriteRef& Sprite() const;
    std::string AmountText() const;
    std::string DemandText() const;
    bool IsComplete() const;

private:
    Platform::Ui::SpriteRef _none;
    std::int32_t _amountValue = -1;
    std::int32_t _demandValue = -1;
};

} // namespace Dialogs
