// Connection points for sound effects and music.
#include "TMainForm.h"

void TMainForm::StopSoundEffects() { }
void TMainForm::PlaySoundEffect(int) { }
void TMainForm::StartMusic() { }
void TMainForm::StopMusic() { }
void TMainForm::ActionSetMusicExecute(QObject*) { }
void TMainForm::ActionSetSoundExecute(QObject*) { }
