/*
 * Folds values into a running 64-bit hash, one word at a time. The overloads all end in
 * Add(uint64_t), so the order of calls is part of the result. Structures are listed field by
 * field: a new field that affects the picture must be added here too, or different pictures get
 * equal digests.
 */
#include "engine/render/FrameDigest.h"

#include <cstring>

#include "engine/render/DrawList.h"
#include "engine/render/GlRenderer.h"

namespace engine {

void FrameDigest::Add(uint64_t value) {
    // A multiply-rotate mix per word: fast, and every input bit reaches the whole hash.
    hash_ ^= value * 0xC2B2AE3D27D4EB4Full;
    // Multiplying carries bits upwards only; the rotation brings the high ones back down.
    hash_ = ((hash_ << 31) | (hash_ >> 33)) * 0x9E3779B185EBCA87ull;
}

void FrameDigest::Add(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Add(static_cast<uint64_t>(bits));
}

void FrameDigest::Add(const Color& color) {
    AddBytes(&color, sizeof color);
}

void FrameDigest::Add(const Matrix4& matrix) {
    AddBytes(&matrix, sizeof matrix);
}

void FrameDigest::AddBytes(const void* data, size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (; bytes >= 8; bytes -= 8, p += 8) {
        uint64_t word = 0;
        std::memcpy(&word, p, 8);
        Add(word);
    }
    if (bytes > 0) {
        uint64_t word = 0;
        std::memcpy(&word, p, bytes);
        // A tail has at most 7 bytes, so on a little-endian machine the top byte is free for its
        // length: three zero bytes and four hash differently.
        Add(word ^ (static_cast<uint64_t>(bytes) << 56));
    }
}

void FrameDigest::Add(const DrawItem& item) {
    Add(item.mesh);
    // The address alone would miss a mesh edited in place.
    Add(static_cast<uint64_t>(item.mesh ? item.mesh->version() : 0));
    Add(item.model);
    Add(item.color);
    Add(item.texture);
    Add(static_cast<uint64_t>(item.texture ? item.texture->version() : 0));
    // One field per bit range; sortingOrder passes through uint32_t so that -1 does not spread
    // over the low half.
    Add(static_cast<uint64_t>(item.shader) | static_cast<uint64_t>(item.shape) << 8 |
        static_cast<uint64_t>(item.stencil) << 16 | static_cast<uint64_t>(item.transparent) << 24 |
        static_cast<uint64_t>(item.doubleSided) << 25 |
        static_cast<uint64_t>(item.overInterface) << 26 |
        static_cast<uint64_t>(static_cast<uint32_t>(item.sortingOrder)) << 32);
    Add(item.ringInner);
    Add(item.arcEmptyDegrees);
}

void FrameDigest::Add(const std::vector<DrawItem>& items) {
    Add(static_cast<uint64_t>(items.size()));
    for (const DrawItem& item : items) Add(item);
}

void FrameDigest::Add(const CameraMatrices& camera) {
    Add(camera.view);
    Add(camera.projection);
}

void FrameDigest::Add(const DirectionalLight& light) {
    AddBytes(&light.direction, sizeof light.direction);
    Add(light.color);
    Add(light.intensity);
    Add(light.ambient);
}

}  // namespace engine
