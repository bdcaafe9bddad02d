// The window's language: the translation of translations/ for it, built into
// the program, installed in the QCoreApplication (for tr and
// QCoreApplication::translate) and behind the hook of platform/translate.h
// (for the code without Qt).
#pragma once

#include "platform/language.h"

namespace curvefit {

// Installs the language's translation, replacing one installed before; the
// texts as written (Language::Source) install none. Call it once the
// QCoreApplication exists and before the window is made: a text already shown
// is not translated again.
void UseLanguage(Language language);

// The resource holding the translation of a language (":/i18n/curvefit_en.qm");
// empty for the texts as written.
const char* TranslationResource(Language language);

}  // namespace curvefit
