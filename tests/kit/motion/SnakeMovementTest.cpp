#include <gtest/gtest.h>

#include <cmath>

#include "kit/motion/SnakeMovement.h"
#include "tests/kit/input/InputFixture.h"

namespace {

using namespace ::kit;

using engine::Key;
using engine::SceneObject;
using engine::Vector3;
using kit_testing::ExpectNear;
namespace math = engine::math;

class SnakeTest : public kit_testing::InputFixture {
  protected:
    SnakeTest() {
        part = &scene().RegisterTemplate("Part", [](SceneObject&) {});
    }
    // A snake on the ground heading +Z, its head at `at`.
    SnakeMovement& Snake(int beginSize, float speed = 1, Vector3 at = {0, 0, 0}) {
        SceneObject& root = scene().Build("Snake", [&](SceneObject& o) {
            SceneObject& head = scene().CreateObject("Head", &o.transform());
            head.transform().SetPosition(at);
            auto& snake = o.AddComponent<SnakeMovement>();
            snake.bodyParts = {engine::Ref<SceneObject>(head)};
            snake.beginSize = beginSize;
            snake.speed = speed;
            snake.bodyPartTemplate = part;
            snake._MouseInputController = source;
        });
        return *root.GetComponent<SnakeMovement>();
    }
    static Vector3 At(const SnakeMovement& snake, size_t i) {
        return snake.bodyParts[i]->transform().position();
    }
    const engine::Template* part = nullptr;
};

TEST_F(SnakeTest, StartsWithBeginSizePartsAtTheHeadUnderTheSnake) {
    SnakeMovement& snake = Snake(4, 0, {1, 2, 3});
    EXPECT_EQ(snake.bodyParts.size(), 1u);  // the parts come with the first frame
    game.Step();
    ASSERT_EQ(snake.bodyParts.size(), 4u);
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(At(snake, i), Vector3(1, 2, 3));
        EXPECT_EQ(snake.bodyParts[i]->transform().parent(), &snake.transform());
    }
    snake.AddBodyPart();
    EXPECT_EQ(snake.bodyParts.size(), 5u);
}

TEST_F(SnakeTest, PartsTrailTheHeadAtTheSquareRootOfMinDistance) {
    // Each frame a part closes w = speed x dt x gap / minDistance of its gap while the one ahead
    // moves speed x dt: the gaps settle where gap squared is minDistance.
    for (float minDistance : {0.25f, 1.0f}) {
        // On a line through the origin the spherical blend of positions is a straight one.
        SnakeMovement& snake = Snake(4, 1);
        snake.minDistance = minDistance;
        game.StepSeconds(8);
        const float head = At(snake, 0).z;
        EXPECT_NEAR(head, 8, 0.1f);
        for (size_t i = 1; i < 4; ++i) {
            const Vector3 p = At(snake, i), ahead = At(snake, i - 1);
            EXPECT_NEAR(ahead.z - p.z, std::sqrt(minDistance), 0.02f) << "part " << i;
            EXPECT_NEAR(p.x, 0, 1e-4f);
            EXPECT_NEAR(p.y, 0, 1e-4f);
        }
        EXPECT_NEAR(snake.dis, std::sqrt(minDistance), 0.02f);  // the last gap measured
        scene().DestroyImmediate(snake.gameObject());
    }
}

TEST_F(SnakeTest, PartsComeDownToTheHeadsHeightAndTakeItsTurn) {
    SnakeMovement& snake = Snake(2, 1, {0, 0, 5});
    game.Step();
    SceneObject& tail = *snake.bodyParts[1];
    tail.transform().SetPosition({0, 3, 4});
    snake.bodyParts[0]->transform().SetRotation(math::Euler(0, 90, 0));  // now heading +X
    game.StepSeconds(6);
    EXPECT_NEAR(tail.transform().position().y, 0, 0.01f);
    EXPECT_LT(math::Angle(tail.transform().rotation(), math::Euler(0, 90, 0)), 1.0f);
    EXPECT_GT(At(snake, 0).x, 5);
}

TEST_F(SnakeTest, DraggingShiftsTheHeadAgainstTheFingerWithoutAJumpOnANewTouch) {
    SnakeMovement& snake = Snake(1, 0, {0, 0, 0});
    game.Step();
    Tap({2, 0, 0});
    Move({3, 0, 0});
    EXPECT_NEAR(At(snake, 0).x, -1, 1e-3f);  // finger right, head left
    Move({1.5f, 0, 0});
    EXPECT_NEAR(At(snake, 0).x, 0.5f, 1e-3f);
    Lift({1.5f, 0, 0});
    // A new touch far away: the head stays until the finger moves.
    Tap({-4, 0, 2});
    Move({-4, 0, 2});
    EXPECT_NEAR(At(snake, 0).x, 0.5f, 1e-3f);
    Move({-5, 0, 0});
    EXPECT_NEAR(At(snake, 0).x, 1.5f, 1e-3f);
    EXPECT_NEAR(At(snake, 0).z, 0, 1e-6f);  // only x follows the finger
}

TEST_F(SnakeTest, WDoublesTheSpeedQGrowsAPartEachPressAndTheAxisTurns) {
    SnakeMovement& snake = Snake(1, 1.5f);
    game.Step();
    float z = At(snake, 0).z;
    game.platform().SetKey(Key::W, true);
    float before = game.time();
    game.StepSeconds(1);
    EXPECT_NEAR(At(snake, 0).z - z, 3 * (game.time() - before), 0.01f);
    game.platform().SetKey(Key::W, false);

    for (const int heldFrames : {5, 1, 40}) {
        game.platform().SetKey(Key::Q, true);
        game.Step(heldFrames);
        game.platform().SetKey(Key::Q, false);
        game.Step(3);
    }
    EXPECT_EQ(snake.bodyParts.size(), 4u) << "three presses, three parts";

    game.platform().SetKey(Key::Right, true);
    game.StepSeconds(1);
    const float yaw = snake.bodyParts[0]->transform().eulerAngles().y;
    EXPECT_GT(yaw, 10);  // turned right...
    EXPECT_LE(yaw, 50);  // ...at 50 degrees a second at most
    game.platform().SetKey(Key::Right, false);
}

TEST_F(SnakeTest, ADestroyedPartIsSkippedAndGrowingNeedsATemplateAndAPart) {
    SnakeMovement& snake = Snake(3, 1);
    game.Step();
    scene().DestroyImmediate(*snake.bodyParts[1]);
    game.StepSeconds(4);
    EXPECT_NEAR(At(snake, 0).z - At(snake, 2).z, 0.5f, 0.02f);  // follows the head itself

    snake.bodyPartTemplate = nullptr;
    snake.AddBodyPart();
    EXPECT_EQ(snake.bodyParts.size(), 3u);
    snake.bodyPartTemplate = part;
    scene().DestroyImmediate(*snake.bodyParts[2]);
    snake.AddBodyPart();  // grows from the last part still there: the head
    ASSERT_EQ(snake.bodyParts.size(), 4u);
    EXPECT_EQ(At(snake, 3), At(snake, 0));
    scene().DestroyImmediate(*snake.bodyParts[0]);
    scene().DestroyImmediate(*snake.bodyParts[3]);
    snake.AddBodyPart();
    EXPECT_EQ(snake.bodyParts.size(), 4u);
    game.Step();  // and moving without a head does nothing
}

}  // namespace
