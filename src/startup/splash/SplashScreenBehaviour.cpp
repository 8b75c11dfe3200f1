/*
 * Drives the cover from one frame subscription: Update steps the running fades, then eases the
 * shown progress toward its target. _isSplashScreen chooses between two looks. OnOverrideScreen
 * selects the location screen and has to come before Show, which reads the flag to pick the parts
 * it activates, fades and fills; DisableCover, at the end of Hide, returns to the splash look.
 * Show and Hide share one callback slot and one fade list, so starting either replaces the fade in
 * progress and drops a callback that has not run.
 */
#include "startup/splash/SplashScreenBehaviour.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace Zelk {

namespace {

// Before the project's localization has constructed the label, the key is kept as the one placed.
void ShowKey(Localization::LocalizationBehaviour* label, const std::string& key) {
    if (label == nullptr) return;
    if (label->Initialized()) {
        label->SetKey(key);
    } else {
        label->Key(key);
    }
}

// The cover names its pictures by asset key; no key is no picture.
Platform::Ui::SpriteRef SpriteNamed(const std::string& key) {
    if (key.empty()) return nullptr;
    return std::make_shared<const Platform::Ui::Sprite>(key, 0.0f, 0.0f);
}

} // namespace

namespace {

template <typename T>
void SetObjectActive(const Platform::Engine::Ref<T>& part, bool active) {
    if (T* target = part.Get()) {
        Platform::Engine::SceneObject* object = nullptr;
        if constexpr (std::is_same_v<T, Platform::Engine::SceneObject>) {
            object = target;
        } else {
            // A cast by reference: a part that is no ABehaviour throws std::bad_cast, whereas an
            // empty reference is skipped above.
            object = &dynamic_cast<Platform::Engine::ABehaviour&>(*target).Owner();
        }
        object->SetActive(active);
    }
}

} // namespace

SplashScreenBehaviour::SplashScreenBehaviour(Platform::Engine::FrameLoop& loop, SplashScreenParts parts)
    : _loop(loop), _parts(std::move(parts)) {
    // ApplyAlpha and the background fade call the curve untested, and calling an empty
    // std::function throws.
    if (!_parts.AlphaCurve) _parts.AlphaCurve = [](float t) { return t; };
    _update = _loop.OnUpdate().Subscribe([this] { Update(); });
}

SplashScreenBehaviour::~SplashScreenBehaviour() { Unsubscribe(); }

void SplashScreenBehaviour::OnDestroy() {
    Unsubscribe();
    StopFades();
}

void SplashScreenBehaviour::Unsubscribe() {
    // Zero stands for no subscription, which lets OnDestroy and the destructor both come through
    // here. The subscribed lambda holds this, so it must be gone before the object is.
    if (_update != 0) _loop.OnUpdate().Unsubscribe(_update);
    _update = 0;
}

// Selects the group that ApplyAlpha fades and the bar and label that UpdateProgress fills. With no
// location screen to take them from they are emptied, and both methods skip them.
void SplashScreenBehaviour::SetCurrentLoadingElements() {
    if (_isSplashScreen) {
        _loadingAlphaGroup = _parts.Loading;
        _loadingProgressValue = _parts.ProgressValue;
        _loadingProgressBar = _parts.ProgressBar;
    } else if (LocationLoadingScreenBehaviour* screen = _parts.LocationLoading.Get()) {
        _loadingAlphaGroup = screen->CanvasGroup;
        _loadingProgressValue = screen->ProgressValue;
        _loadingProgressBar = screen->ProgressBar;
    } else {
        _loadingAlphaGroup = {};
        _loadingProgressValue = {};
        _loadingProgressBar = {};
    }
}

void SplashScreenBehaviour::EnableAnimatedImage() {
    if (auto* fire = _parts.RawFireImage.Get()) fire->Enabled(!_parts.UseSimpleAnimation);
    if (auto* fade = _parts.RawFadeImage.Get()) fade->Enabled(_parts.UseSimpleAnimation);
}

// Here t is a position on the curve, not an opacity: Show runs it from 1 to 0 and Hide from 0 to
// 1.
void SplashScreenBehaviour::ApplyAlpha(float t) {
    const float alpha = _parts.AlphaCurve(t);
    if (auto* overground = _parts.Overground.Get()) overground->Alpha(alpha);
    if (auto* loading = _loadingAlphaGroup.Get()) loading->Alpha(alpha);
}

void SplashScreenBehaviour::ShowInstant() {
    SetCurrentLoadingElements();
    Owner().SetActive(true);
    ApplyAlpha(0.0f);
}

void SplashScreenBehaviour::Show(std::function<void()> callback) {
    SetObjectActive(_parts.Loading, _isSplashScreen);
    SetObjectActive(_parts.LocationLoading, !_isSplashScreen);
    // Must precede StartFade below, which applies its first alpha at once to the group selected
    // here.
    SetCurrentLoadingElements();
    _callback = std::move(callback);
    _currentProgress = 0.0f;
    _targetProgress = 0.0f;
    EnableAnimatedImage();
    Owner().SetActive(true);
    SetVersion(_loop.App().Version());

    StopFades();
    StartFade(
        {0.0f, _parts.Duration, 1.0f, 0.0f, 0.0f, [this](float t) { ApplyAlpha(t); }, [this] { CallCallback(); }});
}

void SplashScreenBehaviour::Hide(std::function<void()> callback) {
    _callback = std::move(callback);
    HideCover();
}

void SplashScreenBehaviour::HideCover() {
    EnableAnimatedImage();
    StopFades();
    StartFade(
        {HideDelay, _parts.Duration, 0.0f, 1.0f, 0.0f, [this](float t) { ApplyAlpha(t); }, [this] { DisableCover(); }});
    // The location picture has its own canvas and takes half the time: with a Duration of 2 it
    // finishes 1 second after the delay, the rest of the cover after 2. It has no completion step,
    // so DisableCover runs once, from the longer fade.
    if (!_isSplashScreen) {
        StartFade({HideDelay,
                   _parts.Duration * 0.5f,
                   0.0f,
                   1.0f,
                   0.0f,
                   [this](float t) {
                       LocationLoadingScreenBehaviour* screen = _parts.LocationLoading.Get();
                       if (auto* canvas = screen != nullptr ? screen->LocationBackgroundCanvas.Get() : nullptr) {
                           canvas->Alpha(_parts.AlphaCurve(t));
                       }
                   },
                   {}});
    }
}

void SplashScreenBehaviour::DisableCover() {
    CallCallback();
    Owner().SetActive(false);
    if (LocationLoadingScreenBehaviour* screen = _parts.LocationLoading.Get()) {
        if (auto* background = screen->LocationBackground.Get()) background->SetSprite(nullptr);
    }
    // Undoes the object switches of OnOverrideScreen. Which of the two images is drawn remains the
    // choice of EnableAnimatedImage, which sets the component and not its object.
    SetObjectActive(_parts.RawFadeImage, true);
    SetObjectActive(_parts.RawFireImage, true);
    SetObjectActive(_parts.LoadingContainer, true);
    SetObjectActive(_parts.GameNameContainer, true);
    _loadingAlphaGroup = {};
    _loadingProgressValue = {};
    _loadingProgressBar = {};
    _isSplashScreen = true;
}

void SplashScreenBehaviour::CallCallback() {
    // Cleared before the call, so the callback may start the next fade with a callback of its own.
    std::function<void()> callback = std::exchange(_callback, nullptr);
    if (callback) callback();
}

void SplashScreenBehaviour::SetVersion(const std::string& text) {
    LocationLoadingScreenBehaviour* screen = _parts.LocationLoading.Get();
    if (auto* version = screen != nullptr ? screen->Version.Get() : nullptr) version->Text(text);
}

void SplashScreenBehaviour::OnOverrideScreen(const std::string& image, const std::string& sceneName,
                                             const std::string& sceneDescription, bool showLogo, bool showLoading,
                                             int dangerLevel, const Ecs::Umpire::PlayerStats& playerStats,
                                             float screenYPosition) {
    _isSplashScreen = false;
    // The cover's own parts first: a cover without a location screen still changes its look.
    SetObjectActive(_parts.RawFadeImage, false);
    SetObjectActive(_parts.RawFireImage, false);
    SetObjectActive(_parts.LoadingContainer, showLoading);
    SetObjectActive(_parts.GameNameContainer, showLogo);
    LocationLoadingScreenBehaviour* found = _parts.LocationLoading.Get();
    if (found == nullptr) return;
    LocationLoadingScreenBehaviour& screen = *found;
    if (auto* background = screen.LocationBackground.Get()) {
        background->SetSprite(SpriteNamed(image));
        background->GetRectTransform().AnchoredPosition({0.0f, screenYPosition});
    }
    // The two canvases part ways here: this group follows the fade of Show, while the background
    // starts opaque and is faded only by HideCover.
    if (auto* canvas = screen.CanvasGroup.Get()) canvas->Alpha(0.0f);
    if (auto* canvas = screen.LocationBackgroundCanvas.Get()) canvas->Alpha(1.0f);
    if (!sceneName.empty()) ShowKey(screen.SceneName.Get(), sceneName);
    if (!sceneDescription.empty()) ShowKey(screen.SceneDescription.Get(), sceneDescription);
    if (auto* meter = screen.DangerLevel.Get()) meter->Level(dangerLevel);
    screen.SetPlayerStats(playerStats);
}

void SplashScreenBehaviour::Update() {
    // Fades advance even while the cover is inactive. They go first because one may end in
    // DisableCover, and the test below then skips the progress in the same update.
    StepFades(_loop.Time().DeltaTime());
    if (Owner().ActiveInHierarchy()) UpdateProgress();
}

void SplashScreenBehaviour::UpdateProgress() {
    // Closes a fixed share of the remaining gap per update: if ProgressStep were 0.1, going from 0
    // to 1 would show 0.1, then 0.19.
    _currentProgress += (_targetProgress - _currentProgress) * ProgressStep;
    if (auto* bar = _loadingProgressBar.Get()) bar->FillAmount(_currentProgress);
    if (auto* value = _loadingProgressValue.Get()) {
        // Rounded up, so 0.421 reads as 43%.
        value->Text(std::to_string(static_cast<long long>(std::ceil(_currentProgress * 100.0f))) + "%");
    }
}

void SplashScreenBehaviour::StopFades() {
    _fades.clear();
    ++_fadeGeneration;
}

void SplashScreenBehaviour::StartFade(Fade fade) {
    // Without a delay the start shows at once; a delayed fade leaves the cover as it is until then.
    if (fade.delay <= 0.0f && fade.apply) fade.apply(fade.from);
    _fades.push_back(std::move(fade));
}

void SplashScreenBehaviour::StepFades(float deltaTime) {
    // StopFades raises the counter, which is how the loop learns after a callback that the list it
    // was walking has been emptied.
    const std::uint64_t generation = _fadeGeneration;
    for (std::size_t i = 0; i < _fades.size();) {
        Fade& fade = _fades[i];
        fade.elapsed += deltaTime;
        const float position = fade.elapsed - fade.delay;
        if (position < 0.0f) {
            ++i;
            continue;
        }
        // With a delay of 0.5 and a duration of 2, an elapsed 1.5 gives position 1 and fraction
        // 0.5. The cap makes a long frame land exactly on the end value, and a duration of 0
        // finishes on the first step past the delay.
        const float fraction = fade.duration > 0.0f ? std::min(position / fade.duration, 1.0f) : 1.0f;
        if (fade.apply) fade.apply(fade.from + (fade.to - fade.from) * fraction);
        if (fraction < 1.0f) {
            ++i;
            continue;
        }
        // Moved out first because erasing destroys the fade that owns it, and the callback may
        // itself clear the list. After the erase, i already names the next fade, so it is not
        // advanced.
        std::function<void()> done = std::move(fade.done);
        _fades.erase(_fades.begin() + static_cast<std::ptrdiff_t>(i));
        if (done) done();
        if (generation != _fadeGeneration) return; // the callback started other fades
    }
}

} // namespace Zelk
