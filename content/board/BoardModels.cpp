/*
 * Describes the board's models as tables of coloured primitive shapes and turns a table into scene
 * objects under a given parent. Each public builder picks one table and hands it to AddModel with
 * an object name and, except for the tile, a flag for whether the model starts shown. Positions
 * are in the model's own space: y = 0 is the ground, the front faces -z, and a part's position is
 * its centre, so a part standing on the ground sits at half its height. The item builders clamp
 * the level first, so an out-of-range level still yields a model.
 */
#include "content/board/BoardModels.h"

#include "engine/render/MeshRenderer.h"

#include "content/board/ModelPart.h"

namespace content {
namespace {

using engine::Color;
using S = PartShape;

// --- palette ---------------------------------------------------------------------------------
constexpr Color kTan = Color::Hex(0xDDB88A);
constexpr Color kBrickRed = Color::Hex(0xC8382A);
constexpr Color kDarkWood = Color::Hex(0x5A3A22);
constexpr Color kWindow = Color::Hex(0xFFE27A);
constexpr Color kPaleBlue = Color::Hex(0xC6DBF2);
constexpr Color kRoyalBlue = Color::Hex(0x2459D6);
constexpr Color kSoot = Color::Hex(0x3C3C44);
constexpr Color kGold = Color::Hex(0xF2C230);
constexpr Color kDeepGold = Color::Hex(0xC9961A);
constexpr Color kPurple = Color::Hex(0x8A2FC0);
constexpr Color kBombBlack = Color::Hex(0x26262B);
constexpr Color kFuse = Color::Hex(0x8B6B3E);
constexpr Color kSpark = Color::Hex(0xFF9A1F);
constexpr Color kBombRed = Color::Hex(0xD6281E);
constexpr Color kYellow = Color::Hex(0xFFD21F);
constexpr Color kBombPurple = Color::Hex(0x6A1FA0);
constexpr Color kHotOrange = Color::Hex(0xFF7A00);
constexpr Color kToolGreen = Color::Hex(0x33C15A);
constexpr Color kSteel = Color::Hex(0xB8C0C8);
constexpr Color kTeal = Color::Hex(0x1590B8);
constexpr Color kHandleWood = Color::Hex(0x9C6B43);
constexpr Color kHammerSteel = Color::Hex(0x57606F);
constexpr Color kBanner = Color::Hex(0xFFFFFF);  // recoloured after the side (SideAccent)
constexpr Color kPole = Color::Hex(0x3A3A40);
// The four burnt colours serve only the two ruins. kCharredTan and kCharredRoof are darker
// versions of the hut's kTan and kBrickRed.
constexpr Color kRubble = Color::Hex(0x5E5954);
constexpr Color kAsh = Color::Hex(0x3A3532);
constexpr Color kCharredTan = Color::Hex(0x8A7560);
constexpr Color kCharredRoof = Color::Hex(0x6E2A22);
// The second argument is the alpha: at 0.35 the dome tints the item inside without hiding it. The
// two highlighter colours use it in the same way.
constexpr Color kShieldCyan = Color::Hex(0x55D8FF, 0.35f);
constexpr Color kPlayerSide = Color::Hex(0x5E8FBF);
constexpr Color kOpponentSide = Color::Hex(0xBF6A5E);
constexpr Color kWarningRed = Color::Hex(0xFF2A2A);
constexpr Color kFlame = Color::Hex(0xFF6A10);
constexpr Color kFlameCore = Color::Hex(0xFFD040);
constexpr Color kPlaceYellow = Color::Hex(0xFFF04A, 0.7f);
constexpr Color kEmptyGreen = Color::Hex(0x6CFF8A, 0.35f);

// --- homes: hut, house, castle -----------------------------------------------------------------
const PartSpec kHome0[] = {
    {"Walls", S::Box, {0.6f, 0.45f, 0.6f}, {0, 0.225f, 0}, kTan},
    {"Roof", S::Pyramid, {0.95f, 0.45f, 0.95f}, {0, 0.675f, 0}, kBrickRed, {0, 45, 0}},
    {"Door", S::Box, {0.16f, 0.26f, 0.02f}, {0, 0.13f, -0.31f}, kDarkWood},
    {"Pole", S::Cylinder, {0.05f, 1.0f, 0.05f}, {0.36f, 0.5f, 0.2f}, kPole},
    {"Banner", S::Box, {0.42f, 0.28f, 0.03f}, {0.57f, 0.84f, 0.2f}, kBanner},
};
// Heights are stacked by hand, so changing one part means moving those above it. The walls end at
// 0.4 + 0.8 / 2 = 0.8, where the roof begins (1.075 - 0.55 / 2), and the chimney tops out at 1.4,
// just over the roof's tip at 1.35. The door and windows are 0.02 thick at z = -0.385, so their
// backs touch the wall's front at -0.375 and they stand proud of it.
const PartSpec kHome1[] = {
    {"Walls", S::Box, {0.85f, 0.8f, 0.75f}, {0, 0.4f, 0}, kPaleBlue},
    {"Roof", S::Pyramid, {1.25f, 0.55f, 1.15f}, {0, 1.075f, 0}, kRoyalBlue, {0, 45, 0}},
    {"Chimney", S::Box, {0.15f, 0.4f, 0.15f}, {0.25f, 1.2f, 0.12f}, kSoot},
    {"Door", S::Box, {0.2f, 0.34f, 0.02f}, {0, 0.17f, -0.385f}, kDarkWood},
    {"WindowLeft", S::Box, {0.16f, 0.16f, 0.02f}, {-0.24f, 0.58f, -0.385f}, kWindow},
    {"WindowRight", S::Box, {0.16f, 0.16f, 0.02f}, {0.24f, 0.58f, -0.385f}, kWindow},
    {"Pole", S::Cylinder, {0.06f, 1.4f, 0.06f}, {-0.48f, 0.7f, 0.25f}, kPole},
    {"Banner", S::Box, {0.46f, 0.3f, 0.03f}, {-0.72f, 1.24f, 0.25f}, kBanner},
};
// The towers reach 1.3 and the caps continue from there to 1.7; kCoinPopHeight and kCoinPopForward
// are chosen against those front caps, so raising them can make a cap cut into the coin text. The
// spire runs from the keep's top at 0.9 to 1.6, where the pole takes over up to 2.3. The banner
// starts 0.03 to the side of the pole's axis, which is the pole's own radius.
const PartSpec kHome2[] = {
    {"Keep", S::Box, {0.8f, 0.9f, 0.8f}, {0, 0.45f, 0}, kGold},
    {"TowerFL", S::Cylinder, {0.34f, 1.3f, 0.34f}, {-0.42f, 0.65f, -0.42f}, kDeepGold},
    {"TowerFR", S::Cylinder, {0.34f, 1.3f, 0.34f}, {0.42f, 0.65f, -0.42f}, kDeepGold},
    {"TowerBL", S::Cylinder, {0.34f, 1.3f, 0.34f}, {-0.42f, 0.65f, 0.42f}, kDeepGold},
    {"TowerBR", S::Cylinder, {0.34f, 1.3f, 0.34f}, {0.42f, 0.65f, 0.42f}, kDeepGold},
    {"CapFL", S::Cone, {0.44f, 0.4f, 0.44f}, {-0.42f, 1.5f, -0.42f}, kPurple},
    {"CapFR", S::Cone, {0.44f, 0.4f, 0.44f}, {0.42f, 1.5f, -0.42f}, kPurple},
    {"CapBL", S::Cone, {0.44f, 0.4f, 0.44f}, {-0.42f, 1.5f, 0.42f}, kPurple},
    {"CapBR", S::Cone, {0.44f, 0.4f, 0.44f}, {0.42f, 1.5f, 0.42f}, kPurple},
    {"Spire", S::Cone, {0.5f, 0.7f, 0.5f}, {0, 1.25f, 0}, kPurple},
    {"Gate", S::Box, {0.26f, 0.4f, 0.02f}, {0, 0.2f, -0.41f}, kDarkWood},
    {"Pole", S::Cylinder, {0.06f, 0.7f, 0.06f}, {0, 1.95f, 0}, kPole},
    {"Banner", S::Box, {0.48f, 0.32f, 0.03f}, {0.27f, 2.12f, 0}, kBanner},
};

// --- bombs: small black, finned red, spiked purple ---------------------------------------------
const PartSpec kBomb0[] = {
    {"Shell", S::Sphere, {0.5f, 0.5f, 0.5f}, {0, 0.25f, 0}, kBombBlack},
    {"Fuse", S::Cylinder, {0.06f, 0.2f, 0.06f}, {0, 0.57f, 0}, kFuse},
    {"Spark", S::Sphere, {0.12f, 0.12f, 0.12f}, {0, 0.7f, 0}, kSpark},
};
// Parts on the sphere's top sink a little into it, since a flat end would leave a gap against the
// curve: the shell ends at 0.75 and the fuse starts at 0.725. The spark in turn overlaps the
// fuse's tip, 0.9 against 0.945.
const PartSpec kBomb1[] = {
    {"Shell", S::Sphere, {0.75f, 0.75f, 0.75f}, {0, 0.375f, 0}, kBombRed},
    {"Band", S::Torus, {0.8f, 0.08f, 0.8f}, {0, 0.375f, 0}, kYellow},
    {"FinLeft", S::Box, {0.3f, 0.3f, 0.04f}, {-0.38f, 0.655f, 0}, kYellow, {0, 0, 35}},
    {"FinRight", S::Box, {0.3f, 0.3f, 0.04f}, {0.38f, 0.655f, 0}, kYellow, {0, 0, -35}},
    {"Fuse", S::Cylinder, {0.07f, 0.22f, 0.07f}, {0, 0.835f, 0}, kFuse},
    {"Spark", S::Sphere, {0.15f, 0.15f, 0.15f}, {0, 0.975f, 0}, kSpark},
};
// An unturned cone points up, so each side spike is rolled or pitched by 90° to point outwards:
// +90 about z turns up into -x, and -90 about x turns it into -z, the front. Their bases lie at
// 0.62 - 0.35 / 2 = 0.445 from the centre, inside the shell's radius of 0.5.
const PartSpec kBomb2[] = {
    {"Shell", S::Sphere, {1.0f, 1.0f, 1.0f}, {0, 0.5f, 0}, kBombPurple},
    {"SpikeUp", S::Cone, {0.22f, 0.35f, 0.22f}, {0, 1.13f, 0}, kHotOrange},
    {"SpikeLeft", S::Cone, {0.22f, 0.35f, 0.22f}, {-0.62f, 0.5f, 0}, kHotOrange, {0, 0, 90}},
    {"SpikeRight", S::Cone, {0.22f, 0.35f, 0.22f}, {0.62f, 0.5f, 0}, kHotOrange, {0, 0, -90}},
    {"SpikeFront", S::Cone, {0.22f, 0.35f, 0.22f}, {0, 0.5f, -0.62f}, kHotOrange, {-90, 0, 0}},
    {"SpikeBack", S::Cone, {0.22f, 0.35f, 0.22f}, {0, 0.5f, 0.62f}, kHotOrange, {90, 0, 0}},
    {"Ring", S::Torus, {1.1f, 0.1f, 1.1f}, {0, 0.5f, 0}, kYellow},
};

// --- tools: hammer, toolbox, golden hammer and gear --------------------------------------------
// Level 0 is the shop's hammer standing on its grip: a wooden handle with a green grip under a
// steel head, as the Tools button shows it.
const PartSpec kTools0[] = {
    {"Grip", S::Cylinder, {0.16f, 0.2f, 0.16f}, {0, 0.1f, 0}, kToolGreen},
    {"Handle", S::Cylinder, {0.11f, 0.46f, 0.11f}, {0, 0.4f, 0}, kHandleWood},
    {"Head", S::Box, {0.52f, 0.2f, 0.2f}, {-0.03f, 0.7f, 0}, kHammerSteel},
    {"Face", S::Box, {0.1f, 0.24f, 0.24f}, {0.25f, 0.7f, 0}, kSteel},
};
// A torus lies flat until turned, so the 90° about x stands the handle upright. Its centre is at
// 0.5 and its outer radius is 0.2, which buries the lower part in the box and leaves an arch above
// the lid's top at 0.48.
const PartSpec kTools1[] = {
    {"Box", S::Box, {0.8f, 0.4f, 0.45f}, {0, 0.2f, 0}, kTeal},
    {"Lid", S::Box, {0.84f, 0.08f, 0.49f}, {0, 0.44f, 0}, kSteel},
    {"Handle", S::Torus, {0.4f, 0.06f, 0.4f}, {0, 0.5f, 0}, kSoot, {90, 0, 0}},
    {"Latch", S::Box, {0.12f, 0.1f, 0.02f}, {0, 0.34f, -0.235f}, kYellow},
};
// The handles are 0.95 long along z and turned 45° either way to form a cross. Their front ends
// land 0.475 * 0.707 = 0.336 from the centre on both x and z, which is why the head sits near
// (-0.3, -0.3) and the jaw near (0.33, -0.33). If an angle or length changes, those two positions
// must follow. The wrench lies 0.1 higher so that the handles cross rather than merge.
const PartSpec kTools2[] = {
    {"Gear", S::Torus, {1.05f, 0.18f, 1.05f}, {0, 0.09f, 0}, kDeepGold},
    {"HammerHandle", S::Box, {0.12f, 0.12f, 0.95f}, {0, 0.35f, 0}, kDarkWood, {0, 45, 0}},
    {"HammerHead", S::Box, {0.5f, 0.26f, 0.22f}, {-0.3f, 0.35f, -0.3f}, kGold, {0, 45, 0}},
    {"WrenchHandle", S::Box, {0.12f, 0.1f, 0.95f}, {0, 0.45f, 0}, kGold, {0, -45, 0}},
    {"WrenchJaw", S::Torus, {0.34f, 0.1f, 0.34f}, {0.33f, 0.45f, -0.33f}, kGold},
};

// --- ruins and shield --------------------------------------------------------------------------
// A home's ruin is a burnt-out house: two broken walls of uneven height, the fallen roof
// leaning on them, beams and stones (the smoke comes from BoardEffects).
const PartSpec kRuinedHouse[] = {
    {"Floor", S::Box, {0.8f, 0.06f, 0.75f}, {0, 0.03f, 0}, kRubble},
    {"WallBack", S::Box, {0.72f, 0.42f, 0.1f}, {0.02f, 0.21f, 0.3f}, kCharredTan, {0, 0, 4}},
    {"WallBackJag", S::Box, {0.3f, 0.16f, 0.1f}, {-0.16f, 0.48f, 0.3f}, kCharredTan, {0, 0, -14}},
    {"WallLeft", S::Box, {0.1f, 0.3f, 0.6f}, {-0.34f, 0.15f, 0.02f}, kCharredTan, {6, 0, 0}},
    {"RoofFallen",
     S::Pyramid,
     {0.75f, 0.3f, 0.75f},
     {0.1f, 0.22f, -0.08f},
     kCharredRoof,
     {24, 45, 18}},
    {"Beam", S::Box, {0.7f, 0.08f, 0.1f}, {0.05f, 0.3f, -0.05f}, kAsh, {0, -30, 26}},
    {"Stone", S::Sphere, {0.18f, 0.14f, 0.18f}, {0.32f, 0.07f, -0.28f}, kAsh},
    {"StoneSmall", S::Sphere, {0.12f, 0.1f, 0.12f}, {-0.2f, 0.05f, -0.32f}, kRubble},
};
// The rubble left by bombs and tools, as BuildItem's default ruin; homes use kRuinedHouse instead.
const PartSpec kRuin[] = {
    {"Slab", S::Box, {0.8f, 0.12f, 0.7f}, {0, 0.06f, 0}, kRubble, {0, 15, 4}},
    {"Beam", S::Box, {0.7f, 0.1f, 0.12f}, {0.05f, 0.2f, -0.1f}, kAsh, {0, -30, 18}},
    {"BrokenWall", S::Box, {0.35f, 0.3f, 0.1f}, {-0.25f, 0.2f, 0.2f}, kRubble, {0, 10, -12}},
    {"Stone", S::Sphere, {0.18f, 0.14f, 0.18f}, {0.3f, 0.07f, 0.25f}, kAsh},
};
// The dome spans y from -0.2 to 1.4, so its lower edge is sunk below the ground and no gap shows
// around the item. Taller parts, such as the castle's pole, stick out through the top.
const PartSpec kShield[] = {
    {"Dome", S::Sphere, {1.45f, 1.6f, 1.45f}, {0, 0.6f, 0}, kShieldCyan},
};

// --- cell parts --------------------------------------------------------------------------------
const PartSpec kPlayerTile[] = {
    {"Slab", S::Box, {kCellSize, 0.15f, kCellSize}, {0, -0.075f, 0}, kPlayerSide},
};
// Same slab as the player's, in another colour: BuildCell puts one collider size around either.
// The top face is at -0.075 + 0.15 / 2 = 0, the ground that the item models stand on.
const PartSpec kOpponentTile[] = {
    {"Slab", S::Box, {kCellSize, 0.15f, kCellSize}, {0, -0.075f, 0}, kOpponentSide},
};
// Mark and dot form an exclamation mark standing over the ring: the dot ends at 0.28 and the mark
// begins at 0.35.
const PartSpec kWarning[] = {
    {"Ring", S::Torus, {0.9f, 0.07f, 0.9f}, {0, 0.03f, 0}, kWarningRed},
    {"Mark", S::Box, {0.1f, 0.4f, 0.04f}, {0, 0.55f, 0}, kWarningRed},
    {"Dot", S::Sphere, {0.12f, 0.12f, 0.12f}, {0, 0.22f, 0}, kWarningRed},
};
// The cones stand 0.40 to 0.46 from the cell's centre, leaving the middle to whatever occupies the
// cell.
const PartSpec kFire[] = {
    {"FlameLeft", S::Cone, {0.3f, 0.55f, 0.3f}, {-0.35f, 0.27f, 0.2f}, kFlame},
    {"FlameRight", S::Cone, {0.25f, 0.45f, 0.25f}, {0.38f, 0.22f, -0.25f}, kFlame},
    {"FlameBack", S::Cone, {0.2f, 0.4f, 0.2f}, {0.1f, 0.2f, 0.45f}, kFlameCore},
};
// 0.03 wider than the tile on each side, so a rim shows around it. With cells 0.2 apart, the rims
// of two neighbours still leave 0.14 between them.
const PartSpec kPlace[] = {
    {"Glow", S::Box, {kCellSize + 0.06f, 0.02f, kCellSize + 0.06f}, {0, 0.01f, 0}, kPlaceYellow},
};
// Inset by 0.05 on each side and raised 0.002 above kPlace: the tops lie at 0.022 and 0.02, so the
// two glows do not flicker through each other if both are shown.
const PartSpec kEmpty[] = {
    {"Glow", S::Box, {kCellSize - 0.1f, 0.02f, kCellSize - 0.1f}, {0, 0.012f, 0}, kEmptyGreen},
};

// Indexed by the clamped level and shared by homes, bombs and tools.
const char* const kLevelNames[] = {"Level0", "Level1", "Level2"};

// Holds any level to 0..2, the range of kLevelNames: -1 gives 0 and 5 gives 2.
int ClampedLevel(int level) {
    return level < 0 ? 0 : level > 2 ? 2 : level;
}

}  // namespace

// The tables are named one by one because their lengths differ (5, 8 and 13 parts), and a lookup
// array of plain pointers would lose the counts. After clamping, the default case can only be
// level 2.
engine::SceneObject& AddHomeModel(engine::SceneObject& parent, int level, bool shown) {
    switch (ClampedLevel(level)) {
        case 0:
            return AddModel(parent, kLevelNames[0], kHome0, shown);
        case 1:
            return AddModel(parent, kLevelNames[1], kHome1, shown);
        default:
            return AddModel(parent, kLevelNames[2], kHome2, shown);
    }
}

// A null name falls back to the level's name, as for the other items. The falling bomb passes its
// own names instead.
engine::SceneObject& AddBombModel(engine::SceneObject& parent, int level, bool shown,
                                  const char* name) {
    const int l = ClampedLevel(level);
    const char* n = name ? name : kLevelNames[l];
    switch (l) {
        case 0:
            return AddModel(parent, n, kBomb0, shown);
        case 1:
            return AddModel(parent, n, kBomb1, shown);
        default:
            return AddModel(parent, n, kBomb2, shown);
    }
}

engine::SceneObject& AddToolsModel(engine::SceneObject& parent, int level, bool shown) {
    switch (ClampedLevel(level)) {
        case 0:
            return AddModel(parent, kLevelNames[0], kTools0, shown);
        case 1:
            return AddModel(parent, kLevelNames[1], kTools1, shown);
        default:
            return AddModel(parent, kLevelNames[2], kTools2, shown);
    }
}

// Built hidden, like the other models that stand for a passing state of an item or cell.
engine::SceneObject& AddRuinModel(engine::SceneObject& parent) {
    return AddModel(parent, "Ruin", kRuin, false);
}
// Carries the same object name as the plain ruin, so an item has a child called "Ruin" whichever
// builder made it.
engine::SceneObject& AddRuinedHouseModel(engine::SceneObject& parent) {
    return AddModel(parent, "Ruin", kRuinedHouse, false);
}
engine::SceneObject& AddShieldModel(engine::SceneObject& parent) {
    return AddModel(parent, "Shield", kShield, false);
}
// Passes no shown flag, leaving AddModel's default in force. The static mark assumes that nothing
// moves the slab by itself within its cell.
engine::SceneObject& AddTileModel(engine::SceneObject& parent, bool player) {
    engine::SceneObject& tile =
        player ? AddModel(parent, "Tile", kPlayerTile) : AddModel(parent, "Tile", kOpponentTile);
    // The slab lies still under whatever the cell holds: part of the scenery layer.
    for (engine::MeshRenderer* slab : tile.GetComponentsInChildren<engine::MeshRenderer>(true))
        slab->SetStatic(true);
    return tile;
}
engine::SceneObject& AddWarningModel(engine::SceneObject& parent) {
    return AddModel(parent, "Warning", kWarning, false);
}
// Only the solid cones; BuildCell hangs the particle flames under the object returned here, so
// both appear and vanish together.
engine::SceneObject& AddFireModel(engine::SceneObject& parent) {
    return AddModel(parent, "Fire", kFire, false);
}
engine::SceneObject& AddPlaceHighlighterModel(engine::SceneObject& parent) {
    return AddModel(parent, "PlaceHighlighter", kPlace, false);
}
engine::SceneObject& AddEmptyHighlighterModel(engine::SceneObject& parent) {
    return AddModel(parent, "EmptyHighlighter", kEmpty, false);
}

}  // namespace content
