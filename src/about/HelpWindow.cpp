// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpWindow.h"

#include "HelpBrowser.h"

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>

namespace {

const QString ContentsAnchor = QStringLiteral("contents");
const QString TopicAnchorPrefix = QStringLiteral("topic");
constexpr int InitialWidth = 640;
constexpr int InitialHeight = 560;
constexpr int PageMargin = 12;
// The help book of the tool bar, when the game's images are linked in.
const QString ContentsImage = QStringLiteral(":/icons/tool-19.svg");

// The single help window, wherever it was opened from; the guarded pointer turns null once the
// window is deleted, including when Qt deletes it along with its owner.
QPointer<HelpWindow> OpenHelpWindow;

// Returns null when the localised help file is not a regular file; otherwise it reuses the open
// window only if it has the same owner and shows the same file, and else replaces it with a new
// one.
HelpWindow* HelpWindowFor(QWidget* owner, const QString& englishHelpFile)
{
    const QString helpFile = LocalisedHelpFile(englishHelpFile, QLocale());
    if (!QFileInfo(helpFile).isFile())
        return nullptr;
    // Deleting through the guarded pointer also clears it, so the check below then builds the
    // replacement.
    if (OpenHelpWindow
        && (OpenHelpWindow->parentWidget() != owner || OpenHelpWindow->HelpFile() != helpFile))
        delete OpenHelpWindow;
    if (!OpenHelpWindow)
        OpenHelpWindow = new HelpWindow(helpFile, owner);
    return OpenHelpWindow;
}

// A minimised window is shown again first, then raised and given focus, so a help command always
// ends with the help in front.
void BringToFront(HelpWindow* window)
{
    window->show();
    if (window->isMinimized())
        window->showNormal();
    window->raise();
    window->activateWindow();
}

} // namespace

// The owner is the parent, but the Qt::Window flag makes this a separate top-level window that
// still goes away with its owner.
HelpWindow::HelpWindow(const QString& helpFile, QWidget* owner)
    : QMainWindow(owner, Qt::Window)
    , File(helpFile)
{
    setObjectName(QStringLiteral("HelpWindow"));
    Viewer = new HelpBrowser(this);
    Viewer->setOpenExternalLinks(true);
    Viewer->document()->setDocumentMargin(PageMargin);
    setCentralWidget(Viewer);

    QToolBar* toolBar = addToolBar(tr("Navigation"));
    toolBar->setMovable(false);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction* contents = toolBar->addAction(
        QIcon(ContentsImage), tr("Contents"), this, &HelpWindow::ShowContents);
    contents->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1));
    QAction* back = toolBar->addAction(style()->standardIcon(QStyle::SP_ArrowBack),
        tr("Back"), Viewer, &QTextBrowser::backward);
    back->setShortcut(QKeySequence::Back);
    // Both start disabled; the browser's history signals connected below turn them on and off as
    // pages are visited.
    back->setEnabled(false);
    QAction* forward = toolBar->addAction(style()->standardIcon(QStyle::SP_ArrowForward),
        tr("Forward"), Viewer, &QTextBrowser::forward);
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    connect(Viewer, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(Viewer, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    // Each new page sets the window's title, so the title follows the page on Back and Forward as
    // well.
    connect(Viewer, &QTextBrowser::sourceChanged, this, &HelpWindow::UpdateTitle);

    // Esc puts the help away, as it closes a dialog.
    auto* closeWindow = new QAction(this);
    closeWindow->setShortcut(QKeySequence(Qt::Key_Escape));
    // Esc closes the help from any widget inside this window but not from the owner's window.
    closeWindow->setShortcutContext(Qt::WindowShortcut);
    connect(closeWindow, &QAction::triggered, this, &QWidget::close);
    addAction(closeWindow);

    resize(InitialWidth, InitialHeight);
}

void HelpWindow::ShowContents()
{
    ShowAnchor(ContentsAnchor);
    // The contents open at the very top, with the help's title.
    Viewer->verticalScrollBar()->setValue(0);
}

void HelpWindow::ShowTopic(int contextNumber)
{
    // Context number 1000, for example, goes to the anchor "topic1000".
    ShowAnchor(TopicAnchorPrefix + QString::number(contextNumber));
}

void HelpWindow::ShowAnchor(const QString& anchor)
{
    // The page is loaded through setSource, so its bytes come from HelpBrowser's own resource
    // loading.
    QUrl address = QUrl::fromLocalFile(File);
    address.setFragment(anchor);
    Viewer->setSource(address);
    // Going to the anchor the browser already shows does not scroll again.
    Viewer->scrollToAnchor(anchor);
}

void HelpWindow::UpdateTitle()
{
    // A page without a title falls back to "<application name> Help".
    const QString documentTitle = Viewer->documentTitle();
    setWindowTitle(documentTitle.isEmpty()
            ? tr("%1 Help").arg(QGuiApplication::applicationDisplayName())
            : documentTitle);
}

// Languages are tried in the locale's order, each from most to least specific: for
// help/quadrel.html and "de-DE", help/quadrel.de_DE.html is tried, then help/quadrel.de.html, then
// the next language; the given file is returned when none exists.
QString LocalisedHelpFile(const QString& helpFile, const QLocale& locale)
{
    const QFileInfo file(helpFile);
    for (QString language : locale.uiLanguages()) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        // de_DE, then de
        while (!language.isEmpty()) {
            const QString candidate = file.path() + QLatin1Char('/') + file.completeBaseName()
                + QLatin1Char('.') + language + QLatin1Char('.') + file.suffix();
            if (QFileInfo(candidate).isFile())
                return candidate;
            const qsizetype cut = language.lastIndexOf(QLatin1Char('_'));
            // With no underscore left the name becomes empty, which ends this language's loop.
            language.truncate(cut < 0 ? 0 : cut);
        }
    }
    return helpFile;
}

void ShowHelpContents(QWidget* owner, const QString& helpFile)
{
    // A null window means there is no help file, and then nothing is shown.
    if (HelpWindow* window = HelpWindowFor(owner, helpFile)) {
        BringToFront(window);
        window->ShowContents();
    }
}

void ShowHelpTopic(QWidget* owner, const QString& helpFile, int contextNumber)
{
    if (HelpWindow* window = HelpWindowFor(owner, helpFile)) {
        BringToFront(window);
        window->ShowTopic(contextNumber);
    }
}
