#pragma once
// Finds out, from the frames the player sees, whether a swap leaves the presented frame in the
// back buffer (a driver that copies rather than flips), where a frame may draw only what
// changed over the one before. A few rows of a whole frame are read before its swap and again
// after it: the same rows, holding more than one colour, are the frame just shown, since a
// buffer that never held a frame with content cannot hold them; anything else is a buffer of
// other content (flipped, or undefined) and frames stay whole. A frame of one colour (a black
// start) tells nothing, and a later frame is asked. Nothing is drawn for it: no test frame is
// ever shown.
#include <cstdint>
#include <vector>

namespace engine {

class BackBufferProbe {
  public:
    // Once decided, nothing more is read.
    bool decided() const { return decided_; }
    bool kept() const { return kept_; }

    // Around the swap of a whole frame of the given size, drawn into the current context's
    // window; true once decided.
    void BeforeSwap(int width, int height);
    bool AfterSwap();

  private:
    void ReadRows(std::vector<uint8_t>& into) const;

    std::vector<uint8_t> before_, after_;
    int width_ = 0, height_ = 0;
    bool sampled_ = false;
    bool decided_ = false;
    bool kept_ = false;
};

}  // namespace engine
