// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// SHA-256, through libcrypto and without it: the same digest as Qt's for any length and any way
// the data is cut into pieces, since a word list's history hangs on it.
#include "platform/sha256.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QTest>

#include <thread>
#include <vector>

class Sha256Test : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { platform::Sha256::setLibcryptoAllowed(true); }

    // Lists are hashed on several threads at once; here, first of all, they open libcrypto together.
    void threadsAtOnce()
    {
        const QByteArray data(100000, 'k');
        const QByteArray expected = QCryptographicHash::hash(data, QCryptographicHash::Sha256);
        std::vector<QByteArray> digests(4);
        std::vector<std::thread> threads;
        for (QByteArray &digest : digests) {
            threads.emplace_back([&data, &digest] {
                platform::Sha256 hash;
                hash.addData(data);
                digest = hash.result();
            });
        }
        for (std::thread &thread : threads)
            thread.join();
        for (const QByteArray &digest : digests)
            QCOMPARE(digest, expected);
    }

    void knownDigest_data()
    {
        QTest::addColumn<bool>("libcrypto");
        QTest::addRow("without libcrypto") << false;
        QTest::addRow("libcrypto") << true;
    }
    void knownDigest()
    {
        QFETCH(bool, libcrypto);
        if (libcrypto && !platform::Sha256::hasLibcrypto())
            QSKIP("libcrypto cannot be opened here");
        platform::Sha256::setLibcryptoAllowed(libcrypto);
        platform::Sha256 empty;
        QCOMPARE(empty.result().toHex(), QByteArray("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
        platform::Sha256 abc;
        abc.addData("abc");
        QCOMPARE(abc.result().toHex(), QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    }

    // Lengths around the block (64) and padding (56) edges, and pieces of every size.
    void sameAsQt_data()
    {
        QTest::addColumn<bool>("libcrypto");
        QTest::addColumn<int>("length");
        for (const bool libcrypto : {false, true}) {
            for (const int length : {1, 55, 56, 57, 63, 64, 65, 119, 120, 128, 1000, 65536 + 17, 1 << 20})
                QTest::addRow("%s, %d bytes", libcrypto ? "libcrypto" : "without", length) << libcrypto << length;
        }
    }
    void sameAsQt()
    {
        QFETCH(bool, libcrypto);
        QFETCH(int, length);
        if (libcrypto && !platform::Sha256::hasLibcrypto())
            QSKIP("libcrypto cannot be opened here");
        platform::Sha256::setLibcryptoAllowed(libcrypto);
        QRandomGenerator random{quint32(length)};
        QByteArray data(length, Qt::Uninitialized);
        for (char &c : data)
            c = char(random.bounded(256));
        const QByteArray expected = QCryptographicHash::hash(data, QCryptographicHash::Sha256);

        platform::Sha256 whole;
        whole.addData(data);
        QCOMPARE(whole.result(), expected);

        platform::Sha256 pieces;
        for (qsizetype at = 0; at < data.size();) {
            const qsizetype piece = std::min<qsizetype>(random.bounded(1, 200), data.size() - at);
            pieces.addData(QByteArrayView(data).sliced(at, piece));
            at += piece;
        }
        QCOMPARE(pieces.result(), expected);
    }

};

QTEST_GUILESS_MAIN(Sha256Test)
#include "sha256_test.moc"
