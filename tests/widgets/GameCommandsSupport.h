// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Figure.h"
#include "ModalAnswers.h"
#include "ProgramPaths.h"
#include "StatusBarPanels.h"
#include "TFigureImage.h"
#include "TGame.h"
#include "TMainForm.h"
#include "TPatternPanel.h"
#include "WidgetTestSupport.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// What the windows a command opened showed, and how they were answered.
struct CommandRun {
    QStringList Transcript;
    QList<ModalAnswers::Seen> Windows;
};

// Runs a command as the player does, from its menu item, and answers the windows it opens as
// the script says (see ModalAnswers). The answers end with the command.
inline CommandRun RunCommandSeeing(QAction* command, const QStringList& script)
{
    ModalAnswers answers(script);
    command->trigger();
    return { answers.Transcript(), answers.Answered };
}

// The windows met, for QCOMPARE with the script.
inline QStringList RunCommand(QAction* command, const QStringList& script = {})
{
    return RunCommandSeeing(command, script).Transcript;
}

// A puzzle file of count figures, each the starting square.
inline bool WritePuzzle(const QString& path, int count)
{
    std::array<std::uint8_t, quadrel::FigureSize> record {};
    quadrel::EncodeFigure(quadrel::HomeFigure, record);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (int i = 0; i < count; ++i)
        file.write(reinterpret_cast<const char*>(record.data()), record.size());
    return true;
}

inline QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline QString DefaultPuzzlePath()
{
    return ProgramPaths::ProgramFileWithExtension(QStringLiteral("dat"));
}

inline int DefaultPuzzleFigureCount()
{
    return static_cast<int>(
        QFileInfo(DefaultPuzzlePath()).size() / static_cast<qint64>(quadrel::FigureSize));
}

// The figure and puzzle commands that are disabled, in menu order, by name without "Action".
inline QString DisabledCommands(const TMainForm& form)
{
    QStringList disabled;
    for (const QAction* command : { form.ActionNewGame, form.ActionLoadGame, form.ActionSaveGame,
             form.ActionPreviousFigure, form.ActionNextFigure, form.ActionDefaultPuzzle,
             form.ActionLoadPuzzle, form.ActionNewPuzzle, form.ActionSavePuzzle,
             form.ActionAddFigure, form.ActionUpdateFigure, form.ActionDeleteFigure }) {
        if (!command->isEnabled())
            disabled << command->objectName().mid(int(qstrlen("Action")));
    }
    return disabled.join(QLatin1Char(' '));
}

// What the status bar shows once the loop has nothing left to do, one panel a line.
inline QString StatusTexts(TMainForm& form)
{
    RunEventLoopUntilIdle();
    QStringList texts;
    for (int panel = 0; panel < StatusBarPanels::PanelCount; ++panel)
        texts << form.StatusBar->PanelText(panel);
    return texts.join(QLatin1Char('\n'));
}
