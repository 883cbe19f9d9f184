// SPDX-License-Identifier: GPL-3.0-or-later
// The window's commands, its menus and its tool bar.
#include "LazyFileIcon.h"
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

// One row of the command table. CreateActions turns each row into a QAction, stores it through
// Field (a pointer to a TMainForm member) so the rest of the window reaches it by that field, and
// wires its triggered signal to Execute. Name becomes the action's object name. Caption is
// translated only there, because the table marks it with QT_TRANSLATE_NOOP.
struct ActionEntry {
    QAction* TMainForm::*Field;
    const char* Name;
    const char* Caption;
    const char* Category;
    // A Shortcut equal to NoShortcut means no key is set. An ImageIndex of NoImage means no icon;
    // any other index picks the resource picture tool-NN.png.
    QKeyCombination Shortcut;
    int ImageIndex;
    Handler Execute;
};

// A default-constructed combination holds no key. CreateActions sets a short-cut only when the
// entry's value differs from this one.
constexpr QKeyCombination NoShortcut {};
// Marks a command without a tool picture. ToolImage gives an empty icon for it, and SetCaption
// still stores -1 in the ImageIndex property.
constexpr int NoImage = -1;

} // namespace

// The command table reaches the window's private action fields as their friend.
struct MainFormActionTable {
    // Every command of the game: its caption (which is also its hint, translated when the
    // action is made), category, short-cut, tool image and handler.
    static const auto& Entries()
    {
        // A function-local static, built on the first call and kept for the program's life.
        // CreateActions walks it in order, so this is the order in which the actions are made and
        // added to the window. Image indices 5, 8 and 14 are missing here because the sub-menus
        // further down use them.
        static const std::array table {
            ActionEntry { &TMainForm::actionNewGame_, "ActionNewGame",
                QT_TRANSLATE_NOOP("TMainForm", "New Game"), "Game", NoShortcut, 0,
                &TMainForm::ActionNewGameExecute },
            ActionEntry { &TMainForm::actionLoadGame_, "ActionLoadGame",
                QT_TRANSLATE_NOOP("TMainForm", "Load Game"), "Game", NoShortcut, 1,
                &TMainForm::ActionLoadGameExecute },
            ActionEntry { &TMainForm::actionSaveGame_, "ActionSaveGame",
                QT_TRANSLATE_NOOP("TMainForm", "Save Game"), "Game", NoShortcut, 2,
                &TMainForm::ActionSaveGameExecute },
            ActionEntry { &TMainForm::actionPreviousFigure_, "ActionPreviousFigure",
                QT_TRANSLATE_NOOP("TMainForm", "Previous Figure"), "Game",
                QKeyCombination(Qt::Key_PageUp), 3, &TMainForm::ActionPreviousFigureExecute },
            ActionEntry { &TMainForm::actionNextFigure_, "ActionNextFigure",
                QT_TRANSLATE_NOOP("TMainForm", "Next Figure"), "Game",
                QKeyCombination(Qt::Key_PageDown), 4, &TMainForm::ActionNextFigureExecute },
            ActionEntry { &TMainForm::actionDefaultPuzzle_, "ActionDefaultPuzzle",
                QT_TRANSLATE_NOOP("TMainForm", "Default Puzzle"), "Game", NoShortcut, 6,
                &TMainForm::ActionDefaultPuzzleExecute },
            ActionEntry { &TMainForm::actionLoadPuzzle_, "ActionLoadPuzzle",
                QT_TRANSLATE_NOOP("TMainForm", "Load Puzzle"), "Game", NoShortcut, 7,
                &TMainForm::ActionLoadPuzzleExecute },
            ActionEntry { &TMainForm::actionNewPuzzle_, "ActionNewPuzzle",
                QT_TRANSLATE_NOOP("TMainForm", "New Puzzle"), "Game", NoShortcut, 9,
                &TMainForm::ActionNewPuzzleExecute },
            ActionEntry { &TMainForm::actionSavePuzzle_, "ActionSavePuzzle",
                QT_TRANSLATE_NOOP("TMainForm", "Save Puzzle"), "Game", NoShortcut, 10,
                &TMainForm::ActionSavePuzzleExecute },
            ActionEntry { &TMainForm::actionAddFigure_, "ActionAddFigure",
                QT_TRANSLATE_NOOP("TMainForm", "Add Figure"), "Game", NoShortcut, 11,
                &TMainForm::ActionAddFigureExecute },
            ActionEntry { &TMainForm::actionUpdateFigure_, "ActionUpdateFigure",
                QT_TRANSLATE_NOOP("TMainForm", "Update Figure"), "Game", NoShortcut, 12,
                &TMainForm::ActionUpdateFigureExecute },
            ActionEntry { &TMainForm::actionDeleteFigure_, "ActionDeleteFigure",
                QT_TRANSLATE_NOOP("TMainForm", "Delete Figure"), "Game", NoShortcut, 13,
                &TMainForm::ActionDeleteFigureExecute },
            ActionEntry { &TMainForm::actionSetMusic_, "ActionSetMusic",
                QT_TRANSLATE_NOOP("TMainForm", "Enable Music"), "Game", NoShortcut, 23,
                &TMainForm::ActionSetMusicExecute },
            ActionEntry { &TMainForm::actionSetSound_, "ActionSetSound",
                QT_TRANSLATE_NOOP("TMainForm", "Enable Sound"), "Game", NoShortcut, 24,
                &TMainForm::ActionSetSoundExecute },
            ActionEntry { &TMainForm::actionSelectSkin_, "ActionSelectSkin",
                QT_TRANSLATE_NOOP("TMainForm", "Select Skin"), "Game", NoShortcut, 25,
                &TMainForm::ActionSelectSkinExecute },
            ActionEntry { &TMainForm::actionExit_, "ActionExit",
                QT_TRANSLATE_NOOP("TMainForm", "Exit"), "", NoShortcut, 22,
                &TMainForm::ActionExitExecute },
            ActionEntry { &TMainForm::actionWebHome_, "ActionWebHome",
                QT_TRANSLATE_NOOP("TMainForm", "Home Page"), "Web", NoShortcut, 15,
                &TMainForm::ActionWebHomeExecute },
            ActionEntry { &TMainForm::actionWebProducts_, "ActionWebProducts",
                QT_TRANSLATE_NOOP("TMainForm", "Other Products"), "Web", NoShortcut, 16,
                &TMainForm::ActionWebProductsExecute },
            ActionEntry { &TMainForm::actionWebEMail_, "ActionWebEMail",
                QT_TRANSLATE_NOOP("TMainForm", "EMail to Author"), "Web", NoShortcut, 18,
                &TMainForm::ActionWebEMailExecute },
            ActionEntry { &TMainForm::actionHlpContents_, "ActionHlpContents",
                QT_TRANSLATE_NOOP("TMainForm", "Contents"), "Help",
                QKeyCombination(Qt::CTRL, Qt::Key_F1), 19, &TMainForm::ActionHlpContentsExecute },
            ActionEntry { &TMainForm::actionHlpHelp_, "ActionHlpHelp",
                QT_TRANSLATE_NOOP("TMainForm", "Help"), "Help", QKeyCombination(Qt::Key_F1), 20,
                &TMainForm::ActionHlpHelpExecute },
            ActionEntry { &TMainForm::actionAbout_, "ActionAbout",
                QT_TRANSLATE_NOOP("TMainForm", "About"), "Help", NoShortcut, 21,
                &TMainForm::ActionAboutExecute },
            // Run by the idle refresh only; no menu or button shows it.
            ActionEntry { &TMainForm::actionStatus_, "ActionStatus", "", "", NoShortcut, NoImage,
                &TMainForm::ActionStatusExecute },
        };
        // A reference to the one static array, so every caller sees the same rows. The element
        // type is deduced from the braced ActionEntry list.
        return table;
    }

    // The two switches start checked and turn their own check mark before their handler runs.
    static bool IsSwitch(const ActionEntry& entry)
    {
        // Compares pointers to members, so an entry counts as a switch by the window field it
        // fills, not by its name or caption.
        return entry.Field == &TMainForm::actionSetMusic_
            || entry.Field == &TMainForm::actionSetSound_;
    }
};

namespace {

// Maps an image index to a resource file name padded to two digits: index 3 gives
// ":/icons/tool-03.png" and 25 gives "tool-25.png".
QIcon ToolImage(int imageIndex)
{
    if (imageIndex == NoImage)
        return {};
    const QString path
        = QStringLiteral(":/icons/tool-%1.png").arg(imageIndex, 2, 10, QLatin1Char('0'));
    // The existence check runs here because LazyFileIcon needs a file that exists. When a picture
    // is missing, the command simply gets no icon.
    return QFile::exists(path) ? LazyFileIcon(path) : QIcon();
}

// Uses the caption as text, tool tip and status tip alike, and takes the icon from the image
// index. The index also stays on the action as a dynamic property.
void SetCaption(QAction* action, const QString& caption, int imageIndex)
{
    action->setText(caption);
    action->setToolTip(caption);
    action->setStatusTip(caption);
    action->setIcon(ToolImage(imageIndex));
    action->setProperty("ImageIndex", imageIndex);
}

// Tool pictures are drawn at 16 by 16 pixels, while every tool button is fixed at 23 by 22 pixels.
constexpr QSize ToolImageSize { 16, 16 };
constexpr QSize ToolButtonSize { 23, 22 };

// Sub-menus and the tool buttons that drop them down.
constexpr int SelectPuzzleImage = 5;
constexpr int PuzzleWizardImage = 8;
constexpr int OptionsImage = 14;

} // namespace

// Must run before CreateMenus and CreateToolBar, which read the action fields that this fills in.
void TMainForm::CreateActions()
{
    for (const ActionEntry& entry : MainFormActionTable::Entries()) {
        auto* action = new QAction(this);
        // Stores the new action in the window member named by the entry, for example
        // actionNewGame_.
        this->*entry.Field = action;
        action->setObjectName(QLatin1String(entry.Name));
        // The table marked each caption in the "TMainForm" context; tr looks it up here, when the
        // action is made.
        SetCaption(action, tr(entry.Caption), entry.ImageIndex);
        // The category is kept only as a dynamic property. Exit and Status have an empty one.
        action->setProperty("Category", QLatin1String(entry.Category));
        if (entry.Shortcut != NoShortcut)
            action->setShortcut(entry.Shortcut);
        if (MainFormActionTable::IsSwitch(entry)) {
            action->setCheckable(true);
            // Both switches start switched on. Because they are checkable, Qt flips the check mark
            // before it emits triggered.
            action->setChecked(true);
            // Beside an icon a menu shows "checked" only as a faint frame round the picture;
            // without it the menu draws a plain check mark.
            action->setIconVisibleInMenu(false);
        }
        // The handler is copied out of the row and captured by value. Each handler gets its own
        // action as the sender, so a non-null sender means the command came from a menu, button or
        // short-cut. ActionNewGameExecute, for one, asks its question only then.
        const Handler execute = entry.Execute;
        connect(action, &QAction::triggered, this,
            [this, action, execute] { (this->*execute)(action); });
        // Short-cuts work whenever the window is active, whether or not a menu shows the command.
        addAction(action);
    }
}

// Builds the menu bar's Game, Web and Help menus, and calls CreatePlayMenu between the Game and
// Web menus.
void TMainForm::CreateMenus()
{
    // Makes a sub-menu whose menuAction gets a command's caption, tips and tool picture, so the
    // tool bar can show the sub-menu as a button.
    auto subMenu = [this](QMenu* parentMenu, const char* objectName, const QString& caption,
                       int imageIndex) {
        QMenu* menu = parentMenu->addMenu(caption);
        menu->setObjectName(QLatin1String(objectName));
        SetCaption(menu->menuAction(), caption, imageIndex);
        return menu;
    };

    // The ampersand marks the menu's access letter.
    gameMenu_ = menuBar()->addMenu(tr("&Game"));
    gameMenu_->setObjectName(QStringLiteral("GameMnu"));
    gameMenu_->addActions({ actionNewGame_, actionLoadGame_, actionSaveGame_ });
    gameMenu_->addSeparator();
    gameMenu_->addActions({ actionPreviousFigure_, actionNextFigure_ });
    gameMenu_->addSeparator();
    selectPuzzleMenu_
        = subMenu(gameMenu_, "SelectPuzzleMnu", tr("Select Puzzle"), SelectPuzzleImage);
    selectPuzzleMenu_->addActions({ actionDefaultPuzzle_, actionLoadPuzzle_ });
    puzzleWizardMenu_
        = subMenu(gameMenu_, "PuzzleWizardMnu", tr("Puzzle Wizard"), PuzzleWizardImage);
    puzzleWizardMenu_->addActions({ actionAddFigure_, actionUpdateFigure_, actionDeleteFigure_ });
    puzzleWizardMenu_->addSeparator();
    // Load Puzzle appears in both sub-menus. It is still one QAction, so its enabled state and
    // handler are shared.
    puzzleWizardMenu_->addActions({ actionNewPuzzle_, actionLoadPuzzle_, actionSavePuzzle_ });
    gameMenu_->addSeparator();
    optionsMenu_ = subMenu(gameMenu_, "OptionsMnu", tr("Options"), OptionsImage);
    optionsMenu_->addActions({ actionSetMusic_, actionSetSound_, actionSelectSkin_ });
    gameMenu_->addSeparator();
    gameMenu_->addAction(actionExit_);

    CreatePlayMenu();

    webMenu_ = menuBar()->addMenu(tr("&Web"));
    webMenu_->setObjectName(QStringLiteral("WebMnu"));
    webMenu_->addActions({ actionWebHome_, actionWebProducts_ });
    webMenu_->addSeparator();
    webMenu_->addAction(actionWebEMail_);

    helpMenu_ = menuBar()->addMenu(tr("&Help"));
    helpMenu_->setObjectName(QStringLiteral("HelpMnu"));
    helpMenu_->addActions({ actionHlpContents_, actionHlpHelp_ });
    helpMenu_->addSeparator();
    helpMenu_->addAction(actionAbout_);
}

// Needs CreateMenus first, because the three sub-menus' menuActions are placed here as buttons.
void TMainForm::CreateToolBar()
{
    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(QStringLiteral("ToolBar"));
    // The bar is fixed: it cannot be moved, floated or given a context menu, and its show/hide
    // toggle is hidden, so the user cannot remove it.
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->setIconSize(ToolImageSize);
    toolBar_->setContextMenuPolicy(Qt::PreventContextMenu);
    toolBar_->toggleViewAction()->setVisible(false);
    addToolBar(Qt::TopToolBarArea, toolBar_);

    toolBar_->addActions({ actionNewGame_, actionLoadGame_, actionSaveGame_ });
    toolBar_->addSeparator();
    toolBar_->addActions({ actionPreviousFigure_, actionNextFigure_ });
    toolBar_->addSeparator();
    toolBar_->addActions({ selectPuzzleMenu_->menuAction(), puzzleWizardMenu_->menuAction() });
    toolBar_->addSeparator();
    toolBar_->addAction(optionsMenu_->menuAction());
    toolBar_->addSeparator();
    toolBar_->addActions({ actionWebHome_, actionWebProducts_, actionWebEMail_ });
    toolBar_->addSeparator();
    toolBar_->addActions({ actionHlpContents_, actionHlpHelp_, actionAbout_ });
    toolBar_->addSeparator();

    // Each action on the bar gets a QToolButton. Separators get a different widget, so the cast
    // skips them.
    for (QAction* action : toolBar_->actions()) {
        if (auto* button = qobject_cast<QToolButton*>(toolBar_->widgetForAction(action)))
            button->setFixedSize(ToolButtonSize);
    }
    // Pressing one of these drops its sub-menu down below the button.
    for (QMenu* menu : { selectPuzzleMenu_, puzzleWizardMenu_, optionsMenu_ })
        ToolButtonFor(menu)->setPopupMode(QToolButton::InstantPopup);
}

// Finds the button that shows the sub-menu on the tool bar. widgetForAction gives null for an
// action that is not on the bar, and the cast then passes that null on.
QToolButton* TMainForm::ToolButtonFor(QMenu* subMenu) const
{
    return qobject_cast<QToolButton*>(toolBar_->widgetForAction(subMenu->menuAction()));
}
