/*
 * Turns a vector of exponents into a monomial, writing each compound's name in brackets, or aN
 * with a subscript index once the names run out. For example, "2 0 1" with the compounds {A} gives
 * [A]²·a₃.
 */
#include "dialogs/monomial_text.h"

#include <QStringList>

#include "gui_support/text_conversions.h"

namespace zv::gui {
namespace {

// Decimal digits as superscript or subscript characters.
QString Shifted(const QString& number, bool raised)
{
    static const QString superscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    static const QString subscripts = QStringLiteral("₀₁₂₃₄₅₆₇₈₉");
    QString text;
    for (const QChar digit : number)
        text += digit.isDigit() ? (raised ? superscripts : subscripts)[digit.digitValue()] : digit;
    return text;
}

}  // namespace

QString MonomialText(const QString& vectorText, const std::vector<std::string>& compounds)
{
    QStringList factors;
    const QStringList exponents = vectorText.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < exponents.size(); ++i) {
        const int exponent = exponents[i].toInt();
        // Zero, negative and unreadable exponents (toInt gives 0 for these) leave their factor
        // out, and an exponent of 1 is not written.
        if (exponent <= 0) continue;
        QString factor = std::size_t(i) < compounds.size()
                             ? u'[' + FromUtf8(compounds[std::size_t(i)]) + u']'
                             : QStringLiteral("a") + Shifted(QString::number(i + 1), false);
        if (exponent > 1) factor += Shifted(exponents[i], true);
        factors << factor;
    }
    // With no positive exponent the product is 1.
    return factors.isEmpty() ? QStringLiteral("1") : factors.join(u'·');
}

}  // namespace zv::gui
