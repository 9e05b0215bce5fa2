#pragma once

#include "platform/settingsstore.h"

#include <QString>

// Where the program keeps and finds its things. The running program uses forThisProcess(); tests hand in
// temporary directories.
struct Environment
{
    Settings::Root settingsRoot; // the root the settings key is created under
    QString lockDir;             // the single-instance lock's directory
    QString programPath;         // the running program file
    QString programDir;          // its directory: Readme.txt and the update's files live here

    static Environment forThisProcess();
    QString readmePath() const { return programDir + QLatin1String("/Readme.txt"); }
};
