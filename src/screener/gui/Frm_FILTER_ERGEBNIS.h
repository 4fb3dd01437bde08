#pragma once
// The shared result window: every tabular result of the program (screener criteria,
// optimiser histories, correlations, candlestick hits) shows here as a list with columns
// that the user sorts by a click on a column header. Producers set the caption, the
// header text and the picture and hand over their result text; the window formats nothing.
#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;

class Frm_FILTER_ERGEBNIS : public QDialog {
    Q_OBJECT
public:
    explicit Frm_FILTER_ERGEBNIS(QWidget* parent = nullptr);

    QLabel* IMG_Typ;            // the picture beside the header text
    QLabel* Label_Header_Text;  // the explanation above the list
    QTreeWidget* ListView1;     // the table
    QPushButton* CMD_WEITER;    // "OK": hides the window
    // The hidden picture pool that producers copy into IMG_Typ.
    QLabel* IMG_Find;
    QLabel* IMG_Time;
    QLabel* IMG_Finance;

    // Replaces all columns and rows of ListView1 by those of the result text (lines ended
    // by CR LF, fields separated by commas, the first line naming the columns). Each
    // column is 150 twips wide per character of its name, trailing blanks included. The
    // rows stand in the text's order, without a sort arrow.
    void Fill_ListView_From_CSV_Ergebnis(const QString& text);

    // A click on a column header: sorts the rows by that column. The direction is one
    // setting of the list: every click reverses it, whatever column it hits.
    void ListView1_ColumnClick(int column);

signals:
    // The user closed the window with its close box; its owner destroys it then.
    void closedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Qt::SortOrder sortOrder_ = Qt::DescendingOrder;  // the first click sorts ascending
};
