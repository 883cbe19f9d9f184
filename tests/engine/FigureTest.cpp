/*
 * Checks that the home figure has seven tile places.
 */
#include "Figure.h"

#include <gtest/gtest.h>

TEST(Figure, HomeFigureHasSevenPlaces)
{
    EXPECT_EQ(quadrel::HomeFigure.size(), 7u);
}
