#pragma once
// The program's real message boxes (modal QMessageBox with its own event loop), each
// answered by itself a moment after it opens, as a user would: with a button or with
// Escape. It records every box and how deep boxes were stacked, so a test sees a box that
// comes back from inside another one's event loop. Header-only: include it only in
// window runners (they link the platform's window library).
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <vector>

#include "platform/gui/GuiServices.h"
#include "support/TestSupport.h"

namespace testsupport {

class SelfClosingBoxes final : public platform::MessageBoxBackend {
public:
    // Return presses the box's default button, as the key does for a user.
    enum class Reply { Ok, Yes, No, Escape, Return };

    int show(const QString& title, const QString& prompt, int style) override {
        boxes.push_back({title, prompt, style});
        deepest = std::max(deepest, ++open_);
        Reply reply = (style & 0x07) == 4 ? Reply::No : Reply::Ok;  // Yes and No: No
        if (!replies.empty()) {
            reply = replies.front();
            replies.pop_front();
        }
        // Answered once the box is up, from inside its own event loop. A box that is still
        // up a good while after its answer does not take it: it is counted and hidden, so
        // the test goes on and fails instead of waiting for ever.
        QTimer closer;
        closer.setInterval(closeAfterMs);
        QMessageBox* answeredBox = nullptr;
        QElapsedTimer sinceAnswer;
        QObject::connect(&closer, &QTimer::timeout, [&, reply] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            if (box != answeredBox) {
                answeredBox = box;
                sinceAnswer.start();
                answer(box, reply);
            } else if (sinceAnswer.elapsed() > 2000) {
                ++unanswerable;
                closer.stop();
                box->hide();
            }
        });
        closer.start();
        const int answered = real_.show(title, prompt, style);
        --open_;
        return answered;
    }

    std::vector<RecordedBox> boxes;
    std::deque<Reply> replies;  // the next boxes' replies; then No for questions, OK
    int deepest = 0;            // the most boxes open at once
    int unanswerable = 0;       // boxes that stayed up after their answer
    int closeAfterMs = 0;

private:
    static void answer(QMessageBox* box, Reply reply) {
        if (reply == Reply::Escape) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &escape);
            return;
        }
        if (reply == Reply::Return) {
            // Where the user's keys go: to the widget with the focus in the box.
            QWidget* focused = QApplication::focusWidget();
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(focused && focused->window() == box ? focused : box, &key);
            return;
        }
        const QMessageBox::StandardButton wanted = reply == Reply::Yes  ? QMessageBox::Yes
                                                   : reply == Reply::No ? QMessageBox::No
                                                                        : QMessageBox::Ok;
        if (QAbstractButton* button = box->button(wanted))
            button->click();
        else
            box->close();
    }

    platform::QtMessageBoxBackend real_;
    int open_ = 0;
};

}  // namespace testsupport
