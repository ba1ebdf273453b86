// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "x11_view.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>

namespace x11 {

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    // Waits at most five seconds; a tool that hangs, or is missing, gives an empty string, which
    // each caller reads as an unset property: an empty list or zero sizes.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(5000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString idOf(const QWidget *window)
{
    // Qt builds a new X window when a window that was created hidden changes its stay-on-top
    // flag before it is shown (the prepared lesson menu does); the widget keeps reporting the
    // first id, the QWindow knows the one the window manager sees.
    if (const QWindow *native = window->windowHandle())
        return QString::number(native->winId());
    return QString::number(window->winId());
}

// Every signed integer in the text, in order: "0, 0, 1920, 1050" gives 0, 0, 1920 and 1050.
QList<int> numbers(const QString &text)
{
    QList<int> values;
    static const QRegularExpression number(QStringLiteral("-?\\d+"));
    for (auto it = number.globalMatch(text); it.hasNext();)
        values << it.next().captured().toInt();
    return values;
}

// xprop prints "NAME(TYPE) = A, B"; this takes what follows the first "=", split at commas and
// trimmed. An unset property prints no "=", so the list comes back empty.
QStringList atomsAfterEquals(const QString &text)
{
    const int equals = text.indexOf(QLatin1Char('='));
    if (equals < 0)
        return {};
    QStringList atoms = text.mid(equals + 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString &atom : atoms)
        atom = atom.trimmed();
    return atoms;
}

} // namespace

QStringList netWmState(const QWidget *window)
{
    return atomsAfterEquals(run(QStringLiteral("xprop"), {QStringLiteral("-id"), idOf(window), QStringLiteral("_NET_WM_STATE")}));
}

QStringList allowedActions(const QWidget *window)
{
    return atomsAfterEquals(
        run(QStringLiteral("xprop"), {QStringLiteral("-id"), idOf(window), QStringLiteral("_NET_WM_ALLOWED_ACTIONS")}));
}

QList<qulonglong> motifHints(const QWidget *window)
{
    QList<qulonglong> values;
    for (const QString &field :
         atomsAfterEquals(run(QStringLiteral("xprop"), {QStringLiteral("-id"), idOf(window), QStringLiteral("_MOTIF_WM_HINTS")})))
        values << field.toULongLong(nullptr, 0);
    return values;
}

QRect frameGeometry(const QWidget *window)
{
    // xwininfo gives the client area without the frame; a field it lacks reads as 0.
    const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), idOf(window)});
    auto field = [&info](const QString &name) {
        const QRegularExpression re(name + QStringLiteral(":\\s*(-?\\d+)"));
        return re.match(info).captured(1).toInt();
    };
    const QRect client(field(QStringLiteral("Absolute upper-left X")), field(QStringLiteral("Absolute upper-left Y")),
                       field(QStringLiteral("Width")), field(QStringLiteral("Height")));
    const QList<int> extents = numbers(atomsAfterEquals(
        run(QStringLiteral("xprop"), {QStringLiteral("-id"), idOf(window), QStringLiteral("_NET_FRAME_EXTENTS")})).join(QLatin1Char(',')));
    if (extents.size() != 4)
        return client;
    // left, right, top, bottom
    return client.adjusted(-extents[0], -extents[2], extents[1], extents[3]);
}

QRect workArea()
{
    // _NET_WORKAREA holds x, y, width and height for each desktop; only the first four numbers are
    // used, and fewer than four give a null rectangle.
    const QList<int> values = numbers(atomsAfterEquals(
        run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")})).join(QLatin1Char(',')));
    return values.size() >= 4 ? QRect(values[0], values[1], values[2], values[3]) : QRect();
}

QRect screenGeometry()
{
    const QString info = run(QStringLiteral("xdpyinfo"), {});
    static const QRegularExpression dimensions(QStringLiteral("dimensions:\\s*(\\d+)x(\\d+)"));
    const auto match = dimensions.match(info);
    // The screen is taken to start at 0, 0; if xdpyinfo gives nothing, both sizes are 0.
    return {0, 0, match.captured(1).toInt(), match.captured(2).toInt()};
}

QString title(WId window)
{
    const QString text = run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window),
                                                       QStringLiteral("_NET_WM_NAME")});
    const int quote = text.indexOf(QLatin1Char('"'));
    // The text between the first and the last double quote; no quote means no title.
    return quote < 0 ? QString() : text.mid(quote + 1, text.lastIndexOf(QLatin1Char('"')) - quote - 1);
}

QList<qulonglong> stackingOrder()
{
    // "_NET_CLIENT_LIST_STACKING(WINDOW): window id # 0x1a00007, 0x1c00007"
    const QString text = run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    QList<qulonglong> ids;
    const int hash = text.indexOf(QLatin1Char('#'));
    if (hash < 0)
        return ids;
    for (const QString &field : text.mid(hash + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        ids << field.trimmed().toULongLong(nullptr, 0);
    return ids;
}

qulonglong nativeId(const QWidget *window)
{
    // Reads back the decimal number that idOf wrote, so it is the id of the window the window
    // manager sees.
    return idOf(window).toULongLong();
}

QString mapState(const QWidget *window)
{
    static const QRegularExpression state(QStringLiteral("Map State:\\s*(\\S+)"));
    return state.match(run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), idOf(window)})).captured(1);
}

// No parent is given, so the caller keeps the counter alive as long as it must count.
CloseRequests::CloseRequests(QWidget *window)
{
    window->installEventFilter(this);
}

bool CloseRequests::eventFilter(QObject *watched, QEvent *event)
{
    // Only spontaneous close events come from the window system; a close() called by the program
    // is not counted. The event is passed on as it was, so the window still takes or refuses it.
    if (event->type() == QEvent::Close && event->spontaneous())
        ++m_count;
    return QObject::eventFilter(watched, event);
}

bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // The condition is tested before the deadline, so one that already holds returns true even
    // with a timeout of 0; between tests, events run for 50 ms.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(50);
    }
    return true;
}

void pressKey(const QString &keysym)
{
    // xdotool's output and exit code are ignored; a press that did not happen shows only in what
    // the test then checks.
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), keysym});
}

QString keyboardLayout()
{
    const QString query = run(QStringLiteral("setxkbmap"), {QStringLiteral("-query")});
    static const QRegularExpression layout(QStringLiteral("^layout:\\s*(\\S+)"), QRegularExpression::MultilineOption);
    static const QRegularExpression variant(QStringLiteral("^variant:\\s*(\\S+)"), QRegularExpression::MultilineOption);
    const QString name = layout.match(query).captured(1);
    const QString variantName = variant.match(query).captured(1);
    // The layout and variant are joined by a space, the form that setKeyboardLayout reads: "hu"
    // and "qwerty" give "hu qwerty".
    return variantName.isEmpty() ? name : name + QLatin1Char(' ') + variantName;
}

bool setKeyboardLayout(const QString &layout)
{
    // The first word is the layout and the second the variant; further words are ignored.
    const QStringList parts = layout.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return false;
    QStringList arguments{QStringLiteral("-layout"), parts.front()};
    if (parts.size() > 1)
        arguments << QStringLiteral("-variant") << parts.at(1);
    // execute returns the exit code, or a negative value when setxkbmap could not be started, so
    // anything but 0 counts as refused.
    return QProcess::execute(QStringLiteral("setxkbmap"), arguments) == 0;
}

} // namespace x11
