#pragma once
// One check for every name from outside (typed text, a list file, a web page, a setting,
// a tree node) before it becomes part of a path.
#include <QString>

namespace platform {

// True for a non-empty name without "/", "\", "..", NUL or control characters and
// without any of : * ? " < > |. A name that fails is treated like a missing file.
bool isSafeName(const QString& name);

// folder joined with a relative path of names separated by "\" or "/", each checked by
// isSafeName; "" when one of them fails (treated like a missing file). When 'names' is
// given, the path must consist of exactly that many names: a portfolio is one file name
// (1), a sector list a sector folder and a file name (2), so a name holding a separator
// never reaches into another folder.
QString safeJoin(const QString& folder, const QString& relative, int names = 0);

}  // namespace platform
