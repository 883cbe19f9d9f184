// SPDX-License-Identifier: GPL-3.0-or-later
#include "FigureStore.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace quadrel {
namespace {

// Figure number n carries n in its first X, so a store's order can be read back.
TFigure Numbered(int number)
{
    // Starting from HomeFigure keeps every other field of the record equal to a known figure.
    TFigure figure = HomeFigure;
    figure[0].X = number;
    return figure;
}

// Builds a store of figureCount whole records numbered 0 to figureCount - 1 by appending with
// Write, then adds trailingBytes of 0xEE as an incomplete record; StoreOf(1, 5) gives 70 + 5 = 75
// bytes.
FigureStore StoreOf(int figureCount, int trailingBytes = 0)
{
    FigureStore store;
    for (int i = 0; i < figureCount; ++i)
        store.Write(i, Numbered(i));
    std::vector<std::uint8_t> bytes = store.Bytes();
    bytes.insert(bytes.end(), static_cast<std::size_t>(trailingBytes), std::uint8_t { 0xEE });
    store.Assign(std::move(bytes));
    return store;
}

// Reads the number back from each whole record, so a list such as { 0, 99, 2 } shows both the
// order and which record was written.
std::vector<int> Numbers(const FigureStore& store)
{
    std::vector<int> numbers;
    for (int i = 0; i < store.FigureCount(); ++i) {
        TFigure figure {};
        store.Read(i, figure);
        numbers.push_back(figure[0].X);
    }
    return numbers;
}

// FigureCount is the byte size divided by FigureSize, rounded down: 69 bytes give 0 figures and 75
// give 1.
TEST(FigureStore, CountsWholeRecordsOnly)
{
    EXPECT_EQ(StoreOf(0).FigureCount(), 0);
    EXPECT_EQ(StoreOf(0, 69).FigureCount(), 0);
    EXPECT_EQ(StoreOf(1, 5).FigureCount(), 1);
    EXPECT_EQ(StoreOf(3).FigureCount(), 3);
}

TEST(FigureStore, ReadCopiesOneRecordOrNothing)
{
    const FigureStore store = StoreOf(2);
    TFigure figure {};
    // A successful read returns the number of bytes copied, here one full record.
    EXPECT_EQ(store.Read(1, figure), static_cast<int>(FigureSize));
    EXPECT_EQ(figure, Numbered(1));

    const TFigure before = Numbered(9);
    // Indexes at or past the count, negative ones and the largest int all return 0 and must leave
    // the caller's figure untouched.
    for (const int index : { 2, 3, -1, std::numeric_limits<int>::max() }) {
        figure = before;
        EXPECT_EQ(store.Read(index, figure), 0) << "index " << index;
        EXPECT_EQ(figure, before) << "index " << index;
    }
    EXPECT_EQ(StoreOf(0).Read(0, figure), 0);
}

// An incomplete record at the end can still be read: Read copies the 5 bytes there and returns 5,
// leaving the rest of the caller's figure as it was.
TEST(FigureStore, PartialRecordReplacesOnlyTheBytesItHas)
{
    FigureStore store = StoreOf(1);
    std::vector<std::uint8_t> bytes = store.Bytes();
    bytes.insert(bytes.end(), { 0x01, 0x02, 0x03, 0x04, 0x05 });
    store.Assign(bytes);

    TFigure figure = HomeFigure;
    figure[0].Y = 0x7F7F7F7F;
    EXPECT_EQ(store.Read(1, figure), 5);
    // Bytes 01 02 03 04 fill X lowest byte first, giving 0x04030201.
    EXPECT_EQ(figure[0].X, 0x04030201);
    // The fifth byte replaces only the lowest byte of Y: 0x7F7F7F7F becomes 0x7F7F7F05.
    EXPECT_EQ(figure[0].Y, 0x7F7F7F05);
    EXPECT_EQ(figure[0].Angle, 0);
    EXPECT_TRUE(std::equal(figure.begin() + 1, figure.end(), HomeFigure.begin() + 1));
}

// index is the position passed to Write, and expectedIndex is the position Write reports the
// record went to.
struct WriteCase {
    const char* name;
    int figureCount;
    int trailingBytes;
    int index;
    int expectedIndex;
    std::vector<int> expectedNumbers; // 99 marks the written figure
    friend void PrintTo(const WriteCase& value, std::ostream* out) { *out << value.name; }
};

class FigureStoreWrite : public ::testing::TestWithParam<WriteCase> { };

TEST_P(FigureStoreWrite, OverwritesOrAppends)
{
    const WriteCase& c = GetParam();
    FigureStore store = StoreOf(c.figureCount, c.trailingBytes);
    EXPECT_EQ(store.Write(c.index, Numbered(99)), c.expectedIndex);
    EXPECT_EQ(Numbers(store), c.expectedNumbers);
    // After every write the store holds whole records only, so its size is the count of listed
    // numbers times FigureSize.
    EXPECT_EQ(store.Size(), c.expectedNumbers.size() * FigureSize);
}

// An index inside the store overwrites that record; a negative index or any index at or past the
// count appends at the count, with no gap; an incomplete record at the end is overwritten, so 75
// bytes become 140.
INSTANTIATE_TEST_SUITE_P(Cases, FigureStoreWrite,
    ::testing::Values(WriteCase { "EmptyStore", 0, 0, 0, 0, { 99 } },
        WriteCase { "OverMiddle", 3, 0, 1, 1, { 0, 99, 2 } },
        WriteCase { "AtCountAppends", 3, 0, 3, 3, { 0, 1, 2, 99 } },
        // A 75-byte puzzle: the new record goes to byte 70, over the partial one.
        WriteCase { "OverTrailingPartialRecord", 1, 5, 1, 1, { 0, 99 } },
        WriteCase { "PastCountAppendsWithoutGap", 3, 0, 7, 3, { 0, 1, 2, 99 } },
        WriteCase { "NegativeAppends", 2, 0, -1, 2, { 0, 1, 99 } }),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// expectedIndex is the index Delete returns, and expectedSize is the byte size left afterwards.
struct DeleteCase {
    const char* name;
    int figureCount;
    int trailingBytes;
    int index;
    int expectedIndex;
    std::vector<int> expectedNumbers;
    std::size_t expectedSize;
    friend void PrintTo(const DeleteCase& value, std::ostream* out) { *out << value.name; }
};

class FigureStoreDelete : public ::testing::TestWithParam<DeleteCase> { };

// Delete removes the record at the index, or the last one when the index is at or past the count,
// and returns the index that should be current next.
TEST_P(FigureStoreDelete, RemovesTheCurrentRecord)
{
    const DeleteCase& c = GetParam();
    FigureStore store = StoreOf(c.figureCount, c.trailingBytes);
    EXPECT_EQ(store.Delete(c.index), c.expectedIndex);
    EXPECT_EQ(Numbers(store), c.expectedNumbers);
    EXPECT_EQ(store.Size(), c.expectedSize);
}

// 140 bytes are two records of 70; deleting the last of three moves the index back from 2 to 1; an
// index at the count removes the last record; an empty store, a store holding only incomplete
// bytes, and a negative index change nothing and keep the index; an incomplete tail moves down, so
// 75 bytes become 5.
INSTANTIATE_TEST_SUITE_P(Cases, FigureStoreDelete,
    ::testing::Values(DeleteCase { "MiddleKeepsIndexNamingTheNext", 3, 0, 1, 1, { 0, 2 }, 140 },
        DeleteCase { "FirstOfSeveral", 3, 0, 0, 0, { 1, 2 }, 140 },
        DeleteCase { "LastMovesIndexBack", 3, 0, 2, 1, { 0, 1 }, 140 },
        DeleteCase { "NoCurrentRecordRemovesTheLast", 3, 0, 3, 2, { 0, 1 }, 140 },
        DeleteCase { "OnlyFigure", 1, 0, 0, 0, {}, 0 },
        DeleteCase { "OnlyFigureWithNoCurrentRecord", 1, 0, 1, 0, {}, 0 },
        DeleteCase { "EmptyStoreChangesNothing", 0, 0, 0, 0, {}, 0 },
        DeleteCase { "EmptyStoreKeepsIndex", 0, 0, 4, 4, {}, 0 },
        DeleteCase { "PartialRecordAloneChangesNothing", 0, 5, 0, 0, {}, 5 },
        DeleteCase { "TrailingPartialRecordFollowsDown", 1, 5, 0, 0, {}, 5 },
        DeleteCase { "NegativeIndexChangesNothing", 2, 0, -1, -1, { 0, 1 }, 140 }),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace quadrel
