// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FigureNames.h"
#include "InstanceMessage.h"
#include "MusicThread.h"
#include "PlayFeedback.h"
#include "PlaySession.h"
#include "PlayerProgress.h"
#include "PointerConfinement.h"
#include "PraiseBox.h"
#include "SoundEffects.h"

#include <QLatin1String>
#include <QMainWindow>
#include <QPixmap>
#include <QString>
#include <array>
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

// The game's one window. It owns the play session (the puzzle, the game and every rule of
// the play), the two panels with the tiles, the commands with their menus and tool bar, the
// status bar, the sound effects and the music worker. It turns mouse, keys and commands into
// calls on the session and carries out what the session asks: drawing, sounds, the pointer
// confinement, message boxes and file dialogs.
//
// The class is spread over several files, one concern each: TMainForm.cpp (creation, layout,
// destruction, key preview, instance messages), MainFormActions.cpp (the command table, menus,
// tool bar), MainFormStatus.cpp (the status bar refresh), MainFormClosing.cpp (Exit and every
// other way the window closes), MainFormGameCommands.cpp (the game commands and the showing of
// a figure), MainFormPuzzleCommands.cpp (the puzzle commands and the Puzzle Wizard),
// MainFormPlay.cpp (mouse, wheel and keys on the tiles, and the praise), MainFormPlayAids.cpp
// (hints, undo and redo of moves, reset), MainFormSettings.cpp
// (settings and skins), MainFormMedia.cpp (sound effects and music) and MainFormHelp.cpp (help,
// web links and the About box).
class TMainForm : public QMainWindow, private quadrel::PlayFeedback {
    Q_OBJECT
    friend struct MainFormActionTable;

public:
    static constexpr QSize InitialClientSize { 632, 377 };
    static constexpr QSize MinimumOuterSize { 640, 430 };
    // The strip of window background between the play area and the figure area.
    static constexpr int PanelGap = 2;
    static constexpr int FigurePanelShare = 3;
    // The player's games and puzzles live in these folders (see ProgramPaths::UserFolder).
    static constexpr QLatin1String GamesFolder { QT_TRANSLATE_NOOP("FileDialogs", "Games") };
    static constexpr QLatin1String DuvararFolder { "Duvarar" };

    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    quadrel::PlaySession& Session() { return session_; }
    const quadrel::PlaySession& Session() const { return session_; }
    // The tile windows and the silhouette over the session's model.
    TGame* Game() const { return game_; }
    TPatternPanel* PlayPanel() const { return playPanel_; }
    TPatternPanel* FigurePanel() const { return figurePanel_; }
    TFigureImage* FigureImage() const { return figureImage_; }
    StatusBarPanels* StatusBar() const { return statusBar_; }
    QToolBar* ToolBar() const { return toolBar_; }
    MusicThread* Music() const { return music_.get(); }
    // The program's folder with a trailing separator.
    QString ProgramFolder() const { return programFolder_; }
    // Full path of the skin file, possibly empty; what the settings store as "ASB".
    QString SkinPath() const { return skinPath_; }
    // The puzzle's file, or the caption of the command that made the puzzle.
    QString PuzzleName() const;
    // The game's file, or the caption of New Game.
    QString GameName() const;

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
    // The Play menu's helps on the figure on screen (MainFormPlayAids.cpp).
    void ActionHintExecute(QObject* sender = nullptr);
    void ActionUndoMoveExecute(QObject* sender = nullptr);
    void ActionRedoMoveExecute(QObject* sender = nullptr);
    void ActionResetTilesExecute(QObject* sender = nullptr);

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
    // Closes once the questions are answered, or when nobody can answer them.
    void CloseAnswered();
    void ApplicationIdle();
    void InstanceMessageReceived(int command, qintptr parameter);

    // The game and its figures (MainFormGameCommands.cpp).
    void CreateGame();
    void FreeGame();
    // Every game and puzzle command enabled as the session says.
    void UpdateCommandStates();
    // Settings and skins (MainFormSettings.cpp).
    void ReadSettings();
    void WriteSettings();
    // Sound effects and music (MainFormMedia.cpp).
    void StopSoundEffects();
    void StartMusic();
    void StopMusic();
    // Help, web links and the About box (MainFormHelp.cpp).
    void ShowAboutBox();

    // Game and puzzle commands.
    void ReportFileError(const quadrel::FileError& error);
    // Asks the command's caption followed by "?"; true only when the player chose OK.
    bool Confirm(const QAction* command);
    // The puzzle that ships with the game; without it the game starts a new puzzle and says why.
    static QString DefaultPuzzlePath();
    QString DefaultPuzzleNotFound() const;
    void LoadDefaultPuzzleAtStart();
    // Save Puzzle's file dialog; the chosen path, or empty when cancelled.
    QString RunSavePuzzleDialog();

    // Unsaved Puzzle Wizard work (MainFormUnsavedChanges.cpp). Before a command that would lose
    // it: asks Save, Discard or Cancel and carries out the answer; true when the command may go
    // on.
    bool KeepChangesBefore(quadrel::SessionCommand command);
    // The game ends without asking: the work goes to a recovery file for the next start.
    void KeepUnsavedFiguresForNextStart();
    // At start: work kept by an earlier session is offered back.
    void OfferUnsavedFigures();
    // The file-name part of a puzzle file, or "New Puzzle" for none.
    QString PuzzleFileName(const std::string& puzzleFile) const;

    // Play (MainFormPlay.cpp): the play area and the tiles report their mouse input here.
    void ConnectPlay();
    void FormMouseDown(
        QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void FormMouseMove(QObject* sender, Qt::MouseButtons held, QPoint position);
    void FormMouseUp(QObject* sender, Qt::MouseButton button, QPoint position);
    void FormMouseWheel(QWheelEvent* event);
    // The pointer confinement was lifted while a press was held: the press ends.
    void PressInterrupted();
    // The praise for a completed figure, then the next figure.
    void PraiseSolvedFigure();

    // What the session asks of the window.
    void PlaySound(quadrel::SoundEffect effect) override;
    void ConfinePointer() override;
    void ReleasePointer() override;
    void TileMoved(int tile, const quadrel::Rect& before) override;
    void TilesRearranged() override;
    void FigureShown(bool exists) override;
    void PlayAidsChanged() override;
    void UnsavedChangesChanged(bool unsaved) override;

    // The Play menu's helps (MainFormPlayAids.cpp): Hint, Undo Move, Redo Move, Reset Tiles.
    void CreatePlayAids();
    // The hint outlines over the silhouette, drawn afresh from the session's hints.
    void ShowHints();

    quadrel::PlaySession session_;

    QAction* actionNewGame_ = nullptr;
    QAction* actionLoadGame_ = nullptr;
    QAction* actionSaveGame_ = nullptr;
    QAction* actionPreviousFigure_ = nullptr;
    QAction* actionNextFigure_ = nullptr;
    QAction* actionDefaultPuzzle_ = nullptr;
    QAction* actionLoadPuzzle_ = nullptr;
    QAction* actionNewPuzzle_ = nullptr;
    QAction* actionSavePuzzle_ = nullptr;
    QAction* actionAddFigure_ = nullptr;
    QAction* actionUpdateFigure_ = nullptr;
    QAction* actionDeleteFigure_ = nullptr;
    QAction* actionSetMusic_ = nullptr;
    QAction* actionSetSound_ = nullptr;
    QAction* actionSelectSkin_ = nullptr;
    QAction* actionExit_ = nullptr;
    QAction* actionWebHome_ = nullptr;
    QAction* actionWebProducts_ = nullptr;
    QAction* actionWebEMail_ = nullptr;
    QAction* actionHlpContents_ = nullptr;
    QAction* actionHlpHelp_ = nullptr;
    QAction* actionAbout_ = nullptr;
    QAction* actionStatus_ = nullptr;

    QMenu* gameMenu_ = nullptr;
    QMenu* selectPuzzleMenu_ = nullptr;
    QMenu* puzzleWizardMenu_ = nullptr;
    QMenu* optionsMenu_ = nullptr;
    QMenu* webMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    StatusBarPanels* statusBar_ = nullptr;

    QWidget* panelArea_ = nullptr;
    TPatternPanel* figurePanel_ = nullptr;
    TPatternPanel* playPanel_ = nullptr;
    TFigureImage* figureImage_ = nullptr;
    // The tile windows; created with the window, freed with it.
    TGame* game_ = nullptr;
    // The sound effects and the music worker; created at start-up, the worker stopped first
    // on the way out.
    std::unique_ptr<SoundEffects> effects_;
    std::unique_ptr<MusicThread> music_;

    QString programFolder_;
    QString helpFile_;
    QPixmap skinBitmap_;
    QString skinPath_;
    bool closingWithoutQuestion_ = false;
    bool exitQuestionOpen_ = false;
    // "Figure does not exist!" follows an empty figure list, except where a box of its own
    // says more.
    bool announceMissingFigure_ = true;
    QObject* keyPreviewTarget_ = nullptr;
    // The puzzle Load Puzzle reads: the file the player chose in its dialog, or the puzzle that
    // a loaded game names.
    QString openDialogFileName_;
    // The play area is a native window so that the pointer can be confined to it.
    PointerConfinement confinement_;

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
    QAction* actionBrowseFigures_ = nullptr;
    QAction* actionHint_ = nullptr;
    QAction* actionUndoMove_ = nullptr;
    QAction* actionRedoMove_ = nullptr;
    QAction* actionResetTiles_ = nullptr;
    // What the figure image shows of the hints: the places and the colours of their tiles.
    std::vector<int> drawnHints_;
    std::array<quadrel::Rgb, quadrel::TileCount> drawnHintColours_ {};
    // Play commands beside the game's own menus; more follow Browse Figures.
    QMenu* playMenu_ = nullptr;
    PlayerProgress progress_;
    QString continuePuzzleKey_;
    std::optional<int> continueFigure_;
    QString namesPuzzlePath_;
    int namesFigureCount_ = -1;
    std::vector<quadrel::FigureName> names_;
};
