// Connection points for help, the web links and the About box.
#include "TMainForm.h"

void TMainForm::ActionWebHomeExecute(QObject*) { }
void TMainForm::ActionWebProductsExecute(QObject*) { }
void TMainForm::ActionWebEMailExecute(QObject*) { }
void TMainForm::ActionHlpContentsExecute(QObject*) { }
void TMainForm::ActionHlpHelpExecute(QObject*) { }
void TMainForm::ActionAboutExecute(QObject*) { }
void TMainForm::ShowAboutBox() { }
