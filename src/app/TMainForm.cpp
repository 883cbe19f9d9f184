// SPDX-License-Identifier: GPL-3.0-or-later
#include "TMainForm.h"

#include "AfterFirstPaint.h"
#include "OuterMinimumSize.h"
#include "ProgramPaths.h"
#include "StatusBarPanels.h"
#include "TFigureImage.h"
#include "TGame.h"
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
#include <QTimer>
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
    , session_(*this)
{
    setObjectName(QStringLiteral("MainForm"));
    // The window manager takes the icon whenever it comes; its pictures are decoded once the
    // window has been painted, not while it is being made.
    AfterFirstPaint::Call(this, [this] { setWindowIcon(ProgramIcon()); });
    CreateActions();
    CreateMenus();
    CreateToolBar();
    statusBar_ = new StatusBarPanels(this);
    statusBar_->setObjectName(QStringLiteral("StatusBar"));
    setStatusBar(statusBar_);
    panelArea_ = new QWidget(this);
    panelArea_->setObjectName(QStringLiteral("PanelArea"));
    panelArea_->installEventFilter(this);
    setCentralWidget(panelArea_);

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
    // The mark shows while Puzzle Wizard work is not saved.
    setWindowTitle(ApplicationTitle + QStringLiteral("[*]"));
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
        &TMainForm::ApplicationIdle);
    helpFile_ = ProgramPaths::ProgramFileWithExtension(QStringLiteral("html"));
    programFolder_ = ProgramPaths::ProgramFolder();
    CreateFolders();
    skinBitmap_ = QPixmap();
    CreatePanels();
    StopSoundEffects();
    // Praise texts and music draw from QRandomGenerator::global(), which seeds itself.
    CreateGame();
    ConnectPlay();
    FormResize();
    ReadSettings();
    ActionSelectSkinExecute(nullptr);
    LoadDefaultPuzzleAtStart();
    // Asked once the window is up, not while it is being made.
    QTimer::singleShot(0, this, &TMainForm::OfferUnsavedFigures);
    StartMusic();
}

void TMainForm::FormDestroy()
{
    progress_.SaveOnExit();
    StopMusic();
    skinBitmap_ = QPixmap();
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
    figurePanel_ = new TPatternPanel(panelArea_);
    figurePanel_->setObjectName(QStringLiteral("FigurePanel"));
    figureImage_ = new TFigureImage(figurePanel_);
    figureImage_->setObjectName(QStringLiteral("FigureImage"));

    playPanel_ = new TPatternPanel(panelArea_);
    playPanel_->setObjectName(QStringLiteral("PlayPanel"));
    playPanel_->installEventFilter(this);
}

void TMainForm::FormResize()
{
    if (!figurePanel_ || !playPanel_)
        return;
    const int areaWidth = panelArea_->width();
    const int areaHeight = panelArea_->height();
    const int figureWidth = frameGeometry().width() / FigurePanelShare;
    figurePanel_->setGeometry(areaWidth - figureWidth, 0, figureWidth, areaHeight);
    figureImage_->setGeometry(figurePanel_->rect());
    figurePanel_->repaint();
    playPanel_->setGeometry(0, 0, std::max(0, figurePanel_->x() - PanelGap), areaHeight);
    // The tiles gather in the middle of this size and stay inside it, also before the play area
    // has been shown and has had its first resize event.
    session_.Input().PlayAreaResized(playPanel_->width(), playPanel_->height());
    playPanel_->repaint();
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
    keyPreviewTarget_ = windowHandle();
    if (keyPreviewTarget_)
        keyPreviewTarget_->installEventFilter(this);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == keyPreviewTarget_) {
        if (event->type() == QEvent::KeyPress) {
            FormKeyDown(static_cast<QKeyEvent*>(event));
        } else if (event->type() == QEvent::KeyRelease) {
            // A held key repeats its presses only; its one release comes when it is let go.
            auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat())
                FormKeyUp(key);
        }
    } else if (watched == panelArea_ && event->type() == QEvent::Resize) {
        FormResize();
    } else if (watched == playPanel_) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            FormMouseDown(playPanel_, static_cast<QMouseEvent*>(event)->button(),
                static_cast<QMouseEvent*>(event)->modifiers(),
                static_cast<QMouseEvent*>(event)->position().toPoint());
            break;
        case QEvent::MouseMove:
            FormMouseMove(playPanel_, static_cast<QMouseEvent*>(event)->buttons(),
                static_cast<QMouseEvent*>(event)->position().toPoint());
            break;
        case QEvent::MouseButtonRelease:
            FormMouseUp(playPanel_, static_cast<QMouseEvent*>(event)->button(),
                static_cast<QMouseEvent*>(event)->position().toPoint());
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
