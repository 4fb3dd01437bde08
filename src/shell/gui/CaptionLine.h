#pragma once
// A one-line label whose blanks have a width of their own. The main window's caption line
// under the function pictures pushes each name under its picture with runs of blanks; in
// a font whose blanks are wider or narrower than the designed font's, the names would
// drift away from their pictures, so the line draws every blank with the width that puts
// the designed names under the picture centres.
#include <QLabel>
#include <vector>

class CaptionLine : public QLabel {
    Q_OBJECT
public:
    explicit CaptionLine(const QString& text, QWidget* parent = nullptr);
    void setBlankWidth(qreal width);
    // The width the line takes as it is drawn, margins included.
    qreal drawnWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal blankWidth_ = -1;  // below 0: the font's own
};

// The blank width that puts the centre of each name of 'line' (found in order) as near as
// possible to the given centres, in pixels from the line's left edge.
qreal blankWidthForCentres(const QFont& font, const QString& line, const QStringList& names,
                           const std::vector<qreal>& centres);
