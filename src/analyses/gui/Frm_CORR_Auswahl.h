#pragma once
// The correlation dialog "Korrelation (Ermitteln von Ähnlichkeiten) von Aktien oder
// Indikatoren": one share against a portfolio list, a list against itself, or the
// indicators of one share against each other, over the N newest days; the result goes to
// the shared result list window. The runs read every share into series of their own (the
// list runs on the worker pool behind the progress window, which can cancel them), so the
// chart keeps its share.
#include <QDialog>
#include <QRadioButton>

#include "analyses/gui/AnalysesModules.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace analysesgui {
// An option button whose caption wraps over the lines of its box.
class WrappingOption : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};
}  // namespace analysesgui

class Frm_CORR_Auswahl : public QDialog {
    Q_OBJECT
public:
    Frm_CORR_Auswahl(const AnalysesModules& modules, AnalysesHost& host);

    // Texts, the day counts, the shares of DATA/Kurse (the current share chosen), the "^"
    // portfolio lists (the first chosen) and its symbols.
    void Form_Load();
    // Shows and hides the inputs of the chosen run.
    void Option_Click();
    // Loads the chosen portfolio's list; a missing list file keeps the list as it was.
    void Combo_Index_Click();
    // Runs the chosen correlation and shows its result (also after a run that stopped
    // with a message).
    void CMD_CORR_AUSFÜHREN_Click();

    QLabel* IMG_Header;
    QLabel* Label_DUM_Beschreibung;
    analysesgui::WrappingOption* Option_CORR_1DIM_AKTIEN;
    analysesgui::WrappingOption* Option_CORR_2DIM_AKTIEN;
    analysesgui::WrappingOption* Option_CORR_2DIM_INDIKATOREN;
    QLabel* Label_DUM_REF_AKTIE;
    QComboBox* Combo_Symbol;
    QLabel* Label_DUM_REF_PORTFOLIO;
    QComboBox* Combo_Index;
    QLabel* LBL_CORR_PERIODE;
    QLineEdit* TXT_CORR_PERIODE;
    QLabel* Label_DUM_ANZ_TAGE;
    QComboBox* Combo_ANZ_TAGE;
    QPushButton* CMD_CORR_AUSFÜHREN;
    QPushButton* CMD_CANCEL;

    // The symbols of the chosen list (Corr_Symbol_List) and its path.
    QStringList Corr_Symbol_List;
    QString Corr_List_File_Path;

signals:
    // "Abbruch" or the close box: its owner gives it up.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QString listPath() const;
    void showResult(const QString& resultText);

    AnalysesModules modules_;
    AnalysesHost& host_;
};
