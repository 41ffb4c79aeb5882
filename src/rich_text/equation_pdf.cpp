#include "rich_text/equation_pdf.h"

#include <QBuffer>
#include <QByteArray>
#include <QPageSize>
#include <QPdfWriter>

#include "rich_text/equation_print.h"
#include "rtf/rtf_styled.h"

namespace zv::gui {

std::string EquationPdf(const StyledText& runs)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle(QString::fromUtf8(kEquationDocumentTitle));
        writer.setCreator(QStringLiteral("Zirivorividerad evarivo"));
        PrintEquation(runs, writer);
    }
    return bytes.toStdString();
}

}  // namespace zv::gui
