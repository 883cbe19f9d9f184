// SPDX-License-Identifier: GPL-3.0-or-later
#include "TMainForm.h"

#include "OuterMinimumSize.h"
#include "ProgramPaths.h"
#include "StatusBarPanels.h"
#include "TFigureImage.h"
#include "TPatternPanel.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

namespace {

// Rendered by the build at the sizes window managers ask for.
constexpr int ProgramIconSizes[] = { 16, 32, 48, 64 };

QIcon ProgramIcon()
{
    QIcon icon;
    for (const int size : ProgramIconSizes) {
        const QString path = QStringLiteral(":/icons/quadrel-%1.png").arg(size);
        if (QFile::exists(path))
            icon.addFile(path, QSize(size, size));
    }
    return icon;
}

} // namespace

TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowIcon(ProgramIcon());
    CreateActions();
    CreateMenus();
    CreateToolBar();
    StatusBar = new StatusBarPanels(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    setStatusBar(StatusBar);
    PanelArea = new QWidget(this);
    PanelArea->setObjectName(QStringLiteral("PanelArea"));
    PanelArea->installEventFilter(this);
    setCentralWidget(PanelArea);

    // The client area is the room under the menu bar; the window, frame included, never gets
    // smaller than its minimum, which is the larger of the two here.
    new OuterMinimumSize(this, MinimumOuterSize);
    resize(InitialClientSize.width(), InitialClientSize.height() + menuBar()->sizeHint().height());
    // The panels get their sizes now, not when the window is first shown, so the first figure's
    // tiles gather in the middle of the play area.
    layout()->activate();
    FormCreate();
    PlaceInScreenCentre();
    InstallKeyPreview();
}

TMainForm::~TMainForm()
{
    FormDestroy();
}

void TMainForm::FormCreate()
{
    setWindowTitle(ApplicationTitle);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
        &TMainForm::ApplicationIdle);
    HelpFile = ProgramPaths::ProgramFileWithExtension(QStringLiteral("html"));
    ProgramFolder = ProgramPaths::ProgramFolder();
    CreateFolders();
    SkinBitmap = QPixmap();
    CreatePanels();
    StopSoundEffects();
    // Praise texts and music draw from QRandomGenerator::global(), which seeds itself.
    Pressed = false;
    TileTouched = false;
    CursorClipped = false;
    LastX = 0;
    LastY = 0;
    CreateGame();
    ConnectPlay();
    FormResize();
    GameName = ActionNewGame->text();
    ReadSettings();
    ActionSelectSkinExecute(nullptr);
    PendingFigureIndex = 0;
    ActionDefaultPuzzleExecute(nullptr);
    StartMusic();
}

void TMainForm::FormDestroy()
{
    Progress.SaveOnExit();
    StopMusic();
    SkinBitmap = QPixmap();
    FreeGame();
}

void TMainForm::CreateFolders()
{
    // Created beside the program, or in the user's data folder when that is not writable.
    ProgramPaths::UserFolder(GamesFolder);
    ProgramPaths::UserFolder(DuvararFolder);
}

void TMainForm::CreatePanels()
{
    FigurePanel = new TPatternPanel(PanelArea);
    FigurePanel->setObjectName(QStringLiteral("FigurePanel"));
    FigureImage = new TFigureImage(FigurePanel);
    FigureImage->setObjectName(QStringLiteral("FigureImage"));

    PlayPanel = new TPatternPanel(PanelArea);
    PlayPanel->setObjectName(QStringLiteral("PlayPanel"));
    PlayPanel->installEventFilter(this);
}

void TMainForm::FormResize()
{
    if (!FigurePanel || !PlayPanel)
        return;
    const int areaWidth = PanelArea->width();
    const int areaHeight = PanelArea->height();
    const int figureWidth = frameGeometry().width() / FigurePanelShare;
    FigurePanel->setGeometry(areaWidth - figureWidth, 0, figureWidth, areaHeight);
    FigureImage->setGeometry(FigurePanel->rect());
    FigurePanel->repaint();
    PlayPanel->setGeometry(0, 0, std::max(0, FigurePanel->x() - PanelGap), areaHeight);
    PlayPanel->repaint();
}

void TMainForm::PlaceInScreenCentre()
{
    const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shownOn)
        return;
    QRect placed(QPoint(0, 0), size());
    placed.moveCenter(shownOn->availableGeometry().center());
    move(placed.topLeft());
}

// The window sees every key before the focused child does, so arrow keys reach the play even
// when a tool button or the menu bar holds the focus. Keys are watched on the native window,
// where each one arrives exactly once.
void TMainForm::InstallKeyPreview()
{
    create();
    KeyPreviewTarget = windowHandle();
    if (KeyPreviewTarget)
        KeyPreviewTarget->installEventFilter(this);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == KeyPreviewTarget) {
        if (event->type() == QEvent::KeyPress) {
            FormKeyDown(static_cast<QKeyEvent*>(event));
        } else if (event->type() == QEvent::KeyRelease) {
            // A held key repeats its presses only; its one release comes when it is let go.
            auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat())
                FormKeyUp(key);
        }
    } else if (watched == PanelArea && event->type() == QEvent::Resize) {
        FormResize();
    } else if (watched == PlayPanel) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            FormMouseDown(PlayPanel, static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseMove:
            FormMouseMove(PlayPanel, static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseButtonRelease:
            FormMouseUp(PlayPanel, static_cast<QMouseEvent*>(event));
            break;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::wheelEvent(QWheelEvent* event)
{
    FormMouseWheel(event);
}

qintptr TMainForm::SaveSettingsToken()
{
    static const char anchor = 0;
    return reinterpret_cast<qintptr>(&anchor);
}

void TMainForm::PostInstanceMessage(InstanceCommand command, qintptr parameter)
{
    QMetaObject::invokeMethod(
        this, [this, command, parameter] { InstanceMessageReceived(command, parameter); },
        Qt::QueuedConnection);
}

void TMainForm::InstanceMessageReceived(int command, qintptr parameter)
{
    switch (command) {
    case imActivate:
        ForceForegroundWindow();
        break;
    case imShowAbout:
        ShowAboutBox();
        break;
    case imSaveSettings:
        if (parameter == SaveSettingsToken())
            WriteSettings();
        break;
    default:
        // The music commands go to the music worker; anything else means nothing here.
        break;
    }
}

void TMainForm::ForceForegroundWindow()
{
    if (QApplication::activeModalWidget() || !isEnabled() || !isVisible())
        return;
    // A minimised window comes back as it was before; a maximised one stays maximised.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}
