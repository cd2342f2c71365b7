#pragma once
// A view the camera brain may show: its object's position and rotation, and a field of view.
// The brain shows the live one (active and enabled) of highest priority; among equal
// priorities, the one enabled last.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class VirtualCamera : public Component {
  public:
    VirtualCamera();
    ~VirtualCamera() override;

    int priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }
    float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    bool isLive() const { return isActiveAndEnabled(); }

    // The live virtual camera of highest priority in `scene`, or none.
    static VirtualCamera* HighestPriority(const Scene& scene);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    int priority_ = 10;
    float fieldOfView_ = 60;
    uint64_t enabledOrder_ = 0;  // ties go to the most recently enabled
};

}  // namespace engine
