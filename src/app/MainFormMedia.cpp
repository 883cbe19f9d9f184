// SPDX-License-Identifier: GPL-3.0-or-later
// Sound effects and background music, and the two switches that turn them on and off.
#include "AfterFirstPaint.h"
#include "TMainForm.h"

#include <QAction>

void TMainForm::StopSoundEffects()
{
    // The check mark is asked at every effect, so switching sound off silences the next one.
    Effects = std::make_unique<SoundEffects>(
        ProgramFolder, [this] { return ActionSetSound->isChecked(); });
    Effects->StopSoundEffect();
}

void TMainForm::PlaySoundEffect(int effect)
{
    if (Effects)
        Effects->PlaySoundEffect(effect);
}

void TMainForm::StartMusic()
{
    // After the settings: the worker reads the music check mark when it starts the opening track.
    Music = std::make_unique<MusicThread>(ProgramFolder);
    Music->SetMusicEnabled(ActionSetMusic->isChecked());
    // The thread and the sound system wait until the window has been seen: they would only
    // compete with its first paint.
    AfterFirstPaint::Call(this, [this] {
        if (Music)
            Music->StartMusic();
    });
}

void TMainForm::StopMusic()
{
    // The device is closed and the worker has ended before anything else is freed.
    if (Music)
        Music->Stop();
}

void TMainForm::ActionSetMusicExecute(QObject*)
{
    PostInstanceMessage(imSaveSettings, SaveSettingsToken());
    if (!Music)
        return;
    // Off stops the track at once; on starts a random one, not the opening track.
    Music->SetMusicEnabled(ActionSetMusic->isChecked());
    Music->PostPlayMusic(MusicPlayer::RandomTrack);
}

void TMainForm::ActionSetSoundExecute(QObject*)
{
    PostInstanceMessage(imSaveSettings, SaveSettingsToken());
}
