// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// SHA-256 through OpenSSL's libcrypto, opened when the first hash is made (so the start of the
// program never maps it) and fast wherever the processor has SHA instructions. A word list's
// identity in the record is a SHA-256 of its texts; without libcrypto Qt's own code gives the same
// digest more slowly, so a list keeps its history either way.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <memory>

class QCryptographicHash;
struct evp_md_ctx_st;

namespace platform {

class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256 &) = delete;
    Sha256 &operator=(const Sha256 &) = delete;

    void addData(QByteArrayView data);
    // The 32 bytes of the digest; the hash ends there.
    QByteArray result();

    // Whether libcrypto could be opened; tests turn it off to check the hash without it.
    static bool hasLibcrypto();
    static void setLibcryptoAllowed(bool allowed);

private:
    evp_md_ctx_st *m_context = nullptr; // libcrypto's; null where Qt's code hashes
    std::unique_ptr<QCryptographicHash> m_withoutLibcrypto;
};

} // namespace platform
