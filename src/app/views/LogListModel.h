#pragma once
// The log pane's list model: one row per line of the log view model, kept in step with it.
#include "vt/lib/ILogViewerVm.h"

#include <QAbstractListModel>

namespace ToberController::Views
{

class LogListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit LogListModel(const Vt::Lib::ILogViewerVm& log, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const Vt::Lib::ILogViewerVm& m_log;
    Vt::Lib::Subscription m_changes;
};

} // namespace ToberController::Views
