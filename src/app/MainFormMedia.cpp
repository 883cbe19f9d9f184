// Connection points for sound effects and music.
#include "TMainForm.h"

void TMainForm::StopSoundEffects() { }
void TMainForm::PlaySoundEffect(int) { }
void TMainForm::StartMusic() { }
void TMainForm::StopMusic() { }

// The check mark has already turned; the settings are written once this command has returned.
void TMainForm::ActionSetMusicExecute(QObject*)
{
    PostInstanceMessage(imSaveSettings, SaveSettingsToken());
}

void TMainForm::ActionSetSoundExecute(QObject*)
{
    PostInstanceMessage(imSaveSettings, SaveSettingsToken());
}
