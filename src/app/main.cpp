// SPDX-License-Identifier: GPL-3.0-or-later
#include "AfterFirstPaint.h"
#include "DisplayPlatform.h"
#include "GameApplication.h"
#include "SingleInstance.h"
#include "TMainForm.h"
#include "TerminationSignals.h"
#include "Translations.h"

#include <chrono>

namespace {

// A second start hands over and ends well within two seconds, even if the running game hangs.
constexpr std::chrono::milliseconds ActivationTimeout { 1000 };

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setOrganizationName(QStringLiteral("Loomwick"));
    QCoreApplication::setApplicationName(ApplicationTitle);

    // The check comes before any window or display connection, so a second start costs little.
    SingleInstance instance;
    if (!instance.TryBecomeFirst()) {
        QCoreApplication handOver(argc, argv);
        instance.ActivateRunningInstance(ActivationTimeout);
        return 0;
    }

    ChooseDisplayPlatform();
    GameApplication application(argc, argv);
    InstallTranslations(application, QLocale::system());
    TerminationSignals termination;
    TMainForm mainForm;
    QObject::connect(&instance, &SingleInstance::ActivateRequested, &mainForm,
        &TMainForm::ForceForegroundWindow);
    QObject::connect(&termination, &TerminationSignals::TerminationRequested, &mainForm,
        &TMainForm::CloseWithoutQuestion);
    application.CloseAtSessionEnd(&mainForm);
    // Later starts are heard once the window is up; until then they keep knocking.
    AfterFirstPaint::Call(&mainForm, [&instance] { instance.Listen(); });
    mainForm.show();
    return GameApplication::exec();
}
