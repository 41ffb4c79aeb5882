#include "dialogs/help_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "dialogs/find_bar.h"
#include "dialogs/help_contents.h"
#include "gui_support/design_units.h"
#include "gui_support/styled_text_render.h"
#include "gui_support/text_conversions.h"
#include "io/file_io.h"
#include "rtf/rtf_reader.h"

namespace zv::gui {

// A window of its own beside the main window, not modal: the user follows a
// worked example in the main window while reading.
HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent, Qt::Window)
{
    setObjectName(QStringLiteral("NapovedaST"));
    setWindowTitle(QStringLiteral("Nápověda"));
    setModal(false);

    textView_ = new QTextBrowser(this);
    textView_->setObjectName(QStringLiteral("Helpik"));
    textView_->setReadOnly(true);
    textView_->setUndoRedoEnabled(false);
    textView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    textView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The links of the contents lead within the document, never out of it.
    textView_->setOpenLinks(false);
    connect(textView_, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { textView_->scrollToAnchor(link.fragment()); });
    findBar_ = new FindBar(*textView_, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(textView_, 1);
    layout->addWidget(findBar_);
    createShortcuts();
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);

    resize(comfortableSize());
}

void HelpWindow::createShortcuts()
{
    // Wherever the focus is in the window, these keys scroll the text.
    const auto scrolling = [this](const QKeySequence& keys, QAbstractSlider::SliderAction action) {
        scrollKeys_ << keys;
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this,
                [this, action] { textView_->verticalScrollBar()->triggerAction(action); });
    };
    scrolling(QKeySequence(Qt::Key_PageDown), QAbstractSlider::SliderPageStepAdd);
    scrolling(QKeySequence(Qt::Key_PageUp), QAbstractSlider::SliderPageStepSub);
    scrolling(QKeySequence(Qt::CTRL | Qt::Key_End), QAbstractSlider::SliderToMaximum);
    scrolling(QKeySequence(Qt::CTRL | Qt::Key_Home), QAbstractSlider::SliderToMinimum);
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, findBar_, &FindBar::open);
    connect(new QShortcut(QKeySequence::FindNext, this), &QShortcut::activated, findBar_, &FindBar::findNext);
    connect(new QShortcut(QKeySequence::FindPrevious, this), &QShortcut::activated, findBar_, &FindBar::findPrevious);
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The text view would claim the scrolling keys for its cursor, which it
    // does not show, and the search field Ctrl+Home and Ctrl+End (Home and
    // End do the same there): they go to the window's shortcuts instead.
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (scrollKeys_.contains(QKeySequence(key->keyCombination()))) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    // Esc closes the search first, the window only after it.
    if (event->key() == Qt::Key_Escape && findBar_->isVisible()) {
        findBar_->close();
        return;
    }
    QDialog::keyPressEvent(event);
}

QSize HelpWindow::comfortableSize() const
{
    // About 80 characters a line and 35 lines, as far as the screen allows.
    const QFontMetrics metrics(textView_->font());
    const int margins = 2 * (int(textView_->document()->documentMargin()) + textView_->frameWidth());
    QSize size(80 * metrics.averageCharWidth() + margins + style()->pixelMetric(QStyle::PM_ScrollBarExtent),
               35 * metrics.lineSpacing() + margins);
    if (const QScreen* screen = this->screen()) size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    return size.expandedTo(DesignSize(*this, 438, 360));
}

void HelpWindow::showBeside(const QWidget& mainWindow)
{
    if (!placed_) {
        placed_ = true;
        // On the side of the main window with more room, narrowed to that room
        // down to some 45 characters a line; where even that does not fit, at
        // the screen's edge, over as little of the main window as can be.
        const QRect main = mainWindow.frameGeometry();
        const QRect screen = mainWindow.screen() ? mainWindow.screen()->availableGeometry() : QRect();
        const int gap = DesignUnits(*this, 8);
        const int frame = frameGeometry().width() - width();
        const int roomRight = screen.right() - main.right() - gap - frame;
        const int roomLeft = main.left() - screen.left() - gap - frame;
        const int narrowest = 45 * textView_->fontMetrics().averageCharWidth();
        const int room = qMax(roomRight, roomLeft);
        resize(qMax(qMin(width(), room), qMin(width(), narrowest)), height());
        const int outerWidth = width() + frame;
        const int x = roomRight >= roomLeft ? qMin(main.right() + gap, screen.right() - outerWidth + 1)
                                            : qMax(main.left() - gap - outerWidth, screen.left());
        const int y = qBound(screen.top(), main.top(), qMax(screen.top(), screen.bottom() - frameGeometry().height()));
        move(x, y);
    }
    show();
    raise();
    activateWindow();
    textView_->setFocus(Qt::ActiveWindowFocusReason);
}

QString HelpWindow::defaultDocumentPath() { return documentPathFor(QCoreApplication::applicationDirPath()); }

QString HelpWindow::documentPathFor(const QString& programDir)
{
    // Beside the program in the build tree, in <prefix>/share/zirivorividerad
    // once installed. When neither is there, the installed place is the one
    // a message about the missing document names.
    const QString fileName = QStringLiteral("STHelp.rtf");
    const QDir program(programDir);
    const QString beside = program.filePath(fileName);
    if (QFileInfo::exists(beside)) return beside;
    return QDir::cleanPath(program.filePath(QStringLiteral(ZV_INSTALLED_HELP_DIR "/") + fileName));
}

void HelpWindow::loadDocument(const QString& path)
{
    textView_->clear();
    // A regular file of a sensible size: a FIFO would block the start, a link to /dev/zero fill the memory.
    const std::string rtf = ReadWholeFile(ToLocalPath(path), kInputFileLimit, FileKinds::RegularOnly);
    const QFont font = textView_->font();
    ShowStyledText(*textView_, ReadRtf(rtf), font);
    AddHelpContents(*textView_->document(), palette().color(QPalette::Link));
}

}  // namespace zv::gui
