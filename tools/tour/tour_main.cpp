#include "tour.h"

#include "exercises/register_windows.h"
#include "platform/style.h"
#include "platform/guarded_application.h"
#include "platform/messages.h"
#include "platform/scene.h"
#include "shell/program_pictures.h"
#include "shell/window_registry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

// Shows each message as the real box does, photographs it and presses its OK.
class TourMessages final : public platform::Messages {
public:
    explicit TourMessages(Tour &tour) : m_tour(tour) {}

    void show(const QString &title, const QString &text, platform::MessageIcon icon, bool beep) override
    {
        const QString name = m_tour.pendingMessage().isEmpty() ? QStringLiteral("message")
                                                               : m_tour.pendingMessage();
        QTimer::singleShot(400, qApp, [this, name] {
            m_tour.shot(name);
            m_tour.messageCaptured();
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->accept();
        });
        m_real.show(title, text, icon, beep);
    }

private:
    Tour &m_tour;
    platform::QtMessages m_real;
};

} // namespace

void Tour::shot(const QString &name)
{
    wait(250);
    QScreen *screen = QGuiApplication::primaryScreen();
    const QPixmap picture = screen->grabWindow(0);
    const QString file = m_folder.filePath(QStringLiteral("%1-%2.png").arg(++m_step, 2, 10, QLatin1Char('0')).arg(name));
    picture.save(file);
    std::printf("%s\n", qPrintable(file));
}

void Tour::wait(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void Tour::type(QWidget *box, const QString &text)
{
    QTest::keyClicks(box, text);
}

void Tour::pressEnter(QWidget *widget)
{
    QTest::keyClick(widget, Qt::Key_Return);
}

void Tour::click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

// "--pictures DIR": one sheet per scene (colour, line drawing, grey at 1x and 3x) to look at.
static int savePictureSheets(const QDir &folder)
{
    int saved = 0;
    for (const auto &[name, scene] : exercises::allScenes()) {
        const QSize cell(240, 170);
        QImage sheet(cell.width() * 3 + 40, cell.height() + 20, QImage::Format_ARGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        int x = 10;
        for (auto variant : {platform::PictureVariant::Colour, platform::PictureVariant::Line,
                             platform::PictureVariant::Grey}) {
            painter.drawPixmap(x, 10, platform::renderScene(*scene, cell, 1.0, variant));
            painter.setPen(Qt::gray);
            painter.drawRect(x - 1, 9, cell.width() + 1, cell.height() + 1);
            x += cell.width() + 10;
        }
        painter.end();
        QString file = name;
        file.replace(QLatin1Char(' '), QLatin1Char('-'));
        sheet.save(folder.filePath(file + QStringLiteral(".png")));
        ++saved;
    }
    std::printf("%d picture sheets in %s\n", saved, qPrintable(folder.absolutePath()));
    return 0;
}

int main(int argc, char **argv)
{
    platform::GuardedApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: pitrenka_tour DIR | pitrenka_tour --pictures DIR\n");
        return 2;
    }
    if (QString::fromLatin1(argv[1]) == QLatin1String("--pictures") && argc > 2) {
        QDir folder(QString::fromLocal8Bit(argv[2]));
        folder.mkpath(QStringLiteral("."));
        return savePictureSheets(folder);
    }
    QApplication::setApplicationName(QStringLiteral("Pitrenka"));
    platform::installAppearance();
    QApplication::setWindowIcon(platform::sceneIcon(shell::programIconScene()));
    QApplication::setQuitOnLastWindowClosed(false);
    exercises::registerWindows(shell::WindowRegistry::instance());
    shell::WindowRegistry::instance().setOnEnd([] {});

    Tour tour{QDir(QString::fromLocal8Bit(argv[1]))};
    TourMessages messages(tour);
    platform::setMessages(&messages);
    QTimer::singleShot(0, &app, [&tour] {
        tourShell(tour);
        tourArticles(tour);
        tourPictureQuestions(tour);
        tourGapFill(tour);
        tourNounPictures(tour);
        QCoreApplication::exit(0);
    });
    const int result = QApplication::exec();
    platform::setMessages(nullptr);
    return result;
}
