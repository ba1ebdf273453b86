// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Opens windows by their short names. Each name has a factory; the factory also owns the window
// values that outlive closing, so a reopened window is rebuilt in its design state and finds them
// again.
#pragma once

#include "widgets/form.h"

#include <QHash>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

namespace shell {

class WindowRegistry {
public:
    using Factory = std::function<std::unique_ptr<widgets::Form>()>;

    static WindowRegistry &instance();

    void add(const QString &name, Factory factory);
    bool has(const QString &name) const { return m_factories.contains(name); }

    // Loads the window if it is not open (building it and running its load handler) and shows
    // it; a window that is open is only brought to the front. Null for a name never registered.
    widgets::Form *open(const QString &name);

    // Builds a window ahead of its opening, hidden and not loaded, so that opening it later costs
    // only its load handler and showing it; for the splash to ready the menu while it waits.
    void prepare(const QString &name);

    // The open window of that name, or null.
    widgets::Form *find(const QString &name) const;

    // Ends the program at once: every window goes away and no close handler runs.
    void endProgram();

    // What ending does after the windows are gone; quits the event loop unless replaced.
    void setOnEnd(std::function<void()> onEnd) { m_onEnd = std::move(onEnd); }

    // For tests: every window gone without handlers, all factories (and their values) dropped.
    void clear();

private:
    void closeAllWithoutHandlers();
    void dropPrepared();

    QHash<QString, Factory> m_factories;
    QHash<QString, QPointer<widgets::Form>> m_open;
    QHash<QString, QPointer<widgets::Form>> m_prepared;
    std::function<void()> m_onEnd;
    bool m_dropsPreparedAtQuit = false;
};

// Shorthand for WindowRegistry::instance().open(name).
widgets::Form *openWindow(const QString &name);

} // namespace shell
