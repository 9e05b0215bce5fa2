#pragma once

#include "httpfixture.h"
#include "platform/settingsstore.h"
#include "support/seams.h"
#include "update/updateservice.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QWidget>
#include <memory>

// A program directory with a running program, the settings of a program that has run before, a main window and
// an update service pointed at the local test server.
struct UpdateTestKit
{
    explicit UpdateTestKit(const QString &programName = QStringLiteral("Brelk.exe"))
    {
        t.env.programPath = t.env.programDir + QLatin1Char('/') + programName;
        write(programName, "old program");
        write(QStringLiteral("Readme.txt"), "old readme");
        Settings::CreateSettingsKey(t.env.settingsRoot, Settings::kKeyPath);
        setSetting(Settings::kUpDate, QStringLiteral("2024-01-01"));
        setSetting(Settings::kVersion, QStringLiteral("1,3"));
        setSetting(Settings::kDataVersion, QStringLiteral("16"));
        UpdateServer s;
        s.base = server.base();
        s.timeoutMs = 300;
        service = std::make_unique<UpdateService>(
            t.env, &mainWindow, [this] { readmeOpened.append(read(QStringLiteral("Readme.txt"))); }, s);
    }

    static QString folder() { return QStringLiteral("/projects/brelk/sprav/"); }
    void serve(const QString &file, const HttpFixture::Route &route) { server.serve(folder() + file, route); }
    void serve(const QString &file, const QByteArray &body) { server.serve(folder() + file, body); }

    QString path(const QString &name) const { return t.env.programDir + QLatin1Char('/') + name; }
    void write(const QString &name, const QByteArray &data) const
    {
        QFile f(path(name));
        f.open(QIODevice::WriteOnly);
        f.write(data);
    }
    QByteArray read(const QString &name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Every file of the program directory with its content.
    QMap<QString, QByteArray> files() const
    {
        QMap<QString, QByteArray> m;
        for (const QString &name :
             QDir(t.env.programDir).entryList(QDir::Files | QDir::Hidden | QDir::System))
            m.insert(name, read(name));
        return m;
    }
    QString setting(const QString &name) const
    {
        return Settings::ReadSetting(t.env.settingsRoot, Settings::kKeyPath, name).toString();
    }
    void setSetting(const QString &name, const QString &value) const
    {
        Settings::WriteSetting(t.env.settingsRoot, Settings::kKeyPath, name, value, Settings::TypeString);
    }
    QByteArray settingsFile() const
    {
        QFile f(Settings::Key::filePath(t.env.settingsRoot, Settings::kKeyPath));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    TempEnvironment t;
    HttpFixture server;
    QWidget mainWindow;
    MessageBoxSpy boxes;
    QList<QByteArray> readmeOpened; // the readme's content each time it was opened
    std::unique_ptr<UpdateService> service;
};
