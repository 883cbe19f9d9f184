// SPDX-License-Identifier: GPL-3.0-or-later
#include "FigureNames.h"

#include <charconv>
#include <filesystem>

namespace quadrel {

namespace {

constexpr char FieldSeparator = '\t';
constexpr std::string_view NamesExtension = ".names";
// Skipped when it starts the text, so a file saved with it parses the same as one without.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The whole field must be a number: "12x", "", "-3" or a value too large for int all give 0.
int NonNegativeNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        return 0;
    return value;
}

FigureName ParseLine(std::string_view line)
{
    // Lines ended by CR LF lose the CR, so the last field carries no stray character.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    std::vector<std::string_view> fields;
    // Splits on every tab: "a\tb\t" gives "a", "b" and an empty third field; an empty line gives
    // one empty field.
    while (true) {
        const std::size_t tab = line.find(FieldSeparator);
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos)
            break;
        line.remove_prefix(tab + 1);
    }
    FigureName figure;
    // A line without tabs is taken as a name with no series.
    if (fields.size() == 1) {
        figure.Name = std::string(fields[0]);
        return figure;
    }
    figure.Series = std::string(fields[0]);
    figure.Name = std::string(fields[1]);
    // Fields beyond the fourth are ignored.
    if (fields.size() > 2)
        figure.Difficulty = NonNegativeNumber(fields[2]);
    if (fields.size() > 3)
        figure.Coverings = NonNegativeNumber(fields[3]);
    return figure;
}

} // namespace

FigureNamesParse ParseFigureNames(std::string_view text, int figureCount)
{
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    std::vector<FigureName> names;
    while (!text.empty()) {
        // Checked before each line, so an overlong file is refused without parsing the rest.
        if (std::ssize(names) >= figureCount)
            return { std::nullopt,
                "it has more lines than the puzzle's " + std::to_string(figureCount) + " figures" };
        // A final newline adds no empty entry, since the loop ends once the text is used up;
        // "a\n\nb" gives three entries, the middle one empty.
        const std::size_t end = text.find('\n');
        names.push_back(ParseLine(text.substr(0, end)));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    if (std::ssize(names) != figureCount)
        return { std::nullopt,
            "it has " + std::to_string(names.size()) + " lines for the puzzle's "
                + std::to_string(figureCount) + " figures" };
    return { std::move(names), {} };
}

std::string FigureNamesPath(const std::string& puzzlePath)
{
    // "X.dat" becomes "X.names"; a path without an extension gets ".names" added.
    return std::filesystem::path(puzzlePath).replace_extension(NamesExtension).string();
}

} // namespace quadrel
