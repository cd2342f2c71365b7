/*
 * Keeps the table of stage functions and turns it, on first use, into an array of pointers to
 * their descriptions. Listing, lookup and the joined names all read that array, so they share the
 * table's order. A new stage needs both a declaration and an entry in the table.
 */
#include "content/gallery/StageList.h"

#include <array>

namespace content::gallery {

// One function per stage file; each returns its stage's description.
const GalleryStage& MovementStage();
const GalleryStage& SlideStage();
const GalleryStage& SnakeStage();
const GalleryStage& MathsStage();
const GalleryStage& AspectStage();
const GalleryStage& RadarStage();
const GalleryStage& ProgressBarsStage();
const GalleryStage& RaceStage();
const GalleryStage& FeedbackStage();

namespace {

using StageFunction = const GalleryStage& (*)();

// The list, one line per stage, in the order the gallery shows them.
constexpr StageFunction kStages[] = {
    MovementStage, SlideStage,        SnakeStage, MathsStage,    AspectStage,
    RadarStage,    ProgressBarsStage, RaceStage,  FeedbackStage,
};

const std::array<const GalleryStage*, std::size(kStages)>& Stages() {
    // The lambda runs once, on the first call. The stored addresses stay good only if every stage
    // function returns a lasting object.
    static const auto stages = [] {
        std::array<const GalleryStage*, std::size(kStages)> out{};
        for (size_t i = 0; i < std::size(kStages); ++i) out[i] = &kStages[i]();
        return out;
    }();
    return stages;
}

}  // namespace

std::span<const GalleryStage* const> GalleryStages() {
    return Stages();
}

// The match is exact, including case; of two equal names the earlier wins.
const GalleryStage* FindGalleryStage(std::string_view name) {
    for (const GalleryStage* stage : Stages())
        if (name == stage->name) return stage;
    return nullptr;
}

std::string GalleryStageNames() {
    std::string names;
    for (const GalleryStage* stage : Stages()) {
        if (!names.empty()) names += ", ";
        names += stage->name;
    }
    return names;
}

}  // namespace content::gallery
