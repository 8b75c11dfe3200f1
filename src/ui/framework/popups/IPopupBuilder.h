#pragma once

namespace Tarvesk::Windows {
class IWindowOpener;
}

namespace Ui::Popup {

struct PopupData;

// How features show a popup made of blocks: Create, the block methods, then Flush, all in one go.
class IPopupBuilder {
public:
    virtual ~IPopupBuilder() = default;
    // Starts a popup; returns this builder so block methods chain on it.
    virtual IPopupBuilder& Create() = 0;
    // Ends the popup and opens it now or queues it as a deferred message; the builder is free
    // again at once.
    virtual void Flush(bool showImmediate, bool isSingle) = 0;
    // The popup under construction, which the block methods add to; none while idle.
    virtual PopupData* Current() const = 0;
    // Closes the popup window: the first action of every closing block.
    virtual Tarvesk::Windows::IWindowOpener& WindowOpener() const = 0;
};

} // namespace Ui::Popup
