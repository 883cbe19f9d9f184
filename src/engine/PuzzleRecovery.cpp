// SPDX-License-Identifier: GPL-3.0-or-later
#include "PuzzleRecovery.h"

#include "FileError.h"
#include "FileIo.h"
#include "PlaySession.h"

#include <charconv>
#include <filesystem>
#include <system_error>
#include <vector>

namespace quadrel {

namespace {

const char* const RecoverySuffix = ".recovery";
const char* const FallbackRecoveryName = "Unsaved Puzzle.pzl.recovery";
const char* const NoteName = "recovery.note";
// The note is three fields, each ended by a NUL byte (paths may hold any other byte): the
// figure index in decimal, the recovery file, the puzzle file.
constexpr std::size_t NoteFieldCount = 3;
constexpr std::size_t MaxNoteSize = 64 * 1024;

// Index 57, recovery file "r" and puzzle "" give "57\0r\0\0". An empty puzzle field still gets its
// NUL, so ParseNote sees three terminators.
std::vector<std::uint8_t> NoteBytes(const RecoveryNote& note)
{
    std::vector<std::uint8_t> bytes;
    for (const std::string& field :
        { std::to_string(note.FigureIndex), note.RecoveryFile, note.PuzzleFile }) {
        bytes.insert(bytes.end(), field.begin(), field.end());
        bytes.push_back(0);
    }
    return bytes;
}

std::optional<RecoveryNote> ParseNote(const std::vector<std::uint8_t>& bytes)
{
    // Starts with one open field; each NUL closes it and opens the next. Three NULs therefore give
    // four fields, the last holding whatever followed the final NUL.
    std::vector<std::string> fields(1);
    for (const std::uint8_t byte : bytes) {
        if (byte == 0)
            fields.emplace_back();
        else
            fields.back().push_back(static_cast<char>(byte));
    }
    // Every field ended by its NUL leaves one empty field after the last.
    if (fields.size() != NoteFieldCount + 1 || !fields.back().empty())
        return std::nullopt;
    RecoveryNote note;
    const std::string& index = fields[0];
    // from_chars accepts a leading minus, which the < 0 test refuses; the end check refuses
    // trailing text. The note is also refused when it has no recovery file. The puzzle field may
    // be empty.
    const auto [end, error]
        = std::from_chars(index.data(), index.data() + index.size(), note.FigureIndex);
    if (error != std::errc() || end != index.data() + index.size() || note.FigureIndex < 0
        || fields[1].empty())
        return std::nullopt;
    note.RecoveryFile = fields[1];
    note.PuzzleFile = fields[2];
    return note;
}

} // namespace

PuzzleRecovery::PuzzleRecovery(std::string dataFolder)
    : dataFolder_(std::move(dataFolder))
{
}

std::string PuzzleRecovery::NoteFile() const
{
    return (std::filesystem::path(dataFolder_) / NoteName).string();
}

std::string PuzzleRecovery::RecoveryFileBeside(const std::string& puzzleFile)
{
    return puzzleFile + RecoverySuffix;
}

std::string PuzzleRecovery::Save(const PlaySession& session) const
{
    // These bytes are written unchanged to whichever place first accepts them.
    const std::vector<std::uint8_t>& figures = session.Model().Figures.Bytes();
    std::vector<std::string> places;
    // The file beside the puzzle is tried first. The data-folder file always comes last, so places
    // is never empty.
    if (!session.PuzzleFile().empty())
        places.push_back(RecoveryFileBeside(session.PuzzleFile()));
    places.push_back((std::filesystem::path(dataFolder_) / FallbackRecoveryName).string());

    std::error_code ignored;
    std::filesystem::create_directories(dataFolder_, ignored);
    // A failed write moves on to the next place; only the last place's failure is rethrown. The
    // note is written only after the figures are on disk, so it never names a file that was not
    // written. A failure writing the note throws from Save with the figures already written.
    for (std::size_t place = 0; place < places.size(); ++place) {
        try {
            WriteWholeFileAtomically(places[place], figures);
        } catch (const FileError&) {
            if (place + 1 == places.size())
                throw;
            continue;
        }
        const RecoveryNote note { places[place], session.PuzzleFile(), session.FigureIndex() };
        WriteWholeFileAtomically(NoteFile(), NoteBytes(note));
        return places[place];
    }
    return {};
}

std::optional<RecoveryNote> PuzzleRecovery::Pending() const
{
    // Any failure gives no pending recovery rather than an error: no note, a read that throws
    // FileError, a malformed note, or a recovery file since removed.
    if (!FileExists(NoteFile()))
        return std::nullopt;
    std::optional<RecoveryNote> note;
    try {
        note = ParseNote(ReadWholeFile(NoteFile(), MaxNoteSize));
    } catch (const FileError&) {
        return std::nullopt;
    }
    if (!note || !FileExists(note->RecoveryFile))
        return std::nullopt;
    return note;
}

void PuzzleRecovery::Forget(const RecoveryNote& note) const
{
    std::error_code ignored;
    // Errors are ignored: a file already gone leaves nothing to do, and the note is removed even
    // when the recovery file could not be.
    std::filesystem::remove(note.RecoveryFile, ignored);
    std::filesystem::remove(NoteFile(), ignored);
}

} // namespace quadrel
