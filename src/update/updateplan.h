#pragma once

#include "update/manifest.h"

#include <QString>

// The versions on this computer: the ones installed now, and the highest ever installed, below which no update
// may take the program back.
struct LocalVersions
{
    float version = 0;
    quint8 dataVersion = 0;
    float highestVersion = 0;
    quint8 highestDataVersion = 0;
};

// What a check offers, decided from the manifest and the local versions alone.
struct UpdatePlan
{
    // A program version further than this above the highest installed is no real release.
    static constexpr float kMaxStep = 10.0f;

    enum Verdict
    {
        NothingNewer, // the window shows, "Обновить" stays disabled
        Offered,      // "Обновить" is enabled
        Downgrade,    // newer in one version but lower than what was once installed in the other: not offered
        TooFarAhead,  // a version past any plausible release: the check is refused
    };

    Verdict verdict = NothingNewer;
    bool programNewer = false; // the readme is replaced too
    bool dataNewer = false;

    bool offered() const { return verdict == Offered; }

    static UpdatePlan decide(const Manifest &manifest, const LocalVersions &local);
};
