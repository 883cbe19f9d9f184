// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormAccess.h"
#include "ProgramPaths.h"
#include "StatusBarPanels.h"
#include "TFigureImage.h"
#include "TMainForm.h"
#include "TPatternPanel.h"
#include "WidgetTestSupport.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// "-" stands for a separator, "name>" for a sub-menu, anything else for a command's caption.
QStringList ItemsOf(const QList<QAction*>& actions)
{
    // One entry per action, in the order the menu or bar holds them, so a comparison checks order
    // as well as content.
    QStringList items;
    for (const QAction* action : actions) {
        // The separator test comes first and the sub-menu test second, so only a non-separator
        // with a menu gets the '>' mark, e.g. "&Game>" on the menu bar.
        if (action->isSeparator())
            items << QStringLiteral("-");
        else if (action->menu())
            items << action->text() + QLatin1Char('>');
        else
            items << action->text();
    }
    return items;
}

// A window that writes down the keys its preview handlers see.
class KeyRecordingForm : public TMainForm {
public:
    // Filled in call order by the two overrides below; each entry is "down " or "up " followed by
    // the decimal Qt::Key number, e.g. "up " plus the number of Qt::Key_Space.
    QStringList Keys;

protected:
    // Neither override hands the event on to the TMainForm version; they only record which preview
    // handler saw which key.
    void FormKeyDown(QKeyEvent* event) override
    {
        Keys << QStringLiteral("down %1").arg(event->key());
    }
    void FormKeyUp(QKeyEvent* event) override { Keys << QStringLiteral("up %1").arg(event->key()); }
};

} // namespace

// Each test builds its own TMainForm; the tests that depend on geometry, focus, popups or painting
// show it and wait until it is exposed or active, while the others inspect the form without
// showing it.
class MainFormTest : public QObject {
    Q_OBJECT
private slots:
    void windowStartsWithTitleSizeAndPlace()
    {
        TMainForm form;
        // As the desktop shows it: no mark while nothing is unsaved.
        QCOMPARE(form.windowHandle()->title(), QStringLiteral("Classic Quadrelic Duvarar"));
        // The minimum is checked before the window is shown, so it must be set in the constructor.
        QCOMPARE(form.minimumSize(), QSize(640, 430));
        // The client area of 632 x 377 under the menu bar is smaller than the minimum, so the
        // window starts at its minimum size.
        QCOMPARE(form.size(), QSize(640, 430));
        // The window is centred on its screen's available area; the one-pixel allowance covers
        // rounding when the free space is an odd number of pixels.
        const QRect available = form.screen()->availableGeometry();
        QVERIFY(std::abs(form.geometry().center().x() - available.center().x()) <= 1);
        QVERIFY(std::abs(form.geometry().center().y() - available.center().y()) <= 1);
    }

    void windowCarriesTheProgramIconOncePainted()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Given to the window (and so to the window manager) after the first paint, at every
        // size the build renders.
        QTRY_VERIFY(!form.windowIcon().isNull());
        // Each listed side must be present, and extra sizes are allowed; the native window must
        // then report exactly the same list, which shows that the icon reached the window handle
        // too.
        const QList<QSize> sizes = form.windowIcon().availableSizes();
        for (const int side : { 16, 32, 48, 64 })
            QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
        QCOMPARE(form.windowHandle()->icon().availableSizes(), sizes);
    }

    void windowCannotBeMadeSmallerThanItsMinimum()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The request for 300 x 200 is below the minimum, so the frame must still measure 640 x
        // 430 afterwards.
        form.resize(300, 200);
        // The minimum is the outer size, the window's frame included.
        QCOMPARE(form.frameGeometry().size(), QSize(640, 430));
    }

    void commandsAreAsTheGameDeclaresThem_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<int>("imageIndex");
        QTest::addColumn<bool>("checkable");
        // An empty key sequence stands for a command without a short-cut.
        const QKeySequence none;
        // Each row's tag is the action's object name, which the test uses to find the action; the
        // last row, ActionStatus, has no caption, no category and ImageIndex -1.
        QTest::newRow("ActionNewGame") << "New Game"
                                       << "Game" << none << 0 << false;
        QTest::newRow("ActionLoadGame") << "Load Game"
                                        << "Game" << none << 1 << false;
        QTest::newRow("ActionSaveGame") << "Save Game"
                                        << "Game" << none << 2 << false;
        QTest::newRow("ActionPreviousFigure")
            << "Previous Figure"
            << "Game" << QKeySequence(Qt::Key_PageUp) << 3 << false;
        QTest::newRow("ActionNextFigure") << "Next Figure"
                                          << "Game" << QKeySequence(Qt::Key_PageDown) << 4 << false;
        QTest::newRow("ActionDefaultPuzzle") << "Default Puzzle"
                                             << "Game" << none << 6 << false;
        QTest::newRow("ActionLoadPuzzle") << "Load Puzzle"
                                          << "Game" << none << 7 << false;
        QTest::newRow("ActionNewPuzzle") << "New Puzzle"
                                         << "Game" << none << 9 << false;
        QTest::newRow("ActionSavePuzzle") << "Save Puzzle"
                                          << "Game" << none << 10 << false;
        QTest::newRow("ActionAddFigure") << "Add Figure"
                                         << "Game" << none << 11 << false;
        QTest::newRow("ActionUpdateFigure") << "Update Figure"
                                            << "Game" << none << 12 << false;
        QTest::newRow("ActionDeleteFigure") << "Delete Figure"
                                            << "Game" << none << 13 << false;
        QTest::newRow("ActionSetMusic") << "Enable Music"
                                        << "Game" << none << 23 << true;
        QTest::newRow("ActionSetSound") << "Enable Sound"
                                        << "Game" << none << 24 << true;
        QTest::newRow("ActionSelectSkin") << "Select Skin"
                                          << "Game" << none << 25 << false;
        QTest::newRow("ActionExit") << "Exit"
                                    << "" << none << 22 << false;
        QTest::newRow("ActionWebHome") << "Home Page"
                                       << "Web" << none << 15 << false;
        QTest::newRow("ActionWebProducts") << "Other Products"
                                           << "Web" << none << 16 << false;
        QTest::newRow("ActionWebEMail") << "EMail to Author"
                                        << "Web" << none << 18 << false;
        QTest::newRow("ActionHlpContents")
            << "Contents"
            << "Help" << QKeySequence(Qt::CTRL | Qt::Key_F1) << 19 << false;
        QTest::newRow("ActionHlpHelp") << "Help"
                                       << "Help" << QKeySequence(Qt::Key_F1) << 20 << false;
        QTest::newRow("ActionAbout") << "About"
                                     << "Help" << none << 21 << false;
        QTest::newRow("ActionStatus") << ""
                                      << "" << none << -1 << false;
    }

    void commandsAreAsTheGameDeclaresThem()
    {
        QFETCH(QString, caption);
        QFETCH(QString, category);
        QFETCH(QKeySequence, shortcut);
        QFETCH(int, imageIndex);
        QFETCH(bool, checkable);
        TMainForm form;
        // The action is found by the current row's tag, so a row whose tag names no action fails
        // at the QVERIFY below.
        const auto* action = form.findChild<QAction*>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        // Tips are compared only for captioned commands; ActionStatus has an empty caption and its
        // tips are left unchecked.
        if (!caption.isEmpty()) {
            QCOMPARE(action->toolTip(), caption);
            QCOMPARE(action->statusTip(), caption);
        }
        QCOMPARE(action->property("Category").toString(), category);
        QCOMPARE(action->shortcut(), shortcut);
        QCOMPARE(action->property("ImageIndex").toInt(), imageIndex);
        QCOMPARE(action->isCheckable(), checkable);
        // The checkable column serves twice: every checkable command must start checked and every
        // other one unchecked.
        QCOMPARE(action->isChecked(), checkable);
        // Commands start enabled; the start-up's default puzzle, which cannot be edited, then
        // disables the wizard and the way back to a figure before the first.
        const QStringList lockedOnTheDefaultPuzzle { u"ActionPreviousFigure"_s,
            u"ActionDefaultPuzzle"_s, u"ActionSavePuzzle"_s, u"ActionAddFigure"_s,
            u"ActionUpdateFigure"_s, u"ActionDeleteFigure"_s };
        // Enabled is expected for every command except the six named above, whatever the row says
        // otherwise.
        QCOMPARE(action->isEnabled(),
            !lockedOnTheDefaultPuzzle.contains(QLatin1String(QTest::currentDataTag())));
        // Short-cuts work whether or not a menu is open: the window itself carries the command.
        QVERIFY(form.actions().contains(action));
    }

    void everyCommandHasItsOwnHandler()
    {
        // The form declares exactly the design's 23 commands, Browse Figures and the four helps
        // of the Play menu, and each runs the slot named after it.
        TMainForm form;
        // FindDirectChildrenOnly limits the count to actions the form owns directly; the name
        // prefix "Action" is what marks an action as a command here.
        const QList<QAction*> commands = form.findChildren<QAction*>(
            QRegularExpression(QStringLiteral("^Action")), Qt::FindDirectChildrenOnly);
        // 23 design commands plus Browse Figures plus the four Play helps gives 28.
        QCOMPARE(commands.size(), 28);
        for (const QAction* action : commands) {
            // The slot signature is built from the object name, e.g. ActionNewGame gives
            // "ActionNewGameExecute(QObject*)"; indexOfSlot needs this normalised form with the
            // parameter type.
            const QByteArray slot = action->objectName().toLatin1() + "Execute(QObject*)";
            QVERIFY2(form.metaObject()->indexOfSlot(slot.constData()) >= 0, slot.constData());
        }
    }

    void switchesTurnTheirCheckMarkEachTime()
    {
        TMainForm form;
        // Triggering a checkable action flips its check mark; the second switch must stay checked,
        // so the two do not share a group.
        ActionOf(form, "ActionSetMusic")->trigger();
        QVERIFY(!ActionOf(form, "ActionSetMusic")->isChecked());
        QVERIFY(ActionOf(form, "ActionSetSound")->isChecked());
        ActionOf(form, "ActionSetMusic")->trigger();
        QVERIFY(ActionOf(form, "ActionSetMusic")->isChecked());
    }

    void menusHoldTheirCommandsInOrder_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("items");
        // Tags are the menus' object names; top-level titles carry an '&' mnemonic, while sub-menu
        // titles have none.
        QTest::newRow("GameMnu") << "&Game"
                                 << QStringList { u"New Game"_s, u"Load Game"_s, u"Save Game"_s,
                                        u"-"_s, u"Previous Figure"_s, u"Next Figure"_s, u"-"_s,
                                        u"Select Puzzle>"_s, u"Puzzle Wizard>"_s, u"-"_s,
                                        u"Options>"_s, u"-"_s, u"Exit"_s };
        QTest::newRow("SelectPuzzleMnu")
            << "Select Puzzle" << QStringList { u"Default Puzzle"_s, u"Load Puzzle"_s };
        QTest::newRow("PuzzleWizardMnu")
            << "Puzzle Wizard"
            << QStringList { u"Add Figure"_s, u"Update Figure"_s, u"Delete Figure"_s, u"-"_s,
                   u"New Puzzle"_s, u"Load Puzzle"_s, u"Save Puzzle"_s };
        QTest::newRow("OptionsMnu")
            << "Options" << QStringList { u"Enable Music"_s, u"Enable Sound"_s, u"Select Skin"_s };
        QTest::newRow("PlayMnu") << "&Play"
                                 << QStringList { u"Browse Figures"_s, u"-"_s, u"Hint"_s,
                                        u"Undo Move"_s, u"Redo Move"_s, u"Reset Tiles"_s };
        QTest::newRow("WebMnu") << "&Web"
                                << QStringList { u"Home Page"_s, u"Other Products"_s, u"-"_s,
                                       u"EMail to Author"_s };
        QTest::newRow("HelpMnu") << "&Help"
                                 << QStringList { u"Contents"_s, u"Help"_s, u"-"_s, u"About"_s };
    }

    void menusHoldTheirCommandsInOrder()
    {
        QFETCH(QString, title);
        QFETCH(QStringList, items);
        TMainForm form;
        // The menu is looked up by the row's tag as its object name.
        const auto* menu = form.findChild<QMenu*>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(menu);
        QCOMPARE(menu->title(), title);
        // Sub-menus appear as "caption>" items, so the Game menu's list also proves where its
        // three sub-menus sit.
        QCOMPARE(ItemsOf(menu->actions()), items);
    }

    void menuBarShowsGamePlayWebHelp()
    {
        TMainForm form;
        // Only the four top-level menus are on the bar; Select Puzzle, Puzzle Wizard and Options
        // appear only inside the Game menu.
        QCOMPARE(ItemsOf(form.menuBar()->actions()),
            (QStringList { u"&Game>"_s, u"&Play>"_s, u"&Web>"_s, u"&Help>"_s }));
    }

    void subMenusCarryTheirImageAndHint_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("imageIndex");
        QTest::newRow("SelectPuzzleMnu") << "Select Puzzle" << 5;
        QTest::newRow("PuzzleWizardMnu") << "Puzzle Wizard" << 8;
        QTest::newRow("OptionsMnu") << "Options" << 14;
    }

    void subMenusCarryTheirImageAndHint()
    {
        QFETCH(QString, caption);
        QFETCH(int, imageIndex);
        TMainForm form;
        auto* menu = form.findChild<QMenu*>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(menu);
        // Tips and image index are read from the sub-menu's own menuAction, the item that stands
        // for the menu in its parent and on the tool bar.
        const QAction* item = menu->menuAction();
        QCOMPARE(item->toolTip(), caption);
        QCOMPARE(item->statusTip(), caption);
        QCOMPARE(item->property("ImageIndex").toInt(), imageIndex);

        // Its tool button drops the sub-menu down below itself when pressed.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The tool bar's button for this sub-menu is fetched through the form, since the sub-menu
        // is not a plain command.
        QToolButton* button = form.ToolButtonFor(menu);
        QVERIFY(button);
        QCOMPARE(button->popupMode(), QToolButton::InstantPopup);
        bool shownBelowButton = false;
        // An instant popup runs the menu while the click is still being handled, so the check runs
        // from a timer 50 ms later while the popup is up, then closes the menu so the click can
        // return.
        QTimer::singleShot(50, menu, [&] {
            shownBelowButton = menu->isVisible()
                && menu->geometry().top()
                    >= button->mapToGlobal(QPoint(0, button->height())).y() - 1;
            menu->close();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        // QTRY waits until the timer has closed the menu before the flag it set is read.
        QTRY_VERIFY(!menu->isVisible());
        QVERIFY(shownBelowButton);
    }

    void toolBarHoldsItsGroupsInOrder()
    {
        TMainForm form;
        QStringList names;
        for (const QAction* action : form.ToolBar()->actions())
            names << (action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(names,
            (QStringList { u"New Game"_s, u"Load Game"_s, u"Save Game"_s, u"-"_s,
                u"Previous Figure"_s, u"Next Figure"_s, u"-"_s, u"Select Puzzle"_s,
                u"Puzzle Wizard"_s, u"-"_s, u"Options"_s, u"-"_s, u"Home Page"_s,
                u"Other Products"_s, u"EMail to Author"_s, u"-"_s, u"Contents"_s, u"Help"_s,
                u"About"_s, u"-"_s }));
        // All buttons use 16 x 16 icons, and each non-separator button must be exactly 23 pixels
        // wide.
        QCOMPARE(form.ToolBar()->iconSize(), QSize(16, 16));
        for (QAction* action : form.ToolBar()->actions()) {
            if (!action->isSeparator())
                QCOMPARE(form.ToolBar()->widgetForAction(action)->width(), 23);
        }
        // A tool bar that cannot be moved keeps the panel layout below it fixed.
        QVERIFY(!form.ToolBar()->isMovable());
    }

    void panelsFollowTheWindowWidth_data()
    {
        QTest::addColumn<QSize>("size");
        // The sizes cover the minimum, widths that do not divide by three and odd heights, so
        // rounding in the panel split is exercised.
        QTest::newRow("minimum") << QSize(640, 430);
        QTest::newRow("width not divisible by three") << QSize(800, 600);
        QTest::newRow("odd sizes") << QSize(1001, 457);
        QTest::newRow("large") << QSize(1280, 960);
    }

    void panelsFollowTheWindowWidth()
    {
        QFETCH(QSize, size);
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.resize(size);
        // QTRY waits for the window system to apply the resize before any geometry is read.
        QTRY_COMPARE(form.size(), size);
        const QWidget* area = form.centralWidget();
        // Integer division of the outer frame width, not the client width: a frame 1001 pixels
        // wide gives 333.
        const int figureWidth = form.frameGeometry().width() / 3;
        QCOMPARE(form.FigurePanel()->geometry(),
            QRect(area->width() - figureWidth, 0, figureWidth, area->height()));
        // The play panel starts at the left edge and ends two pixels before the figure panel,
        // leaving a two-pixel gap between them.
        QCOMPARE(
            form.PlayPanel()->geometry(), QRect(0, 0, form.FigurePanel()->x() - 2, area->height()));
        // The figure image fills its panel exactly, in the panel's own coordinates.
        QCOMPARE(form.FigureImage()->geometry(), form.FigurePanel()->rect());
        // The panels fill the room between tool bar and status bar.
        QCOMPARE(area->geometry().top(), form.ToolBar()->geometry().bottom() + 1);
        QCOMPARE(area->geometry().bottom() + 1, form.StatusBar()->geometry().top());
    }

    void keysReachThePreviewBeforeTheFocusedChild_data()
    {
        QTest::addColumn<QString>("focusHolder");
        QTest::newRow("tool button") << "tool button";
        QTest::newRow("menu bar") << "menu bar";
        QTest::newRow("play area") << "play area";
    }

    void keysReachThePreviewBeforeTheFocusedChild()
    {
        QFETCH(QString, focusHolder);
        KeyRecordingForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QWidget* holder = form.PlayPanel();
        // The play panel is the default holder; the other two rows move focus to a tool button or
        // to the menu bar.
        if (focusHolder == QLatin1String("tool button"))
            // Space presses the button; Next Figure opens no box that would wait for an answer.
            holder = form.ToolBar()->widgetForAction(ActionOf(form, "ActionNextFigure"));
        else if (focusHolder == QLatin1String("menu bar"))
            holder = form.menuBar();
        // StrongFocus lets widgets that take no focus by default, such as the menu bar or a panel,
        // hold it for the test.
        holder->setFocusPolicy(Qt::StrongFocus);
        holder->setFocus();
        QTRY_VERIFY(holder->hasFocus());

        // Keys go to the native window rather than to the holder, so they take the normal delivery
        // path through the form's preview.
        QWindow* window = form.windowHandle();
        QTest::keyClick(window, Qt::Key_Left);
        QTest::keyClick(window, Qt::Key_Down, Qt::ControlModifier);
        QTest::keyPress(window, Qt::Key_Space);
        // A held key repeats its press; its one release comes when it is let go.
        QTest::simulateEvent(
            window, false, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QTest::simulateEvent(
            window, true, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QTest::keyRelease(window, Qt::Key_Space);
        const QString left = QString::number(Qt::Key_Left);
        const QString down = QString::number(Qt::Key_Down);
        const QString control = QString::number(Qt::Key_Control);
        const QString space = QString::number(Qt::Key_Space);
        // With Ctrl held, Control's own press and release wrap the Down key's pair, in the order
        // the clicks were sent.
        QCOMPARE(form.Keys,
            (QStringList { u"down "_s + left, u"up "_s + left, u"down "_s + control,
                u"down "_s + down, u"up "_s + down, u"up "_s + control, u"down "_s + space,
                u"down "_s + space, u"up "_s + space }));
    }

    void anotherStartBringsTheWindowBack_data()
    {
        QTest::addColumn<Qt::WindowStates>("before");
        QTest::addColumn<bool>("modalBoxOpen");
        QTest::addColumn<Qt::WindowStates>("after");
        // The rows cover a plain minimised window, a maximised one, a window minimised while
        // maximised, and a minimised window with an application-modal box open.
        QTest::newRow("minimised comes back") << Qt::WindowStates(Qt::WindowMinimized) << false
                                              << Qt::WindowStates(Qt::WindowNoState);
        QTest::newRow("maximised stays maximised") << Qt::WindowStates(Qt::WindowMaximized) << false
                                                   << Qt::WindowStates(Qt::WindowMaximized);
        QTest::newRow("minimised from maximised comes back maximised")
            << (Qt::WindowMinimized | Qt::WindowMaximized) << false
            << Qt::WindowStates(Qt::WindowMaximized);
        QTest::newRow("nothing changes while a box is open") << Qt::WindowStates(
            Qt::WindowMinimized) << true << Qt::WindowStates(Qt::WindowMinimized);
    }

    void anotherStartBringsTheWindowBack()
    {
        QFETCH(Qt::WindowStates, before);
        QFETCH(bool, modalBoxOpen);
        QFETCH(Qt::WindowStates, after);
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The state is set after exposure so that the window system has a real window to change.
        form.setWindowState(before);
        QMessageBox box(QMessageBox::Information, QStringLiteral("Information"),
            QStringLiteral("busy"), QMessageBox::Ok, &form);
        // Only when the row asks for it is the box shown application-modal; otherwise it exists
        // but stays hidden.
        if (modalBoxOpen) {
            box.setWindowModality(Qt::ApplicationModal);
            box.show();
            QTRY_COMPARE(QApplication::activeModalWidget(), &box);
        }
        form.ForceForegroundWindow();
        // WindowActive is masked off, so only the minimised and maximised bits are compared.
        QCOMPARE(form.windowState() & ~Qt::WindowActive, after);
    }

    void gamesAndDuvararFoldersExistAfterStart()
    {
        const QString games = ProgramPaths::ProgramFolder() + QStringLiteral("Games");
        const QString keep = games + QStringLiteral("/kept.gm");
        // Building the first form must create the Games folder, or the file below could not be
        // opened for writing.
        TMainForm first;
        QFile kept(keep);
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.close();
        // The second start must leave the existing folders and their contents alone.
        TMainForm second;
        QVERIFY(QFileInfo(games).isDir());
        QVERIFY(QFileInfo(ProgramPaths::ProgramFolder() + QStringLiteral("Duvarar")).isDir());
        QVERIFY(QFile::exists(keep));
        // The folder sits beside the program and outlives the test, so the file is removed to
        // leave it as it was.
        QFile::remove(keep);
    }
};

// QTEST_MAIN supplies main, which creates the application object and runs every private slot as a
// test; the moc include provides the meta-object code for the Q_OBJECT class declared in this
// file.
QTEST_MAIN(MainFormTest)
#include "MainFormTest.moc"
