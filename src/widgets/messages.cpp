// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/messages.h"

#include "widgets/form.h"
#include "widgets/message_width.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace widgets {

namespace {

QMessageBox::Icon toQtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

Messages *g_override = nullptr;
int g_up = 0;
std::vector<std::pair<QPointer<QObject>, std::function<void()>>> g_waiting;

// The window a box belongs to: the active one while it is shown and not closing, else none (the
// box then stands alone, above everything, rather than over a window that is going away).
QWidget *ownerForBox()
{
    QWidget *active = QApplication::activeWindow();
    if (!active || !active->isVisible())
        return nullptr;
    if (auto *form = qobject_cast<Form *>(active); form && form->isClosing())
        return nullptr;
    return active;
}

// Answers the box when its window is hidden, so that no modal box is ever left up unseen over a
// window the learner can no longer reach; what the learner typed stays where it was.
class CloseWithOwner : public QObject {
public:
    CloseWithOwner(QMessageBox *box, QWidget *owner) : QObject(box), m_box(box) { owner->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if ((event->type() == QEvent::Hide || event->type() == QEvent::Close) && m_box)
            m_box->done(QMessageBox::Ok);
        return false;
    }

private:
    QPointer<QMessageBox> m_box;
};

void runWaiting()
{
    if (g_up > 0)
        return;
    auto waiting = std::exchange(g_waiting, {});
    for (auto &[context, f] : waiting) {
        if (context)
            f();
    }
}

} // namespace

namespace {

// Runs a box built on the heap, over the window it belongs to (or none), and returns its answer.
// Heap and guard: a box must never be a stack object that a closing window deletes as its child
// while the box's own loop runs.
int runBox(QMessageBox *built, QWidget *owner)
{
    QPointer<QMessageBox> box = built;
    box->setTextFormat(Qt::PlainText);
    // The working windows stay on top of the desktop; the message must come above them.
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    keepTitleWhole(*box);
    if (owner)
        new CloseWithOwner(box, owner);
    ++g_up;
    const int answer = box->exec();
    --g_up;
    if (box)
        box->deleteLater();
    // A close or jump that came while the box was up runs once the handler that showed it is done.
    if (g_up == 0 && !g_waiting.empty())
        QTimer::singleShot(0, qApp, &runWaiting);
    return answer;
}

} // namespace

void QtMessages::show(const QString &title, const QString &text, MessageIcon icon, bool beep)
{
    if (beep)
        QApplication::beep();
    // The texts join paragraphs with CR LF; the box wants plain line feeds.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QWidget *owner = ownerForBox();
    auto *box = new QMessageBox(toQtIcon(icon), title, shown, QMessageBox::Ok, owner);
    box->setObjectName(QStringLiteral("messageBox"));
    box->setDefaultButton(QMessageBox::Ok);
    runBox(box, owner);
}

bool QtMessages::confirm(const QString &title, const QString &text)
{
    QWidget *owner = ownerForBox();
    auto *box = new QMessageBox(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, owner);
    box->setObjectName(QStringLiteral("questionBox"));
    box->setDefaultButton(QMessageBox::No);
    return runBox(box, owner) == QMessageBox::Yes;
}

UnsavedChoice QtMessages::askToSave(const QString &title, const QString &text)
{
    QWidget *owner = ownerForBox();
    auto *box = new QMessageBox(QMessageBox::Warning, title, text,
                                QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, owner);
    box->setObjectName(QStringLiteral("unsavedBox"));
    box->setDefaultButton(QMessageBox::Save);
    box->setEscapeButton(QMessageBox::Cancel);
    // A box answered because its window went away (see CloseWithOwner) saves nothing and loses nothing.
    switch (runBox(box, owner)) {
    case QMessageBox::Save:
        return UnsavedChoice::Save;
    case QMessageBox::Discard:
        return UnsavedChoice::Discard;
    default:
        return UnsavedChoice::Cancel;
    }
}

int messagesUp()
{
    return g_up;
}

void afterMessages(QObject *context, std::function<void()> f)
{
    if (g_up == 0) {
        f();
        return;
    }
    g_waiting.emplace_back(context, std::move(f));
}

Messages &messages()
{
    static QtMessages real;
    return g_override ? *g_override : real;
}

void setMessages(Messages *service)
{
    g_override = service;
}

void showMessage(const QString &title, const QString &text, MessageIcon icon, bool beep)
{
    messages().show(title, text, icon, beep);
}

} // namespace widgets
