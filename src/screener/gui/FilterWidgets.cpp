/*
 * Small factories that make each screener control with its objectName, plus helpers that lay
 * controls side by side in a margin-free horizontal row.
 */
#include "screener/gui/FilterWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>

#include "screener/gui/CountLabel.h"

namespace filterwidgets {

// Names and captions may carry umlauts, such as Check_Volatilität_Kurs, so they are read as UTF-8.
QString u8(const char* text) { return QString::fromUtf8(text); }

QCheckBox* check(QWidget* parent, const char* name, const char* caption) {
    auto* box = new QCheckBox(u8(caption), parent);
    box->setObjectName(u8(name));
    return box;
}

QLabel* text(QWidget* parent, const char* name, const char* caption) {
    auto* label = new QLabel(u8(caption), parent);
    label->setObjectName(u8(name));
    return label;
}

QComboBox* combo(QWidget* parent, const char* name, int width) {
    auto* box = new QComboBox(parent);
    box->setObjectName(u8(name));
    box->setEditable(true);
    // Typed text becomes the box's text and is never added to its items.
    box->setInsertPolicy(QComboBox::NoInsert);
    // A typed threshold or period stays as typed ("RSI < 7" is not completed to 70).
    box->setCompleter(nullptr);
    box->setFixedWidth(width);
    return box;
}

QLabel* statePicture(QWidget* parent, const char* name) {
    auto* picture = new QLabel(parent);
    picture->setObjectName(u8(name));
    picture->setFixedSize(16, 16);
    return picture;
}

QSlider* slider(QWidget* parent, const char* name, int maximum) {
    auto* bar = new QSlider(Qt::Horizontal, parent);
    bar->setObjectName(u8(name));
    bar->setRange(1, maximum);
    bar->setSingleStep(1);
    bar->setPageStep(5);
    bar->setTickInterval(10);
    bar->setTickPosition(QSlider::TicksBelow);
    // Qt clamps this into 1..maximum, so a maximum below 14 starts the slider at its maximum.
    bar->setValue(14);
    bar->setFixedWidth(110);
    return bar;
}

CountLabel* count(QWidget* parent, const char* name) { return new CountLabel(u8(name), parent); }

QWidget* row(QWidget* parent, std::initializer_list<QWidget*> controls) {
    auto* holder = new QWidget(parent);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    for (QWidget* control : controls) {
        // Each control is reparented to the holder, whatever parent it was made with.
        control->setParent(holder);
        layout->addWidget(control);
    }
    // The trailing stretch keeps the controls packed to the left.
    layout->addStretch(1);
    return holder;
}

// Made without a parent; row, or bounds through it, gives it one.
QLabel* plain(const char* caption) { return new QLabel(u8(caption)); }

QWidget* bounds(QWidget* parent, QComboBox* lower, QComboBox* upper) {
    return row(parent, {plain(">"), lower, plain("<"), upper});
}

QGroupBox* frame(QWidget* parent, const char* name, const char* caption) {
    auto* box = new QGroupBox(u8(caption), parent);
    box->setObjectName(u8(name));
    return box;
}

}  // namespace filterwidgets
