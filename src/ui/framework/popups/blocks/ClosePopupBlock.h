#pragma once

#include "ui/framework/popups/blocks/APopupBlockBuilder.h"
#include "ui/framework/popups/blocks/PopupBlockPositions.h"

namespace Ui::Popup {

// The close cross. It comes with a full-screen background; both close the popup, then run the
// feature's actions.
class ClosePopupBlock final : public IPopupBlock {
public:
    EPopupBlock Type() const override { return EPopupBlock::CloseButton; }
    void Set(DuderoEntity& widget, APopupPositionBehaviour* parent) override;

    ECloseButtonBlockPosition Position = ECloseButtonBlockPosition::TopRight;
    PopupActions Actions;
    bool ShowButton = true;
    std::shared_ptr<PopupPressGate> Gate;
};

// A full-screen background: from a close button it closes the popup; added alone it only runs its
// own actions, on every tap.
class BackgroundPopupBlock final : public IPopupBlock {
public:
    EPopupBlock Type() const override { return EPopupBlock::Background; }
    void Set(DuderoEntity& widget, APopupPositionBehaviour* parent) override;

    PopupActions Actions;
    // Only a closing background has one.
    std::shared_ptr<PopupPressGate> Gate;
};

class ClosePopupBuilder final : public APopupBlockBuilder<ClosePopupBlock> {
public:
    ClosePopupBuilder(IPopupBuilder& parent, ClosePopupBlock& block, BackgroundPopupBlock& background)
        : APopupBlockBuilder(parent, block), _background(background) {}

    // To the cross and to its background.
    ClosePopupBuilder& SetAction(const PopupAction& action);
    // Hides or shows only the cross; the background closes either way.
    ClosePopupBuilder& ShowButton(bool showButton);

private:
    BackgroundPopupBlock& _background;
};

class BackgroundPopupBuilder final : public APopupBlockBuilder<BackgroundPopupBlock> {
public:
    using APopupBlockBuilder::APopupBlockBuilder;

    BackgroundPopupBuilder& SetAction(PopupAction action);
    // A background has nothing to show or hide.
    BackgroundPopupBuilder& ShowButton(bool) { return *this; }
};

struct ClosePopupBlockBuilderExtension {
    static ClosePopupBuilder AddCloseButton(IPopupBuilder& self, bool isVisible, ECloseButtonBlockPosition position);
};

struct BackgroundBlockBuilderExtension {
    static BackgroundPopupBuilder AddBackground(IPopupBuilder& self);
};

} // namespace Ui::Popup
