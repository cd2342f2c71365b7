#pragma once
// The small rich-text subset of interface texts: <b>...</b>, <color=#rrggbb>...</color> (also
// #rrggbbaa), <size=N>...</size>, nested freely. Anything else that looks like a tag, a closing
// tag with nothing open, or a malformed value is kept as literal text. Tags left open run to
// the end.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/CanvasDrawItem.h"

namespace engine {

class RichText {
  public:
    // `plain` receives the text without tags; `runs` its styled stretches, in order, covering
    // it entirely (adjacent stretches always differ in style).
    static void Parse(std::string_view source, std::string& plain, std::vector<TextRun>& runs);
};

}  // namespace engine
