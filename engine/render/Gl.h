#pragma once
// The OpenGL 3.3 core entry points, straight from Mesa's libGL (which exports every core
// function), so no loader table is needed. Include only from the backend's .cpp files.
// The web build (GS_GLES) draws with OpenGL ES 3.0, which the browser offers as WebGL 2.
#if defined(GS_GLES)
#include <GLES3/gl3.h>
#else
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
#endif
