#pragma once

// Least forms of the three account popups, which the options panel calls: they refuse, logged,
// until they are built.

namespace Ui::Windows {

// Asks the player to connect a game account for cloud saves; refused, logged, until it is built.
class SaveAccountConnectionPopupBuilder {
public:
    virtual ~SaveAccountConnectionPopupBuilder() = default;
    virtual void BuildPopup();
};

// Asks the player to confirm disconnecting the account; refused, logged, until it is built.
class DisconnectAccountPopupBuilder {
public:
    virtual ~DisconnectAccountPopupBuilder() = default;
    virtual void BuildPopup();
};

// Tells the player the internet is out of reach; refused, logged, until it is built.
class NoInternetPopupBuilder {
public:
    virtual ~NoInternetPopupBuilder() = default;
    virtual void BuildPopup();
};

} // namespace Ui::Windows
