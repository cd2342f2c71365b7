#pragma once
// A speech bubble over a character: it pops in with a face for a reaction, stays a while and
// fades out, then hides its object. One show-and-hide runs at a time: a new Show kills the
// running one without completing it, so the bubble restarts from nothing.
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "ui/EmojiGroup.h"

namespace engine {
class SpriteRenderer;
}

class EmojiconTooltip : public engine::Component {
  public:
    engine::Ref<engine::SpriteRenderer> _messageBg;  // the bubble
    engine::Ref<engine::SpriteRenderer> _icon;       // the face
    float _showDuration = 0;                         // s, pop-in
    float _idleDuration = 0;                         // s, fully shown
    float _hideDuration = 0;                         // s, fade-out
    float _scaleFactor = 1;                          // the bubble's scale when shown
    std::vector<EmojiGroup> _emojiGroupContainer;
    // Built from the container on the first frame (or by the first Show, if that comes first).
    std::map<EmojiconReactionType, std::vector<engine::Sprite>> _emojiTypeToSpritesDictionary;
    engine::tween::Sequence _tweenSequence;  // the running show-and-hide, or inert

    // Pops the bubble in with one of the reaction's faces, drawn at random; a reaction without
    // faces shows the empty bubble. Returns the show-and-hide.
    engine::tween::Sequence Show(EmojiconReactionType type);

    // Editor commands.
    void TestHappy() { Show(EmojiconReactionType::Happy); }
    void TestSad() { Show(EmojiconReactionType::Sad); }

  protected:
    void Start() override;

  private:
    void BuildDictionary();
    void Reset();
    const engine::Sprite* PickSprite(EmojiconReactionType type) const;

    bool dictionaryBuilt_ = false;
};
