#include "dialogs/help_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>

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

    textView_ = new QTextEdit(this);
    textView_->setObjectName(QStringLiteral("Helpik"));
    textView_->setReadOnly(true);
    textView_->setUndoRedoEnabled(false);
    textView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    textView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(textView_);

    resize(comfortableSize());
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
}

}  // namespace zv::gui
