#pragma once
// The content's columns of the item table (board/ItemTypes.h), row for row: each type's
// template (its name and builder), the model the shop's drag ghost shows (level 0), and its
// shop button's colour and icon. The shop's buttons stand left to right in this order.
#include <array>

#include "board/ConsumableType.h"
#include "board/ItemTypes.h"
#include "content/board/BoardModels.h"
#include "content/board/BoardTemplates.h"
#include "content/hud/HudKit.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Types.h"

namespace content {

struct ItemContent {
    ConsumableType type;
    const char* templateName;
    void (*build)(engine::SceneObject& root);
    engine::SceneObject& (*model)(engine::SceneObject& parent, int level, bool shown);
    const engine::Color* tint;
    void (*icon)(engine::SceneObject& parent, float side);
};

inline constexpr std::array<ItemContent, kItemTypeCount> kItemContent{{
    {ConsumableType::Home, kHomeTemplate, &BuildHome, &AddHomeModel, &hud::palette::kHome,
     &hud::HomeIcon},
    {ConsumableType::Bomb, kBombTemplate, &BuildBomb,
     [](engine::SceneObject& parent, int level, bool shown) -> engine::SceneObject& {
         return AddBombModel(parent, level, shown);
     },
     &hud::palette::kBomb, &hud::BombIcon},
    {ConsumableType::Tools, kToolsTemplate, &BuildTools, &AddToolsModel, &hud::palette::kTools,
     &hud::ToolsIcon},
}};
static_assert(FollowsItemTypes(kItemContent), "the content of every item type, in order");

}  // namespace content
