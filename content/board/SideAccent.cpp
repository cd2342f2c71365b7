/*
 * Each frame, after the updates, reads the side of the object's item from its cell's tag and, when
 * that side has changed, hands every listed banner renderer the one shared material of the new
 * colour.
 */
#include "content/board/SideAccent.h"

#include "board/Cell.h"
#include "board/Consumable.h"
#include "content/board/ModelPart.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"

namespace content {
namespace {
// Stronger than the tiles' own blue and red, so the banner stands out against its tile.
constexpr engine::Color kPlayerAccent = engine::Color::Hex(0x2F6FE0);
constexpr engine::Color kOpponentAccent = engine::Color::Hex(0xE0392B);
constexpr engine::Color kNoSide = engine::Color::Hex(0xF2F2F2);  // a shop ghost, a loose item
}  // namespace

void SideAccent::LateUpdate() {
    const Consumable* item = GetComponent<Consumable>();
    const Cell* cell = item ? item->GetCell() : nullptr;
    // Any cell not tagged PlayerCell counts as the opponent's, so a further kind of cell would
    // turn the banners red.
    const Side side = !cell                                         ? Side::None
                      : cell->gameObject().CompareTag("PlayerCell") ? Side::Player
                                                                    : Side::Opponent;
    // side_ starts as Unknown, which the choice above never yields, so the first pass always
    // paints, even for an item without a cell.
    if (side == side_) return;
    side_ = side;
    const engine::Color color = side == Side::Player     ? kPlayerAccent
                                : side == Side::Opponent ? kOpponentAccent
                                                         : kNoSide;
    const engine::MaterialPtr material = MaterialFor(color);
    for (const auto& part : _parts)
        if (engine::MeshRenderer* renderer = part.get()) renderer->SetSharedMaterial(material);
}

}  // namespace content
