// SPDX-License-Identifier: GPL-3.0-or-later
// quadrel-figures tiles OUTDIR [--angle A]: writes the tile images as 4-bit BMP files named
// by resource number, as the game draws them or turned to one angle the way a tile turns.

#include "FigureArguments.h"
#include "FiguresCommands.h"
#include "TileModel.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

namespace figures {

namespace {

// The stream is checked once, after close. A failure to open, write or flush therefore gives the
// same message and false.
bool WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(
        reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        std::fprintf(stderr, "quadrel-figures: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

// An angle is accepted if at least one shape can take it. Shapes that cannot take it are skipped
// when the files are written.
bool IsAnyTileAngle(int angle)
{
    for (int shape = 0; shape < quadrel::ShapeCount; ++shape)
        if (quadrel::IsTileAngle(shape, angle))
            return true;
    return false;
}

} // namespace

int RunTiles(Arguments arguments)
{
    std::optional<std::string_view> outputFolder;
    std::optional<int> angle;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // A second --angle, or an --angle with no value after it, falls through to the last branch
        // because it starts with "-". Either way it is a usage error.
        if (arguments[i] == "--angle" && !angle && i + 1 < arguments.size()) {
            angle = ParseInteger(arguments[++i]);
            if (!angle || !IsAnyTileAngle(*angle))
                return UsageError(TilesCommand);
        } else if (!outputFolder && !arguments[i].starts_with("-")) {
            outputFolder = arguments[i];
        } else {
            return UsageError(TilesCommand);
        }
    }
    if (!outputFolder)
        return UsageError(TilesCommand);

    const std::filesystem::path folder(*outputFolder);
    std::error_code error;
    // With an error_code, an existing folder is not an error and nothing throws. Only a real
    // failure stops the command.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "quadrel-figures: cannot create %s: %s\n", folder.c_str(),
            error.message().c_str());
        return ExitFileError;
    }

    // Files are named by resource number; for example, resource 3 becomes "3.bmp" in the output
    // folder.
    auto write = [&folder](int resource, const quadrel::Bitmap& image) {
        return WriteFile(
            folder / (std::to_string(resource) + ".bmp"), quadrel::BitmapFileBytes(image));
    };
    for (int shape = 0; shape < quadrel::ShapeCount; ++shape) {
        // Without --angle, each shape writes two files: its own image, and the image found at
        // shape + Rotated45Resource.
        if (!angle) {
            if (!write(shape, quadrel::TileImage(shape))
                || !write(shape + quadrel::Rotated45Resource,
                    quadrel::TileImage(shape + quadrel::Rotated45Resource)))
                return ExitFileError;
            continue;
        }
        if (!quadrel::IsTileAngle(shape, *angle))
            continue;
        // Turned the way a tile turns, so the file shows exactly what the game shows.
        quadrel::TileModel tile(shape);
        tile.TurnTo(static_cast<std::int16_t>(*angle));
        // With an angle, each shape that can take it writes one file. It is named by whichever of
        // its two images TurnTo leaves showing.
        const int resource = tile.ShowsBitmap45 ? shape + quadrel::Rotated45Resource : shape;
        if (!write(resource, tile.CurrentBitmap()))
            return ExitFileError;
    }
    return ExitDone;
}

} // namespace figures
