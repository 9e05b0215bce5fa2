/*
 * Fills an Environment with the real machine settings root, the single-instance lock directory,
 * and this running program's file path and directory.
 */
#include "platform/environment.h"

#include "platform/singleinstance.h"

#include <QCoreApplication>

Environment Environment::forThisProcess()
{
    Environment env;
    env.settingsRoot = Settings::machineRoot();
    env.lockDir = SingleInstance::defaultLockDir();
    env.programPath = QCoreApplication::applicationFilePath();
    env.programDir = QCoreApplication::applicationDirPath();
    return env;
}
