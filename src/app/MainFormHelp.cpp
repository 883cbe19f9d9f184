// SPDX-License-Identifier: GPL-3.0-or-later
// The Help and Web commands and the About box.
#include "HelpWindow.h"
#include "TAboutBox.h"
#include "TMainForm.h"
#include "WebLinks.h"

void TMainForm::ActionWebHomeExecute(QObject*)
{
    OpenHomePage(this);
}
void TMainForm::ActionWebProductsExecute(QObject*)
{
    OpenProductsPage(this);
}
void TMainForm::ActionWebEMailExecute(QObject*)
{
    SendSupportMail(this);
}
void TMainForm::ActionHlpContentsExecute(QObject*)
{
    ShowHelpContents(this, HelpFile);
}
void TMainForm::ActionHlpHelpExecute(QObject*)
{
    ShowHelpTopic(this, HelpFile, HelpTopicHowToPlay);
}
// The box opens after this command has returned.
void TMainForm::ActionAboutExecute(QObject*)
{
    PostInstanceMessage(imShowAbout);
}
void TMainForm::ShowAboutBox()
{
    ::ShowAboutBox(this);
}
