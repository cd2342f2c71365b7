#pragma once
// A flash of the screen's border that tells the player an action was wrong: the border fades
// in to an intensity and, when asked, fades out again. One fade runs at a time: a new Show or
// Hide kills the running one without completing it and takes over from the alpha it left.
#include "board/Singleton.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Image;
}

class ScreenWrongActionFeedback : public Singleton<ScreenWrongActionFeedback> {
  public:
    engine::Ref<engine::Image> _border;
    float _borderMaxAlpha = 1;              // the opacity at full intensity; used within 0.01..1
    float _showDuration = 0;                // s, not below 0
    float _hideDuration = 0;                // s, not below 0
    engine::tween::Sequence _fadeSequence;  // the running fade, or inert

    // Fades in to full intensity and stays.
    void Show() { Show(1, kStayShown); }
    // Fades in, then straight out again.
    void ShowAndHide() { Show(1, 0); }
    void Show(float intensity) { Show(intensity, kStayShown); }
    // Fades in to clamp(intensity, 0, 1) x `_borderMaxAlpha`; then, unless `hideAfter` is
    // negative, waits `hideAfter` seconds and fades out.
    void Show(float intensity, float hideAfter);
    void Hide();

    static constexpr float kStayShown = -1;

  protected:
    void Start() override;

  private:
    engine::tween::Sequence RestartFade();
    float MaxAlpha() const;
};
