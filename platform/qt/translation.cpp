/*
 * Installs the chosen language's translation in the QCoreApplication and sends the Translate hook
 * through QCoreApplication::translate. UseLanguage first removes the hook and both earlier
 * translators, so a second call replaces the translations instead of adding to them; the
 * translators are owned by function-local statics so they stay alive while the application holds
 * them.
 */
#include "platform/qt/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "platform/translate.h"

namespace curvefit {

namespace {

std::unique_ptr<QTranslator>& Installed() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// Qt's own texts (the buttons of its file dialog), when the system has Qt's
// translations for the language.
std::unique_ptr<QTranslator>& InstalledQt() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::string TranslateWithQt(const char* context, const char* sourceText) {
    return QCoreApplication::translate(context, sourceText).toStdString();
}

// Uninstalls before freeing, so the application never keeps a pointer to a deleted translator.
void Remove(std::unique_ptr<QTranslator>& translator) {
    if (translator) QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

}  // namespace

const char* TranslationResource(Language language) {
    switch (language) {
        case Language::Source: return "";
        case Language::English: return ":/i18n/curvefit_en.qm";
        case Language::TraditionalChinese: return ":/i18n/curvefit_zh_TW.qm";
    }
    return "";
}

void UseLanguage(Language language) {
    // The hook is cleared first, so no Translate call reaches a translator that is being removed.
    SetTranslateHook(nullptr);
    Remove(Installed());
    Remove(InstalledQt());
    if (language == Language::Source) return;

    auto translator = std::make_unique<QTranslator>();
    // The program's translation is built into the program, so a failed load stops the program.
    if (!translator->load(QString::fromLatin1(TranslationResource(language))))
        qFatal("the translation %s is missing from the program", TranslationResource(language));
    QCoreApplication::installTranslator(translator.get());
    Installed() = std::move(translator);
    SetTranslateHook(&TranslateWithQt);

    if (language == Language::TraditionalChinese) {
        auto qt = std::make_unique<QTranslator>();
        // Qt's own translation is optional: when it does not load, nothing is installed and Qt's
        // texts stay as written.
        if (qt->load(QStringLiteral("qtbase_zh_TW"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            InstalledQt() = std::move(qt);
        }
    }
}

}  // namespace curvefit
