/*
 * Chooses what a check offers from the server's versions and the installed ones. The highest
 * version ever installed acts as a floor the update may not go below.
 */
#include "update/updateplan.h"

#include <algorithm>

UpdatePlan UpdatePlan::decide(const Manifest &manifest, const LocalVersions &local)
{
    UpdatePlan p;
    const float floorVersion = std::max(local.version, local.highestVersion);
    const quint8 floorData = std::max(local.dataVersion, local.highestDataVersion);
    p.programNewer = manifest.ServerVersion > local.version;
    p.dataNewer = manifest.ServerDataVersion > local.dataVersion;
    // Checked first: a floor of 3.0 refuses a server version of 13.5, because 13.5 > 3.0 + 10.
    if (manifest.ServerVersion > floorVersion + kMaxStep) {
        p.verdict = TooFarAhead;
    } else if (!p.programNewer && !p.dataNewer) {
        p.verdict = NothingNewer;
    } else if (manifest.ServerVersion < floorVersion || manifest.ServerDataVersion < floorData) {
        p.verdict = Downgrade;
    } else {
        p.verdict = Offered;
    }
    return p;
}
