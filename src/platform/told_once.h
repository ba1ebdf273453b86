// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A problem with a file the program keeps, told to the learner once: the first one reported is
// kept, the first take hands it out, and every later take is empty.
#pragma once

#include <QString>

namespace platform {

class ToldOnce {
public:
    void report(const QString &text)
    {
        if (m_text.isEmpty())
            m_text = text;
    }

    QString take()
    {
        if (m_taken)
            return {};
        m_taken = !m_text.isEmpty();
        return m_text;
    }

private:
    QString m_text;
    bool m_taken = false;
};

} // namespace platform
