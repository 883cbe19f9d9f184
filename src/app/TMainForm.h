// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FigureNames.h"
#include "InstanceMessage.h"
#include "MusicThread.h"
#include "PlayerProgress.h"
#include "PraiseBox.h"
#include "PointerConfinement.h"
#include "SoundEffects.h"

#include <QDateTime>
#include <QLatin1String>
#include <QMainWindow>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QKeyEvent;
class QMenu;
class QMouseEvent;
class QToolBar;
class QToolButton;
class QWheelEvent;
class StatusBarPanels;
class TFigureImage;
class TGame;
class TPatternPanel;

namespace quadrel {
class FileError;
}

inline constexpr QLatin1String ApplicationTitle { "Classic Quadrelic Duvarar" };

// The game's one window. It owns the two panels, the commands with their menus and tool bar,
// the status bar and, once they are connected, the game model and the music worker.
//
// The class is spread over several files, one concern each: TMainForm.cpp (creation, layout,
// destruction, key preview, instance messages), MainFormActions.cpp (the command table, menus,
// tool bar), MainFormStatus.cpp (the status bar refresh), MainFormClosing.cpp (Exit and every
// other way the window closes), and one file per group of commands that other parts of the game
// fill in: MainFormGameCommands.cpp, MainFormPlay.cpp, MainFormSettings.cpp, MainFormMedia.cpp,
// MainFormHelp.cpp.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    static constexpr QSize InitialClientSize { 632, 377 };
    static constexpr QSize MinimumOuterSize { 640, 430 };
    // The strip of window background between the play area and the figure area.
    static constexpr int PanelGap = 2;
    static constexpr int FigurePanelShare = 3;
    // The player's games and puzzles live in these folders (see ProgramPaths::UserFolder).
    static constexpr QLatin1String GamesFolder { "Games" };
    static constexpr QLatin1String DuvararFolder { "Duvarar" };

    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // Commands. Each handler takes the action that ran it; program code passes none, which
    // skips the command's question or file dialog.
    QAction* ActionNewGame = nullptr;
    QAction* ActionLoadGame = nullptr;
    QAction* ActionSaveGame = nullptr;
    QAction* ActionPreviousFigure = nullptr;
    QAction* ActionNextFigure = nullptr;
    QAction* ActionDefaultPuzzle = nullptr;
    QAction* ActionLoadPuzzle = nullptr;
    QAction* ActionNewPuzzle = nullptr;
    QAction* ActionSavePuzzle = nullptr;
    QAction* ActionAddFigure = nullptr;
    QAction* ActionUpdateFigure = nullptr;
    QAction* ActionDeleteFigure = nullptr;
    QAction* ActionSetMusic = nullptr;
    QAction* ActionSetSound = nullptr;
    QAction* ActionSelectSkin = nullptr;
    QAction* ActionExit = nullptr;
    QAction* ActionWebHome = nullptr;
    QAction* ActionWebProducts = nullptr;
    QAction* ActionWebEMail = nullptr;
    QAction* ActionHlpContents = nullptr;
    QAction* ActionHlpHelp = nullptr;
    QAction* ActionAbout = nullptr;
    QAction* ActionStatus = nullptr;
    QAction* ActionBrowseFigures = nullptr;

    QMenu* GameMnu = nullptr;
    QMenu* SelectPuzzleMnu = nullptr;
    QMenu* PuzzleWizardMnu = nullptr;
    QMenu* OptionsMnu = nullptr;
    // Play commands beside the game's own menus; more follow Browse Figures.
    QMenu* PlayMnu = nullptr;
    QMenu* WebMnu = nullptr;
    QMenu* HelpMnu = nullptr;
    QToolBar* ToolBar = nullptr;
    StatusBarPanels* StatusBar = nullptr;

    TPatternPanel* FigurePanel = nullptr;
    TPatternPanel* PlayPanel = nullptr;
    TFigureImage* FigureImage = nullptr;
    // The puzzle with its tiles and figures; created with the window, freed with it.
    TGame* Game = nullptr;
    // The sound effects and the music worker; created at start-up, the worker stopped first
    // on the way out.
    std::unique_ptr<SoundEffects> Effects;
    std::unique_ptr<MusicThread> Music;

    QString ProgramFolder;
    QString HelpFile;
    QPixmap SkinBitmap;
    // Full path of the skin file, possibly empty; what the settings store as "ASB".
    QString SkinPath;
    // Full path of the current puzzle or game file, or the caption of the command that made it.
    QString PuzzleName;
    QString GameName;
    QDateTime FigureStartTime;
    // The figure index that the next successful puzzle load makes current: 0 when the player
    // chooses a puzzle, the stored index when a game file names the puzzle.
    int PendingFigureIndex = 0;
    int LastX = 0;
    int LastY = 0;
    bool Pressed = false;
    bool TileTouched = false;
    bool CursorClipped = false;

    // The tool button that drops a sub-menu down: Select Puzzle, Puzzle Wizard or Options.
    QToolButton* ToolButtonFor(QMenu* subMenu) const;

public slots:
    void ActionNewGameExecute(QObject* sender = nullptr);
    void ActionLoadGameExecute(QObject* sender = nullptr);
    void ActionSaveGameExecute(QObject* sender = nullptr);
    void ActionPreviousFigureExecute(QObject* sender = nullptr);
    void ActionNextFigureExecute(QObject* sender = nullptr);
    void ActionDefaultPuzzleExecute(QObject* sender = nullptr);
    void ActionLoadPuzzleExecute(QObject* sender = nullptr);
    void ActionNewPuzzleExecute(QObject* sender = nullptr);
    void ActionSavePuzzleExecute(QObject* sender = nullptr);
    void ActionAddFigureExecute(QObject* sender = nullptr);
    void ActionUpdateFigureExecute(QObject* sender = nullptr);
    void ActionDeleteFigureExecute(QObject* sender = nullptr);
    void ActionSetMusicExecute(QObject* sender = nullptr);
    void ActionSetSoundExecute(QObject* sender = nullptr);
    void ActionSelectSkinExecute(QObject* sender = nullptr);
    void ActionExitExecute(QObject* sender = nullptr);
    void ActionWebHomeExecute(QObject* sender = nullptr);
    void ActionWebProductsExecute(QObject* sender = nullptr);
    void ActionWebEMailExecute(QObject* sender = nullptr);
    void ActionHlpContentsExecute(QObject* sender = nullptr);
    void ActionHlpHelpExecute(QObject* sender = nullptr);
    void ActionAboutExecute(QObject* sender = nullptr);
    void ActionStatusExecute(QObject* sender = nullptr);
    // Opens the Figures window over the current puzzle.
    void ActionBrowseFiguresExecute(QObject* sender = nullptr);

    // Another start of the game asked for this window: restore it unless maximised, raise and
    // activate it. Nothing happens while a modal box or dialog is open.
    void ForceForegroundWindow();
    // The user's session or the system ends the game: close without the Exit question.
    void CloseWithoutQuestion();
    // Runs a command after the current handler has returned, as the window's own messages do.
    void PostInstanceMessage(InstanceCommand command, qintptr parameter = 0);
    // Travels with imSaveSettings; a value only this process knows.
    static qintptr SaveSettingsToken();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    // Play: every key reaches these before the focused child sees it.
    virtual void FormKeyDown(QKeyEvent* event);
    virtual void FormKeyUp(QKeyEvent* event);
    void FormMouseDown(QObject* sender, QMouseEvent* event);
    void FormMouseMove(QObject* sender, QMouseEvent* event);
    void FormMouseUp(QObject* sender, QMouseEvent* event);
    void FormMouseWheel(QWheelEvent* event);
    // The sender is the play area or a tile; the position is in the sender's own coordinates.
    void FormMouseDown(QObject* sender, Qt::MouseButton button, QPoint position);
    void FormMouseMove(QObject* sender, Qt::MouseButtons held, QPoint position);
    void FormMouseUp(QObject* sender, Qt::MouseButton button, QPoint position);
    // Plays nothing while Enable Sound is unchecked.
    virtual void PlaySoundEffect(int effect);

private:
    void FormCreate();
    void FormResize();
    void FormDestroy();

    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreatePanels();
    void CreateFolders();
    void PlaceInScreenCentre();
    void InstallKeyPreview();

    bool AskExitQuestion();
    void ApplicationIdle();
    void InstanceMessageReceived(int command, qintptr parameter);
    int StatusFigureIndex() const;
    int StatusFigureCount() const;

    // Connection points of the parts that other files of the window provide.
    void CreateGame();
    void FreeGame();
    void ShowCurrentFigure();
    void ReadSettings();
    void WriteSettings();
    void StopSoundEffects();
    void StartMusic();
    void StopMusic();
    void ShowAboutBox();

    // Game and puzzle commands.
    void ReportFileError(const quadrel::FileError& error);
    // Asks the command's caption followed by "?"; true only when the player chose OK.
    bool Confirm(const QAction* command);

    QWidget* PanelArea = nullptr;
    bool ClosingWithoutQuestion = false;
    bool ExitQuestionOpen = false;
    QObject* KeyPreviewTarget = nullptr;
    // The puzzle Load Puzzle reads: the file the player chose in its dialog, or the puzzle that
    // a loaded game names.
    QString OpenDialogFileName;

    // Progress (MainFormProgress.cpp): solves recorded, the Figures window, the place in
    // each puzzle.
    void CreatePlayMenu();
    QString CurrentPuzzleKey() const;
    QString CurrentPuzzlePath() const;
    const std::vector<quadrel::FigureName>& CurrentFigureNames();
    void RememberPlaceInPuzzle(bool figureExists);
    bool HintsUsedOnCurrentFigure() const;
    QRect FigureOnScreen() const;
    PraiseContent RecordSolvedFigure(const QString& praise, qint64 milliseconds);
    PlayerProgress Progress;
    QString ContinuePuzzleKey;
    std::optional<int> ContinueFigure;
    QString NamesPuzzlePath;
    int NamesFigureCount = -1;
    std::vector<quadrel::FigureName> Names;

    // Play: the tiles report to the play handlers; the play area is a native window so that
    // the pointer can be confined to it.
    void ConnectPlay();
    PointerConfinement Confinement;
    // Wheel turns below one notch, kept until they add up to one (fine-grained wheels and
    // touchpads send many small ones).
    int WheelRemainder = 0;
};
