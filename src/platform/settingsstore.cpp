#include "platform/settingsstore.h"

#include "platform/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <cmath>
#include <limits>

namespace Settings {

namespace {

// Far beyond anything this program writes, yet small enough to read at once: a bigger file is not ours.
constexpr qint64 kMaxFileSize = qint64(64) << 20;

enum class FileState
{
    Values,    // a JSON object: the key's values
    Nothing,   // no file, or an empty one: a key without values, and nothing to lose by writing
    Unreadable // something there that cannot be read as the key's values
};

FileState readValues(const QString &file, QJsonObject &values)
{
    values = QJsonObject();
    QFile f(file);
    if (!f.exists() || (QFileInfo(file).isFile() && f.size() == 0))
        return FileState::Nothing;
    if (f.size() > kMaxFileSize || !f.open(QIODevice::ReadOnly))
        return FileState::Unreadable;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return FileState::Unreadable;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (!doc.isObject())
        return FileState::Unreadable;
    values = doc.object();
    return FileState::Values;
}

QJsonObject readValues(const QString &file)
{
    QJsonObject values;
    readValues(file, values);
    return values;
}

// A file the store could not read may still matter to its owner: it moves aside under a name no earlier one
// has taken (Brelk.json.unreadable, then .unreadable.2 and on), and is never overwritten.
bool keepAside(const QString &file)
{
    for (int n = 1; n <= 100; ++n) {
        QString aside = file + QLatin1String(".unreadable");
        if (n > 1)
            aside += QLatin1Char('.') + QString::number(n);
        if (QFileInfo::exists(aside) || QFileInfo(aside).isSymLink())
            continue;
        return QFile::rename(file, aside);
    }
    return false;
}

qint32 writeValues(const QString &file, const QJsonObject &values)
{
    return AtomicFile::write(file, QJsonDocument(values).toJson(QJsonDocument::Indented))
               ? StatusSuccess
               : StatusAccessDenied;
}

// The conversion of a value to a 32-bit number: rounded half to even, nothing for what is not a number in range.
bool toNumber(const QVariant &value, qint32 &out)
{
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return false;
    const double r = std::nearbyint(d);
    if (r < std::numeric_limits<qint32>::min() || r > std::numeric_limits<qint32>::max())
        return false;
    out = static_cast<qint32>(r);
    return true;
}

} // namespace

Root machineRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString Key::filePath(const Root &root, const QString &keyPath)
{
    QStringList parts = keyPath.split(QLatin1Char('\\'));
    if (!parts.isEmpty() && parts.first().compare(QLatin1String("SOFTWARE"), Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    if (root.isEmpty() || parts.isEmpty())
        return {};
    for (const QString &p : parts) {
        if (p.isEmpty() || p == QLatin1String(".") || p == QLatin1String("..") ||
            p.contains(QLatin1Char('/')))
            return {};
    }
    return root + QLatin1Char('/') + parts.join(QLatin1Char('/')) + QLatin1String(".json");
}

Key::Key(const Root &root, const QString &keyPath)
{
    const QString file = filePath(root, keyPath);
    if (!file.isEmpty() && QFileInfo(file).isFile())
        m_file = file;
}

void CreateSettingsKey(const Root &root, const QString &keyPath)
{
    const QString file = Key::filePath(root, keyPath);
    if (file.isEmpty() || QFileInfo::exists(file))
        return;
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return;
    writeValues(file, QJsonObject());
}

qint32 WriteValue(const Key &key, const QString &valueName, qint32 valueType, const QVariant &value)
{
    if (!key.isOpen())
        return StatusNotFound;
    QJsonValue stored;
    if (valueType == TypeString) {
        stored = value.toString();
    } else if (valueType == TypeNumber) {
        qint32 n = 0;
        if (!toNumber(value, n))
            return StatusInvalidParameter;
        stored = n;
    } else {
        return StatusSuccess; // other types write nothing
    }
    QJsonObject values;
    if (readValues(key.fileName(), values) == FileState::Unreadable && !keepAside(key.fileName()))
        return StatusAccessDenied;
    values.insert(valueName, stored);
    return writeValues(key.fileName(), values);
}

void WriteSetting(const Root &root, const QString &keyPath, const QString &valueName, const QVariant &value,
                  qint32 valueType)
{
    const Key key(root, keyPath);
    if (key.isOpen())
        WriteValue(key, valueName, valueType, value);
}

qint32 ReadValue(const Key &key, const QString &valueName, QVariant &value)
{
    if (!key.isOpen())
        return StatusWrongType;
    const QJsonValue stored = readValues(key.fileName()).value(valueName);
    if (stored.isString()) {
        value = stored.toString();
        return StatusSuccess;
    }
    if (stored.isDouble()) {
        const double d = stored.toDouble();
        // Only a whole number in the 32-bit range is a number value; anything else is of another type.
        if (d == std::floor(d) && d >= std::numeric_limits<qint32>::min() &&
            d <= std::numeric_limits<qint32>::max()) {
            value = static_cast<qint32>(d);
            return StatusSuccess;
        }
    }
    return StatusWrongType;
}

QVariant ReadSetting(const Root &root, const QString &keyPath, const QString &valueName)
{
    QVariant value;
    ReadValue(Key(root, keyPath), valueName, value);
    return value;
}

} // namespace Settings
