// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every message of the program is a modal box with one OK button, a title and an icon kind; a
// recording double stands in for it in tests.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace widgets {

// The codes are the ones the lesson's texts use for the four kinds.
enum class MessageIcon { None, Stop, Exclamation, Information };

// What to do with changes not saved yet, asked before a window with them closes.
enum class UnsavedChoice { Save, Discard, Cancel };

class Messages {
public:
    virtual ~Messages() = default;
    // Blocks until the learner presses OK; beep sounds the system's default beep first.
    virtual void show(const QString &title, const QString &text, MessageIcon icon, bool beep) = 0;
    // A question with Yes and No, No the default; true when the learner answers Yes. A service
    // that cannot ask answers No, so nothing is done unasked.
    virtual bool confirm(const QString &, const QString &) { return false; }
    // Save, Discard or Cancel, Save the default. A service that cannot ask answers Cancel, so
    // that nothing is lost unasked.
    virtual UnsavedChoice askToSave(const QString &, const QString &) { return UnsavedChoice::Cancel; }
};

class QtMessages final : public Messages {
public:
    void show(const QString &title, const QString &text, MessageIcon icon, bool beep) override;
    bool confirm(const QString &title, const QString &text) override;
    UnsavedChoice askToSave(const QString &title, const QString &text) override;
};

struct RecordedMessage {
    QString title;
    QString text;
    MessageIcon icon = MessageIcon::None;
    bool beep = false;
    bool operator==(const RecordedMessage &) const = default;
};

class RecordingMessages final : public Messages {
public:
    void show(const QString &title, const QString &text, MessageIcon icon, bool beep) override
    {
        m_messages.push_back({title, text, icon, beep});
    }
    // Kept with the messages (no icon, no beep); answered with confirmAnswer.
    bool confirm(const QString &title, const QString &text) override
    {
        m_messages.push_back({title, text, MessageIcon::None, false});
        return confirmAnswer;
    }
    bool confirmAnswer = false;
    // Kept with the messages like a question; answered with unsavedAnswer.
    UnsavedChoice askToSave(const QString &title, const QString &text) override
    {
        m_messages.push_back({title, text, MessageIcon::Exclamation, false});
        return unsavedAnswer;
    }
    UnsavedChoice unsavedAnswer = UnsavedChoice::Cancel;
    const std::vector<RecordedMessage> &all() const { return m_messages; }
    const RecordedMessage &last() const { return m_messages.back(); }
    qsizetype count() const { return qsizetype(m_messages.size()); }
    bool isEmpty() const { return m_messages.empty(); }
    void clear() { m_messages.clear(); }

private:
    std::vector<RecordedMessage> m_messages;
};

// The message service in use; the real boxes unless a test or the tour installs another.
Messages &messages();
void setMessages(Messages *service); // nullptr restores the real boxes

// How many real message boxes are up; each runs its own event loop below the handler that showed it.
int messagesUp();

// Runs f at once when no message box is up; otherwise once the last box has been answered and the
// handlers below it have finished. Dropped when context is gone by then.
void afterMessages(QObject *context, std::function<void()> f);

// Shows a message: shorthand for messages().show(...).
void showMessage(const QString &title, const QString &text, MessageIcon icon, bool beep = false);

} // namespace widgets
