/*
 * Renders the equation into an in-memory A4 PDF through PrintEquation and returns its bytes. The
 * overload without progress gives an empty string where the other gives nothing.
 */
#include "rich_text/equation_pdf.h"

#include <QBuffer>
#include <QByteArray>
#include <QPageSize>
#include <QPdfWriter>

#include "rtf/rtf_styled.h"

namespace zv::gui {

std::optional<std::string> EquationPdf(const StyledText& runs, const PageProgress& progress)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle(QString::fromUtf8(kEquationDocumentTitle));
        writer.setCreator(QStringLiteral("Zirivorividerad evarivo"));
        // The inner scope ends the writer and buffer before bytes is read.
        if (!PrintEquation(runs, writer, progress)) return std::nullopt;
    }
    return bytes.toStdString();
}

std::string EquationPdf(const StyledText& runs) { return EquationPdf(runs, PageProgress()).value_or(std::string()); }

}  // namespace zv::gui
