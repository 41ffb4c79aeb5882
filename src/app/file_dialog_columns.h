// The columns of the program's file dialogs in Czech and wide enough to read:
// Qt's file model writes sizes and dates in the desktop's language and calls a
// folder "Folder" whatever the translation says.
#pragma once

#include <QIdentityProxyModel>

class QFileDialog;

namespace zv::gui {

// Between the file model and the dialog's views: sizes ("13 B", "1,2 kB"),
// dates ("13.12.24 14:41") and the type of a folder ("Složka") in the
// application's default locale, Czech; everything else as the model has it.
class CzechFileColumns : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

// Puts CzechFileColumns into dialog; its detail columns keep the width of
// their content, the names take the rest of the row.
void UseCzechFileColumns(QFileDialog& dialog);

}  // namespace zv::gui
