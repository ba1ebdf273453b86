// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds in each window, the keyboard switch in every exercise window, access
// keys that each reach one control, greyed menu items that say why, a "How to ..." in each window
// of ours, and message boxes wide enough for their titles.
#include "learner_windows.h"
#include "test_session.h"

#include "editor/editor_values.h"

#include "input/hungarian_keys.h"
#include "widgets/form.h"
#include "widgets/message_width.h"
#include "widgets/picture_box.h"
#include "platform/settings.h"
#include "progress/progress_window.h"
#include "review/review_window.h"
#include "widgets/text_box.h"
#include "shell/menu_hooks.h"
#include "shell/navigation.h"
#include "shell/shared_state.h"
#include "shell/window_names.h"
#include "shell/window_registry.h"
#include "wordlists/drill_window.h"
#include "wordlists/list_opening.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMap>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Reachable {
    QString objectName;
    QAccessible::Role role;
    QString name;
};

// Every control a learner can reach by keyboard or pointer, as Qt hands it to a screen reader.
void collect(QAccessibleInterface *node, std::vector<Reachable> &found)
{
    for (int k = 0; k < node->childCount(); ++k) {
        QAccessibleInterface *child = node->child(k);
        if (!child)
            continue;
        const QAccessible::State state = child->state();
        if (!state.invisible && (state.focusable || child->role() == QAccessible::Graphic))
            found.push_back({child->object() ? child->object()->objectName() : QString(), child->role(),
                             child->text(QAccessible::Name)});
        collect(child, found);
    }
}

widgets::TextBox *answerBoxOf(widgets::Form *window)
{
    // Exercise 2 answers in the box of the picture picked; the others have one answer box.
    if (window->objectName() == shell::kExercise2) {
        controlOf<QCheckBox>(window, u"Check1(0)"_s)->click();
        return controlOf<widgets::TextBox>(window, u"Text1(0)"_s);
    }
    return controlOf<widgets::TextBox>(window, u"Text1"_s);
}

QAction *keysItem(widgets::Form *window)
{
    return controlOf<QAction>(window, u"mnuHungarianKeys"_s);
}

// The letter that Alt and a caption's "&" reach, in lower case; none where the caption has no lone "&".
QChar accessKey(const QString &caption)
{
    for (qsizetype k = 0; k + 1 < caption.size(); ++k) {
        if (caption[k] != u'&')
            continue;
        if (caption[k + 1] == u'&') {
            ++k; // "&&" shows one "&"
            continue;
        }
        return caption[k + 1].toLower();
    }
    return {};
}

// The lesson's own windows keep the captions of their design even where two of them share a
// letter ("Cl&ose" and "&Options"); a letter of ours must go where none of these has it.
const QStringList kDesignWindows{shell::kMenu, shell::kAbout, shell::kExercise1, shell::kExercise2,
                                 shell::kGapFill, shell::kExercise5};
const QStringList kDesignCaptions{
    u"&1"_s, u"&2"_s, u"&3"_s, u"&4"_s, u"&5"_s, u"&End"_s, u"&OK"_s, u"O&K"_s,
    u"&Start"_s, u"S&tart"_s, u"&Start&"_s, u"&Restart"_s, u"&Next"_s, u"&Plus"_s, u"&Char"_s,
    u"&Close"_s, u"Cl&ose"_s, u"C&lose"_s, u"So&lution"_s, u"&Solutions (All)"_s,
    u"&Options"_s, u"On&Top"_s, u"&OnTop"_s, u"&Help"_s, u"&How to..."_s, u"&How to ..."_s,
    u"&About"_s, u"&About..."_s};

// One level of access keys: what Alt and a letter can reach at the same moment.
struct Level {
    QString where;
    QStringList captions;
};

void addMenuLevels(QMenu *menu, const QString &where, std::vector<Level> &levels)
{
    // Some menus are filled as they open.
    Q_EMIT menu->aboutToShow();
    Level level{where + u" > "_s + menu->title(), {}};
    for (QAction *item : menu->actions()) {
        if (item->isSeparator() || !item->isVisible())
            continue;
        level.captions << item->text();
        if (item->menu())
            addMenuLevels(item->menu(), level.where, levels);
    }
    levels.push_back(level);
}

// A window's buttons, its labels that lead to a control and its menu bar's titles are one level;
// the controls of a tab's page join it only while that page is shown, so each page makes one of its own.
std::vector<Level> accessKeyLevels(QWidget *window)
{
    QStringList always;
    QMap<QWidget *, QStringList> onPage;
    const auto add = [&](QWidget *control, const QString &caption) {
        QWidget *page = nullptr;
        for (QWidget *up = control; up && up != window; up = up->parentWidget()) {
            const QWidget *stack = up->parentWidget();
            if (qobject_cast<const QStackedWidget *>(stack) && qobject_cast<const QTabWidget *>(stack->parentWidget()))
                page = up;
        }
        (page ? onPage[page] : always) << caption;
    };
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->window() == window)
            add(button, button->text());
    }
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->window() == window && label->buddy())
            add(label, label->text());
    }
    for (QTabBar *tabs : window->findChildren<QTabBar *>()) {
        for (int k = 0; tabs->window() == window && k < tabs->count(); ++k)
            add(tabs, tabs->tabText(k));
    }
    std::vector<Level> levels;
    for (QMenuBar *bar : window->findChildren<QMenuBar *>()) {
        if (bar->window() != window)
            continue;
        for (QAction *title : bar->actions()) {
            always << title->text();
            if (title->menu())
                addMenuLevels(title->menu(), window->objectName(), levels);
        }
    }
    if (onPage.isEmpty())
        levels.push_back({window->objectName(), always});
    for (auto page = onPage.cbegin(); page != onPage.cend(); ++page)
        levels.push_back({window->objectName() + u" page "_s + page.key()->objectName(), always + page.value()});
    return levels;
}

// Every window with buttons or menus: the lesson's, a word list's drill, the review and Progress.
std::vector<std::pair<QString, std::function<QWidget *()>>> windowsWithAccessKeys(const QString &listPath)
{
    std::vector<std::pair<QString, std::function<QWidget *()>>> windows;
    for (const LearnerWindow &window : learnerWindows())
        windows.emplace_back(window.label, window.open);
    windows.emplace_back(u"drill window"_s, [listPath]() -> QWidget * {
        shell::shared().aboutShown = 1;
        shell::menuHooks().openFile(*shell::openWindow(shell::kMenu), listPath);
        if (!QTest::qWaitFor([] { return !wordlists::isReadingList(); }))
            return nullptr;
        return TestSession::window(wordlists::kDrillWindow);
    });
    windows.emplace_back(u"review window"_s, []() -> QWidget * {
        shell::shared().aboutShown = 1;
        shell::openWindow(shell::kMenu);
        shell::WindowRegistry::instance().open(review::kReviewWindow);
        return TestSession::window(review::kReviewWindow);
    });
    windows.emplace_back(u"editor"_s, [listPath]() -> QWidget * {
        shell::shared().aboutShown = 1;
        shell::menuHooks().openFile(*shell::openWindow(shell::kMenu), listPath);
        if (!QTest::qWaitFor([] { return !wordlists::isReadingList(); }))
            return nullptr;
        widgets::Form *drill = TestSession::window(wordlists::kDrillWindow);
        if (!drill)
            return nullptr;
        drill->findChild<QAction *>(u"mnuEditList"_s)->trigger();
        return TestSession::window(editor::kEditorWindow);
    });
    windows.emplace_back(u"Progress window"_s, []() -> QWidget * {
        shell::shared().aboutShown = 1;
        return progress::openProgressWindow(shell::openWindow(shell::kMenu));
    });
    return windows;
}

const QByteArray kOneWordList = R"(<?xml version="1.0" encoding="UTF-8"?>
<kvtml version="2.0">
  <information><title>One word</title></information>
  <identifiers>
    <identifier id="0"><name>English</name><locale>en</locale></identifier>
    <identifier id="1"><name>Hungarian</name><locale>hu</locale></identifier>
  </identifiers>
  <entries><entry id="0"><translation id="0"><text>dog</text></translation><translation id="1"><text>kutya</text></translation></entry></entries>
  <lessons><container><name>Pets</name><entry id="0"/></container></lessons>
</kvtml>
)";

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyReachableControlIsNamed_data()
    {
        QTest::addColumn<int>("window");
        TestSession session;
        const auto windows = learnerWindows();
        for (int k = 0; k < int(windows.size()); ++k)
            QTest::addRow("%s", qPrintable(windows[std::size_t(k)].label)) << k;
    }

    void everyReachableControlIsNamed()
    {
        QFETCH(int, window);
        TestSession session;
        widgets::Form *form = learnerWindows()[std::size_t(window)].open();
        QVERIFY(form);
        std::vector<Reachable> found;
        collect(QAccessible::queryAccessibleInterface(form), found);
        QVERIFY(!found.empty());
        for (const Reachable &control : found) {
            QVERIFY2(!control.name.trimmed().isEmpty(), qPrintable(control.objectName));
            if (form->findChild<widgets::PictureBox *>(control.objectName))
                QCOMPARE(control.role, QAccessible::Graphic);
        }
        for (auto *picture : form->findChildren<widgets::PictureBox *>()) {
            QAccessibleInterface *node = QAccessible::queryAccessibleInterface(picture);
            QCOMPARE(node->role(), QAccessible::Graphic);
            if (!picture->isEmpty())
                QCOMPARE(node->imageInterface()->imageDescription(), picture->scene()->description);
        }
    }

    // Alt and a letter reach one control or one menu item: a letter used twice at one level
    // reaches only the first (Alt+C did nothing while Close and Char shared it).
    void accessKeysAreUniquePerLevel_data()
    {
        QTest::addColumn<int>("window");
        TestSession session;
        const auto windows = windowsWithAccessKeys({});
        for (int k = 0; k < int(windows.size()); ++k)
            QTest::addRow("%s", qPrintable(windows[std::size_t(k)].first)) << k;
    }

    void accessKeysAreUniquePerLevel()
    {
        QFETCH(int, window);
        TestSession session;
        QTemporaryDir folder;
        const QString listPath = folder.filePath(u"one.kvtml"_s);
        QFile list(listPath);
        QVERIFY(list.open(QIODevice::WriteOnly) && list.write(kOneWordList) == kOneWordList.size());
        list.close();
        QWidget *shown = windowsWithAccessKeys(listPath)[std::size_t(window)].second();
        QVERIFY(shown);
        const bool design = kDesignWindows.contains(shown->objectName());
        const std::vector<Level> levels = accessKeyLevels(shown);
        QVERIFY(!levels.empty());
        QStringList clashes;
        for (const Level &level : levels) {
            QMap<QChar, QStringList> byKey;
            for (const QString &caption : level.captions) {
                if (const QChar key = accessKey(caption); !key.isNull())
                    byKey[key] << caption;
            }
            for (const QStringList &sharing : std::as_const(byKey)) {
                const bool allDesign = design && std::all_of(sharing.cbegin(), sharing.cend(), [](const QString &c) {
                    return kDesignCaptions.contains(c);
                });
                if (sharing.size() > 1 && !allDesign)
                    clashes << u"%1: \"%2\""_s.arg(level.where, sharing.join(u"\", \""_s));
            }
        }
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u"; "_s)));
    }

    // A greyed menu item says why in its tooltip and status tip, in every window: the lesson
    // menu with no list opened yet, the exercises with nothing to practise, the drill window of a
    // list without lessons.
    void everyGreyedItemSaysWhy_data() { accessKeysAreUniquePerLevel_data(); }

    void everyGreyedItemSaysWhy()
    {
        QFETCH(int, window);
        TestSession session;
        QTemporaryDir folder;
        const QString listPath = folder.filePath(u"one.csv"_s);
        QFile list(listPath);
        QVERIFY(list.open(QIODevice::WriteOnly) && list.write("dog;kutya\n") > 0);
        list.close();
        QWidget *shown = windowsWithAccessKeys(listPath)[std::size_t(window)].second();
        QVERIFY(shown);
        QStringList unexplained;
        std::function<void(QMenu *)> check = [&](QMenu *menu) {
            Q_EMIT menu->aboutToShow(); // the items' states are worked out as their menu opens
            for (QAction *item : menu->actions()) {
                if (item->isSeparator() || !item->isVisible())
                    continue;
                if (!item->isEnabled() && (item->statusTip().isEmpty() || item->toolTip() != item->statusTip()))
                    unexplained << item->text();
                if (item->menu() && item->isEnabled())
                    check(item->menu());
            }
        };
        for (QMenuBar *bar : shown->findChildren<QMenuBar *>()) {
            for (QAction *title : bar->actions()) {
                if (title->menu())
                    check(title->menu());
            }
        }
        QVERIFY2(unexplained.isEmpty(), qPrintable(unexplained.join(u", "_s)));
    }

    // "How to ..." in the windows of ours: the drill, the review and Progress each explain
    // themselves in one message, as the lesson's windows do.
    void ourWindowsHaveAHowTo_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("says");
        QTest::addRow("drill window") << u"drill window"_s << u"A list of your own"_s;
        QTest::addRow("review window") << u"review window"_s << u"before you would forget"_s;
        QTest::addRow("Progress window") << u"Progress window"_s << u"spaced review"_s;
        QTest::addRow("editor") << u"editor"_s << u"empty last row"_s;
    }

    void ourWindowsHaveAHowTo()
    {
        QFETCH(QString, label);
        QFETCH(QString, says);
        TestSession session;
        QTemporaryDir folder;
        const QString listPath = folder.filePath(u"one.kvtml"_s);
        QFile list(listPath);
        QVERIFY(list.open(QIODevice::WriteOnly) && list.write(kOneWordList) == kOneWordList.size());
        list.close();
        QWidget *shown = nullptr;
        for (const auto &[name, open] : windowsWithAccessKeys(listPath)) {
            if (name == label)
                shown = open();
        }
        QVERIFY(shown);
        auto *help = controlOf<QMenu>(shown, u"mnuHelp"_s);
        QCOMPARE(help->title(), u"&Help"_s);
        QAction *howTo = controlOf<QAction>(shown, u"mnuHow"_s);
        QVERIFY(help->actions().contains(howTo));
        session.messages.clear();
        howTo->trigger();
        QCOMPARE(session.messages.count(), 1);
        QCOMPARE(session.messages.last().icon, widgets::MessageIcon::Information);
        QVERIFY2(session.messages.last().text.contains(says), qPrintable(session.messages.last().text));
    }

    void namesFollowTheQuestion()
    {
        TestSession session;
        widgets::Form *articles = shell::openExercise(1);
        QCOMPARE(controlOf<QPushButton>(articles, u"Command10"_s)->accessibleName(),
                 u"Exercise 1: the definite article"_s);
        auto *noun = controlOf<widgets::TextBox>(articles, u"Text1"_s);
        auto *answer = controlOf<widgets::TextBox>(articles, u"Text2"_s);
        QCOMPARE(answer->accessibleName(), u"Answer: the article"_s);
        controlOf<QPushButton>(articles, u"Command1"_s)->click();
        QVERIFY(!noun->text().isEmpty());
        QCOMPARE(answer->accessibleName(), u"Answer: the article before "_s + noun->text());

        widgets::Form *gapFill = shell::openExercise(3);
        controlOf<QPushButton>(gapFill, u"Command1"_s)->click();
        const QString before = controlOf<widgets::TextBox>(gapFill, u"Text2"_s)->text().trimmed();
        QVERIFY(!before.isEmpty());
        QVERIFY2(controlOf<widgets::TextBox>(gapFill, u"Text1"_s)->accessibleName().contains(before),
                 qPrintable(controlOf<widgets::TextBox>(gapFill, u"Text1"_s)->accessibleName()));
    }

    void aSolvedPictureIsTold()
    {
        TestSession session;
        widgets::Form *window = learnerWindows().back().open(); // Exercise 5
        auto *picture = controlOf<widgets::PictureBox>(window, u"Image1(4)"_s);
        auto *answer = controlOf<widgets::TextBox>(window, u"Text1"_s);
        const QString description = picture->accessibleName();
        QTest::keyClicks(answer, input::keysForWord(u"ház"_s));
        QTest::keyClick(answer, Qt::Key_Return);
        QCOMPARE(picture->accessibleName(), description + u": ház, named"_s);
        QCOMPARE(answer->accessibleDescription(), u"1 of 20 pictures named"_s);
        QCOMPARE(controlOf<QCheckBox>(window, u"Check1(4)"_s)->accessibleName(), u"Ask for the word of picture 5"_s);
        QCOMPARE(controlOf<widgets::TextBox>(window, u"Text2(4)"_s)->accessibleName(), u"Name of picture 5"_s);
    }

    // The switch sits after the window's own Options items, starts ticked, and turns the map off
    // and on for the answer box and the Char help line.
    void keyboardSwitch_data()
    {
        QTest::addColumn<int>("exercise");
        for (int exercise : {1, 2, 3, 5})
            QTest::addRow("Exercise %d", exercise) << exercise;
    }

    void keyboardSwitch()
    {
        QFETCH(int, exercise);
        TestSession session;
        widgets::Form *window = learnerWindows()[std::size_t(exercise + 1)].open();
        QAction *item = keysItem(window);
        QVERIFY(item);
        // The window's own items come first.
        const QList<QAction *> items = controlOf<QMenu>(window, u"mnuOptions"_s)->actions();
        QVERIFY(items.indexOf(item) > 0);
        QVERIFY(items.front()->objectName().compare(u"mnuOntop"_s, Qt::CaseInsensitive) == 0);
        QCOMPARE(item->text(), u"&Hungarian letters on the English keyboard"_s);
        QVERIFY(item->isCheckable());
        QVERIFY(item->isChecked());

        item->trigger();
        QVERIFY(!item->isChecked());
        QCOMPARE(session.settings.flag(input::kHungarianKeysSetting, true), false);
        if (exercise == 1)
            return; // an article needs no Hungarian letters: its box has no map and no help line
        auto *help = controlOf<QLabel>(window, u"Label5"_s);
        QCOMPARE(help->text(), input::kCharHelpOffCaption);
        widgets::TextBox *answer = answerBoxOf(window);
        const QString typed = u"0-=';[]\\`\":+)"_s;
        QTest::keyClicks(answer, typed);
        QCOMPARE(answer->text(), typed);

        item->trigger();
        QVERIFY(item->isChecked());
        QCOMPARE(help->text(), input::kCharHelpCaption);
        answer->clear();
        QTest::keyClicks(answer, u"0-="_s);
        QCOMPARE(answer->text(), u"öüó"_s);
    }

    // The choice is the learner's: it lasts through a restart, and every window opened later
    // shows it.
    void keyboardSwitchSurvivesARestart()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"pitrenka.ini"_s);
        {
            TestSession session;
            platform::FileSettings file(path);
            platform::setSettings(&file);
            widgets::Form *window = shell::openExercise(5);
            keysItem(window)->trigger();
            window->close();
            TestSession::settle();
            platform::setSettings(&session.settings);
        }
        TestSession session;
        platform::FileSettings file(path);
        platform::setSettings(&file);
        QVERIFY(!input::hungarianKeysOn());
        widgets::Form *window = shell::openExercise(2);
        QVERIFY(!keysItem(window)->isChecked());
        window->close();
        TestSession::settle();
        platform::setSettings(&session.settings);
    }

    // A damaged settings file is told once, after the menu is up; reopening the menu says nothing.
    void damagedSettingsAreToldOnce()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"pitrenka.ini"_s);
        {
            QFile damaged(path);
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write("[input\nhungarianKeys=\x01\x02[[[\n");
        }
        TestSession session;
        platform::FileSettings file(path);
        platform::setSettings(&file);
        learnerWindows().front().open();
        QTRY_COMPARE(session.messages.count(), 1);
        QVERIFY2(session.messages.last().text.contains(u"damaged"_s), qPrintable(session.messages.last().text));
        // The menu opens an exercise, and comes back when the learner closes it.
        controlOf<QPushButton>(TestSession::window(shell::kMenu), u"Button1"_s)->click();
        TestSession::settle();
        TestSession::window(shell::kExercise1)->close();
        TestSession::settle();
        QVERIFY(TestSession::window(shell::kMenu));
        // Nothing is left to tell: the reopened menu's report finds the problem already said.
        QCOMPARE(file.takeProblem(), QString());
        QCOMPARE(session.messages.count(), 1);
        platform::setSettings(&session.settings);
    }

    void messageBoxesKeepTheirTitleWhole()
    {
        QMessageBox box(QMessageBox::Warning, u"  Pitrenka! --- 1. Lecke: 2."_s, u"Ok."_s, QMessageBox::Ok);
        widgets::keepTitleWhole(box);
        box.show();
        QVERIFY(box.width() >= widgets::minimumWidthForTitle(box.windowTitle()));
        QVERIFY(widgets::minimumWidthForTitle(u"a much longer title than the other one"_s)
                > widgets::minimumWidthForTitle(u"short"_s));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
