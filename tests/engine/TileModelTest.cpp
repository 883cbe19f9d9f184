// SPDX-License-Identifier: GPL-3.0-or-later
#include "TileModel.h"

#include "BitmapTestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace quadrel;
using quadrel::test::SamePixels;

namespace {

// Tests for TileModel that check how a tile steps through its angles, which of its two images it
// shows, and how its size, region, offsets and shape version follow each turn. Rotate, RotateBack
// and TurnTo are compared with plain TurnStep calls, and TurnStep is checked to leave Width,
// Height and Region alone until UpdateShape runs. Each shape has its own cycle: eight angles for
// shapes 0 and 1, two for shapes 2 and 3, and four for shape 4. A shape index of ShapeCount stands
// for a tile with no images, and every turn on it fails and changes nothing.
struct Pose {
    int angle;
    int width;
    int height;
    friend bool operator==(const Pose&, const Pose&) = default;
};

// Lets gtest print a failing pose as angle@widthxheight, for example 45@46x46.
std::ostream& operator<<(std::ostream& out, const Pose& pose)
{
    return out << pose.angle << "@" << pose.width << "x" << pose.height;
}

struct SequenceCase {
    int shape;
    // The list's length is the shape's cycle length, so its last entry is always back at angle 0.
    std::vector<Pose> afterEachRotate; // the full cycle back to 0
    friend void PrintTo(const SequenceCase& value, std::ostream* os)
    {
        *os << "shape " << value.shape;
    }
};

class AngleSequenceTest : public testing::TestWithParam<SequenceCase> { };

TEST_P(AngleSequenceTest, RotateWalksTheAnglesAndComesBackToTheStoredImages)
{
    TileModel tile(GetParam().shape);
    std::vector<Pose> seen;
    // One Rotate per expected pose, so the loop ends exactly one full cycle later.
    for (std::size_t step = 0; step < GetParam().afterEachRotate.size(); ++step) {
        ASSERT_TRUE(tile.Rotate());
        seen.push_back({ tile.Angle, tile.Width, tile.Height });
    }
    EXPECT_EQ(seen, GetParam().afterEachRotate);
    // After a whole cycle the stored images must be untouched and Bitmap0 shown again.
    EXPECT_FALSE(tile.ShowsBitmap45);
    EXPECT_TRUE(SamePixels(tile.Bitmap0, TileImage(GetParam().shape)));
    EXPECT_TRUE(SamePixels(tile.Bitmap45, TileImage(GetParam().shape + Rotated45Resource)));
}

// Width and height swap every 90 degrees: shape 0 is 65x33 at 0 and 33x65 at 90. Diagonal angles
// of shapes 0 to 3 give square boxes, such as 46x46.
INSTANTIATE_TEST_SUITE_P(Shapes, AngleSequenceTest,
    testing::Values(SequenceCase { 0,
                        { { 45, 46, 46 }, { 90, 33, 65 }, { 135, 46, 46 }, { 180, 65, 33 },
                            { 225, 46, 46 }, { 270, 33, 65 }, { 315, 46, 46 }, { 0, 65, 33 } } },
        SequenceCase { 1,
            { { 45, 65, 65 }, { 90, 46, 91 }, { 135, 65, 65 }, { 180, 91, 46 }, { 225, 65, 65 },
                { 270, 46, 91 }, { 315, 65, 65 }, { 0, 91, 46 } } },
        SequenceCase { 2, { { 45, 46, 46 }, { 0, 65, 65 } } },
        SequenceCase { 3, { { 45, 65, 65 }, { 0, 91, 91 } } },
        SequenceCase { 4, { { 45, 136, 46 }, { 90, 129, 65 }, { 135, 46, 136 }, { 0, 65, 129 } } }),
    [](const testing::TestParamInfo<SequenceCase>& testCase) {
        // Names each instance from its shape, for example Shape0.
        return "Shape" + std::to_string(testCase.param.shape);
    });

class TurnInvariantTest : public testing::TestWithParam<int> { };

// The image that is not shown is always the next step's image, so one more TurnStep only
// has to switch fields.
TEST_P(TurnInvariantTest, HiddenImageIsTheNextStep)
{
    const int shape = GetParam();
    TileModel tile(shape);
    // The ahead tile is kept one TurnStep in front of the tile, so its shown image is the one the
    // tile shows next.
    TileModel ahead(shape);
    ASSERT_TRUE(ahead.TurnStep());
    // Eight steps is a multiple of every cycle length (2, 4 and 8), so every shape is checked at
    // each of its angles.
    for (int step = 0; step < 8; ++step) {
        const Bitmap& hidden = tile.ShowsBitmap45 ? tile.Bitmap0 : tile.Bitmap45;
        EXPECT_TRUE(SamePixels(hidden, ahead.CurrentBitmap())) << "at angle " << tile.Angle;
        ASSERT_TRUE(tile.TurnStep());
        ASSERT_TRUE(ahead.TurnStep());
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, TurnInvariantTest, testing::Range(0, ShapeCount));

TEST(TileModel, ConstructionStartsUnshapedAtAngleZero)
{
    // Construction does not shape the tile, so Width is 0, there is no Region and the version is
    // still 0.
    const TileModel tile(0);
    EXPECT_EQ(tile.Angle, 0);
    EXPECT_EQ(tile.MaxAngle, 315);
    EXPECT_EQ(tile.Color, TileColor);
    EXPECT_FALSE(tile.Region.has_value());
    EXPECT_EQ(tile.Width, 0);
    EXPECT_EQ(tile.ShapeVersion(), 0u);
    EXPECT_FALSE(tile.ShowsBitmap45);
    EXPECT_EQ(tile.OffsetY, 33);
    EXPECT_EQ(tile.OffsetX, 0);
}

TEST(TileModel, TriangleOffsetsFollowTheAngle)
{
    // The depth is 33 for shape 0 and 46 for shape 1. OffsetY holds it only at angle 0 and OffsetX
    // only at angle 90, and both are 0 at every other angle.
    for (const auto& [shape, depth] : { std::pair { 0, 33 }, std::pair { 1, 46 } }) {
        TileModel tile(shape);
        tile.Tag = shape == 0 ? 1 : 3;
        for (int step = 0; step < 8; ++step) {
            EXPECT_EQ(tile.OffsetY, tile.Angle == 0 ? depth : 0) << "angle " << tile.Angle;
            EXPECT_EQ(tile.OffsetX, tile.Angle == 90 ? depth : 0) << "angle " << tile.Angle;
            tile.TurnStep();
        }
    }
}

TEST(TileModel, TurnsAboutTheTopLeftCorner)
{
    TileModel tile(0);
    tile.Left = 100;
    tile.Top = 50;
    tile.UpdateShape();
    EXPECT_EQ(tile.Width, 65);
    EXPECT_EQ(tile.Height, 33);

    // Rotate shapes the tile for the new angle but keeps Left and Top, so the box turns about its
    // top-left corner.
    ASSERT_TRUE(tile.Rotate());
    EXPECT_EQ(tile.Left, 100);
    EXPECT_EQ(tile.Top, 50);
    EXPECT_EQ(tile.Width, 46);
    EXPECT_EQ(tile.Height, 46);
    ASSERT_TRUE(tile.Region.has_value());
    EXPECT_EQ(tile.Region->size(), 46u);
}

TEST(TileModel, TurnStepLeavesSizeAndRegionForUpdateShape)
{
    TileModel tile(4);
    tile.UpdateShape();
    const unsigned version = tile.ShapeVersion();
    const Region region = *tile.Region;

    // Two TurnSteps reach angle 90, but Width and Height keep the 65x129 of the old shape until
    // UpdateShape runs.
    ASSERT_TRUE(tile.TurnStep());
    ASSERT_TRUE(tile.TurnStep());
    EXPECT_EQ(tile.Angle, 90);
    EXPECT_EQ(tile.Width, 65);
    EXPECT_EQ(tile.Height, 129);
    EXPECT_EQ(*tile.Region, region);
    EXPECT_EQ(tile.ShapeVersion(), version);

    tile.UpdateShape();
    EXPECT_EQ(tile.Width, 129);
    EXPECT_EQ(tile.Height, 65);
    // Each UpdateShape raises the version by exactly one.
    EXPECT_EQ(tile.ShapeVersion(), version + 1);
}

TEST(TileModel, TileWithoutImagesNeitherTurnsNorShapes)
{
    // ShapeCount is one past the last shape, so this tile has no images.
    TileModel tile(ShapeCount);
    EXPECT_FALSE(tile.TurnStep());
    EXPECT_FALSE(tile.Rotate());
    EXPECT_EQ(tile.Angle, 0);
    EXPECT_EQ(tile.Width, 0);
    EXPECT_FALSE(tile.Region.has_value());
    EXPECT_EQ(tile.ShapeVersion(), 0u);
}

} // namespace

namespace {

struct TurnToCase {
    int shape;
    std::int16_t from;
    std::int16_t to;
    // -1 also covers targets that are not angles at all, such as 1 or -45.
    int steps; // -1: the shape never stands at that angle
    friend void PrintTo(const TurnToCase& value, std::ostream* os)
    {
        *os << "shape " << value.shape << " " << value.from << " to " << value.to;
    }
};

class TurnToTest : public testing::TestWithParam<TurnToCase> { };

// Turning goes forward through the shape's angles and wraps after its largest one.
TEST_P(TurnToTest, StepsForwardAndWraps)
{
    const TurnToCase& turn = GetParam();
    TileModel tile(turn.shape);
    ASSERT_GE(tile.TurnTo(turn.from), 0);
    EXPECT_EQ(tile.TurnTo(turn.to), turn.steps);
    // A failed TurnTo leaves the tile at its starting angle.
    EXPECT_EQ(tile.Angle, turn.steps < 0 ? turn.from : turn.to);

    TileModel fresh(turn.shape);
    // Taking Angle/AngleStep plain steps from a fresh tile must show the same picture as TurnTo.
    for (int step = 0; step < (tile.Angle / AngleStep); ++step)
        fresh.TurnStep();
    EXPECT_TRUE(SamePixels(tile.CurrentBitmap(), fresh.CurrentBitmap()));
}

// Shape 0 going from 90 to 45 needs 7 steps because it wraps through 0. Shape 4 going from 135 to
// 0 needs only 1, since 135 is its largest angle.
INSTANTIATE_TEST_SUITE_P(Angles, TurnToTest,
    testing::Values(TurnToCase { 2, 45, 0, 1 }, TurnToCase { 0, 90, 45, 7 },
        TurnToCase { 4, 135, 0, 1 }, TurnToCase { 4, 45, 135, 2 }, TurnToCase { 1, 0, 0, 0 },
        TurnToCase { 1, 315, 270, 7 }, TurnToCase { 3, 0, 90, -1 }, TurnToCase { 4, 0, 180, -1 },
        TurnToCase { 0, 45, 1, -1 }, TurnToCase { 0, 45, -45, -1 }));

struct TurnBackCase {
    int shape;
    std::vector<int> anglesAfterEachTurnBack; // from 0 all the way round
    friend void PrintTo(const TurnBackCase& value, std::ostream* os)
    {
        *os << "shape " << value.shape;
    }
};

class TurnBackTest : public testing::TestWithParam<TurnBackCase> { };

// A step clockwise shows the picture that the steps counter-clockwise reach at that angle,
// with the box's top-left corner kept and the box sized to the new picture.
TEST_P(TurnBackTest, WalksTheAnglesBackwardsAboutTheTopLeftCorner)
{
    TileModel tile(GetParam().shape);
    tile.Left = 40;
    tile.Top = 70;
    tile.UpdateShape();
    std::vector<int> seen;
    for (std::size_t step = 0; step < GetParam().anglesAfterEachTurnBack.size(); ++step) {
        ASSERT_TRUE(tile.RotateBack());
        seen.push_back(tile.Angle);
        // The reference tile is turned forward to the same angle and shaped, and RotateBack must
        // match its picture and size.
        TileModel forward(GetParam().shape);
        ASSERT_GE(forward.TurnTo(tile.Angle), 0);
        forward.UpdateShape();
        EXPECT_TRUE(SamePixels(tile.CurrentBitmap(), forward.CurrentBitmap()))
            << "angle " << tile.Angle;
        EXPECT_EQ(tile.Width, forward.Width) << "angle " << tile.Angle;
        EXPECT_EQ(tile.Height, forward.Height) << "angle " << tile.Angle;
        EXPECT_EQ(tile.Left, 40);
        EXPECT_EQ(tile.Top, 70);
    }
    EXPECT_EQ(seen, GetParam().anglesAfterEachTurnBack);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TurnBackTest,
    testing::Values(TurnBackCase { 0, { 315, 270, 225, 180, 135, 90, 45, 0 } },
        TurnBackCase { 1, { 315, 270, 225, 180, 135, 90, 45, 0 } }, TurnBackCase { 2, { 45, 0 } },
        TurnBackCase { 3, { 45, 0 } }, TurnBackCase { 4, { 135, 90, 45, 0 } }));

TEST(TileModel, TileWithoutImagesDoesNotTurnBack)
{
    TileModel tile(ShapeCount);
    // Without images, RotateBack fails and leaves the angle at 0.
    EXPECT_FALSE(tile.RotateBack());
    EXPECT_EQ(tile.Angle, 0);
}

} // namespace
