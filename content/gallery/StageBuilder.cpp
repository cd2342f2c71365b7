#include "content/gallery/StageBuilder.h"

#include <algorithm>
#include <cctype>

#include "content/gallery/Gallery.h"
#include "content/gallery/GalleryLayout.h"
#include "content/gallery/GalleryWidgets.h"
#include "content/gallery/StageReadout.h"
#include "content/gallery/StageUpdater.h"
#include "content/hud/HudKit.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::gallery {

using engine::SceneObject;
using engine::Vector2;

SceneObject& StageBuilder::Object(const std::string& name, engine::Vector3 position,
                                  SceneObject* parent) const {
    SceneObject& o = scene().CreateObject(name, &(parent ? *parent : world_).transform());
    o.transform().SetLocalPosition(position);
    return o;
}

namespace {

constexpr float kCommandType = 38;       // canvas units, the type of a label that fits
constexpr float kTwoLineType = 34;       // below this a label goes onto two lines
constexpr float kBoldGlyphWidth = 0.6f;  // of the type size, about

float TypeThatFits(size_t characters) {
    const float width = layout::kCommandSize.x - 36;
    return std::min(kCommandType, width / (kBoldGlyphWidth * static_cast<float>(characters)));
}

}  // namespace

// A command's label: its name on one line, in a smaller type if need be; a name too long for a
// readable type on one line (ShowMessageSentences, on a narrow phone about 9 pixels) is broken
// in two at the capital nearest its middle.
std::string StageBuilder::CommandLabel(const std::string& command, float& fontSize) {
    fontSize = TypeThatFits(command.size());
    size_t best = 0, longest = command.size();
    for (size_t i = 1; i < command.size(); ++i) {
        if (!std::isupper(static_cast<unsigned char>(command[i]))) continue;
        const size_t halves = std::max(i, command.size() - i);
        if (halves < longest) best = i, longest = halves;
    }
    if (fontSize >= kTwoLineType || best == 0) return command;
    fontSize = TypeThatFits(longest);
    return command.substr(0, best) + "\n" + command.substr(best);
}

SceneObject& StageBuilder::cameraRig() const {
    return camera_.transform().parent()->gameObject();
}

SceneObject& StageBuilder::overlay() const {
    return *gallery_.overlay_;
}

SceneObject& StageBuilder::foreground() const {
    return *gallery_.foreground_;
}

engine::Text& StageBuilder::caption() const {
    engine::Transform* text = panel_.transform().Find("TopBar/StageCaption/CaptionText");
    return *text->gameObject().GetComponent<engine::Text>();
}

engine::Button& StageBuilder::CommandButton(const std::string& command,
                                            std::function<void()> action) {
    using namespace layout;
    float fontSize = 0;
    const std::string label = CommandLabel(command, fontSize);
    engine::Button& button = LabelledButton(panel_, command, label, {0.5f, 0}, {0, 0}, kCommandSize,
                                            kCommandButton, fontSize);
    // Owned by the button: the handler goes with the stage's panel.
    button.onClick.Add(std::move(action), &button);
    // The bar reads like text: rows from the top down, each from the left; a new row pushes
    // the ones above it up.
    std::vector<engine::Ref<SceneObject>>& commands = gallery_.commands_;
    commands.emplace_back(&button.gameObject());
    const int count = static_cast<int>(commands.size());
    const int rows = (count + kCommandsPerRow - 1) / kCommandsPerRow;
    const float pitchX = kCommandSize.x + kCommandGap, pitchY = kCommandSize.y + kCommandGap;
    for (int i = 0; i < count; ++i) {
        const int column = i % kCommandsPerRow, rowFromBottom = rows - 1 - i / kCommandsPerRow;
        const Vector2 at{
            (static_cast<float>(column) - (kCommandsPerRow - 1) * 0.5f) * pitchX,
            kCommandMargin + kCommandSize.y * 0.5f + static_cast<float>(rowFromBottom) * pitchY};
        commands[i]->GetComponent<engine::RectTransform>()->SetAnchoredPosition(at);
    }
    return button;
}

void StageBuilder::Dump(const std::string& key, std::function<nlohmann::json()> read) {
    gallery_.sections_.push_back({key, std::move(read)});
}

void StageBuilder::Readout(std::function<void(std::string& text)> write) {
    using namespace layout;
    // Each call takes the next slot: the first line has index 0, and later ones sit one height and
    // one gap lower.
    const int index = gallery_.readouts_++;
    const float y =
        -kTopBarHeight - kReadoutGap - static_cast<float>(index) * (kReadoutHeight + kReadoutGap);
    // 24 + 1032 leaves 24 of the 1080 units free on the right, the same as on the left.
    SceneObject& line =
        hud::Element(panel_, "Readout", {0, 1}, {24, y}, {1032, kReadoutHeight}, {0, 1});
    hud::Paint(line, hud::palette::kShadow, kReadoutHeight / 2);
    SceneObject& inner = hud::Stretched(line, "ReadoutInset", {0, 0}, {1, 1}, 0);
    inner.GetComponent<engine::RectTransform>()->SetSizeDelta({-48, 0});
    engine::Text& text = hud::Label(inner, "ReadoutText", "", 32, engine::Color::White(),
                                    engine::TextAnchor::MiddleLeft, false);
    // Written text shows as it is, even if it contains markup characters.
    text.SetRichText(false);
    auto& readout = line.AddComponent<StageReadout>();
    readout._write = std::move(write);
    readout._text = &text;
}

void StageBuilder::EveryFrame(std::function<void(float deltaTime)> update) {
    // Each call adds another component, so several updates can run side by side.
    world_.AddComponent<StageUpdater>()._update = std::move(update);
}

}  // namespace content::gallery
