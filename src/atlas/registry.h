#pragma once

#include "atlas/locationspec.h"

#include <QStringList>

namespace Atlas {

// The built-in place of a form name, or nullptr when that place has no data.
const LocationSpec *builtInSpec(const QString &formName);

// The form names of every built-in place, in the order of the list of places.
QStringList builtInForms();

} // namespace Atlas
