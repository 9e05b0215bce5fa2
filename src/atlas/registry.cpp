#include "atlas/registry.h"

#include <map>

// Each data file defines one function named after its form.
#define PLACE(form) Atlas::LocationSpec form();
namespace Places {
#include "atlas/data/places.def"
}
#undef PLACE

namespace Atlas {

namespace {

struct Entry
{
    const char *formName;
    LocationSpec (*build)();
};

#define PLACE(form) Entry{#form, &Places::form},
const Entry kPlaces[] = {
#include "atlas/data/places.def"
};
#undef PLACE

// The tables are built once, on first use, and live for the run.
const std::map<QString, LocationSpec> &places()
{
    static const std::map<QString, LocationSpec> built = [] {
        std::map<QString, LocationSpec> m;
        for (const Entry &e : kPlaces)
            m.emplace(QString::fromLatin1(e.formName), e.build());
        return m;
    }();
    return built;
}

} // namespace

const LocationSpec *builtInSpec(const QString &formName)
{
    const auto &m = places();
    const auto it = m.find(formName);
    return it == m.end() ? nullptr : &it->second;
}

QStringList builtInForms()
{
    QStringList names;
    for (const Entry &e : kPlaces)
        names.append(QString::fromLatin1(e.formName));
    return names;
}

} // namespace Atlas
