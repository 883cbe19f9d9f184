// SPDX-License-Identifier: GPL-3.0-or-later
#include "MusicThread.h"

#include "MediaLog.h"
#include "SdlMusicOutput.h"

#include <QDeadlineTimer>
#include <QThread>
#include <utility>

MusicThread::MusicThread(QString programFolder, std::unique_ptr<MusicOutput> output,
    RandomIndex randomIndex, std::chrono::milliseconds shutdownWait)
    : Enabled(std::make_shared<std::atomic<bool>>(true))
    , Thread(std::make_unique<QThread>())
    , ShutdownWait(shutdownWait)
{
    // A null output falls back to SDL_mixer, so the worker always has one to call.
    if (!output)
        output = std::make_unique<SdlMusicOutput>();
    // The worker shares the Enabled flag: SetMusicEnabled writes it on the GUI thread, and the
    // worker reads it on the music thread when a track would start.
    Worker = std::make_unique<MusicPlayer>(
        std::move(programFolder), Enabled, std::move(output), std::move(randomIndex));
    Thread->setObjectName(QStringLiteral("MusicThread"));
    // Calls queued to the worker before its thread runs wait in the queue, so no command
    // sent early is lost.
    Worker->moveToThread(Thread.get());
}

MusicThread::~MusicThread()
{
    Stop();
}

void MusicThread::SetMusicEnabled(bool enabled)
{
    Enabled->store(enabled);
}

bool MusicThread::MusicEnabled() const
{
    return Enabled->load();
}

void MusicThread::StartMusic()
{
    // After Stop the thread is gone, reset or released, so the music cannot be started again.
    if (!Thread || Thread->isRunning())
        return;
    // Queued before start, so the opening track is the first command the new thread runs.
    PostPlayMusic(MusicPlayer::OpeningTrack);
    Thread->start();
}

bool MusicThread::IsRunning() const
{
    return Thread && Thread->isRunning();
}

void MusicThread::PostPlayMusic(int track)
{
    if (!Worker)
        return;
    MusicPlayer* worker = Worker.get();
    QMetaObject::invokeMethod(
        worker, [worker, track] { worker->imPlayMusic(track); }, Qt::QueuedConnection);
}

bool MusicThread::Stop()
{
    if (!Thread)
        return true;
    MusicPlayer* worker = Worker.get();
    // Queued behind any pending play command; imStopMusic closes the output and quits the thread's
    // loop, which ends the wait below.
    QMetaObject::invokeMethod(
        worker, [worker] { worker->imStopMusic(); }, Qt::QueuedConnection);
    if (!Thread->wait(QDeadlineTimer(ShutdownWait))) {
        qCWarning(MediaLog, "the music thread did not end; leaving it to the end of the process");
        // Left to the process's end on purpose: deleting a running thread would abort.
        (void)Worker.release();
        (void)Thread.release();
        return false;
    }
    // The worker goes first, while its thread object still exists.
    Worker.reset();
    Thread.reset();
    return true;
}
