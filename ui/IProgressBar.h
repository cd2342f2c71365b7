#pragma once
// A progress bar as the HUD drives it; progress is a fraction, 0 empty, 1 full.
class IProgressBar {
  public:
    virtual ~IProgressBar() = default;
    virtual void Reset() = 0;
    virtual float GetProgress() const = 0;
    virtual void SetProgress(float progress, bool isWithAnimation) = 0;
};
