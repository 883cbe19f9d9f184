// Connection points for the settings and the skin. Until they are connected the two switches
// keep their initial check marks and both panels are silver.
#include "TMainForm.h"

void TMainForm::ReadSettings() { }
void TMainForm::WriteSettings() { }
void TMainForm::ActionSelectSkinExecute(QObject*) { }
