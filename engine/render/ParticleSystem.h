#pragma once
// A particle effect on a scene object: its settings, Play / Stop / Clear (by default with the
// effects on child objects too), and PlayDetached for effects that must outlive or stay behind
// their parent (an explosion where an item was). It simulates on scaled time at step 9 while its
// object is active and draws as camera-facing soft discs.
#include "engine/core/Component.h"
#include "engine/core/VisibleChanges.h"
#include "engine/render/ParticleSimulation.h"

namespace engine {

class RenderSystem;

class ParticleSystem : public Component {
  public:
    explicit ParticleSystem(ParticleSettings settings = {});
    ~ParticleSystem() override;

    const ParticleSettings& settings() const { return simulation_.settings(); }
    // Replaces the settings and clears the live particles.
    void SetSettings(const ParticleSettings& settings) { simulation_.SetSettings(settings); }
    // Plays when the object first becomes active (on by default, as effects placed in a scene
    // expect), at the frame's drawing step; an effect meant to be fired by code turns it off any
    // time before that, or is played or stopped explicitly.
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    // Drawn after the interface instead of before it (a celebration over a panel); still
    // hidden by the world's geometry in front of it.
    bool drawsOverInterface() const { return overInterface_; }
    void SetDrawOverInterface(bool over) {
        overInterface_ = over;
        VisibleChanges::Count();
    }

    void Play(bool withChildren = true);
    // Ends emission; live particles play out unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    bool isPlaying() const { return simulation_.isEmitting(); }
    // How many times emission has started on this effect (by Play, PlayDetached or on awake)
    // since it was created: what a caller that fires an effect can check it did.
    int playCount() const { return playCount_; }
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return simulation_.particleCount(); }
    const ParticleSimulation& simulation() const { return simulation_; }

    // Detaches the object from its parent (keeping its world pose), plays it, and destroys the
    // object `destroyDuration` seconds of game time later.
    void PlayDetached(float destroyDuration = 2.0f);

    // Called by the RenderSystem each frame.
    void Simulate(float dt);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Leave();
    void BeginEmission();

    ParticleSimulation simulation_;
    bool playOnAwake_ = true;
    bool awoken_ = false;
    bool autoPlayPending_ = false;  // first enable seen; plays at the next step if still wanted
    int playCount_ = 0;
    float destroyIn_ = -1;  // seconds until a detached effect is destroyed; < 0: not scheduled
    float unstepped_ = 0;   // seconds owed to the simulation (settings' stepSeconds)
    RenderSystem* system_ = nullptr;
    bool overInterface_ = false;
};

}  // namespace engine
