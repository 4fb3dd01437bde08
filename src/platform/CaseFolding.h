#pragma once
// Texts compared without regard to letter case as Unicode's full case folding has it (the
// C and F mappings of CaseFolding.txt): a letter that folds to several, as "ß" and "ẞ" to
// "ss", counts as those letters, so "GRÖSSER", "GRÖẞER" and "größer" are one text. Qt's
// own comparison without case folds letter by letter (the simple folding), in which "SS"
// and "ß" differ.
#include <QString>

namespace platform {

// The text fully case folded (each code point by its F mapping where it has one, else by its
// C mapping); an unpaired surrogate stays as it stands.
QString fullCaseFolded(const QString& text);

// The two texts are the same once fully case folded.
bool sameFullyFolded(const QString& a, const QString& b);

}  // namespace platform
