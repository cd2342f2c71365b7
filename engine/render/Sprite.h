#pragma once
// What a sprite renderer shows: an optional picture (a part of a texture) or a drawn shape, at a
// size in world units. The game's sprites are made in code (discs, rings, outlines), so a
// sprite without a texture is a flat shape.
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

struct Sprite {
    TexturePtr texture;  // none: a flat shape
    Rect uv{0, 0, 1, 1};
    Vector2 size{1, 1};  // world units at scale 1
    SpriteShape shape = SpriteShape::None;
    float ringInner = 0.7f;  // Ring: inner radius over outer
};

}  // namespace engine
