/*
 * Adds up unscaled frame time and, once the interval has passed, has the writer refill the emptied
 * line for display.
 */
#include "content/gallery/StageReadout.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace content::gallery {

void StageReadout::Update() {
    if (!_write || !_text) return;
    sinceWritten_ += engine::Time::unscaledDeltaTime();
    if (sinceWritten_ < kInterval) return;
    sinceWritten_ = 0;
    line_.clear();
    _write(line_);
    _text->SetText(line_);
}

}  // namespace content::gallery
