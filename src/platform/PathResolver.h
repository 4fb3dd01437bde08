#pragma once
// File and folder names are matched without regard to letter case, component by
// component, so "DATA\KURSE\SAP.DE.csv" finds "DATA/Kurse/sap.de.csv".
#include <QString>

namespace platform {

// Turns the system's "\" separators into "/" (for paths only, never for data texts).
QString toSlashes(const QString& path);

// The on-disk path of 'path': every leading component that exists in some letter case
// is replaced by its existing spelling; the rest is kept as given. An exact match wins;
// otherwise the first match of the case-insensitively sorted listing.
QString resolvePath(const QString& path);

// Creates the folder (and its parents) where missing, reusing every component that
// already exists in another letter case. Returns the resolved folder path, or an empty
// string when it could not be created.
QString ensureFolder(const QString& path);

}  // namespace platform
