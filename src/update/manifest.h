#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The update server's manifest: twelve fields, each ended by a comma or a line break, so they may stand one per
// line or several to a line.
//
//   "Версия", 1.4, 17
//   "Размер", 2100, "КБ"
//   "Изменения", "новые окна, исправления", "бункер и муравейник"
//   "Пауза", 0, 0
struct Manifest
{
    float ServerVersion = 0;      // field 2
    quint8 ServerDataVersion = 0; // field 3
    QString versionText;          // fields 2 and 3 as written, which the signature names
    QString dataText;
    qint16 size = 0;           // field 5
    QString unit;              // field 6
    QString programChanges;    // field 8
    QString dataChanges;       // field 9
    quint8 pausedNotice = 0;   // field 11: 1 = updates are paused for a while
    quint8 finishedNotice = 0; // field 12: 1 = no more updates will come

    // Largest manifest the program reads; a real one is a few hundred bytes.
    static constexpr qint64 kMaxBytes = 64 * 1024;

    // Empty when the text is too long, is not text, ends before the twelfth field, or a number field holds
    // something that is not a number of its type.
    static std::optional<Manifest> parse(const QByteArray &data);
};

// Reads the manifest's fields one by one. Leading blanks of a field are skipped; a text field may be enclosed in
// double quotes and then runs to the closing quote, commas included; a number ends at a blank, a comma or a line
// break and uses a period as its decimal separator; nothing between two delimiters is an empty field.
class ManifestReader
{
public:
    explicit ManifestReader(const QString &text) : m_text(text) {}

    std::optional<QString> readText();
    std::optional<double> readNumber(); // an empty field is 0
    std::optional<QString> readToken(); // a number field's text, unchecked
    bool atEnd() const { return m_pos >= m_text.size(); }

private:
    void skipBlanks();
    void skipDelimiter();
    bool atDelimiter() const;

    QString m_text;
    qsizetype m_pos = 0;
    bool m_afterComma = false; // a comma just ended a field, so one more (perhaps empty) field follows
};
