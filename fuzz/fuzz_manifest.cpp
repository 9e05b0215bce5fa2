// Any bytes as the update server's manifest.
#include "update/manifest.h"

#include <cmath>
#include <cstdlib>

// Any result is accepted, including no manifest at all.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<Manifest> m = Manifest::parse(bytes);
    // A manifest that parses must carry a finite server version; NaN or infinity aborts, so the
    // fuzzer keeps the input.
    if (m && !std::isfinite(m->ServerVersion))
        std::abort();
    return 0;
}
