/*
 * Forwards each command to the assigned bar and does nothing when there is none.
 */
#include "toolkit/ProgressBars/TestProgressBar.h"

namespace TarnGames {

void TestProgressBar::Show() {
    if (_abstractProgressBar) _abstractProgressBar->Show();
}

void TestProgressBar::Hide() {
    if (_abstractProgressBar) _abstractProgressBar->Hide(false);
}

// GetValue is the last value set, so quick repeats add up: 0.3, 0.6, 0.9, then 1 after the bar's
// clamp.
void TestProgressBar::Increment() {
    if (_abstractProgressBar)
        _abstractProgressBar->SetValue(_abstractProgressBar->GetValue() + kStep);
}

void TestProgressBar::Decrement() {
    if (_abstractProgressBar)
        _abstractProgressBar->SetValue(_abstractProgressBar->GetValue() - kStep);
}

}  // namespace TarnGames
