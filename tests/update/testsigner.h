/*
 * Creates a fresh Ed25519 key pair with libsodium and turns it into a base64 public key line and
 * signature texts, so tests can sign data with a key they control. The constructor must run before
 * anything else, since it initialises libsodium and fills the key pair and a random eight-byte key
 * id. publicKey and sign both embed that id, so a signature matches only the public key of the
 * same instance. sign signs Signature::hash of the data, then signs that signature followed by the
 * comment text, which stamp can build as tab-separated fields.
 */
#pragma once

#include "update/signature.h"

#include <QByteArray>
#include <QString>
#include <sodium.h>

// A throwaway key pair that signs as minisign does by default (prehashed Ed25519, trusted comment).
class TestSigner
{
public:
    TestSigner()
    {
        // sodium_init returns 0 on first use and 1 when already initialised; only a negative value
        // is failure, so any number of signers can be created.
        if (sodium_init() < 0)
            qFatal("libsodium cannot start");
        m_pk.resize(crypto_sign_PUBLICKEYBYTES);
        m_sk.resize(crypto_sign_SECRETKEYBYTES);
        crypto_sign_keypair(reinterpret_cast<unsigned char *>(m_pk.data()),
                            reinterpret_cast<unsigned char *>(m_sk.data()));
        // A new random id per instance, so signers made in the same test never share an id.
        m_keyId.resize(8);
        randombytes_buf(m_keyId.data(), size_t(m_keyId.size()));
    }

    // The base64 line of the public key file.
    QByteArray publicKey() const { return QByteArray(QByteArray("Ed") + m_keyId + m_pk).toBase64(); }

    // Four lines: a free-text first line, base64 of "ED", the key id and the signature over the
    // hash, then the comment line, then base64 of a second signature over the first signature's
    // bytes followed by the comment bytes. This binds the comment to that exact signature.
    QByteArray sign(const QByteArray &data, const QString &trustedComment) const
    {
        const QByteArray signature = raw(Signature::hash(data));
        const QByteArray comment = trustedComment.toUtf8();
        return "untrusted comment: signature from a test key\n" +
               QByteArray(QByteArray("ED") + m_keyId + signature).toBase64() +
               "\ntrusted comment: " + comment + "\n" + raw(QByteArray(signature + comment)).toBase64() +
               "\n";
    }

    static QString stamp(const QString &file, const QString &version, const QString &data,
                         const QString &expires = QStringLiteral("2099-12-31"))
    {
        // The timestamp is fixed and the default expiry is far off, so a stamp made with defaults
        // does not go out of date between runs.
        return QStringLiteral("timestamp:1700000000\tfile:%1\tversion:%2\tdata:%3\texpires:%4")
            .arg(file, version, data, expires);
    }

private:
    QByteArray raw(const QByteArray &message) const
    {
        // crypto_sign_BYTES is 64; the buffer is fully written by crypto_sign_detached.
        QByteArray sig(crypto_sign_BYTES, Qt::Uninitialized);
        // The length out-parameter is null because a detached signature always has the fixed size
        // allocated above.
        crypto_sign_detached(reinterpret_cast<unsigned char *>(sig.data()), nullptr,
                             reinterpret_cast<const unsigned char *>(message.constData()),
                             quint64(message.size()),
                             reinterpret_cast<const unsigned char *>(m_sk.constData()));
        return sig;
    }

    QByteArray m_pk;
    // The secret key, in libsodium's layout; it never leaves this object except through
    // signatures.
    QByteArray m_sk;
    // Eight random bytes written into both the public key line and each signature.
    QByteArray m_keyId;
};
