#pragma once
// The OpenGL 3.3 core entry points, straight from Mesa's libGL (which exports every core
// function), so no loader table is needed. Include only from the backend's .cpp files.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
