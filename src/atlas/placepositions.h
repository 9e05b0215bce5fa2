#pragma once

#include "platform/settingsstore.h"

#include <QPoint>
#include <QString>
#include <map>
#include <optional>

// Where the player left each place window: kept for the run and, once a settings root is given, in the settings
// file, one value per place, so a window reopens there in later runs too.
class PlacePositions
{
public:
    void setSettingsRoot(const Settings::Root &root) { m_root = root; }
    std::optional<QPoint> find(const QString &formName) const;
    void remember(const QString &formName, const QPoint &topLeft);

    // The settings value that holds a place window's position, as "left,top" in screen pixels.
    static QString valueName(const QString &formName);

private:
    std::optional<Settings::Root> m_root;
    std::map<QString, QPoint> m_positions;
};
