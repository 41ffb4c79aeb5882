// The search line under a read-only text view (object name "Hledani"): the
// text to find, "Hledat dál" and what became of the search. Each match is
// highlighted and scrolled into view; the search goes on from the top when it
// reaches the end.
#pragma once

#include <QTextCursor>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QToolButton;

namespace zv::gui {

class FindBar : public QWidget {
    Q_OBJECT
public:
    FindBar(QTextEdit& view, QWidget* parent = nullptr);

    // Shows the bar with the field ready for typing.
    void open();
    // Closes the bar and takes the highlight away; the view gets the keys.
    void close();

public slots:
    // The next (or previous) match after the one shown; opens the bar when
    // there is nothing to look for yet.
    void findNext();
    void findPrevious();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The next match after the one shown, or before it.
    void findAgain(bool backward);
    // Finds the text from position on (backward: before it), going round the
    // document once; highlights what it found.
    void find(int position, bool backward);
    void showMatch(const QTextCursor& match);
    void showStatus(const QString& text);

    QTextEdit& view_;
    QLineEdit* textEdit_;
    QPushButton* nextButton_;
    QLabel* statusLabel_;
    QToolButton* closeButton_;
    QTextCursor match_;  // the match shown, null when none
};

}  // namespace zv::gui
