#pragma once
// TODO(render): the haptics library lands as engine/services Haptics; until then the facade
// talks to whatever library is plugged in here (none: pulses go nowhere).
namespace haptics_port {

enum class Preset { LightImpact, MediumImpact, RigidImpact, SoftImpact };

class Library {
public:
    virtual ~Library() = default;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void Play(Preset preset) = 0;
    virtual void PlayTransient(float intensity, float sharpness) = 0;
};

// Not owned; nullptr unplugs it.
void Plug(Library* library);
Library* Current();

}  // namespace haptics_port
