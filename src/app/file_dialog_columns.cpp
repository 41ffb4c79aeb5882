#include "app/file_dialog_columns.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QTreeView>

namespace zv::gui {
namespace {

// The columns of QFileSystemModel.
enum Column { kName = 0, kSize = 1, kType = 2, kDate = 3 };

QString SizeText(qint64 bytes)
{
    // Qt's Czech texts have no word for "bytes": small sizes get the unit's symbol.
    const QLocale czech;
    if (bytes < 1000) return czech.toString(bytes) + QStringLiteral(" B");
    return czech.formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

}  // namespace

QVariant CzechFileColumns::data(const QModelIndex& index, int role) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || !index.isValid()) return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    switch (index.column()) {
    case kSize:
        if (files->isDir(source)) break;
        return SizeText(files->size(source));
    case kType:
        if (files->isDir(source)) return QStringLiteral("Složka");
        break;
    case kDate: {
        const QDateTime modified = files->lastModified(source);
        if (modified.isValid()) return QLocale().toString(modified, QLocale::ShortFormat);
        break;
    }
    default: break;
    }
    return QIdentityProxyModel::data(index, role);
}

void UseCzechFileColumns(QFileDialog& dialog)
{
    dialog.setProxyModel(new CzechFileColumns(&dialog));
    // The details always as wide as what they show; the name takes the rest.
    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!details) return;
    QHeaderView* header = details->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(kName, QHeaderView::Stretch);
    for (int column : {kSize, kType, kDate}) header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

}  // namespace zv::gui
