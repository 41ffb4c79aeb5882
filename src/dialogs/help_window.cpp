#include "dialogs/help_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextEdit>
#include <QVBoxLayout>

#include "app/app_texts.h"
#include "app/styled_text_render.h"
#include "dialogs/design_units.h"
#include "io/file_io.h"
#include "rtf/rtf_reader.h"

namespace zv::gui {

TNapovedaST::TNapovedaST(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NapovedaST"));
    // The ampersand belongs to the title.
    setWindowTitle(QStringLiteral("&Nápověda"));
    setModal(true);
    setSizeGripEnabled(true);

    Helpik = new QTextEdit(this);
    Helpik->setObjectName(QStringLiteral("Helpik"));
    Helpik->setReadOnly(true);
    Helpik->setUndoRedoEnabled(false);
    Helpik->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Helpik->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Helpik);

    resize(DesignSize(*this, 438, 360));
}

QString TNapovedaST::DefaultDocumentPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("STHelp.rtf"));
}

void TNapovedaST::LoadDocument(const QString& path)
{
    Helpik->clear();
    const std::string rtf = ReadWholeFile(ToLocalPath(path));
    QFont font = Helpik->font();
    ShowStyledText(*Helpik, ReadRtf(rtf), font);
}

}  // namespace zv::gui
