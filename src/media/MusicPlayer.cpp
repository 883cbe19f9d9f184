// SPDX-License-Identifier: GPL-3.0-or-later
#include "MusicPlayer.h"

#include <QThread>
#include <array>
#include <utility>

namespace {

// Entries 2 to 5 of the track list; "bgm0.mid" is also the opening track.
const std::array<QString, 4> MusicPool = { QStringLiteral("bgm0.mid"), QStringLiteral("bgm1.mid"),
    QStringLiteral("bgm2.mid"), QStringLiteral("bgm3.mid") };
constexpr int FirstPoolTrack = 2;
const QString OpeningTrackFile = QStringLiteral("bgm0.mid");

} // namespace

MusicPlayer::MusicPlayer(QString programFolder,
    std::shared_ptr<const std::atomic<bool>> musicEnabled, std::unique_ptr<MusicOutput> output,
    RandomIndex randomIndex)
    : ProgramFolder(std::move(programFolder))
    , MusicEnabled(std::move(musicEnabled))
    , Output(std::move(output))
    , Random(std::move(randomIndex))
{
    // The output calls this on the audio thread: only post the news to this thread, tagged
    // with the track that was playing.
    Output->SetTrackEndedHandler([this] {
        const std::uint64_t playNumber = PlayNumber.load();
        QMetaObject::invokeMethod(
            this, [this, playNumber] { TrackEnded(playNumber); }, Qt::QueuedConnection);
    });
}

MusicPlayer::~MusicPlayer()
{
    Output->Close();
}

void MusicPlayer::imPlayMusic(int track)
{
    if (!Stopped)
        PlayMusic(track);
}

void MusicPlayer::imStopMusic()
{
    Output->Close();
    Playing = false;
    Stopped = true;
    thread()->quit();
}

void MusicPlayer::PlayMusic(int track)
{
    Output->Halt();
    Playing = false;
    // Counted after the halt: an end reported before it carries the old number.
    ++PlayNumber;
    if (!MusicEnabled->load())
        return;
    const QString fileName = TrackFileName(track);
    if (fileName.isEmpty() || !Output->IsAvailable())
        return;
    // A track that cannot be played leaves the music silent until Enable Music is
    // switched again: no end will be reported, so nothing follows.
    if (!Output->Play(ProgramFolder + fileName))
        return;
    Playing = true;
    emit TrackStarted(fileName);
}

QString MusicPlayer::TrackFileName(int track)
{
    if (track == RandomTrack)
        return MusicPool.at(Random(MusicPool.size()));
    if (track == OpeningTrack)
        return OpeningTrackFile;
    const int poolIndex = track - FirstPoolTrack;
    if (poolIndex >= 0 && poolIndex < static_cast<int>(MusicPool.size()))
        return MusicPool.at(static_cast<std::size_t>(poolIndex));
    return {};
}

void MusicPlayer::TrackEnded(std::uint64_t playNumber)
{
    if (!Playing || Stopped || playNumber != PlayNumber.load())
        return;
    Playing = false;
    PlayMusic(RandomTrack);
}
