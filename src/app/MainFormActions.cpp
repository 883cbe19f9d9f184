// SPDX-License-Identifier: GPL-3.0-or-later
// The window's commands, its menus and its tool bar.
#include "TMainForm.h"

#include <QAction>
#include <QFile>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <array>

namespace {

using Handler = void (TMainForm::*)(QObject*);

struct ActionEntry {
    QAction* TMainForm::*Field;
    const char* Name;
    const char* Caption;
    const char* Category;
    QKeyCombination Shortcut;
    int ImageIndex;
    Handler Execute;
};

constexpr QKeyCombination NoShortcut {};
constexpr int NoImage = -1;

// Every command of the game: its caption (which is also its hint), category, short-cut, tool
// image and handler.
const std::array ActionTable {
    ActionEntry { &TMainForm::ActionNewGame, "ActionNewGame", "New Game", "Game", NoShortcut, 0,
        &TMainForm::ActionNewGameExecute },
    ActionEntry { &TMainForm::ActionLoadGame, "ActionLoadGame", "Load Game", "Game", NoShortcut, 1,
        &TMainForm::ActionLoadGameExecute },
    ActionEntry { &TMainForm::ActionSaveGame, "ActionSaveGame", "Save Game", "Game", NoShortcut, 2,
        &TMainForm::ActionSaveGameExecute },
    ActionEntry { &TMainForm::ActionPreviousFigure, "ActionPreviousFigure", "Previous Figure",
        "Game", QKeyCombination(Qt::Key_PageUp), 3, &TMainForm::ActionPreviousFigureExecute },
    ActionEntry { &TMainForm::ActionNextFigure, "ActionNextFigure", "Next Figure", "Game",
        QKeyCombination(Qt::Key_PageDown), 4, &TMainForm::ActionNextFigureExecute },
    ActionEntry { &TMainForm::ActionDefaultPuzzle, "ActionDefaultPuzzle", "Default Puzzle", "Game",
        NoShortcut, 6, &TMainForm::ActionDefaultPuzzleExecute },
    ActionEntry { &TMainForm::ActionLoadPuzzle, "ActionLoadPuzzle", "Load Puzzle", "Game",
        NoShortcut, 7, &TMainForm::ActionLoadPuzzleExecute },
    ActionEntry { &TMainForm::ActionNewPuzzle, "ActionNewPuzzle", "New Puzzle", "Game", NoShortcut,
        9, &TMainForm::ActionNewPuzzleExecute },
    ActionEntry { &TMainForm::ActionSavePuzzle, "ActionSavePuzzle", "Save Puzzle", "Game",
        NoShortcut, 10, &TMainForm::ActionSavePuzzleExecute },
    ActionEntry { &TMainForm::ActionAddFigure, "ActionAddFigure", "Add Figure", "Game", NoShortcut,
        11, &TMainForm::ActionAddFigureExecute },
    ActionEntry { &TMainForm::ActionUpdateFigure, "ActionUpdateFigure", "Update Figure", "Game",
        NoShortcut, 12, &TMainForm::ActionUpdateFigureExecute },
    ActionEntry { &TMainForm::ActionDeleteFigure, "ActionDeleteFigure", "Delete Figure", "Game",
        NoShortcut, 13, &TMainForm::ActionDeleteFigureExecute },
    ActionEntry { &TMainForm::ActionSetMusic, "ActionSetMusic", "Enable Music", "Game", NoShortcut,
        23, &TMainForm::ActionSetMusicExecute },
    ActionEntry { &TMainForm::ActionSetSound, "ActionSetSound", "Enable Sound", "Game", NoShortcut,
        24, &TMainForm::ActionSetSoundExecute },
    ActionEntry { &TMainForm::ActionSelectSkin, "ActionSelectSkin", "Select Skin", "Game",
        NoShortcut, 25, &TMainForm::ActionSelectSkinExecute },
    ActionEntry { &TMainForm::ActionExit, "ActionExit", "Exit", "", NoShortcut, 22,
        &TMainForm::ActionExitExecute },
    ActionEntry { &TMainForm::ActionWebHome, "ActionWebHome", "Home Page", "Web", NoShortcut, 15,
        &TMainForm::ActionWebHomeExecute },
    ActionEntry { &TMainForm::ActionWebProducts, "ActionWebProducts", "Other Products", "Web",
        NoShortcut, 16, &TMainForm::ActionWebProductsExecute },
    ActionEntry { &TMainForm::ActionWebEMail, "ActionWebEMail", "EMail to Author", "Web",
        NoShortcut, 18, &TMainForm::ActionWebEMailExecute },
    ActionEntry { &TMainForm::ActionHlpContents, "ActionHlpContents", "Contents", "Help",
        QKeyCombination(Qt::CTRL, Qt::Key_F1), 19, &TMainForm::ActionHlpContentsExecute },
    ActionEntry { &TMainForm::ActionHlpHelp, "ActionHlpHelp", "Help", "Help",
        QKeyCombination(Qt::Key_F1), 20, &TMainForm::ActionHlpHelpExecute },
    ActionEntry { &TMainForm::ActionAbout, "ActionAbout", "About", "Help", NoShortcut, 21,
        &TMainForm::ActionAboutExecute },
    // Run by the idle refresh only; no menu or button shows it.
    ActionEntry { &TMainForm::ActionStatus, "ActionStatus", "", "", NoShortcut, NoImage,
        &TMainForm::ActionStatusExecute },
};

// The two switches start checked and turn their own check mark before their handler runs.
bool IsSwitch(const ActionEntry& entry)
{
    return entry.Field == &TMainForm::ActionSetMusic || entry.Field == &TMainForm::ActionSetSound;
}

QIcon ToolImage(int imageIndex)
{
    if (imageIndex == NoImage)
        return {};
    const QString path
        = QStringLiteral(":/icons/tool-%1.png").arg(imageIndex, 2, 10, QLatin1Char('0'));
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

void SetCaption(QAction* action, const QString& caption, int imageIndex)
{
    action->setText(caption);
    action->setToolTip(caption);
    action->setStatusTip(caption);
    action->setIcon(ToolImage(imageIndex));
    action->setProperty("ImageIndex", imageIndex);
}

constexpr QSize ToolImageSize { 16, 16 };
constexpr QSize ToolButtonSize { 23, 22 };

// Sub-menus and the tool buttons that drop them down.
constexpr int SelectPuzzleImage = 5;
constexpr int PuzzleWizardImage = 8;
constexpr int OptionsImage = 14;

} // namespace

void TMainForm::CreateActions()
{
    for (const ActionEntry& entry : ActionTable) {
        auto* action = new QAction(this);
        this->*entry.Field = action;
        action->setObjectName(QLatin1String(entry.Name));
        SetCaption(action, QLatin1String(entry.Caption), entry.ImageIndex);
        action->setProperty("Category", QLatin1String(entry.Category));
        if (entry.Shortcut != NoShortcut)
            action->setShortcut(entry.Shortcut);
        if (IsSwitch(entry)) {
            action->setCheckable(true);
            action->setChecked(true);
            // Beside an icon a menu shows "checked" only as a faint frame round the picture;
            // without it the menu draws a plain check mark.
            action->setIconVisibleInMenu(false);
        }
        const Handler execute = entry.Execute;
        connect(action, &QAction::triggered, this,
            [this, action, execute] { (this->*execute)(action); });
        // Short-cuts work whenever the window is active, whether or not a menu shows the command.
        addAction(action);
    }
}

void TMainForm::CreateMenus()
{
    auto subMenu = [this](QMenu* parentMenu, const char* objectName, const QString& caption,
                       int imageIndex) {
        QMenu* menu = parentMenu->addMenu(caption);
        menu->setObjectName(QLatin1String(objectName));
        SetCaption(menu->menuAction(), caption, imageIndex);
        return menu;
    };

    GameMnu = menuBar()->addMenu(QStringLiteral("&Game"));
    GameMnu->setObjectName(QStringLiteral("GameMnu"));
    GameMnu->addActions({ ActionNewGame, ActionLoadGame, ActionSaveGame });
    GameMnu->addSeparator();
    GameMnu->addActions({ ActionPreviousFigure, ActionNextFigure });
    GameMnu->addSeparator();
    SelectPuzzleMnu
        = subMenu(GameMnu, "SelectPuzzleMnu", QStringLiteral("Select Puzzle"), SelectPuzzleImage);
    SelectPuzzleMnu->addActions({ ActionDefaultPuzzle, ActionLoadPuzzle });
    PuzzleWizardMnu
        = subMenu(GameMnu, "PuzzleWizardMnu", QStringLiteral("Puzzle Wizard"), PuzzleWizardImage);
    PuzzleWizardMnu->addActions({ ActionAddFigure, ActionUpdateFigure, ActionDeleteFigure });
    PuzzleWizardMnu->addSeparator();
    PuzzleWizardMnu->addActions({ ActionNewPuzzle, ActionLoadPuzzle, ActionSavePuzzle });
    GameMnu->addSeparator();
    OptionsMnu = subMenu(GameMnu, "OptionsMnu", QStringLiteral("Options"), OptionsImage);
    OptionsMnu->addActions({ ActionSetMusic, ActionSetSound, ActionSelectSkin });
    GameMnu->addSeparator();
    GameMnu->addAction(ActionExit);

    CreatePlayMenu();

    WebMnu = menuBar()->addMenu(QStringLiteral("&Web"));
    WebMnu->setObjectName(QStringLiteral("WebMnu"));
    WebMnu->addActions({ ActionWebHome, ActionWebProducts });
    WebMnu->addSeparator();
    WebMnu->addAction(ActionWebEMail);

    HelpMnu = menuBar()->addMenu(QStringLiteral("&Help"));
    HelpMnu->setObjectName(QStringLiteral("HelpMnu"));
    HelpMnu->addActions({ ActionHlpContents, ActionHlpHelp });
    HelpMnu->addSeparator();
    HelpMnu->addAction(ActionAbout);
}

void TMainForm::CreateToolBar()
{
    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setMovable(false);
    ToolBar->setFloatable(false);
    ToolBar->setIconSize(ToolImageSize);
    ToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    ToolBar->toggleViewAction()->setVisible(false);
    addToolBar(Qt::TopToolBarArea, ToolBar);

    ToolBar->addActions({ ActionNewGame, ActionLoadGame, ActionSaveGame });
    ToolBar->addSeparator();
    ToolBar->addActions({ ActionPreviousFigure, ActionNextFigure });
    ToolBar->addSeparator();
    ToolBar->addActions({ SelectPuzzleMnu->menuAction(), PuzzleWizardMnu->menuAction() });
    ToolBar->addSeparator();
    ToolBar->addAction(OptionsMnu->menuAction());
    ToolBar->addSeparator();
    ToolBar->addActions({ ActionWebHome, ActionWebProducts, ActionWebEMail });
    ToolBar->addSeparator();
    ToolBar->addActions({ ActionHlpContents, ActionHlpHelp, ActionAbout });
    ToolBar->addSeparator();

    for (QAction* action : ToolBar->actions()) {
        if (auto* button = qobject_cast<QToolButton*>(ToolBar->widgetForAction(action)))
            button->setFixedSize(ToolButtonSize);
    }
    // Pressing one of these drops its sub-menu down below the button.
    for (QMenu* menu : { SelectPuzzleMnu, PuzzleWizardMnu, OptionsMnu })
        ToolButtonFor(menu)->setPopupMode(QToolButton::InstantPopup);
}

QToolButton* TMainForm::ToolButtonFor(QMenu* subMenu) const
{
    return qobject_cast<QToolButton*>(ToolBar->widgetForAction(subMenu->menuAction()));
}
