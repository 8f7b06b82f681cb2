#pragma once

#include "base/result.h"

#include <QLocale>
#include <QString>

namespace vkm {

// The language set the user chose last (1..3), kept between starts in the user's config folder.

// The set to start in: the remembered one; on the very first start set 1 (Chinese) for a Chinese locale
// and set 2 (English) otherwise. A remembered value outside 1..3 counts as none.
int startingSetNumber(const QLocale& locale);

// Keeps `setNumber` for the next start; a failure when the config file cannot be written.
Result<> rememberSetNumber(int setNumber);

// The file that keeps the choice.
QString languageChoiceFile();

} // namespace vkm
