// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tour.h"
#include "walks.h"

#include "platform/guarded_application.h"
#include "widgets/messages.h"
#include "progress/record.h"
#include "widgets/scene.h"
#include "program/all_scenes.h"
#include "program/set_up.h"
#include "progress/progress_recorder.h"
#include "shell/window_registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>

#include <array>
#include <cstdio>

namespace {

// Outcome of reading the command line: either run, with a folder and the pictures flag, or stop,
// with an exit code and a message to print.
struct TourCommand {
    bool run = true;
    int exitCode = 0;
    QString message;
    bool pictures = false;
    QString folder;
};

// The caller prints the message to stdout when exitCode is 0 and to stderr otherwise.
TourCommand stopWith(int exitCode, const QString &message)
{
    TourCommand command;
    command.run = false;
    command.exitCode = exitCode;
    command.message = message;
    return command;
}

// Read before the application object, so that --help needs no display; the folder is made and
// tried before any window opens, so that a tour never runs only to save nothing.
TourCommand readTourCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Walks through every window of Pitrenka on the running X display (./run --tour starts a "
        "private one) and saves one PNG per step into DIR."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption pictures(QStringLiteral("pictures"),
                                      QStringLiteral("Instead, draw every picture in its three variants into DIR."));
    parser.addOption(pictures);
    parser.addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("Folder for the PNG files; made if missing."));
    const QString usage = QStringLiteral("Usage: pitrenka_tour [--pictures] DIR\n");
    // parse() rather than process(), so errors return an exit code here instead of Qt ending the
    // program.
    if (!parser.parse(arguments))
        return stopWith(2, QStringLiteral("pitrenka_tour: %1\n").arg(parser.errorText()) + usage);
    if (parser.isSet(help)) {
        const QString text = parser.helpText();
        // Drops the first line of Qt's help text, its own "Usage:" line, and puts this tool's
        // usage line in its place.
        return stopWith(0, usage + text.mid(text.indexOf(QLatin1Char('\n')) + 1));
    }
    if (parser.positionalArguments().size() != 1)
        return stopWith(2, QStringLiteral("pitrenka_tour: one folder expected\n") + usage);
    const QString folder = parser.positionalArguments().constFirst();
    // The probe's name template is filled in when it is opened. The file is removed when the probe
    // goes out of scope; opening it only shows that the folder is writable.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("XXXXXX.png")));
    if (!QDir().mkpath(folder) || !probe.open())
        return stopWith(1, QStringLiteral("pitrenka_tour: cannot write into %1\n").arg(folder));
    // Fields in declaration order: run, exitCode, message, pictures, folder.
    return {true, 0, {}, parser.isSet(pictures), folder};
}

// Shows each message as the real box does, photographs it and presses its OK.
class TourMessages final : public widgets::Messages {
public:
    explicit TourMessages(Tour &tour) : m_tour(tour) {}

    void show(const QString &title, const QString &text, widgets::MessageIcon icon, bool beep) override
    {
        // Without a pending expectMessage the screenshot is just named "message".
        const QString name = m_tour.pendingMessage().isEmpty() ? QStringLiteral("message")
                                                               : m_tour.pendingMessage();
        // Armed before the real box is shown. After 400 ms it photographs the screen, then accepts
        // the active modal widget if it is a QMessageBox.
        QTimer::singleShot(400, qApp, [this, name] {
            m_tour.shot(name);
            // Clears the name so that a later, unexpected box falls back to the default name.
            m_tour.messageCaptured();
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->accept();
        });
        m_real.show(title, text, icon, beep);
    }

    // Photographed as a message is, and answered with its default, No: the tour changes nothing.
    bool confirm(const QString &title, const QString &text) override
    {
        const QString name = m_tour.pendingMessage().isEmpty() ? QStringLiteral("question")
                                                               : m_tour.pendingMessage();
        QTimer::singleShot(400, qApp, [this, name] {
            m_tour.shot(name);
            m_tour.messageCaptured();
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->button(QMessageBox::No)->click();
        });
        return m_real.confirm(title, text);
    }

private:
    Tour &m_tour;
    widgets::QtMessages m_real;
};

} // namespace

// "--pictures DIR": one sheet per scene, its columns the colour, line and grey variants, its rows the
// picture at its own size on screens at 100 %, 200 % and 300 %, each drawn pixel for pixel as such a
// screen shows it.
static int savePictureSheets(const QDir &folder)
{
    constexpr std::array scales{1, 2, 3};
    constexpr int gap = 10;
    int saved = 0;
    for (const auto &[name, scene] : program::allScenes()) {
        const QSize size = scene->canvas.toSize();
        int height = gap;
        for (int scale : scales)
            height += size.height() * scale + gap;
        // Every column is as wide as the 3× picture. For example, a 100×80 scene gives
        // (300+10)*3+10 = 940 wide and 10+(80+10)+(160+10)+(240+10) = 510 high.
        QImage sheet((size.width() * scales.back() + gap) * 3 + gap, height, QImage::Format_ARGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        int y = gap;
        for (int scale : scales) {
            int x = gap;
            for (auto variant : {widgets::PictureVariant::Colour, widgets::PictureVariant::Line,
                                 widgets::PictureVariant::Grey}) {
                QPixmap picture = widgets::renderScene(*scene, size, scale, variant);
                // Ratio 1.0 draws the pixmap at its raw pixel size, so a scale-2 render covers
                // twice the area of scale 1.
                picture.setDevicePixelRatio(1.0);
                painter.drawPixmap(x, y, picture);
                painter.setPen(Qt::gray);
                // Grey frame drawn one pixel outside the picture.
                painter.drawRect(x - 1, y - 1, picture.width() + 1, picture.height() + 1);
                x += size.width() * scales.back() + gap;
            }
            y += size.height() * scale + gap;
        }
        painter.end();
        QString file = name;
        // Spaces in scene names become dashes in file names.
        file.replace(QLatin1Char(' '), QLatin1Char('-'));
        const QString path = folder.filePath(file + QStringLiteral(".png"));
        if (!sheet.save(path)) {
            std::fprintf(stderr, "pitrenka_tour: cannot write %s\n", qPrintable(path));
            // Stops at the first sheet that cannot be written; sheets already saved stay.
            return 1;
        }
        ++saved;
    }
    std::printf("%d picture sheets in %s\n", saved, qPrintable(folder.absolutePath()));
    return 0;
}

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int k = 0; k < argc; ++k)
        arguments << QString::fromLocal8Bit(argv[k]);
    // Arguments are read before the application object exists.
    const TourCommand command = readTourCommand(arguments);
    if (!command.run) {
        std::fputs(qPrintable(command.message), command.exitCode == 0 ? stdout : stderr);
        return command.exitCode;
    }
    const QDir folder(command.folder);

    platform::GuardedApplication app(argc, argv);
    // Picture mode returns before any set-up, window registration or progress record.
    if (command.pictures)
        return savePictureSheets(folder);
    program::setUpApplication();
    // Windows close between walks, and the tour must go on; it ends only through
    // QCoreApplication::exit.
    QApplication::setQuitOnLastWindowClosed(false);
    program::registerAllWindows(shell::WindowRegistry::instance());
    shell::WindowRegistry::instance().setOnEnd([] {});

    Tour tour{folder};
    TourMessages messages(tour);
    widgets::setMessages(&messages);
    // The tour plays into a record of its own, never the learner's.
    QTemporaryDir recordFolder;
    // Declared after recordFolder, so the record is destroyed before its folder is removed.
    progress::Record record(recordFolder.filePath(QStringLiteral("progress.sqlite")));
    progress::setRecord(&record);
    progress::startRecordingProgress();
    // Runs once the event loop has started. Order matters: tourPastWeeks seeds the record first,
    // and tourProgress shows mistakes made in earlier walks.
    QTimer::singleShot(0, &app, [&tour] {
        tourPastWeeks();
        tourShell(tour);
        tourArticles(tour);
        tourPictureQuestions(tour);
        tourGapFill(tour);
        tourNounPictures(tour);
        tourWordLists(tour);
        tourProgress(tour);
        tourReview(tour);
        QCoreApplication::exit(0);
    });
    const int result = QApplication::exec();
    // Unhooks the stack-owned messages and record before they are destroyed at return.
    widgets::setMessages(nullptr);
    progress::setRecord(nullptr);
    // A screenshot that could not be written makes the exit code 1 even when the event loop ended
    // with 0.
    return tour.failed() ? 1 : result;
}
