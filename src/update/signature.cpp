/*
 * Reads a minisign detached signature, checks it with libsodium against the BLAKE2b-512 hash of
 * bytes in memory or of a file, and hands back its trusted comment. Detached::parse only splits
 * and decodes the four lines. Detached::verify then makes two Ed25519 checks: one over the file
 * hash, and one over the signature joined with the comment. verify and verifyFile chain these
 * steps, and callers read the returned comment with ReleaseStamp::parse. libsodium is started
 * lazily by the first call that needs it.
 */
#include "update/signature.h"

#include <QFile>
#include <QStringList>
#include <sodium.h>

namespace Signature {

namespace {

constexpr int kKeyIdBytes = 8;
// Decoded key line: the two-byte "Ed" tag, the key id and the 32-byte key, 2 + 8 + 32 = 42 bytes.
constexpr qsizetype kPublicKeyBytes = 2 + kKeyIdBytes + crypto_sign_PUBLICKEYBYTES;
// Decoded signature line: the two-byte "ED" tag, the key id and the 64-byte signature, 2 + 8 + 64
// = 74 bytes.
constexpr qsizetype kSignatureBytes = 2 + kKeyIdBytes + crypto_sign_BYTES;
const QByteArray kUntrusted = QByteArrayLiteral("untrusted comment: ");
const QByteArray kTrusted = QByteArrayLiteral("trusted comment: ");

bool sodiumReady()
{
    // sodium_init returns 1 when libsodium is already started, so >= 0 accepts it. The static
    // keeps the first result for every later call.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Strict base64: the whole line decodes, with nothing left over.
std::optional<QByteArray> decode64(const QByteArray &line)
{
    const auto result = QByteArray::fromBase64Encoding(line, QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return std::nullopt;
    return *result;
}

} // namespace

bool isPublicKey(const QByteArray &publicKey)
{
    // Trimming lets a key line still carrying its line break pass. Only its shape is checked here,
    // not the key itself.
    const auto key = decode64(publicKey.trimmed());
    return key && key->size() == kPublicKeyBytes && key->startsWith("Ed");
}

std::optional<Detached> Detached::parse(const QByteArray &minisig)
{
    // The size cap comes before splitting, so a huge input is never split into lines.
    if (minisig.size() > kMaxBytes)
        return std::nullopt;
    QList<QByteArray> lines = minisig.split('\n');
    for (QByteArray &line : lines) {
        // Dropping '\r' lets a file with CRLF line ends match the prefixes and decode as base64.
        if (line.endsWith('\r'))
            line.chop(1);
    }
    // Four lines, perhaps followed by the final line break.
    while (lines.size() > 4 && lines.last().isEmpty())
        lines.removeLast();
    // For example, "u\ns\nt\ng\n" splits into five parts, the last one empty. The loop trims it to
    // four.
    if (lines.size() != 4 || !lines[0].startsWith(kUntrusted) || !lines[2].startsWith(kTrusted))
        return std::nullopt;
    const auto signature = decode64(lines[1]);
    const auto global = decode64(lines[3]);
    // Only the prehashed form is accepted: it is what minisign writes, and it lets a large file be checked
    // without holding it in memory.
    if (!signature || signature->size() != kSignatureBytes || !signature->startsWith("ED") || !global ||
        global->size() != crypto_sign_BYTES)
        return std::nullopt;
    Detached d;
    // Decoded bytes 2..9 are the key id, and bytes 10..73 are the signature.
    d.m_keyId = signature->mid(2, kKeyIdBytes);
    d.m_signature = signature->mid(2 + kKeyIdBytes);
    // The comment is kept as raw bytes, so the second check covers exactly what was signed.
    d.m_comment = lines[2].mid(kTrusted.size());
    d.m_globalSignature = *global;
    return d;
}

bool Detached::verify(const QByteArray &publicKey, const QByteArray &fileHash) const
{
    const auto key = decode64(publicKey.trimmed());
    // A key id other than the signature's fails before any cryptography. An empty hash from hash()
    // or hashFile() fails the length test.
    if (!sodiumReady() || !key || key->size() != kPublicKeyBytes || !key->startsWith("Ed") ||
        key->mid(2, kKeyIdBytes) != m_keyId || fileHash.size() != crypto_generichash_BYTES_MAX)
        return false;
    // pk points into key's buffer, which lives until this function returns.
    const auto *pk = reinterpret_cast<const unsigned char *>(key->constData() + 2 + kKeyIdBytes);
    if (crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(m_signature.constData()),
                                    reinterpret_cast<const unsigned char *>(fileHash.constData()),
                                    quint64(fileHash.size()), pk) != 0)
        return false;
    // The global signature covers the signature bytes followed by the comment, so a comment
    // changed on its own fails here.
    const QByteArray signedComment = m_signature + m_comment;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(m_globalSignature.constData()),
                                       reinterpret_cast<const unsigned char *>(signedComment.constData()),
                                       quint64(signedComment.size()), pk) == 0;
}

QByteArray hash(const QByteArray &data)
{
    if (!sodiumReady())
        return {};
    // Unkeyed hash (no key, length 0), 64 bytes long, the length Detached::verify demands.
    QByteArray out(crypto_generichash_BYTES_MAX, Qt::Uninitialized);
    crypto_generichash(reinterpret_cast<unsigned char *>(out.data()), size_t(out.size()),
                       reinterpret_cast<const unsigned char *>(data.constData()), quint64(data.size()),
                       nullptr, 0);
    return out;
}

QByteArray hashFile(const QString &path)
{
    QFile f(path);
    if (!sodiumReady() || !f.open(QIODevice::ReadOnly))
        return {};
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, crypto_generichash_BYTES_MAX);
    // Reading in 64 KiB pieces keeps memory use the same whatever the file's size.
    QByteArray chunk(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 n = f.read(chunk.data(), chunk.size());
        // A read error returns empty, which the callers treat as unreadable.
        if (n < 0)
            return {};
        if (n == 0)
            break;
        crypto_generichash_update(&state, reinterpret_cast<const unsigned char *>(chunk.constData()),
                                  quint64(n));
    }
    QByteArray out(crypto_generichash_BYTES_MAX, Qt::Uninitialized);
    crypto_generichash_final(&state, reinterpret_cast<unsigned char *>(out.data()), size_t(out.size()));
    return out;
}

std::optional<QString> verify(const QByteArray &publicKey, const QByteArray &data, const QByteArray &minisig)
{
    const std::optional<Detached> d = Detached::parse(minisig);
    if (!d || !d->verify(publicKey, hash(data)))
        return std::nullopt;
    return d->trustedComment();
}

std::optional<QString> verifyFile(const QByteArray &publicKey, const QString &path, const QByteArray &minisig)
{
    const std::optional<Detached> d = Detached::parse(minisig);
    if (!d)
        return std::nullopt;
    // The signature is parsed first, so a malformed one costs no file read.
    const QByteArray h = hashFile(path);
    if (h.isEmpty() || !d->verify(publicKey, h))
        return std::nullopt;
    return d->trustedComment();
}

} // namespace Signature

std::optional<ReleaseStamp> ReleaseStamp::parse(const QString &trustedComment)
{
    static const QStringList kKeys = {QStringLiteral("timestamp"), QStringLiteral("file"),
                                      QStringLiteral("version"), QStringLiteral("data"),
                                      QStringLiteral("expires")};
    // Exactly five tab-separated parts, in kKeys order. A value holding a tab yields extra parts
    // and is refused.
    const QStringList parts = trustedComment.split(QLatin1Char('\t'));
    if (parts.size() != kKeys.size())
        return std::nullopt;
    QStringList values;
    for (int i = 0; i < parts.size(); ++i) {
        const QString prefix = kKeys[i] + QLatin1Char(':');
        if (!parts[i].startsWith(prefix))
            return std::nullopt;
        values.append(parts[i].mid(prefix.size()));
    }
    ReleaseStamp s;
    bool ok = false;
    s.timestamp = values[0].toLongLong(&ok);
    // toLongLong fails on an empty or non-numeric value, and a negative time is refused as well.
    if (!ok || s.timestamp < 0)
        return std::nullopt;
    s.file = values[1];
    s.version = values[2];
    s.data = values[3];
    s.expires = QDate::fromString(values[4], Qt::ISODate);
    // Besides being a valid ISO date, the text must be exactly ten characters, the YYYY-MM-DD
    // form.
    if (s.file.isEmpty() || !s.expires.isValid() || values[4].size() != 10)
        return std::nullopt;
    return s;
}

QString ReleaseStamp::toString() const
{
    // The keys and their order are the ones parse reads back.
    return QStringLiteral("timestamp:%1\tfile:%2\tversion:%3\tdata:%4\texpires:%5")
        .arg(timestamp)
        .arg(file, version, data, expires.toString(Qt::ISODate));
}
