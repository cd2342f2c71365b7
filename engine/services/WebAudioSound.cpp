/*
 * Plays the clips through the browser's Web Audio, with the state kept in a JavaScript object on
 * Module. The constructor opens the context and uploads the clips; after that, each start creates
 * a source and a gain node feeding a shared compressor that acts as the limiter. A context the
 * browser starts suspended is resumed from touch, mouse or key events. The C++ methods check open_
 * first, since most of the JavaScript functions assume the object exists.
 */
#include "engine/services/WebAudioSound.h"

#include <emscripten/emscripten.h>

#include "engine/core/Log.h"
#include "engine/services/SoundSynth.h"

namespace engine {

namespace {

// The page keeps one sound set at a time in Module.gsSound.
// The JavaScript of EM_JS and EM_ASM is no C++: clang-format would write "=>" as "= >".
// clang-format off
EM_JS(int, WebAudioOpen, (int voices), {
    const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
    if (!Context) return 0;
    let context;
    try { context = new Context(); } catch (e) { return 0; }
    const limiter = context.createDynamicsCompressor();
    limiter.threshold.value = -1;
    limiter.knee.value = 0;
    limiter.ratio.value = 20;
    limiter.attack.value = 0.003;
    limiter.release.value = 0.08;
    limiter.connect(context.destination);
    const resume = () => { if (context.state === "suspended") context.resume(); };
    for (const type of ["touchend", "mousedown", "keydown"])
        document.addEventListener(type, resume, {capture: true});
    Module.gsSound = {context, limiter, voices, playing: 0, buffers: [], loops: new Map(), sources: new Set()};
    return 1;
});

// The heap view is indexed in floats, so the byte address is divided by 4: 4096 becomes index
// 1024. The samples are copied into the buffer, so the caller's vector need not outlive the call.
// An empty clip is stored as null, which WebAudioStart skips.
EM_JS(void, WebAudioAddClip, (int id, const float* samples, int count, int rate), {
    const s = Module.gsSound;
    if (count === 0) { s.buffers[id] = null; return; }
    const buffer = s.context.createBuffer(1, count, rate);
    buffer.copyToChannel(HEAPF32.subarray(samples >> 2, (samples >> 2) + count), 0);
    s.buffers[id] = buffer;
});

// A loop is refused if that id already loops, a one-shot if the voice limit is reached; loops do
// not count toward the limit. Source nodes can be started only once, so each start makes a new
// one. When it ends, onended removes the voice and gives back its place in the count.
EM_JS(void, WebAudioStart, (int id, int loop), {
    const s = Module.gsSound;
    const buffer = s.buffers[id];
    if (!buffer) return;
    if (loop ? s.loops.has(id) : s.playing >= s.voices) return;
    const source = s.context.createBufferSource();
    const gain = s.context.createGain();
    source.buffer = buffer;
    source.loop = !!loop;
    source.connect(gain);
    gain.connect(s.limiter);
    const voice = {source, gain};
    s.sources.add(voice);
    if (loop) s.loops.set(id, voice); else s.playing++;
    source.onended = () => {
        s.sources.delete(voice);
        if (!loop) s.playing--;
        gain.disconnect();
    };
    source.start();
});

// The id leaves the map at once, so the loop can be started anew while the old voice fades. That
// voice stays in sources until it ends, so WebAudioStopAll still reaches it. Setting the gain to 1
// at the current time gives the ramp its starting point.
EM_JS(void, WebAudioStopLoop, (int id, double fadeSeconds), {
    const s = Module.gsSound;
    const voice = s.loops.get(id);
    if (!voice) return;
    s.loops.delete(id);
    const now = s.context.currentTime;
    voice.gain.gain.setValueAtTime(1, now);
    voice.gain.gain.linearRampToValueAtTime(0, now + fadeSeconds);
    voice.source.stop(now + fadeSeconds);
});

// Neither sources nor playing is reset here: stopping a voice fires its onended later, which
// updates both.
EM_JS(void, WebAudioStopAll, (), {
    const s = Module.gsSound;
    for (const voice of s.sources) voice.source.stop();
    s.loops.clear();
});

// The onended handlers hold their own reference to the object, so those that fire after
// Module.gsSound is cleared still work.
EM_JS(void, WebAudioClose, (), {
    const s = Module.gsSound;
    if (!s) return;
    for (const voice of s.sources) voice.source.stop();
    s.context.close();
    Module.gsSound = null;
});
// clang-format on

constexpr double kLoopFadeSeconds = 0.06;  // a loop stops without a click

}  // namespace

WebAudioSound::WebAudioSound(const std::vector<std::vector<float>>& clips) {
    if (!WebAudioOpen(kVoices)) {
        Log::Info("sound: no Web Audio in this browser; the game runs silent");
        return;
    }
    open_ = true;
    // Clips are added in bank order, empty ones included, so that a buffer's index equals its
    // sound id.
    for (size_t id = 0; id < clips.size(); ++id)
        WebAudioAddClip(static_cast<int>(id), clips[id].data(), static_cast<int>(clips[id].size()),
                        SoundSynth::kSampleRate);
}

WebAudioSound::~WebAudioSound() {
    if (open_) WebAudioClose();
}

void WebAudioSound::Play(SoundId id) {
    if (open_) WebAudioStart(id, 0);
}

void WebAudioSound::SetLooping(SoundId id, bool playing) {
    if (!open_) return;
    // Repeating either request is harmless: a running loop is not started twice, and stopping an
    // absent one returns early.
    if (playing)
        WebAudioStart(id, 1);
    else
        WebAudioStopLoop(id, kLoopFadeSeconds);
}

void WebAudioSound::StopAll() {
    if (open_) WebAudioStopAll();
}

}  // namespace engine
