// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A tiny tool built against the vocabulary library that KDE's trainers read and write KVTML with
// (Qt 5): it tells what the library reads in a file, writes a list of its own, and saves a file
// again, for the interop test to compare with what Pitrenka reads and writes.
//
//   kvtml_interop read FILE          one line per fact, tab-separated (see below)
//   kvtml_interop write FILE         a list with two lessons, comments and a picture
//   kvtml_interop resave FILE COPY   the file as the library writes it again
#include <KEduVocDocument>
#include <KEduVocExpression>
#include <KEduVocIdentifier>
#include <KEduVocLesson>
#include <KEduVocTranslation>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>
#include <QUrl>

#include <algorithm>

namespace {

QString field(QString text)
{
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.trimmed();
}

// A picture as the file names it: relative to the list's folder where it lies inside it.
QString picture(const QUrl &url, const QDir &folder)
{
    if (url.isEmpty())
        return QString();
    if (!url.isLocalFile())
        return url.toString();
    return folder.relativeFilePath(url.toLocalFile());
}

// "lesson NAME TEXTS": a lesson's own name and the first-language texts of its entries, sorted.
void printLessons(QTextStream &out, KEduVocContainer *container)
{
    for (KEduVocContainer *child : container->childContainers()) {
        QStringList texts;
        for (KEduVocExpression *entry : child->entries(KEduVocContainer::NotRecursive))
            texts << field(entry->translation(0)->text());
        texts.sort();
        out << "lesson\t" << field(child->name()) << '\t' << texts.join(QLatin1Char('|')) << '\n';
        printLessons(out, child);
    }
}

int read(const QString &path)
{
    KEduVocDocument document;
    if (document.open(QUrl::fromLocalFile(path), KEduVocDocument::FileOpenReadOnly) != KEduVocDocument::NoError) {
        QTextStream(stderr) << "cannot read " << path << '\n';
        return 1;
    }
    const QDir folder = QFileInfo(path).absoluteDir();
    QTextStream out(stdout);
    out << "title\t" << field(document.title()) << '\n';
    for (int i = 0; i < document.identifierCount(); ++i)
        out << "language\t" << i << '\t' << field(document.identifier(i).name()) << '\t'
            << document.identifier(i).locale() << '\n';
    QStringList entries;
    for (KEduVocExpression *entry : document.lesson()->entries(KEduVocContainer::Recursive)) {
        QStringList line{QStringLiteral("entry")};
        for (int i = 0; i < document.identifierCount(); ++i) {
            KEduVocTranslation *side = entry->translation(i);
            line << field(side->text()) << field(side->comment()) << picture(side->imageUrl(), folder);
        }
        entries << line.join(QLatin1Char('\t'));
    }
    entries.sort();
    for (const QString &line : entries)
        out << line << '\n';
    printLessons(out, document.lesson());
    return 0;
}

int write(const QString &path)
{
    KEduVocDocument document;
    document.setUrl(QUrl::fromLocalFile(path));
    document.setTitle(QStringLiteral("Állatok és ételek"));
    KEduVocIdentifier hungarian;
    hungarian.setName(QStringLiteral("Hungarian"));
    hungarian.setLocale(QStringLiteral("hu"));
    document.appendIdentifier(hungarian);
    KEduVocIdentifier english;
    english.setName(QStringLiteral("English"));
    english.setLocale(QStringLiteral("en"));
    document.appendIdentifier(english);
    const QDir folder = QFileInfo(path).absoluteDir();
    struct Word {
        const char *lesson;
        const char *hungarian;
        const char *english;
        const char *comment;
        const char *picture;
    };
    const Word words[] = {
        {"Állatok", "kutya", "dog", "háziállat", "pictures/kutya.png"},
        {"Állatok", "macska", "cat", "", ""},
        {"Ételek", "kenyér", "bread", "fehér vagy barna", ""},
    };
    for (const Word &word : words) {
        const QString name = QString::fromUtf8(word.lesson);
        KEduVocLesson *lesson = nullptr;
        for (KEduVocContainer *child : document.lesson()->childContainers()) {
            if (child->name() == name)
                lesson = static_cast<KEduVocLesson *>(child);
        }
        if (!lesson) {
            lesson = new KEduVocLesson(name, document.lesson());
            document.lesson()->appendChildContainer(lesson);
        }
        auto *entry = new KEduVocExpression(QStringList{QString::fromUtf8(word.hungarian), QString::fromUtf8(word.english)});
        entry->translation(0)->setComment(QString::fromUtf8(word.comment));
        if (*word.picture)
            entry->translation(0)->setImageUrl(QUrl::fromLocalFile(folder.absoluteFilePath(QString::fromUtf8(word.picture))));
        lesson->appendEntry(entry);
    }
    const KEduVocDocument::ErrorCode saved
        = document.saveAs(QUrl::fromLocalFile(path), KEduVocDocument::Kvtml, KEduVocDocument::FileIgnoreLock);
    return saved == KEduVocDocument::NoError ? 0 : 1;
}

int resave(const QString &path, const QString &copy)
{
    KEduVocDocument document;
    // Opened to be saved (a file opened read-only is never saved), without the lock file beside it.
    if (document.open(QUrl::fromLocalFile(path), KEduVocDocument::FileIgnoreLock) != KEduVocDocument::NoError)
        return 1;
    return document.saveAs(QUrl::fromLocalFile(copy), KEduVocDocument::Kvtml, KEduVocDocument::FileIgnoreLock)
            == KEduVocDocument::NoError
        ? 0
        : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const QString command = arguments.value(1);
    if (command == QLatin1String("read") && arguments.size() == 3)
        return read(arguments.at(2));
    if (command == QLatin1String("write") && arguments.size() == 3)
        return write(arguments.at(2));
    if (command == QLatin1String("resave") && arguments.size() == 4)
        return resave(arguments.at(2), arguments.at(3));
    QTextStream(stderr) << "usage: kvtml_interop read FILE | write FILE | resave FILE COPY\n";
    return 2;
}
