#pragma once
// Counts what each draw call of a frame cost the rasterizer, for the benchmarks' draw lists:
// the fragments that passed its depth and stencil tests (an occlusion query, read back at once,
// which stalls the pipeline: never on in play), with the state it drew under, and the wall time
// from the pipeline drained before the call to its result (on a software rasterizer, what
// shading it cost, plus a flush's fixed cost). Off, it costs a
// branch per call. Needs a GL context while on; the web's GL has no fragment count, so there
// it records nothing.
#include <chrono>
#include <cstdint>
#include <vector>

namespace engine {

struct DrawRecord {
    const char* pass = "";     // scenery, opaque, transparent, particles, canvas, copy, ...
    const char* program = "";  // the shader program, or the operation when none
    int instances = 1;
    int triangles = 0;
    bool blend = false, depthTest = false, depthWrite = false;
    uint64_t fragments = 0;   // passed the depth and stencil tests: shaded and written
    uint64_t pixels = 0;      // the copy's area (no fragments run for it)
    double microseconds = 0;  // the call alone, from an idle pipeline to its result
};

class DrawProfiler {
  public:
    DrawProfiler() = default;
    DrawProfiler(const DrawProfiler&) = delete;
    DrawProfiler& operator=(const DrawProfiler&) = delete;

    void SetEnabled(bool on);
    bool enabled() const { return enabled_; }
    // A new frame's list (the later passes of one frame keep adding to it).
    void StartFrame();
    // Around one draw call.
    void Begin();
    void End(const char* pass, const char* program, int instances, int triangles);
    // A copy or clear of `pixels` pixels: listed, no fragments.
    void Note(const char* pass, const char* operation, uint64_t pixels);
    const std::vector<DrawRecord>& records() const { return records_; }
    // Deletes the query; the context must be current.
    void Release();

  private:
    bool enabled_ = false;
    std::chrono::steady_clock::time_point begun_;
    unsigned query_ = 0;
    std::vector<DrawRecord> records_;
};

}  // namespace engine
