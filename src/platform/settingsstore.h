#pragma once

#include <QString>
#include <QVariant>

// The handbook's three persistent values live in a small registry-like store: a key holds named values, each a
// string (type 1) or a 32-bit number (type 4). On Linux a key is one JSON file under the user's XDG config
// directory; the registry's "SOFTWARE" hive is that directory itself, so "SOFTWARE\Vossik\Brelk" is the file
// ~/.config/Vossik/Brelk.json. Writes replace the file atomically: a write that fails (a full disk) leaves the
// file as it was. A file that is missing, unreadable or not a JSON object reads as a key without values, never as
// an error the user sees; before a write replaces such a file, it is kept aside as Brelk.json.unreadable.
namespace Settings {

// Stands in for the registry's predefined root key: the directory the key paths are resolved against.
using Root = QString;

// The user's XDG config directory.
Root machineRoot();

inline const QString kKeyPath = QStringLiteral("SOFTWARE\\Vossik\\Brelk");
inline const QString kUpDate = QStringLiteral("Up_Date");
inline const QString kVersion = QStringLiteral("Version");
inline const QString kDataVersion = QStringLiteral("Data_Version");
// "1" while the windows stay above others; missing or anything else is off.
inline const QString kStayOnTop = QStringLiteral("Stay_On_Top");

enum ValueType : qint32
{
    TypeString = 1,
    TypeNumber = 4
};

// Status codes as the registry gives them.
enum Status : qint32
{
    StatusSuccess = 0,
    StatusNotFound = 2,
    StatusAccessDenied = 5,
    StatusInvalidParameter = 87,
    StatusWrongType = -1,
};

// An open key: the file behind it. Values are read from and written to the file on every call, as a registry
// key's values live in the registry and not in the handle.
class Key
{
public:
    // Opens an existing key; isOpen() is false when the key was never created or its path is not usable.
    Key(const Root &root, const QString &keyPath);
    bool isOpen() const { return !m_file.isEmpty(); }
    QString fileName() const { return m_file; }

    // The file path a key path maps to, or empty for a path that could leave the root ("..", empty parts).
    static QString filePath(const Root &root, const QString &keyPath);

private:
    QString m_file;
};

void CreateSettingsKey(const Root &root, const QString &keyPath);
void WriteSetting(const Root &root, const QString &keyPath, const QString &valueName, const QVariant &value,
                  qint32 valueType);
qint32 WriteValue(const Key &key, const QString &valueName, qint32 valueType, const QVariant &value);
QVariant ReadSetting(const Root &root, const QString &keyPath, const QString &valueName);
qint32 ReadValue(const Key &key, const QString &valueName, QVariant &value);

} // namespace Settings
