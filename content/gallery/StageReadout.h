#pragma once
// A line of a stage's text rewritten ten times a second (StageBuilder::Readout): often enough
// to follow, seldom enough to read, and a tenth of the formatting. The writer fills a string
// kept from frame to frame, so a steady readout allocates nothing.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace content::gallery {

class StageReadout : public engine::Component {
  public:
    std::function<void(std::string& text)> _write;
    engine::Ref<engine::Text> _text;

  protected:
    void Update() override;

  private:
    static constexpr float kInterval = 0.1f;  // seconds of unscaled time between rewrites

    std::string line_;
    float sinceWritten_ = kInterval;  // the first frame writes at once
};

}  // namespace content::gallery
