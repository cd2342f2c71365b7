/*
 * Keeps a list of records, one per measured draw call or noted copy, until the next frame starts.
 * Begin and End must bracket a single draw: Begin opens the query and starts the clock, End closes
 * the query and waits for its count. Both test the enabled flag themselves, so it must not change
 * between them.
 */
#include "engine/render/DrawProfiler.h"

#include "engine/render/Gl.h"

namespace engine {

void DrawProfiler::SetEnabled(bool on) {
    enabled_ = on;
    records_.clear();
}

void DrawProfiler::StartFrame() {
    if (enabled_) records_.clear();
}

void DrawProfiler::Begin() {
#if !defined(GS_GLES)
    if (!enabled_) return;
    if (!query_) glGenQueries(1, &query_);
    // What came before is finished first, so that the time is this call's alone.
    glFinish();
    begun_ = std::chrono::steady_clock::now();
    glBeginQuery(GL_SAMPLES_PASSED, query_);
#endif
}

void DrawProfiler::End(const char* pass, const char* program, int instances, int triangles) {
#if !defined(GS_GLES)
    if (!enabled_) return;
    glEndQuery(GL_SAMPLES_PASSED);
    DrawRecord record;
    // The record keeps the pointer, not the text, so the strings must outlive the list; literals
    // do.
    record.pass = pass;
    record.program = program;
    record.instances = instances;
    record.triangles = triangles;
    record.blend = glIsEnabled(GL_BLEND);
    record.depthTest = glIsEnabled(GL_DEPTH_TEST);
    GLboolean depthWrite = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrite);
    record.depthWrite = depthWrite;
    GLuint64 fragments = 0;
    // Asking for the result blocks until the draw has finished, so the clock is read after it.
    glGetQueryObjectui64v(query_, GL_QUERY_RESULT, &fragments);
    record.fragments = fragments;
    record.microseconds =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begun_)
            .count();
    records_.push_back(record);
#else
    (void)pass, (void)program, (void)instances, (void)triangles;
#endif
}

void DrawProfiler::Note(const char* pass, const char* operation, uint64_t pixels) {
    if (!enabled_) return;
    DrawRecord record;
    record.pass = pass;
    record.program = operation;
    record.instances = 0;
    record.pixels = pixels;
    records_.push_back(record);
}

void DrawProfiler::Release() {
#if !defined(GS_GLES)
    if (query_) glDeleteQueries(1, &query_);
#endif
    query_ = 0;
}

}  // namespace engine
