#pragma once

// The two drawing sets: the cheat panel's, whose root is the test-helper panel's button parent, and
// the cheats popup's, whose root is the popup's container. They add nothing to their bases; they
// are apart so that the container binds each set on its own.

#include "debug/cheats/ALayoutBuilder.h"
#include "debug/cheats/APanelDrawer.h"
#include "debug/cheats/ElementBuilders.h"

namespace Ui::Cheats {

class CheatLayoutBuilder final : public ALayoutBuilder {
public:
    CheatLayoutBuilder() = default;
};

class CheatButtonBuilder final : public AButtonBuilder {
public:
    CheatButtonBuilder(Styles::UiButton::Factory& factory, CheatLayoutBuilder& layout, IIconDatabase& icons)
        : AButtonBuilder(factory, layout, icons) {}
};

class CheatToggleBuilder final : public AToggleBuilder {
public:
    CheatToggleBuilder(Styles::UiButton::Factory& factory, CheatLayoutBuilder& layout, IIconDatabase& icons)
        : AToggleBuilder(factory, layout, icons) {}
};

class CheatPanelDrawer final : public APanelDrawer {
public:
    CheatPanelDrawer(CheatButtonBuilder& button, CheatToggleBuilder& toggle, CheatLayoutBuilder& layout)
        : APanelDrawer(button, toggle, layout) {}
};

class CheatPopupLayoutBuilder final : public ALayoutBuilder {
public:
    CheatPopupLayoutBuilder() = default;
};

class CheatPopupButtonBuilder final : public AButtonBuilder {
public:
    CheatPopupButtonBuilder(Styles::UiButton::Factory& factory, CheatPopupLayoutBuilder& layout, IIconDatabase& icons)
        : AButtonBuilder(factory, layout, icons) {}
};

class CheatPopupToggleBuilder final : public AToggleBuilder {
public:
    CheatPopupToggleBuilder(Styles::UiButton::Factory& factory, CheatPopupLayoutBuilder& layout, IIconDatabase& icons)
        : AToggleBuilder(factory, layout, icons) {}
};

class CheatPopupPanelDrawer final : public APanelDrawer {
public:
    CheatPopupPanelDrawer(CheatPopupButtonBuilder& button, CheatPopupToggleBuilder& toggle,
                          CheatPopupLayoutBuilder& layout)
        : APanelDrawer(button, toggle, layout) {}
};

} // namespace Ui::Cheats
