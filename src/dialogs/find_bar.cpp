#include "dialogs/find_bar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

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
    connect(textEdit_, &QLineEdit::textEdited, this, [this] {
        const QTextCursor shown = view_.textCursor();
        find(shown.hasSelection() ? shown.selectionStart() : 0, false);
    });
    connect(textEdit_, &QLineEdit::returnPressed, this, &FindBar::findNext);

    nextButton_ = new QPushButton(QStringLiteral("Hledat dál"), this);
    nextButton_->setObjectName(QStringLiteral("HledatDal"));
    nextButton_->setToolTip(QStringLiteral("Další výskyt (F3)"));
    nextButton_->setAutoDefault(false);
    connect(nextButton_, &QPushButton::clicked, this, &FindBar::findNext);

    statusLabel_ = new QLabel(this);
    statusLabel_->setObjectName(QStringLiteral("HledaniStav"));

    closeButton_ = new QToolButton(this);
    closeButton_->setObjectName(QStringLiteral("ZavritHledani"));
    closeButton_->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    closeButton_->setToolTip(QStringLiteral("Zavřít hledání (Esc)"));
    closeButton_->setAutoRaise(true);
    connect(closeButton_, &QToolButton::clicked, this, &FindBar::close);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(label);
    layout->addWidget(textEdit_, 1);
    layout->addWidget(nextButton_);
    layout->addWidget(statusLabel_, 1);
    layout->addWidget(closeButton_);
    hide();
}

void FindBar::open()
{
    show();
    textEdit_->setFocus(Qt::ShortcutFocusReason);
    textEdit_->selectAll();
}

void FindBar::close()
{
    hide();
    statusLabel_->clear();
    view_.setExtraSelections({});
    view_.setFocus(Qt::OtherFocusReason);
}

void FindBar::findNext()
{
    if (textEdit_->text().isEmpty()) {
        open();
        return;
    }
    show();
    find(view_.textCursor().selectionEnd(), false);
}

void FindBar::findPrevious()
{
    if (textEdit_->text().isEmpty()) {
        open();
        return;
    }
    show();
    find(view_.textCursor().selectionStart(), true);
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
    statusLabel_->clear();
    if (text.isEmpty()) {
        showMatch(QTextCursor());
        return;
    }
    const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    QTextDocument& document = *view_.document();
    QTextCursor match = document.find(text, position, flags);
    if (match.isNull()) {
        // Round the end to the other side of the document.
        match = document.find(text, backward ? document.characterCount() - 1 : 0, flags);
        if (!match.isNull())
            statusLabel_->setText(backward ? QStringLiteral("Hledání pokračuje od konce")
                                           : QStringLiteral("Hledání pokračuje od začátku"));
    }
    if (match.isNull()) statusLabel_->setText(QStringLiteral("Text nebyl nalezen"));
    showMatch(match);
}

void FindBar::showMatch(const QTextCursor& match)
{
    if (match.isNull()) {
        view_.setExtraSelections({});
        return;
    }
    // The match is the view's selection too: the next search starts there,
    // and Ctrl+C copies it.
    view_.setTextCursor(match);
    view_.ensureCursorVisible();
    view_.setExtraSelections({Highlight(match)});
}

}  // namespace zv::gui
