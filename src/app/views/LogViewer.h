#pragma once
// The log pane: the log lines, newest at the bottom and scrolled into view, a switch that stops
// new lines from being taken, and a button that empties the log.
#include "vt/lib/ILogViewerVm.h"

#include <QWidget>

class QCheckBox;
class QListView;
class QPushButton;

namespace ToberController::Views
{

class LogListModel;

class LogViewer : public QWidget
{
    Q_OBJECT

public:
    explicit LogViewer(Vt::Lib::ILogViewerVm& viewModel, QWidget* parent = nullptr);

    QListView* List() const { return m_list; }
    QCheckBox* EnableBox() const { return m_enableBox; }
    QPushButton* ClearButton() const { return m_clearButton; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ScrollToLast();

    Vt::Lib::ILogViewerVm& m_viewModel;
    QListView* m_list;
    LogListModel* m_model;
    QCheckBox* m_enableBox;
    QPushButton* m_clearButton;
};

} // namespace ToberController::Views
