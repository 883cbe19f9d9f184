// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayerProgress.h"

#include "FileError.h"
#include "ProgressFile.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <QtDebug>

namespace {

const QLatin1String ProgressFileName { "progress.ini" };

} // namespace

QString PlayerProgress::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/')
        + ProgressFileName;
}

PlayerProgress::PlayerProgress(QString path)
    : path_(std::move(path))
{
    // The loaded progress is kept even when the load also gives a warning.
    quadrel::ProgressLoad load = quadrel::LoadProgressFile(QFile::encodeName(path_).toStdString());
    progress_ = std::move(load.Loaded);
    if (!load.Warning.empty()) {
        // A warning means the file on disk could not be fully trusted. Writes are held back so it
        // is not replaced by what was partly read, until a solve sets mayOverwrite_ again.
        mayOverwrite_ = false;
        qWarning().noquote() << QString::fromStdString(load.Warning);
    }
}

quadrel::SolveOutcome PlayerProgress::RecordSolve(const quadrel::TFigure& figure,
    qint64 milliseconds, bool hinted, std::optional<quadrel::TFigure> covering)
{
    quadrel::SolveRecord solve;
    solve.Milliseconds = milliseconds;
    // The solve time is stamped in UTC as ISO 8601 text.
    solve.When = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
    solve.Hinted = hinted;
    if (covering)
        solve.Covering = quadrel::NormalisedCovering(*covering);
    const quadrel::SolveOutcome outcome
        = progress_.RecordSolve(quadrel::KeyOfFigure(figure), solve);
    // A solve always lifts the hold and is written at once. If that write fails, changed_ stays
    // true and SaveOnExit tries again.
    mayOverwrite_ = true;
    changed_ = true;
    Save();
    return outcome;
}

void PlayerProgress::RememberLastFigure(const QString& puzzleKey, int figureIndex)
{
    const std::string key = puzzleKey.toStdString();
    // Storing the same index again changes nothing, so an unchanged place causes no write at exit.
    if (progress_.LastFigure(key) == figureIndex)
        return;
    progress_.RememberLastFigure(key, figureIndex);
    changed_ = true;
}

std::optional<int> PlayerProgress::LastFigure(const QString& puzzleKey) const
{
    return progress_.LastFigure(puzzleKey.toStdString());
}

void PlayerProgress::SaveOnExit()
{
    if (changed_)
        Save();
}

bool PlayerProgress::Save()
{
    // An empty path gives nowhere to write. It returns false and leaves changed_ as it was.
    if (!mayOverwrite_ || path_.isEmpty())
        return false;
    try {
        quadrel::SaveProgressFile(QFile::encodeName(path_).toStdString(), progress_);
    } catch (const quadrel::FileError& error) {
        qWarning().noquote()
            << QStringLiteral("progress not saved: %1").arg(QString::fromStdString(error.what()));
        return false;
    }
    // Only a successful write clears changed_.
    changed_ = false;
    return true;
}
