/*
 * Search bar for a read-only QTextEdit. The field's text is looked up with QTextDocument::find,
 * and the match is kept in match_, highlighted as an extra selection and scrolled towards the
 * middle of the view. Typing searches again from the start of the shown match. Next and previous
 * continue from its end or its start, or from the view's cursor when there is no match. A search
 * that runs off one end goes round once and says so on the status line, which stays hidden while
 * empty.
 */
#include "dialogs/find_bar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace zv::gui {
namespace {

// The highlight of a match: the colours of a marker pen, readable on any theme.
QTextEdit::ExtraSelection Highlight(const QTextCursor& match)
{
    QTextEdit::ExtraSelection selection;
    selection.cursor = match;
    selection.format.setBackground(QColor(255, 220, 0));
    selection.format.setForeground(Qt::black);
    return selection;
}

}  // namespace

FindBar::FindBar(QTextEdit& view, QWidget* parent) : QWidget(parent), view_(view)
{
    setObjectName(QStringLiteral("Hledani"));

    auto* label = new QLabel(QStringLiteral("&Hledat:"), this);
    textEdit_ = new QLineEdit(this);
    textEdit_->setObjectName(QStringLiteral("HledatText"));
    textEdit_->setClearButtonEnabled(true);
    label->setBuddy(textEdit_);
    // Typing finds as it goes, from the match shown.
    connect(textEdit_, &QLineEdit::textEdited, this,
            [this] { find(match_.isNull() ? 0 : match_.selectionStart(), false); });
    // Enter in the field goes on to the next match, as the button does.
    connect(textEdit_, &QLineEdit::returnPressed, this, &FindBar::findNext);

    nextButton_ = new QPushButton(QStringLiteral("Hledat dál"), this);
    nextButton_->setObjectName(QStringLiteral("HledatDal"));
    nextButton_->setToolTip(QStringLiteral("Další výskyt (F3)"));
    nextButton_->setAutoDefault(false);
    connect(nextButton_, &QPushButton::clicked, this, &FindBar::findNext);

    statusLabel_ = new QLabel(this);
    statusLabel_->setObjectName(QStringLiteral("HledaniStav"));
    statusLabel_->setWordWrap(true);
    // Hidden until showStatus has a text to show.
    statusLabel_->hide();

    closeButton_ = new QToolButton(this);
    closeButton_->setObjectName(QStringLiteral("ZavritHledani"));
    closeButton_->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    closeButton_->setToolTip(QStringLiteral("Zavřít hledání (Esc)"));
    closeButton_->setAutoRaise(true);
    connect(closeButton_, &QToolButton::clicked, this, &FindBar::close);

    auto* line = new QHBoxLayout;
    line->addWidget(label);
    line->addWidget(textEdit_, 1);
    line->addWidget(nextButton_);
    line->addWidget(closeButton_);
    // What became of the search, on a line of its own when there is something to say.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addLayout(line);
    layout->addWidget(statusLabel_);
    // The bar starts hidden; open or a search shows it.
    hide();
}

void FindBar::open()
{
    show();
    textEdit_->setFocus(Qt::ShortcutFocusReason);
    // The previous search text is selected, so typing replaces it.
    textEdit_->selectAll();
}

void FindBar::close()
{
    hide();
    showStatus(QString());
    // Forgetting the match makes the next search start from the view's cursor.
    match_ = QTextCursor();
    view_.setExtraSelections({});
    view_.setFocus(Qt::OtherFocusReason);
}

void FindBar::findNext() { findAgain(false); }

void FindBar::findPrevious() { findAgain(true); }

void FindBar::findAgain(bool backward)
{
    if (textEdit_->text().isEmpty()) {
        open();
        return;
    }
    show();
    // Next starts at the end of the shown match, so that match is not found again; previous starts
    // at its start, because a backward find looks before the position.
    const int from = match_.isNull() ? view_.textCursor().position()
                     : backward      ? match_.selectionStart()
                                     : match_.selectionEnd();
    find(from, backward);
}

void FindBar::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FindBar::find(int position, bool backward)
{
    const QString text = textEdit_->text();
    showStatus(QString());
    if (text.isEmpty()) {
        showMatch(QTextCursor());
        return;
    }
    // Without FindCaseSensitively the search ignores case.
    const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    QTextDocument& document = *view_.document();
    QTextCursor match = document.find(text, position, flags);
    if (match.isNull()) {
        // Round the end to the other side of the document.
        match = document.find(text, backward ? document.characterCount() - 1 : 0, flags);
        if (!match.isNull())
            showStatus(backward ? QStringLiteral("Hledání pokračuje od konce")
                                : QStringLiteral("Hledání pokračuje od začátku"));
    }
    // If nothing is found even after going round, showMatch with the null cursor removes the old
    // highlight.
    if (match.isNull()) showStatus(QStringLiteral("Text nebyl nalezen"));
    showMatch(match);
}

void FindBar::showMatch(const QTextCursor& match)
{
    match_ = match;
    if (match.isNull()) {
        view_.setExtraSelections({});
        return;
    }
    // The view's (hidden) cursor goes to the match; a match near the edge
    // of the view, or out of it, comes to its middle, with text around it.
    QTextCursor start(match);
    // The view's cursor goes to the start of the match with no selection of its own; only the
    // extra selection marks the match.
    start.setPosition(match.selectionStart());
    view_.setTextCursor(start);
    const int height = view_.viewport()->height();
    const QRect place = view_.cursorRect(start);
    // A match is scrolled only when it lies outside the middle half of the viewport. With a 400 px
    // viewport, a match whose top is at 80 (below 100) or whose bottom is at 320 (above 300) is
    // moved so that its centre comes to 200.
    if (place.top() < height / 4 || place.bottom() > height * 3 / 4) {
        QScrollBar* bar = view_.verticalScrollBar();
        bar->setValue(bar->value() + place.center().y() - height / 2);
    }
    view_.setExtraSelections({Highlight(match)});
}

void FindBar::showStatus(const QString& text)
{
    statusLabel_->setText(text);
    // An empty text hides the line, so the bar takes no room for it.
    statusLabel_->setVisible(!text.isEmpty());
}

}  // namespace zv::gui
