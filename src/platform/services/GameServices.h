#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Platform::Services {

enum class EGameServicesKind { Android, Ios };
enum class ESignInResult { Success, Failure, Cancelled };

// The phone's game-account service (the store's games service, or the platform's game centre):
// signing in with or without prompts, signing out, the player's id and changes of the status.
class IGameServices {
public:
    using Answer = std::function<void(ESignInResult)>;
    using StatusChanged = std::function<void(bool signedIn)>;

    virtual ~IGameServices() = default;
    virtual EGameServicesKind Kind() const = 0;
    // With prompts allowed; the answer comes later, on the main thread.
    virtual void SignIn(Answer answer) = 0;
    // Without any prompt.
    virtual void SignInSilently(Answer answer) = 0;
    virtual void SignOut() = 0;
    virtual bool IsSignedIn() const = 0;
    // Empty while signed out.
    virtual std::string PlayerId() const = 0;
    // Told whenever the status changes, whoever changed it.
    virtual void OnStatusChanged(StatusChanged callback) = 0;
};

// No game services run headless: every sign-in fails at once.
class HeadlessGameServices final : public IGameServices {
public:
    explicit HeadlessGameServices(EGameServicesKind kind = EGameServicesKind::Android) : _kind(kind) {}
    EGameServicesKind Kind() const override { return _kind; }
    void SignIn(Answer answer) override {
        if (answer) answer(ESignInResult::Failure);
    }
    void SignInSilently(Answer answer) override {
        if (answer) answer(ESignInResult::Failure);
    }
    void SignOut() override {}
    bool IsSignedIn() const override { return false; }
    std::string PlayerId() const override { return {}; }
    void OnStatusChanged(StatusChanged) override {}

private:
    EGameServicesKind _kind;
};

} // namespace Platform::Services
