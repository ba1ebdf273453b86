// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "monkey.h"

#include "editor/editor_opening.h"
#include "editor/editor_values.h"
#include "editor/editor_window.h"
#include "exercises/articles/word_table.h"
#include "exercises/gap_fill/gap_fill_window.h"
#include "exercises/gap_fill/sentences.h"
#include "exercises/noun_pictures/noun_table.h"
#include "exercises/picture_questions/answer_rules.h"
#include "exercises/picture_questions/picture_table.h"
#include "input/hungarian_keys.h"
#include "platform/guarded.h"
#include "widgets/form.h"
#include "widgets/messages.h"
#include "widgets/text_box.h"
#include "wordlists/drill_window.h"
#include "review/review_window.h"
#include "shell/menu_hooks.h"
#include "shell/navigation.h"
#include "shell/window_registry.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <cstdio>
#include <exception>

namespace monkey {

using namespace Qt::StringLiterals;

namespace {

// The windows a learner works in: exactly one of them is open between two steps.
const QStringList kWorkingWindows{u"alap"_s, u"p01d1"_s, u"p01d2"_s, u"p01d3"_s, u"lex1"_s, wordlists::kDrillWindow,
                                  review::kReviewWindow, editor::kEditorWindow};

// Every key of the English keyboard that the answer boxes map, and some that they do not.
const QString kTypedKeys = u"abcdefghijklmnopqrstuvwxyz ABEIOU'\";:`~\\|[{-_0)]}=+.,?!"_s;

QList<QWidget *> visibleTopLevels()
{
    QList<QWidget *> shown;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->isVisible())
            continue;
        if (auto *form = qobject_cast<widgets::Form *>(w); form && form->isClosing())
            continue;
        if (qobject_cast<QMenu *>(w))
            continue;
        shown << w;
    }
    return shown;
}

QString describe(const QWidget *w)
{
    if (!w)
        return u"(none)"_s;
    QString name = w->objectName();
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        name += u" \""_s + button->text() + u'"';
    if (w->window() != w)
        name = w->window()->objectName() + u'/' + name;
    return name;
}

} // namespace

void allowLongRuns()
{
    constexpr int kHourMs = 60 * 60 * 1000;
    const bool longRun = qEnvironmentVariableIsSet("MONKEY_SECONDS") || qEnvironmentVariableIsSet("MONKEY_ACTIONS");
    if (longRun && !qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(kHourMs));
}

bool CountingApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        ++escaped;
        lastEscape = QString::fromUtf8(e.what());
    } catch (...) {
        ++escaped;
        lastEscape = u"unknown exception"_s;
    }
    return false;
}

double SeededDraw::next()
{
    const int roll = int(m_random() % 50);
    if (roll == 0)
        return std::nextafter(1.0, 0.0); // the largest value a draw can give
    if (roll == 1)
        return 0.0;
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_random);
}

Monkey::Monkey(Options options, Hands &hands) : m_options(std::move(options)), m_hands(hands), m_random(m_options.seed)
{
    // The editor's file dialogs would browse and write the machine's own files: the learner picks
    // one of the fixtures' lists to edit, and saves beside them, or gives no name at all.
    editor::setListChooser([this](QWidget *) -> std::optional<QString> {
        if (m_options.wordLists.isEmpty() || pick(4) == 0)
            return std::nullopt;
        return m_options.wordLists.at(pick(int(m_options.wordLists.size())));
    });
    editor::setSaveAsChooser([this](QWidget *, const QString &) -> std::optional<QString> {
        if (m_options.wordLists.isEmpty() || pick(4) == 0)
            return std::nullopt;
        const QString folder = QFileInfo(m_options.wordLists.constFirst()).absolutePath();
        return folder + (pick(2) == 0 ? u"/saved by the monkey.kvtml"_s : u"/saved by the monkey.csv"_s);
    });
}

Monkey::~Monkey()
{
    editor::setListChooser({});
    editor::setSaveAsChooser({});
}

void Monkey::printReplay(const Options &options, int actions)
{
    std::fprintf(stderr, "monkey: seed %llu, %d actions; replay with: %s\n",
                 static_cast<unsigned long long>(options.seed), actions,
                 qPrintable(options.replayCommand.arg(options.seed).arg(actions)));
    std::fflush(stderr);
}

QString Monkey::run()
{
    m_baseLoopLevel = QThread::currentThread()->loopLevel();
    QEventLoop loop;
    m_baseLoopLevel = QThread::currentThread()->loopLevel() + 1;
    m_clock.start();
    m_endedSeen = platform::endedHandlers();
    QTimer::singleShot(0, &loop, [this] { tick(); });
    // The run ends once it has been quiet for a while: an access key's click lands 100 ms after its
    // key, and a box it opens after the last step must still be answered here, not left to whatever
    // event loop runs next.
    QTimer done;
    done.setInterval(20);
    QElapsedTimer quiet;
    QObject::connect(&done, &QTimer::timeout, &loop, [this, &loop, &quiet] {
        if (!m_stopping)
            return;
        if (QThread::currentThread()->loopLevel() > m_baseLoopLevel || QApplication::activeModalWidget()) {
            quiet.invalidate();
            unwind();
        } else if (!quiet.isValid()) {
            quiet.start();
        } else if (quiet.elapsed() > 400) {
            loop.quit();
        }
    });
    done.start();
    loop.exec();
    return m_failure;
}

void Monkey::fail(const QString &why)
{
    if (m_stopping)
        return;
    m_failure = u"after action %1 (%2): %3"_s.arg(m_done).arg(m_lastAction, why);
    std::fprintf(stderr, "monkey: FAILED %s\n", qPrintable(m_failure));
    printReplay(m_options, m_done);
    m_stopping = true;
    unwind();
}

void Monkey::unwind()
{
    // Every box still up is answered so that the nested loops return and the run can end.
    for (int guard = 0; guard < 50; ++guard) {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            break;
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->done(0);
        else
            modal->close();
    }
    if (QThread::currentThread()->loopLevel() > m_baseLoopLevel)
        QTimer::singleShot(10, qApp, [this] { unwind(); });
}

void Monkey::tick()
{
    if (m_stopping)
        return;
    // A handler that ended early is told with the step that led to it, for a developer to follow.
    if (const int ended = platform::endedHandlers(); ended != m_endedSeen) {
        m_endedSeen = ended;
        std::fprintf(stderr, "monkey: a handler ended early (%s) after action %d: %s\n",
                     platform::lastEndedHandler().c_str(), m_done, qPrintable(m_lastAction));
    }
    const QString broken = check();
    if (!broken.isEmpty()) {
        fail(broken);
        return;
    }
    if (m_done >= m_options.actions
        || (m_options.maxMilliseconds > 0 && m_clock.elapsed() > m_options.maxMilliseconds)) {
        m_stopping = true;
        unwind();
        return;
    }
    // The next step is queued first: when this one opens a message box, the learner goes on
    // inside the box's own event loop.
    ++m_done;
    if (chance(4)) {
        // A pause: timers (a button's animated click, the splash) run before the next step, and
        // a message box stays up a while.
        const int ms = pick(chance(70) ? 30 : 200);
        m_lastAction = u"wait %1 ms"_s.arg(ms);
        QTimer::singleShot(ms, qApp, [this] { tick(); });
        return;
    }
    QTimer::singleShot(0, qApp, [this] { tick(); });
    act();
    // MONKEY_TRACE prints every step, for following a replay up to its failure.
    static const bool trace = qEnvironmentVariableIsSet("MONKEY_TRACE");
    if (trace)
        std::fprintf(stderr, "monkey: %d %s\n", m_done, qPrintable(m_lastAction));
}

QString Monkey::check()
{
    auto *app = static_cast<CountingApplication *>(qApp);
    if (app->escaped > 0)
        return u"an exception reached the event loop: "_s + app->lastEscape;

    // Every box that runs its own loop is visible. A box just answered still runs its loop until
    // control gets back to it, so only a state that lasts counts.
    QString unseen;
    if (QThread::currentThread()->loopLevel() > m_baseLoopLevel) {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            unseen = u"a nested event loop runs with no modal window"_s;
        else if (!modal->isVisible())
            unseen = u"an invisible modal window blocks the program: "_s + describe(modal);
    }
    if (unseen.isEmpty()) {
        m_unseenSince.invalidate();
    } else if (!m_unseenSince.isValid()) {
        m_unseenSince.start();
    } else if (m_unseenSince.elapsed() > 1000) {
        return unseen + u" (for a second)"_s;
    }
    // A box whose window has just been hidden is answered from the event loop: only one that stays
    // up over a hidden window counts.
    QString overHidden;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box || !box->isVisible())
            continue;
        if (box->parentWidget() && !box->parentWidget()->isVisible())
            overHidden = u"a message box is up over a hidden window: "_s + describe(box->parentWidget());
    }
    if (overHidden.isEmpty()) {
        m_overHiddenSince.invalidate();
    } else if (!m_overHiddenSince.isValid()) {
        m_overHiddenSince.start();
    } else if (m_overHiddenSince.elapsed() > 1000) {
        return overHidden + u" (for a second)"_s;
    }

    if (m_options.extraCheck) {
        if (QString seen = m_options.extraCheck(); !seen.isEmpty())
            return seen;
    }

    // Exactly one working window, unless the program has been asked to end.
    int working = 0;
    QStringList names;
    for (const QString &name : kWorkingWindows) {
        if (widgets::Form *form = shell::WindowRegistry::instance().find(name)) {
            if (form->isVisible()) {
                ++working;
                names << name;
            }
        }
    }
    if (working == 0) {
        // The learner ended the program (the menu's End, its close box): once every window has
        // gone (those under a message box go when it is answered), start it again.
        bool ending = true;
        for (const QString &name : kWorkingWindows + QStringList{u"sobre"_s, u"hatter"_s})
            ending = ending && !shell::WindowRegistry::instance().find(name);
        // A window closed under a box hands over once the box is answered: only a state that
        // lasts counts.
        if (!ending) {
            if (!m_noWorkingSince.isValid())
                m_noWorkingSince.start();
            else if (m_noWorkingSince.elapsed() > 1500)
                return u"no working window is open (for 1.5 seconds)"_s;
            return {};
        }
        m_noWorkingSince.invalidate();
        bool anyShown = false;
        for (QWidget *w : QApplication::topLevelWidgets())
            anyShown = anyShown || (qobject_cast<widgets::Form *>(w) && w->isVisible());
        if (!anyShown) {
            ++m_restarts;
            m_endingSince.invalidate();
            shell::openWindow(u"alap"_s);
        } else if (!m_endingSince.isValid()) {
            m_endingSince.start();
        } else if (m_endingSince.elapsed() > 2000) {
            return u"the program was asked to end, but its windows stay"_s;
        }
        return {};
    }
    m_noWorkingSince.invalidate();
    if (working > 1)
        return u"more than one working window is open: "_s + names.join(u", "_s);
    if (QString away = checkOnScreen(shell::WindowRegistry::instance().find(names.constFirst())); !away.isEmpty())
        return away;
    const QString unnamed = checkNamed();
    if (unnamed.isEmpty()) {
        m_unnamedSince.invalidate();
    } else if (!m_unnamedSince.isValid()) {
        m_unnamedSince.start();
    } else if (m_unnamedSince.elapsed() > 1000) {
        return unnamed + u" (for a second)"_s;
    }

    // Runs: no position twice, counts in range.
    if (auto *gap = qobject_cast<exercises::gap_fill::GapFillWindow *>(
            shell::WindowRegistry::instance().find(u"p01d3"_s))) {
        const auto &values = gap->values();
        if (values.currentItem < 0 || values.currentItem >= exercises::gap_fill::kSentenceCount)
            return u"gap fill: position %1 out of range"_s.arg(values.currentItem);
        if (values.askedCount < 0 || values.askedCount > exercises::gap_fill::kSentenceCount)
            return u"gap fill: %1 sentences asked"_s.arg(values.askedCount);
    }
    for (const QString &name : {u"p01d1"_s, u"p01d3"_s}) {
        widgets::Form *form = shell::WindowRegistry::instance().find(name);
        if (!form)
            continue;
        auto *transcript = form->findChild<QLabel *>(u"Label3"_s);
        const QString shown = name == u"p01d1"_s
                                  ? form->findChild<widgets::TextBox *>(u"Text1"_s)->text()
                                  : form->findChild<widgets::TextBox *>(u"Text2"_s)->text() + u'|'
                                        + form->findChild<widgets::TextBox *>(u"Text3"_s)->text();
        auto &[owner, run] = m_runs[form];
        if (owner != form) {
            owner = form;
            run = Run{};
        }
        const qsizetype length = transcript->text().size();
        if (length == 0 || length < run.transcriptLength)
            run.asked.clear();
        run.transcriptLength = length;
        if (shown == run.lastShown || shown == u"|"_s || shown.isEmpty())
            continue;
        run.lastShown = shown;
        // Exercise 3's Plus range holds one sentence twice (positions 2 and 14), so a position
        // is what must not come back, not its text.
        auto *gap = qobject_cast<exercises::gap_fill::GapFillWindow *>(form);
        const QString asked = gap ? shown + u" #"_s + QString::number(gap->values().currentItem) : shown;
        if (!run.asked.insert(asked).second)
            return name + u": asked twice in one run: "_s + asked;
    }
    return {};
}

// With no box up, the working window is where the learner can see it: shown, not minimised,
// exposed, and (where the hands can tell) mapped above the background. The window manager takes a
// moment to carry out a change, so only a state that lasts counts.
QString Monkey::checkOnScreen(QWidget *working)
{
    QString away;
    if (!QApplication::activeModalWidget() && widgets::messagesUp() == 0) {
        const QString name = working->objectName();
        // Where the hands can ask the window system, its view decides: Qt's own exposure is only
        // its report of it, and lags behind while the window manager maps a new window.
        if (working->windowState() & Qt::WindowMinimized)
            away = name + u" is minimised"_s;
        else if (m_options.onScreenCheck)
            away = m_options.onScreenCheck(working);
        else if (!working->windowHandle() || !working->windowHandle()->isExposed())
            away = name + u" is not exposed"_s;
    }
    if (away.isEmpty()) {
        m_offScreenSince.invalidate();
        return {};
    }
    if (!m_offScreenSince.isValid())
        m_offScreenSince.start();
    else if (m_offScreenSince.elapsed() > 1500)
        return u"the working window is not on the screen: "_s + away + u" (for 1.5 seconds)"_s;
    return {};
}

// Every window shown is named, on its title bar and to a screen reader (a minimised window's
// accessible name is its empty icon text).
QString Monkey::checkNamed()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
            continue;
        if (w->windowTitle().trimmed().isEmpty())
            return u"a window without a title is shown: "_s + describe(w);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(w);
        if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty())
            return u"a window without an accessible name is shown: "_s + describe(w);
    }
    return {};
}

QWidget *Monkey::targetWindow()
{
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal->isVisible() && chance(85))
        return modal;
    if (QWidget *active = QApplication::activeWindow(); active && active->isVisible() && chance(70))
        return active;
    const QList<QWidget *> shown = visibleTopLevels();
    return shown.isEmpty() ? nullptr : shown.at(pick(int(shown.size())));
}

QWidget *Monkey::randomControl(QWidget *window)
{
    QList<QWidget *> controls;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->window() != window || w->width() < 3 || w->height() < 3)
            continue;
        if (qobject_cast<QAbstractButton *>(w)) {
            controls << w << w << w; // buttons are what learners click most
        } else if (qobject_cast<QTextEdit *>(w) || qobject_cast<QLabel *>(w) || qobject_cast<QFrame *>(w)) {
            controls << w;
        }
    }
    return controls.isEmpty() ? window : controls.at(pick(int(controls.size())));
}

QString Monkey::randomText(int length)
{
    QString text;
    text.reserve(length);
    for (int k = 0; k < length; ++k) {
        const int roll = pick(20);
        if (roll == 0)
            text += u"  "_s;
        else if (roll == 1)
            text += QChar(0x00a0);
        else if (roll == 2)
            text += QChar(u'\n');
        else
            text += kTypedKeys.at(pick(int(kTypedKeys.size())));
    }
    return text.left(length);
}

QString Monkey::expectedAnswer(QWidget *window)
{
    const QString name = window->objectName();
    if (name == u"p01d1"_s) {
        const QString noun = window->findChild<widgets::TextBox *>(u"Text1"_s)->text();
        for (const auto &word : exercises::articles::wordTable())
            if (word.noun == noun)
                return word.article;
    } else if (name == u"p01d3"_s) {
        auto *gap = static_cast<exercises::gap_fill::GapFillWindow *>(window);
        const int k = gap->values().currentItem;
        if (k >= 0 && k < exercises::gap_fill::kSentenceCount)
            return exercises::gap_fill::sentences()[std::size_t(k)].answer;
    } else if (name == u"p01d2"_s) {
        static const QRegularExpression boxName(u"^Text1\\((\\d)\\)$"_s);
        QWidget *focus = window->focusWidget();
        const auto match = boxName.match(focus ? focus->objectName() : QString());
        if (match.hasMatch()) {
            const auto &q = exercises::picture_questions::pictureTable().at(std::size_t(match.captured(1).toInt()));
            const auto answers = exercises::picture_questions::expectedAnswers(q.reply, q.subject, q.pronoun, q.predicate);
            const QString forms[] = {answers.answerFull, answers.answerShort, answers.answerBare, answers.answerPronoun};
            return forms[pick(4)];
        }
    } else if (name == u"lex1"_s) {
        const auto &nouns = exercises::noun_pictures::nounPictures();
        return nouns.at(std::size_t(pick(int(nouns.size())))).noun;
    } else if (name == wordlists::kDrillWindow) {
        const wordlists::Question *asked = static_cast<wordlists::DrillWindow *>(window)->asked();
        if (asked && !asked->answers.isEmpty())
            return asked->answers.at(pick(int(asked->answers.size())));
    } else if (name == review::kReviewWindow) {
        const review::ReviewQuestion *asked = static_cast<review::ReviewWindow *>(window)->asked();
        if (asked && !asked->answers.isEmpty())
            return asked->answers.at(pick(int(asked->answers.size())));
    }
    return {};
}

QChar Monkey::randomAccessKey(QWidget *window)
{
    QString keys;
    static const QRegularExpression mnemonic(u"&([^&])"_s);
    auto collect = [&keys](const QString &caption) {
        for (const auto &m : mnemonic.globalMatch(caption))
            keys += m.captured(1).toLower();
    };
    for (auto *button : window->findChildren<QAbstractButton *>())
        if (button->isVisible())
            collect(button->text());
    if (auto *form = qobject_cast<QMainWindow *>(window))
        for (QAction *menu : form->menuBar()->actions())
            collect(menu->text());
    return keys.isEmpty() ? QChar(u'x') : keys.at(pick(int(keys.size())));
}

void Monkey::act()
{
    QWidget *window = targetWindow();
    if (!window) {
        m_lastAction = u"nothing to act on"_s;
        return;
    }
    const QString where = describe(window);
    const int roll = pick(1000);
    const int listShare = m_options.wordLists.isEmpty() ? 0 : 10; // of the thousand
    if (roll < 300) {
        QWidget *control = randomControl(window);
        m_lastAction = u"click "_s + describe(control);
        m_hands.click(control);
    } else if (roll < 430) {
        const QString text = randomText(1 + pick(chance(80) ? 3 : 30));
        m_lastAction = u"type into "_s + where;
        m_hands.type(window, text);
    } else if (roll < 520) {
        const QString answer = expectedAnswer(window);
        m_lastAction = u"answer \""_s + answer + u"\" in "_s + where;
        if (!answer.isEmpty())
            m_hands.type(window, input::keysForWord(answer));
        if (chance(70))
            m_hands.key(window, Qt::Key_Return, Qt::NoModifier, u"\r"_s);
    } else if (roll < 640) {
        const int kind = pick(3);
        if (kind == 0) {
            m_lastAction = u"Enter in "_s + where;
            m_hands.key(window, chance(80) ? Qt::Key_Return : Qt::Key_Enter, Qt::NoModifier, u"\r"_s);
        } else if (kind == 1) {
            const int count = 2 + pick(4);
            m_lastAction = u"%1 Enters at once in "_s.arg(count) + where;
            m_hands.burst(window, std::vector<std::pair<int, Qt::KeyboardModifiers>>(
                                      std::size_t(count), {Qt::Key_Return, Qt::NoModifier}));
        } else {
            m_lastAction = u"held Enter in "_s + where;
            m_hands.key(window, Qt::Key_Return, Qt::NoModifier, u"\r"_s);
            for (int k = pick(6); k >= 0; --k)
                m_hands.key(window, Qt::Key_Return, Qt::NoModifier, u"\r"_s, true);
        }
    } else if (roll < 740) {
        const QChar letter = randomAccessKey(window);
        const int key = letter.isDigit() ? Qt::Key_0 + letter.digitValue() : Qt::Key_A + (letter.unicode() - u'a');
        if (chance(40)) {
            m_lastAction = u"Alt+%1 and Enter at once in "_s.arg(letter) + where;
            m_hands.burst(window, {{key, Qt::AltModifier}, {Qt::Key_Return, Qt::NoModifier}});
        } else {
            m_lastAction = u"Alt+%1 in "_s.arg(letter) + where;
            m_hands.key(window, key, Qt::AltModifier, QString());
        }
    } else if (roll < 800) {
        const int kind = pick(4);
        static const int keys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Escape, Qt::Key_Space};
        static const char *names[] = {"Tab", "Shift+Tab", "Escape", "Space"};
        m_lastAction = QString::fromLatin1(names[kind]) + u" in "_s + where;
        m_hands.key(window, keys[kind], kind == 1 ? Qt::ShiftModifier : Qt::NoModifier,
                    kind == 3 ? u" "_s : kind == 2 ? u"\x1b"_s : QString());
    } else if (roll < 840) {
        const bool large = chance(m_options.largePastePercent);
        const int length = large ? m_options.maxPaste / 2 + pick(m_options.maxPaste / 2 + 1) : 1 + pick(chance(90) ? 40 : 5000);
        m_lastAction = u"paste %1 characters into "_s.arg(length) + where;
        m_hands.paste(window, randomText(length));
    } else if (roll < 880) {
        auto *form = qobject_cast<QMainWindow *>(window);
        QList<QAction *> items;
        if (form && !QApplication::activeModalWidget())
            for (QMenu *menu : form->menuBar()->findChildren<QMenu *>())
                for (QAction *item : menu->actions())
                    if (!item->isSeparator() && item->isEnabled())
                        items << item;
        if (items.isEmpty()) {
            m_lastAction = u"no menu item in "_s + where;
            return;
        }
        // The file dialog browses the machine's own files: the learner's lists come from the fixtures.
        items.removeIf([](const QAction *item) { return item->objectName() == u"mnuOpenList"_s; });
        if (items.isEmpty()) {
            m_lastAction = u"no menu item in "_s + where;
            return;
        }
        QAction *item = items.at(pick(int(items.size())));
        m_lastAction = u"menu item "_s + item->objectName() + u" of "_s + where;
        item->trigger();
    } else if (roll < 880 + listShare) {
        auto *menu = qobject_cast<widgets::Form *>(shell::WindowRegistry::instance().find(u"alap"_s));
        if (!menu || !menu->isVisible() || QApplication::activeModalWidget() || !shell::menuHooks().openFile) {
            m_lastAction = u"no lesson menu to open a word list from"_s;
            return;
        }
        const QString list = m_options.wordLists.at(pick(int(m_options.wordLists.size())));
        m_lastAction = u"open the word list "_s + list;
        shell::menuHooks().openFile(*menu, list);
    } else if (roll < 880 + listShare + 10) {
        // Help > About of whichever window the learner is in, as a learner reaches it
        auto *form = qobject_cast<QMainWindow *>(window);
        QAction *about = nullptr;
        if (form && !QApplication::activeModalWidget())
            for (QAction *item : form->menuBar()->findChildren<QAction *>())
                if (item->objectName().compare(u"mnuAbout"_s, Qt::CaseInsensitive) == 0 && item->isEnabled())
                    about = item;
        if (!about) {
            m_lastAction = u"no About item in "_s + where;
            return;
        }
        m_lastAction = u"Help > About of "_s + where;
        about->trigger();
    } else if (roll < 880 + listShare + 10 + 10) {
        // The About window's own controls: its logo, its notepad icon, OK
        widgets::Form *about = shell::WindowRegistry::instance().find(u"sobre"_s);
        if (!about || !about->isVisible() || QApplication::activeModalWidget()) {
            m_lastAction = u"no About window to click in"_s;
            return;
        }
        static const QStringList parts{u"Image1"_s, u"Image2"_s, u"Command1"_s};
        QWidget *part = about->findChild<QWidget *>(parts.at(pick(int(parts.size()))));
        if (!part || !part->isVisible()) {
            m_lastAction = u"no such part of the About window"_s;
            return;
        }
        m_lastAction = u"click "_s + describe(part);
        m_hands.click(part);
    } else if (roll < 880 + listShare + 20 + 10 * m_options.closeBoxPercent) {
        if (chance(10)) {
            m_lastAction = u"the window manager minimises "_s + where;
            m_hands.minimise(window);
            return;
        }
        m_lastAction = u"close box of "_s + where;
        m_hands.closeBox(window);
    } else {
        static const QString commits = u"'\";`-0=[]\\aeo"_s;
        const QString text(commits.at(pick(int(commits.size()))));
        m_lastAction = u"input method commits "_s + text + u" in "_s + where;
        m_hands.commit(window, text);

    }
}

} // namespace monkey
