#pragma once

#include <QLocale>
#include <QString>

namespace vkm {

// Columns of the engineering caption table a caption language picks. Column 1 exists in the table but is
// empty and never chosen.
enum EngineeringCaptionLanguage : int { EngineeringCaptionsEnglish = 0, EngineeringCaptionsChinese = 2 };

// Identifiers run 0..EngineeringCaptionCount - 1; an identifier is the entry's position in the table.
inline constexpr int EngineeringCaptionCount = 144;

// The caption language of the engineering and advanced controls: Chinese for a Chinese (China) locale,
// English for every other locale (Chinese of other territories included).
int engineeringCaptionLanguage(const QLocale& locale);

// The caption of entry `id` in the column of `language`; empty for an id outside the table or a language
// that is neither English nor Chinese.
QString engineeringCaption(int id, int language);

} // namespace vkm
