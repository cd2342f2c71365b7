// The "maths" stage: the kit's geometry helpers drawn as they compute, in the x-y plane facing
// the camera: a ray swept across a circle, a probe wandering through a turned box, a point
// gliding over a warped quad, and a damped oscillation with its marker.
#include <cmath>
#include <cstdio>
#include <memory>

#include "content/gallery/BoxGizmo.h"
#include "content/gallery/DumpValues.h"
#include "content/gallery/GalleryStage.h"
#include "content/gallery/StageBuilder.h"
#include "content/gallery/StageProps.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "kit/camera/CameraAspectRatioScaler.h"
#include "kit/motion/DampingOscillation.h"
#include "kit/motion/OrientedBoundingBoxBehavior.h"
#include "kit/motion/OrientedBoundingBoxExtension.h"
#include "kit/motion/QuadraticLerp.h"
#include "kit/motion/RaySphereIntersection.h"
#include "kit/motion/ShakeableTransform.h"

namespace content::gallery {

using namespace ::kit;
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;
using nlohmann::json;

const Color kInk = Color::Hex(0x2F3542);
const Color kRay = Color::Hex(0xEE5253);
const Color kHit = Color::Hex(0xFFC93C);
const Color kInside = Color::Hex(0x2ECC71);
const Color kOutside = Color::Hex(0xEE5253);

// --- the ray and the circle ------------------------------------------------------------------

constexpr Vector3 kCircleAt{-1.55f, 1.25f, 0};
// In world units, like the ray's length below, since the stage draws its helpers at true size.
constexpr float kCircleRadius = 0.85f;
constexpr float kRayLength = 2.9f;

// The pointers are null until Build and own nothing: the objects belong to the stage's world.
// Update and Dump dereference them unchecked, so Build has to run first. The other three demos
// keep the same rule.
struct RayDemo {
    RaySphereIntersection* shape = nullptr;
    SceneObject* ray = nullptr;
    SceneObject* near = nullptr;  // the point at t2 (the smaller t)
    SceneObject* far = nullptr;   // at t1
    bool crosses = false;
    float t1 = 0, t2 = 0;

    void Build(StageBuilder& stage) {
        SceneObject& o = stage.Object("RayCircle", kCircleAt);
        shape = &o.AddComponent<RaySphereIntersection>();
        shape->_radius = kCircleRadius;
        shape->_rayOrigin = {-1.05f, -1.05f, 0};
        shape->_rayDirection = {1, 1, 0};
        Ring(stage.world(), "Circle", kCircleRadius, kInk, kCircleAt);
        // The segment is created without its ends; Update places them each frame, as the direction
        // turns.
        ray = &Segment(stage.world(), "Ray", 0.04f, kRay);
        Dot(stage.world(), "RayOrigin", 0.07f, kRay, kCircleAt + shape->_rayOrigin);
        near = &Dot(stage.world(), "NearCrossing", 0.08f, kHit);
        far = &Dot(stage.world(), "FarCrossing", 0.08f, kHit);
    }
    // The ray swings to and fro about the circle's centre, in and out of it.
    void Update(float t) {
        // The sine keeps the angle between 45 - 42 = 3 and 45 + 42 = 87 degrees. One full swing
        // takes 2 pi / 0.7, about 9 seconds.
        const float angle = glm::radians(45 + 42 * std::sin(t * 0.7f));
        // Cosine and sine make a direction of length 1, so a t along it is a plain distance in
        // world units.
        shape->_rayDirection = {std::cos(angle), std::sin(angle), 0};
        crosses = shape->DetectIntersection(t1, t2);
        const engine::Ray r{shape->_rayOrigin, shape->_rayDirection};
        PlaceSegment(*ray, r.origin, r.GetPoint(kRayLength));
        // On a miss both dots are hidden and keep their last place; t1 and t2 are not read then,
        // here or in Dump.
        near->SetActive(crosses);
        far->SetActive(crosses);
        if (crosses) {
            near->transform().SetPosition(r.GetPoint(t2));
            far->transform().SetPosition(r.GetPoint(t1));
        }
    }
    // The t keys are present in either case, as null on a miss, so a reader of the dump never
    // takes numbers left from an earlier crossing for current ones.
    json Dump() const {
        return {{"direction", ToJson(shape->_rayDirection)},
                {"crosses", crosses},
                {"t1", crosses ? json(Rounded(t1)) : json(nullptr)},
                {"t2", crosses ? json(Rounded(t2)) : json(nullptr)}};
    }
};

// --- the oriented box and its probe ------------------------------------------------------------

constexpr Vector3 kBoxAt{1.55f, 1.25f, 0};

// The solid, the tests and the gizmo all work from the one scene object that carries the
// behaviour, so turning or resizing that object is enough to change the demo.
struct BoxDemo {
    OrientedBoundingBoxBehavior* box = nullptr;
    BoxGizmo* gizmo = nullptr;  // the blue wire box, while the behaviour's _drawGizmos is on
    SceneObject* probe = nullptr;
    SceneObject* closest = nullptr;
    SceneObject* reach = nullptr;  // from the probe to the closest point
    bool contains = false;

    void Build(StageBuilder& stage) {
        // A cube of side 1, so the object's scale is also the box's size: 1.5 by 0.9 by 0.9. Being
        // static, the mesh is built once and reused each time the stage is opened.
        static const engine::MeshPtr cube = engine::MeshBuilder().Box({1, 1, 1}).Build();
        SceneObject& o = Solid(stage.world(), "TurnedBox", cube,
                               Lit("TurnedBox", Color{0.29f, 0.41f, 0.74f, 0.35f}), kBoxAt,
                               {20, 30, 35}, {1.5f, 0.9f, 0.9f});
        box = &o.AddComponent<OrientedBoundingBoxBehavior>();
        // Orientation, centre and size are all taken from the game object, which keeps the tested
        // box on the solid that is drawn.
        box->_orientationFromGO = box->_centerFromGO = box->_sizeFromGO = true;
        box->_drawGizmos = true;
        gizmo = &stage.Object("TurnedBoxGizmo").AddComponent<BoxGizmo>();
        gizmo->_box = box;
        probe = &Dot(stage.world(), "Probe", 0.09f, kOutside);
        closest = &Dot(stage.world(), "ClosestPoint", 0.07f, kHit);
        reach = &Segment(stage.world(), "ToClosest", 0.025f, kHit);
    }
    // The probe wanders on a figure through the box and out of it.
    void Update(float t) {
        // The three rates are whole multiples of 0.1, so the path repeats only after 2 pi / 0.1,
        // about 63 seconds. The offsets from the box's centre stay within 1.25, 0.95 and 0.5.
        const Vector3 at =
            kBoxAt + Vector3(1.25f * std::sin(0.9f * t), 0.95f * std::sin(1.3f * t + 0.5f),
                             0.5f * std::sin(0.7f * t));
        probe->transform().SetPosition(at);
        // One box serves both queries, so the probe's colour and the closest point describe the
        // same pose.
        const OrientedBoundingBox obb = box->GetOBB();
        contains = OrientedBoundingBoxExtension::Contains(obb, at);
        const Vector3 nearest = OrientedBoundingBoxExtension::ClosestPoint(obb, at);
        probe->GetComponent<engine::MeshRenderer>()->material().SetColor(contains ? kInside
                                                                                  : kOutside);
        closest->transform().SetPosition(nearest);
        PlaceSegment(*reach, at, nearest);
    }
    // The closest point is computed afresh from the probe's present position, while "contains" is
    // the answer of the last Update. "gizmo" asks the gizmo whether it is drawn instead of
    // repeating the switch.
    json Dump() const {
        const Vector3 at = probe->transform().position();
        return {{"probe", ToJson(at)},
                {"contains", contains},
                {"gizmo", gizmo->IsDrawn()},
                {"closest", ToJson(OrientedBoundingBoxExtension::ClosestPoint(box->GetOBB(), at))}};
    }
};

// --- the quad ----------------------------------------------------------------------------------

// Corners a, b, c, d round the edge, not in one plane.
constexpr Vector3 kQuad[4] = {
    {-2.75f, -3.7f, 0.5f}, {-0.45f, -3.85f, -0.4f}, {-0.55f, -1.45f, 0.4f}, {-2.6f, -1.6f, -0.5f}};

// Corners, edges and lattice are placed once in Build; the glider alone moves afterwards.
struct QuadDemo {
    SceneObject* glider = nullptr;
    float u = 0, v = 0;

    void Build(StageBuilder& stage) {
        SceneObject& quad = stage.Object("Quad");
        for (int i = 0; i < 4; ++i) {
            Dot(quad, "Corner", 0.08f, kInk, kQuad[i]);
            // The remainder closes the outline: for i = 3 the edge runs from corner d back to
            // corner a.
            PlaceSegment(Segment(quad, "Edge", 0.025f, kInk), kQuad[i], kQuad[(i + 1) % 4]);
        }
        // The lattice the interpolation spans, at quarter steps.
        for (int i = 0; i <= 4; ++i)
            for (int j = 0; j <= 4; ++j)
                Dot(quad, "Lattice", 0.03f, Color::Hex(0x747D8C),
                    QuadraticLerp::Lerp(kQuad[0], kQuad[1], kQuad[2], kQuad[3], 0.25f * i,
                                        0.25f * j));
        glider = &Dot(quad, "Glider", 0.1f, Color::Hex(0x1DD1A1));
    }
    // u and v run past both ends of 0..1, so the glider also shows the clamping at the edges.
    void Update(float t) {
        // The range is 0.5 - 0.65 = -0.15 to 0.5 + 0.65 = 1.15. The value lies outside 0..1
        // whenever the sine exceeds 0.77 either way, so the glider rests against an edge for a
        // while on each swing.
        u = 0.5f + 0.65f * std::sin(0.8f * t);
        v = 0.5f + 0.65f * std::sin(0.5f * t + 1.1f);
        glider->transform().SetPosition(
            QuadraticLerp::Lerp(kQuad[0], kQuad[1], kQuad[2], kQuad[3], u, v));
    }
    // u and v are given before clamping, the point after it: u may read 1.15 while the point lies
    // on the edge where u is 1.
    json Dump() const {
        return {{"u", Rounded(u)},
                {"v", Rounded(v)},
                {"point", ToJson(glider->transform().position())}};
    }
};

// --- the damped oscillation --------------------------------------------------------------------

constexpr Vector3 kPlotOrigin{0.3f, -2.65f, 0};
constexpr float kPlotSeconds = 4, kPlotWidth = 2.5f, kPlotHeight = 1.0f;
constexpr float kDecay = 0.6f, kOmega = 2 * 3.14159265f;  // per second; one swing a second

// Maps a time to the plot: t = 2 of 4 seconds lands half-way along, at x = 0.3 + 1.25 = 1.55. The
// curve and the marker both use it, which keeps the marker on the curve.
Vector3 PlotPoint(float t) {
    return kPlotOrigin + Vector3(t / kPlotSeconds * kPlotWidth,
                                 kPlotHeight * DampingOscillation::Calculate(t, kDecay, kOmega, 0),
                                 0);
}

struct DampingDemo {
    SceneObject* marker = nullptr;
    float t = 0, value = 1;

    void Build(StageBuilder& stage) {
        SceneObject& plot = stage.Object("DampingPlot");
        PlaceSegment(Segment(plot, "TimeAxis", 0.02f, kInk), kPlotOrigin,
                     kPlotOrigin + Vector3(kPlotWidth, 0, 0));
        PlaceSegment(Segment(plot, "ValueAxis", 0.02f, kInk),
                     kPlotOrigin - Vector3(0, kPlotHeight, 0),
                     kPlotOrigin + Vector3(0, kPlotHeight, 0));
        // 80 pieces over 4 seconds are 0.05 s each, or 20 to a swing. Fewer would show corners at
        // the peaks.
        constexpr int kSteps = 80;
        for (int i = 0; i < kSteps; ++i) {
            // The float comes first, so the division is not an integer one. Each piece ends at the
            // value the next one starts from, leaving no gaps.
            const float t0 = kPlotSeconds * i / kSteps, t1 = kPlotSeconds * (i + 1) / kSteps;
            PlaceSegment(Segment(plot, "Curve", 0.03f, Color::Hex(0x4A69BD)), PlotPoint(t0),
                         PlotPoint(t1));
        }
        marker = &Dot(plot, "Marker", 0.08f, kRay);
    }
    void Update(float time) {
        // The marker starts again at the left when the plot's 4 seconds are over: a time of 9.5
        // gives t = 1.5.
        t = std::fmod(time, kPlotSeconds);
        value = DampingOscillation::Calculate(t, kDecay, kOmega, 0);
        marker->transform().SetPosition(PlotPoint(t));
    }
    json Dump() const { return {{"t", Rounded(t)}, {"value", Rounded(value)}}; }
};

struct Demos {
    RayDemo ray;
    BoxDemo box;
    QuadDemo quad;
    DampingDemo damping;
    float time = 0;
};

void BuildMathsStage(StageBuilder& stage) {
    // The rig carries the view; the shake sets the camera's local pose under it.
    stage.cameraRig().transform().SetPosition({0, -0.1f, -12});
    stage.camera().SetFieldOfView(50);
    // The drawings fill the 9:16 screen's width: on a narrower one the rig backs away (12 m
    // per unit of k keeps the width), so that the ray's origin and the quad stay in view.
    auto& fit = stage.cameraRig().AddComponent<CameraAspectRatioScaler>();
    // The scaler moves the rig and the shake moves the camera below it, so neither overwrites the
    // other's position.
    fit._referenceResolution = {1080, 1920};
    fit._zoomFactor = {0, 0, 12};
    fit._alwaysUpdate = true;
    auto& shake = stage.camera().gameObject().AddComponent<ShakeableTransform>();
    // `shake` is a reference to the component, so capturing it by reference stays valid after this
    // function returns.
    stage.CommandButton("AddSmallTrauma", [&shake] { shake.AddSmallTrauma(); });
    stage.CommandButton("AddMiddleTrauma", [&shake] { shake.AddMiddleTrauma(); });
    stage.CommandButton("AddBigTrauma", [&shake] { shake.AddBigTrauma(); });
    // The local pose shows the shake alone; a world position would include the rig's 12 m of
    // distance.
    stage.Dump("shake", [&shake] {
        const engine::Transform& t = shake.transform();
        return json{{"trauma", Rounded(shake.trauma)},
                    {"position", ToJson(t.localPosition())},
                    {"rotation", EulerJson(t.localRotation())}};
    });

    // The callbacks capture this pointer by value and so share ownership, keeping the demos alive
    // after the build returns. A reference to the local pointer would dangle.
    auto demos = std::make_shared<Demos>();
    demos->ray.Build(stage);
    demos->box.Build(stage);
    demos->quad.Build(stage);
    demos->damping.Build(stage);
    // The box behaviour's one switch that shows: its gizmo.
    stage.CommandButton("DrawGizmos",
                        [demos] { demos->box.box->_drawGizmos = !demos->box.box->_drawGizmos; });
    // The clock advances once, before the updates, so all four demos show the same moment. The
    // readouts and most dump values report what these updates stored.
    stage.EveryFrame([demos](float dt) {
        demos->time += dt;
        demos->ray.Update(demos->time);
        demos->box.Update(demos->time);
        demos->quad.Update(demos->time);
        demos->damping.Update(demos->time);
    });

    stage.Readout([demos, &shake](std::string& text) {
        const RayDemo& r = demos->ray;
        char line[112];
        // t2 is printed first because it is the smaller, so the line reads in the order the ray
        // meets the circle.
        if (r.crosses)
            std::snprintf(line, sizeof line, "trauma %.2f; the ray crosses at t = %.2f and %.2f",
                          shake.trauma, r.t2, r.t1);
        else
            std::snprintf(line, sizeof line, "trauma %.2f; the ray misses the circle",
                          shake.trauma);
        text += line;
    });
    stage.Readout([demos](std::string& text) {
        char line[112];
        std::snprintf(line, sizeof line, "probe %s; quad at u %.2f, v %.2f (clamped to 0..1)",
                      demos->box.contains ? "inside the box" : "outside (yellow: closest)",
                      demos->quad.u, demos->quad.v);
        text += line;
    });
    stage.Readout([demos](std::string& text) {
        char line[96];
        // The forced sign keeps the text from shifting sideways each time the value passes through
        // zero.
        std::snprintf(line, sizeof line, "damping x(%.2f s) = %+.3f", demos->damping.t,
                      demos->damping.value);
        text += line;
    });

    stage.Dump("ray", [demos] { return demos->ray.Dump(); });
    stage.Dump("obb", [demos] { return demos->box.Dump(); });
    stage.Dump("quad", [demos] { return demos->quad.Dump(); });
    stage.Dump("damping", [demos] { return demos->damping.Dump(); });
}

}  // namespace

// The description is made on the first call and every later call returns the same object. Nothing
// is placed in the scene until its build function is called.
const GalleryStage& MathsStage() {
    static const GalleryStage stage{
        "maths", "Maths", "Shake the camera; ray and circle, box and probe, quad, damping.",
        &BuildMathsStage};
    return stage;
}

}  // namespace content::gallery
