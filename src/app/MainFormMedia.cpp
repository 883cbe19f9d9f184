// SPDX-License-Identifier: GPL-3.0-or-later
// Sound effects and background music, and the two switches that turn them on and off.
#include "AfterFirstPaint.h"
#include "TMainForm.h"

#include <QAction>

void TMainForm::StopSoundEffects()
{
    // The check mark is asked at every effect, so switching sound off silences the next one.
    effects_ = std::make_unique<SoundEffects>(
        programFolder_, [this] { return actionSetSound_->isChecked(); });
    effects_->StopSoundEffect();
}

void TMainForm::PlaySoundEffect(int effect)
{
    if (effects_)
        effects_->PlaySoundEffect(effect);
}

void TMainForm::StartMusic()
{
    // After the settings: the worker reads the music check mark when it starts the opening track.
    music_ = std::make_unique<MusicThread>(programFolder_);
    music_->SetMusicEnabled(actionSetMusic_->isChecked());
    // The thread and the sound system wait until the window has been seen: they would only
    // compete with its first paint.
    AfterFirstPaint::Call(this, [this] {
        if (music_)
            music_->StartMusic();
    });
}

void TMainForm::StopMusic()
{
    // The device is closed and the worker has ended before anything else is freed.
    if (music_)
        music_->Stop();
}

void TMainForm::ActionSetMusicExecute(QObject*)
{
    PostInstanceMessage(imSaveSettings, SaveSettingsToken());
    if (!music_)
        return;
    // Off stops the track at once; on starts a random one, not the opening track.
    music_->SetMusicEnabled(actionSetMusic_->isChecked());
    music_->PostPlayMusic(MusicPlayer::RandomTrack);
}

void TMainForm::ActionSetSoundExecute(QObject*)
{
    PostInstanceMessage(imSaveSettings, SaveSettingsToken());
}
