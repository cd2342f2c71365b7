#pragma once
// The pictures of the tooltips and on-screen feedback, painted in code on first use and kept
// for the rest of the run: a face per reaction (two for Happy, so the random pick shows), the
// speech bubble, the pointing hand, the red screen border, the wave's outline and the coin.
// Each is sharp at the size it is shown at on a 540 x 960 window.
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "ui/EmojiGroup.h"
#include "ui/EmojiconReactionType.h"

namespace content {

class FeedbackPictures {
  public:
    // The faces of one reaction, `size` world units across.
    static std::vector<engine::Sprite> Faces(EmojiconReactionType type, float size);
    // One group per reaction, Happy first.
    static std::vector<EmojiGroup> AllFaces(float size);

    static engine::TexturePtr Bubble();
    static engine::TexturePtr Hand();
    // Clear in the middle, red towards the edges; stretched over the whole screen.
    static engine::TexturePtr Border();
    // A white rounded rectangle filling the picture, tinted by the renderer's colour.
    static engine::TexturePtr Outline();
    static engine::TexturePtr Coin();

    static constexpr int kFaceVariantsOfHappy = 2;

  private:
    static engine::TexturePtr Face(EmojiconReactionType type, int variant);
};

}  // namespace content
