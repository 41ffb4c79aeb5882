#include "dialogs/help_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextEdit>
#include <QVBoxLayout>

#include "gui_support/design_units.h"
#include "gui_support/styled_text_render.h"
#include "gui_support/text_conversions.h"
#include "io/file_io.h"
#include "rtf/rtf_reader.h"

namespace zv::gui {

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NapovedaST"));
    // The ampersand belongs to the title.
    setWindowTitle(QStringLiteral("&Nápověda"));
    setModal(true);
    setSizeGripEnabled(true);

    textView_ = new QTextEdit(this);
    textView_->setObjectName(QStringLiteral("Helpik"));
    textView_->setReadOnly(true);
    textView_->setUndoRedoEnabled(false);
    textView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    textView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(textView_);

    resize(DesignSize(*this, 438, 360));
}

QString HelpWindow::defaultDocumentPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("STHelp.rtf"));
}

void HelpWindow::loadDocument(const QString& path)
{
    textView_->clear();
    const std::string rtf = ReadWholeFile(ToLocalPath(path));
    const QFont font = textView_->font();
    ShowStyledText(*textView_, ReadRtf(rtf), font);
}

}  // namespace zv::gui
