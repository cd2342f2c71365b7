#pragma once
// A 64-bit fingerprint of what something draws: every value that changes a pixel goes in, so
// that two equal digests look the same. The scenery layer is kept under the digest of what it
// holds, and each screen tile under the digests of what covers it (ScreenDamage). Values go in
// field by field (never a struct's bytes, whose padding is undefined); a block of plain floats
// may go in whole.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Types.h"

namespace engine {

struct DrawItem;
struct DirectionalLight;
struct CameraMatrices;

class FrameDigest {
  public:
    void Add(uint64_t value);
    void Add(float value);
    void Add(const void* pointer) {
        Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(pointer)));
    }
    void Add(const Color& color);
    void Add(const Matrix4& matrix);
    // Bytes without padding (arrays of floats or integers).
    void AddBytes(const void* data, size_t bytes);

    void Add(const DrawItem& item);
    void Add(const std::vector<DrawItem>& items);
    void Add(const CameraMatrices& camera);
    void Add(const DirectionalLight& light);

    // Never 0, which stands for "nothing known".
    uint64_t value() const { return hash_ ? hash_ : 1; }

  private:
    uint64_t hash_ = 0x9E3779B97F4A7C15ull;
};

}  // namespace engine
