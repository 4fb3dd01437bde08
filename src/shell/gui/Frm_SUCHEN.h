#pragma once
// The search dialog "Suchen nach ...": a search text and the choice of what it is (a
// company name, a symbol, a sector text). The search itself is marketdata::ShareSearch;
// the dialog stays open after a share was found and is removed when it is closed.
#include <QDialog>
#include <array>

class FileServices;
class LanguageTexts;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace marketdata {
class ShareSearch;
}

struct SearchWindowModules {
    FileServices& files;
    const LanguageTexts& texts;
    marketdata::ShareSearch& search;
};

class Frm_SUCHEN : public QDialog {
    Q_OBJECT
public:
    explicit Frm_SUCHEN(const SearchWindowModules& modules);

    // The load: language texts, centred on the screen.
    void Form_Load();
    void Apply_Language_Texts_Frm_SUCHEN(const QString& languageFilePath);

    std::array<QRadioButton*, 3> Option_SUCHKRITERIUM{};
    QLineEdit* Suchtext;
    QPushButton* CMD_Search;
    QPushButton* CMD_Cancel;
    QLabel* Label_Such_Beschreibung;
    QLabel* Label_DUM_Suchtext;
    QLabel* IMG_Search;

    void CMD_Search_Click();

signals:
    // Closed by Cancel, its close box or a confirmed sector search; it is removed.
    void closed();

private:
    SearchWindowModules modules_;
    QButtonGroup* criteria_;
};
