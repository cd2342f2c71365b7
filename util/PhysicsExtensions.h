#pragma once
// Helpers on the results of physics queries. Written against any hit type with a `distance`
// member (the engine's ray-cast hit among them), so that it does not tie the helpers to one
// physics backend.
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>

class PhysicsExtensions {
  public:
    // Among the first `count` hits, the closest; the first of equally close hits wins. With
    // `count` of 1 or less, or a single hit, the first hit. std::out_of_range for an empty
    // array or a `count` beyond its length.
    template <class Hit>
    static const Hit& GetClosestHit(std::span<const Hit> hits, int count) {
        if (hits.empty()) throw std::out_of_range("GetClosestHit of no hits");
        if (count > static_cast<int>(hits.size()))
            throw std::out_of_range("GetClosestHit of " + std::to_string(count) + " hits from " +
                                    std::to_string(hits.size()));
        size_t closest = 0;
        for (size_t i = 1; i < static_cast<size_t>(count > 1 ? count : 1); ++i)
            if (hits[i].distance < hits[closest].distance) closest = i;
        return hits[closest];
    }
    template <class Hit, size_t N>
    static const Hit& GetClosestHit(const Hit (&hits)[N], int count) {
        return GetClosestHit(std::span<const Hit>(hits, N), count);
    }

    PhysicsExtensions() = delete;
};
