#pragma once
// A line of a stage's text rewritten every frame (StageBuilder::Readout): the writer fills a
// string kept from frame to frame, so a steady readout allocates nothing.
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
    std::string line_;
};

}  // namespace content::gallery
