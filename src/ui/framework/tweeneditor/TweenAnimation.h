#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenTypes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Platform::Tween {
class TweenManager;
}

// Small interface animations authored as data: ordered steps over objects named by link, played on
// the tweening library.
namespace Zelk::TweenEditor {

class TweenAnimation;

// Any engine object a link names: a scene object, a component of one, or an animation asset.
using TweenObject =
    std::variant<std::monostate, Platform::Engine::Ref<Platform::Engine::SceneObject>,
                 Platform::Engine::Ref<Platform::Engine::ABehaviour>, std::shared_ptr<const TweenAnimation>>;

class TweenLinkRequest {
public:
    enum class EType : std::int32_t {
        Transform = 0,
        RectTransform = 1,
        Image = 2,
        CanvasGroup = 3,
        Graphic = 4,
        TweenAnimation = 5,
    };

    std::string Name;
    EType Type = EType::Transform;
};

const char* ToString(TweenLinkRequest::EType type);

struct TweenLink {
    std::string Name;
    TweenObject Target;
};

// The objects an animation's links resolved to, by link name; a name may hold no object. Tweens
// are made on the given manager.
class TweenContext {
public:
    TweenContext(Platform::Tween::TweenManager& tweens, std::span<const TweenLinkRequest> requests,
                 std::span<const TweenLink> links);

    // The object of the first link of the request's name, as the request's kind; none when no link
    // has that name or the object has no such part. A target of another kind fails naming it; the
    // kinds Graphic and TweenAnimation have no resolution and fail as out of range.
    static TweenObject GetObject(const TweenLinkRequest& request, std::span<const TweenLink> links);

    std::map<std::string, TweenObject, std::less<>> Links;

    Platform::Tween::TweenManager& Tweens() const { return _tweens; }
    // The entry of a step's target; a name the context has not fails.
    const TweenObject& Get(const std::string& name) const;

    // The animations being built or cleared, outermost first: an animation met again inside itself
    // fails instead of recursing without end.
    void Enter(const TweenAnimation& animation);
    void Leave() { _open.pop_back(); }

private:
    Platform::Tween::TweenManager& _tweens;
    std::vector<const TweenAnimation*> _open;
};

enum class EAppendType : std::int32_t { Append = 0, Join = 1 };

class ATweenEaseParameter {
public:
    virtual ~ATweenEaseParameter() = default;
    virtual void SetEase(Platform::Tween::TweenHandle& tween) const = 0;
};

// A named ease kind of the tweening library, stored by its number.
class TweenEaseParameter final : public ATweenEaseParameter {
public:
    Platform::Tween::EEase Ease = Platform::Tween::EEase::InOutQuad;
    void SetEase(Platform::Tween::TweenHandle& tween) const override;
};

// The eased fraction is the curve's value at the elapsed fraction.
class TweenEaseCurveParameter final : public ATweenEaseParameter {
public:
    Platform::Tween::AnimationCurve Curve;
    void SetEase(Platform::Tween::TweenHandle& tween) const override;
};

// The link kind the authoring tool offers for a step's target field; the game does not read it.
struct TweenAnimationLinkAttribute {
    explicit TweenAnimationLinkAttribute(TweenLinkRequest::EType type) : Type(type) {}
    TweenLinkRequest::EType Type;
};

class ATweenAnimationStep {
public:
    virtual ~ATweenAnimationStep() = default;

    EAppendType AppendType = EAppendType::Append;
    bool IsResetBeforePlay = false;

    virtual void AddToSequence(TweenContext& context, Platform::Tween::SequenceHandle& sequence) const = 0;
    // Puts the target back to the step's start value at once.
    virtual void Clear(TweenContext& context) const = 0;
};

// A step that makes one tween of one target.
class ASingleTweenAnimationStep : public ATweenAnimationStep {
public:
    std::shared_ptr<const ATweenEaseParameter> Ease;
    bool IsRelative = false;
    float Duration = 0.0f;
    float Delay = 0.0f;

    void AddToSequence(TweenContext& context, Platform::Tween::SequenceHandle& sequence) const override;
    // The tween, made with no target object when the link resolved to none or to another kind.
    virtual Platform::Tween::TweenHandle Generate(TweenContext& context) const = 0;
};

class CanvasGroupAlphaTweenAnimationStep final : public ASingleTweenAnimationStep {
public:
    static inline const TweenAnimationLinkAttribute TargetLink{TweenLinkRequest::EType::CanvasGroup};
    std::string Target;
    float From = 0.0f;
    float To = 1.0f;

    Platform::Tween::TweenHandle Generate(TweenContext& context) const override;
    void Clear(TweenContext& context) const override;
};

class GraphicAlphaTweenAnimationStep final : public ASingleTweenAnimationStep {
public:
    static inline const TweenAnimationLinkAttribute TargetLink{TweenLinkRequest::EType::Graphic};
    std::string Target;
    float From = 0.0f;
    float To = 1.0f;

    Platform::Tween::TweenHandle Generate(TweenContext& context) const override;
    void Clear(TweenContext& context) const override;
};

class MoveTweenAnimationStep final : public ASingleTweenAnimationStep {
public:
    static inline const TweenAnimationLinkAttribute TargetLink{TweenLinkRequest::EType::Transform};
    std::string Target;
    bool IsLocal = false;
    Platform::Vector3 FromPosition;
    Platform::Vector3 ToPosition;

    Platform::Tween::TweenHandle Generate(TweenContext& context) const override;
    void Clear(TweenContext& context) const override;
};

class RotateTweenAnimationStep final : public ASingleTweenAnimationStep {
public:
    static inline const TweenAnimationLinkAttribute TargetLink{TweenLinkRequest::EType::Transform};
    std::string Target;
    bool IsLocal = false;
    // Euler degrees.
    Platform::Vector3 FromAngle;
    Platform::Vector3 ToAngle;

    Platform::Tween::TweenHandle Generate(TweenContext& context) const override;
    void Clear(TweenContext& context) const override;
};

class ScaleTweenAnimationStep final : public ASingleTweenAnimationStep {
public:
    static inline const TweenAnimationLinkAttribute TargetLink{TweenLinkRequest::EType::Transform};
    std::string Target;
    Platform::Vector3 FromScale{1.0f, 1.0f, 1.0f};
    Platform::Vector3 ToScale{1.0f, 1.0f, 1.0f};

    Platform::Tween::TweenHandle Generate(TweenContext& context) const override;
    void Clear(TweenContext& context) const override;
};

// Another animation, run in this one's context as one piece.
class NestedTweenAnimationStep final : public ATweenAnimationStep {
public:
    static inline const TweenAnimationLinkAttribute TweenLink{TweenLinkRequest::EType::TweenAnimation};
    std::shared_ptr<const TweenAnimation> Tween;

    void AddToSequence(TweenContext& context, Platform::Tween::SequenceHandle& sequence) const override;
    void Clear(TweenContext& context) const override;
};

// An animation asset: the links it needs and its steps, looped as a whole when Loops is not 0.
class TweenAnimation {
public:
    // The asset's name, which errors about it give.
    std::string Name;
    std::vector<TweenLinkRequest> LinkRequests;
    std::int32_t Loops = 0;
    Platform::Tween::ELoopType LoopType = Platform::Tween::ELoopType::Restart;
    std::vector<std::unique_ptr<ATweenAnimationStep>> Steps;

    // A new sequence of the steps; the reset steps take their start values now.
    Platform::Tween::SequenceHandle Generate(TweenContext& context) const;
    // The reset steps' targets back to their start values.
    void Clear(TweenContext& context) const;
};

} // namespace Zelk::TweenEditor
