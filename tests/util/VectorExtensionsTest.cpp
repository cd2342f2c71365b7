/*
 * Checks small value helpers for vectors, colours, hits and materials, without a scene. The vector
 * setters and the material form of SetAlpha change their argument in place, so the tests read the
 * variable again. The projections, the colour forms and the hit search return a result, which is
 * compared directly.
 */
#include <gtest/gtest.h>

#include "util/ColorExtensions.h"
#include "util/VectorExtensions.h"

using engine::Vector2;
using engine::Vector3;

namespace {

TEST(VectorExtensions, SetAndAddChangeOnlyTheGivenComponents) {
    Vector3 v(1, 2, 3);
    // std::nullopt and an omitted trailing argument both leave a component alone, so only y
    // changes here, and the call without values below changes nothing.
    VectorExtensions::Set(v, std::nullopt, 4.0f);
    EXPECT_EQ(v, Vector3(1, 4, 3));
    VectorExtensions::Set(v);
    EXPECT_EQ(v, Vector3(1, 4, 3));
    VectorExtensions::Add(v, 1.0f, std::nullopt, -3.0f);
    // Goes on from (1, 4, 3): x is 1 + 1, y is skipped and z is 3 - 3.
    EXPECT_EQ(v, Vector3(2, 4, 0));

    // Pairs one helper with the result it must give for (1, 2, 3). A plain function pointer is
    // enough because the lambdas capture nothing.
    struct Row {
        void (*change)(Vector3&);
        Vector3 expected;
    };
    const Row rows[] = {
        {[](Vector3& w) { VectorExtensions::SetX(w, 5); }, {5, 2, 3}},
        {[](Vector3& w) { VectorExtensions::SetY(w, 5); }, {1, 5, 3}},
        {[](Vector3& w) { VectorExtensions::SetZ(w, 5); }, {1, 2, 5}},
        {[](Vector3& w) { VectorExtensions::SetXY(w, 5, 6); }, {5, 6, 3}},
        {[](Vector3& w) { VectorExtensions::SetXZ(w, 5, 6); }, {5, 2, 6}},
        {[](Vector3& w) { VectorExtensions::SetYZ(w, 5, 6); }, {1, 5, 6}},
        {[](Vector3& w) { VectorExtensions::AddX(w, 5); }, {6, 2, 3}},
        {[](Vector3& w) { VectorExtensions::AddY(w, 5); }, {1, 7, 3}},
        {[](Vector3& w) { VectorExtensions::AddZ(w, 5); }, {1, 2, 8}},
        {[](Vector3& w) { VectorExtensions::AddXY(w, 5, 6); }, {6, 8, 3}},
        {[](Vector3& w) { VectorExtensions::AddXZ(w, 5, 6); }, {6, 2, 9}},
        {[](Vector3& w) { VectorExtensions::AddYZ(w, 5, 6); }, {1, 7, 9}},
    };
    for (const Row& row : rows) {
        // A fresh vector for each row keeps the rows independent. Passing 5 and 6 rather than
        // equal numbers exposes swapped arguments: AddXZ must give 1 + 5 = 6 and 3 + 6 = 9.
        Vector3 w(1, 2, 3);
        row.change(w);
        EXPECT_EQ(w, row.expected);
    }

    Vector2 flat(1, 2);
    VectorExtensions::Set(flat, std::nullopt, 9.0f);
    VectorExtensions::AddX(flat, 1);
    EXPECT_EQ(flat, Vector2(2, 9));
}

TEST(VectorExtensions, Projections) {
    const Vector3 v(1, 2, 3);
    EXPECT_EQ(VectorExtensions::GetXY(v), Vector3(1, 2, 0));
    EXPECT_EQ(VectorExtensions::GetXZ(v), Vector3(1, 0, 3));
    EXPECT_EQ(VectorExtensions::GetYZ(v), Vector3(0, 2, 3));
    // The z of the three-part vector becomes the y of the flat one.
    EXPECT_EQ(VectorExtensions::xzVector2(v), Vector2(1, 3));
    EXPECT_EQ(ColorExtensions::GetChangedAlpha(engine::Color(0.1f, 0.2f, 0.3f, 1), 0.25f),
              engine::Color(0.1f, 0.2f, 0.3f, 0.25f));
}

}  // namespace

#include <stdexcept>
#include <vector>

#include "util/MaterialExtension.h"
#include "util/PhysicsExtensions.h"

namespace {

// A stand-alone hit type for the search: distance is what gets compared, id only tells which entry
// came back.
struct Hit {
    float distance;
    int id;
};

TEST(PhysicsExtensions, ClosestOfTheFirstCountHitsFirstOfTiesWins) {
    // Entries 1 and 2 tie at distance 2. Among the first three hits entry 1 wins the tie, and only
    // a count of four brings in the closer entry 3.
    const Hit hits[] = {{5, 0}, {2, 1}, {2, 2}, {1, 3}};
    EXPECT_EQ(PhysicsExtensions::GetClosestHit(hits, 3).id, 1);
    EXPECT_EQ(PhysicsExtensions::GetClosestHit(hits, 4).id, 3);
    EXPECT_EQ(PhysicsExtensions::GetClosestHit(hits, 1).id, 0);
    // A negative count yields the first hit instead of an error. A count beyond the four entries
    // throws, and so does an empty span even with count 0, as it has no first hit to return.
    EXPECT_EQ(PhysicsExtensions::GetClosestHit(hits, -2).id, 0);
    EXPECT_THROW(PhysicsExtensions::GetClosestHit(hits, 5), std::out_of_range);
    EXPECT_THROW(PhysicsExtensions::GetClosestHit(std::span<const Hit>(), 0), std::out_of_range);
}

TEST(MaterialExtension, ColourAndMaterialAlpha) {
    EXPECT_EQ(MaterialExtension::SetAlpha(engine::Color(1, 0, 0, 1), 0), engine::Color(1, 0, 0, 0));
    engine::Material material("Glass", engine::Color(0.2f, 0.4f, 0.6f, 1));
    MaterialExtension::SetAlpha(material, 0.5f);
    EXPECT_EQ(material.color(), engine::Color(0.2f, 0.4f, 0.6f, 0.5f));
    // The alpha of 0.5 must also make the material count as transparent, not just change its
    // colour.
    EXPECT_TRUE(material.IsTransparent());
}

}  // namespace
