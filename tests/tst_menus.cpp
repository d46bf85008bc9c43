// The menu bar, the enable pass with the application's enable table, the
// number field's Select All, and shortcuts that pass through the enable pass.
#include "mainwindow/MainWindow.h"
#include "mainwindow/selectEditField.h"
#include "program/Startup.h"
#include "support/AppFixture.h"
#include "toolkit/TabPanel.h"

#include <QMenuBar>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QtTest>

namespace {
// A window with no controls of its own whose only job is to stand in front of the main window.
// Tests get it through tk::singleInstance and put their own fields into its content(), so the
// enable pass sees a front window that is not the main window.
class OtherWindow : public tk::Window {
    Q_OBJECT
public:
    // Applies a design that holds nothing but the title "Other". A selectEditField that a test
    // creates is added to content() by that test.
    void Layout() override
    {
        tk::WindowDesign d;
        d.title = QStringLiteral("Other");
        applyDesign(d);
    }
};
} // namespace

// init builds a new AppFixture for every test function and cleanup destroys it. Windows, tab
// pages, focus and enablement left by one test therefore never reach the next one.
class TestMenus : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // The fixture is built first and bindMenuHandlers runs after it, so every test starts with
        // a new fixture and its handlers bound.
        fixture = std::make_unique<AppFixture>();
        bindMenuHandlers();
    }
    void cleanup() { fixture.reset(); }

    void items_data();
    void items();
    void menuBarIsOneInstanceShownByTheMainWindow();

    void enableTableWithMainWindowInFront_data();
    void enableTableWithMainWindowInFront();
    void enableTableWithAnotherWindowInFront();
    void enableTableWithNoWindow();
    void editCommandsFollowTheFocusedField();

    void selectAllEnabling_data();
    void selectAllEnabling();
    void selectAllSelectsEverything_data();
    void selectAllSelectsEverything();

    void shortcutsPassTheEnablePass();
    void menuKeys_data();
    void menuKeys();
    void menuBarShowsTheDesignedCaptions();
    void menuBarFollowsTheApplicationStyle();

private:
    // Looks the item up by name in the application's bar and dereferences the result without a
    // check. Every name passed here must therefore be one that findItem knows.
    static bool enabled(const char* name) { return instance::Menu()->findItem(QString::fromLatin1(name))->isEnabled(); }
    std::unique_ptr<AppFixture> fixture;
};

// One row per item of the three menus. Each row gives the owning menu's name, the item's
// zero-based position in it, its caption ("-" marks a separator), its shortcut (empty when it has
// none) and its AutoEnable flag.
void TestMenus::items_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<bool>("autoEnable");
    QTest::newRow("weight") << "FileWeightConversions" << "UntitledMenu2" << 0 << "Weight Conversions…" << QKeySequence("Ctrl+1") << false;
    QTest::newRow("size") << "FileSizeComparisons" << "UntitledMenu2" << 1 << "Size Comparisons…" << QKeySequence("Ctrl+2") << false;
    QTest::newRow("year") << "FileYearConversions" << "UntitledMenu2" << 2 << "Year Conversions…" << QKeySequence("Ctrl+3") << false;
    QTest::newRow("travel") << "FileTravelTimes" << "UntitledMenu2" << 3 << "Travel Times…" << QKeySequence("Ctrl+4") << true;
    QTest::newRow("file separator") << "UntitledMenu3" << "UntitledMenu2" << 4 << "-" << QKeySequence() << false;
    QTest::newRow("close") << "FileClose" << "UntitledMenu2" << 5 << "Close Window" << QKeySequence("Ctrl+W") << false;
    QTest::newRow("quit") << "FileQuit" << "UntitledMenu2" << 6 << "Quit" << QKeySequence("Ctrl+Q") << true;
    QTest::newRow("undo") << "EditUndo" << "UntitledMenu0" << 0 << "Undo" << QKeySequence("Ctrl+Z") << false;
    QTest::newRow("edit separator") << "UntitledMenu1" << "UntitledMenu0" << 1 << "-" << QKeySequence() << false;
    QTest::newRow("cut") << "EditCut" << "UntitledMenu0" << 2 << "Cut" << QKeySequence("Ctrl+X") << false;
    QTest::newRow("copy") << "EditCopy" << "UntitledMenu0" << 3 << "Copy" << QKeySequence("Ctrl+C") << false;
    QTest::newRow("paste") << "EditPaste" << "UntitledMenu0" << 4 << "Paste" << QKeySequence("Ctrl+V") << false;
    QTest::newRow("clear") << "EditClear" << "UntitledMenu0" << 5 << "Clear" << QKeySequence() << false;
    QTest::newRow("select all") << "EditSelectAll" << "UntitledMenu0" << 6 << "Select All" << QKeySequence("Ctrl+A") << false;
    QTest::newRow("help") << "MenuHelpOrbivoxHelp" << "Help" << 0 << "Orbivox Help" << QKeySequence() << true;
    QTest::newRow("visit") << "ConnectVisit" << "Help" << 1 << "Visit Tamsora' Website…" << QKeySequence() << false;
    QTest::newRow("updates") << "HelpCheckForUpdates" << "Help" << 2 << "Check For Updates…" << QKeySequence() << false;
    QTest::newRow("about") << "Appleaboutmenu" << "Help" << 3 << "About Orbivox…" << QKeySequence() << false;
}

void TestMenus::items()
{
    QFETCH(QString, name);
    QFETCH(QString, menu);
    QFETCH(int, position);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QFETCH(bool, autoEnable);
    // The owning menu is found by name and the item by position. The last check then requires
    // findItem, searching by name from the top of the bar, to reach that same object.
    tk::MenuItem* m = instance::Menu()->Child(menu);
    QVERIFY(m);
    tk::MenuItem* item = m->Item(position);
    QVERIFY(item);
    QCOMPARE(item->Name(), name);
    // In the table, a caption of "-" stands for a separator. For example, the row "file separator"
    // expects item 4 of UntitledMenu2 to report isSeparator and to have empty text.
    const bool separator = caption == QLatin1String("-");
    QCOMPARE(item->isSeparator(), separator);
    // A separator draws no glyph: its action has no text.
    QCOMPARE(item->text(), separator ? QString() : caption);
    QCOMPARE(item->shortcut(), shortcut);
    QCOMPARE(item->AutoEnable(), autoEnable);
    QCOMPARE(instance::Menu()->findItem(name), item);
}

void TestMenus::menuBarIsOneInstanceShownByTheMainWindow()
{
    // Two calls to instance::Menu return the same pointer. The bar holds three top-level menus,
    // and the main window's QMenuBar mirrors them with three actions.
    QCOMPARE(instance::Menu(), instance::Menu());
    QCOMPARE(instance::Menu()->Count(), 3);
    QStringList captions;
    for (int i = 0; i < instance::Menu()->Count(); ++i)
        captions << instance::Menu()->Item(i)->text();
    QCOMPARE(captions, (QStringList{"File", "Edit", "Help"}));
    // The nine accessors find their items in the application's bar.
    for (tk::MenuItem* item : {Appleaboutmenu(), HelpCheckForUpdates(), ConnectVisit(), EditSelectAll(), FileClose(), FileTravelTimes(),
                               FileYearConversions(), FileSizeComparisons(), FileWeightConversions()})
        QVERIFY(item);
    MainWindow* w = instance::MainWindow();
    QCOMPARE(w->menuBarModel(), instance::Menu());
    QMenuBar* bar = w->menuBar();
    QCOMPARE(bar->actions().size(), 3);
    QCOMPARE(bar->actions().at(0)->text(), QStringLiteral("&File")); // shown as "File", with its mnemonic
    QCOMPARE(w->FileQuit()->kind(), tk::MenuItemKind::QuitItem);
    QCOMPARE(w->Appleaboutmenu()->kind(), tk::MenuItemKind::AboutItem);
    QCOMPARE(w->UntitledMenu2(), instance::Menu()->Child(QStringLiteral("UntitledMenu2")));
}

void TestMenus::enableTableWithMainWindowInFront_data()
{
    QTest::addColumn<int>("page");
    for (int p = 0; p < 4; ++p)
        QTest::addRow("page %d", p) << p;
}

// With tab page p shown, the File item for that page is disabled and the other three are enabled.
// For example, page 2 disables FileYearConversions and leaves Weight, Size and Travel enabled. The
// order of pages[] is the order of the tab indices.
void TestMenus::enableTableWithMainWindowInFront()
{
    QFETCH(int, page);
    MainWindow* w = instance::MainWindow();
    w->MainTabs()->setValue(page);
    // WindowAt(0) is the front window. This confirms that the main window is in front before the
    // pass runs, which is the case this test covers.
    QCOMPARE(tk::WindowAt(0), w);
    instance::Menu()->runEnablePass();
    const char* pages[] = {"FileWeightConversions", "FileSizeComparisons", "FileYearConversions", "FileTravelTimes"};
    for (int p = 0; p < 4; ++p)
        QCOMPARE(enabled(pages[p]), p != page);
    for (const char* name : {"FileClose", "ConnectVisit", "HelpCheckForUpdates", "Appleaboutmenu", "FileQuit", "MenuHelpOrbivoxHelp"})
        QVERIFY2(enabled(name), name);
    QVERIFY(!enabled("EditSelectAll"));
}

// MainTabs shows page 2, but OtherWindow is in front, and all four page items and FileClose come
// out enabled. The per-page rule therefore holds only while the main window is in front.
void TestMenus::enableTableWithAnotherWindowInFront()
{
    MainWindow* w = instance::MainWindow();
    w->MainTabs()->setValue(2);
    // Creating OtherWindow through singleInstance puts it at index 0, in front of the main window.
    auto* other = tk::singleInstance<OtherWindow>();
    QCOMPARE(tk::WindowAt(0), other);
    instance::Menu()->runEnablePass();
    for (const char* name : {"FileWeightConversions", "FileSizeComparisons", "FileYearConversions", "FileTravelTimes", "FileClose"})
        QVERIFY2(enabled(name), name);
}

void TestMenus::enableTableWithNoWindow()
{
    // This test never calls instance::MainWindow, so the pass runs with no window open. FileClose
    // is then disabled while the page and Help items stay enabled.
    QCOMPARE(tk::WindowCount(), 0);
    instance::Menu()->runEnablePass();
    for (const char* name : {"FileWeightConversions", "FileSizeComparisons", "FileYearConversions", "FileTravelTimes", "ConnectVisit",
                             "HelpCheckForUpdates", "Appleaboutmenu"})
        QVERIFY2(enabled(name), name);
    QVERIFY(!enabled("FileClose"));
    QCOMPARE(tk::WindowCount(), 0); // looking did not create a main window
}

// After "12.5" is typed with nothing selected, Cut, Copy and Clear are disabled and Undo is
// enabled. After selectAll the first three are enabled, and EditClear empties the field. Once the
// field is read-only, a selection enables only Copy, and Undo is disabled too.
void TestMenus::editCommandsFollowTheFocusedField()
{
    auto* other = tk::singleInstance<OtherWindow>();
    auto* field = new selectEditField(other->content());
    field->show(); // a child added to a shown window starts hidden
    other->activateWindow();
    field->setFocus();
    // Focus moves only once the window's activation has been processed, so the check waits for it
    // instead of testing at once.
    QTRY_VERIFY(field->hasFocus());
    QTest::keyClicks(field, QStringLiteral("12.5"));
    instance::Menu()->runEnablePass();
    QVERIFY(!enabled("EditCut") && !enabled("EditCopy") && !enabled("EditClear"));
    QVERIFY(enabled("EditUndo"));
    field->selectAll();
    instance::Menu()->runEnablePass();
    QVERIFY(enabled("EditCut") && enabled("EditCopy") && enabled("EditClear"));
    // trigger runs the item's action as if it had been chosen from the menu. The field's selected
    // text is removed, which leaves "" here.
    instance::Menu()->findItem(QStringLiteral("EditClear"))->trigger();
    QCOMPARE(field->Text(), QString());
    field->setText(QStringLiteral("42"));
    field->selectAll();
    field->setReadOnly(true);
    instance::Menu()->runEnablePass();
    QVERIFY(enabled("EditCopy"));
    QVERIFY(!enabled("EditCut") && !enabled("EditClear") && !enabled("EditUndo"));
}

// Select All is enabled whenever the focused field holds any character, blanks included, and
// disabled only when the field is empty.
void TestMenus::selectAllEnabling_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("digits") << "12.5" << true;
    QTest::newRow("only spaces") << "   " << true;
    QTest::newRow("empty") << "" << false;
}

void TestMenus::selectAllEnabling()
{
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    auto* other = tk::singleInstance<OtherWindow>();
    auto* field = new selectEditField(other->content());
    field->show(); // a child added to a shown window starts hidden
    field->bindSelectAll();
    other->activateWindow();
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    field->setText(text);
    instance::Menu()->runEnablePass();
    QCOMPARE(TestMenus::enabled("EditSelectAll"), enabled);
}

// The rows cover an editable field, a read-only answer, blanks only, and an empty field. Select
// All must span the whole text in every case, with a length of 0 for the empty one.
void TestMenus::selectAllSelectsEverything_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("editable") << "177.1" << false;
    QTest::newRow("read-only answer") << "9.798" << true;
    QTest::newRow("spaces") << "  " << false;
    QTest::newRow("empty") << "" << false;
}

void TestMenus::selectAllSelectsEverything()
{
    QFETCH(QString, text);
    QFETCH(bool, readOnly);
    auto* other = tk::singleInstance<OtherWindow>();
    auto* field = new selectEditField(other->content());
    field->show(); // a child added to a shown window starts hidden
    field->bindSelectAll();
    field->setText(text);
    field->setReadOnly(readOnly);
    other->activateWindow();
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    // Chosen from the menu, the focused field's own handler runs.
    instance::Menu()->runEnablePass();
    instance::Menu()->findItem(QStringLiteral("EditSelectAll"))->trigger();
    // The selection runs from 0 over the whole text: "177.1" gives start 0 and length 5, and ""
    // gives 0 and 0. The final Text check shows that selecting never changes the contents.
    QCOMPARE(field->SelStart(), 0);
    QCOMPARE(field->SelLength(), int(text.size()));
    QCOMPARE(field->selectedText(), text);
    QCOMPARE(field->Text(), text);
}

void TestMenus::shortcutsPassTheEnablePass()
{
    MainWindow* w = instance::MainWindow();
    w->activateWindow();
    QTRY_VERIFY(w->isActiveWindow());
    // The test starts on page 0, where that page's own item (Ctrl+1) is disabled by the enable
    // table, so the first key must belong to another page. Ctrl+3 moves to index 2 and stores 2 in
    // prefLastUsedTab. After that, Ctrl+1's item is enabled and brings page 0 back.
    QCOMPARE(w->MainTabs()->Value(), 0);
    QTest::keyClick(w, Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(w->MainTabs()->Value(), 2);
    QCOMPARE(prefLastUsedTab, 2);
    QTest::keyClick(w, Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(w->MainTabs()->Value(), 0);
}

// Alt with an initial opens that menu: F opens UntitledMenu2, E opens UntitledMenu0 and H opens
// Help. F10 opens the first menu. Alt+W, Alt+Q, Alt+1 and Alt+Shift+X open nothing, although W, Q,
// 1 and X carry Ctrl shortcuts.
void TestMenus::menuKeys_data()
{
    QTest::addColumn<int>("key");
    // Modifiers are stored as an int and cast back with Qt::KeyboardModifiers when the key is
    // sent. 0 means that no modifier is held.
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("opens"); // the name of the menu that opens; empty: none
    const int alt = Qt::AltModifier;
    QTest::newRow("Alt+F") << int(Qt::Key_F) << alt << "UntitledMenu2";
    QTest::newRow("Alt+E") << int(Qt::Key_E) << alt << "UntitledMenu0";
    QTest::newRow("Alt+H") << int(Qt::Key_H) << alt << "Help";
    QTest::newRow("F10") << int(Qt::Key_F10) << 0 << "UntitledMenu2";
    QTest::newRow("Alt+W") << int(Qt::Key_W) << alt << "";
    QTest::newRow("Alt+Q") << int(Qt::Key_Q) << alt << "";
    QTest::newRow("Alt+1") << int(Qt::Key_1) << alt << "";
    QTest::newRow("Alt+Shift+X") << int(Qt::Key_X) << int(alt | Qt::ShiftModifier) << "";
}

// Alt with a menu's initial opens the menu and F10 the first one; Alt with a
// letter never types into the number field that has the focus.
void TestMenus::menuKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, opens);
    MainWindow* w = instance::MainWindow();
    w->activateWindow();
    QTRY_VERIFY(w->isActiveWindow());
    selectEditField* field = w->EditField1();
    field->setFocus();
    // The number field has the focus and holds "70", so any character the key typed would show up
    // in the final Text comparison.
    field->setText(QStringLiteral("70"));
    QTRY_VERIFY(field->hasFocus());

    QTest::keyClick(field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    if (opens.isEmpty()) {
        QVERIFY(!QApplication::activePopupWidget());
    } else {
        // The popup opens through queued events, so the check waits for it. Closing it afterwards
        // leaves no popup open when the function returns.
        QTRY_COMPARE(QApplication::activePopupWidget(), instance::Menu()->Child(opens)->menu());
        QApplication::activePopupWidget()->close();
    }
    QCOMPARE(field->Text(), QStringLiteral("70"));
}

// The menu bar shows the captions as designed: the mnemonics draw no
// underline unless Alt is held.
void TestMenus::menuBarShowsTheDesignedCaptions()
{
    // The bar is built from the model, and a plain QMenuBar is built with the same captions but no
    // mnemonics. Each sits in its own host and is sized to 300 pixels wide at its hint height.
    // Identical pixels prove that the mnemonics draw nothing while Alt is up.
    QWidget withMnemonics;
    QMenuBar* ours = instance::Menu()->createMenuBarWidget(&withMnemonics);
    QWidget plainHost;
    auto* plain = new QMenuBar(&plainHost);
    for (const char* caption : {"File", "Edit", "Help"})
        plain->addMenu(QString::fromLatin1(caption));
    for (QMenuBar* bar : {ours, plain})
        bar->resize(300, bar->sizeHint().height());
    QCOMPARE(ours->size(), plain->size());
    QCOMPARE(ours->grab().toImage(), plain->grab().toImage());

    // Holding Alt underlines the initials in the main window's bar.
    MainWindow* w = instance::MainWindow();
    w->activateWindow();
    QTRY_VERIFY(w->isActiveWindow());
    QMenuBar* bar = w->menuBar();
    // Snapshot taken before Alt is pressed. The press must change the pixels, and the release must
    // restore exactly this image.
    const QImage designed = bar->grab().toImage();
    QTest::keyPress(w->windowHandle(), Qt::Key_Alt, Qt::AltModifier);
    QVERIFY(bar->grab().toImage() != designed);
    QTest::keyRelease(w->windowHandle(), Qt::Key_Alt, Qt::NoModifier);
    QCOMPARE(bar->grab().toImage(), designed);
}

// The bar's own style, which hides the underlines, draws as the application's
// style does, also after the desktop changes that style.
void TestMenus::menuBarFollowsTheApplicationStyle()
{
    // The application style's name is saved. The scope guard restores it when the function exits,
    // including an early return from a failed QCOMPARE, so later tests keep the style they started
    // with.
    const QString before = QApplication::style()->name();
    const auto restore = qScopeGuard([before] { QApplication::setStyle(before); });
    QMenuBar* bar = instance::MainWindow()->menuBar();
    // Expects the bar's style to be a QProxyStyle and returns its base style's name in lower case.
    // When the bar's style is not a proxy, it returns an empty string, so the comparisons fail.
    const auto drawnAs = [bar] {
        const auto* own = qobject_cast<const QProxyStyle*>(bar->style());
        return own ? own->baseStyle()->name().toLower() : QString();
    };
    QCOMPARE(drawnAs(), before.toLower());
    // After the application switches to "Windows", the bar's proxy must draw with that style as
    // its base, without the bar being rebuilt.
    QApplication::setStyle(QStringLiteral("Windows"));
    QCOMPARE(QApplication::style()->name().toLower(), QStringLiteral("windows"));
    QCOMPARE(drawnAs(), QStringLiteral("windows"));
}

QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
