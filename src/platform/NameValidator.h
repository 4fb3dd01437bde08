#pragma once
// One check for every name from outside (typed text, a list file, a web page, a setting,
// a tree node) before it becomes part of a path.
#include <QString>

namespace platform {

// True for a non-empty name without "/", "\", "..", NUL or control characters and
// without any of : * ? " < > |. A name that fails is treated like a missing file.
bool isSafeName(const QString& name);

}  // namespace platform
