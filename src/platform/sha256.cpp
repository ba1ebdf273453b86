// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/sha256.h"

#include "platform/library_symbol.h"

#include <openssl/evp.h>

#include <QCryptographicHash>
#include <QLibrary>

#include <atomic>
#include <optional>

namespace platform {

namespace {

// The entry points used, resolved from the library when it is opened.
struct Libcrypto {
    decltype(&EVP_MD_CTX_new) newContext = nullptr;
    decltype(&EVP_MD_CTX_free) freeContext = nullptr;
    decltype(&EVP_sha256) sha256 = nullptr;
    decltype(&EVP_DigestInit_ex) begin = nullptr;
    decltype(&EVP_DigestUpdate) update = nullptr;
    decltype(&EVP_DigestFinal_ex) finish = nullptr;
};

std::atomic<bool> g_libcryptoAllowed{true};

// Opened once, by whichever thread hashes first: OpenSSL 3 as Debian 12 has it, or 1.1, whose
// digest functions are the same.
const Libcrypto *libcrypto()
{
    static const std::optional<Libcrypto> opened = []() -> std::optional<Libcrypto> {
        for (const char *version : {"3", "1.1"}) {
            QLibrary library(QStringLiteral("crypto"), QString::fromLatin1(version));
            Libcrypto api;
            if (resolveSymbol(library, "EVP_MD_CTX_new", api.newContext)
                && resolveSymbol(library, "EVP_MD_CTX_free", api.freeContext)
                && resolveSymbol(library, "EVP_sha256", api.sha256)
                && resolveSymbol(library, "EVP_DigestInit_ex", api.begin)
                && resolveSymbol(library, "EVP_DigestUpdate", api.update)
                && resolveSymbol(library, "EVP_DigestFinal_ex", api.finish))
                return api; // the library stays loaded when its QLibrary goes
        }
        return std::nullopt;
    }();
    return opened ? &*opened : nullptr;
}

} // namespace

Sha256::Sha256()
{
    if (const Libcrypto *api = g_libcryptoAllowed.load(std::memory_order_relaxed) ? libcrypto() : nullptr) {
        m_context = api->newContext();
        if (m_context && api->begin(m_context, api->sha256(), nullptr) != 1) {
            api->freeContext(m_context);
            m_context = nullptr;
        }
    }
    if (!m_context)
        m_withoutLibcrypto = std::make_unique<QCryptographicHash>(QCryptographicHash::Sha256);
}

Sha256::~Sha256()
{
    if (m_context)
        libcrypto()->freeContext(m_context);
}

void Sha256::addData(QByteArrayView data)
{
    // An update of a digest that has begun cannot fail: it allocates nothing.
    if (m_context)
        libcrypto()->update(m_context, data.data(), std::size_t(data.size()));
    else
        m_withoutLibcrypto->addData(data);
}

QByteArray Sha256::result()
{
    if (!m_context)
        return m_withoutLibcrypto->result();
    QByteArray digest(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    unsigned int length = 0;
    libcrypto()->finish(m_context, reinterpret_cast<unsigned char *>(digest.data()), &length);
    digest.truncate(qsizetype(length));
    return digest;
}

bool Sha256::hasLibcrypto()
{
    return libcrypto() != nullptr;
}

void Sha256::setLibcryptoAllowed(bool allowed)
{
    g_libcryptoAllowed.store(allowed, std::memory_order_relaxed);
}

} // namespace platform
