// SPDX-License-Identifier: GPL-3.0-or-later
#include "FigureText.h"

#include "TileImages.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <limits>
#include <map>

namespace quadrel {

namespace {

// The position of each name is its tile number: ParseTileName returns the index it finds here and
// TileName reads it back, so reordering the list changes what every text means.
constexpr std::array<std::string_view, TileCount> TileNames {
    "small-triangle-1",
    "small-triangle-2",
    "large-triangle-1",
    "large-triangle-2",
    "small-square",
    "large-square",
    "parallelogram",
};
constexpr std::size_t PlaceFieldCount = 4; // tile, X, Y, angle
// ReadPlace indexes this list by the word count of a short place, so the count names the first
// field that is absent; for example "parallelogram 10" has two words and reports "missing Y".
constexpr std::array<std::string_view, PlaceFieldCount> PlaceFieldNames { "tile", "X", "Y",
    "angle" };
// The range is -32768 up to 65535, so an angle may be written as either the signed or the unsigned
// reading of the same 16 bits; ReadAngle keeps only those 16 bits.
constexpr int SmallestAngleValue = std::numeric_limits<std::int16_t>::min();
constexpr int LargestAngleValue = std::numeric_limits<std::uint16_t>::max();
constexpr int HexBase = 16;
constexpr std::size_t HexDigitsPerByte = 2;

// Only space, tab and carriage return count as blank, so a line from a CRLF file loses its CR;
// newlines never reach here because Parse splits on them first. A blank text gives an empty view.
std::string_view Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Runs of blanks separate words, so no word is ever empty, and a blank text gives no words.
std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t position = 0;
    while (true) {
        position = text.find_first_not_of(" \t\r", position);
        if (position == std::string_view::npos)
            break;
        // For the last word find_first_of returns npos; the min turns that into the end of the
        // text.
        const std::size_t end = std::min(text.find_first_of(" \t\r", position), text.size());
        words.push_back(text.substr(position, end - position));
        position = end;
    }
    return words;
}

// Succeeds only when the whole word is the number: "12x", "+3" and " 3" fail, a leading '-' is
// accepted, and values outside 64 bits fail as a range error.
std::optional<std::int64_t> ParseWholeNumber(std::string_view word)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

std::string Quoted(std::string_view word)
{
    return "\"" + std::string(word) + "\"";
}

// Holds the figure being read from its "figure" line until the next figure, series or
// trailing-bytes line, or the end of the source.
struct OpenFigure {
    NamedFigure Figure;
    // Line numbers start at 1, so 0 can mean unplaced; the stored line is also quoted when a tile
    // is placed twice.
    std::array<int, TileCount> PlacedOnLine {}; // 0 while the tile has no place
    // Set by PlaceError; it stops FinishFigure from also listing missing tiles, which the bad
    // place would otherwise produce.
    bool HasErrors = false;
};

// Reads one source; the collection, names and trailing bytes carry across sources.
class TextParser {
public:
    // One parser is made per source, but the collection, errors, names and trailing-bytes line are
    // references shared across sources. That sharing is how duplicate names and figures after
    // trailing bytes are caught across files. The file, the series and the open figure start fresh
    // for each source.
    TextParser(FigureCollection& collection, std::vector<TextError>& errors,
        std::map<std::string, SourceLine>& names, std::optional<SourceLine>& trailing)
        : collection_(collection)
        , errors_(errors)
        , names_(names)
        , trailing_(trailing)
    {
    }

    // Splits on '\n' without needing a final newline; a final newline adds no empty line because
    // the loop stops once the text is used up.
    void Parse(const FigureSource& source)
    {
        file_ = source.File;
        std::string_view text = source.Text;
        int lineNumber = 0;
        while (!text.empty()) {
            const std::size_t end = std::min(text.find('\n'), text.size());
            std::string_view line = text.substr(0, end);
            // When there is no newline, end equals the size and the whole rest is consumed.
            text.remove_prefix(std::min(end + 1, text.size()));
            ++lineNumber;
            // Everything from the first '#' is dropped, including a '#' inside a figure or series
            // name.
            line = line.substr(0, std::min(line.find(CommentMark), line.size()));
            ParseLine(Trim(line), lineNumber);
        }
        // Closes the last figure here, so a figure never runs on into the next source.
        FinishFigure();
    }

private:
    // Errors are recorded in the order they are found, not by line; FinishFigure reports at the
    // figure's earlier line, which is why ParseFigureTexts sorts them.
    void Error(int line, std::string message)
    {
        errors_.push_back({ { file_, line }, std::move(message) });
    }

    // A place that could not be read: the figure's missing tiles are then not listed too.
    void PlaceError(int line, std::string message)
    {
        Error(line, std::move(message));
        // A place outside any figure is still reported, but there is no figure to mark.
        if (open_)
            open_->HasErrors = true;
    }

    // The line arrives trimmed and without its comment, so a non-empty line has at least one word.
    // A keyword must be the whole first word ("figureX" is read as a place). For figure and series
    // lines, the name is everything after the keyword, so inner spaces stay: "figure Big Square"
    // names "Big Square".
    void ParseLine(std::string_view line, int lineNumber)
    {
        if (line.empty())
            return;
        const std::vector<std::string_view> words = Words(line);
        if (words.front() == FigureKeyword)
            StartFigure(Trim(line.substr(FigureKeyword.size())), lineNumber);
        else if (words.front() == TrailingBytesKeyword)
            ReadTrailingBytes(words, lineNumber);
        else if (words.front() == SeriesKeyword)
            StartSeries(Trim(line.substr(SeriesKeyword.size())), lineNumber);
        else if (words.front() == DifficultyKeyword)
            ReadMeasure(words, lineNumber, &NamedFigure::Difficulty);
        else if (words.front() == CoveringsKeyword)
            ReadMeasure(words, lineNumber, &NamedFigure::Coverings);
        else
            ReadPlace(words, lineNumber);
    }

    // The figure is opened even when its line is faulty, so its places are still read and checked.
    // A nameless figure is not entered in names_. A duplicate keeps the first figure's entry and
    // is still added to the collection.
    void StartFigure(std::string_view name, int lineNumber)
    {
        FinishFigure();
        if (trailing_)
            Error(lineNumber,
                "a figure after the trailing bytes of " + Describe(*trailing_)
                    + ": they must come last");
        open_ = OpenFigure {};
        open_->Figure.Name = name;
        open_->Figure.Series = series_;
        open_->Figure.Where = { file_, lineNumber };
        if (name.empty()) {
            Error(lineNumber, "a figure without a name: write \"figure NAME\"");
            return;
        }
        const auto [known, inserted] = names_.emplace(std::string(name), open_->Figure.Where);
        if (!inserted)
            Error(lineNumber,
                "duplicate name " + Quoted(name) + ": the figure at " + Describe(known->second)
                    + " has it already");
    }

    // Missing tiles are listed in tile order at the figure's own line, for example "has no place
    // for small-square, parallelogram". The figure is added even with errors, which leaves the
    // collection usable only when the error list is empty.
    void FinishFigure()
    {
        if (!open_)
            return;
        if (!open_->HasErrors) {
            std::string missing;
            for (int tile = 0; tile < TileCount; ++tile) {
                if (open_->PlacedOnLine[static_cast<std::size_t>(tile)] == 0)
                    missing += (missing.empty() ? "" : ", ") + std::string(TileName(tile));
            }
            if (!missing.empty())
                Error(open_->Figure.Where.Line,
                    "figure " + Quoted(open_->Figure.Name) + " has no place for " + missing);
        }
        collection_.Figures.push_back(std::move(open_->Figure));
        open_.reset();
    }

    // Closing the open figure first means a figure's series is the one in force at its "figure"
    // line. An empty name is reported but still set, so later figures fall outside any series
    // until the next series line.
    void StartSeries(std::string_view name, int lineNumber)
    {
        FinishFigure();
        if (name.empty())
            Error(lineNumber, "a series without a name: write \"series NAME\"");
        series_ = name;
    }

    // A measure of the open figure: a whole number from 0 up, given once.
    void ReadMeasure(
        const std::vector<std::string_view>& words, int lineNumber, int NamedFigure::*measure)
    {
        // The keyword is copied into a string so the messages below can be built with +.
        const std::string keyword(words.front());
        if (!open_) {
            Error(lineNumber, keyword + " outside a figure: it belongs after \"figure NAME\"");
            return;
        }
        // Any word count other than two is refused: "difficulty" alone and "difficulty 3 4" give
        // the same message.
        const std::optional<std::int64_t> value
            = words.size() == 2 ? ParseWholeNumber(words[1]) : std::nullopt;
        // The upper bound is int's maximum because the value goes into an int field.
        if (!value || *value < 0 || *value > std::numeric_limits<int>::max()) {
            Error(lineNumber,
                "bad " + keyword + ": write \"" + keyword + " N\", N a whole number from 0");
            return;
        }
        // The member pointer chooses Difficulty or Coverings; a later line for the same measure
        // overwrites an earlier one. A bad measure uses Error, not PlaceError, so the missing-tile
        // check still runs.
        open_->Figure.*measure = static_cast<int>(*value);
    }

    void ReadPlace(const std::vector<std::string_view>& words, int lineNumber)
    {
        if (!open_) {
            PlaceError(lineNumber, "a place outside a figure: start one with \"figure NAME\"");
            return;
        }
        const std::optional<int> tile = ParseTileName(words[0]);
        if (!tile) {
            PlaceError(lineNumber,
                "unknown tile " + Quoted(words[0])
                    + ": write a tile name (small-triangle-1, small-triangle-2, "
                      "large-triangle-1, large-triangle-2, small-square, "
                      "large-square, parallelogram) or a number 0 to 6");
            return;
        }
        const auto index = static_cast<std::size_t>(*tile);
        // The duplicate check comes before marking, so a second line for a tile is refused even
        // when the first line for it was malformed.
        if (open_->PlacedOnLine[index] != 0) {
            PlaceError(lineNumber,
                "tile " + std::string(TileName(*tile)) + " is placed twice (first on line "
                    + std::to_string(open_->PlacedOnLine[index]) + ")");
            return;
        }
        // The tile is marked as soon as its name is known, before the rest is checked, so a
        // malformed place is not reported again as a missing tile.
        open_->PlacedOnLine[index] = lineNumber;
        if (words.size() < PlaceFieldCount) {
            PlaceError(lineNumber,
                "missing " + std::string(PlaceFieldNames[words.size()])
                    + ": a place is TILE X Y ANGLE");
            return;
        }
        if (words.size() > PlaceFieldCount) {
            PlaceError(lineNumber,
                "unexpected " + Quoted(words[PlaceFieldCount])
                    + " after the angle: a place is TILE X Y ANGLE");
            return;
        }
        TTilePlace& place = open_->Figure.Places[index];
        // All three fields are read before any result is tested, so each bad field on a line gets
        // its own error.
        const auto x = ReadCoordinate(words[1], "X", lineNumber);
        const auto y = ReadCoordinate(words[2], "Y", lineNumber);
        const auto angle = ReadAngle(words[3], *tile, lineNumber);
        // The slot is written only when every field is good; otherwise it keeps what it held.
        if (x && y && angle)
            place = { *x, *y, *angle };
    }

    // Parsing as 64 bits first separates the messages: "3000000000" is "does not fit", while a
    // value beyond 64 bits or a non-number is "expected a whole number".
    std::optional<std::int32_t> ReadCoordinate(
        std::string_view word, const char* field, int lineNumber)
    {
        const auto value = ParseWholeNumber(word);
        if (!value) {
            PlaceError(lineNumber,
                std::string("bad ") + field + " " + Quoted(word) + ": expected a whole number");
            return std::nullopt;
        }
        if (*value < std::numeric_limits<std::int32_t>::min()
            || *value > std::numeric_limits<std::int32_t>::max()) {
            PlaceError(lineNumber,
                std::string(field) + " " + std::string(word)
                    + " does not fit a 32-bit record field");
            return std::nullopt;
        }
        return static_cast<std::int32_t>(*value);
    }

    std::optional<std::int16_t> ReadAngle(std::string_view word, int tile, int lineNumber)
    {
        // A trailing '!' is stripped and skips the tile-angle check, but not the 16-bit range
        // check below.
        const bool keep = !word.empty() && word.back() == KeepAngleMark;
        const std::string_view digits = keep ? word.substr(0, word.size() - 1) : word;
        const auto value = ParseWholeNumber(digits);
        if (!value || *value < SmallestAngleValue || *value > LargestAngleValue) {
            PlaceError(
                lineNumber, "bad angle " + Quoted(word) + ": expected degrees, a multiple of 45");
            return std::nullopt;
        }
        const int shape = TileShapeIndex[static_cast<std::size_t>(tile)];
        if (!keep && !IsTileAngle(shape, static_cast<int>(*value))) {
            PlaceError(lineNumber,
                "bad angle " + std::string(digits) + ": " + std::string(TileName(tile))
                    + " stands at " + TileAnglesText(tile) + " (write " + std::string(digits)
                    + KeepAngleMark + " to keep the value as it is stored)");
            return std::nullopt;
        }
        // Going through uint16_t keeps the low 16 bits, so 65535 and -1 store the same value, -1.
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(*value));
    }

    void ReadTrailingBytes(const std::vector<std::string_view>& words, int lineNumber)
    {
        // Closing the open figure first means no figure is still open when the bytes are read.
        FinishFigure();
        if (trailing_) {
            Error(lineNumber, "trailing bytes again: they were given at " + Describe(*trailing_));
            return;
        }
        // Recorded before the bytes are checked, so even a refused line counts: later
        // trailing-bytes lines report "again", and later figures in any source report that they
        // come after it.
        trailing_ = SourceLine { file_, lineNumber };
        std::vector<std::uint8_t> bytes;
        for (std::size_t i = 1; i < words.size(); ++i) {
            unsigned value = 0;
            const std::string_view word = words[i];
            const auto [end, error]
                = std::from_chars(word.data(), word.data() + word.size(), value, HexBase);
            // Exactly two hex digits of either case; "1", "001" and "-1" are refused.
            if (word.size() != HexDigitsPerByte || error != std::errc()
                || end != word.data() + word.size()) {
                Error(lineNumber, "bad byte " + Quoted(word) + ": expected two hexadecimal digits");
                return;
            }
            bytes.push_back(static_cast<std::uint8_t>(value));
        }
        // A whole record's worth of bytes would be a figure, so between 1 and FigureSize - 1 bytes
        // are allowed.
        if (bytes.empty() || bytes.size() >= FigureSize) {
            Error(lineNumber,
                "trailing bytes are 1 to " + std::to_string(FigureSize - 1)
                    + " bytes, less than a whole record");
            return;
        }
        collection_.TrailingBytes = std::move(bytes);
    }

    FigureCollection& collection_;
    std::vector<TextError>& errors_;
    // Each figure name, mapped to where it was first defined, across every source.
    std::map<std::string, SourceLine>& names_;
    // Where the trailing-bytes line was, if any source has had one.
    std::optional<SourceLine>& trailing_;
    std::string file_;
    // The series given to new figures; it is empty until a series line in this source.
    std::string series_;
    std::optional<OpenFigure> open_;
};

// Reads the angle as unsigned 16 bits, so a stored -1 prints as 65535. It adds '!' when the tile's
// shape cannot stand at that angle, so ReadAngle accepts it and stores the same bits back. The
// longest possible line, with two 11-character coordinates, fits the 96-byte buffer; longer values
// only widen their columns.
std::string FormatPlace(int tile, const TTilePlace& place)
{
    const int shape = TileShapeIndex[static_cast<std::size_t>(tile)];
    const int angle = static_cast<std::uint16_t>(place.Angle);
    std::string angleText = std::to_string(angle);
    if (!IsTileAngle(shape, angle))
        angleText += KeepAngleMark;
    char line[96];
    std::snprintf(line, sizeof line, "    %-16s %4d %4d %4s\n", std::string(TileName(tile)).c_str(),
        place.X, place.Y, angleText.c_str());
    return line;
}

} // namespace

std::string Describe(const SourceLine& where)
{
    // Prints "file:line", or only the file when Line is 0.
    return where.Line > 0 ? where.File + ":" + std::to_string(where.Line) : where.File;
}

std::string_view TileName(int tile)
{
    // Gives an empty view outside 0..TileCount-1, so messages never read past the name list.
    return tile >= 0 && tile < TileCount ? TileNames[static_cast<std::size_t>(tile)]
                                         : std::string_view {};
}

std::string TileAnglesText(int tile)
{
    std::string list;
    const int shape = TileShapeIndex[static_cast<std::size_t>(tile)];
    // Counts from 0 up to the shape's MaxAngle in steps of AngleStep.
    for (int angle = 0; angle <= MaxAngle[static_cast<std::size_t>(shape)]; angle += AngleStep)
        list += (list.empty() ? "" : ", ") + std::to_string(angle);
    return list;
}

std::optional<int> ParseTileName(std::string_view word)
{
    const auto named = std::find(TileNames.begin(), TileNames.end(), word);
    if (named != TileNames.end())
        return static_cast<int>(named - TileNames.begin());
    const auto number = ParseWholeNumber(word);
    // Only a one-character number counts, so "00" or "-0" is refused even though it parses to 0.
    if (number && *number >= 0 && *number < TileCount && word.size() == 1)
        return static_cast<int>(*number);
    return std::nullopt;
}

// All sources feed one collection in the order given. Each source's errors are stable-sorted by
// line, so errors on the same line keep their order, and are then appended by source. The result
// is in file and line order.
ParseResult ParseFigureTexts(const std::vector<FigureSource>& sources)
{
    ParseResult result;
    std::map<std::string, SourceLine> names;
    std::optional<SourceLine> trailing;
    for (const FigureSource& source : sources) {
        std::vector<TextError> errors;
        TextParser(result.Collection, errors, names, trailing).Parse(source);
        std::stable_sort(errors.begin(), errors.end(),
            [](const TextError& a, const TextError& b) { return a.Where.Line < b.Where.Line; });
        result.Errors.insert(result.Errors.end(), errors.begin(), errors.end());
    }
    return result;
}

std::vector<std::uint8_t> BuildPuzzle(const FigureCollection& collection)
{
    // Each figure is encoded into its own FigureSize slice, in collection order. Names, series and
    // measures are not part of the bytes.
    std::vector<std::uint8_t> bytes(collection.Figures.size() * FigureSize);
    for (std::size_t i = 0; i < collection.Figures.size(); ++i)
        EncodeFigure(collection.Figures[i].Places,
            std::span<std::uint8_t, FigureSize>(bytes.data() + i * FigureSize, FigureSize));
    bytes.insert(bytes.end(), collection.TrailingBytes.begin(), collection.TrailingBytes.end());
    return bytes;
}

FigureCollection CollectionFromPuzzle(std::span<const std::uint8_t> bytes)
{
    FigureCollection collection;
    // Integer division: a file of 2 * FigureSize + 3 bytes gives two figures and 3 trailing bytes.
    const std::size_t count = bytes.size() / FigureSize;
    for (std::size_t i = 0; i < count; ++i) {
        // Only the name and places are filled; Where, Series and the measures keep their defaults.
        NamedFigure figure;
        figure.Name = "Figure " + std::to_string(i + 1);
        figure.Places = DecodeFigure(bytes.subspan(i * FigureSize).first<FigureSize>());
        collection.Figures.push_back(std::move(figure));
    }
    const auto rest = bytes.subspan(count * FigureSize);
    collection.TrailingBytes.assign(rest.begin(), rest.end());
    return collection;
}

std::string WriteFigureText(const FigureCollection& collection, std::string_view heading)
{
    std::string text;
    std::string_view lines = heading;
    // Each heading line becomes a comment line starting "# "; an empty line of the heading gives
    // "# " alone.
    while (!lines.empty()) {
        const std::size_t end = std::min(lines.find('\n'), lines.size());
        text += std::string(1, CommentMark) + " " + std::string(lines.substr(0, end)) + "\n";
        lines.remove_prefix(std::min(end + 1, lines.size()));
    }
    std::string series;
    for (const NamedFigure& figure : collection.Figures) {
        // A blank line goes before every figure except the first line of a text without a heading.
        if (!text.empty())
            text += "\n";
        // The series line is written only when the series changes from the figure before. It
        // starts from empty, so leading figures outside any series need none.
        if (figure.Series != series) {
            series = figure.Series;
            text += std::string(SeriesKeyword) + " " + series + "\n\n";
        }
        text += std::string(FigureKeyword) + " " + figure.Name + "\n";
        // A measure is left out when it is 0, which is also what parsing assumes when none is
        // given.
        if (figure.Difficulty != 0)
            text += "    " + std::string(DifficultyKeyword) + " "
                + std::to_string(figure.Difficulty) + "\n";
        if (figure.Coverings != 0)
            text += "    " + std::string(CoveringsKeyword) + " " + std::to_string(figure.Coverings)
                + "\n";
        // All seven places are written for every figure, so the text never lacks a tile.
        for (int tile = 0; tile < TileCount; ++tile)
            text += FormatPlace(tile, figure.Places[static_cast<std::size_t>(tile)]);
    }
    if (!collection.TrailingBytes.empty()) {
        text
            += "\n# Bytes after the last whole record, kept so the puzzle builds back as it was.\n";
        // The bytes are written as lowercase two-digit hex, the form ReadTrailingBytes accepts.
        text += TrailingBytesKeyword;
        for (const std::uint8_t byte : collection.TrailingBytes) {
            char hex[4];
            // A four-byte buffer holds the space, two digits and the terminator.
            std::snprintf(hex, sizeof hex, " %02x", byte);
            text += hex;
        }
        text += "\n";
    }
    return text;
}

} // namespace quadrel
