#pragma once
// The toolkit's own texts (the buttons of message boxes, standard dialogs) in the
// program's interface language: the toolkit's translation files as the system installs
// them (Debian: qt6-translations-l10n), installed into the running application.
#include <QString>
#include <memory>

class QTranslator;

namespace platform {

class ToolkitTranslations {
public:
    ToolkitTranslations();
    ~ToolkitTranslations();
    ToolkitTranslations(const ToolkitTranslations&) = delete;
    ToolkitTranslations& operator=(const ToolkitTranslations&) = delete;

    // Installs the translations for the locale name ("de", "pt", "zh_CN") in place of
    // the ones before; false when the system has none for it, and the toolkit speaks
    // English.
    bool load(const QString& localeName);
    // The locale name whose translations are installed; "" for none.
    const QString& loaded() const { return loaded_; }

private:
    std::unique_ptr<QTranslator> translator_;
    QString loaded_;
};

}  // namespace platform
