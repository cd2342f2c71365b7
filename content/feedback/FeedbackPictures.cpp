/*
 * Draws the faces and screen pictures as layered shapes on a square canvas running from -1 to 1 on
 * both axes, and turns each into a texture on first request. The order of the draw calls matters:
 * later shapes cover earlier ones, so rims come before fills and the head before its features. The
 * public methods hand a painting function to a shared cache routine, which runs it once and
 * afterwards returns the same texture. Faces wraps those textures in sprites, and AllFaces
 * collects them by reaction.
 */
#include "content/feedback/FeedbackPictures.h"

#include <map>
#include <utility>

#include "content/feedback/PicturePainter.h"

namespace content {

using engine::Color;
using engine::TexturePtr;
using engine::Vector2;
using Reaction = EmojiconReactionType;

namespace {

constexpr int kFacePixels = 128;
constexpr Color kSkin = Color::Hex(0xFFD23F);
constexpr Color kRedSkin = Color::Hex(0xFF7A4D);
constexpr Color kRim = Color::Hex(0xB7791F);
constexpr Color kInk = Color::Hex(0x4A2C0F);
constexpr Color kTear = Color::Hex(0x4FB3FF);
constexpr Color kTongue = Color::Hex(0xE2504C);
constexpr Color kBlush = Color::Hex(0xFF6F61, 0.45f);
constexpr Color kWhite = Color::Hex(0xFFFFFF);

// Each picture is painted once per run.
template <class Paint>
TexturePtr Cached(int key, Paint paint) {
    // Each lambda passed in has its own type and so its own map; the key matters for Face, where
    // one lambda paints all the faces, while a fixed picture needs just one entry.
    static std::map<int, TexturePtr> made;
    TexturePtr& texture = made[key];
    if (!texture) texture = paint();
    return texture;
}

// Must come first, since its opaque discs cover whatever lies beneath; the radii leave a rim of
// 0.08.
void Head(PicturePainter& p, Color skin) {
    p.Circle({0, 0}, 0.92f, kRim);
    p.Circle({0, 0}, 0.84f, skin);
    p.Circle({-0.3f, 0.38f}, 0.22f, Color::Hex(0xFFFFFF, 0.25f));  // shine
}

void OpenEyes(PicturePainter& p, float height = 0.17f) {
    p.Ellipse({-0.3f, 0.2f}, {0.1f, height}, kInk);
    p.Ellipse({0.3f, 0.2f}, {0.1f, height}, kInk);
}

// Closed eyes as arcs: smiling (bulging up) or sad (bulging down).
void ClosedEyes(PicturePainter& p, bool smiling) {
    // The centres differ so that both arcs sit near y 0.2: the smiling one peaks at 0.12 + 0.16 =
    // 0.28, the sad one dips to 0.3 - 0.16 = 0.14.
    for (const float x : {-0.3f, 0.3f}) {
        if (smiling)
            p.Arc({x, 0.12f}, 0.16f, 20, 160, 0.09f, kInk);
        else
            p.Arc({x, 0.3f}, 0.16f, 200, 340, 0.09f, kInk);
    }
}

// Degrees run counter-clockwise from the right, so 215 to 325 is the bottom of the circle: the
// middle lies at y -0.45 and the corners rise to about -0.24.
void Smile(PicturePainter& p) {
    p.Arc({0, 0.05f}, 0.5f, 215, 325, 0.11f, kInk);
}
void Frown(PicturePainter& p) {
    p.Arc({0, -0.62f}, 0.4f, 50, 130, 0.11f, kInk);
}

// `variant` is read for Happy alone; a reaction without a case would leave the picture clear.
void PaintFace(PicturePainter& p, Reaction type, int variant) {
    switch (type) {
        case Reaction::Happy:
            Head(p, kSkin);
            if (variant == 0) {
                OpenEyes(p);
            } else {
                ClosedEyes(p, true);
                p.Ellipse({-0.52f, -0.12f}, {0.14f, 0.09f}, kBlush);
                p.Ellipse({0.52f, -0.12f}, {0.14f, 0.09f}, kBlush);
            }
            Smile(p);
            break;
        case Reaction::Sad:
            Head(p, kSkin);
            OpenEyes(p, 0.13f);
            // The inner ends of the brows are the higher ones, 0.6 against 0.5; the angry face
            // turns this round with 0.36 against 0.52.
            p.Line({-0.45f, 0.5f}, {-0.18f, 0.6f}, 0.08f, kInk);
            p.Line({0.45f, 0.5f}, {0.18f, 0.6f}, 0.08f, kInk);
            Frown(p);
            break;
        case Reaction::Angry:
            Head(p, kRedSkin);
            OpenEyes(p, 0.12f);
            p.Line({-0.52f, 0.52f}, {-0.14f, 0.36f}, 0.11f, kInk);
            p.Line({0.52f, 0.52f}, {0.14f, 0.36f}, 0.11f, kInk);
            p.Arc({0, -0.72f}, 0.45f, 60, 120, 0.12f, kInk);
            break;
        case Reaction::Thinking:
            Head(p, kSkin);
            p.Ellipse({-0.24f, 0.24f}, {0.09f, 0.15f}, kInk);
            p.Ellipse({0.36f, 0.24f}, {0.09f, 0.15f}, kInk);
            p.Line({0.2f, 0.55f}, {0.5f, 0.62f}, 0.08f, kInk);  // a raised brow
            p.Line({-0.25f, -0.38f}, {0.25f, -0.3f}, 0.1f, kInk);
            for (int i = 0; i < 3; ++i)
                p.Circle({0.42f + 0.17f * i, -0.62f + 0.1f * i}, 0.06f, kInk);
            break;
        case Reaction::Laughing:
            Head(p, kSkin);
            ClosedEyes(p, true);
            p.Shape(
                [](Vector2 q) {  // a wide open mouth: the lower half of a disc
                    // The larger of two signed distances is negative only where both are, which
                    // keeps the part of the disc below y -0.12.
                    const float disc = glm::length(q - Vector2(0, -0.12f)) - 0.5f;
                    return std::max(disc, q.y + 0.12f);
                },
                kInk);
            p.Ellipse({0, -0.5f}, {0.24f, 0.1f}, kTongue);
            break;
        case Reaction::Crying:
            Head(p, kSkin);
            ClosedEyes(p, false);
            // A corner equal to the half width rounds the tear into a capsule, here from y 0.1
            // down to -0.5.
            p.RoundedBox({-0.3f, -0.2f}, {0.07f, 0.3f}, 0.07f, kTear);
            p.RoundedBox({0.3f, -0.2f}, {0.07f, 0.3f}, 0.07f, kTear);
            p.Arc({0, -0.72f}, 0.35f, 55, 125, 0.11f, kInk);
            break;
        case Reaction::Bored:
            Head(p, kSkin);
            for (const float x : {-0.3f, 0.3f}) {
                p.Ellipse({x, 0.18f}, {0.13f, 0.09f}, kInk);
                // Painted in skin colour over the eye: the eye reaches y 0.27, the lid covers it
                // from 0.2 up, and the line then hides the cut.
                p.RoundedBox({x, 0.3f}, {0.17f, 0.1f}, 0.02f, kSkin);  // heavy lids
                p.Line({x - 0.17f, 0.21f}, {x + 0.17f, 0.21f}, 0.07f, kInk);
            }
            p.Line({-0.28f, -0.38f}, {0.28f, -0.38f}, 0.1f, kInk);
            break;
        case Reaction::Surprised:
            Head(p, kSkin);
            for (const float x : {-0.3f, 0.3f}) {
                p.Circle({x, 0.2f}, 0.17f, kWhite);
                p.Circle({x, 0.2f}, 0.17f, kInk, 0.05f);
                p.Circle({x, 0.2f}, 0.07f, kInk);
                p.Arc({x, 0.3f}, 0.22f, 50, 130, 0.07f, kInk);
            }
            p.Ellipse({0, -0.4f}, {0.17f, 0.22f}, kInk);
            break;
        case Reaction::Custom1:  // cool: sunglasses and a half smile
            Head(p, kSkin);
            p.RoundedBox({-0.3f, 0.2f}, {0.24f, 0.15f}, 0.1f, kInk);
            p.RoundedBox({0.3f, 0.2f}, {0.24f, 0.15f}, 0.1f, kInk);
            p.Line({-0.7f, 0.28f}, {0.7f, 0.28f}, 0.07f, kInk);
            p.Arc({0.05f, 0.0f}, 0.45f, 240, 320, 0.11f, kInk);
            break;
        case Reaction::Custom2:  // a wink with the tongue out
            Head(p, kSkin);
            p.Ellipse({-0.3f, 0.2f}, {0.1f, 0.17f}, kInk);
            p.Arc({0.3f, 0.12f}, 0.16f, 20, 160, 0.09f, kInk);
            Smile(p);
            p.RoundedBox({0.12f, -0.52f}, {0.12f, 0.14f}, 0.12f, kTongue);
            break;
    }
}

}  // namespace

TexturePtr FeedbackPictures::Face(Reaction type, int variant) {
    // One digit is left for the variant, so variants must stay below 10 or two faces would share a
    // key.
    return Cached(static_cast<int>(type) * 10 + variant, [&] {
        PicturePainter p(kFacePixels);
        PaintFace(p, type, variant);
        return p.ToTexture();
    });
}

std::vector<engine::Sprite> FeedbackPictures::Faces(Reaction type, float size) {
    const int variants = type == Reaction::Happy ? kFaceVariantsOfHappy : 1;
    std::vector<engine::Sprite> sprites;
    for (int v = 0; v < variants; ++v)
        sprites.push_back(engine::Sprite{.texture = Face(type, v), .size = {size, size}});
    return sprites;
}

std::vector<EmojiGroup> FeedbackPictures::AllFaces(float size) {
    std::vector<EmojiGroup> groups;
    // Counts through the enum's values, so those from Happy to Custom2 must follow one another
    // without gaps, and a reaction after Custom2 is left out.
    for (int t = static_cast<int>(Reaction::Happy); t <= static_cast<int>(Reaction::Custom2); ++t)
        groups.push_back({static_cast<Reaction>(t), Faces(static_cast<Reaction>(t), size)});
    return groups;
}

TexturePtr FeedbackPictures::Bubble() {
    return Cached(1000, [] {
        PicturePainter p(192);
        const Color rim = Color::Hex(0x6B7A8F), fill = Color::Hex(0xFFFFFF);
        const float w = 0.06f;
        p.Triangle({-0.42f, -0.5f}, {-0.05f, -0.5f}, {-0.5f, -0.97f}, rim);
        p.RoundedBox({0, 0.12f}, {0.92f, 0.7f}, 0.38f, rim);
        // The white tail starts at y -0.44, inside the white box whose lower edge is at -0.52, so
        // no rim line is left between tail and bubble.
        p.Triangle({-0.36f, -0.44f}, {-0.13f, -0.44f}, {-0.44f, -0.84f}, fill);
        p.RoundedBox({0, 0.12f}, {0.92f - w, 0.7f - w}, 0.38f - w, fill);
        return p.ToTexture();
    });
}

TexturePtr FeedbackPictures::Hand() {
    return Cached(1001, [] {
        PicturePainter p(160);
        const Color rim = Color::Hex(0x7A4A2A), skin = Color::Hex(0xF7C8A0),
                    shade = Color::Hex(0xE3A982);
        // The outline is each part grown by `w` in the rim colour, then every part in skin.
        const float w = 0.06f;
        struct Part {
            Vector2 centre, half;
            float corner;
        };
        const Part parts[] = {
            {{-0.12f, 0.28f}, {0.12f, 0.5f}, 0.12f},  // the pointing finger
            {{0.12f, -0.14f}, {0.1f, 0.2f}, 0.1f},    // folded fingers
            {{0.32f, -0.2f}, {0.1f, 0.18f}, 0.1f},   {{0.5f, -0.26f}, {0.09f, 0.15f}, 0.09f},
            {{0.12f, -0.5f}, {0.45f, 0.34f}, 0.22f},  // the palm
        };
        for (const Part& part : parts)
            p.RoundedBox(part.centre, part.half + w, part.corner + w, rim);
        // `width` is the full width, so growing the thumb by `w` on each side takes 2 * w.
        p.Line({-0.42f, -0.3f}, {-0.62f, 0.02f}, 0.24f + 2 * w, rim);  // the thumb
        // Skin waits until every rim is down, otherwise the rim of one part would cut across its
        // neighbour.
        for (const Part& part : parts) p.RoundedBox(part.centre, part.half, part.corner, skin);
        p.Line({-0.42f, -0.3f}, {-0.62f, 0.02f}, 0.24f, skin);
        p.RoundedBox({-0.12f, 0.62f}, {0.07f, 0.1f}, 0.07f, Color::Hex(0xFFE6D2));  // the nail
        p.Line({0.02f, -0.3f}, {0.45f, -0.3f}, 0.035f, shade);
        return p.ToTexture();
    });
}

TexturePtr FeedbackPictures::Border() {
    return Cached(1002, [] {
        PicturePainter p(256);
        const Color red = Color::Hex(0xFF2B2B);
        // Alpha rises towards the edges: a glow, not a frame.
        for (int band = 0; band < 12; ++band) {
            // The bands all start at the edge and reach 0.02 to 0.24 inwards, so they pile up
            // outwards: at the very edge twelve layers of 0.16 give an alpha of about 1 - 0.84^12
            // = 0.88, and beyond 0.24 nothing is painted.
            const float inset = 0.02f + 0.02f * static_cast<float>(band);
            p.Shape(
                [inset](Vector2 q) { return (1 - std::max(std::abs(q.x), std::abs(q.y))) - inset; },
                Color(red.r, red.g, red.b, 0.16f), 0);
        }
        return p.ToTexture();
    });
}

TexturePtr FeedbackPictures::Outline() {
    return Cached(1003, [] {
        PicturePainter p(128);
        p.RoundedBox({0, 0}, {0.98f, 0.98f}, 0.4f, kWhite);
        return p.ToTexture();
    });
}

TexturePtr FeedbackPictures::Coin() {
    return Cached(1004, [] {
        PicturePainter p(96);
        p.Circle({0, 0}, 0.95f, Color::Hex(0xB8860B));
        p.Circle({0, 0}, 0.85f, Color::Hex(0xFFC93C));
        p.Circle({0, 0}, 0.6f, Color::Hex(0xE0A526), 0.08f);
        p.RoundedBox({0, 0}, {0.12f, 0.36f}, 0.1f, Color::Hex(0xE0A526));
        p.Circle({-0.35f, 0.4f}, 0.15f, Color::Hex(0xFFFFFF, 0.5f));
        return p.ToTexture();
    });
}

}  // namespace content
