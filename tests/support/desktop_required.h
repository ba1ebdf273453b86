// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A desktop test that cannot run where it is started. Run by hand it is skipped (exit code 77,
// which ctest counts as skipped); where PITRENKA_REQUIRE_DESKTOP=1 is set, as ./test and CI set
// it, it fails and names what is missing, so that a test that never ran is never read as passed.
#pragma once

#include <QApplication>
#include <QString>
#include <QTest>

namespace desktop {

inline constexpr int kSkipExitCode = 77;

// What the running X session lacks for the desktop tests (X11, a window manager, the X tools the
// tests read it with), or an empty string.
QString missingX11();

bool required();
void noteSkipped();
// The program's exit code from qExec's: the skip code when every test was skipped for a lack.
int exitCode(int testResult);

} // namespace desktop

// In init or initTestCase, or in a test function: stops the test here when something is missing.
#define REQUIRE_DESKTOP(missing)                                                                      \
    do {                                                                                              \
        const QString lack_ = (missing);                                                              \
        if (!lack_.isEmpty()) {                                                                       \
            if (desktop::required())                                                                  \
                QFAIL(qPrintable(QStringLiteral("cannot run here; it needs ") + lack_));              \
            desktop::noteSkipped();                                                                   \
            QSKIP(qPrintable(QStringLiteral("needs ") + lack_));                                      \
        }                                                                                             \
    } while (false)

#define DESKTOP_TEST_MAIN(TestObject)                                                                 \
    int main(int argc, char **argv)                                                                   \
    {                                                                                                 \
        QApplication app(argc, argv);                                                                 \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                      \
        TestObject test;                                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                                    \
        return desktop::exitCode(QTest::qExec(&test, argc, argv));                                    \
    }
