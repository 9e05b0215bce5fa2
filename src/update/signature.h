#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>

// Detached Ed25519 signatures as minisign writes them by default:
//
//   untrusted comment: <anything>
//   <base64: "ED", 8-byte key id, 64-byte signature of the file's BLAKE2b-512 hash>
//   trusted comment: <text>
//   <base64: 64-byte signature of the signature above followed by the trusted comment's text>
//
// A public key is the base64 line of a minisign public key file: "Ed", the key id, the 32-byte key.
namespace Signature {

// Largest signature file read; a real one is about 300 bytes.
constexpr qint64 kMaxBytes = 4096;

// A signature of one file, read but not yet checked against any data.
class Detached
{
public:
    static std::optional<Detached> parse(const QByteArray &minisig);

    // True when the signature and its trusted comment were made by publicKey over the file whose BLAKE2b-512
    // hash is fileHash.
    bool verify(const QByteArray &publicKey, const QByteArray &fileHash) const;
    QString trustedComment() const { return QString::fromUtf8(m_comment); }

private:
    QByteArray m_keyId;
    QByteArray m_signature;
    QByteArray m_comment;
    QByteArray m_globalSignature;
};

// The BLAKE2b-512 hash the signature covers, of data in memory or of a file read in pieces; empty when the file
// cannot be read.
QByteArray hash(const QByteArray &data);
QByteArray hashFile(const QString &path);

// The trusted comment of a signature when minisig is a valid signature of the data by publicKey.
std::optional<QString> verify(const QByteArray &publicKey, const QByteArray &data, const QByteArray &minisig);
std::optional<QString> verifyFile(const QByteArray &publicKey, const QString &path,
                                  const QByteArray &minisig);

// Whether the text is a well-formed public key line.
bool isPublicKey(const QByteArray &publicKey);

} // namespace Signature

// What the publisher signed about a file, written in the trusted comment as
// "timestamp:<unix time>\tfile:<name>\tversion:<program version>\tdata:<data version>\texpires:<YYYY-MM-DD>".
struct ReleaseStamp
{
    qint64 timestamp = 0;
    QString file;
    QString version; // as the manifest writes it
    QString data;
    QDate expires;

    static std::optional<ReleaseStamp> parse(const QString &trustedComment);
    QString toString() const;
};
