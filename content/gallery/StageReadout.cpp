#include "content/gallery/StageReadout.h"

#include "engine/ui/Text.h"

namespace content::gallery {

void StageReadout::Update() {
    if (!_write || !_text) return;
    line_.clear();
    _write(line_);
    _text->SetText(line_);
}

}  // namespace content::gallery
