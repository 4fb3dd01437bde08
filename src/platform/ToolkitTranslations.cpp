/*
 * Keeps at most one toolkit translator installed in the application and owns it, replacing it on
 * each load.
 */
#include "platform/ToolkitTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

ToolkitTranslations::ToolkitTranslations() = default;

ToolkitTranslations::~ToolkitTranslations() {
    // The translator is removed from the application before the owning pointer deletes it.
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
}

bool ToolkitTranslations::load(const QString& localeName) {
    // The old translator goes first, so a failed load leaves none installed and loaded() empty,
    // and the toolkit falls back to English.
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
    translator_.reset();
    loaded_.clear();
    auto translator = std::make_unique<QTranslator>();
    if (localeName.isEmpty() || !translator->load(QLocale(localeName), QStringLiteral("qtbase"), QStringLiteral("_"),
                                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    // Windows that are open get a language-change event and retranslate themselves.
    QCoreApplication::installTranslator(translator.get());
    translator_ = std::move(translator);
    loaded_ = localeName;
    return true;
}

}  // namespace platform
