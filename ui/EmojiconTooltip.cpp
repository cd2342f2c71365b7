/*
 * Runs the bubble's show-and-hide as a single sequence. Show makes sure the sprite lookup exists,
 * puts the visuals back to hidden, picks a face and lays out the tweens; completion deactivates
 * the object. Start prepares the same lookup and hidden state unless a sequence is already active.
 */
#include "ui/EmojiconTooltip.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"

using engine::tween::Sequence;

void EmojiconTooltip::Start() {
    BuildDictionary();
    // A Show before the first frame has already started the bubble; resetting would cut it off.
    if (!_tweenSequence.IsActive()) Reset();
}

void EmojiconTooltip::BuildDictionary() {
    // Start and Show both call this, in either order; the flag makes the second call free and
    // keeps the duplicate warning from repeating.
    if (dictionaryBuilt_) return;
    dictionaryBuilt_ = true;
    for (const EmojiGroup& group : _emojiGroupContainer) {
        // emplace leaves an existing key alone and returns false in `second`, which is how a
        // repeated reaction is noticed.
        if (!_emojiTypeToSpritesDictionary.emplace(group.type, group.sprites).second)
            engine::Log::Warning("EmojiconTooltip: the reaction " +
                                 std::string(ToString(group.type)) +
                                 " has more than one group; the first one is kept");
    }
}

void EmojiconTooltip::Reset() {
    gameObject().SetActive(false);
    const engine::Color clear{1, 1, 1, 0};
    if (_messageBg) {
        _messageBg->transform().SetLocalScale({0, 0, 0});
        _messageBg->SetColor(clear);
    }
    if (_icon) _icon->SetColor(clear);
}

const engine::Sprite* EmojiconTooltip::PickSprite(EmojiconReactionType type) const {
    const auto found = _emojiTypeToSpritesDictionary.find(type);
    if (found == _emojiTypeToSpritesDictionary.end() || found->second.empty()) return nullptr;
    const std::vector<engine::Sprite>& sprites = found->second;
    // Relies on Range excluding its upper bound: three faces give index 0, 1 or 2. The empty list
    // was ruled out above.
    return &sprites[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(sprites.size())))];
}

Sequence EmojiconTooltip::Show(EmojiconReactionType type) {
    BuildDictionary();
    Reset();
    // Undoes the deactivation Reset has just made.
    gameObject().SetActive(true);
    if (_icon) {
        const engine::Sprite* sprite = PickSprite(type);
        _icon->SetSprite(sprite ? *sprite : engine::Sprite{});
        _icon->SetEnabled(sprite != nullptr);
    }
    // The old sequence's completion would deactivate the object in the middle of the new show.
    _tweenSequence.Kill();

    namespace tween = engine::tween;
    // The timeline is laid out first, so that a missing bubble or face leaves the timing alone.
    const float hideAt = _showDuration + _idleDuration;
    // The interval fixes the full length, and Insert then places tweens at absolute times. With
    // 0.2 s show, 1 s idle and 0.3 s hide, the fade-out starts at 1.2 s and the sequence ends at
    // 1.5 s.
    Sequence sequence =
        tween::TweenSystem::Of(scene()).NewSequence().AppendInterval(hideAt + _hideDuration);
    if (_messageBg) {
        sequence.Insert(0, tween::Scale(_messageBg->transform(), _scaleFactor, _showDuration));
        sequence.Insert(0, tween::DoFade(*_messageBg, 1, _showDuration));
        sequence.Insert(hideAt, tween::DoFade(*_messageBg, 0, _hideDuration));
    }
    if (_icon) {
        sequence.Insert(0, tween::DoFade(*_icon, 1, _showDuration));
        sequence.Insert(hideAt, tween::DoFade(*_icon, 0, _hideDuration));
    }
    sequence.SetLink(gameObject()).OnComplete([this] { gameObject().SetActive(false); });
    _tweenSequence = sequence;
    return sequence;
}
