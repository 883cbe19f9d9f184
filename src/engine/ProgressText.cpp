// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressText.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <utility>

namespace quadrel {

namespace {

// Section and key names as they appear in the file; the Reader and FormatProgress share them, so
// reading and writing agree.
constexpr std::string_view ProgressSection = "progress";
constexpr std::string_view FigureSectionPrefix = "figure ";
constexpr std::string_view PuzzleSectionPrefix = "puzzle ";
constexpr std::string_view VersionKey = "version";
constexpr std::string_view FirstSolvedKey = "first-solved";
constexpr std::string_view BestTimeKey = "best-time-ms";
constexpr std::string_view SolvesKey = "solves";
constexpr std::string_view HintedKey = "hinted";
constexpr std::string_view CoveringsKey = "coverings";
constexpr std::string_view LastFigureKey = "last-figure";
constexpr std::string_view Yes = "yes";
constexpr std::string_view No = "no";
// Lower-case digits for writing; NibbleOf also accepts upper case when reading.
constexpr char HexDigits[] = "0123456789abcdef";
constexpr unsigned NibbleBits = 4;
constexpr unsigned NibbleMask = 0xF;
// The largest 32-bit signed value, so any number accepted against this bound fits the later casts
// to int.
constexpr int MaxFigureIndex = 2'147'483'647;

// Strips spaces, tabs and carriage returns at both ends. Because the carriage return is stripped,
// a file with CRLF line endings reads the same as one with LF.
std::string_view Trimmed(std::string_view text)
{
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Accepts only a whole decimal from 0 to largest. from_chars takes a leading minus, which the
// value < 0 test turns away, and any trailing character leaves end short of the text's end. For
// example, "83000" gives 83000, while "83000ms", "+5" or "" give nothing.
std::optional<std::int64_t> Number(std::string_view text, std::int64_t largest)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0
        || value > largest)
        return std::nullopt;
    return value;
}

// The value of one hexadecimal digit, or -1 for any other character, which makes KeyOfHex refuse
// the whole key.
int NibbleOf(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// None holds before the first heading. Unknown marks a section this version does not know; its
// keys are still gathered and checked for repeats, but never used.
enum class SectionKind { None, Header, Figure, Puzzle, Unknown };

// Reads one section's keys; each key may appear once.
struct Section {
    // StartLine is the heading's line, used for problems only found when the section ends. Figure
    // is filled only in figure sections, Puzzle only in puzzle sections.
    SectionKind Kind = SectionKind::None;
    int StartLine = 0;
    FigureKey Figure {};
    std::string Puzzle;
    // std::less<> lets Value look keys up by string_view without building a string.
    std::map<std::string, std::string, std::less<>> Values;
};

class Reader {
public:
    // Splits the text at each newline; the last line needs no newline. Blank lines and lines
    // starting with ';' or '#' are skipped. A section becomes progress only when the next heading
    // or the end of the text finishes it, so the FinishSection after the loop is what stores the
    // last section.
    ProgressParse Read(std::string_view text)
    {
        // Checked here too, since ParseProgress can be called without LoadProgressFile's size
        // check.
        if (text.size() > MaxProgressFileSize)
            return Fail(0, "the file is too large");
        int lineNumber = 0;
        while (!text.empty()) {
            const std::size_t end = text.find('\n');
            const std::string_view line
                = Trimmed(text.substr(0, end == std::string_view::npos ? text.size() : end));
            text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
            // Counted before comments are skipped, so a problem names the line as the player sees
            // it, counting from 1.
            ++lineNumber;
            if (line.empty() || line.front() == ';' || line.front() == '#')
                continue;
            if (!ReadLine(line, lineNumber))
                return Fail(problemLine_, problem_);
        }
        if (!FinishSection())
            return Fail(problemLine_, problem_);
        // A text of only comments and blank lines reaches here having opened no section.
        if (!sawHeader_)
            return Fail(0, "there is no [progress] section with its version");
        return { std::move(progress_), {} };
    }

private:
    bool ReadLine(std::string_view line, int lineNumber)
    {
        // The brackets are stripped and everything between them, spaces included, is the name. The
        // previous section is finished first, so its values are judged before the new one begins.
        if (line.front() == '[') {
            if (line.back() != ']')
                return Problem(lineNumber, "a section heading without its closing bracket");
            if (!FinishSection())
                return false;
            return StartSection(line.substr(1, line.size() - 2), lineNumber);
        }
        // The first '=' splits the line, so a value may itself contain '='.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            return Problem(lineNumber, "a line that is neither a heading nor key=value");
        if (section_.Kind == SectionKind::None)
            return Problem(lineNumber, "a value before the first section");
        // Key and value are trimmed separately: "solves = 2" reads like "solves=2".
        const std::string_view key = Trimmed(line.substr(0, equals));
        const std::string_view value = Trimmed(line.substr(equals + 1));
        // Every key is recorded, known or not, so a repeated unknown key fails too.
        if (!section_.Values.emplace(std::string(key), std::string(value)).second)
            return Problem(lineNumber, "a key given twice in one section");
        // The version is checked as soon as it is read, so a file of another version stops before
        // later lines are judged by this version's rules.
        if (section_.Kind == SectionKind::Header && key == VersionKey && !sawHeader_)
            return CheckVersion(value, lineNumber);
        return true;
    }

    bool CheckVersion(std::string_view value, int lineNumber)
    {
        // Bounded like a figure index so the number fits an int before the comparison. The problem
        // quotes the value as written, e.g. "file version 2".
        const std::optional<std::int64_t> version = Number(value, MaxFigureIndex);
        if (!version)
            return Problem(lineNumber, "the version is not a number");
        if (*version != ProgressFileVersion)
            return Problem(lineNumber,
                "written by another version of the game (file version " + std::string(value) + ")");
        sawHeader_ = true;
        return true;
    }

    // Each heading starts from an empty Section, so no values carry over. [progress] may appear
    // once and must precede every other section; this is enforced because sawHeader_ is only set
    // by a matching version. Other names are told apart by prefix, and anything else becomes
    // Unknown.
    bool StartSection(std::string_view name, int lineNumber)
    {
        section_ = Section {};
        section_.StartLine = lineNumber;
        if (name == ProgressSection) {
            if (sawHeaderSection_)
                return Problem(lineNumber, "a second [progress] section");
            sawHeaderSection_ = true;
            section_.Kind = SectionKind::Header;
            return true;
        }
        if (!sawHeader_)
            return Problem(lineNumber, "the [progress] section with its version must come first");
        if (name.starts_with(FigureSectionPrefix)) {
            const std::optional<FigureKey> key = KeyOfHex(name.substr(FigureSectionPrefix.size()));
            if (!key)
                return Problem(lineNumber, "a figure heading without a 70-byte record");
            // A repeated figure is refused at its heading, before any of its values are read.
            if (!figuresSeen_.insert(*key).second)
                return Problem(lineNumber, "the same figure twice");
            section_.Kind = SectionKind::Figure;
            section_.Figure = *key;
            return true;
        }
        if (name.starts_with(PuzzleSectionPrefix)) {
            section_.Puzzle = std::string(name.substr(PuzzleSectionPrefix.size()));
            if (!IsStorablePuzzleKey(section_.Puzzle))
                return Problem(lineNumber, "a puzzle heading without a usable name");
            // progress_ already holds each earlier puzzle section, since FinishSection ran before
            // this heading; a name found there was given before.
            if (progress_.LastFigure(section_.Puzzle))
                return Problem(lineNumber, "the same puzzle twice");
            section_.Kind = SectionKind::Puzzle;
            return true;
        }
        section_.Kind = SectionKind::Unknown;
        return true;
    }

    // Runs at every heading and at the end of the text. A [progress] section that ended without a
    // valid version is reported at its heading's line.
    bool FinishSection()
    {
        switch (section_.Kind) {
        case SectionKind::Figure:
            return FinishFigure();
        case SectionKind::Puzzle:
            return FinishPuzzle();
        case SectionKind::Header:
            if (!sawHeader_)
                return Problem(section_.StartLine, "the [progress] section has no version");
            return true;
        default:
            return true;
        }
    }

    const std::string* Value(std::string_view key) const
    {
        const auto found = section_.Values.find(key);
        return found == section_.Values.end() ? nullptr : &found->second;
    }

    // first-solved, best-time-ms and solves are required; hinted defaults to no and coverings to
    // none. solves must be at least 1, while best-time-ms may be 0. Every problem is reported at
    // the section's heading, as the values' own lines are not kept.
    bool FinishFigure()
    {
        const std::string* firstSolved = Value(FirstSolvedKey);
        const std::string* bestTime = Value(BestTimeKey);
        const std::string* solves = Value(SolvesKey);
        const std::string* hinted = Value(HintedKey);
        const std::string* coverings = Value(CoveringsKey);
        const int line = section_.StartLine;
        if (!firstSolved || !bestTime || !solves)
            return Problem(line, "a figure without its first solve, best time or number of solves");
        FigureProgress figure;
        if (!IsStorableTimestamp(*firstSolved))
            return Problem(line, "a first-solved date that is not a date");
        figure.FirstSolved = *firstSolved;
        const std::optional<std::int64_t> best = Number(*bestTime, MaxRecordedMilliseconds);
        const std::optional<std::int64_t> count = Number(*solves, MaxRecordedSolves);
        if (!best || !count || *count < 1)
            return Problem(line, "a best time or number of solves out of range");
        figure.BestMilliseconds = *best;
        figure.Solves = *count;
        // Only exactly "yes" or "no" in lower case; "Yes" or "true" counts as damage.
        if (hinted && *hinted != Yes && *hinted != No)
            return Problem(line, "hinted is neither yes nor no");
        figure.Hinted = hinted && *hinted == Yes;
        if (coverings && !ReadCoverings(*coverings, figure.Coverings))
            return Problem(line, "a covering that is not a 70-byte record");
        // Reached only when every value passed, so a figure is never stored half-read.
        progress_.Put(section_.Figure, std::move(figure));
        return true;
    }

    // Comma-separated hex keys, with spaces allowed around each. A repeated covering is kept once,
    // in the order first met. A single trailing comma empties the list and ends the loop. An empty
    // item before another, as in ",X" or "X,,Y", fails KeyOfHex.
    static bool ReadCoverings(std::string_view list, std::vector<FigureKey>& coverings)
    {
        while (!list.empty()) {
            const std::size_t comma = list.find(',');
            const std::optional<FigureKey> covering = KeyOfHex(Trimmed(list.substr(0, comma)));
            if (!covering)
                return false;
            if (std::find(coverings.begin(), coverings.end(), *covering) == coverings.end())
                coverings.push_back(*covering);
            if (comma == std::string_view::npos)
                break;
            list.remove_prefix(comma + 1);
        }
        return true;
    }

    bool FinishPuzzle()
    {
        // last-figure is required and must be a whole number from 0 to MaxFigureIndex, so the cast
        // to int below keeps its value.
        const std::string* lastFigure = Value(LastFigureKey);
        const std::optional<std::int64_t> index
            = lastFigure ? Number(*lastFigure, MaxFigureIndex) : std::nullopt;
        if (!index)
            return Problem(section_.StartLine, "a puzzle without a usable last figure");
        progress_.RememberLastFigure(section_.Puzzle, static_cast<int>(*index));
        return true;
    }

    // Always returns false, so every caller stops at once. The first problem is therefore the one
    // reported.
    bool Problem(int line, std::string text)
    {
        problemLine_ = line;
        problem_ = std::move(text);
        return false;
    }

    static ProgressParse Fail(int line, const std::string& problem)
    {
        return { std::nullopt,
            line > 0 ? "line " + std::to_string(line) + ": " + problem : problem };
    }

    Progress progress_;
    Section section_;
    // Every figure heading met so far, for catching a repeat.
    std::set<FigureKey> figuresSeen_;
    // Set at the [progress] heading. sawHeader_ is set only once the version matched; together
    // they tell a missing section from one with no usable version.
    bool sawHeaderSection_ = false;
    bool sawHeader_ = false;
    int problemLine_ = 0;
    std::string problem_;
};

} // namespace

// Two lower-case digits per byte, high nibble first: byte 0x3c becomes "3c", so an n-byte key
// gives 2n characters.
std::string HexOfKey(const FigureKey& key)
{
    std::string hex;
    hex.reserve(key.size() * 2);
    for (const std::uint8_t byte : key) {
        hex.push_back(HexDigits[byte >> NibbleBits]);
        hex.push_back(HexDigits[byte & NibbleMask]);
    }
    return hex;
}

// Needs exactly two digits per byte, in either case. Any other length or character gives nothing,
// so a truncated or padded key is refused rather than partly read.
std::optional<FigureKey> KeyOfHex(std::string_view hex)
{
    FigureKey key {};
    if (hex.size() != key.size() * 2)
        return std::nullopt;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const int high = NibbleOf(hex[2 * i]);
        const int low = NibbleOf(hex[2 * i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        key[i] = static_cast<std::uint8_t>((high << NibbleBits) | low);
    }
    return key;
}

// A fresh Reader per call, so no state carries from one parse to the next.
ProgressParse ParseProgress(std::string_view text)
{
    return Reader().Read(text);
}

// Iterates the maps in key order, figures before puzzles, so the same progress always gives the
// same text. Values go out as stored; the Reader checks them when the file is loaded.
std::string FormatProgress(const Progress& progress)
{
    // A leading ';' comment line, which the Reader skips.
    std::string text = "; The figures this player has solved and where each puzzle was left.\n";
    text += "[progress]\nversion=" + std::to_string(ProgressFileVersion) + "\n";
    for (const auto& [key, figure] : progress.Figures()) {
        text += "\n[figure " + HexOfKey(key) + "]\n";
        text += std::string(FirstSolvedKey) + "=" + figure.FirstSolved + "\n";
        text += std::string(BestTimeKey) + "=" + std::to_string(figure.BestMilliseconds) + "\n";
        text += std::string(SolvesKey) + "=" + std::to_string(figure.Solves) + "\n";
        text += std::string(HintedKey) + "=" + std::string(figure.Hinted ? Yes : No) + "\n";
        // The key is left out when there are no coverings; the Reader takes a missing key as an
        // empty list.
        if (!figure.Coverings.empty()) {
            text += std::string(CoveringsKey) + "=";
            for (std::size_t i = 0; i < figure.Coverings.size(); ++i)
                text += (i > 0 ? "," : "") + HexOfKey(figure.Coverings[i]);
            text += "\n";
        }
    }
    for (const auto& [puzzle, index] : progress.LastFigures()) {
        text += "\n[puzzle " + puzzle + "]\n";
        text += std::string(LastFigureKey) + "=" + std::to_string(index) + "\n";
    }
    return text;
}

} // namespace quadrel
