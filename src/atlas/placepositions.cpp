#include "atlas/placepositions.h"

#include <QStringList>

QString PlacePositions::valueName(const QString &formName)
{
    return formName + QStringLiteral("_Pos");
}

std::optional<QPoint> PlacePositions::find(const QString &formName) const
{
    const auto it = m_positions.find(formName);
    if (it != m_positions.end())
        return it->second;
    if (!m_root)
        return std::nullopt;
    // The file is the player's to edit: anything but two whole numbers is no position.
    const QStringList parts = Settings::ReadSetting(*m_root, Settings::kKeyPath, valueName(formName))
                                  .toString()
                                  .split(QLatin1Char(','));
    if (parts.size() != 2)
        return std::nullopt;
    bool leftOk = false;
    bool topOk = false;
    const int left = parts.at(0).trimmed().toInt(&leftOk);
    const int top = parts.at(1).trimmed().toInt(&topOk);
    if (!leftOk || !topOk)
        return std::nullopt;
    return QPoint(left, top);
}

void PlacePositions::remember(const QString &formName, const QPoint &topLeft)
{
    m_positions[formName] = topLeft;
    if (!m_root)
        return;
    // Settings that cannot be written are not the player's concern: the position still holds for this run.
    const Settings::Key key(*m_root, Settings::kKeyPath);
    const QString text = QString::number(topLeft.x()) + QLatin1Char(',') + QString::number(topLeft.y());
    Settings::WriteValue(key, valueName(formName), Settings::TypeString, text);
}
