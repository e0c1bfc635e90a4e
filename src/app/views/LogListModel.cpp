/*
 * Presents the log's messages to Qt views without keeping a copy: row count and text are read from
 * the view model on demand, so the log must outlive this model. Change notices of the collection
 * become Qt's row signals, which tell attached views to ask again.
 */
#include "app/views/LogListModel.h"

namespace ToberController::Views
{

LogListModel::LogListModel(const Vt::Lib::ILogViewerVm& log, QObject* parent)
    : QAbstractListModel(parent), m_log(log)
{
    // The list changes on the UI thread and notifies after the change; each notification is
    // passed on as a complete insert, remove or reset.
    m_changes = m_log.Messages().CollectionChanged().Subscribe(
        [this](const Vt::Lib::CollectionChange& change)
        {
            // An Add at index 5 is announced as rows 5 to 5, one line per notice.
            const int row = static_cast<int>(change.index);
            switch (change.kind)
            {
            case Vt::Lib::CollectionChange::Kind::Add:
                beginInsertRows(QModelIndex(), row, row);
                endInsertRows();
                break;
            case Vt::Lib::CollectionChange::Kind::Remove:
                beginRemoveRows(QModelIndex(), row, row);
                endRemoveRows();
                break;
            case Vt::Lib::CollectionChange::Kind::Reset:
                beginResetModel();
                endResetModel();
                break;
            }
        });
}

int LogListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_log.Messages().Count());
}

QVariant LogListModel::data(const QModelIndex& index, int role) const
{
    // The row is checked against the current count, as the log may have shrunk since the index was
    // made.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    return QString::fromStdString(m_log.Messages()[static_cast<std::size_t>(index.row())]);
}

} // namespace ToberController::Views
