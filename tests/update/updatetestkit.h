#pragma once

#include "httpfixture.h"
#include "platform/settingsstore.h"
#include "support/seams.h"
#include "testsigner.h"
#include "update/form_update.h"
#include "update/manifest.h"
#include "update/updateservice.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTest>
#include <QWidget>
#include <memory>

// A program directory with a running program, the settings of a program that has run before, a main window and
// an update service pointed at the local test server, whose files are signed with a throwaway key: every file
// served through serve() gets a valid signature beside it for the release the last manifest describes.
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
        s.publicKey = signer.publicKey();
        s.transfer.silenceMs = 300;
        s.transfer.deadlineMs = 5000;
        s.transfer.rateWindowMs = 2000;
        s.transfer.minBytesPerSecond = 100;
        serverSettings = s;
        service = std::make_unique<UpdateService>(
            t.env, &mainWindow, [this] { readmeOpened.append(read(QStringLiteral("Readme.txt"))); }, s);
    }

    static QString folder() { return QStringLiteral("/projects/brelk/sprav/"); }
    void serve(const QString &file, const HttpFixture::Route &route)
    {
        server.serve(folder() + file, route);
        signedBodies.insert(file, route.body);
        if (file == QLatin1String("update.txt")) {
            // The release's versions as the manifest writes them.
            ManifestReader r(QString::fromUtf8(route.body));
            r.readText();
            version = r.readToken().value_or(QString());
            dataVersion = r.readToken().value_or(QString());
        }
        for (auto it = signedBodies.cbegin(); it != signedBodies.cend(); ++it)
            serveSignature(it.key(),
                           signer.sign(it.value(), TestSigner::stamp(it.key(), version, dataVersion)));
    }
    void serve(const QString &file, const QByteArray &body) { serve(file, HttpFixture::Route(200, body)); }
    void serveUnsigned(const QString &file, const HttpFixture::Route &route)
    {
        server.serve(folder() + file, route);
        signedBodies.remove(file);
        server.serve(folder() + file + QStringLiteral(".minisig"), HttpFixture::Route(404, "not found"));
    }
    void serveSignature(const QString &file, const QByteArray &minisig)
    {
        server.serve(folder() + file + QStringLiteral(".minisig"), minisig);
    }

    // Starts a check and waits until it has shown its window or its error.
    void check()
    {
        service->check();
        (void)QTest::qWaitFor(
            [this] {
                return !service->window() || (service->window()->isVisible() && !service->window()->isBusy());
            },
            10000);
    }
    // A fresh service for the same directory and settings, as at the next start.
    void restart(const UpdateServer &s)
    {
        service = std::make_unique<UpdateService>(
            t.env, &mainWindow, [this] { readmeOpened.append(read(QStringLiteral("Readme.txt"))); }, s);
    }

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
    TestSigner signer;
    HttpFixture server;
    UpdateServer serverSettings;
    QMap<QString, QByteArray> signedBodies;
    QString version;
    QString dataVersion;
    QWidget mainWindow;
    MessageBoxSpy boxes;
    QList<QByteArray> readmeOpened; // the readme's content each time it was opened
    std::unique_ptr<UpdateService> service;
};
