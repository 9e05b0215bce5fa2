#include "platform/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <cmath>
#include <limits>

namespace Settings {

namespace {

// A store file larger than this is not ours; it reads as a key without values.
constexpr qint64 kMaxFileSize = 1 << 20;

QJsonObject readValues(const QString &file)
{
    QFile f(file);
    if (f.size() > kMaxFileSize || !f.open(QIODevice::ReadOnly))
        return {};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
    return doc.isObject() ? doc.object() : QJsonObject();
}

qint32 writeValues(const QString &file, const QJsonObject &values)
{
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        return StatusAccessDenied;
    f.write(QJsonDocument(values).toJson(QJsonDocument::Indented));
    return f.commit() ? StatusSuccess : StatusAccessDenied;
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
    QJsonObject values = readValues(key.fileName());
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
